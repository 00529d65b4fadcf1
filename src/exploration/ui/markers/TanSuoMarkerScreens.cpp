// Registers this family's screens.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoMarkers(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoMarkers, scope);
  (void)scope;
}

}  // namespace Veyrun
