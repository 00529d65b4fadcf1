#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallMuBiaoTask(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMuBiaoTask, scope);
}

}  // namespace Veyrun
