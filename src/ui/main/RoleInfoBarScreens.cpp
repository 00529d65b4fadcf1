/*
 * Registers the role bar's prefab under its asset path through the given scope, building the
 * description at install time.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "ui/main/RoleInfoBar.h"

namespace Veyrun {

void MainScreens::InstallRoleInfoBar(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallRoleInfoBar, scope);
  Prefab::Register(scope, RoleInfoBar::kPrefabPath, RoleInfoBar::Describe());
}

}  // namespace Veyrun
