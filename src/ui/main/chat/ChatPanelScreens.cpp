#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallChatPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatPanel, scope);
}

}  // namespace Veyrun
