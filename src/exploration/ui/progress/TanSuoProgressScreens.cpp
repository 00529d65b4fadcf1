// Registers this family's screens.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoProgress(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoProgress, scope);
  (void)scope;
}

}  // namespace Veyrun
