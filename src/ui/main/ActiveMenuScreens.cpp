/*
 * Provides the active menu's install step, which registers nothing in the scope.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallActiveMenu(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallActiveMenu, scope);
}

}  // namespace Veyrun
