// The pass task screen over the real models, a small task table and the features' install: the
// order of the tasks, each row's state and buttons, claim all, the repeated header and a pass
// message that is partly unreadable.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/PassFixture.h"
#include "features/economy/pass/ZhanLingTaskBar.h"
#include "features/economy/pass/ZhanLingTaskPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;

class ZhanLingTaskPanelTest : public PassTest {
 protected:
  // The hot-fix slot is shared and outlives the test, while the function put into it refers to a
  // local. Clearing it here also covers a test that an assertion ends early.
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Clear();
    PassTest::TearDown();
  }
  UiObject OpenTasks() {
    UiObject screen = Open(PANEL_ID::ZhanLingTaskPanel);
    RunFrames(2);
    return screen;
  }
  ZhanLingTaskPanel* Panel() const { return ui->GetPanelComponentById<ZhanLingTaskPanel>(PANEL_ID::ZhanLingTaskPanel); }
  // Null while the panel is not open. Listed then gives an empty list and BarOf gives null.
  EndlessScrollView* List() const { return Panel() ? Panel()->scrollView.Get() : nullptr; }
  // The task ids in list order.
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    // Reads the list's records and not its bars, so tasks without a bar on screen are included.
    // Records that hold no task are skipped.
    if (EndlessScrollView* list = List())
      for (const auto& record : list->datas)
        if (const auto* task = record->data.As<std::shared_ptr<ZhanLingTaskVo>>()) ids.push_back((*task)->id);
    return ids;
  }
  // Searches by task id, not by position, because sorting moves the rows. Bars that are inactive
  // or hold no task are passed over.
  ZhanLingTaskBar* BarOf(int32_t id) const {
    if (EndlessScrollView* list = List())
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<ZhanLingTaskBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->zhanLingTaskVo && bar->zhanLingTaskVo->id == id)
          return bar;
    return nullptr;
  }
};

// With a target of 5, tasks 2 (9/5) and 7 (5/5) are claimable, 3 (1/5) is unfinished and 5 is
// claimed. Task 5 is also complete, so the claimed flag has to outweigh the progress.
TEST_F(ZhanLingTaskPanelTest, TasksListClaimableThenUnfinishedThenClaimedEachById) {
  for (int32_t id : {2, 3, 5, 7}) AddTaskRow(id, 5);
  // Added in an order that fits neither the ids nor the expected result, so an unsorted list
  // cannot pass.
  AddTask(5, 5, true);
  AddTask(3, 1, false);
  AddTask(7, 5, false);
  AddTask(2, 9, false);
  OpenTasks();
  EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 7, 3, 5}));
  // The sort works on the model's own vector, so other readers of the tasks see the new order too.
  std::vector<int32_t> model;
  for (const auto& task : models->zhanLingModel->tasks) model.push_back(task->id);
  EXPECT_EQ(model, (std::vector<int32_t>{2, 7, 3, 5})) << "the model's own list is sorted";
}

TEST_F(ZhanLingTaskPanelTest, EachRowShowsItsProgressAndTheButtonOfItsState) {
  struct Case {
    const char* name;
    int32_t num;
    bool claimed;
    const char* progress;
    float fill;
    bool go, claim, mark;
  };
  // The bar is progress over target, held at 1: 8/5 fills it, 2/5 gives 0.4. The text keeps the
  // real number, so 8/5 is shown uncut. Exactly one of button go, button claim and the mark is
  // active.
  const Case cases[] = {
      {"progress above the target is claimable with a full bar", 8, false, "[FFE8A1]([-][90FF7F]8[-][FFE8A1]/5)[-]",
       1.0f, false, true, false},
      {"exactly the target is claimable", 5, false, "[FFE8A1]([-][90FF7F]5[-][FFE8A1]/5)[-]", 1.0f, false, true, false},
      {"below the target goes to the feature", 2, false, "[FFE8A1]([-][90FF7F]2[-][FFE8A1]/5)[-]", 0.4f, true, false,
       false},
      {"claimed shows the mark only", 5, true, "[FFE8A1]([-][90FF7F]5[-][FFE8A1]/5)[-]", 1.0f, false, false, true},
  };
  AddTaskRow(4, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's task replaces the former one; otherwise two tasks with id 4 would be in the model
    // and BarOf could find the wrong one.
    models->zhanLingModel->tasks.clear();
    AddTask(4, c.num, c.claimed);
    OpenTasks();
    ZhanLingTaskBar* bar = BarOf(4);
    ASSERT_NE(bar, nullptr);
    UiObject row(bar->gameObject());
    EXPECT_EQ(row.Find("txtDesc").Text(), "任务4");
    EXPECT_EQ(row.Find("txtJiFen").Text(), "40战令经验");
    EXPECT_EQ(row.Find("txtProgress").Text(), c.progress);
    EXPECT_FLOAT_EQ(bar->imgProgress->fillAmount, c.fill);
    EXPECT_EQ(row.Find("btnGo").Active(), c.go);
    EXPECT_EQ(row.Find("btnLingQu").Active(), c.claim);
    EXPECT_EQ(row.Find("objYiLingQu").Active(), c.mark);
    ui->DestroyInt(PANEL_ID::ZhanLingTaskPanel);
    RunFrames(3);
  }
}

// Task 3 stands at 1/5 and shows the go button, task 6 at 5/5 and shows the claim button, so both
// buttons are reached on one screen.
TEST_F(ZhanLingTaskPanelTest, GoJumpsByTheTasksTypeAndClaimSendsItsId) {
  AddTaskRow(3, 5);
  AddTaskRow(6, 5);
  AddTask(3, 1, false);
  AddTask(6, 5, false);
  std::vector<std::pair<int32_t, int32_t>> jumps;
  // The filled slot takes the place of the real jump and records its arguments, so no other
  // feature opens during the test.
  VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Fill([&](int32_t type, int32_t param) { jumps.emplace_back(type, param); });
  OpenTasks();
  ASSERT_TRUE(UiObject(BarOf(3)->gameObject()).Find("btnGo").Click());
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{13, 0}}));
  ASSERT_TRUE(UiObject(BarOf(6)->gameObject()).Find("btnLingQu").Click());
  // The exact list also shows that the go button sent nothing to the server.
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::FINISH_TASK, 6}}));
}

// Neither a complete but claimed task nor one at 4/5 is claimable, so the first press just tips.
// The message then lifts task 2 to 5/5, and the second press sends.
TEST_F(ZhanLingTaskPanelTest, ClaimAllSendsOnlyWithAClaimableTask) {
  AddTaskRow(1, 5);
  AddTaskRow(2, 5);
  AddTask(1, 5, true);
  AddTask(2, 4, false);
  UiObject screen = OpenTasks();
  ASSERT_TRUE(screen.Find("btnYiJianLingQu").Click());
  RunFrames(2);
  EXPECT_TRUE(PassSends().empty());
  // Must hold before back() is read, which is undefined on an empty vector.
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "当前没有可以领取的奖励");
  // Arrives while the screen is open, so claim all must judge the tasks as they are now and not as
  // they were on opening.
  Respond(PassMessage(0, 0, {}, {}, false, {{1, 5, true}, {2, 5, false}}));
  RunFrames(2);
  ASSERT_TRUE(screen.Find("btnYiJianLingQu").Click());
  // Claim all sends one request with 0 in place of a task id, however many tasks are claimable.
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::YIJIAN_TASK, 0}}));
}

TEST_F(ZhanLingTaskPanelTest, TheHeaderRepeatsThePassLevelAndExperience) {
  SetLevels(3);
  SetPass(1, false, {}, {}, 70);
  UiObject screen = OpenTasks();
  EXPECT_EQ(screen.Find("txtNowLevel").Text(), "1");
  EXPECT_EQ(screen.Find("txtExp").Text(), "[90FF7F]70[-][FFE8A1]/100[-]");
  EXPECT_TRUE(screen.Find("btnBuyLevel").Active());
  // Level 3 is the last of the three levels, so the experience gives way to the top-level text and
  // the level purchase goes away, as on the pass screen.
  Respond(PassMessage(3, 0, {}, {}, false));
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtExp").Text(), "[FFE8A1]已满级[-]");
  EXPECT_FALSE(screen.Find("btnBuyLevel").Active());
}

TEST_F(ZhanLingTaskPanelTest, AtTheMonthsEndTheCountdownTurnsToTheNextOne) {
  // 1 February 2025 00:00 at UTC+8; February has 28 days.
  constexpr int64_t kFebruary = 1738339200000;
  UiObject screen = OpenTasks();
  ASSERT_NE(Panel(), nullptr);
  // The server clock runs on with the frames' real time, so the moment is read at once.
  DataPool::instance->SetServerTime(kFebruary);
  Panel()->Update();
  // The moment is the first of the new month, so a full February is left: 28 × 24 = 672 hours. No
  // pass levels are set, so the countdown works without them.
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "672:00:00");
}

TEST_F(ZhanLingTaskPanelTest, APassMessageWithABadTaskAndAMissingKeyKeepsWhatItCannotRead) {
  SetLevels(3);
  // Gives the model an experience of 70 beforehand, a value that would be lost if a missing key
  // were read as 0.
  SetPass(1, false, {}, {}, 70);
  for (int32_t id : {1, 2}) AddTaskRow(id, 5);
  UiObject screen = OpenTasks();
  // "b" (experience) is left out and one task has no readable id.
  Respond(R"({"pd":1225,"a":2,"c":[],"d":[],"e":false,)"
          R"("als":[{"id":"x","num":1},{"id":2,"num":5,"param":0,"hadGetReward":false}]})");
  RunFrames(2);
  // The readable keys of the same message are still applied: the level moves from 1 to 2 although
  // another key is missing.
  EXPECT_EQ(screen.Find("txtNowLevel").Text(), "2");
  EXPECT_EQ(screen.Find("txtExp").Text(), "[90FF7F]70[-][FFE8A1]/100[-]") << "the experience held is kept";
  // One unreadable task drops out by itself and does not take the rest of the task list with it.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace Veyrun::Testing
