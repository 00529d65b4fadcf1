#include "tutorial/mask/MaskInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "tutorial/mask/GuideIconFlyPanel.h"
#include "tutorial/mask/GuideMaskPanel.h"

namespace Veyrun::Tutorial {

void InstallMask(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallMask, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::GuideMaskPanel), GuideMaskPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::GuideIconFlyPanel), GuideIconFlyPanel::Describe());
}

}  // namespace Veyrun::Tutorial
