#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Atlases.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoPanel, scope);
  // Declared before the description that cuts the buttons from it.
  if (!Ui::Atlases::Known(TanSuoPanel2::kAtlas)) {
    Ui::Atlases::Declare(TanSuoPanel2::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(TanSuoPanel2::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoPanel2), TanSuoPanel2::Describe());
}

}  // namespace Veyrun
