#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainTabScreens.h"

namespace Veyrun {

void MainScreens::InstallMainPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMainPanel, scope);
  // Declared before any description that cuts sprites from it.
  if (!Ui::Atlases::Known(MainPanel::kAtlas)) {
    Ui::Atlases::Declare(MainPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(MainPanel::kAtlas); });
  }
  Prefab::Register(scope, MainPanel::kPrefabPath, MainPanel::Describe);
  // The full-screen tabs' screens: the main character, the hero roster and the formation.
  MainTabScreens::Register(scope, 0, typeid(MainCharactorPanel));
  MainTabScreens::Register(scope, 3, typeid(HeroListPanel));
  MainTabScreens::Register(scope, 4, typeid(BuZhenPanel));
  InstallMainTabGate(scope);
}

}  // namespace Veyrun
