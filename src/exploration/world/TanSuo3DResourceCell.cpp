#include "exploration/world/TanSuo3DResourceCell.h"

#include "base/HotFix.h"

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

}  // namespace Veyrun
