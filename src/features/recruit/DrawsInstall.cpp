/*
 * Registers the descriptions of the draw, reward and rule panels under the strings the catalogue
 * gives for their panel ids, all within the caller's install scope.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/ZhaoMuRewardPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/common/dialogs/RulePanel.h"

namespace Veyrun::Recruit {

void InstallDraws(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDraws, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ZhaoMuPanel), ZhaoMuPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ZhaoMuRewardPanel), ZhaoMuRewardPanel::Describe);
  // This id uses the shared RulePanel, whose Describe takes the id, so the lambda supplies it.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ZhaoMuInfoPanel),
                   [] { return RulePanel::Describe(PANEL_ID::ZhaoMuInfoPanel); });
}

}  // namespace Veyrun::Recruit
