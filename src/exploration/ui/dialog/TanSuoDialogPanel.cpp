#include "exploration/ui/dialog/TanSuoDialogPanel.h"

#include "base/HotFix.h"

namespace Veyrun {

void TanSuoDialogPanel::Create(std::string talks, std::function<void()> cb) {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::Create, this, talks, cb);
}

}  // namespace Veyrun
