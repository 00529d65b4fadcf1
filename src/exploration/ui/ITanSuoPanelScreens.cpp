#include "exploration/ui/ITanSuoPanelScreens.h"

#include "base/SeamStandIn.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void StandIns::TanSuoPanelScreens::SmallMapCreate(Engine::GameObject*, const StaticTanSuoMapVo& map, TanSuo3DScene&) {
  calls.push_back("TanSuoSmallMapPanel2.Create(" + std::to_string(map.id) + ")");
}

template class Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;

}  // namespace Veyrun
