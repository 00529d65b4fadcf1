#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallHomeCity(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallHomeCity, scope);
}

}  // namespace Veyrun
