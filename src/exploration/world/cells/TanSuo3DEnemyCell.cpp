#include "exploration/world/cells/TanSuo3DEnemyCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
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

void TanSuo3DEnemyCell::Init(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo_) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Init, this, staticTanSuoEnemyVo_);
  staticTanSuoEnemyVo = std::move(staticTanSuoEnemyVo_);
}

}  // namespace Veyrun
