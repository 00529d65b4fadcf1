// The battle screen over real, seeded battles with models on: each set-up builds the scene,
// chooses its bars and runs the battle to the result panel of its type; the three layouts are
// compared with golden dumps (recorded from the screen itself, so they only show change; the
// bars each test expects shown are checked by name as well).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/NormalActive.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "platform/assets/AssetHandle.h"
#include "models/records/BatVideoRoleVo.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Testing {
namespace {

using T = BattleTypeDefine;

// Stands in for both the victory and the defeat panel. The screen system builds the instances, so
// the count is static and each set-up has to zero it.
class CountedWin final : public BattleResultPanelBase {
 public:
  static inline int creates = 0;
  void Create(const std::string&, int32_t, int32_t, std::shared_ptr<BattleModel>) override { ++creates; }
};

class BattlePanelBattlesTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    CountedWin::creates = 0;
    for (int32_t id : {2012, 2013})
      AddScreen(id, ScreenBuilder<CountedWin>({.name = id == 2012 ? "BattleWinPanel" : "BattleFailPanel", .intPanelId = id}));
    // The panels without a counting class only need to exist, because their tests ask no more than
    // whether they were opened.
    AddScreen(1008, ScreenBuilder({.name = "PVPWinPanel", .intPanelId = 1008}));
    AddScreen(1021, ScreenBuilder({.name = "PVPFailPanel", .intPanelId = 1021}));
    AddScreen(2027, ScreenBuilder({.name = "XueZhanChallengeResultPanel", .intPanelId = 2027}));
    StartScreens();
    EventCenter::instance().AddListener(GameEventTypeDefine::BattleOnResult, Counter());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BattleOnResult, Counter());
    BattleScreenTest::TearDown();
  }
  // Adding and removing each build their own callback object; what the two share is the null
  // target and the name "results", so both must stay the same in either call.
  CallBackFunctionWithObject Counter() {
    return CallBackFunctionWithObject::Named(nullptr, "results", [this](const Payload&) { ++results; });
  }
  // Returns null when the screen did not open, so callers assert on it before going on.
  BattlePanel* OpenScreen() {
    screen = Open(PANEL_ID::BattlePanel);
    return screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
  }
  // Frames until the set-up has bound the battle, the fighting started and every fighter has
  // its model (the loads come after the start).
  bool UntilFighting(BattlePanel& panel) {
    // Gives up after 600, and the caller's ASSERT then ends the test. The controller is checked
    // before its ifWorking is read, because it is unset until the set-up has bound it.
    return RunUntil(
        [&] {
          BattleFxCenter* fx = panel.battleFxCenter.Get();
          if (!panel.battleControl || !panel.battleControl->ifWorking || !fx) return false;
          // One fighter without a model is enough to keep waiting, since the golden dumps and the
          // bar counts need the whole scene.
          for (const auto& fighter : fx->allNormalActive)
            if (!fighter->HasModel()) return false;
          return true;
        },
        600);
  }

  UiObject screen;
  int results = 0;
};

TEST_F(BattlePanelBattlesTest, ALevelBattleRunsToItsVictoryOrDefeatPanelAndPassesTheReportOnOnce) {
  UseFormation(7);
  // A fixed seed makes the fight repeatable, but the test still accepts either outcome below.
  SeedBattles(11);
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  panel->CreatePVE(T::FUBEN, 1, EnemyTemplate(7), {}, {}, Engine::GameObject::Create("Map"), nullptr, 0);
  ASSERT_TRUE(UntilFighting(*panel));
  EXPECT_TRUE(screen.Find("pveZuJian").Active());
  EXPECT_FALSE(screen.Find("pvpZuJian").Active());
  EXPECT_FALSE(screen.Find("bossZuJian").Active());
  EXPECT_TRUE(panel->pveZuJian->ifWorking);
  EXPECT_EQ(panel->battleId, 5);
  ExpectDump(screen, "BattlePanel-pve.txt");
  // Each fighter shown has its head bar under the damage layer.
  int bars = 0;
  // Floating numbers are children of the same layer, and bars may be inactive, so only active
  // children that carry a HeadStateBar count.
  for (int i = 0; i < panel->tsDamage->childCount(); ++i)
    if (panel->tsDamage->GetChild(i)->gameObject()->activeSelf() &&
        panel->tsDamage->GetChild(i)->gameObject()->GetComponent<HeadStateBar>())
      ++bars;
  // Seven fighters from the formation and seven from the enemy template.
  EXPECT_EQ(bars, 14);

  const BattleEndReport* report = RunBattleToEnd();
  ASSERT_NE(report, nullptr);
  RunFrames(10);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(CountedWin::creates, 1);
  // jieJuType 1 is a victory and opens 2012; otherwise the defeat panel 2013 is expected. Since
  // both use CountedWin, the count of 1 above also rules out that both were configured.
  EXPECT_TRUE(ui->HadOpenPanel(report->jieJuType == 1 ? 2012 : 2013));
  // The screen stores the outcome counted from zero: jieJuType 1 becomes 0 and 2 becomes 1.
  EXPECT_EQ(panel->resulType, report->jieJuType - 1);
}

TEST_F(BattlePanelBattlesTest, AnArenaRecordShowsThePlayersBarAndTheOpponentsSkillCells) {
  UseFormation(3);
  UseVideo(77, 3, 3);
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  // No enemy template is passed; both sides come from the record prepared by UseVideo.
  panel->CreatePVP(T::JJC, 1, nullptr, {}, {}, Engine::GameObject::Create("Map"), nullptr);
  ASSERT_TRUE(UntilFighting(*panel));
  EXPECT_FALSE(screen.Find("pveZuJian").Active());
  EXPECT_TRUE(screen.Find("pvpZuJian").Active());
  EXPECT_TRUE(screen.Find("pvpSkiCells").Active());
  EXPECT_TRUE(panel->pvpZuJian->ifWorking);  // from the two sides of the record
  EXPECT_TRUE(panel->battleModel()->ifPVP);
  EXPECT_TRUE(panel->battleModel()->ifVideo);
  ExpectDump(screen, "BattlePanel-pvp.txt");
  ASSERT_NE(RunBattleToEnd(), nullptr);
  RunFrames(10);
  EXPECT_EQ(results, 1);
  // The test does not fix who wins the record, so either arena panel will do.
  EXPECT_TRUE(ui->HadOpenPanel(1008) || ui->HadOpenPanel(1021));
}

TEST_F(BattlePanelBattlesTest, ABossInTheTemplateSwapsTheLevelBarForTheBossBar) {
  UseFormation(3);
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  panel->CreatePVE(T::FUBEN, 1, EnemyTemplate(1, kWolfKing), {}, {}, Engine::GameObject::Create("Map"), nullptr, 0);
  ASSERT_TRUE(UntilFighting(*panel));
  EXPECT_FALSE(screen.Find("pveZuJian").Active());
  EXPECT_TRUE(screen.Find("bossZuJian").Active());
  // The boss bar must be set up exactly once, even though the screen first has a level battle to
  // lay out.
  EXPECT_EQ(panel->bossZuJian->createCount, 1);
  ExpectDump(screen, "BattlePanel-boss.txt");
}

TEST_F(BattlePanelBattlesTest, AMatchWhoseMapNeverArrivesClosesTheScreenWithATip) {
  UseVideo(5, 2, 2);
  // Replaces the map loader with one that reports at once that it has neither object nor handle,
  // which is how a failed load looks to the screen.
  VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync2)
      .Fill([](const std::string&, Engine::Transform*, Engine::Vector3, Engine::Vector3,
               Tools::OnGameObjectHandle onFinish, bool, bool) { onFinish(nullptr, nullptr); });
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  panel->CreatePiPeiXueZhan(T::XUEZHAN);
  RunFrames(10);
  // The slot is shared by the whole program, so it is emptied before later tests need real maps.
  VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync2).Clear();
  EXPECT_TRUE(log->Contains("the battle map Model/BattleMap/MHSC did not arrive"));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
  // No battle was fought, so no result may be passed on.
  EXPECT_EQ(results, 0);
}

TEST_F(BattlePanelBattlesTest, TheAdvanceTrialsSecondFightLoadsItsOwnMapAndKeepsItsHandle) {
  UseFormation(3, 701);
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  // A handle left from a previous fight; the checks below prove that the set-up starts a new list
  // rather than adding to this one.
  panel->assetHandleList.push_back(std::make_shared<Assets::AssetHandle>("an earlier battle's"));
  panel->CreateManHuangSecJinJiePVE(T::JINJIESHILIAN, 701, EnemyTemplate(3));
  ASSERT_TRUE(UntilFighting(*panel));
  // A new list: the map's handle first, then the fighters' models'.
  ASSERT_FALSE(panel->assetHandleList.empty());
  EXPECT_EQ(panel->assetHandleList[0]->Location(), std::string("Assets/PackageResources/") + kMapPath);
  for (const auto& handle : panel->assetHandleList) EXPECT_NE(handle->Location(), "an earlier battle's");
  EXPECT_EQ(panel->battleModel()->battleType, T::JINJIESHILIAN);
  // The formation id given to UseFormation and to the set-up has to reach the controller
  // unchanged.
  EXPECT_EQ(panel->battleControl->thisBattleBuZhenId, 701);
}

TEST_F(BattlePanelBattlesTest, AContestMatchRunsOnTheMatchMapWithItsBattleIndex) {
  UseVideo(9, 2, 2);
  BattlePanel* panel = OpenScreen();
  ASSERT_NE(panel, nullptr);
  panel->CreatePiPeiWeiMianZhan(2, T::WEIMIANZHANYUXUAN);
  ASSERT_TRUE(UntilFighting(*panel));
  // The battle index 2 is kept on the screen and also copied to the model.
  EXPECT_EQ(panel->wmzTempId, 2);
  EXPECT_EQ(panel->battleModel()->whenWMZBattleId, 2);
  EXPECT_TRUE(panel->battleModel()->ifPVP);
  // This set-up takes no enemy template, so there is no template id to show and battleId is -1.
  EXPECT_EQ(panel->battleId, -1);
}

}  // namespace
}  // namespace Veyrun::Testing
