#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include <utility>

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {

void MainScreens::InstallMuBiaoGuide(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMuBiaoGuide, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MuBiaoGuidePanel), MuBiaoGuidePanel::Describe);
  // Every tap delivered outside a tutorial step's block reaches the guide after its own handler.
  auto previous = std::exchange(UiToolkit::checks().muBiaoGuide, &MuBiaoGuidePanel::CheckClick);
  scope.OnEnd([previous = std::move(previous)] { UiToolkit::checks().muBiaoGuide = previous; });
}

}  // namespace Veyrun
