#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"

#include "base/HotFix.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuoNPCEventPanel::Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                                 std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo,
                                 std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Create, this, staticTanSuoNPCVo, tanSuoTaskVo, staticTanSuoTaskVo);
}

}  // namespace Veyrun
