// The tower event's tasks: the order of the rows, each row's state and bar, the claim, and the
// event's countdown.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinTaskPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/exploration/WuJinTaskModel.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Feeds the tower event's task list to the client as server messages and reads the rows back from
// the panel. SetUp() provides four tasks with a target of 10 each, Tasks() wraps a list and an end
// time into the message, and Rows() and Bar() look at the bars the list really built. The message
// has to be handled before the panel opens or some frames before the rows are read, which is why
// frames run in between.
class WuJinTaskPanelTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    auto rows = std::make_shared<StaticEverydayTaskPool>();
    for (int32_t id = 1; id <= 4; ++id) {
      StaticEverydayTaskVo row;
      // param2 is the target shown after the slash, and activeType is the jump type the go button
      // passes on.
      row.id = id, row.activeType = 79, row.param2 = 10, row.desc = "任务" + std::to_string(id);
      rows->datapool.push_back(row);
    }
    tables->staticWuJinTaskPool = rows;
  }
  // In each entry a is the task id, b the progress and d whether it has been claimed; the outer c
  // is the end of the event in milliseconds.
  static std::string Tasks(const std::string& list, int64_t end) {
    return R"({"pd":1222,"a":)" + list + R"(,"b":0,"c":)" + std::to_string(end) + "}";
  }
  WuJinTaskPanel* Panel() const { return ui->GetPanelComponentById<WuJinTaskPanel>(PANEL_ID::WuJinTaskPanel); }
  // The task ids of the rows in list order, with their shown button ("go", "claim", "claimed").
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (!list) return out;
    for (const auto& ref : list->bars) {
      auto* bar = dynamic_cast<WuJinTaskBar*>(ref.Get());
      // The list may hold bars that are hidden or have no task yet; they are not rows and are left
      // out.
      if (!bar || !bar->gameObject()->activeSelf() || !bar->taskVo) continue;
      // The claimed mark is tested first, so it decides when several of the objects are active.
      const char* state = bar->objYiLingQu.Get()->activeSelf() ? "claimed"
                          : bar->btnLingQu.Get()->activeSelf() ? "claim"
                                                               : "go";
      out.push_back(std::to_string(bar->taskVo->taskId) + ":" + state);
    }
    return out;
  }
  // Null when no bar shows this task.
  WuJinTaskBar* Bar(int32_t taskId) const {
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<WuJinTaskBar*>(ref.Get()); bar && bar->taskVo && bar->taskVo->taskId == taskId)
          return bar;
    return nullptr;
  }
};

TEST_F(WuJinTaskPanelTest, UnclaimedCompleteTasksComeFirstInIdOrderAndAClaimedOneDropsToTheEnd) {
  Start();
  // The tasks arrive in the order 4, 3, 2, 1, 9, so the sorted result cannot come from the
  // message. Task 4 has exactly 10 of 10 and counts as complete. Task 9 is not in the table; it is
  // logged and dropped without disturbing the others.
  Respond(Tasks(R"([{"a":4,"b":10,"c":0,"d":false},{"a":3,"b":2,"c":0,"d":false},)"
                R"({"a":2,"b":12,"c":0,"d":false},{"a":1,"b":1,"c":0,"d":false},{"a":9,"b":1,"c":0,"d":false}])",
                kNow + 86400000));
  RunFrames(2);
  UiObject panel = Open(PANEL_ID::WuJinTaskPanel);
  ASSERT_TRUE(panel);
  RunFrames(3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2:claim", "4:claim", "1:go", "3:go"}));
  EXPECT_TRUE(log->Contains("task 9 has no row"));
  // Above its target the task is complete and its bar full.
  WuJinTaskBar* over = Bar(2);
  ASSERT_NE(over, nullptr);
  // The fill is progress over target and is not capped: 12 / 10 gives 1.2.
  EXPECT_GT(over->imgProgress.Get()->fillAmount, 1.0f);
  EXPECT_EQ(UiObject(over->gameObject()).Find("txtTime").Text(), "12/10");
  ASSERT_TRUE(UiObject(over->gameObject()).Find("btnLingQu").Click());
  RunFrames(2);
  ASSERT_FALSE(sent.empty() && towerSends.empty());
  bool claimed = false;
  // The claim is searched for by its packet and task id, so other requests sent meanwhile do not
  // matter.
  for (const TowerSend& s : towerSends)
    if (s.json.value("pktId", 0) == 64 && s.json.value("id", 0) == 2) claimed = true;
  EXPECT_TRUE(claimed);
  // The answer names only task 2. The other three rows must stay, so the message updates the tasks
  // it lists and does not replace the whole set. The open panel has to reorder itself without
  // being opened again.
  Respond(Tasks(R"([{"a":2,"b":12,"c":0,"d":true}])", kNow + 86400000));
  RunFrames(3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"4:claim", "1:go", "3:go", "2:claimed"}));
}

TEST_F(WuJinTaskPanelTest, TheGoButtonJumpsToTheTasksFeature) {
  Start();
  std::vector<std::pair<int32_t, int32_t>> jumps;
  // The recorder replaces the real jump, so no other screen opens. It refers to the local jumps,
  // so the slot is cleared right after the click, before the list goes out of scope.
  HotFix::MethodSlot<&JumpTool::Jump>().Fill(
      [&jumps](int32_t type, int32_t param) { jumps.emplace_back(type, param); });
  Respond(Tasks(R"([{"a":3,"b":2,"c":0,"d":false}])", kNow + 86400000));
  RunFrames(2);
  ASSERT_TRUE(Open(PANEL_ID::WuJinTaskPanel));
  RunFrames(3);
  WuJinTaskBar* bar = Bar(3);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(UiObject(bar->gameObject()).Find("btnGo").Click());
  HotFix::MethodSlot<&JumpTool::Jump>().Clear();
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{79, 0}}));
}

TEST_F(WuJinTaskPanelTest, TheCountdownShowsWholeDaysHoursAndMinutesAndStopsAtZero) {
  struct Case {
    int64_t remainingMs;
    const char* text;
  };
  // The time left is cut to whole minutes. 26 h 3 min reads as 1 day, 2 hours and 3 minutes, and
  // an end 5 s in the past gives zeros instead of negative numbers. One minute less than 31 days
  // must still read 30 days.
  const Case cases[] = {
      {(26 * 3600 + 3 * 60) * 1000LL, "1天 02时 03分"},
      {-5000, "0天 00时 00分"},
      // The last minute a month's calendar day still counts the days: 30 days 23:59 left.
      {(31LL * 86400 - 60) * 1000, "30天 23时 59分"},
      // A month or more does not wrap: a calendar day would read 0 and 9 here.
      {31LL * 86400000, "31天 00时 00分"},
      {40LL * 86400000, "40天 00时 00分"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The end time is written straight into the model before the panel opens, so each case starts
    // from its own remaining time.
    models->wuJinTaskModel->endTime = now + c.remainingMs;
    UiObject panel = Open(PANEL_ID::WuJinTaskPanel);
    ASSERT_TRUE(panel);
    RunFrames(2);
    EXPECT_EQ(panel.Find("txtCountDown").Text(), c.text);
    ui->Destroy(PANEL_ID::WuJinTaskPanel);
    RunFrames(40);
  }
}

TEST_F(WuJinTaskPanelTest, TheHomeCityHidesItsModelWhileTheScreenIsOpen) {
  Start();
  std::vector<bool> hides;
  // Payloads that do not hold a bool are ignored, so hides records just the on and off signals in
  // order.
  const auto listener = CallBackFunctionWithObject::Named(this, "Test.Hide", [&hides](const Payload& p) {
    if (const bool* b = p.As<bool>()) hides.push_back(*b);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  UiObject panel = Open(PANEL_ID::WuJinTaskPanel);
  ASSERT_TRUE(panel);
  ui->Destroy(PANEL_ID::WuJinTaskPanel);
  // The listener stays registered while the closing runs, so the signal that shows the model again
  // is still caught. It is removed afterwards because it refers to the local hides.
  RunFrames(40);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
  EXPECT_EQ(hides, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
