#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenResultPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"
#include "features/pve/daily_dungeon/FuBenPanel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"
#include "features/pve/daily_tasks/EverydayTaskPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMenuScene.h"
#include "features/pve/deification_trial/ShenHuaShiLianPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianDailyBoxPanel.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianPanel.h"
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"
#include "features/pve/race_trial/ShenGeShiLianTrackingCells.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "features/pve/tower/WuJinStartTipScreens.h"
#include "features/pve/tower/WuJinTaskPanel.h"
#include "features/pve/tower/advance/WuJinJinJieBoxPanels.h"
#include "features/pve/tower/advance/WuJinJinJiePanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossScene.h"
#include "features/pve/two_faced_boss/ShuangMianShowRewardPanel.h"
#include "features/pve/two_faced_boss/ShuangMianYuGaoPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "platform/ui/Atlases.h"

namespace Veyrun::Pve {

void InstallDamageBosses(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDamageBosses, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianListPanel), ShenHuaShiLianListPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianEnterPanel), ShenHuaShiLianEnterPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianPanel), ShenHuaShiLianPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianResutPanel), ShenHuaShiLianResutPanel::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShenHuaShiLianMenuScene), ShenHuaShiLianMenuScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianBossPanel), ShuangMianBossPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianYuGaoPanel), ShuangMianYuGaoPanel::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShuangMianBossScene), ShuangMianBossScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianShowRewardPanel), ShuangMianShowRewardPanel::Describe());
  Prefab::Register(scope, ShuangMianShowRewardBar::kPrefabPath, ShuangMianShowRewardBar::Describe());
}

void InstallTrialMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTrialMaps, scope);
  // Declared before the description that cuts the map screen's buttons from it.
  if (!Ui::Atlases::Known(EverydayFuBenPanel::kAtlas)) {
    Ui::Atlases::Declare(EverydayFuBenPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(EverydayFuBenPanel::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::EverydayFuBenPanel), EverydayFuBenPanel::Describe());
  Prefab::Register(scope, EverydayFuBenLevel::kPrefabPath, EverydayFuBenLevel::Describe());
  Prefab::Register(scope, EverydayFuBenEnemyCell::kPrefabPath, EverydayFuBenEnemyCell::Describe());
  Prefab::Register(scope, EverydayFuBenResourceCell::kPrefabPath, EverydayFuBenResourceCell::Describe());
  Prefab::Register(scope, ShenGeShiLianFuBen::kPrefabPath, ShenGeShiLianFuBen::Describe());
  Prefab::Register(scope, ShenGeShiLianEnemyCell::kPrefabPath, ShenGeShiLianEnemyCell::Describe());
  Prefab::Register(scope, ShenGeShiLianResourceCell::kPrefabPath, ShenGeShiLianResourceCell::Describe());
}

void InstallDailyDungeons(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDailyDungeons, scope);
  auto screen = [&scope](int32_t id, Prefab::Node node) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(node));
  };
  screen(PANEL_ID::EverydayFuBenEnterPanel, EverydayFuBenEnterPanel::Describe());
  screen(PANEL_ID::EverydayFuBenSaoDangConfirmPanel, EverydayFuBenSaoDangConfirmPanel::Describe());
  screen(PANEL_ID::EverydayFuBenLevelUpPanel, EverydayFuBenLevelUpPanel::Describe());
  screen(PANEL_ID::EverydayFuBenResultPanel, EverydayFuBenResultPanel::Describe());
  screen(PANEL_ID::EverydayFuBenListPanel, EverydayFuBenListPanel::Describe());
  Prefab::Register(scope, EverydayFuBenListBar::kPrefabPath, EverydayFuBenListBar::Describe());
  screen(PANEL_ID::FuBenPanel, FuBenPanel::Describe());
  screen(PANEL_ID::FuBenDifficultyPanel, FuBenDifficultyPanel::Describe());
  Prefab::Register(scope, FuBenPanel::kGroupBar, FuBenBar::Describe());
  Prefab::Register(scope, FuBenPanel::kDifficultyBar, FuBenDifficultyBar::Describe());
  screen(PANEL_ID::EverydayTaskPanel, EverydayTaskPanel::Describe());
  Prefab::Register(scope, EverydayTaskPanel::kDailyBar, EverydayTaskBar::Describe("EverydayTaskBar"));
  Prefab::Register(scope, EverydayTaskPanel::kWeeklyBar, EverydayTaskBar::Describe("EverydayTaskWeeklyBar"));
}

void InstallRaceTrial(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallRaceTrial, scope);
  auto screen = [&scope](int32_t id, Prefab::Node node) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(node));
  };
  screen(PANEL_ID::ShenGeShiLianListPanel, ShenGeShiLianListPanel::Describe());
  screen(PANEL_ID::ShenGeShiLianEnterPanel, ShenGeShiLianEnterPanel::Describe());
  screen(PANEL_ID::ShenGeShiLianPanel, ShenGeShiLianPanel::Describe());
  screen(PANEL_ID::ShenGeShiLianChallengePanel, ShenGeShiLianChallengePanel::Describe());
  screen(PANEL_ID::ShenGeShiLianResultPanel, ShenGeShiLianResultPanel::Describe());
  for (int32_t id : {PANEL_ID::ShenGeShiLianUpdateRecode1Panel, PANEL_ID::ShenGeShiLianUpdateRecode2Panel,
                     PANEL_ID::ShenGeShiLianUpdateRecode3Panel})
    screen(id, ShenGeShiLianUpdateRecodePanel::Describe(id));
  screen(PANEL_ID::ShenGeShiLianDailyBoxPanel, ShenGeShiLianDailyBoxPanel::Describe());
  screen(PANEL_ID::ShenGeShiLianBoxPanel, ShenGeShiLianBoxPanel::Describe());
  ShenGeShiLianChallengePanel::Install(scope);
}

void InstallTower(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTower, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WuJinPanel), WuJinPanel2::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WuJinScene), WuJinScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinGuaJiPanel), WuJinGuaJiPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinJiaSuPanel), WuJinJiaSuPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinResultPanel), WuJinResultPanel::Describe());
  for (int32_t id :
       {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel})
    Prefab::Register(scope, path(id), WuJinUpdateRecodePanel::Describe(id));
  // The floor-list form: no panel id loads it.
  Prefab::Register(scope, WuJinPanel::kPrefabPath, WuJinPanel::Describe());
  Prefab::Register(scope, WuJinBigBar::kSmallPath, WuJinBigBar::Describe(true));
  Prefab::Register(scope, WuJinBigBar::kBigPath, WuJinBigBar::Describe(false));
  Prefab::Register(scope, path(PANEL_ID::WuJinTaskPanel), WuJinTaskPanel::Describe());
  Prefab::Register(scope, WuJinTaskBar::kPrefabPath, WuJinTaskBar::Describe());
  scope.Wrap<StartTipScreensSeam, WuJinStartTipScreens>();
}

void InstallTowerAdvance(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTowerAdvance, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJiePanel), WuJinJinJiePanel::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WuJinJinJieScene), WuJinJinJieScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJieResultPanel), WuJinJinJieResultPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJieBoxPanel), WuJinJinJieBoxPanel::Describe());
}

}  // namespace Veyrun::Pve
