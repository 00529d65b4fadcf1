#include "features/competitive/CompetitiveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/competitive/guessing/DravikCCCBuChongPanel.h"
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"
#include "features/competitive/guessing/DravikCCCPanel.h"
#include "features/competitive/guessing/DravikCCCResultPanel.h"
#include "features/competitive/guessing/DravikCCCYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Competitive {

void InstallGuessing(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallGuessing, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::DravikCCCPrePanel), DravikCCCPrePanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::DravikCCCPanel), DravikCCCPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::DravikCCCRulePanel), DravikCCCRulePanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::DravikCCCYaZhuPanel), DravikCCCYaZhuPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::DravikCCCBuChongPanel), DravikCCCBuChongPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::DravikCCCHeroInfoPanel), DravikCCCHeroInfoPanel::Describe());
  // The battle screen opens 2038 for the event's battles; its asset is the second result screen.
  // The variant with the victory show has no id of its own.
  Prefab::Register(scope, path(PANEL_ID::DravikCCCResultPanel), DravikCCCResultPanel2::Describe());
}

}  // namespace Veyrun::Competitive
