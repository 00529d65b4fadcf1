// The task list panel (85) opened from the side list's task button: its rows, their order and
// texts, the kept selection, the detail with its rewards and the track button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "exploration/tasks/TaskListFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using P = TanSuoTaskListPanel;
using R = TanSuoTaskListBar;

// Adds the item rows that the reward test needs and the way in and out of the panel. Panel and
// side list are kept apart, so a test can close the panel and open it again on the same screen.
class TaskListPanelTest : public TaskListTest {
 protected:
  // The base call comes first because it creates the itemPool filled here. Items 800 and 801
  // differ in subtype, so one is filtered from the rewards and the other is not.
  void AddAssets() override {
    TaskListTest::AddAssets();
    StaticItemVo hidden;
    hidden.recordId = 800;
    hidden.subType = P::kHiddenItemSubType;
    itemPool->datapool.push_back(hidden);
    StaticItemVo plain;
    plain.recordId = 801;
    plain.subType = 1;
    itemPool->datapool.push_back(plain);
  }

  // The panel through the side list's task button.
  P* OpenPanel() {
    // The side list is opened on the first call and reused afterwards, so a second OpenPanel after
    // Close is just another click on the button.
    if (!list) OpenList();
    if (!list) return nullptr;
    EXPECT_TRUE(exploration.Find("groupUI/tanSuoSmallTaskComponent/transTask/btnTask").Click());
    panelObject = Shown(PANEL_ID::TanSuoTaskListPanel);
    panel = panelObject ? panelObject.get()->GetComponent<P>() : nullptr;
    EXPECT_NE(panel, nullptr);
    RunFrames(1);
    return panel;
  }
  // Reads through panel, so it is valid between OpenPanel and Close. Inactive rows are skipped,
  // which keeps hidden bars out of the counts and the order.
  std::vector<R*> Rows() const {
    std::vector<R*> rows;
    for (const auto& bar : panel->scrollView->bars)
      if (auto* row = dynamic_cast<R*>(bar.Get()); row && row->gameObject()->activeInHierarchy()) rows.push_back(row);
    return rows;
  }
  R* RowOf(int32_t id) const {
    for (R* row : Rows())
      if (row->tanSuoTaskVo && row->tanSuoTaskVo->id == id) return row;
    return nullptr;
  }
  // Clears the raw pointer, since its object has been destroyed. The static nowTaskVo is left
  // alone here, and the tests of the kept selection depend on that.
  void Close() {
    ui->DestroyInt(PANEL_ID::TanSuoTaskListPanel);
    RunFrames(3);
    panel = nullptr;
  }

  UiObject panelObject;
  P* panel = nullptr;
};

TEST_F(TaskListPanelTest, WithNothingListedTheDetailHidesAndTheButtonShowsOnlyWhileSomethingElseIsTracked) {
  for (bool trackingOther : {false, true}) {
    SCOPED_TRACE(trackingOther ? "tracking another task" : "tracking nothing");
    // The task is active in the model, but showInList keeps it out of the panel, so the list is
    // empty although the model is not.
    AddRow({.id = 9, .conditions = "2|0|1", .showInList = false});
    SetTasks({{9, 0}});
    // Task(9) has to be looked up after SetTasks, which makes a new object on each pass.
    Exploration().nowTrackingVo = trackingOther ? Task(9) : nullptr;
    OpenPanel();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(P::nowTaskVo, nullptr);
    EXPECT_FALSE(panel->objTask->activeSelf());
    EXPECT_EQ(panel->btnTarget->activeSelf(), trackingOther);
    Close();
  }
}

// Walks the three sources of the selection in one run, closing and reopening the panel in between
// so that each opening has to choose afresh.
TEST_F(TaskListPanelTest, TheTrackedTaskIsSelectedElseTheKeptOneEvenAfterItLeftElseTheFirst) {
  AddRow({.id = 1, .conditions = "2|0|1", .desc = {"甲", "甲的说明"}});
  AddRow({.id = 2, .conditions = "2|0|1", .desc = {"乙", "乙的说明"}});
  SetTasks({{1, 0}, {2, 0}});
  OpenPanel();
  EXPECT_EQ(P::nowTaskVo, Task(1)) << "nothing tracked, nothing kept: the first";
  EXPECT_TRUE(UiObject(RowOf(2)->gameObject()).Click());
  EXPECT_EQ(P::nowTaskVo, Task(2));
  EXPECT_TRUE(RowOf(2)->objSelect->activeSelf());
  EXPECT_FALSE(RowOf(1)->objSelect->activeSelf());
  EXPECT_EQ(panel->txtTaskName->text, "乙");
  EXPECT_EQ(panel->txtTaskDesc->text, "乙的说明");
  Close();
  // Task 2 is handed in meanwhile; the selection and its detail stay.
  const std::shared_ptr<TanSuoTaskVo> kept = Task(2);
  // Task 2 leaves the model here, so Task(2) would now give nullptr; the pointer held in kept is
  // what the static selection is compared with.
  SetTasks({{1, 0}});
  OpenPanel();
  EXPECT_EQ(P::nowTaskVo, kept);
  EXPECT_TRUE(panel->objTask->activeSelf());
  EXPECT_EQ(panel->txtTaskName->text, "乙");
  Close();
  // The tracked task wins over the kept one.
  Exploration().nowTrackingVo = Task(1);
  OpenPanel();
  // Task 2 is still the kept selection at this point, so getting task 1 shows that tracking takes
  // precedence.
  EXPECT_EQ(P::nowTaskVo, Task(1));
}

// The same task is tracked in each pass, and just the two follow flags change: neither, the
// progress goal, or the goal guide. The button appears in the last two passes, and clicking it
// must clear both flags.
TEST_F(TaskListPanelTest, WhileAGoalOrGuideIsFollowedTheButtonShowsAndReturnsToTaskTracking) {
  AddRow({.id = 1, .conditions = "2|0|1"});
  SetTasks({{1, 0}});
  for (int follow : {0, 1, 2}) {
    SCOPED_TRACE(follow == 0 ? "task tracked by hand" : follow == 1 ? "progress goal" : "goal guide");
    TanSuoModel& model = Exploration();
    model.nowTrackingVo = Task(1);
    model.nowTrackingStaticVo = taskPool->Hold(taskPool->GetStaticDataVo(1));
    model.progressTracking = follow == 1;
    model.mubiaoTracking = follow == 2;
    OpenPanel();
    EXPECT_EQ(panel->btnTarget->activeSelf(), follow != 0);
    // The row's mark: a followed goal does not hide it, a goal guide does.
    EXPECT_EQ(RowOf(1)->objTarget->activeSelf(), follow != 2);
    if (follow != 0) {
      // The numbers are labels that the listeners push themselves. Comparing the whole vector
      // checks that each event came exactly once and that tracking was raised before walking.
      std::vector<int32_t> raised;
      auto track = CallBackFunctionWithObject::Named(nullptr, "test.track", [&](const Payload&) { raised.push_back(100045); });
      auto walk = CallBackFunctionWithObject::Named(nullptr, "test.walk", [&](const Payload&) { raised.push_back(100128); });
      EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoTrackingTask, track);
      EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoAutoTracking, walk);
      EXPECT_TRUE(panelObject.Find("groupTask/btnTarget").Click());
      // The listeners capture raised by reference, so they must be removed before this block ends.
      EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoTrackingTask, track);
      EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoAutoTracking, walk);
      EXPECT_EQ(raised, (std::vector<int32_t>{100045, 100128}));
      EXPECT_FALSE(model.progressTracking);
      EXPECT_FALSE(model.mubiaoTracking);
      EXPECT_EQ(model.nowAssignedTrankingVo, Task(1));
      EXPECT_FALSE(panel->btnTarget->activeSelf()) << "the panel stays open and hears its own tracking";
      EXPECT_TRUE(RowOf(1)->objTarget->activeSelf());
    }
    Close();
  }
}

TEST_F(TaskListPanelTest, BuffsAndSubType4ItemsAreLeftOutOfTheRewards) {
  // Both entries of task 1 are filtered, 51 and item 800, so it shows nothing. Of the four entries
  // of task 2, item 801 and the 1|0|100 entry remain, so it shows two.
  AddRow({.id = 1, .conditions = "2|0|1", .drops = "51|3|1#5|800|2"});
  AddRow({.id = 2, .conditions = "2|0|1", .drops = "51|3|1#5|801|2#5|800|1#1|0|100"});
  SetTasks({{1, 0}, {2, 0}});
  OpenPanel();
  const auto shown = [&] {
    int n = 0;
    // Counts active items rather than the size of dropItems, because a slot may exist while
    // hidden.
    for (const auto& item : panel->dropItems) n += item && item->gameObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(P::nowTaskVo, Task(1));
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(panel->objTask->activeSelf());
  EXPECT_TRUE(UiObject(RowOf(2)->gameObject()).Click());
  EXPECT_EQ(shown(), 2);
}

// The ids are given out so that neither id order nor insertion order matches the expected result.
// Task 6 has its progress but is in state 0, so finishing does not lift it: it stays behind task 1
// by type.
TEST_F(TaskListPanelTest, HandInTasksComeFirstFinishedBeforeUnfinishedThenThoseUnderWayThenByType) {
  struct Row {
    int32_t id, state, type;
    bool finish;
  };
  const std::vector<Row> rows = {
      {1, 0, 1, false}, {2, 1, 2, false}, {3, 2, 2, false}, {4, 2, 1, true},
      {5, 1, 1, false}, {6, 0, 2, true},  {7, 2, 1, false},
  };
  std::vector<std::pair<int32_t, int32_t>> tasks;
  for (const Row& r : rows) {
    AddRow({.id = r.id, .conditions = "2|0|1", .taskType = r.type, .taskState = r.state});
    tasks.emplace_back(r.id, r.finish ? 1 : 0);
  }
  SetTasks(tasks);
  OpenPanel();
  std::vector<int32_t> order;
  for (R* row : Rows()) order.push_back(row->tanSuoTaskVo->id);
  // 4 (hand-in, finished), then 7 and 3 (hand-in, by type), 5 and 2 (under way, by type), 1 and 6.
  EXPECT_EQ(order, (std::vector<int32_t>{4, 7, 3, 5, 2, 1, 6}));
  struct Pair {
    int32_t a, b, sign;
  };
  for (const Pair& p : std::vector<Pair>{{4, 3, -1}, {3, 4, 1}, {3, 7, 1}, {2, 3, 1}, {5, 1, -1}, {1, 6, -1}, {6, 1, 1}}) {
    SCOPED_TRACE(std::to_string(p.a) + " vs " + std::to_string(p.b));
    const int32_t got = P::SortTask(*Task(p.a), *Task(p.b));
    // Reduces the result to its sign, so SortTask may return any magnitude: -5 and -1 both count
    // as -1. The pairs 4 and 3, and 1 and 6, are tried both ways round to show that swapping the
    // arguments flips the sign.
    EXPECT_EQ((got > 0) - (got < 0), p.sign);
  }
}

// The state text depends on state and progress together. State 2 reads as completable with
// progress 1 but as under way with progress 0, while state 1 stays under way even with progress 1.
// Types 2 and 3 share one line name.
TEST_F(TaskListPanelTest, RowsNameTheLineAndTheState) {
  struct Case {
    int32_t id, type, state;
    bool finish;
    const char* line;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {1, 1, 0, false, "主线", "(可接受)"}, {2, 2, 1, true, "支线", "(进行中)"},
      {3, 1, 2, true, "主线", "(可完成)"},  {4, 3, 2, false, "支线", "(进行中)"},
  };
  std::vector<std::pair<int32_t, int32_t>> tasks;
  for (const Case& c : cases) {
    AddRow({.id = c.id, .conditions = "2|0|1", .taskType = c.type, .taskState = c.state,
            .desc = {"名" + std::to_string(c.id), "说明"}});
    tasks.emplace_back(c.id, c.finish ? 1 : 0);
  }
  SetTasks(tasks);
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    R* row = RowOf(c.id);
    // Stops the test here, because the checks below dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtType->text, c.line);
    EXPECT_EQ(row->txtState->text, c.shown);
    EXPECT_EQ(row->txtTitle->text, "名" + std::to_string(c.id));
  }
}

// Runs with no tasks set, so switching tabs must work on an empty list too.
TEST_F(TaskListPanelTest, TheTabsSwapTheTaskListAndTheReview) {
  OpenPanel();
  EXPECT_TRUE(panel->groupTask->activeSelf());
  EXPECT_FALSE(panel->groupHuiGu->activeSelf());
  EXPECT_TRUE(panelObject.Find("selectGroup/tabHuiGu").Click());
  EXPECT_FALSE(panel->groupTask->activeSelf());
  EXPECT_TRUE(panel->groupHuiGu->activeSelf());
  EXPECT_TRUE(panelObject.Find("groupHuiGu/TanSuoTaskHuiGuComponent"));
  EXPECT_TRUE(panelObject.Find("selectGroup/tabTask").Click());
  EXPECT_TRUE(panel->groupTask->activeSelf());
}

// The list is redrawn on every task message; its row template is held once however often.
TEST_F(TaskListPanelTest, AThousandTaskMessagesLeaveTheRowTemplateHeldOnce) {
  for (int32_t id = 1; id <= 4; ++id) AddRow({.id = id, .conditions = "2|0|1"});
  SetTasks({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  OpenPanel();
  const std::string location = "Assets/PackageResources/" + std::string(R::kPrefabPath);
  int after100 = -1;
  for (int message = 1; message <= 1000; ++message) {
    // The progress of tasks 1 and 3 changes from message to message, cycling 0 to 2 and 0 to 1, so
    // the redraws do not all get the same data.
    RespondTasks({{1, message % 3}, {2, 0}, {3, message % 2}, {4, 0}});
    // Sampling at message 100 as well as at the end separates a count that is steady from one that
    // grows with each redraw. The starting -1 fails the check if no sample was taken.
    if (message == 100) after100 = assets->resourcePackage->ReferenceCount(location);
  }
  EXPECT_EQ(after100, 1);
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(location), 1);
  // Checks the scroll view's own handles too, since a list of handles could grow without the
  // package's count showing it.
  EXPECT_EQ(panel->scrollView->assetHandles.size(), 1u);
  EXPECT_EQ(Rows().size(), 4u);
}

}  // namespace
}  // namespace Veyrun::Testing
