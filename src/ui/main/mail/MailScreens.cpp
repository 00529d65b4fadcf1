#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallMail(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMail, scope);
}

}  // namespace Veyrun
