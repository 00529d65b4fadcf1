#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallMuBiaoGuide(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMuBiaoGuide, scope);
}

}  // namespace Veyrun
