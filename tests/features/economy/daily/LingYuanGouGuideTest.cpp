// The zero-cost offer screen's hand-over to the exploration task list when it closes, over the
// exploration main screen with its task list (the exploration tests' fixture), the features'
// install and the real models.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/tasks/TaskListFixture.h"
#include "features/FeaturesInstall.h"
#include "features/economy/daily/LingYuanGouPanel.h"
#include "models/events/DaTieModel.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {
namespace {

using P = LingYuanGouPanel;

// Closes the offer screen over an open task list and records which task rows have their click
// handler called as a result. The handler is hooked just before the close and released before the
// result is compared. The hook captures the fixture, so it must not outlive it.
class LingYuanGouGuideTest : public TaskListTest {
 protected:
  void AddAssets() override {
    TaskListTest::AddAssets();
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::LingYuanGouPanel));
    auto offers = std::make_shared<StaticLingYuanGouPool>();
    StaticLingYuanGouVo offer;
    // No reply marks this offer refunded, so the screen has something to show and stays open until
    // the test closes it.
    offer.id = 1, offer.price = 300, offer.sec = 90, offer.reward = DropVo::GetList("3|1|300");
    offers->datapool.push_back(offer);
    tables->staticLingYuanGouPool = offers;
  }
  void TearDown() override {
    // A failed ASSERT leaves the test with the hook still filled, so it is emptied here as well.
    VEYRUN_HOTFIX_FILL(&TanSuoSmallTaskBar::BtnClick, nullptr);
    TaskListTest::TearDown();
    features.End();
  }
  // Task rows tapped from now on, by task id.
  void RecordTaps() {
    VEYRUN_HOTFIX_FILL(&TanSuoSmallTaskBar::BtnClick, [this](TanSuoSmallTaskBar* row, Engine::GameObject*) {
      // A row without a task is recorded as 0, not skipped, so the tap still shows up in the
      // comparison.
      tapped.push_back(row->tanSuoTaskVo ? row->tanSuoTaskVo->id : 0);
    });
  }

  InstallScope features;
  std::vector<int32_t> tapped;
};

TEST_F(LingYuanGouGuideTest, ClosingAfterTheFirstSmithingGameTapsTheFirstTasksRow) {
  struct Case {
    const char* name;
    std::vector<int32_t> finished;
    int32_t games;
    bool tapsRow;
  };
  const Case cases[] = {
      {"task done, one game", {P::kGuideFinishedTask}, 1, true},
      {"task done, two games", {P::kGuideFinishedTask}, 2, false},
      {"task not done", {}, 1, false},
  };
  AddRow({.id = P::kGuideRowTask, .conditions = "2|0|5"});
  AddRow({.id = 11000001, .conditions = "2|0|5"});
  ASSERT_NE(OpenList(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reply names the other task first: tapping whatever the reply lists first would record
    // 11000001 and fail.
    RespondTasks({{11000001, 0}, {P::kGuideRowTask, 0}}, c.finished);
    ASSERT_NE(RowOf(P::kGuideRowTask), nullptr);
    Models().daTieModel->gameTime = c.games;
    ASSERT_TRUE(Open(PANEL_ID::LingYuanGouPanel));
    // Recording starts once the screen is up, so taps made while it opens do not count.
    tapped.clear();
    RecordTaps();
    ui->DestroyInt(PANEL_ID::LingYuanGouPanel);
    ASSERT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel); }));
    RunFrames(2);
    VEYRUN_HOTFIX_FILL(&TanSuoSmallTaskBar::BtnClick, nullptr);
    EXPECT_EQ(tapped, c.tapsRow ? std::vector<int32_t>{P::kGuideRowTask} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace Veyrun::Testing
