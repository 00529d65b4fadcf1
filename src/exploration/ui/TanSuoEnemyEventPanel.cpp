#include "exploration/ui/TanSuoEnemyEventPanel.h"

#include "base/HotFix.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuoEnemyEventPanel::Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::Create, this, staticTanSuoEnemyVo);
}

}  // namespace Veyrun
