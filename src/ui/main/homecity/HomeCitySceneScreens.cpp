#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallHomeCityScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallHomeCityScene, scope);
}

}  // namespace Veyrun
