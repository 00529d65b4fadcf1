/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "ui/battle/result/IBattleResultNeighbours.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IBattleResultNeighbours, StandIns::BattleResultNeighbours>;

}  // namespace Veyrun
