/*
 * Fills a slot in the layer's install list, registering nothing itself.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallStartJuQing(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallStartJuQing, scope);
}

}  // namespace Veyrun
