/*
 * Instantiates the seam once, matching the header's extern template declaration.
 */
#include "exploration/ui/ITanSuoPanelScreens.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;

}  // namespace Veyrun
