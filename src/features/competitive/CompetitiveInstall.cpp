#include "features/competitive/CompetitiveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/competitive/arena/PVPPanel.h"
#include "features/competitive/arena/PVPResultPanels.h"
#include "features/competitive/ranking/RankingBars.h"
#include "features/competitive/ranking/RankingBossPanels.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Competitive {

void InstallArena(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallArena, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  // The arena's own path: its catalogue entry asks first whether the arena is open.
  Prefab::Register(scope, PVPPanel::kPrefabPath, PVPPanel::Describe());
  Prefab::Register(scope, PVPChallengeBar::kPrefabPath, PVPChallengeBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::PVPWinPanel), PVPWinPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::PVPFailPanel), PVPFailPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::PVPSeasonResultPanel), PVPSeasonResultPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::PVPDuanWeiInfoPanel), PVPDuanWeiInfoPanel::Describe());
  Prefab::Register(scope, DuanWeiCell::kPrefabPath, DuanWeiCell::Describe());
  Prefab::Register(scope, path(PANEL_ID::RankingPanel), RankingPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::RankingShenGePanel), RankingPanel::DescribeShenGe());
  Prefab::Register(scope, path(PANEL_ID::RankingShenHuaPanel), RankingPanel::DescribeShenHua());
  Prefab::Register(scope, path(PANEL_ID::RankingWuXianBossPanel), RankingWuXianBossPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::RankingShuangMianBossPanel), RankingShuangMianBossPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::RankingShouLingZhanPanel), RankingShouLingZhanPanel::Describe());
  Prefab::Register(scope, RankingBar::kPrefabPath, RankingBar::Describe());
  // The rune-trial rows: the base row on their own asset.
  Prefab::Register(scope, RankingBar::kShenGePrefabPath, RankingBar::Describe());
  Prefab::Register(scope, RankingWuXianBossBar::kPrefabPath, RankingWuXianBossBar::Describe());
  Prefab::Register(scope, RankingPVPBar::kPrefabPath, RankingPVPBar::Describe());
  Prefab::Register(scope, RankingXueZhanBar::kPrefabPath, RankingXueZhanBar::Describe());
  Prefab::Register(scope, RankingWuJinBar::kPrefabPath, RankingWuJinBar::Describe());
  Prefab::Register(scope, RankingWuJinJinJieBar::kPrefabPath, RankingWuJinJinJieBar::Describe());
  Prefab::Register(scope, RankingShenHuaBar::kPrefabPath, RankingShenHuaBar::Describe());
  Prefab::Register(scope, RankingShuangMianBossBar::kPrefabPath, RankingShuangMianBossBar::Describe());
  Prefab::Register(scope, RankingShouLingZhanBar::kPrefabPath, RankingShouLingZhanBar::Describe());
}

}  // namespace Veyrun::Competitive
