#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallFriendFind(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallFriendFind, scope);
}

}  // namespace Veyrun
