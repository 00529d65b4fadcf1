// The daily tasks: the sort, the row's one button (go, share, claim), the points bar from the last
// points record, the boxes filled from the records, the box taps, and a task without its row.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_tasks/EverydayTaskPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/events/EverydayTaskModel.h"
#include "models/role/SystemOpenModel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Feeds task records in as packet 1217, opens the real tasks screen over a small task table and
// checks its rows, points bar and boxes. Respond1217 fills the model, BarOf and ButtonsOf find the
// row of a task and read it, and clicks are judged by the captured packets or by the recorded
// jumps. Jumps are caught by a function put into JumpTool's slot, which has to be emptied again
// after each test. One test empties it early to run the real jump.
class EverydayTaskPanelTest : public DailyDungeonTest {
 protected:
  // Registers the screen that task 11 leads to, so that the test with the real jump has something
  // to open. It has no closing tween, so it can be destroyed between two rounds.
  void AddMoreScreens() override {
    AddScreen(PANEL_ID::XueZhanChallengePanel, ScreenBuilder<BasePanel>({.name = "XueZhanChallengePanel",
                                                                         .intPanelId = PANEL_ID::XueZhanChallengePanel,
                                                                         .useDestroyTween = false}));
  }
  void SetUp() override {
    DailyDungeonTest::SetUp();
    // id,activeType,params,reward,desc,jifen,icon,taskType,systemId
    std::string rows;
    // Three ordinary tasks of type 8 that need a progress of 2 (the second number in 0|2) and are
    // worth 10 points.
    for (int32_t id : {3, 5, 7})
      rows += std::to_string(id) + ",8,0|2,3|1|10,任务" + std::to_string(id) + ",10,i,1,-1\r\n";
    // The share task needs a progress of 1, so a single share finishes it.
    rows += "9,77,0|1,3|1|5,分享,5,i,1,-1\r\n";
    rows += "11,32,0|1,3|1|5,血战,5,i,1,-1\r\n";  // goes to a gated screen
    // The boxes are tasks too, of type 21, with their threshold worked out from the id: 31 gives
    // 0, 32 gives 50 and 33 gives 100.
    for (int32_t id : {31, 32, 33})
      rows += std::to_string(id) + ",21,0|" + std::to_string((id - 30) * 50 - 50 + (id == 33 ? 0 : 0)) +
              ",3|1|30,宝箱,0,i,1,-1\r\n";
    // Replaces the table after the base SetUp, before a test sends its first record.
    tables->staticEveryDayTaskPool = Table<StaticEverydayTaskPool>("Config/DayWeekTask", rows);
    // Takes the place of the real jump, so a tap on "go" is only noted as type and parameter and
    // no screen opens.
    HotFix::MethodSlot<&JumpTool::Jump>().Fill(
        [this](int32_t type, int32_t param) { jumps.emplace_back(type, param); });
  }
  void TearDown() override {
    // The function in the slot holds this fixture's pointer and the slot outlives the fixture, so
    // it must be emptied before the fixture goes away.
    HotFix::MethodSlot<&JumpTool::Jump>().Clear();
    DailyDungeonTest::TearDown();
  }
  // (id, progress, claimed) per task.
  void Respond1217(const std::vector<std::tuple<int32_t, int32_t, bool>>& tasks) {
    // Builds the server's list in the order given, so a test can send tasks unsorted. The field d
    // is 1 for a claimed task, b is its progress, and c stays 0.
    Json list = Json::array();
    for (const auto& [id, times, claimed] : tasks)
      list.push_back(Json{{"a", id}, {"b", times}, {"c", 0}, {"d", claimed ? 1 : 0}});
    Respond(Json{{"pd", 1217}, {"a", list}}.dump());
    RunFrames(3);
  }
  EverydayTaskPanel* Panel() const { return ui->GetPanelComponentById<EverydayTaskPanel>(PANEL_ID::EverydayTaskPanel); }
  // Looks among the bars the list holds at the moment. Inactive bars are skipped, since they are
  // not on show even if they still refer to a task. Null means that the task is not listed or the
  // screen is not open.
  EverydayTaskBar* BarOf(int32_t taskId) const {
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<EverydayTaskBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->taskVo && bar->taskVo->taskId == taskId)
          return bar;
    return nullptr;
  }
  // Which buttons a row shows, joined by "+".
  std::string ButtonsOf(int32_t taskId) const {
    EverydayTaskBar* bar = BarOf(taskId);
    if (!bar) return "no row";
    // Names are joined so that a surplus button shows up as "go+claim" and fails the comparison.
    // An empty result means a row without buttons, unlike "no row".
    std::string shown;
    for (const auto& [name, object] :
         {std::pair{"go", bar->btnGo.Get()}, std::pair{"share", bar->btnShare.Get()},
          std::pair{"claim", bar->btnLingQu.Get()}, std::pair{"claimed", bar->objYiLingQu.Get()}})
      if (object && object->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown;
  }
  // Collects the ids sent with packet 59, the claim request used by task rows and boxes alike. A
  // packet without an id gives -1 and so cannot pass unnoticed.
  std::vector<int32_t> TaskSends() const {
    std::vector<int32_t> out;
    for (const Sent& s : sends)
      if (s.packet.value("pktId", 0) == 59) out.push_back(s.packet.value("id", -1));
    return out;
  }
  std::vector<std::pair<int32_t, int32_t>> jumps;
};

TEST_F(EverydayTaskPanelTest, TasksSortClaimableUnfinishedClaimedAndEachRowShowsItsOneButton) {
  // Sent in the order claimed, claimable, unfinished, so the expected order 7, 3, 5 can only come
  // from sorting. With 2 needed, task 7 is finished and task 3 stands at 1.
  Respond1217({{5, 2, true}, {7, 2, false}, {3, 1, false}});
  UiObject screen = Open(PANEL_ID::EverydayTaskPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  std::vector<int32_t> order;
  // Takes the order from the model's own list, which has been sorted by now.
  for (const auto& t : models->everydayTaskModel->dailyTask) order.push_back(t->taskId);
  EXPECT_EQ(order, (std::vector<int32_t>{7, 3, 5}));
  EXPECT_EQ(ButtonsOf(7), "claim");
  EXPECT_EQ(ButtonsOf(3), "go");
  EXPECT_EQ(ButtonsOf(5), "claimed");
  EXPECT_EQ(UiObject(BarOf(3)->gameObject()).Find("txtTime").Text(), "1/2");
  EXPECT_EQ(UiObject(BarOf(3)->gameObject()).Find("txtJiFen").Text(), "10活跃度");
  EXPECT_TRUE(screen.Find("ptDaily").Active());
  ASSERT_TRUE(UiObject(BarOf(3)->btnGo.Get()).Click());
  ASSERT_TRUE(UiObject(BarOf(7)->btnLingQu.Get()).Click());
  RunFrames(2);
  // One jump with task 3's type 8, and one claim for task 7 below: neither button does the other's
  // work.
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{8, 0}}));
  EXPECT_EQ(TaskSends(), (std::vector<int32_t>{7}));
}

TEST_F(EverydayTaskPanelTest, AShareTaskShowsShareUntilFinishedThenClaim) {
  struct Case {
    int32_t times;
    std::string buttons;
  };
  for (const Case& c : {Case{0, "share"}, Case{1, "claim"}}) {
    SCOPED_TRACE(c.buttons);
    Respond1217({{9, c.times, false}});
    // The flag is set on the task held by the model, so the record must have arrived first and the
    // screen must open afterwards.
    models->everydayTaskModel->GetTaskById(9)->open = true;  // sharing offered
    ASSERT_TRUE(Open(PANEL_ID::EverydayTaskPanel));
    RunFrames(3);
    EXPECT_EQ(ButtonsOf(9), c.buttons);
    if (c.times == 0) {
      ASSERT_TRUE(UiObject(BarOf(9)->btnShare.Get()).Click());
      EXPECT_TRUE(Shown(PANEL_ID::SharePanel));
      // Sharing opens its own panel and does not go through the jump.
      EXPECT_TRUE(jumps.empty());
      ui->DestroyInt(PANEL_ID::SharePanel);
    }
    // Closed at the end of the round, so that the next progress is shown by a newly opened screen.
    ui->DestroyInt(PANEL_ID::EverydayTaskPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayTaskPanelTest, ThePointsBarReadsTheLastRecordAndOnlyBoxesWithARecordAreFilled) {
  // Thresholds 0, 50 and 100; 40 points.
  Respond1217({{31, 40, true}, {32, 40, false}, {33, 40, false}});
  UiObject screen = Open(PANEL_ID::EverydayTaskPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  EverydayTaskPanel* panel = Panel();
  // The last record's threshold is the full length of the bar: 40 of 100 points fill 0.4.
  EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount, 0.4f);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "40");
  // The screen has five boxes and the message three box records, so the last two must stay without
  // a task.
  ASSERT_EQ(panel->box.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel->box[i]->everyDayTaskVo != nullptr, i < 3) << i;
  // Box 0 was claimed and box 1 still lacks 10 of its 50 points, which gives the two different
  // marks.
  EXPECT_TRUE(screen.Find("boxes/box0/objYiLingQu").Active());
  EXPECT_TRUE(screen.Find("boxes/box1/objWeiLingQu").Active());
  // Claimed: a tip; below the threshold: the reward's detail; nothing is sent for either.
  ui->ClearTips();
  ASSERT_TRUE(screen.Find("boxes/box0").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"已领取。"}));
  ASSERT_TRUE(screen.Find("boxes/box1").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ItemInfoPanel));
  EXPECT_TRUE(TaskSends().empty());
  ui->DestroyInt(PANEL_ID::ItemInfoPanel);
  RunFrames(3);
  // Reaching the threshold makes the box claimable with the task request.
  Respond1217({{32, 50, false}});
  // The message held task 32 alone, yet it is still box 1: the record was updated in place and the
  // other boxes kept theirs.
  EXPECT_TRUE(screen.Find("boxes/box1/objKeLingQu").Active());
  ASSERT_TRUE(screen.Find("boxes/box1").Click());
  RunFrames(2);
  EXPECT_EQ(TaskSends(), (std::vector<int32_t>{32}));
}

TEST_F(EverydayTaskPanelTest, WithoutPointsRecordsTheBarIsEmptyAndATaskWithoutItsRowIsNotListed) {
  // Task 404 has no row in the table, and no box task is sent, so the points bar has nothing to
  // read.
  Respond1217({{3, 1, false}, {404, 1, false}});
  UiObject screen = Open(PANEL_ID::EverydayTaskPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, 0.0f);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "0");
  EXPECT_NE(BarOf(3), nullptr);
  EXPECT_EQ(BarOf(404), nullptr);
  // The weekly tab has no records and stays empty.
  Panel()->OnSelect(1);
  RunFrames(3);
  // The daily row must be gone after the switch, not left over from the first tab.
  EXPECT_EQ(BarOf(3), nullptr);
  EXPECT_FALSE(screen.Find("ptWeekly").Active());
}

TEST_F(EverydayTaskPanelTest, GoTowardsALockedFeatureDoesNothingAndTowardsAnOpenOneOpensIt) {
  // With the slot empty, a tap on "go" runs JumpTool's own code, including the check that this
  // test is about.
  HotFix::MethodSlot<&JumpTool::Jump>().Clear();  // the real jump and its unlock check
  struct Case {
    bool open;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.open);
    SystemOpenVo gate;
    gate.panelId = PANEL_ID::XueZhanChallengePanel, gate.open = c.open;
    // Replaces the whole list with one gate, so the locked entry of the first round cannot linger
    // into the second.
    models->systemOpenModel->systemOpenVos = {gate};
    Respond1217({{11, 0, false}});
    ASSERT_TRUE(Open(PANEL_ID::EverydayTaskPanel));
    RunFrames(3);
    ASSERT_EQ(ButtonsOf(11), "go");
    ASSERT_TRUE(UiObject(BarOf(11)->btnGo.Get()).Click());
    // Gives the screen time to open. In the locked round the same wait would let a wrongly opened
    // screen show itself.
    RunFrames(10);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::XueZhanChallengePanel), c.open);
    ui->DestroyInt(PANEL_ID::XueZhanChallengePanel);
    ui->DestroyInt(PANEL_ID::EverydayTaskPanel);
    RunFrames(3);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
