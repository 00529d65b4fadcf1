#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallChatBar(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatBar, scope);
}

}  // namespace Veyrun
