#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallChatSubList(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatSubList, scope);
}

}  // namespace Veyrun
