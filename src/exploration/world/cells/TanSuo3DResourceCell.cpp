#include "exploration/world/cells/TanSuo3DResourceCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

bool TanSuo3DResourceCell::IsResourceCell() const {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::IsResourceCell, this);
  return true;
}

bool TanSuo3DResourceCell::GetBoxEnabled() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::GetBoxEnabled, this);
  return false;
}

bool TanSuo3DResourceCell::IsAutoCollect() const {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::IsAutoCollect, this);
  return autoCollect;
}

void TanSuo3DResourceCell::AutoCollect() { VEYRUN_HOTFIX(&TanSuo3DResourceCell::AutoCollect, this); }

void TanSuo3DResourceCell::Init(std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo_) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Init, this, staticTanSuoResourceVo_);
  staticTanSuoResourceVo = std::move(staticTanSuoResourceVo_);
}

}  // namespace Veyrun
