// Registers this family's screens.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoMaps, scope);
  (void)scope;
}

}  // namespace Veyrun
