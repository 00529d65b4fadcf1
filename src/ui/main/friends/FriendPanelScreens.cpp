#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallFriendPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallFriendPanel, scope);
}

}  // namespace Veyrun
