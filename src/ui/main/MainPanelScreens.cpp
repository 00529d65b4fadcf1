#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

void MainScreens::InstallMainPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMainPanel, scope);
}

}  // namespace Veyrun
