#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"

#include "base/HotFix.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuoFullStoryPanel::Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                                  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo,
                                  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo) {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::Create, this, staticTanSuoNPCVo, tanSuoTaskVo, staticTanSuoTaskVo);
}

}  // namespace Veyrun
