#include "ui/battle/BattleScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {

void BattleScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleScreens::Install, scope);
  // Declared before any description that cuts sprites from it.
  const bool known = Ui::Atlases::Known(BattlePanel::kAtlas);
  if (!known) {
    Ui::Atlases::Declare(BattlePanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(BattlePanel::kAtlas); });
  }
  Prefab::Register(scope, BattlePanel::kPrefabPath, BattlePanel::Describe());
}

}  // namespace Veyrun
