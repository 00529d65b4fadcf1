#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/guide/MuBiaoTaskComponent.h"

namespace Veyrun {

void MainScreens::InstallMuBiaoTask(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMuBiaoTask, scope);
  // Declared before the description that cuts sprites from it; another part may have done so.
  if (!Ui::Atlases::Known(MuBiaoTaskComponent::kAtlas)) {
    Ui::Atlases::Declare(MuBiaoTaskComponent::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(MuBiaoTaskComponent::kAtlas); });
  }
  // The main panel nests the widget in its own layout; this is the widget on its own.
  Prefab::Register(scope, MuBiaoTaskComponent::kPrefabPath, MuBiaoTaskComponent::Describe);
}

}  // namespace Veyrun
