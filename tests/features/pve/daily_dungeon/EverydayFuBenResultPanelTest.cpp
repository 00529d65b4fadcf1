// The daily dungeon result: the claim, the reward notice of request 243 only and only once, the
// cells' alignment, the experience bar with the rank-up screen between two ranks, the unlock
// icon after a rank-up, the wait for the exhibit popup, and leave and replay.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_dungeon/EverydayFuBenResultPanel.h"
#include "features/pve/daily_dungeon/ISystemUnlockIcon.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Drives the result screen the way the game does. OpenResult puts it up through the map's
// interface, Notice pushes a reward packet at it, and the tests then run frames and read the
// widgets and the panel's fields. The order matters: the screen must be open before the notice
// comes, because it takes its rewards from that packet. Several tests loop over cases in one
// fixture, so each pass closes the screen and runs a few frames before the next one opens it
// again.
class EverydayFuBenResultPanelTest : public DailyDungeonTest {
 protected:
  // Registers bare panels for the screens the result opens or closes, so a test can ask whether
  // one is open without its real content. The result screen itself comes from its prefab, since
  // the tests look up its widgets by path.
  void AddMoreScreens() override {
    for (int32_t id :
         std::initializer_list<int32_t>{PANEL_ID::MainWeiJieUpResultPanel, PANEL_ID::DaZaoGuanFirstRewardPanel,
                                        DropItem::kFlyPanel, PANEL_ID::EverydayFuBenPanel, PANEL_ID::GuideIconFlyPanel})
      AddScreen(id, ScreenBuilder<BasePanel>(
                        {.name = "Panel" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    UsePrefab(PathOf(PANEL_ID::EverydayFuBenResultPanel));
  }
  void SetUp() override {
    DailyDungeonTest::SetUp();
    // The rank before level 20 and a full bar of 1000 in each.
    StaticZhuJueWeiJieVo before;
    before.level = 19, before.lLevel = 2, before.sLevel = 9, before.exp = 1000;
    tables->staticZhuJueWeiJiePool->datapool.push_back(before);
    // Held experience decides whether a gain crosses a rank. A gain of 100 fits inside 300 and
    // stays in the rank, while 500 exceeds it by 200, and that part belongs to the rank before.
    Role().jingyan = 300;
  }
  // The filled hook holds a reference to a local of the test that set it, so it must be emptied
  // before another test can reach it.
  void TearDown() override {
    HotFix::MethodSlot<&ChenLiePinModel::PlayNewChenLiePin>().Clear();
    DailyDungeonTest::TearDown();
  }
  // Comes back empty if the screen does not show, which is why callers assert on it before they go
  // on. The 102 given to Create is the id that the claim and the replay send.
  UiObject OpenResult() {
    // The way the dungeon map opens it: through the map's screen interface.
    TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenResultPanel, [](BasePanel* panel) {
      // A failed assertion here leaves the lambda and not the test: Create is skipped and the
      // caller carries on.
      auto* screen = dynamic_cast<IEverydayFuBenResultPanel*>(panel);
      ASSERT_NE(screen, nullptr) << "the result screen answers the map's interface";
      screen->Create(1, 102);
    });
    UiObject screen = Shown(PANEL_ID::EverydayFuBenResultPanel);
    RunFrames(2);
    return screen;
  }
  // Looks the panel up afresh on each call. The tests use the result unchecked, so call it while
  // the screen is open.
  EverydayFuBenResultPanel* Result() const {
    return ui->GetPanelComponentById<EverydayFuBenResultPanel>(PANEL_ID::EverydayFuBenResultPanel);
  }
  // Rewards are entries joined by '#', each with three numbers split by '|'. In "14|0|500#3|1|10"
  // the first entry is 500 experience and the second an item, ten of it. The request id defaults
  // to 243, the one the panel waits for; the two frames let it react.
  void Notice(const std::string& rewards, int32_t requestId = 243, int32_t type = 1) {
    Respond(Json{{"pd", 1004}, {"a", type}, {"b", 0}, {"c", rewards}, {"d", requestId}}.dump());
    RunFrames(2);
  }
  bool CloseBgsShown(const UiObject& screen) const { return screen.Find("BtnClose").Active(); }
  // Builds n different item entries: Items(2) gives "3|1|5#3|2|5". None of them is experience, so
  // the bar stays out of the way.
  static std::string Items(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (s.empty() ? "" : "#") + std::string("3|") + std::to_string(i) + "|5";
    return s;
  }
};

TEST_F(EverydayFuBenResultPanelTest, RewardsWithoutExperienceSkipTheBarAndShowTheCloseBackgroundsAfterTheItems) {
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  // The claim goes out on opening, before any button is pressed.
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{4, 102}}));
  Notice("3|1|10", 59);  // another request's notice: still waiting
  EXPECT_FALSE(Result()->showed);
  Notice("3|1|10");
  EXPECT_TRUE(screen.Find("groupItem").Active());
  EXPECT_FALSE(screen.Find("groupExp").Active());
  EXPECT_FALSE(CloseBgsShown(screen));
  // The close backgrounds follow the item cells' appearance, so they are checked once before and
  // once after these frames.
  RunFrames(90);
  EXPECT_TRUE(CloseBgsShown(screen));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainWeiJieUpResultPanel));
}

TEST_F(EverydayFuBenResultPanelTest, AGainCrossingARankFillsTheOldRankOpensTheRankUpScreenThenFillsTheNewFromZero) {
  // The old bar has to run from 1000 - 200 = 800 up to 1000, then the new one from 0 to the 300
  // held.
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  Notice("14|0|500#3|1|10");  // 500 gained, 300 held now: 200 of it went into the old rank
  EXPECT_TRUE(screen.Find("groupExp").Active());
  EXPECT_EQ(screen.Find("groupExp/txtExp").Text(), "500");
  ASSERT_TRUE(Shown(PANEL_ID::MainWeiJieUpResultPanel, 240));
  EXPECT_EQ(screen.Find("groupExp/txtExpProgress").Text(), "1000/1000");
  // The label still reads 9, the sLevel of the level 19 row, although the role already has its new
  // rank. It changes to 2 with the second bar.
  EXPECT_EQ(screen.Find("groupExp/txtWeiJieLevel").Text(), "9");
  EXPECT_TRUE(Result()->levelUp);
  EXPECT_FALSE(CloseBgsShown(screen));
  // Closing the rank-up screen is what lets the second bar start. Until then the close backgrounds
  // stay hidden.
  ui->DestroyInt(PANEL_ID::MainWeiJieUpResultPanel);
  RunFrames(3);
  EXPECT_EQ(Result()->nowExp, 0);
  RunFrames(60);
  EXPECT_EQ(screen.Find("groupExp/txtExpProgress").Text(), "300/1000");
  EXPECT_EQ(screen.Find("groupExp/txtWeiJieLevel").Text(), "2");
  EXPECT_TRUE(CloseBgsShown(screen));
}

TEST_F(EverydayFuBenResultPanelTest, FiveCellsLineUpFromTheLeftFourAreCentredAndASecondNoticeIsIgnored) {
  struct Case {
    int cells;
    float firstX;
  };
  // Cells stand 120 apart. Four centred ones begin at -(4 - 1) * 120 / 2 = -180, and a row of five
  // begins at -240.
  for (const Case& c : {Case{4, -180}, Case{5, -240}}) {
    SCOPED_TRACE(c.cells);
    UiObject screen = OpenResult();
    ASSERT_TRUE(screen);
    Notice(Items(c.cells));
    auto* first = Result()->dropItems[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, c.firstX);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 55);
    // Seven entries would change both the list and the cells if the second notice were taken. Cell
    // names count from 0, so with four cells DropItem4 would be the fifth and must stay hidden.
    Notice(Items(7));
    EXPECT_EQ(Result()->dropVos.size(), static_cast<size_t>(c.cells));
    EXPECT_FALSE(screen.Find("groupItem/widgetItem/DropItem" + std::to_string(c.cells)).Active());
    ui->DestroyInt(PANEL_ID::EverydayFuBenResultPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayFuBenResultPanelTest, EveryFigureTheBarCountsThroughLiesBetweenItsEnds) {
  // A gain worth more than the old rank's whole bar starts that bar at 0, not below; a bar past
  // 2^31 counts without wrapping.
  struct Case {
    const char* what;
    int64_t held;
    const char* notice;
    int64_t lo, hi;
  };
  // First case: 1500 - 300 = 1200 went into the old rank, and 1000 - 1200 is below zero, so the
  // count starts at 0. Second case: the gain fits inside what is held, so there is no rank-up and
  // the bar runs from 5e9 - 1e9 to 5e9.
  for (const Case& c :
       {Case{"gain past the old rank's bar", 300, "14|0|1500#3|1|10", 0, 1000},
        Case{"figures past 2^31", 5'000'000'000, "14|0|1000000000#3|1|10", 4'000'000'000, 5'000'000'000}}) {
    SCOPED_TRACE(c.what);
    Role().jingyan = c.held;
    UiObject screen = OpenResult();
    ASSERT_TRUE(screen);
    Notice(c.notice);
    std::vector<int64_t> figures;
    // Samples the text on each frame. The loop ends early when the rank-up screen opens, so the
    // last figure belongs to the old rank's bar; without a rank-up it runs its full 240 frames.
    for (int frame = 0; frame < 240 && !ui->HadOpenPanel(PANEL_ID::MainWeiJieUpResultPanel); ++frame) {
      RunFrames(1);
      const std::string text = screen.Find("groupExp/txtExpProgress").Text();
      // The text reads "figure/full" and is empty until the bar starts. Figures are parsed as
      // 64-bit because the second case passes the 32-bit range.
      if (!text.empty()) figures.push_back(std::stoll(text.substr(0, text.find('/'))));
    }
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures.front(), c.lo);
    EXPECT_EQ(figures.back(), c.hi);
    // Without this flag a bar that jumped straight from one end to the other would pass.
    bool between = false;
    for (int64_t f : figures) {
      EXPECT_GE(f, c.lo);
      EXPECT_LE(f, c.hi);
      between = between || (f > c.lo && f < c.hi);
    }
    EXPECT_TRUE(between) << "the bar counted through figures between its ends";
    ui->DestroyInt(PANEL_ID::MainWeiJieUpResultPanel);
    ui->DestroyInt(PANEL_ID::EverydayFuBenResultPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayFuBenResultPanelTest, AnotherScreenClosingFirstEndsTheExhibitWaitTheBarStaysButTheButtonsWork) {
  bool asked = false;
  // Returning true says that an exhibit popup is coming, and the panel then holds back the
  // experience bar.
  HotFix::MethodSlot<&ChenLiePinModel::PlayNewChenLiePin>().Fill([&asked](ChenLiePinModel*) {
    asked = true;
    return true;
  });
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  Notice("14|0|100#3|1|10");
  RunFrames(90);
  EXPECT_TRUE(asked);
  // Any screen's closing will do here; this one has nothing to do with the exhibit.
  ASSERT_TRUE(Open(PANEL_ID::SharePanel));
  ui->DestroyInt(PANEL_ID::SharePanel);
  RunFrames(60);
  EXPECT_EQ(screen.Find("groupExp/txtExpProgress").Text(), "");
  EXPECT_FALSE(CloseBgsShown(screen));
  // Replay: not enough stamina tips; enough sends enter and the next 1216 moves the map on.
  Role().tili = 5;
  // The replay costs 6 stamina: 5 is refused with a tip, and 6, exactly the cost, goes through.
  ui->ClearTips();
  ASSERT_TRUE(screen.Find("btnRestart").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"体力不足"}));
  Role().tili = 6;
  // Drops the claim sent on opening, so that the list below holds what the replay sends.
  sends.clear();
  int32_t changed = 0;
  // The callback is known by its owner and name, so the removal at the end can pass an empty
  // lambda under the same name. It must be removed before the captured local goes out of scope.
  EventCenter::instance().AddListener(
      GameEventTypeDefine::EverydayFubenMapChange,
      CallBackFunctionWithObject::Named(this, "test.MapChange", [&changed](const Payload& p) {
        if (const int64_t* t = p.As<int64_t>()) changed = static_cast<int32_t>(*t);
      }));
  ASSERT_TRUE(screen.Find("btnRestart").Click());
  ASSERT_TRUE(screen.Find("btnLeave").Click());  // ignored while entering
  RunFrames(2);
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{1, 102}}));
  // The server's record completes the replay: the map change is raised with dungeon type 1 and the
  // result closes.
  Respond1216({Record(1, 2)});
  RunFrames(3);
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenResultPanel));
  EventCenter::instance().RemoveListener(
      GameEventTypeDefine::EverydayFubenMapChange,
      CallBackFunctionWithObject::Named(this, "test.MapChange", [](const Payload&) {}));
}

TEST_F(EverydayFuBenResultPanelTest, AfterARankUpTheClosedResultOpensTheUnlockIconOfTheFirstSystemTheLevelOpens) {
  struct Case {
    const char* name;
    bool rankUp;
    std::vector<std::pair<int32_t, int32_t>> systems;  // id, the role level that opens it
    std::vector<int32_t> icons;                        // the rows the icon was set up with
  };
  // The role is at level 20 after the gain.
  const Case cases[] = {
      {"rank-up: the first of the two systems of level 20", true, {{7, 19}, {8, 20}, {9, 20}}, {8}},
      {"rank-up, no system opens at level 20", true, {{7, 19}, {10, 21}}, {}},
      {"no rank-up", false, {{8, 20}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto systems = std::make_shared<StaticSystemOpenPool>();
    // Each row gets one condition, the role level that opens it. Table order counts: 8 and 9 both
    // open at level 20, and 8 comes first.
    for (auto [id, level] : c.systems) {
      StaticSystemOpenVo row;
      row.id = id;
      row.panelId = 9000 + id;
      StaticTanSuoTaskCondition opens;
      opens.type = StaticSystemOpenVo::kRoleLevel;
      opens.id = level;
      row.condition.push_back(opens);
      systems->datapool.push_back(row);
    }
    tables->staticSystemOpenPool = systems;
    // The recorder outlives a pass, so icons from the case before would otherwise be counted
    // again.
    SystemUnlockIconSeam::standIn().created.clear();
    UiObject screen = OpenResult();
    ASSERT_TRUE(screen);
    Notice(c.rankUp ? "14|0|500#3|1|10" : "3|1|10");
    if (c.rankUp) {
      // The rank-up screen has to be closed by hand, or the result would never get past it.
      ASSERT_TRUE(Shown(PANEL_ID::MainWeiJieUpResultPanel, 240));
      ui->DestroyInt(PANEL_ID::MainWeiJieUpResultPanel);
    }
    RunFrames(90);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel)) << "nothing flies while the result is open";
    // The icon hangs on this closing, and a case without a matching system must leave the icon
    // screen shut.
    ui->DestroyInt(PANEL_ID::EverydayFuBenResultPanel);
    RunFrames(5);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel), !c.icons.empty());
    EXPECT_EQ(SystemUnlockIconSeam::standIn().created, c.icons);
    ui->DestroyInt(PANEL_ID::GuideIconFlyPanel);
    RunFrames(2);
  }
}

TEST_F(EverydayFuBenResultPanelTest, LeaveClosesTheResultAndTheDungeonScreenAndTheRewardsFlyToTheTopBar) {
  // Opened first so that leaving has a dungeon screen to close.
  ASSERT_TRUE(Open(PANEL_ID::EverydayFuBenPanel));
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  Notice("3|1|10");
  RunFrames(90);
  ASSERT_TRUE(screen.Find("btnLeave").Click());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenResultPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenPanel));
  EXPECT_TRUE(ui->HadOpenPanel(DropItem::kFlyPanel));
}

TEST_F(EverydayFuBenResultPanelTest, TheResultIsUnchanged) {
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  Notice("3|1|10#3|2|20");
  // Lets the cells settle first, so the dump does not depend on a moment in their animation.
  RunFrames(90);
  // Hand-worked: two cells centred at -60 and 60.
  EXPECT_FLOAT_EQ(Result()->dropItems[1]->transform()->localPosition().x, 60);
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/EverydayFuBenResultPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
