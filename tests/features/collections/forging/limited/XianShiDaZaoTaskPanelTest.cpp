// The limited forging tasks: the list order, a row's progress and buttons by kind with go and
// claim, the points bar, the boxes with their taps and the won set they open, the countdown, and
// a task without its table row.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/forging/limited/LimitedForgingFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;

// Fills the task table, sends task states as server messages and checks the rows, points bar and
// boxes that the task screen draws from them. A State message sets the event's tasks, and
// OpenTasks shows them; later messages redraw the open screen. Taps are judged by the requests,
// jumps and tips they leave behind.
class XianShiDaZaoTaskPanelTest : public LimitedForgingTest {
 protected:
  // The rows are added after the base fixture is set up and before any test calls Start. The two
  // points tasks differ in their rewards so that the boxes can name a set either from one exhibit
  // or from a whole set.
  void SetUp() override {
    LimitedForgingTest::SetUp();
    // Daily tasks 1, 2, 3, 5 and 9 (target 4), one-time task 76; points tasks 11 and 12 at 50 and
    // 100 points, 11 giving exhibit 801 of set 8, 12 a whole set.
    for (int32_t id : {1, 2, 3, 5, 9}) AddTask(id, kOtherType, 4);
    AddTask(76, StaticLimitedEventTaskRow::kObtainHeroTask, 1);
    AddTask(11, StaticLimitedEventTaskRow::kPointsTask, 50, {DropVo(kExhibitType, 801, 1)});
    AddTask(12, StaticLimitedEventTaskRow::kPointsTask, 100, DropVo::GetList(WonSet(kFeatured)));
  }
  // Publishes the event itself, because the forging screen that would do so is not opened in these
  // tests.
  UiObject OpenTasks() {
    XianShiDaZaoPanel::nowModel = Engine::Ref<XianShiDaZaoModel>(&Event());
    UiObject screen = Open(PANEL_ID::XianShiDaZaoTaskPanel);
    RunFrames(3);
    return screen;
  }
  XianShiDaZaoTaskPanel* Panel() const {
    return ui->GetPanelComponentById<XianShiDaZaoTaskPanel>(PANEL_ID::XianShiDaZaoTaskPanel);
  }
  // Finds the shown row that holds the given task now. It returns null for a task that is not
  // listed or when the screen is closed. Rows should be looked up again after a message, as a
  // redraw may give a bar another task.
  XianShiDaZaoTaskBar* BarOf(int32_t id) const {
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<XianShiDaZaoTaskBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->taskVo && bar->taskVo->taskId == id)
          return bar;
    return nullptr;
  }
  // Reads the order from the event's own task list and not from the rows, so it also covers tasks
  // that are scrolled out of view.
  std::vector<int32_t> Order() {
    std::vector<int32_t> ids;
    for (const auto& task : Event().dailyTask) ids.push_back(task->taskId);
    return ids;
  }
};

// Against a target of 4, tasks 3 and 5 are done, 2 and 9 are not, and 1 is already claimed. The
// message lists them mixed up, so the expected 3, 5, 2, 9, 1 cannot come from the order of
// arrival.
TEST_F(XianShiDaZaoTaskPanelTest, UnclaimedComeFirstDoneBeforeUndoneThenByRowId) {
  Start();
  Respond(State(kFeatured, 0, {{9, 1}, {1, 4, true}, {5, 4}, {2, 0}, {3, 6}}));
  RunFrames(2);
  OpenTasks();
  EXPECT_EQ(Order(), (std::vector<int32_t>{3, 5, 2, 9, 1}));
  ASSERT_NE(BarOf(3), nullptr) << "the list starts at its top";
  EXPECT_EQ(UiObject(BarOf(3)->gameObject()).Find("btnLingQu").Active(), true);
}

// One row is followed through its states. A one-time task shows words and a daily task shows its
// count, such as 3/4, but the choice between go, claim and the mark is the same for both. The hint
// belongs to the undone one-time task alone.
TEST_F(XianShiDaZaoTaskPanelTest, AOneTimeTaskGoesThenClaimsThenShowsTheClaimedMark) {
  struct Case {
    const char* name;
    T task;
    std::string time;
    bool go, claim, mark, hint;
  };
  const Case cases[] = {
      {"one-time not done", {76, 0}, "未完成", true, false, false, true},
      {"one-time done", {76, 1}, "已完成", false, true, false, false},
      {"one-time claimed", {76, 1, true}, "已完成", false, false, true, false},
      {"3 of 4", {1, 3}, "3/4", true, false, false, false},
      {"4 of 4", {1, 4}, "4/4", false, true, false, false},
  };
  Start();
  UiObject screen = OpenTasks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Respond(State(kFeatured, 0, {c.task}));
    RunFrames(3);
    // Looked up anew for each case, since the message before it has redrawn the list.
    XianShiDaZaoTaskBar* bar = BarOf(c.task.id);
    ASSERT_NE(bar, nullptr);
    UiObject row(bar->gameObject());
    EXPECT_EQ(row.Find("txtDesc").Text(), "任务" + std::to_string(c.task.id));
    EXPECT_EQ(row.Find("txtJiFen").Text(), std::to_string(10 * c.task.id));
    EXPECT_EQ(row.Find("txtTime").Text(), c.time);
    EXPECT_EQ(row.Find("btnGo").Active(), c.go);
    EXPECT_EQ(row.Find("btnLingQu").Active(), c.claim);
    EXPECT_EQ(row.Find("objYiLingQu").Active(), c.mark);
    EXPECT_EQ(row.Find("objTip").Active(), c.hint);
  }
}

// Go and claim leave by different ways: go is recorded as a jump and sends no event request, while
// claim sends operation 3 with the task id.
TEST_F(XianShiDaZaoTaskPanelTest, GoJumpsByTheTaskKindAndClaimSendsOperate3) {
  Start();
  Respond(State(kFeatured, 0, {{76, 0}, {2, 4}}));
  RunFrames(2);
  OpenTasks();
  ASSERT_TRUE(UiObject(BarOf(76)->gameObject()).Find("btnGo").Click());
  RunFrames(1);
  EXPECT_FALSE(UiObject(BarOf(76)->gameObject()).Find("objTip").Active()) << "the hint goes with the tap";
  ASSERT_TRUE(UiObject(BarOf(2)->gameObject()).Find("btnLingQu").Click());
  RunFrames(2);
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{76, 3}}));
  EXPECT_EQ(EventSends(), (Sends{{3, 2}}));
}

// The fill is the points divided by 100 and stops at 1, so 40 gives 0.4 and 150 still gives 1. The
// text is not capped and shows 150.
TEST_F(XianShiDaZaoTaskPanelTest, ThePointsOfTheLastPointsTaskFillTheBarAtOneHundred) {
  struct Case {
    int32_t points;
    float fill;
  };
  const Case cases[] = {{0, 0.0f}, {40, 0.4f}, {100, 1.0f}, {150, 1.0f}};
  Start();
  UiObject screen = OpenTasks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Respond(State(kFeatured, 0, {{11, c.points}, {12, c.points}}));
    RunFrames(2);
    EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, c.fill);
    EXPECT_EQ(screen.Find("txtProgress").Text(), std::to_string(c.points));
  }
}

// With 60 points the first box, at 50, is reached and the second, at 100, is not. The third box
// has no points task behind it. Together they cover the three answers to a tap: a claim, silence
// and the tip.
TEST_F(XianShiDaZaoTaskPanelTest, BoxesShowTheirStateAndOnlyAReachedUnclaimedBoxSendsItsClaim) {
  Start();
  Respond(State(kFeatured, 0, {{11, 60}, {12, 60}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  UiObject reached = screen.Find("boxes/box0"), ahead = screen.Find("boxes/box1"), spare = screen.Find("boxes/box2");
  EXPECT_EQ(reached.Find("txtTZName").Text(), "套装8") << "the set of the reward's exhibit";
  EXPECT_TRUE(reached.Find("objKeLingQu").Active());
  EXPECT_TRUE(ahead.Find("objWeiLingQu").Active());
  ASSERT_TRUE(ahead.Click());
  RunFrames(2);
  EXPECT_TRUE(EventSends().empty()) << "below its points a box sends nothing";
  ASSERT_TRUE(reached.Click());
  RunFrames(2);
  EXPECT_EQ(EventSends(), (Sends{{3, 11}}));

  // Drops the claim recorded above, so that the empty check at the end speaks for the later taps
  // alone.
  sent.clear();
  ASSERT_TRUE(spare.Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"已领取。"}) << "a box beyond the points tasks";

  // The server's message, not the tap, turns the box into a claimed one.
  Respond(State(kFeatured, 0, {{11, 60, true}}));
  RunFrames(2);
  EXPECT_TRUE(reached.Find("objYiLingQu").Active());
  EXPECT_FALSE(reached.Find("objKeLingQu").Active());
  ASSERT_TRUE(reached.Click());
  RunFrames(2);
  EXPECT_TRUE(EventSends().empty()) << "a claimed box does not claim again";
  // The list holds the tips of the whole test: one from the spare box and one from the claimed
  // box.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"已领取。", "已领取。"}));
}

// Guards the edge of the comparison: 50 points against 50 must count as reached, both in the box's
// look and in its tap.
TEST_F(XianShiDaZaoTaskPanelTest, ABoxExactlyAtItsPointsIsReached) {
  Start();
  Respond(State(kFeatured, 0, {{11, 50}, {12, 50}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  UiObject box = screen.Find("boxes/box0");
  EXPECT_TRUE(box.Find("objKeLingQu").Active());
  EXPECT_FALSE(box.Find("objWeiLingQu").Active());
  ASSERT_TRUE(box.Click());
  RunFrames(2);
  EXPECT_EQ(EventSends(), (Sends{{3, 11}}));
}

// Two things are needed for the won set to open: the answer must be for operation 3, and its drops
// must be a whole set. The first two answers each miss one of them.
TEST_F(XianShiDaZaoTaskPanelTest, AClaimThatGivesAWholeSetOpensTheWonSetAndASingleDropOpensNothing) {
  Start();
  OpenTasks();
  Respond(Answer("7|801|1", 3));
  // The frames give a wrongly opened screen time to appear before its absence is checked.
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::XianShiDaZaoTaskRewardPanel));
  Respond(Answer(WonSet(kFeatured), 1, 6));
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::XianShiDaZaoTaskRewardPanel)) << "not a claim's answer";
  Respond(Answer(WonSet(kFeatured), 3));
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::XianShiDaZaoTaskRewardPanel); }));
  RunFrames(3);
  XianShiDaZaoResultPanel* won = Result(PANEL_ID::XianShiDaZaoTaskRewardPanel);
  ASSERT_NE(won, nullptr);
  ASSERT_NE(won->nowUseTaoZhuang, nullptr);
  EXPECT_EQ(won->nowUseTaoZhuang->taozhuangId, kFeatured) << "the period's featured set";
  EXPECT_TRUE(won->groupSucess->activeSelf());
}

TEST_F(XianShiDaZaoTaskPanelTest, ATaskWithoutItsTableRowIsSkippedAndTheCountdownRuns) {
  Start();
  Respond(State(kFeatured, 0, {{1, 1}, {2, 1}}));
  RunFrames(2);
  // The task has an id but no table row, and it is put straight into the event's list so that the
  // screen meets it while drawing.
  auto orphan = std::make_shared<XianShiDaZaoTaskVo>();
  orphan->taskId = 404;
  Event().dailyTask.push_back(orphan);
  Event().endTime = 0;
  // Recording starts before the screen opens, since the missing row is reported while the list is
  // built.
  Engine::LogRecorder log;
  UiObject screen = OpenTasks();
  EXPECT_TRUE(log.Contains("task 404 has no row in Config/XianShiDaZaoTask"));
  EXPECT_EQ(BarOf(404), nullptr);
  // The other tasks must still get their rows: one bad entry may not stop the list.
  EXPECT_NE(BarOf(1), nullptr);
  EXPECT_NE(BarOf(2), nullptr);
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00");
}

}  // namespace
}  // namespace Veyrun::Testing
