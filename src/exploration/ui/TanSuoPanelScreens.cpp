#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoPanel, scope);
  (void)scope;
}

}  // namespace Veyrun
