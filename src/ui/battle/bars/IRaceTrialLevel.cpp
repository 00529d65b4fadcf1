#include "ui/battle/bars/IRaceTrialLevel.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IRaceTrialLevel, StandIns::RaceTrialLevel>;

}  // namespace Veyrun
