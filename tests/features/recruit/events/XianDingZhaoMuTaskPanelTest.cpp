// The limited recruitment tasks: a row's progress text and buttons by kind, the list order, the
// points bar, the boxes at their thresholds with their taps, and the screen over an event
// without points tasks or with an unreadable task.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/events/LimitedEventsFixture.h"
#include "features/recruit/events/XianDingZhaoMuTaskPanel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::vector<int32_t>>;

// Replaces the task rows of both events with a small known set, then feeds progress as server
// responses and reads the rows, boxes, jumps and packets. A response updates just the tasks it
// lists and the others keep their state, so a test can change one task at a time.
class XianDingZhaoMuTaskPanelTest : public LimitedEventsTest {
 protected:
  // The type of the ordinary tasks; it comes back as the first number of the jump that their go
  // button makes.
  static constexpr int32_t kGoType = 10001;

  void SetUp() override {
    LimitedEventsTest::SetUp();
    // Ordinary tasks 1–3 (target 5), biography task 4 of hero 301, points tasks 11–13 at 30, 60
    // and 100 points.
    for (auto field : {&StaticDataPool::staticXianDingZhaoMuTaskPool, &StaticDataPool::staticXianDingZhaoMuTask2Pool}) {
      // Each of the two events gets a pool of its own with the same rows, so a test may use either
      // one.
      auto pool = std::make_shared<StaticXianDingZhaoMuTaskPool>();
      // param2 is the target to reach, and the points are ten times the id. The first reward's
      // count equals the id while the second's is fixed at 1, so a test can tell which of the two
      // is drawn.
      auto add = [&](int32_t id, int32_t type, int32_t param1, int32_t param2) {
        StaticXianDingZhaoMuTaskVo row;
        row.id = id, row.activeType = type, row.param1 = param1, row.param2 = param2, row.jifen = 10 * id;
        row.desc = "任务" + std::to_string(id);
        row.reward = {DropVo(ResourceType::DROP_COMMONITEM, kTicket, id),
                      DropVo(ResourceType::DROP_COMMONITEM, 9301, 1)};
        pool->datapool.push_back(row);
      };
      // The 7 in param1 plays no part in the progress; it is the argument passed on by the jump.
      for (int32_t id : {1, 2, 3}) add(id, kGoType, 7, 5);
      // Here param1 is the hero and the target is 1, so a single step completes the task.
      add(4, StaticLimitedEventTaskRow::kObtainHeroTask, kHero, 1);
      add(11, StaticLimitedEventTaskRow::kPointsTask, 0, 30);
      add(12, StaticLimitedEventTaskRow::kPointsTask, 0, 60);
      add(13, StaticLimitedEventTaskRow::kPointsTask, 0, 100);
      (*tables).*field = pool;
    }
  }
  struct T {
    int32_t id, done;
    bool claimed = false;
  };
  // Writes the response for the given tasks: a is the id, b the count done, d whether it is
  // claimed. The code picks the event, 1219 for the first and 1220 for the second.
  static std::string Tasks(const std::vector<T>& tasks, int32_t code = 1219) {
    Json list = Json::array();
    for (const T& t : tasks) list.push_back({{"a", t.id}, {"b", t.done}, {"c", 0}, {"d", t.claimed}});
    return R"({"pd":)" + std::to_string(code) + R"(,"a":)" + list.dump() + "}";
  }
  UiObject OpenTasks() {
    UiObject screen = Open(PANEL_ID::XianDingZhaoMuTaskPanel);
    RunFrames(3);
    return screen;
  }
  // Searches by task id because sorting moves tasks between places. Null means that the screen is
  // closed or no active row shows the task.
  XianDingZhaoMuTaskBar* BarOf(int32_t id) const {
    auto* panel = ui->GetPanelComponentById<XianDingZhaoMuTaskPanel>(PANEL_ID::XianDingZhaoMuTaskPanel);
    EndlessScrollView* list = panel ? panel->scroller.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<XianDingZhaoMuTaskBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->task && bar->task->taskId == id)
          return bar;
    return nullptr;
  }
  // Reads the event's own list, not the rows on screen, so it works before the panel is opened.
  std::vector<int32_t> Order() {
    std::vector<int32_t> ids;
    for (const auto& task : Event().dailyTask) ids.push_back(task->taskId);
    return ids;
  }
};

TEST_F(XianDingZhaoMuTaskPanelTest, ARowShowsItsProgressAndTheButtonItsStateGives) {
  struct Case {
    const char* name;
    T task;
    std::string time;
    bool go, claim, mark, hint;
  };
  // The count is shown as it came, so 7 of 5 reads "7/5". Claimed outranks done: 5 of 5 with the
  // claim made shows the mark and no button. The biography task shows words in place of numbers,
  // and its hint only while unread.
  const Case cases[] = {
      {"3 of 5", {1, 3}, "3/5", true, false, false, false},
      {"5 of 5", {1, 5}, "5/5", false, true, false, false},
      {"7 of 5", {1, 7}, "7/5", false, true, false, false},
      {"claimed", {1, 5, true}, "5/5", false, false, true, false},
      {"biography unread", {4, 0}, "未完成", true, false, false, true},
      {"biography read", {4, 1}, "已完成", false, true, false, false},
  };
  Start();
  Use();
  UiObject screen = OpenTasks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lists one task per case. Rows of earlier cases may still be there, which is why the row is
    // found by its id.
    Respond(Tasks({c.task}));
    RunFrames(3);
    XianDingZhaoMuTaskBar* bar = BarOf(c.task.id);
    ASSERT_NE(bar, nullptr);
    UiObject row(bar->gameObject());
    EXPECT_EQ(row.Find("txtDesc").Text(), "任务" + std::to_string(c.task.id));
    EXPECT_EQ(row.Find("txtJiFen").Text(), std::to_string(10 * c.task.id));
    EXPECT_EQ(row.Find("txtTime").Text(), c.time);
    EXPECT_EQ(row.Find("btnGo").Active(), c.go);
    EXPECT_EQ(row.Find("btnLingQu").Active(), c.claim);
    EXPECT_EQ(row.Find("objYiLingQu").Active(), c.mark);
    EXPECT_EQ(row.Find("objTip").Active(), c.hint);
    ASSERT_TRUE(bar->dropItem->dropVo.has_value());
    // Task 4 tells the rewards apart, as its first has a count of 4 and its second 1; for task 1
    // both counts are 1.
    EXPECT_EQ(bar->dropItem->dropVo->itemNum, c.task.id) << "the first reward only";
  }
}

TEST_F(XianDingZhaoMuTaskPanelTest, TasksSortUnclaimedFirstDoneBeforeUndoneThenByRowId) {
  Start();
  Use();
  // Task 4 is claimed, task 2 is done with 5 of 5, and tasks 1 and 3 are short of their target.
  Respond(Tasks({{3, 0}, {4, 1, true}, {1, 2}, {2, 5}}));
  RunFrames(2);
  EXPECT_EQ(Order(), (std::vector<int32_t>{3, 4, 1, 2})) << "the order first received";
  OpenTasks();
  // Opening the screen sorts the list: 2 is done, 1 and 3 are undone and go by id, and the claimed
  // 4 comes last.
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 3, 4}));
  // The claim moves a task to the end at the next state response.
  Respond(Tasks({{2, 5, true}}));
  RunFrames(3);
  // Tasks 2 and 4 are now both claimed, so they go by id behind the unclaimed 1 and 3.
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 2, 4}));
}

TEST_F(XianDingZhaoMuTaskPanelTest, GoToJumpsToTheTasksFeatureAndClaimIsOperate3OfTheEventInUse) {
  Start();
  Use(2);
  // Task 1 is unfinished, task 2 done and task 4 unread, so go, claim and go are the buttons on
  // show.
  Respond(Tasks({{1, 3}, {2, 5}, {4, 0}}, 1220));
  RunFrames(2);
  OpenTasks();
  ASSERT_TRUE(UiObject(BarOf(1)->gameObject()).Find("btnGo").Click());
  ASSERT_TRUE(UiObject(BarOf(4)->gameObject()).Find("btnGo").Click());
  RunFrames(1);
  // The hint goes although no new progress has arrived, so the tap itself hides it.
  EXPECT_FALSE(UiObject(BarOf(4)->gameObject()).Find("objTip").Active()) << "the hint goes with the tap";
  ASSERT_TRUE(UiObject(BarOf(2)->gameObject()).Find("btnLingQu").Click());
  RunFrames(2);
  // An ordinary task jumps with its own type and param1. The biography task uses 76 instead of its
  // type, with the hero as argument.
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{kGoType, 7}, {76, kHero}}));
  // Neither jump sends anything; the one packet is the claim of task 2 under the second event's id
  // 62.
  EXPECT_EQ(EventSends(), (Sends{{62, 3, 2}}));
}

TEST_F(XianDingZhaoMuTaskPanelTest, ThePointsBarFillsAtOneHundredAndShowsThePointsOfTheLastPointsTask) {
  struct Case {
    int32_t points;
    float fill;
  };
  // The fill is points divided by 100 and stops at 1, so 40 gives 0.4 and 150 gives 1. The text is
  // not capped and still reads 150.
  const Case cases[] = {{0, 0.0f}, {40, 0.4f}, {100, 1.0f}, {150, 1.0f}};
  Start();
  Use();
  UiObject screen = OpenTasks();
  auto* panel = ui->GetPanelComponentById<XianDingZhaoMuTaskPanel>(PANEL_ID::XianDingZhaoMuTaskPanel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // All three points tasks carry the same count, as they measure one total against different
    // thresholds.
    Respond(Tasks({{11, c.points}, {12, c.points}, {13, c.points}}));
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount, c.fill);
    EXPECT_EQ(screen.Find("txtProgress").Text(), std::to_string(c.points));
  }
}

TEST_F(XianDingZhaoMuTaskPanelTest, EachBoxShowsItsThresholdStateAndAFourthBoxKeepsItsAssetLook) {
  Start();
  Use();
  // Sent before the screen opens, so the boxes must take their state from what the event already
  // holds.
  Respond(Tasks({{11, 40, true}, {12, 40}, {13, 40}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  // Recorded from the screen itself, so the dump only shows change; the markers each box must
  // show are pinned below by hand.
  ExpectDump(screen.Find("boxes"), "XianDingZhaoMuTaskPanel-boxes.txt");
  struct Case {
    const char* box;
    bool wei, ke, yi;
  };
  // 40 points: box 0 (30) claimed, box 1 (60) and box 2 (100) still ahead.
  const Case cases[] = {{"boxes/box0", false, false, true},
                        {"boxes/box1", true, false, false},
                        {"boxes/box2", true, false, false},
                        {"boxes/box3", true, false, false}};  // no task: as authored
  // Exactly one of the three markers is expected per box, so each is checked, the hidden ones too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    UiObject b = screen.Find(c.box);
    EXPECT_EQ(b.Find("objWeiLingQu").Active(), c.wei);
    EXPECT_EQ(b.Find("objKeLingQu").Active(), c.ke);
    EXPECT_EQ(b.Find("objYiLingQu").Active(), c.yi);
  }
  // At 60 points box 1 just meets its threshold and turns claimable while the screen is open. Task
  // 11 is not listed and keeps its claim.
  Respond(Tasks({{12, 60}, {13, 60}}));
  RunFrames(2);
  EXPECT_TRUE(screen.Find("boxes/box1/objKeLingQu").Active());
  EXPECT_FALSE(screen.Find("boxes/box1/objWeiLingQu").Active());
}

TEST_F(XianDingZhaoMuTaskPanelTest, BoxTapsClaimAtTheThresholdAlsoWhenClaimedAndTheEmptyBoxAnswersClaimed) {
  Start();
  Use();
  // With 60 points box 0 is claimed, box 1 is exactly at its threshold and box 2 is 40 short.
  Respond(Tasks({{11, 60, true}, {12, 60}, {13, 60}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  for (const char* box : {"boxes/box2", "boxes/box1", "boxes/box0", "boxes/box3"}) {
    ASSERT_TRUE(screen.Find(box).Click()) << box;
    RunFrames(3);
  }
  // Box 0 sends its claim again although it is marked claimed, so the answer to a repeat is left
  // to the server. The order follows the taps: 12 for box 1, then 11 for box 0.
  EXPECT_EQ(EventSends(), (Sends{{61, 3, 12}, {61, 3, 11}})) << "box 2 is below its 100 points";
  // The single tip comes from box 3, which has no task behind it; the tap on box 2 gives neither
  // packet nor tip.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"已领取。"}));
}

TEST_F(XianDingZhaoMuTaskPanelTest, AnEventWithoutPointsTasksOpensWithAnEmptyBarAndSaysSoOnce) {
  Start();
  Use();
  Respond(Tasks({{1, 3}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  // A second response while the screen is open makes it redraw, which is what could repeat the log
  // line counted below.
  Respond(Tasks({{1, 4}}));
  RunFrames(3);
  ASSERT_TRUE(screen);
  EXPECT_EQ(UiObject(BarOf(1)->gameObject()).Find("txtTime").Text(), "4/5");
  // With no points task to read from, the text stays empty instead of showing 0.
  EXPECT_EQ(screen.Find("txtProgress").Text(), "");
  EXPECT_EQ(log->Count("has no points task"), 1u);
}

TEST_F(XianDingZhaoMuTaskPanelTest, AnUnreadableTaskIsSkippedAndTheRestStillRedraw) {
  Start();
  Use();
  // Gives both tasks a readable count of 1 first, so a skipped update can be told from an applied
  // one.
  Respond(Tasks({{1, 1}, {2, 1}}));
  RunFrames(2);
  UiObject screen = OpenTasks();
  // Four entries in turn: an id that is text, a bare number, a count that is text, and a sound
  // one. The sound entry stands last, so it is reached only if the bad ones do not stop the
  // reading.
  Respond(R"({"pd":1219,"a":[{"a":"x","b":5},7,{"a":2,"b":"many"},{"a":1,"b":5}]})");
  RunFrames(3);
  // Task 1 went from 1 to 5, so the update and the redraw both came through.
  EXPECT_EQ(UiObject(BarOf(1)->gameObject()).Find("txtTime").Text(), "5/5");
  EXPECT_EQ(UiObject(BarOf(2)->gameObject()).Find("txtTime").Text(), "1/5") << "a mistyped count keeps its value";
}

}  // namespace
}  // namespace Veyrun::Testing
