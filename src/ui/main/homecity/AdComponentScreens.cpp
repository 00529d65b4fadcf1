#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallAdComponent(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallAdComponent, scope);
}

}  // namespace Veyrun
