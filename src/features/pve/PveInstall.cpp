/*
 * Registers the describers of the PvE screens, scenes and list rows, with one installer function
 * for each group. Each registration ties a path to a function that builds a node tree; the path
 * comes from the panel catalogue for a panel id, from SceneIds for a scene, and from a class
 * constant for rows and other pieces. The installers do not call one another, so a caller needs
 * each one whose screens it wants. All of them work through the InstallScope they are given, which
 * also receives the clean-up and the few steps that are not registrations.
 */
#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/abyss/ShenYuanBattleWinPanel.h"
#include "features/pve/abyss/ShenYuanChallengePanel.h"
#include "features/pve/abyss/ShenYuanEnterPanel.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"
#include "features/pve/abyss/ShenYuanRankingPanel.h"
#include "features/pve/abyss/ShenYuanRewardInfoPanel.h"
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"
#include "features/pve/boss_ladders/WuXianBossInfoPanels.h"
#include "features/pve/boss_ladders/WuXianBossPanel.h"
#include "features/pve/boss_ladders/ZJWXFail3DPanel.h"
#include "features/pve/boss_ladders/ZJWXShowRewardPanel.h"
#include "features/pve/boss_ladders/ZhongJiWuXianPanel.h"
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"
#include "features/pve/boss_raid/ShouLingZhanBattleResultPanel.h"
#include "features/pve/boss_raid/ShouLingZhanBoxRewardPanel.h"
#include "features/pve/boss_raid/ShouLingZhanInfoPanel.h"
#include "features/pve/boss_raid/ShouLingZhanJieSuanPanel.h"
#include "features/pve/boss_raid/ShouLingZhanPanel.h"
#include "features/pve/boss_raid/ShouLingZhanRewardBar.h"
#include "features/pve/boss_raid/ShouLingZhanRewardPanel.h"
#include "features/pve/boss_raid/ShouLingZhanShopPanel.h"
#include "features/pve/boss_raid/ShouLingZhanZhanDouBuyPanel.h"
#include "features/pve/boss_raid/ShouLingZhanZhaoHuanBuyPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenResultPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"
#include "features/pve/daily_dungeon/FuBenPanel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMap.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"
#include "features/pve/daily_tasks/EverydayTaskPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMap.h"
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
#include "features/pve/race_trial/map/ShenGeShiLianMap.h"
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
#include "ui/common/dialogs/RulePanel.h"

namespace Veyrun::Pve {

// Installs two modes, the deification trial first and the two-faced boss after it, each with its
// panels, scenes and loose pieces.
void InstallDamageBosses(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDamageBosses, scope);
  // The lookup happens as each line runs, not when a panel opens, so the catalogue has to be able
  // to resolve these ids before the installer is called.
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianListPanel), ShenHuaShiLianListPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianEnterPanel), ShenHuaShiLianEnterPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianPanel), ShenHuaShiLianPanel::Describe);
  // One class serves two prefabs: the scene, registered under the scene's string, and the hub,
  // registered under kHubPath and built by DescribeHub.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShenHuaShiLianScene), ShenHuaShiLianMap::Describe);
  Prefab::Register(scope, ShenHuaShiLianMap::kHubPath, ShenHuaShiLianMap::DescribeHub);
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianResutPanel), ShenHuaShiLianResutPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShenHuaShiLianMenuScene), ShenHuaShiLianMenuScene::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShuangMianBossPanel), ShuangMianBossPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShuangMianYuGaoPanel), ShuangMianYuGaoPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShuangMianBossScene), ShuangMianBossScene::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShuangMianShowRewardPanel), ShuangMianShowRewardPanel::Describe);
  // RulePanel::Describe needs the id of the rule screen to build, while a describer is called
  // without arguments, so the lambda fixes the id. The id is written twice, and both have to match
  // or the path would yield another screen's rules.
  Prefab::Register(scope, path(PANEL_ID::ShuangMianBossInfoPanel),
                   [] { return RulePanel::Describe(PANEL_ID::ShuangMianBossInfoPanel); });
  // A reward row is registered without a panel id, so its class carries the path. A list that
  // creates these rows has to use the same constant.
  Prefab::Register(scope, ShuangMianShowRewardBar::kPrefabPath, ShuangMianShowRewardBar::Describe);
}

// Installs the map side of the daily dungeon and the race trial: scenes, menus, levels and their
// cells. The other panels of the two modes come from InstallDailyDungeons and InstallRaceTrial.
void InstallTrialMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTrialMaps, scope);
  // Declared before the description that cuts the map screen's buttons from it.
  if (!Ui::Atlases::Known(EverydayFuBenPanel::kAtlas)) {
    // Declare and Forget form a pair: just the install that finds the atlas unknown declares it
    // and later forgets it. When the atlas is already known both are skipped, so the end of this
    // scope does not take it from whoever declared it.
    Ui::Atlases::Declare(EverydayFuBenPanel::kAtlas);
    // Captures nothing, because kAtlas belongs to the class. The callback runs after this function
    // has returned and must not refer to its locals.
    scope.OnEnd([] { Ui::Atlases::Forget(EverydayFuBenPanel::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::EverydayFuBenPanel), EverydayFuBenPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::EverydayFuBenScene), EverydayFuBenMap::Describe);
  // The menu is a prefab of its own beside the scene, although the same class describes both. The
  // race trial's map further down is split in the same way.
  Prefab::Register(scope, EverydayFuBenMap::kMenuPath, EverydayFuBenMap::DescribeMenu);
  Prefab::Register(scope, EverydayFuBenLevel::kPrefabPath, EverydayFuBenLevel::Describe);
  Prefab::Register(scope, EverydayFuBenEnemyCell::kPrefabPath, EverydayFuBenEnemyCell::Describe);
  Prefab::Register(scope, EverydayFuBenResourceCell::kPrefabPath, EverydayFuBenResourceCell::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShenGeShiLianScene), ShenGeShiLianMap::Describe);
  Prefab::Register(scope, ShenGeShiLianMap::kMenuPath, ShenGeShiLianMap::DescribeMenu);
  Prefab::Register(scope, ShenGeShiLianFuBen::kPrefabPath, ShenGeShiLianFuBen::Describe);
  Prefab::Register(scope, ShenGeShiLianEnemyCell::kPrefabPath, ShenGeShiLianEnemyCell::Describe);
  Prefab::Register(scope, ShenGeShiLianResourceCell::kPrefabPath, ShenGeShiLianResourceCell::Describe);
}

// Covers the daily dungeon's panels, the FuBen panel with its difficulty choice, and the task
// panel. The daily dungeon's map screen and scene are installed by InstallTrialMaps.
void InstallDailyDungeons(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDailyDungeons, scope);
  // Holds the scope by reference, which works because the helper is used only while this function
  // runs. It must not be stored or handed to a callback that runs later.
  auto screen = [&scope](int32_t id, Prefab::Describer describe) {
    // The describer arrives by value and is moved on, so a lambda with captures is handed over
    // without a further copy.
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(describe));
  };
  screen(PANEL_ID::EverydayFuBenEnterPanel, EverydayFuBenEnterPanel::Describe);
  screen(PANEL_ID::EverydayFuBenSaoDangConfirmPanel, EverydayFuBenSaoDangConfirmPanel::Describe);
  screen(PANEL_ID::EverydayFuBenLevelUpPanel, EverydayFuBenLevelUpPanel::Describe);
  screen(PANEL_ID::EverydayFuBenResultPanel, EverydayFuBenResultPanel::Describe);
  screen(PANEL_ID::EverydayFuBenListPanel, EverydayFuBenListPanel::Describe);
  Prefab::Register(scope, EverydayFuBenListBar::kPrefabPath, EverydayFuBenListBar::Describe);
  screen(PANEL_ID::FuBenPanel, FuBenPanel::Describe);
  screen(PANEL_ID::FuBenDifficultyPanel, FuBenDifficultyPanel::Describe);
  // The paths of both rows are constants of FuBenPanel, not of the row classes: kGroupBar leads to
  // FuBenBar and kDifficultyBar to FuBenDifficultyBar. Look in the panel when a row's path has to
  // change.
  Prefab::Register(scope, FuBenPanel::kGroupBar, FuBenBar::Describe);
  Prefab::Register(scope, FuBenPanel::kDifficultyBar, FuBenDifficultyBar::Describe);
  screen(PANEL_ID::EverydayTaskPanel, EverydayTaskPanel::Describe);
  // Daily and weekly tasks use the same row class, and the name passed to Describe is what sets
  // the two prefabs apart. Each lambda fixes its name because a describer takes no arguments.
  Prefab::Register(scope, EverydayTaskPanel::kDailyBar, [] { return EverydayTaskBar::Describe("EverydayTaskBar"); });
  Prefab::Register(scope, EverydayTaskPanel::kWeeklyBar,
                   [] { return EverydayTaskBar::Describe("EverydayTaskWeeklyBar"); });
}

void InstallRaceTrial(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallRaceTrial, scope);
  auto screen = [&scope](int32_t id, Prefab::Describer describe) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(describe));
  };
  screen(PANEL_ID::ShenGeShiLianListPanel, ShenGeShiLianListPanel::Describe);
  screen(PANEL_ID::ShenGeShiLianEnterPanel, ShenGeShiLianEnterPanel::Describe);
  screen(PANEL_ID::ShenGeShiLianPanel, ShenGeShiLianPanel::Describe);
  screen(PANEL_ID::ShenGeShiLianChallengePanel, ShenGeShiLianChallengePanel::Describe);
  screen(PANEL_ID::ShenGeShiLianResultPanel, ShenGeShiLianResultPanel::Describe);
  // Three ids share one class, and the id tells Describe which of them to build. It is captured by
  // value because the describer can be called after the loop variable is gone, when a reference
  // would dangle.
  for (int32_t id : {PANEL_ID::ShenGeShiLianUpdateRecode1Panel, PANEL_ID::ShenGeShiLianUpdateRecode2Panel,
                     PANEL_ID::ShenGeShiLianUpdateRecode3Panel})
    screen(id, [id] { return ShenGeShiLianUpdateRecodePanel::Describe(id); });
  screen(PANEL_ID::ShenGeShiLianDailyBoxPanel, ShenGeShiLianDailyBoxPanel::Describe);
  screen(PANEL_ID::ShenGeShiLianBoxPanel, ShenGeShiLianBoxPanel::Describe);
  // The challenge panel has an install step besides the describer registered above. It gets the
  // same scope, so what it sets up can be tied to the same lifetime.
  ShenGeShiLianChallengePanel::Install(scope);
}

void InstallTower(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTower, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  // The id WuJinPanel opens WuJinPanel2, not the class that shares its name. To change what this
  // id shows, edit WuJinPanel2; the class WuJinPanel is registered further down under its own
  // path.
  Prefab::Register(scope, path(PANEL_ID::WuJinPanel), WuJinPanel2::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WuJinScene), WuJinScene::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuJinGuaJiPanel), WuJinGuaJiPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuJinJiaSuPanel), WuJinJiaSuPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuJinResultPanel), WuJinResultPanel::Describe);
  // Makes one registration for each id, with each lambda keeping its own copy. A further record
  // panel of this kind needs its id in this list, or its path has no describer.
  for (int32_t id :
       {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel})
    Prefab::Register(scope, path(id), [id] { return WuJinUpdateRecodePanel::Describe(id); });
  // The floor-list form: no panel id loads it.
  Prefab::Register(scope, WuJinPanel::kPrefabPath, WuJinPanel::Describe);
  // True goes with the small row here, whereas WuXianBossBar in InstallBossLadders takes false for
  // its small row. A line copied from one to the other without turning the flag would put the big
  // row under the small path.
  Prefab::Register(scope, WuJinBigBar::kSmallPath, [] { return WuJinBigBar::Describe(true); });
  Prefab::Register(scope, WuJinBigBar::kBigPath, [] { return WuJinBigBar::Describe(false); });
  Prefab::Register(scope, path(PANEL_ID::WuJinTaskPanel), WuJinTaskPanel::Describe);
  Prefab::Register(scope, WuJinTaskBar::kPrefabPath, WuJinTaskBar::Describe);
  // The one step in this installer that registers no prefab: it wraps StartTipScreensSeam with
  // WuJinStartTipScreens. It goes through the scope just as the registrations do.
  scope.Wrap<StartTipScreensSeam, WuJinStartTipScreens>();
}

// Installs the abyss panels together with the rows of their lists. No scene is registered for this
// mode here.
void InstallAbyss(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallAbyss, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShenYuanPanel), ShenYuanPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanResultPanel), ShenYuanResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanEnterPanel), ShenYuanEnterPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::ShenYuanRulePanel); });
  Prefab::Register(scope, path(PANEL_ID::ShenYuanBattleWinPanel), ShenYuanBattleWinPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanChallengePanel), ShenYuanChallengePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanRankingPanel), ShenYuanRankingPanel::Describe);
  Prefab::Register(scope, ShenYuanRankingBar::kPrefabPath, [] { return ShenYuanRankingBar::Describe(); });
  Prefab::Register(scope, path(PANEL_ID::ShenYuanRewardInfoPanel), ShenYuanRewardInfoPanel::Describe);
  Prefab::Register(scope, ShenYuanRewardInfoBar::kPrefabPath, ShenYuanRewardInfoBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShenYuanPlayerInfoPanel), ShenYuanPlayerInfoPanel::Describe);
  Prefab::Register(scope, ShenYuanPlayerInfoHeroBar::kPrefabPath, ShenYuanPlayerInfoHeroBar::Describe);
  // The describer is a second one on ShenYuanChallengePanel, beside the Describe registered above,
  // so two panel ids lead to one class. Changes to the confirm screen's layout belong in that
  // class.
  Prefab::Register(scope, path(PANEL_ID::ShenYuanBattleConfirmPanel), ShenYuanChallengePanel::DescribeBattleConfirm);
}

// Holds the raid's main, info, rule and battle result screens with two of its rows. The reward,
// shop and purchase panels are in InstallBossRaidRewards, so the raid is complete only after both
// calls.
void InstallBossRaid(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallBossRaid, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanPanel), ShouLingZhanPanel::Describe);
  Prefab::Register(scope, ShouLingZhanBar::kPrefabPath, ShouLingZhanBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanInfoPanel), ShouLingZhanInfoPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::ShouLingZhanRulePanel); });
  Prefab::Register(scope, ShouLingZhanInfoBar::kPrefabPath, ShouLingZhanInfoBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanBattleResultPanel), ShouLingZhanBattleResultPanel::Describe);
}

// Takes nothing from InstallBossRaid and repeats none of its paths, so a panel belongs in one of
// the two installers and not in both.
void InstallBossRaidRewards(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallBossRaidRewards, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanBoxRewardPanel), ShouLingZhanBoxRewardPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanJieSuanPanel), ShouLingZhanJieSuanPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanRewardPanel), ShouLingZhanRewardPanel::Describe);
  // The reward row is the one entry in this group without a panel id, so it uses the path on its
  // class.
  Prefab::Register(scope, ShouLingZhanRewardBar::kPrefabPath, ShouLingZhanRewardBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanShopPanel), ShouLingZhanShopPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanZhanDouBuyPanel), ShouLingZhanZhanDouBuyPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ShouLingZhanZhaoHuanBuyPanel), ShouLingZhanZhaoHuanBuyPanel::Describe);
}

// The classes here carry three different prefixes, WuXianBoss, ZhongJiWuXian and ZJWX. A search
// for one of them finds only part of what this installer registers.
void InstallBossLadders(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallBossLadders, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  for (int32_t id : {PANEL_ID::ZJWXBossUpdateRecode1Panel, PANEL_ID::ZJWXBossUpdateRecode2Panel,
                     PANEL_ID::ZJWXBossUpdateRecode3Panel})
    Prefab::Register(scope, path(id), [id] { return ZJWXBossUpdateRecodePanel::Describe(id); });
  // This record panel has a single id, so its describer needs no argument and no loop, unlike the
  // three ZJWX record panels above.
  Prefab::Register(scope, path(PANEL_ID::WuXianBossUpdateRecodePanel), WuXianBossUpdateRecodePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhongJiWuXianJumpPanel), ZhongJiWuXianJumpPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhongJiWuXianTipPanel), ZhongJiWuXianTipPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhongJiWuXianYuGaoPanel), ZhongJiWuXianYuGaoPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZJWXShowRewardPanel), ZJWXShowRewardPanel::Describe);
  Prefab::Register(scope, ZJWXShowRewardBar::kPrefabPath, ZJWXShowRewardBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuXianBossPanel), WuXianBossPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuXianBossHeroInfoPanel), WuXianBossHeroInfoPanel::Describe);
  // False goes with the small path and true with the big one, the reverse of WuJinBigBar. The flag
  // and the path on a line have to agree.
  Prefab::Register(scope, WuXianBossBar::kSmallPath, [] { return WuXianBossBar::Describe(false); });
  Prefab::Register(scope, WuXianBossBar::kBigPath, [] { return WuXianBossBar::Describe(true); });
  Prefab::Register(scope, path(PANEL_ID::ZhongJiWuXianPanel), ZhongJiWuXianPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ZJWXBossScene), ZJWXBossScene::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZJWXFail3DPanel), ZJWXFail3DPanel::Describe);
  // Sets up the preview separately from the panel's own describer registered above. Without this
  // call the panel would still be registered, but the step in InstallPreview would not run.
  ZhongJiWuXianYuGaoPanel::InstallPreview(scope);
}

// The tower's advance mode has its own installer, so InstallTower alone leaves these panel ids and
// the scene without a describer.
void InstallTowerAdvance(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTowerAdvance, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJiePanel), WuJinJinJiePanel::Describe);
  // Registered under the string SceneIds gives for the scene, not under a panel path. It is the
  // one entry in this group that is not a panel.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WuJinJinJieScene), WuJinJinJieScene::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJieResultPanel), WuJinJinJieResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WuJinJinJieBoxPanel), WuJinJinJieBoxPanel::Describe);
}

}  // namespace Veyrun::Pve
