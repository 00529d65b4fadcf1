#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/roleinfo/RoleInfoBar.h"

namespace Veyrun {

void MainScreens::InstallRoleInfoBar(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallRoleInfoBar, scope);
  // Declared before the descriptions that cut sprites from it; another part may have done so.
  if (!Ui::Atlases::Known(RoleInfoBar::kAtlas)) {
    Ui::Atlases::Declare(RoleInfoBar::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(RoleInfoBar::kAtlas); });
  }
  // The stamina cell is nested by the screens that carry it (TiLiCell::Describe).
  Prefab::Register(scope, RoleInfoBar::kPrefabPath, RoleInfoBar::Describe);
}

}  // namespace Veyrun
