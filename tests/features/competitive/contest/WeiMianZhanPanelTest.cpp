// The contest hub and its start notice: the phase group and countdown from the month's schedule on
// the server clock, the hub's buttons, its red dots and redraws, and the notice's one-way countdown.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "features/competitive/contest/WeiMianZhanPanel.h"
#include "features/competitive/contest/WeiMianZhanPhase.h"
#include "features/competitive/contest/WeiMianZhanStartPanel.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/economy/shop/SingleShopRows.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun::Testing {
namespace {

// The values index kGroups, so the two lists must keep the same order: kRest is 0 and stands for
// "groupXiuZhan", kKnockout is 3 and stands for "groupTaoTaiSai".
enum Group { kRest, kSignUp, kPreliminary, kKnockout };
constexpr const char* kGroups[] = {"groupXiuZhan", "groupBaoMingQi", "groupYuXuanSai", "groupTaoTaiSai"};

class WeiMianZhanPanelTest : public WeiMianZhanScreensTest {
 protected:
  // The base SetUp has to run first: it creates `tables`, which the shop pools below are stored
  // in, and it installs the features before a screen can be opened.
  void SetUp() override {
    WeiMianZhanScreensTest::SetUp();
    // The real contest shop, over empty shop tables.
    UsePrefab(PathOf(PANEL_ID::SingleShopPanel));
    UsePrefab(SingleShopBar::kPrefabPath);
    tables->staticShopPool = std::make_shared<StaticShopPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
  }
  // A hub created at `now`; the clock is set back to `now` after opening, for exact boundaries.
  UiObject OpenHub(int64_t now) {
    // The hub must already find this time while it is being created. Opening takes time on the
    // running clock, so the second SetNow undoes that drift.
    SetNow(now);
    UiObject screen = Open(PANEL_ID::WeiMianZhanPanel);
    SetNow(now);
    return screen;
  }
  // Looked up anew on each call, so no pointer is kept from a hub that has since been destroyed.
  // Callers use the result unchecked and must have the hub open.
  WeiMianZhanPanel* Hub() const { return ui->GetPanelComponentById<WeiMianZhanPanel>(PANEL_ID::WeiMianZhanPanel); }
  // The phase choice and redraw as the frame makes them, on the clock as it reads now.
  void Choose() {
    // The choice comes before the redraw, so that the groups are drawn for the phase just chosen.
    Hub()->GetTargetTime();
    Hub()->ShowView();
  }
  // Gives the index of the one active group, -1 when none is active and 99 when several are. With
  // groups 1 and 3 active, `shown` goes -1, 1, 99; a further active group leaves it at 99. Neither
  // special value equals a Group, so a wrong screen fails the comparison.
  static int ShownGroup(const UiObject& screen) {
    int shown = -1;
    for (int g = 0; g < 4; ++g)
      if (screen.Find(kGroups[g]).Active()) shown = shown == -1 ? g : 99;
    return shown;
  }
  void CloseHub() {
    // The frames after Destroy give the hub time to go before a test opens the next one; several
    // tests open it repeatedly in one run.
    ui->Destroy(PANEL_ID::WeiMianZhanPanel);
    RunFrames(60);
  }
};

// One moment on the server clock and what the hub must show then. Both times are epoch
// milliseconds from Utc8. Cases may leave out the trailing strings, which are then empty.
struct PhaseCase {
  const char* name;
  int64_t now;
  int group;
  int64_t target;
  std::string caption;     // the knockout's; "" elsewhere
  std::string nextSignUp;  // the rest group's date; "" elsewhere
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw contents of the struct.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class WeiMianZhanPanelPhases : public WeiMianZhanPanelTest, public testing::WithParamInterface<PhaseCase> {};

// A phase includes its first instant: 12 January 23:59:59 is still rest, 13 January 00:00 is
// sign-up. A knockout point that has been reached is no longer a target: at 20:55 on the 22nd the
// deadline is 21:00, not 20:55. From the 28th the rest group aims at the 13th of the next month,
// and from December at January of the next year.
TEST_P(WeiMianZhanPanelPhases, ThePhaseGroupAndDeadlineFollowTheServerClock) {
  const PhaseCase& c = GetParam();
  Start();
  UiObject screen = OpenHub(c.now);
  // The hub may have chosen its phase from a slightly later reading while opening. Choosing again
  // on the clock just set back tests the exact boundary.
  Choose();
  EXPECT_EQ(ShownGroup(screen), c.group);
  EXPECT_EQ(Hub()->targetTime, c.target);
  // An empty string means that the text is not checked, so a knockout case without a caption would
  // pass whatever the caption says.
  if (!c.caption.empty()) {
    EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDownDesc").Text(), c.caption);
  }
  if (!c.nextSignUp.empty()) {
    EXPECT_EQ(screen.Find("groupXiuZhan/txtNextBaoMing").Text(), c.nextSignUp);
  }
}

// January 2025 has 31 days, February 28, April 30.
INSTANTIATE_TEST_SUITE_P(
    Calendar, WeiMianZhanPanelPhases,
    testing::Values(
        PhaseCase{"RestUntilTheSignUp", Utc8(2025, 1, 12, 23, 59, 59), kRest, Utc8(2025, 1, 13), "",
                  "2025/1/13  00:00"},
        PhaseCase{"SignUpFromItsExactOpening", Utc8(2025, 1, 13), kSignUp, Utc8(2025, 1, 15)},
        PhaseCase{"PreliminaryFromTheFifteenth", Utc8(2025, 1, 15), kPreliminary, Utc8(2025, 1, 22)},
        PhaseCase{"KnockoutSkipsRound64sReachedOpening", Utc8(2025, 1, 22), kKnockout, Utc8(2025, 1, 22, 20, 55),
                  "距下一场比赛支持结束还有："},
        PhaseCase{"Round64sMatchesStart", Utc8(2025, 1, 22, 20, 55), kKnockout, Utc8(2025, 1, 22, 21, 0),
                  "距下一场比赛开始还有："},
        PhaseCase{"Round32AfterRound64IsOver", Utc8(2025, 1, 23, 21, 5), kKnockout, Utc8(2025, 1, 23, 21, 10),
                  "距本场比赛结束还有："},
        PhaseCase{"TheMonthsEndAfterTheFinal", Utc8(2025, 1, 27, 21, 10), kKnockout, Utc8(2025, 1, 28),
                  "距本月位面战结束还有："},
        PhaseCase{"NextMonthFromThe28th", Utc8(2025, 1, 28), kRest, Utc8(2025, 2, 13), "", "2025/2/13  00:00"},
        PhaseCase{"NextMonthOnThe31st", Utc8(2025, 1, 31, 12), kRest, Utc8(2025, 2, 13), "", "2025/2/13  00:00"},
        PhaseCase{"NextMonthAtTheEndOfA28DayFebruary", Utc8(2025, 2, 28, 23, 59), kRest, Utc8(2025, 3, 13), "",
                  "2025/3/13  00:00"},
        PhaseCase{"NextMonthAtTheEndOfA30DayMonth", Utc8(2025, 4, 30, 8), kRest, Utc8(2025, 5, 13), "",
                  "2025/5/13  00:00"},
        PhaseCase{"NextYearFromDecember28", Utc8(2025, 12, 28, 1), kRest, Utc8(2026, 1, 13), "", "2026/1/13  00:00"}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST_F(WeiMianZhanPanelTest, EachPhaseGroupAsRecorded) {
  // The sign-up group draws its buttons by this flag, so it is fixed before the screens are
  // compared with their recordings.
  contest().baoming = false;
  Start();
  const struct {
    int64_t now;
    const char* golden;
  } cases[] = {
      {Utc8(2025, 1, 10, 12), "features/competitive/contest/WeiMianZhanPanel-rest.txt"},
      {Utc8(2025, 1, 14, 12), "features/competitive/contest/WeiMianZhanPanel-sign-up.txt"},
      {Utc8(2025, 1, 18, 12), "features/competitive/contest/WeiMianZhanPanel-preliminary.txt"},
      {Utc8(2025, 1, 24, 12), "features/competitive/contest/WeiMianZhanPanel-knockout.txt"},
  };
  for (const auto& c : cases) {
    // The half second keeps the countdown text steady while frames run. At 10 January 12:00:00.5
    // there are 59:59:59.5 left until the 13th, shown as 59:59:59, and a few milliseconds more do
    // not change that.
    UiObject screen = OpenHub(c.now + 500);
    RunFrames(1);
    // Recorded from the screen's own output: it only detects change; the phases are pinned above.
    ExpectDump(screen, c.golden);
    CloseHub();
  }
}

// Hours are not split into days. The clock stands at 15 January 00:00:00.5 and the deadline is 22
// January 00:00, so 604799.5 seconds remain. The fraction is dropped, and 604799 seconds are 167
// hours, 59 minutes and 59 seconds.
TEST_F(WeiMianZhanPanelTest, TheCountdownShowsWholeHoursPastADay) {
  Start();
  // Seven days less one second before the preliminary closes, half a second to spare for frames.
  UiObject screen = OpenHub(Utc8(2025, 1, 15, 0, 0, 1) - 500);
  RunFrames(1);
  EXPECT_EQ(screen.Find("groupYuXuanSai/txtYuXuanCountDown").Text(), "167:59:59");
  // All three countdowns carry the text, whichever group is shown.
  EXPECT_EQ(screen.Find("groupBaoMingQi/txtBaoMingCountDown").Text(), "167:59:59");
  EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDown").Text(), "167:59:59");
}

// A hub opened on 28 January shows the rest group and aims at 13 February, as the calendar cases
// check. One opened before midnight and left open stays in the knockout group with its old
// deadline, and its countdown rests at zero instead of going negative.
TEST_F(WeiMianZhanPanelTest, AHubLeftOpenAcrossTheMonthsEndKeepsItsMonth) {
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 27, 23, 59, 59) + 500);
  RunFrames(1);
  EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDown").Text(), "00:00:00");
  RunFrames(60);  // a second on: past 28 January 00:00
  // Makes sure the frames really carried the clock over the month's end; without that, the checks
  // below would hold trivially.
  ASSERT_GT(Now(), Utc8(2025, 1, 28));
  EXPECT_EQ(ShownGroup(screen), kKnockout);
  EXPECT_EQ(Hub()->targetTime, Utc8(2025, 1, 28));
  EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDown").Text(), "00:00:00");
  EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDownDesc").Text(), "距本月位面战结束还有：");
}

// The hub opens half a second before the sign-up deadline, and about a second of frames carries it
// over. It must change group and take the new deadline by itself, without Choose().
TEST_F(WeiMianZhanPanelTest, TheHubMovesToTheNextPhaseWhenItsDeadlinePasses) {
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 14, 23, 59, 59) + 500);
  RunFrames(1);
  EXPECT_EQ(ShownGroup(screen), kSignUp);
  RunFrames(60);
  EXPECT_EQ(ShownGroup(screen), kPreliminary);
  EXPECT_EQ(Hub()->targetTime, Utc8(2025, 1, 22));
}

// Update moves on when the clock is past the deadline, not when it equals it: at 15 January 00:00
// an open hub still shows sign-up, one millisecond later the preliminary. A hub that makes its
// first choice at that same instant is already in the preliminary, so the two comparisons differ
// on purpose here.
TEST_F(WeiMianZhanPanelTest, AtTheDeadlineItselfThePhaseHasNotMovedOn) {
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 14, 12));
  RunFrames(1);
  ASSERT_EQ(ShownGroup(screen), kSignUp);
  const int64_t deadline = Hub()->targetTime;
  // The server clock runs on with the frames' real time, so each moment is read at once.
  SetNow(deadline);
  // Called directly, because RunFrames would let the clock run past the millisecond being tested.
  Hub()->Update();
  EXPECT_EQ(ShownGroup(screen), kSignUp);
  SetNow(deadline + 1);
  Hub()->Update();
  EXPECT_EQ(ShownGroup(screen), kPreliminary);
}

TEST_F(WeiMianZhanPanelTest, RoundsWhosePointsReadZeroAreSkippedNeverCountedBelowZero) {
  Start();
  // A model whose knockout points read 0: every round is skipped.
  UiObject screen = OpenHub(Utc8(2025, 1, 24, 12));
  // The points are cleared in the open hub's model, and Choose() must work from them as they
  // stand. A zero lies before the current time, so it counts as passed; with all four points
  // passed a round is skipped, and rounds 64, 32 and 16 fall through to round 8.
  WeiMianZhanModel& m = contest();
  for (int64_t* point : {&m._64Time1, &m._64Time2, &m._64Time3, &m._64Time4, &m._32Time1, &m._32Time2, &m._32Time3,
                         &m._32Time4, &m._16Time1, &m._16Time2, &m._16Time3, &m._16Time4})
    *point = 0;
  Choose();
  EXPECT_EQ(Hub()->targetTime, Utc8(2025, 1, 24, 21, 10)) << "round 8's support opening";
  EXPECT_EQ(screen.Find("groupTaoTaiSai/txtTaoTaiCountDownDesc").Text(), "距下一场比赛支持开始还有：");
  EXPECT_EQ(WeiMianZhanPhase::RoundDeadline(m, 1, Now(), nullptr), 0) << "an index not in the table";
}

// Start() comes first because it begins capturing the sends. The exact count also catches a hub
// that asks twice.
TEST_F(WeiMianZhanPanelTest, TheHubAsksForTheContestDataOnOpening) {
  Start();
  OpenHub(Utc8(2025, 1, 14));
  EXPECT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_GETDATA).size(), 1u);
}

TEST_F(WeiMianZhanPanelTest, TheButtonsOpenTheirScreens) {
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 24, 12));
  screen.Find("btnShangCiZhanKuang").Click();
  ASSERT_TRUE(Shown(PANEL_ID::WeiMianZhanDianFengPanel));
  // The first bracket is removed so that the next check cannot be met by a screen that was already
  // open.
  ui->Destroy(PANEL_ID::WeiMianZhanDianFengPanel);
  RunFrames(60);
  screen.Find("groupTaoTaiSai/btnEnterTaoTaiSai").Click();
  ASSERT_TRUE(Shown(PANEL_ID::WeiMianZhanDianFengPanel));
  // The first button asks for last season's bracket (true), the knockout button for the current
  // one (false). The calls are recorded by RecordingBracket, so this check needs `standIns` left
  // true.
  EXPECT_EQ(BracketCalls(), (std::vector<bool>{true, false}));
  screen.Find("btnMingRenTang").Click();
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanMingRenTangPanel));
  screen.Find("btnRule").Click();
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanRulePanel));
  screen.Find("btnShop").Click();
  ASSERT_TRUE(Shown(PANEL_ID::SingleShopPanel));
  EXPECT_EQ(ui->GetPanelComponentById<SingleShopPanel>(PANEL_ID::SingleShopPanel)->nowType, 13);
}

TEST_F(WeiMianZhanPanelTest, SignUpAndChangeBothOpenTheSignUpScreen) {
  Start();
  for (bool registered : {false, true}) {
    // Set before the hub opens, so that its first drawing already follows the flag. Exactly one of
    // the two buttons may be active, and both lead to the same screen.
    contest().baoming = registered;
    UiObject screen = OpenHub(Utc8(2025, 1, 14));
    RunFrames(1);
    EXPECT_EQ(screen.Find("groupBaoMingQi/btnBaoMing").Active(), !registered);
    EXPECT_EQ(screen.Find("groupBaoMingQi/btnXiuGai").Active(), registered);
    screen.Find(registered ? "groupBaoMingQi/btnXiuGai" : "groupBaoMingQi/btnBaoMing").Click();
    EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanBaoMingPanel)) << registered;
    ui->Destroy(PANEL_ID::WeiMianZhanBaoMingPanel);
    CloseHub();
  }
}

TEST_F(WeiMianZhanPanelTest, ThePreliminaryOpensOnlyForARegisteredPlayer) {
  Start();
  contest().baoming = false;
  UiObject screen = OpenHub(Utc8(2025, 1, 18));
  screen.Find("groupYuXuanSai/btnEnterYuXuanSai").Click();
  // Gives the tip time to appear, and a wrongly opened screen time to show itself before its
  // absence is checked.
  RunFrames(30);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"您没有报名参加本届比赛"}));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanChallengePanel));
  // The hub stays open and is not redrawn, so the second click passes only if the button reads the
  // flag when it is clicked.
  contest().baoming = true;
  screen.Find("groupYuXuanSai/btnEnterYuXuanSai").Click();
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanChallengePanel));
}

TEST_F(WeiMianZhanPanelTest, TheRedDotsRedrawOnTheContestResponses) {
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 24, 12));
  RunFrames(1);
  EXPECT_FALSE(screen.Find("groupTaoTaiSai/btnEnterTaoTaiSai/ptTaoTaiSai").Active());
  // Setting a flag does not draw anything here; the event that follows is what makes the hub
  // redraw its dots.
  RedPointManager::Instance().blWeiMianZhanBiWu = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, Payload());
  EXPECT_TRUE(screen.Find("groupTaoTaiSai/btnEnterTaoTaiSai/ptTaoTaiSai").Active());
  // Either flag lights the knockout dot. With this one cleared, a redraw that ignored the e-mail
  // flag would switch the dot off.
  RedPointManager::Instance().blWeiMianZhanBiWu = false;
  RedPointManager::Instance().blWeiMianZhanEmail = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, Payload());
  EXPECT_TRUE(screen.Find("groupTaoTaiSai/btnEnterTaoTaiSai/ptTaoTaiSai").Active());
  CloseHub();

  screen = OpenHub(Utc8(2025, 1, 18));
  RunFrames(1);
  // The test has not cleared the e-mail flag set above, so this also checks that it does not light
  // the preliminary's dot.
  EXPECT_FALSE(screen.Find("groupYuXuanSai/btnEnterYuXuanSai/ptYuXuanSai").Active());
  RedPointManager::Instance().blWeiMianZhanDuanWeiReward = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_DATA, Payload());
  EXPECT_TRUE(screen.Find("groupYuXuanSai/btnEnterYuXuanSai/ptYuXuanSai").Active());
}

TEST_F(WeiMianZhanPanelTest, AContestAnswerRedrawsTheSignUpButtonsAndAMissingKeyKeepsTheState) {
  contest().baoming = true;
  Start();
  UiObject screen = OpenHub(Utc8(2025, 1, 14));
  RunFrames(1);
  // Wraps `own` as the "d" object of a contest answer. The registration flag is the "a" inside
  // "d", not the outer "a", which is 9 here.
  const auto answer = [](Json own) {
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_DATA}, {"a", 9}, {"b", 3}, {"c", true}, {"e", 42}, {"d", own}}
        .dump();
  };
  // The registration flag left out: still registered.
  Respond(answer({{"b", 1200}}));
  RunFrames(1);
  EXPECT_TRUE(contest().baoming);
  EXPECT_TRUE(screen.Find("groupBaoMingQi/btnXiuGai").Active());
  // An explicit false does change the state, unlike the missing key above, and swaps the change
  // button for the sign-up button.
  Respond(answer({{"a", false}}));
  RunFrames(1);
  EXPECT_TRUE(screen.Find("groupBaoMingQi/btnBaoMing").Active());
  EXPECT_FALSE(screen.Find("groupBaoMingQi/btnXiuGai").Active());
}

// ---------------------------------------------------------------------------------------------
// The start notice

class WeiMianZhanStartPanelTest : public WeiMianZhanScreensTest {};

// Half a second before 20:55 the text already reads 00:00:00, since fractions are dropped. Two
// seconds of frames later it still does, and the target is still 20:55, where a hub would have
// gone on to 21:00.
TEST_F(WeiMianZhanStartPanelTest, TheCountdownStopsAtZeroAndThePhaseStays) {
  Start();
  SetNow(Utc8(2025, 1, 22, 20, 54, 59) + 500);
  // The notice reads the schedule the model last stored.
  contest().SetTargetTime();
  UiObject screen = Open(PANEL_ID::WeiMianZhanStartPanel);
  RunFrames(1);
  EXPECT_TRUE(screen.Find("groupTaoTaiSai").Active());
  EXPECT_FALSE(screen.Find("groupYuXuanSai").Active());
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00");
  auto* notice = ui->GetPanelComponentById<WeiMianZhanStartPanel>(PANEL_ID::WeiMianZhanStartPanel);
  EXPECT_EQ(notice->targetTime, Utc8(2025, 1, 22, 20, 55));
  RunFrames(120);
  ASSERT_GT(Now(), Utc8(2025, 1, 22, 20, 55, 1));
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00");
  EXPECT_EQ(notice->targetTime, Utc8(2025, 1, 22, 20, 55));
}

// 5 January lies before the sign-up opens on the 13th. The notice must then hide all three of its
// phase groups.
TEST_F(WeiMianZhanStartPanelTest, InTheRestPhaseNoGroupShows) {
  Start();
  SetNow(Utc8(2025, 1, 5));
  // The order matters: the clock is set, the model stores the schedule for it, and then the notice
  // opens and reads what was stored.
  contest().SetTargetTime();
  UiObject screen = Open(PANEL_ID::WeiMianZhanStartPanel);
  for (const char* g : {"groupBaoMingQi", "groupYuXuanSai", "groupTaoTaiSai"})
    EXPECT_FALSE(screen.Find(g).Active()) << g;
}

TEST_F(WeiMianZhanStartPanelTest, GoOpensTheHubAndClosesTheNotice) {
  Start();
  SetNow(Utc8(2025, 1, 14));
  contest().SetTargetTime();
  UiObject screen = Open(PANEL_ID::WeiMianZhanStartPanel);
  EXPECT_TRUE(screen.Find("groupBaoMingQi").Active());
  screen.Find("btnGo").Click();
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanPanel));
  // The frames let the notice finish closing. IsOpen asks the UI manager for the panel itself, so
  // a notice that was merely hidden would fail.
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanStartPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
