#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallChatDesc(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatDesc, scope);
}

}  // namespace Veyrun
