#include "features/recruit/RecruitInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/smithing/DaTieBuyPanel.h"
#include "features/recruit/smithing/DaTieHappyTimeResultPanel.h"
#include "features/recruit/smithing/DaTieResultPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Recruit {

void InstallSmithingScreens(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallSmithingScreens, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieHappyTimeResultPanel),
                   DaTieHappyTimeResultPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieResultPanel), DaTieResultPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieBuyPanel), DaTieBuyPanel::Describe());
}

}  // namespace Veyrun::Recruit
