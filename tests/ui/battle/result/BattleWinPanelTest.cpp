/*
 * Opens the victory panel as a battle screen would, feeds it server notices and runs frames, then
 * checks which cells, texts and screens result. A test usually sets the role's experience, opens
 * the panel through a helper that waits for its start, lets the MVP show end, sends a notice and
 * reads the panel back. The order of the last two steps matters, because rewards need both the
 * ended show and an accepted notice. Models, stored preferences, settings and the neighbour
 * recorder are shared state, so the fixture resets much of it and looping tests close the panel
 * between cases.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Settings.h"
#include "battle/core/BattleModel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SelfTalkPause.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "battle/core/BattleEndReport.h"
#include "ui/battle/result/BattleResultRoutes.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/ShowUpFixture.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/battle/result/CheckBattlePanel.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/battle/result/ResultScreens.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/rewards/RewardWindowsSupport.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;

// Stands in for both statistics screens. It keeps the model handed to Create, so a test can
// compare pointers and prove that the panel passed on its own battle, not an equal copy.
class RecordingLog : public BattleModelResultPanelBase {
 public:
  std::shared_ptr<BattleModel> model;
  void Create(std::shared_ptr<BattleModel> m) override { model = std::move(m); }
};

// The victory panel over the result 3D scene, with small item, hero and rank tables, this
// login's models and test screens at every id it opens.
class BattleWinPanelTest : public ScreenTest {
 protected:
  // The one hero in the hero table. The same id goes into each battle model and its icon names the
  // model and show-up prefabs, so changing one of these without the others leaves the show without
  // its hero.
  static constexpr int32_t kMvp = 10;
  static constexpr const char* kMvpIcon = "mvp";
  static constexpr int32_t kHiddenItem = 9;  // sub-type 4: never drawn in the row
  // Panels the victory panel opens, each a plain test screen (but the verification wait, which
  // comes with the victory panel's install).
  static constexpr int32_t kPlainScreens[] = {
      PANEL_ID::BattlePanel,         PANEL_ID::BattleSuspendPanel,        PANEL_ID::WuJinResultPanel,
      PANEL_ID::ShenGeShiLianResultPanel, PANEL_ID::WuJinJinJieResultPanel, PANEL_ID::ShouChongLiBaoPanel,
      PANEL_ID::DaZaoGuanFirstRewardPanel, PANEL_ID::BattleMVPSettingPanel};

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    FillTables();
    BattleResultScene::Install(sceneScope);
    UsePrefab(SceneIds::GetSceneString(Scenes::BattleResultScene));
    // The MVP's show-up lets the interface appear after 2 s.
    AddPrefab(BattleResultScene::kModelPrefix + std::string(kMvpIcon), DescribeHeroModel());
    AddPrefab(BattleResultScene::kConfigPrefix + std::string(kMvpIcon), DescribeShowUp({.showUITime = 2}));
    ResultScreens::InstallWin(winScope);
    UsePrefab(PathOf(PANEL_ID::BattleWinPanel));
    UsePrefab(PathOf(PANEL_ID::CheckBattlePanel));
    AddPrefab(BattleWinPanel::kDropItemPath, DropItem::Describe("DropItem"));
    AddPublicPanels();
    for (int32_t id : kPlainScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id}));
    AddScreen(PANEL_ID::MainWeiJieUpResultPanel,
              ScreenBuilder<RecordingWeiJieUp>(
                  {.name = "MainWeiJieUpResultPanel", .intPanelId = PANEL_ID::MainWeiJieUpResultPanel}));
    AddScreen(DropItem::kFlyPanel,
              ScreenBuilder<RecordingFlyPanel>({.name = "DropItemFlyPanel", .intPanelId = DropItem::kFlyPanel}));
    // Both statistics ids share one recording class, so a test has to look the screen up by id to
    // know which of the two was opened.
    for (int32_t id : {PANEL_ID::BattleLogPanel, PANEL_ID::BattleCeShiLogPanel})
      AddScreen(id, ScreenBuilder<RecordingLog>({.name = "Log" + std::to_string(id), .intPanelId = id}));
    StartAssets();
    CreateManager();
    CreateSceneManager();
    // The recorder is reached through a static accessor, so calls and locked tabs from an earlier
    // test could still be in it when this one starts.
    neighbours().calls.clear();
    neighbours().lockedTabs.clear();
    // The player owns none of the heroes: the show is always the battle's MVP.
    Store::PlayerPrefs::DeleteKey(BattleMVPSetting::Key());
  }
  // The victory and scene installs end in the reverse order of SetUp. The model layer ends last,
  // after the base fixture's own teardown, so the models are still installed while that runs.
  void TearDown() override {
    SelfTalkPause::pause = false;  // a flag of the process: no test leaves it set
    Settings::Current().Reset();
    winScope.End();
    sceneScope.End();
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    // Items 1 to 5 can be drawn and item 9 is hidden by its sub-type. Other ids, such as the 77 of
    // the bad-reward test, have no row on purpose.
    for (int32_t id : {1, 2, 3, 4, 5, kHiddenItem}) {
      StaticItemVo row;
      row.recordId = id, row.name = "物品" + std::to_string(id), row.subType = id == kHiddenItem ? 4 : 1;
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = kMvp, hero.name = "英雄" + std::to_string(kMvp), hero.icon = kMvpIcon;
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    // Rank rows: level, experience to fill it, rank, step.
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    // Level 3 needs 0 experience and no row exists for level 7; the full-bar test depends on both.
    // The tuples are 64-bit to hold the experience, so the other columns are cast back to 32 bits.
    for (auto [level, exp, l, s] : std::vector<std::array<int64_t, 4>>{{1, 1000, 1, 1}, {2, 2000, 1, 2}, {3, 0, 1, 3}}) {
      StaticZhuJueWeiJieVo row;
      row.level = static_cast<int32_t>(level), row.exp = exp, row.lLevel = static_cast<int32_t>(l),
      row.sLevel = static_cast<int32_t>(s);
      ranks->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    auto trial = std::make_shared<StaticWuJinPool2>();
    StaticWuJinVo2 level;
    // Trial level 4 asks for tower floor 50. The advance trial test puts the tower at 20 and then
    // at 60 to stand on either side of it.
    level.level = 4, level.manhuangLevel = 50;
    trial->datapool.push_back(level);
    tables->staticWuJinPool2 = trial;
  }

  // The role at `level` with `exp` of its rank row.
  void Role(int32_t level, int64_t exp) {
    // These are the values after the battle's reward has been added. The panel works out where its
    // bar starts by subtracting the reward: a role at 700 that gained 200 starts at 500.
    RoleVo& role = *models().roleVo;
    role.level = level;
    role.jingyan = exp;
    // Cleared first so that a level without a row, such as 7, leaves the role with no rank row
    // instead of the one from an earlier call.
    role.weijie.reset();
    for (const StaticZhuJueWeiJieVo& row : tables->staticZhuJueWeiJiePool->datapool)
      if (row.level == level) role.weijie = std::make_shared<const StaticZhuJueWeiJieVo>(row);
  }

  // Opened through the battle screen's routing of a won battle: configured in the open
  // callback, before its first frame.
  BattleWinPanel* OpenWin(int32_t type, int32_t id = 12) {
    auto model = std::make_shared<BattleModel>();
    model->battleType = type;
    model->battleMvpHeroId = kMvp;
    // Kept in the fixture so that Opened can check the panel received this very model, and the log
    // button test can compare it later.
    battleModel = model;
    ResultContext context;
    context.battleType = context.nowBattleType = type;
    context.resulType = 0;
    context.battleId = id;
    context.battleModel = model;
    BattleEndReport report;
    report.jieJuType = 1;
    std::optional<ResultRoute> route = ChooseResultRoute(context, report);
    if (type == Type::CESHI_ZHANDOU) {
      // The test battle's own result screen takes its routed end; the bench opens this one itself.
      route = ResultRoute{PANEL_ID::BattleWinPanel, [=](Engine::GameObject& go) {
                            go.GetComponent<BattleWinPanel>()->Create("", type, id, model);
                          }};
    }
    // A helper that returns a value cannot use the ASSERT macros, so a wrong route is recorded
    // here and null is returned. Callers wrap the call in ASSERT_TRUE to stop the test.
    EXPECT_TRUE(route && route->panelId == PANEL_ID::BattleWinPanel) << "type " << type;
    if (!route || route->panelId != PANEL_ID::BattleWinPanel) return nullptr;
    return Opened(route->configure, type, id);
  }
  // Opened and configured as a battle screen does, whatever screen the type's result is routed
  // to (the arena's goes elsewhere).
  BattleWinPanel* OpenWinOf(int32_t type, int32_t id = 12) {
    auto model = std::make_shared<BattleModel>();
    model->battleType = type;
    model->battleMvpHeroId = kMvp;
    battleModel = model;
    // The lambda captures by value because it runs when the panel object is ready, possibly after
    // this function's locals are gone. The copied shared pointer keeps the model alive until then.
    return Opened([=](Engine::GameObject& go) { go.GetComponent<BattleWinPanel>()->Create("", type, id, model); },
                  type, id);
  }
  // Shared end of both open helpers. The configure callback runs inside the creation callback, and
  // the wait for ifSart then lets the panel start before the caller sees it. Type, id and model
  // are compared so that a panel left from an earlier case cannot pass for the new one.
  BattleWinPanel* Opened(std::function<void(Engine::GameObject&)> configure, int32_t type, int32_t id) {
    ui->CreateAsync(PANEL_ID::BattleWinPanel, [configure = std::move(configure)](Engine::GameObject* go) {
      // The object can be null when creation fails, and the configure function can be empty;
      // calling an empty std::function would throw.
      if (go && configure) configure(*go);
    });
    EXPECT_TRUE(RunUntil([this] { return Win() && Win()->ifSart; }));
    BattleWinPanel* panel = Win();
    EXPECT_TRUE(panel && panel->battleType == type && panel->battleId == id && panel->battleModel == battleModel);
    return panel;
  }
  // Looks the panel up afresh on each call instead of caching it, so it gives null once the panel
  // is gone. The waits that test Win() rely on this.
  BattleWinPanel* Win() const { return ui->GetPanelComponentById<BattleWinPanel>(PANEL_ID::BattleWinPanel); }
  UiObject WinObject() const { return UiObject(ui->GetPanelById(PANEL_ID::BattleWinPanel)); }
  // Frames until the MVP show has let the interface appear.
  bool EndShow() {
    // Frames count as sixtieths of a second, so this allows 4 s for a show that takes 2 s.
    return RunUntil([this] { return Win() && Win()->playEnd; }, 60 * 4);
  }
  // Builds the server's notice and delivers it. Notice(51, "5|1|3") sends
  // {"pd":1004,"a":1,"b":0,"c":"5|1|3","d":51}. In these tests type 1 carries rewards, 31 starts
  // the verification wait and 30 reports its failure. The reward text goes in unescaped, so it
  // must hold no quotes or backslashes.
  void Notice(int32_t request, const std::string& rewards, int32_t type = 1) {
    Respond(R"({"pd":1004,"a":)" + std::to_string(type) + R"(,"b":0,"c":")" + rewards + R"(","d":)" +
            std::to_string(request) + "}");
    RunFrames(2);
  }
  // The reward cells drawn, in order: "type|id|count".
  std::vector<std::string> Cells() const {
    // Reads the panel's own cell list rather than the drawn texts. Dead references and cells
    // without data are passed over, so a list that is still being filled gives a shorter result,
    // not a crash.
    std::vector<std::string> cells;
    for (const auto& ref : Win()->dropItems)
      if (DropItem* cell = ref.Get(); cell && cell->dropVo)
        cells.push_back(std::to_string(cell->dropVo->itemType) + "|" + std::to_string(cell->dropVo->itemId) + "|" +
                        std::to_string(cell->dropVo->itemNum));
    return cells;
  }
  bool CloseBgShown() const { return WinObject().Find("btnCloseBg").Active(); }
  // Empty until the bar starts to run, which several tests use to tell that it is still waiting.
  std::string ExpText() const { return WinObject().Find("objUI/groupExp/txtExpProgress").Text(); }
  // Frames until the row's tween and the bar (and any rank-up) have ended.
  // The row starts after 0.9 s, tweens 0.3 s, then the experience group 0.3 s and the bar 0.5 s.
  void RunRewards() {
    // The steps add up to 0.9 + 0.3 + 0.3 + 0.5 = 2 s, so 180 frames leave a second to spare. The
    // second wait covers tweens that a later step started.
    RunFrames(60 * 3);
    RunUntilTweensEnd();
  }
  // Takes the number before the slash, so "900/1000" gives 900. An empty text would make stoll
  // throw, so callers must skip the samples from before the bar ran.
  static int64_t Value(const std::string& progress) { return std::stoll(progress.substr(0, progress.find('/'))); }

  static StandIns::BattleResultNeighbours& neighbours() { return BattleResultNeighboursSeam::standIn(); }
  ModelSet& models() { return *DataPool::instance->models; }

  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<BattleModel> battleModel;
  InstallScope modelLayer;
  InstallScope sceneScope;
  InstallScope winScope;
};

TEST_F(BattleWinPanelTest, TheRewardsWaitForTheShowAndForTheNoticeWhicheverComesSecond) {
  struct Case {
    const char* name;
    bool noticeFirst;
  };
  for (const Case c : {Case{"notice before the show's end", true}, Case{"notice after it", false}}) {
    SCOPED_TRACE(c.name);
    Role(1, 500);
    BattleWinPanel* panel = OpenWin(Type::FUBEN);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(WinObject().Find("objUI").Active());
    if (c.noticeFirst) {
      Notice(Opcodes::REQUEST_WORLD, "5|1|3#5|2|4");
      // The notice is accepted at once, but its rewards are held back: no cell exists and the row
      // stays hidden until the show ends.
      EXPECT_TRUE(Win()->successTip);
      EXPECT_TRUE(Cells().empty());
      EXPECT_FALSE(WinObject().Find("objUI/groupItem").Active());
    }
    ASSERT_TRUE(EndShow());
    if (!c.noticeFirst) {
      EXPECT_TRUE(Cells().empty());
      Notice(Opcodes::REQUEST_WORLD, "5|1|3#5|2|4");
    }
    RunFrames(2);
    EXPECT_TRUE(WinObject().Find("objUI").Active());
    EXPECT_FALSE(WinObject().Find("btnSkip").Active());
    EXPECT_TRUE(WinObject().Find("objUI/groupItem").Active());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"5|1|3", "5|2|4"}));
    // A second notice for the same battle changes nothing.
    Notice(Opcodes::REQUEST_WORLD, "5|3|9");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"5|1|3", "5|2|4"}));
    RunRewards();
    EXPECT_TRUE(CloseBgShown());
    // Closes the panel so that the next case opens a fresh one that has not yet taken a notice.
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunFrames(2);
  }
}

TEST_F(BattleWinPanelTest, NoticesOfOtherRequestsOrBattlesAreIgnoredAndLogged) {
  ASSERT_TRUE(OpenWin(Type::WUJIN));
  ASSERT_TRUE(EndShow());
  Notice(Opcodes::REQUEST_WORLD, "5|1|3");  // the world's request answers type 1, not the tower
  Notice(999, "5|1|3");
  // An ignored notice must not count as the battle's answer. If it did, the right one sent below
  // would be refused as a second notice.
  EXPECT_FALSE(Win()->successTip);
  EXPECT_TRUE(log->Contains("notice 1 of request 51 is not for this battle (type 3)"));
  Notice(Opcodes::REQUEST_WUJING, "5|2|1");
  EXPECT_TRUE(Win()->successTip);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"5|2|1"}));
}

// The request whose success notice answers each battle type, as the numbers stand in the rules
// (the test battle, type 20, takes any request and makes its own notice: its case is below).
// Each type shows its own request's rewards and ignores every other type's request. The abyss
// (17) and the endless boss (25) take their drops from the replay when the show ends, which
// counts as their rewards taken: their notices arrive before that.
TEST_F(BattleWinPanelTest, EachBattleTypeTakesTheNoticeOfItsOwnRequestOnly) {
  struct Pair {
    int32_t request;
    int32_t type;
    bool beforeTheShowEnds;
  };
  // Written as plain numbers rather than through the opcode constants, so a changed constant makes
  // this test fail instead of changing along with it.
  const Pair pairs[] = {{51, 1, false}, {5, 3, false},  {243, 2, false}, {7, 5, false},
                        {53, 17, true}, {56, 19, false}, {67, 25, true},  {323, 30, false}};
  Role(1, 500);
  for (const Pair& own : pairs) {
    SCOPED_TRACE("type " + std::to_string(own.type));
    // Opened without the routing, since some of these types end on other result screens when a
    // battle is routed normally.
    ASSERT_TRUE(OpenWinOf(own.type));
    if (!own.beforeTheShowEnds) {
      ASSERT_TRUE(EndShow());
    }
    for (const Pair& other : pairs) {
      if (other.request == own.request) continue;
      // Foreign notices offer item 1 and the right one offers item 2, with the request number as
      // the count. A cell reading "5|1|53" would therefore name the request that was wrongly
      // taken.
      Notice(other.request, "5|1|" + std::to_string(other.request));
      EXPECT_FALSE(Win()->successTip) << "the notice of request " << other.request << " was taken";
    }
    Notice(own.request, "5|2|" + std::to_string(own.request));
    EXPECT_TRUE(Win()->successTip);
    if (own.beforeTheShowEnds) {
      ASSERT_TRUE(EndShow());
    }
    EXPECT_TRUE(RunUntil([this] { return !Cells().empty(); }));
    EXPECT_EQ(Cells(), std::vector<std::string>{"5|2|" + std::to_string(own.request)});
    ui->Destroy(PANEL_ID::BattleWinPanel);
    // Waits until the lookup finds nothing, so that the next open cannot pick up this panel.
    ASSERT_TRUE(RunUntil([this] { return !Win(); }));
  }
}

TEST_F(BattleWinPanelTest, ExperienceOnlyShowsAnEmptyRowAndTheBar) {
  Role(1, 700);
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  // Reward type 14 is role experience: it fills the bar and the experience text but gets no cell,
  // so the item row appears empty.
  Notice(Opcodes::REQUEST_WORLD, "14|0|200");
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(WinObject().Find("objUI/groupItem").Active());
  EXPECT_TRUE(WinObject().Find("objUI/groupExp").Active());
  EXPECT_EQ(WinObject().Find("objUI/groupExp/txtExp").Text(), "主角经验+200");
  // The gain is written at once, while the bar's own text waits for the row's animation to finish.
  EXPECT_EQ(ExpText(), "");
  RunRewards();
  // 700 - 200 = 500 before the reward, 700 after, of 1000.
  EXPECT_EQ(ExpText(), "700/1000");
  EXPECT_EQ(WinObject().Find("objUI/groupExp/txtWeiJieLevel").Text(), "1");
  EXPECT_TRUE(CloseBgShown());
}

TEST_F(BattleWinPanelTest, ARankUpRunsTheOldBarToItsEndOpensTheRankUpAndRunsTheNewOne) {
  // 900 of 1000 plus 300: level 2 with 200.
  Role(2, 200);
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  Notice(Opcodes::REQUEST_WORLD, "14|0|300#5|1|1");
  std::vector<std::string> shown;
  // The condition doubles as a sampler: it runs while frames pass and stores the bar's text
  // whenever it changes, until the rank-up screen opens. The list starts with the empty text from
  // before the bar ran, which puts "900/1000" at index 1.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (shown.empty() || shown.back() != ExpText()) shown.push_back(ExpText());
        return ui->HadOpenPanel(PANEL_ID::MainWeiJieUpResultPanel);
      },
      60 * 5));
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], "900/1000");
  EXPECT_EQ(shown.back(), "1000/1000");
  // Begins at 2 so that the smallest index parsed is 1; the empty first sample has no number. The
  // bar may repeat a value but must not fall before the rank-up.
  for (size_t i = 2; i < shown.size(); ++i) EXPECT_LE(Value(shown[i - 1]), Value(shown[i]));
  RunFrames(3);
  auto* rankUp = ui->GetPanelComponentById<RecordingWeiJieUp>(PANEL_ID::MainWeiJieUpResultPanel);
  ASSERT_TRUE(rankUp);
  EXPECT_EQ(rankUp->levels, (std::vector<int32_t>{1}));
  EXPECT_FALSE(CloseBgShown());
  // Nothing runs on while the rank-up is open.
  RunFrames(60);
  EXPECT_EQ(ExpText(), "1000/1000");

  // No frame runs between this and the next check, so closing the rank-up must itself reset the
  // bar to the new rank's 0 of 2000. The second of frames that follows covers the 0.5 s run to
  // 200.
  ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
  EXPECT_EQ(ExpText(), "0/2000");
  RunFrames(60);
  EXPECT_EQ(ExpText(), "200/2000");
  EXPECT_EQ(WinObject().Find("objUI/groupExp/txtWeiJieLevel").Text(), "2");
  EXPECT_TRUE(CloseBgShown());
}

TEST_F(BattleWinPanelTest, ARewardWorthMoreThanThePreviousRankStartsItsBarAtZero) {
  // 2500 taking level 1 (1000 to fill) to level 2 with 100: 100 - 2500 + 1000 would be -1400.
  Role(2, 100);
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  Notice(Opcodes::REQUEST_WORLD, "14|0|2500");
  // Stops at the first text to appear, because a few frames later the bar would have moved on from
  // its starting value. The start is held at 0 where the subtraction gives -1400.
  ASSERT_TRUE(RunUntil([this] { return !ExpText().empty(); }, 60 * 3));
  EXPECT_EQ(ExpText(), "0/1000");
}

TEST_F(BattleWinPanelTest, FourRewardsAreCentredAndFiveStartAtTheLeftEdge) {
  struct Case {
    const char* rewards;
    std::vector<float> xs;
  };
  // Cells of the standard layout are 110 wide with a centre pivot; the row is 600 wide, its pivot
  // at its centre: four side by side about 0, five from its left edge at -300 (-300 + 55 + 110k).
  const Case cases[] = {
      {"5|1|1#5|2|1#5|3|1#5|4|1", {-165, -55, 55, 165}},
      {"5|1|1#5|2|1#5|3|1#5|4|1#5|5|1", {-245, -135, -25, 85, 195}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards);
    ASSERT_TRUE(OpenWin(Type::FUBEN));
    ASSERT_TRUE(EndShow());
    Notice(Opcodes::REQUEST_WORLD, c.rewards);
    RunFrames(2);
    // Stops here on a wrong count, since the loop below indexes both lists by the expected length.
    ASSERT_EQ(Win()->dropItems.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_FLOAT_EQ(Win()->dropItems[i].Get()->transform()->localPosition().x, c.xs[i]) << i;
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunFrames(2);
  }
}

TEST_F(BattleWinPanelTest, BadRewardPiecesAreSkippedAndLoggedAndTheOthersShow) {
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  // "0|0" names nothing, item 77 has no row, item 9 is of a sub-type the row never draws.
  Notice(Opcodes::REQUEST_WORLD, "5|1|2#0|0#5|77|1#5|9|1#1|0|50");
  // The good pieces keep their order around the bad ones. "1|0|50" is drawn although its id is 0,
  // so an id of 0 alone does not make a piece bad.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"5|1|2", "1|0|50"}));
  EXPECT_TRUE(log->Contains("reward item 77 has no item row; skipped"));
}

TEST_F(BattleWinPanelTest, AMissingOrEmptyRankRowDrawsTheBarFullWithOneLogLine) {
  struct Case {
    int32_t level;
    const char* text;
    const char* logged;
  };
  // With nothing to divide by, the text shows the role's own 100 over 0 and the fill is set to 1.
  // Level 3 has a row that needs no experience; level 7 has no row. The two cases log different
  // lines, so both counts can be 1 in the same log.
  const Case cases[] = {{3, "100/0", "rank row of level 3 needs no experience"},
                        {7, "100/0", "no rank row for level 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Role(c.level, 100);
    ASSERT_TRUE(OpenWin(Type::FUBEN));
    ASSERT_TRUE(EndShow());
    Notice(Opcodes::REQUEST_WORLD, "14|0|50");
    RunRewards();
    EXPECT_EQ(ExpText(), c.text);
    EXPECT_FLOAT_EQ(Win()->imgExpProgress.Get()->fillAmount, 1);
    // An exact count, because the bar is redrawn over many frames and a line for each redraw would
    // flood the log.
    EXPECT_EQ(log->Count(c.logged), 1u);
    EXPECT_TRUE(CloseBgShown());
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunFrames(2);
  }
}

TEST_F(BattleWinPanelTest, AContinuousRunWithItsSkipFlagSkipsTheShowAndNeverOffersAClose) {
  struct Case {
    int32_t type;
    const char* key;
    // Points into this login's model, so the loop can switch the continuous run on and off for
    // either mode through one field.
    bool* lianXu;
    int32_t request;
    int32_t resultPanel;
    int32_t resultCode;
  };
  const Case cases[] = {
      {Type::WUJIN, "_WuJinLianXuSkipAnim", &models().wujinModel->lianXu, Opcodes::REQUEST_WUJING,
       PANEL_ID::WuJinResultPanel, Opcodes::RESPONSE_WUJING},
      {Type::SHENGE_SHILIAN, "_ShenGeShiLianLianXuSkipAnim", &models().shenGeShiLianModel->lianXu,
       Opcodes::REQUEST_ShenGeShiLian, PANEL_ID::ShenGeShiLianResultPanel, Opcodes::RESPONSE_ShenGeShiLian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    *c.lianXu = true;
    // The stored flag is kept per account and server, so the key has to be built the way the panel
    // builds it.
    const std::string key = GameMain::AccountServerKey() + c.key;
    // Without the flag the show runs its 2 s.
    ASSERT_TRUE(OpenWin(c.type));
    // Half a second, well short of the 2 s show, so an ended show here would mean that it was
    // skipped without the flag.
    RunFrames(30);
    EXPECT_FALSE(Win()->playEnd);
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunFrames(2);

    Store::PlayerPrefs::SetInt(key, 1);
    ASSERT_TRUE(OpenWin(c.type));
    RunFrames(2);
    EXPECT_TRUE(Win()->playEnd);  // at once, not after the show
    EXPECT_FALSE(Win()->closeable);
    Notice(c.request, "5|1|1");
    // The mode's own response, not the reward notice, is what brings up its result panel.
    EventCenter::instance().CallEvent(c.resultCode);
    RunFrames(2);
    EXPECT_TRUE(ui->HadOpenPanel(c.resultPanel));
    // Past the rewards and past the notice wait: still no way out but the mode's result panel.
    RunFrames(60 * 25);
    EXPECT_FALSE(CloseBgShown());
    // Stored preferences outlive the panel, so a flag left behind could skip the show in a later
    // test.
    Store::PlayerPrefs::DeleteKey(key);
    *c.lianXu = false;
    ui->Destroy(PANEL_ID::BattleWinPanel);
    ui->Destroy(c.resultPanel);
    RunFrames(2);
  }
}

TEST_F(BattleWinPanelTest, APanelClosedWhileItsSceneLoadsLeavesNoScene) {
  auto model = std::make_shared<BattleModel>();
  bool asked = false;
  ui->CreateAsync(PANEL_ID::BattleWinPanel, [&](Engine::GameObject* go) {
    auto* panel = go ? go->GetComponent<BattleWinPanel>() : nullptr;
    if (!panel) return;
    // Create starts loading the result scene, and the panel is destroyed in the same callback,
    // before the load can finish.
    panel->Create("", Type::FUBEN, 12, model);
    asked = _3DSceneManager::Instance->IsLoading(Scenes::BattleResultScene);
    ui->Destroy(PANEL_ID::BattleWinPanel);
  });
  RunFrames(20);
  // Proves that the load was under way when the panel closed. Without this, the missing scene
  // below would also pass if nothing had been requested.
  ASSERT_TRUE(asked);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattleWinPanel));
  EXPECT_FALSE(_3DSceneManager::Instance->Get3DScene(Scenes::BattleResultScene));
}

TEST_F(BattleWinPanelTest, TheTestBattleShowsItsFixedRewards) {
  Role(1, 10);
  ASSERT_TRUE(OpenWin(Type::CESHI_ZHANDOU));
  ASSERT_TRUE(EndShow());
  // No notice is sent: two frames after the show the panel has filled in its own rewards.
  RunFrames(2);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"7|0|999", "1|0|999"}));
  EXPECT_EQ(WinObject().Find("objUI/groupExp/txtExp").Text(), "主角经验+10");
}

TEST_F(BattleWinPanelTest, WithoutANoticeTheCloseBackgroundsComeAfterTheWaitAndALateNoticeIsIgnored) {
  Settings::Current().Set("battle.resultNoticeTimeoutSeconds", "5");
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  // Four more seconds put the panel about 6 s past its opening, beyond the 5 s limit, yet it still
  // offers no close. The wait is therefore counted from the end of the show, and the next two
  // seconds pass it.
  RunFrames(60 * 4);
  EXPECT_FALSE(CloseBgShown());
  RunFrames(60 * 2);
  EXPECT_TRUE(CloseBgShown());
  EXPECT_TRUE(log->Contains("no success notice for battle 12 (type 1) in time"));
  // Once the wait has run out the battle is settled without rewards. A late notice must not add
  // cells to a panel the player can already close.
  Notice(Opcodes::REQUEST_WORLD, "5|1|1");
  EXPECT_TRUE(Cells().empty());
  EXPECT_FALSE(Win()->successTip);
}

TEST_F(BattleWinPanelTest, VerificationWaitsThenAConfirmedFailureLetsThePanelBeClosedWithoutRewards) {
  ASSERT_TRUE(OpenWin(Type::WUJIN));
  Notice(Opcodes::REQUEST_WUJING, "", 31);
  // The request for verification is remembered during the show, and its wait screen opens once the
  // show has ended.
  EXPECT_TRUE(Win()->blStartCheckBattle);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckBattlePanel));  // not before the show's end
  ASSERT_TRUE(EndShow());
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::CheckBattlePanel));
  // Set after the panel and the wait screen are open, and still expected in the dialog, so the
  // number is read when the text is built.
  Settings::Current().Set("service.qq", "12345");
  Notice(Opcodes::REQUEST_WUJING, "", 30);
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
  EXPECT_EQ(confirm->request.desc, "未通过校验，本场战斗无效。若有疑问请联系客服QQ：12345（使用外挂者将被封号）");
  EXPECT_EQ(confirm->request.strTitle, "提示");
  EXPECT_TRUE(confirm->oneButton);
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckBattlePanel));
  // The failure alone does not free the panel; the player has to confirm the dialog first.
  EXPECT_FALSE(CloseBgShown());
  ui->PressConfirmOK();
  RunFrames(2);
  EXPECT_TRUE(CloseBgShown());
  Notice(Opcodes::REQUEST_WUJING, "5|1|1");
  EXPECT_TRUE(Cells().empty());
}

TEST_F(BattleWinPanelTest, TheVerificationWaitCoversThePanelUntilTheRewardsCome) {
  ASSERT_TRUE(OpenWin(Type::WUJIN));
  ASSERT_TRUE(EndShow());
  // Here verification starts after the show's end, so the wait screen opens straight away. A
  // reward notice that follows must still be accepted, and it takes the wait screen down.
  Notice(Opcodes::REQUEST_WUJING, "", 31);
  UiObject wait = Shown(PANEL_ID::CheckBattlePanel);
  ASSERT_TRUE(wait) << "the install's own verification wait";
  EXPECT_NE(wait.get()->GetComponent<CheckBattlePanel>(), nullptr);
  EXPECT_TRUE(wait.Find("mask").Active());
  EXPECT_FALSE(CloseBgShown());
  Notice(Opcodes::REQUEST_WUJING, "5|1|3");
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckBattlePanel));
  EXPECT_FALSE(Win()->blStartCheckBattle);
  EXPECT_EQ(Cells(), std::vector<std::string>{"5|1|3"});
}

TEST_F(BattleWinPanelTest, TheAbyssShowsItsOwnDropsAloneWhenItHasAny) {
  // The replay's drops win over the server's: the notice below offers item 1, yet the cells show
  // items 3 and 4 from here.
  models().battleVideoModel->A_dropData = "5|3|1#5|4|2";
  ASSERT_TRUE(OpenWin(Type::SHENYUAN));
  Notice(Opcodes::REQUEST_SHENYUAN, "5|1|1");
  ASSERT_TRUE(EndShow());
  RunFrames(2);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"5|3|1", "5|4|2"}));
  EXPECT_FALSE(WinObject().Find("objUI/objShenYuanGet").Active());

  ui->Destroy(PANEL_ID::BattleWinPanel);
  RunFrames(2);
  models().battleVideoModel->A_dropData = "";
  // This second opening sends no notice. The show's end alone must bring up the abyss's own text
  // in place of cells.
  ASSERT_TRUE(OpenWin(Type::SHENYUAN));
  ASSERT_TRUE(EndShow());
  RunFrames(2);
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(WinObject().Find("objUI/objShenYuanGet").Active());
}

TEST_F(BattleWinPanelTest, ANewlyForgedExhibitIsPresentedBeforeTheBar) {
  Role(1, 300);
  auto exhibit = std::make_shared<ChenLiePinVo>();
  models().chenLiePinModel->newChenLiePinVos.push_back(exhibit);
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  Notice(Opcodes::REQUEST_WORLD, "14|0|100");
  RunRewards();
  EXPECT_EQ(ExpText(), "");  // the bar waits for the exhibit's panel
  ASSERT_TRUE(Open(PANEL_ID::DaZaoGuanFirstRewardPanel));
  ui->Destroy(PANEL_ID::DaZaoGuanFirstRewardPanel);
  RunRewards();
  // The bar ends on the role's 300, having started from 200. It could not run until the exhibit's
  // screen was closed.
  EXPECT_EQ(ExpText(), "300/1000");
  EXPECT_TRUE(CloseBgShown());
}

TEST_F(BattleWinPanelTest, TheAdvanceTrialEndsItsRunWhenTheTowerIsBehindAndCountsDownBetweenFights) {
  // Tower floor 20 is below the 50 that trial level 4 needs: the run ends, the panel can close.
  models().wujinModel->nowLevel = 20;
  WuJinModel2& trial = *models().wujinModel2;
  trial.nowLevel = 4;
  trial.lianXu = true;
  ASSERT_TRUE(OpenWin(Type::JINJIESHILIAN));
  // A continuous run keeps the panel from being closed by hand. The response below ends the run
  // and lifts that, with no frame between the event and the checks.
  EXPECT_FALSE(Win()->closeable);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WUJING2);
  EXPECT_FALSE(trial.lianXu);
  EXPECT_TRUE(Win()->closeable);
  ASSERT_TRUE(EndShow());
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::WuJinJinJieResultPanel));
  ui->Destroy(PANEL_ID::BattleWinPanel);
  RunFrames(2);

  // Between the two fights of a level in a continuous run: the countdown closes the panel.
  models().wujinModel->nowLevel = 60;
  trial.lianXu = true;
  // A stored result of the first fight is what puts the trial between its two fights, and floor 60
  // satisfies the 50 that the level needs.
  trial.battle1Result = std::string("fight 1");
  ASSERT_TRUE(OpenWin(Type::JINJIESHILIAN));
  ASSERT_TRUE(EndShow());
  RunFrames(2);
  EXPECT_TRUE(WinObject().Find("objUI/groupWuJinLianXu").Active());
  EXPECT_EQ(WinObject().Find("objUI/groupWuJinLianXu/txtWuJinLianXu").Text(), "3秒后挑战下一战");
  EXPECT_TRUE(WinObject().Find("objUI/objWinTxt").Active());
  // The test presses nothing: the 3 s countdown has to close the panel within the 4 s allowed.
  EXPECT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::BattleWinPanel); }, 60 * 4));
}

TEST_F(BattleWinPanelTest, ClosingEndsTheBattleScreenAndTheSceneAndDestructionRunsTheFollowUps) {
  struct Case {
    int32_t id;
    bool offer;
    bool speedUp;
  };
  // Battle 100025 brings up the gift offer, battle 1 the exploration speed-up, and battle 12
  // neither, which guards against follow-ups that run for other battles.
  const Case cases[] = {{100025, true, false}, {1, false, true}, {12, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    neighbours().calls.clear();
    // Cleared before opening, so the check below proves that this panel set the flag and not an
    // earlier case.
    SelfTalkPause::pause = false;
    ASSERT_TRUE(Open(PANEL_ID::BattlePanel));
    ASSERT_TRUE(Open(PANEL_ID::BattleSuspendPanel));
    ASSERT_TRUE(OpenWin(Type::FUBEN, c.id));
    EXPECT_TRUE(SelfTalkPause::pause) << "the exploration self-talk waits while the panel is up";
    RunFrames(2);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattleSuspendPanel));  // the pause dialog goes when it starts
    ASSERT_TRUE(EndShow());
    // The experience sits between the two items, so a flight wrongly made for it would change both
    // the count and the order of the recorded calls.
    Notice(Opcodes::REQUEST_WORLD, "5|1|2#14|0|5#5|2|1");
    RunFrames(3);
    EXPECT_TRUE(_3DSceneManager::Instance->Get3DScene(Scenes::BattleResultScene));
    // Destroying the panel is the only trigger. The flights, the end of the battle screen and
    // scene, and the follow-ups must all come from it.
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunFrames(3);
    // Every reward cell flies to the bag; the experience has no cell.
    auto* fly = ui->GetPanelComponentById<RecordingFlyPanel>(DropItem::kFlyPanel);
    ASSERT_TRUE(fly);
    ASSERT_EQ(fly->calls.size(), 2u);
    EXPECT_EQ(fly->calls[0].dropVo.itemId, 1);
    EXPECT_EQ(fly->calls[1].dropVo.itemId, 2);
    for (const auto& call : fly->calls) {
      EXPECT_FLOAT_EQ(call.offset.x, 50);
      EXPECT_FLOAT_EQ(call.offset.y, -50);
      EXPECT_FALSE(call.showIcon);
    }
    // The recorder lives in this screen, so destroying it gives the next case an empty list of
    // flights.
    ui->Destroy(DropItem::kFlyPanel);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    EXPECT_FALSE(_3DSceneManager::Instance->Get3DScene(Scenes::BattleResultScene));
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShouChongLiBaoPanel), c.offer);
    const auto& calls = neighbours().calls;
    // The recorded text holds battle type and id, for example "CheckOpenCommentByBattle(1,12)". It
    // is expected in all three cases, unlike the offer and the speed-up.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CheckOpenCommentByBattle(1," + std::to_string(c.id) + ")"),
              calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "PressTanSuoSpeedUp") != calls.end(), c.speedUp);
    ui->Destroy(PANEL_ID::ShouChongLiBaoPanel);
  }
}

TEST_F(BattleWinPanelTest, TheLogButtonOpensTheStatisticsOfTheBattleTypeWithTheBattleModel) {
  struct Case {
    int32_t type;
    int32_t log;
  };
  const Case cases[] = {{Type::FUBEN, PANEL_ID::BattleLogPanel}, {Type::CESHI_ZHANDOU, PANEL_ID::BattleCeShiLogPanel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(OpenWin(c.type));
    ASSERT_TRUE(EndShow());
    ASSERT_TRUE(WinObject().Find("objUI/btnLog").Click());
    ASSERT_TRUE(Shown(c.log));
    // Compares pointers: the statistics must be given the model of this battle, which the fixture
    // kept when it opened the panel.
    EXPECT_EQ(ui->GetPanelComponentById<RecordingLog>(c.log)->model, battleModel);
    ASSERT_TRUE(WinObject().Find("objUI/btnShowSetting").Click());
    EXPECT_TRUE(Shown(PANEL_ID::BattleMVPSettingPanel));
    for (int32_t id : std::vector<int32_t>{c.log, PANEL_ID::BattleMVPSettingPanel, PANEL_ID::BattleWinPanel}) ui->Destroy(id);
    RunFrames(2);
  }
}

// The golden only detects change (recorded from the panel's own output); the layout's values
// are pinned by the tests above.
TEST_F(BattleWinPanelTest, VictoryLayout) {
  Role(1, 600);
  ASSERT_TRUE(OpenWin(Type::FUBEN));
  ASSERT_TRUE(EndShow());
  Notice(Opcodes::REQUEST_WORLD, "5|1|3#5|2|4#14|0|100");
  // The dump is taken after the tweens end, because positions and fills recorded in mid-animation
  // would depend on the frame. The bar has by then run from 500 to 600.
  RunRewards();
  EXPECT_EQ(ExpText(), "600/1000");
  ExpectDump(WinObject(), "battle_win_panel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
