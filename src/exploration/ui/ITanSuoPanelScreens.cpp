#include "exploration/ui/ITanSuoPanelScreens.h"

#include "base/SeamStandIn.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void StandIns::TanSuoPanelScreens::ProgressCreate(Engine::GameObject*, const StaticTanSuoMapVo* map) {
  calls.push_back("TanSuoProgressPanel.Create(" + (map ? std::to_string(map->id) : std::string("none")) + ")");
}

template class Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;

}  // namespace Veyrun
