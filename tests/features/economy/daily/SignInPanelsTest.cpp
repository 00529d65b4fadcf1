// The thirty-day (457) and seven-day (100) sign-in screens over the real sign-in and payment
// models (responses 1038 and 1054), their tables read from CSV text and the server clock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/economy/daily/DailyOffersFixture.h"
#include "features/economy/daily/MeiRiQianDaoPanel.h"
#include "features/economy/daily/QianDaoPanel.h"
#include "features/economy/daily/SignInDays.h"
#include "models/economy/PayModel.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// 00:00 at UTC+8 after kNow (2024-03-08 08:00 at UTC+8): 2024-03-09 00:00 at UTC+8, that is
// 2024-03-08 16:00 UTC, 16 hours later.
constexpr int64_t kMidnight = 1'709'913'600'000;

// Day d gives d × 10 diamonds.
std::string DayRows(int32_t days) {
  // A row is the day's number, then its reward, ended by CRLF: DayRows(7) runs from "1,3|1|10" to
  // "7,3|1|70", and DayRows(0) is empty.
  std::string rows;
  for (int32_t d = 1; d <= days; ++d) rows += std::to_string(d) + ",3|1|" + std::to_string(d * 10) + "\r\n";
  return rows;
}

// Which of the three marks a cell shows: "claimed", "claimable", "not yet"; "" for none or more.
std::string StateOf(const UiObject& cell) {
  const bool claimed = cell.Find("objYiLingQu").Active();
  const bool claimable = cell.Find("objWeiLingQu").Active();
  const bool notYet = cell.Find("objWeiKaiFang").Active();
  // The three booleans add up as integers, so only a sum of 1 passes. A cell showing two marks
  // gives "", which equals no expected state, rather than passing for the first mark found.
  if (claimed + claimable + notYet != 1) return "";
  return claimed ? "claimed" : claimable ? "claimable" : "not yet";
}

// `first` is there because the two screens number their children differently: "cell" runs from 0
// (cell0 is day 1), "day" runs from 1 (day1 is day 1).
std::vector<std::string> States(const UiObject& list, const char* prefix, int first, int count) {
  std::vector<std::string> out;
  for (int i = first; i < first + count; ++i) out.push_back(StateOf(list.Find(prefix + std::to_string(i))));
  return out;
}

// Spells out run lengths to compare with States: {{4, "claimed"}, {1, "claimable"}, {25, "not
// yet"}} becomes 30 strings. The counts must add up to the `count` given to States, or the vectors
// differ in length.
std::vector<std::string> Runs(std::initializer_list<std::pair<int, const char*>> runs) {
  std::vector<std::string> out;
  for (const auto& [n, state] : runs) out.insert(out.end(), n, state);
  return out;
}

TEST(SignInDaysNextMidnight, TheNextZeroHourAtUtc8) {
  // The last case needs division that rounds down. Shifted by 8 hours, -28'800'001 becomes -1,
  // which belongs to the day before day 0; rounding towards zero would put it in day 0 and give
  // 57'600'000 instead of -28'800'000.
  const std::pair<int64_t, int64_t> cases[] = {
      {1'709'856'000'000, kMidnight},               // 08:00
      {kMidnight - 1, kMidnight},                   // 23:59:59.999
      {kMidnight, kMidnight + 86'400'000},          // 00:00 itself: the next day's
      {kMidnight - 28'800'000, kMidnight},          // 16:00 (midnight UTC)
      {-1, 57'600'000},                             // 1970-01-01 07:59:59.999 at UTC+8
      {-28'800'001, -28'800'000},                   // 1969-12-31 23:59:59.999 at UTC+8
  };
  for (const auto& [now, next] : cases) EXPECT_EQ(SignInDays::NextMidnight(now), next) << now;
}

class MeiRiQianDaoPanelTest : public DailyOffersTest {
 protected:
  void SetUp() override {
    DailyOffersTest::SetUp();
    tables->staticQianDao30Pool = Table<StaticQianDaoPool>("Config/QianDao30", DayRows(30));
  }
  void Counter(int32_t day, bool taken) {
    // `a` carries the day the player stands at and `b` whether that day is taken: (5, false) shows
    // four days claimed and the fifth claimable, (1, true) shows day 1 claimed.
    Respond(Json{{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", day}, {"b", taken ? 1 : 0}}.dump());
    RunFrames(1);
  }
  // Sets `screen` for the lookups by name and returns the component for its fields. Callers feed
  // the counter first, so that the screen draws from an answer already in the model, and check the
  // pointer before using it.
  MeiRiQianDaoPanel* OpenSignIn() {
    screen = Open(PANEL_ID::MeiRiQianDaoPanel);
    RunFrames(1);
    return ui->GetPanelComponentById<MeiRiQianDaoPanel>(PANEL_ID::MeiRiQianDaoPanel);
  }
  UiObject screen;
};

TEST_F(MeiRiQianDaoPanelTest, TheFirstDaySignsInAndThenCountsDownToMidnight) {
  Counter(1, false);
  MeiRiQianDaoPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  UiObject list = screen.Find("qiandaoList");
  EXPECT_EQ(States(list, "cell", 0, 30), Runs({{1, "claimable"}, {29, "not yet"}}));
  EXPECT_EQ(list.Find("cell0/txtDay").Text(), "签到1天");
  EXPECT_EQ(list.Find("cell29/txtDay").Text(), "签到30天");
  EXPECT_TRUE(screen.Find("btnQianDao").Active());
  EXPECT_FALSE(screen.Find("objCountDown").Active());
  EXPECT_FALSE(screen.Find("btnGuanBi").Active());
  EXPECT_FALSE(screen.Find("BtnCloseBg").Active()) << "no closing by the backdrop before signing in";

  ASSERT_TRUE(screen.Find("btnQianDao").Click());
  RunFrames(1);
  // The tap only sends the request. The test plays the server itself with the Counter call that
  // follows.
  EXPECT_EQ(Sent(Opcodes::REQUEST_QIANDAO).size(), 1u);

  Counter(1, true);
  EXPECT_EQ(StateOf(list.Find("cell0")), "claimed");
  EXPECT_FALSE(screen.Find("btnQianDao").Active());
  EXPECT_TRUE(screen.Find("btnGuanBi").Active());
  EXPECT_TRUE(screen.Find("objCountDown").Active());
  EXPECT_TRUE(screen.Find("BtnCloseBg").Active());
  EXPECT_EQ(panel->targetTime, kMidnight);
  // 16 hours less the few frames run since the clock was set.
  EXPECT_EQ(screen.Find("objCountDown/txtCountDown").Text(), "15:59:59");
  // The claimed reward is greyed, its name grey.
  const DropItem* reward = panel->qiandaoList[0]->dropItem.Get();
  EXPECT_EQ(reward->txtName->color, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // The icon of a claimed reward turns black at full alpha, not the grey of its name, so the two
  // colours are checked separately.
  EXPECT_EQ(reward->icon->color, (Engine::Color{0, 0, 0, 1}));
}

TEST_F(MeiRiQianDaoPanelTest, ASecondSignInTheSameDayIsRefusedWithATip) {
  Counter(3, true);
  MeiRiQianDaoPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  // The button is hidden then; a tap reaching it anyway (a script, a stale frame) is refused.
  panel->BtnClick(panel->btnQianDao.Get());
  RunFrames(1);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"今日已签到"}));
  // The refusal is made on the client: a tip appears and no request leaves.
  EXPECT_TRUE(Sent(Opcodes::REQUEST_QIANDAO).empty());
}

TEST_F(MeiRiQianDaoPanelTest, OnTheFifthDayTheFourBeforeAreClaimed) {
  Counter(5, false);
  MeiRiQianDaoPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  UiObject list = screen.Find("qiandaoList");
  EXPECT_EQ(States(list, "cell", 0, 30), Runs({{4, "claimed"}, {1, "claimable"}, {25, "not yet"}}));
  // Cell 5 shows day 5's reward: 50 diamonds.
  ASSERT_EQ(panel->qiandaoList.size(), 30u);
  // Index 4 is day 5, so the amount from DayRows is 5 × 10 = 50.
  ASSERT_TRUE(panel->qiandaoList[4]->dropItem->dropVo.has_value());
  EXPECT_EQ(panel->qiandaoList[4]->dropItem->dropVo->itemNum, 50);
  // Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change. The
  // states, texts and colours the rules decide are pinned by hand above and in the other tests.
  ExpectDump(list, "features/economy/MeiRiQianDaoPanel-day5.txt");
}

class QianDaoPanelTest : public DailyOffersTest {
 protected:
  void SetUp() override {
    DailyOffersTest::SetUp();
    tables->staticQianDaoPool = Table<StaticQianDaoPool>("Config/QianDao", DayRows(7));
  }
  void Counter(int32_t last, int32_t today) {
    // Despite the similar keys, lastQianDaoDay is the last day claimed and lastQianDao tells
    // whether today is taken. (3, 0) makes day 4 claimable; (3, 1) leaves days 4 to 7 "not yet".
    Respond(Json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"lastQianDaoDay", last}, {"lastQianDao", today}}.dump());
    RunFrames(1);
  }
  QianDaoPanel* OpenSignIn() {
    screen = Open(PANEL_ID::QianDaoPanel);
    RunFrames(1);
    return ui->GetPanelComponentById<QianDaoPanel>(PANEL_ID::QianDaoPanel);
  }
  UiObject Day(int day) const { return screen.Find("days/day" + std::to_string(day)); }
  UiObject screen;
};

TEST_F(QianDaoPanelTest, OnlyTheDayAfterTheLastClaimedSignsIn) {
  Counter(3, 0);
  ASSERT_NE(OpenSignIn(), nullptr);
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{3, "claimed"}, {1, "claimable"}, {3, "not yet"}}));
  EXPECT_TRUE(screen.Find("btnQianDao").Active());
  EXPECT_FALSE(screen.Find("objCountDown").Active());
  EXPECT_FALSE(screen.Find("BtnCloseBg").Active());

  // With day 3 claimed last, day 5 is too early and day 2 is already taken. Both taps are answered
  // by a tip alone.
  ASSERT_TRUE(Day(5).Click());
  ASSERT_TRUE(Day(2).Click());
  RunFrames(1);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_ZHOUQIANDAO).empty());
  ASSERT_TRUE(Day(4).Click());
  RunFrames(1);
  EXPECT_EQ(Sent(Opcodes::REQUEST_ZHOUQIANDAO).size(), 1u);
  // Today counts as taken at once, so a second tap before the answer is refused.
  ASSERT_TRUE(Day(4).Click());
  ASSERT_TRUE(screen.Find("btnQianDao").Click());
  RunFrames(2);
  EXPECT_EQ(Sent(Opcodes::REQUEST_ZHOUQIANDAO).size(), 1u);
  // The tips stand in tap order: day 5, day 2, the second tap on day 4, then the button. The first
  // tap on day 4 gives none, since it sends the request.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"未开放", "奖励已领取", "今日已签到", "今日已签到"}));
}

TEST_F(QianDaoPanelTest, TheLastClaimedDayAnswersClaimed) {
  Counter(3, 0);
  ASSERT_NE(OpenSignIn(), nullptr);
  // Day 3 is the boundary: it equals the last claimed day and must count as claimed, not as the
  // next to sign in.
  ASSERT_TRUE(Day(3).Click());
  RunFrames(1);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"奖励已领取"}));
  EXPECT_TRUE(Sent(Opcodes::REQUEST_ZHOUQIANDAO).empty());
}

TEST_F(QianDaoPanelTest, TheButtonSignsInOnceAndTheAnswerShowsTheCountdown) {
  Counter(0, 0);
  QianDaoPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(screen.Find("btnQianDao").Click());
  RunFrames(1);
  EXPECT_EQ(Sent(Opcodes::REQUEST_ZHOUQIANDAO).size(), 1u);
  Counter(1, 1);
  // Day 2 follows the last claimed day but is not claimable, because today is already taken.
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{1, "claimed"}, {6, "not yet"}}));
  EXPECT_FALSE(screen.Find("btnQianDao").Active());
  EXPECT_TRUE(screen.Find("objCountDown").Active());
  EXPECT_TRUE(screen.Find("BtnCloseBg").Active());
  EXPECT_EQ(panel->targetTime, kMidnight);
}

TEST_F(QianDaoPanelTest, SixDaysClaimedTheButtonSignsInTheSeventh) {
  Counter(6, 0);
  ASSERT_NE(OpenSignIn(), nullptr);
  // At the upper boundary day 7 is still claimable and no day is left over as "not yet".
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{6, "claimed"}, {1, "claimable"}}));
  ASSERT_TRUE(screen.Find("btnQianDao").Click());
  RunFrames(1);
  EXPECT_EQ(Sent(Opcodes::REQUEST_ZHOUQIANDAO).size(), 1u);
  EXPECT_TRUE(Tips().empty());
}

TEST_F(QianDaoPanelTest, AfterTheSeventhDayTheSignInIsOver) {
  // Today is not taken here, yet there is no eighth day to offer, so neither the button nor the
  // countdown shows and the backdrop closes the screen.
  Counter(7, 0);
  ASSERT_NE(OpenSignIn(), nullptr);
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{7, "claimed"}}));
  EXPECT_FALSE(screen.Find("btnQianDao").Active());
  EXPECT_FALSE(screen.Find("objCountDown").Active());
  EXPECT_TRUE(screen.Find("BtnCloseBg").Active());
}

TEST_F(QianDaoPanelTest, TheCountdownGoesAtMidnightWhileTheStateWaitsForTheServer) {
  Counter(3, 1);
  QianDaoPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{3, "claimed"}, {4, "not yet"}}));
  // Half a second before midnight, two frames leave less than a whole second, which the text shows
  // as 00:00:00 while the countdown is still up.
  DataPool::instance->SetServerTime(kMidnight - 500);
  RunFrames(2);
  EXPECT_TRUE(screen.Find("objCountDown").Active());
  EXPECT_EQ(screen.Find("objCountDown/txtCountDown").Text(), "00:00:00");
  // Sixty frames are about one second, enough to cross midnight from there.
  RunFrames(60);
  EXPECT_FALSE(screen.Find("objCountDown").Active());
  EXPECT_EQ(States(screen.Find("days"), "day", 1, 7), Runs({{3, "claimed"}, {4, "not yet"}}));
  EXPECT_FALSE(screen.Find("btnQianDao").Active()) << "the button waits for the server's new day";
  // The same last day with today no longer taken is the server's new day. This answer, not the
  // clock, brings back day 4 and the button.
  Counter(3, 0);
  EXPECT_EQ(StateOf(Day(4)), "claimable");
  EXPECT_TRUE(screen.Find("btnQianDao").Active());
}

// On a held clock: at midnight itself the countdown still shows; a millisecond later it goes.
TEST_F(QianDaoPanelTest, AtMidnightItselfTheCountdownStillShows) {
  Counter(3, 1);
  ASSERT_NE(OpenSignIn(), nullptr);
  // A fixed time is needed because running a frame moves the ordinary clock, which could not be
  // stopped exactly on midnight. The test's only ASSERT stands before this, so nothing returns
  // early and leaves the slot filled.
  VEYRUN_HOTFIX_SLOT_(&SignInDays::Now).Fill([] { return kMidnight; });
  RunFrames(1);
  EXPECT_TRUE(screen.Find("objCountDown").Active());
  VEYRUN_HOTFIX_SLOT_(&SignInDays::Now).Fill([] { return kMidnight + 1; });
  RunFrames(1);
  EXPECT_FALSE(screen.Find("objCountDown").Active());
  // Empties the slot so that SignInDays::Now no longer gives the fixed time.
  VEYRUN_HOTFIX_SLOT_(&SignInDays::Now).Clear();
}

}  // namespace
}  // namespace Veyrun::Testing
