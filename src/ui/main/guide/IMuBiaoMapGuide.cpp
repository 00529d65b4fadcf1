/*
 * Instantiates the seam template that the header declares extern.
 */
#include "ui/main/guide/IMuBiaoMapGuide.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IMuBiaoMapGuide, StandIns::MuBiaoMapGuide>;

}  // namespace Veyrun
