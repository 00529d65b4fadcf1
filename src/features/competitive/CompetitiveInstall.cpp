#include "features/competitive/CompetitiveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/competitive/contest/WeiMianZhanBaoMingPanel.h"
#include "features/competitive/contest/WeiMianZhanBuZhenPanel.h"
#include "features/competitive/contest/WeiMianZhanPanel.h"
#include "features/competitive/contest/WeiMianZhanStartPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Competitive {

void InstallContest(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContest, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanPanel), WeiMianZhanPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanRulePanel), WeiMianZhanRulePanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanStartPanel), WeiMianZhanStartPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanBaoMingPanel), WeiMianZhanBaoMingPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanBuZhenPanel), WeiMianZhanBuZhenPanel::Describe());
}

}  // namespace Veyrun::Competitive
