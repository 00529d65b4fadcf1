#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallBiaoQing(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallBiaoQing, scope);
}

}  // namespace Veyrun
