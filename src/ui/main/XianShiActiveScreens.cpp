/*
 * Supplies this family's step in the install list; it adds nothing to the scope.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallXianShiActive(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallXianShiActive, scope);
}

}  // namespace Veyrun
