/*
 * Ties the competitive screens, list rows and one scene to the functions that describe their node
 * trees. Each install function passes its InstallScope and a string key to Prefab::Register, along
 * with a Describe callable that is handed over and not called here. Keys come from three places:
 * the panel catalogue, the scene table, or a path constant on the class itself. The functions
 * share no state and do not call one another, so nothing here fixes an order between them, but
 * each covers only its own group and a feature may need several. No panel id is registered twice.
 */
#include "features/competitive/CompetitiveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/competitive/arena/PVPPanel.h"
#include "features/competitive/arena/PVPResultPanels.h"
#include "features/competitive/contest/WeiMianZhanBaoMingPanel.h"
#include "features/competitive/contest/WeiMianZhanBuZhenPanel.h"
#include "features/competitive/contest/WeiMianZhanPanel.h"
#include "features/competitive/contest/WeiMianZhanStartPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengRewardPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengSeasonResultPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengStartPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengVSPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanMingRenTangPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhu64Panel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeRewardPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanDuanWeiChangePanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPiPeiPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanRankingPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanZhanJiPanel.h"
#include "features/competitive/guessing/DravikCCCBuChongPanel.h"
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"
#include "features/competitive/guessing/DravikCCCPanel.h"
#include "features/competitive/guessing/DravikCCCResultPanel.h"
#include "features/competitive/guessing/DravikCCCYaZhuPanel.h"
#include "features/competitive/ranking/RankingBars.h"
#include "features/competitive/ranking/RankingBossPanels.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/competitive/weekly/XueZhanChallengePanel.h"
#include "features/competitive/weekly/XueZhanChallengeResultPanel.h"
#include "features/competitive/weekly/XueZhanDuanWeiPanels.h"
#include "features/competitive/weekly/XueZhanPiPeiPanel.h"
#include "features/competitive/weekly/XueZhanZhanJiPanel.h"
#include "features/competitive/weekly/XueZhanZhuZhanOpenPanel.h"
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"
#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengStartPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengVSPanel.h"
#include "features/competitive/weekly/bracket/XueZhanRewardPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/common/dialogs/RulePanel.h"

namespace Veyrun::Competitive {

// All seven entries here are whole screens with catalogue ids; this group has no list rows with a
// path constant of their own.
void InstallGuessing(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallGuessing, scope);
  // The key is looked up from the panel id instead of being written out, so when the catalogue's
  // path for a screen changes, the registration follows it. The lambda captures nothing and is
  // repeated in the functions that register several panels.
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::DravikCCCPrePanel), DravikCCCPrePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::DravikCCCPanel), DravikCCCPanel::Describe);
  // RulePanel is one class serving several rule screens, so its Describe needs the panel id and
  // cannot be passed bare as a callable without arguments. The id stands both in the key and
  // inside the lambda; the two must stay equal, or the screen opened under one id would be
  // described for another.
  Prefab::Register(scope, path(PANEL_ID::DravikCCCRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::DravikCCCRulePanel); });
  Prefab::Register(scope, path(PANEL_ID::DravikCCCYaZhuPanel), DravikCCCYaZhuPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::DravikCCCBuChongPanel), DravikCCCBuChongPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::DravikCCCHeroInfoPanel), DravikCCCHeroInfoPanel::Describe);
  // The battle screen opens 2038 for the event's battles; its asset is the second result screen.
  // The variant with the victory show has no id of its own.
  Prefab::Register(scope, path(PANEL_ID::DravikCCCResultPanel), DravikCCCResultPanel2::Describe);
}

// Mixes two kinds of key: screens go through the catalogue, while rows, the tier cell and the
// arena hub use a constant on their class. A new ranking screen usually needs both, one entry for
// the panel and one for its row.
void InstallArena(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallArena, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  // The arena's own path: its catalogue entry asks first whether the arena is open.
  Prefab::Register(scope, PVPPanel::kPrefabPath, PVPPanel::Describe);
  // A row has no panel id to look up. Lists ask for rows by path, as ShowTierTable in
  // CompetitiveParts does with its rowPrefab argument, so the class constant is the key and must
  // be the same string the list passes.
  Prefab::Register(scope, PVPChallengeBar::kPrefabPath, PVPChallengeBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::PVPWinPanel), PVPWinPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::PVPFailPanel), PVPFailPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::PVPSeasonResultPanel), PVPSeasonResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::PVPDuanWeiInfoPanel), PVPDuanWeiInfoPanel::Describe);
  Prefab::Register(scope, DuanWeiCell::kPrefabPath, DuanWeiCell::Describe);
  // One class stands behind three ranking screens. Each has its own id and its own describing
  // function, so a layout change in Describe reaches the other two only if their functions share
  // that code, while a change to the class's behaviour concerns all three.
  Prefab::Register(scope, path(PANEL_ID::RankingPanel), RankingPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::RankingShenGePanel), RankingPanel::DescribeShenGe);
  Prefab::Register(scope, path(PANEL_ID::RankingShenHuaPanel), RankingPanel::DescribeShenHua);
  // Unlike the three screens before it, this ranking and the next two have panel classes of their
  // own, so a change to RankingPanel must be checked against them separately.
  Prefab::Register(scope, path(PANEL_ID::RankingWuXianBossPanel), RankingWuXianBossPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::RankingShuangMianBossPanel), RankingShuangMianBossPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::RankingShouLingZhanPanel), RankingShouLingZhanPanel::Describe);
  // This Describe is registered a second time just below under kShenGePrefabPath. Any change to it
  // therefore alters two kinds of row, and whatever differs between them has to come from the
  // asset or from the data.
  Prefab::Register(scope, RankingBar::kPrefabPath, RankingBar::Describe);
  // The rune-trial rows: the base row on their own asset.
  Prefab::Register(scope, RankingBar::kShenGePrefabPath, RankingBar::Describe);
  Prefab::Register(scope, RankingWuXianBossBar::kPrefabPath, RankingWuXianBossBar::Describe);
  Prefab::Register(scope, RankingPVPBar::kPrefabPath, RankingPVPBar::Describe);
  // The row belongs to the weekly arena's ranking, yet it is registered here with the other
  // ranking rows. InstallWeeklyArena does not add it, so installing only that function leaves this
  // row out.
  Prefab::Register(scope, RankingXueZhanBar::kPrefabPath, RankingXueZhanBar::Describe);
  Prefab::Register(scope, RankingWuJinBar::kPrefabPath, RankingWuJinBar::Describe);
  Prefab::Register(scope, RankingWuJinJinJieBar::kPrefabPath, RankingWuJinJinJieBar::Describe);
  Prefab::Register(scope, RankingShenHuaBar::kPrefabPath, RankingShenHuaBar::Describe);
  Prefab::Register(scope, RankingShuangMianBossBar::kPrefabPath, RankingShuangMianBossBar::Describe);
  Prefab::Register(scope, RankingShouLingZhanBar::kPrefabPath, RankingShouLingZhanBar::Describe);
}

// Covers only the contest's entry screens. The support, preliminary, peak, mailbox and
// announcement screens have install functions of their own further down, and none of them is
// called from here.
void InstallContest(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContest, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanPanel), WeiMianZhanPanel::Describe);
  // Same pattern as the guessing event's rules: the shared RulePanel is told through the lambda
  // which screen it describes, and both mentions of the id must agree.
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::WeiMianZhanRulePanel); });
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanStartPanel), WeiMianZhanStartPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanBaoMingPanel), WeiMianZhanBaoMingPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanBuZhenPanel), WeiMianZhanBuZhenPanel::Describe);
}

// Holds the challenge flow from matching to tier change, plus the tier table. The weekly arena's
// records, assists and tournament screens are left to InstallWeeklyAssists and
// InstallWeeklyBracket.
void InstallWeeklyArena(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallWeeklyArena, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::XueZhanChallengePanel), XueZhanChallengePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanPiPeiPanel), XueZhanPiPeiPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanChallengeResultPanel), XueZhanChallengeResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanDuanWeiChangePanel), XueZhanDuanWeiChangePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanDuanWeiInfoPanel), XueZhanDuanWeiInfoPanel::Describe);
  // The row of the tier table, keyed by its class constant. Keeping it under the same scope as the
  // panel above gives both the same lifetime, so the table is not left open to use without its
  // rows.
  Prefab::Register(scope, XueZhanDuanWeiInfoBar::kPrefabPath, XueZhanDuanWeiInfoBar::Describe);
}

// Registers five screens and three rows. Each row follows the panel it belongs to, which makes a
// missing half of a pair easy to spot when entries are added or moved.
void InstallContestSupports(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContestSupports, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanYaZhuPanel), WeiMianZhanYaZhuPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanYaZhu64Panel), WeiMianZhanYaZhu64Panel::Describe);
  Prefab::Register(scope, WeiMianZhanYaZhu64Bar::kPrefabPath, WeiMianZhanYaZhu64Bar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanYaZhuInfoPanel), WeiMianZhanYaZhuInfoPanel::Describe);
  // The contest's ranking has its own panel and row classes and is registered here, apart from the
  // RankingPanel family in InstallArena.
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanRankingPanel), WeiMianZhanRankingPanel::Describe);
  Prefab::Register(scope, WeiMianZhanRankingBar::kPrefabPath, WeiMianZhanRankingBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanZhanJiPanel), WeiMianZhanZhanJiPanel::Describe);
  Prefab::Register(scope, WeiMianZhanZhanJiBar::kPrefabPath, WeiMianZhanZhanJiBar::Describe);
}

// Runs parallel to InstallWeeklyArena, with challenge, matching, result and tier-change screens,
// but the classes and ids are separate. A change made for one mode has to be made for the other as
// well if both should show it.
void InstallContestPreliminary(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContestPreliminary, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanChallengePanel), WeiMianZhanChallengePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanPiPeiPanel), WeiMianZhanPiPeiPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanChallengeResultPanel), WeiMianZhanChallengeResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanChallengeRewardPanel), WeiMianZhanChallengeRewardPanel::Describe);
  Prefab::Register(scope, WeiMianZhanChallengeRewardBar::kPrefabPath, WeiMianZhanChallengeRewardBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanDuanWeiChangePanel), WeiMianZhanDuanWeiChangePanel::Describe);
}

// Reaches further than its name: besides the assist and record screens it registers the weekly
// tournament's start, versus, result, rule and reward screens. InstallWeeklyBracket adds only the
// bracket, its support screen and the formation scene.
void InstallWeeklyAssists(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallWeeklyAssists, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::XueZhanZhanJiPanel), XueZhanZhanJiPanel::Describe);
  Prefab::Register(scope, XueZhanZhanJiBar::kPrefabPath, XueZhanZhanJiBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanZhuZhanOpenPanel), XueZhanZhuZhanOpenPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanZhuZhanPanel), XueZhanZhuZhanPanel::Describe);
  Prefab::Register(scope, XueZhanZhuZhanListBar::kPrefabPath, XueZhanZhuZhanListBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanBiWuResultPanel), XueZhanBiWuResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanDianFengStartPanel), XueZhanDianFengStartPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanDianFengVSPanel), XueZhanDianFengVSPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanDianFengResultPanel), XueZhanDianFengResultPanel::Describe);
  // The lambda makes an ordinary call to Describe with no arguments. A bare function pointer would
  // not carry default arguments, whereas a call written out like this lets the compiler fill in
  // any that are declared.
  Prefab::Register(scope, XueZhanDianFengResultBar::kPrefabPath, [] { return XueZhanDianFengResultBar::Describe(); });
  // These rules have a panel class of their own, so Describe is passed directly and no id is
  // needed, unlike the two screens built on the shared RulePanel.
  Prefab::Register(scope, path(PANEL_ID::XueZhanDianFengRulePanel), XueZhanDianFengRulePanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanRewardPanel), XueZhanRewardPanel::Describe);
  Prefab::Register(scope, XueZhanRewardBar::kPrefabPath, XueZhanRewardBar::Describe);
}

// Two panels and one scene, all going through the same Register call; only the source of the key
// differs.
void InstallWeeklyBracket(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallWeeklyBracket, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::XueZhanDianFengPanel), XueZhanDianFengPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XueZhanYaZhuPanel), XueZhanYaZhuPanel::Describe);
  // A scene id is looked up through SceneIds and not through the path lambda. Both tables turn an
  // id into a string, so passing a scene id to the panel catalogue would ask the wrong table.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::XueZhanYaZhuScene), XueZhanYaZhuScene::Describe);
}

// With a single entry the catalogue is called directly; the path lambda used elsewhere would save
// nothing here.
void InstallContestPeak(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContestPeak, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::WeiMianZhanDianFengPanel),
                   WeiMianZhanDianFengPanel::Describe);
}

// Three screens, each followed by its row. The season picker is a screen of its own with its own
// row class, so it needs its own pair of entries beside the hall of fame's.
void InstallContestMailboxAndHall(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContestMailboxAndHall, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanDianFengRewardPanel), WeiMianZhanDianFengRewardPanel::Describe);
  Prefab::Register(scope, WeiMianZhanDianFengRewardBar::kPrefabPath, WeiMianZhanDianFengRewardBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanMingRenTangPanel), WeiMianZhanMingRenTangPanel::Describe);
  // Wrapped for the same reason as the weekly result row: the call without arguments is written
  // out, so the registered callable itself takes none.
  Prefab::Register(scope, WeiMianZhanMingRenTangBar::kPrefabPath, [] { return WeiMianZhanMingRenTangBar::Describe(); });
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanMingRenTangSelectPanel),
                   WeiMianZhanMingRenTangSelectPanel::Describe);
  Prefab::Register(scope, WeiMianZhanMingRenTangSelectBar::kPrefabPath, WeiMianZhanMingRenTangSelectBar::Describe);
}

// Again pairs each screen with its row. These are kept apart from InstallContestPeak, which
// registers the bracket alone, so showing the whole peak stage takes both functions.
void InstallContestPeakAnnouncements(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallContestPeakAnnouncements, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanDianFengStartPanel), WeiMianZhanDianFengStartPanel::Describe);
  Prefab::Register(scope, WeiMianZhanDianFengStartBar::kPrefabPath, WeiMianZhanDianFengStartBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanDianFengVSPanel), WeiMianZhanDianFengVSPanel::Describe);
  Prefab::Register(scope, WeiMianZhanDianFengVSBar::kPrefabPath, WeiMianZhanDianFengVSBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel),
                   WeiMianZhanDianFengSeasonResultPanel::Describe);
  Prefab::Register(scope, WeiMianZhanDianFengSeasonResultBar::kPrefabPath,
                   [] { return WeiMianZhanDianFengSeasonResultBar::Describe(); });
}

}  // namespace Veyrun::Competitive
