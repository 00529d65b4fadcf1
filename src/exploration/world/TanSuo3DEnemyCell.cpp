#include "exploration/world/TanSuo3DEnemyCell.h"

#include "base/HotFix.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

bool TanSuo3DEnemyCell::IsEnemyCell() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::IsEnemyCell, this);
  return true;
}

const StaticTanSuoEnemyVo* TanSuo3DEnemyCell::MiaoShaEnemyRow() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::MiaoShaEnemyRow, this);
  return staticTanSuoEnemyVo.get();
}

}  // namespace Veyrun
