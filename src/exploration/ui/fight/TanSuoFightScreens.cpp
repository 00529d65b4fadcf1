// Registers this family's screens.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoFight(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoFight, scope);
  (void)scope;
}

}  // namespace Veyrun
