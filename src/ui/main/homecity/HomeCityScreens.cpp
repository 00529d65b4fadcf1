#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Atlases.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/homecity/HomeCityPanel.h"

namespace Veyrun {

void MainScreens::InstallHomeCity(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallHomeCity, scope);
  // Declared before the description that cuts the name plates and dots from it.
  if (!Ui::Atlases::Known(HomeCityPanel::kAtlas)) {
    Ui::Atlases::Declare(HomeCityPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(HomeCityPanel::kAtlas); });
  }
  // The chat strip it carries cuts its background from the chat window's atlas.
  if (!Ui::Atlases::Known(ChatPanel::kAtlas)) {
    Ui::Atlases::Declare(ChatPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(ChatPanel::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HomeCityPanel),
                   [] { return HomeCityPanel::Describe(); });
}

}  // namespace Veyrun
