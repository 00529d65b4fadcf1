/*
 * Holds the single instantiation of the seam that the header declares extern.
 */
#include "ui/main/prompts/IStartTipScreens.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IStartTipScreens, StandIns::StartTipScreens>;

}  // namespace Veyrun
