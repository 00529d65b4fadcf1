#include "ui/battle/formation/BuZhenSaveList.h"

#include "base/HotFix.h"

namespace Veyrun {

void BuZhenSaveList::PlayTween(bool opened) {
  VEYRUN_HOTFIX(&BuZhenSaveList::PlayTween, this, opened);
  open = opened;
}

}  // namespace Veyrun
