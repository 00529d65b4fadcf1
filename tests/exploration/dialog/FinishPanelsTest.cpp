// The progress notice (3015) and the map-finish panel (437) as the exploration layer registers
// them, opened through the exploration model's seam: a task record whose condition moves on and
// the report of a map's final task open the real panels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StoryFixture.h"

#include "exploration/ui/dialog/TanSuoFinishFlyPanel.h"
#include "exploration/ui/dialog/TanSuoFinishPanel.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// Opens the two finish panels through model calls or the screens seam and reads the texts the
// player would see. The base fixture supplies the world, the map table and the task rows that
// AddTask creates; both panels find their texts through those rows. The notice is refreshed in
// place and closes by itself, while the map-finish panel stays until its button is clicked or
// until it finds no text to show.
constexpr int32_t kFly = PANEL_ID::TanSuoFinishFlyPanel;
constexpr int32_t kFinish = PANEL_ID::TanSuoFinishPanel;
constexpr int32_t kTowerTask = 800;
constexpr int32_t kFinalTask = 810;
constexpr int32_t kNextTask = 811;
constexpr int32_t kTowerFloor = 4;  // condition kind: the endless tower's cleared floor

// Tower task 800 asks for 5 floors; final task 810 leads on to 811, whose second desc item is the
// map-finish text.
class FinishPanelsTest : public StoryTest {
 public:
  void SetUp() override {
    StoryTest::SetUp();
    UsePrefab(PathOf(kFly));
    UsePrefab(PathOf(kFinish));
    StaticTanSuoTaskVo& tower = AddTask(kTowerTask, {"攀登高塔"});
    tower.condition = {Condition(kTowerFloor, 0, 5, "")};
    // Its own second desc item must not appear: the panel shows the text of the first id in
    // nextTaskId.
    AddTask(kFinalTask, {"最后的任务", "不应显示"}).nextTaskId = {kNextTask, kFinalTask};
    // A raw string, so each break reaches the panel as a backslash and the letter n, which the
    // panel has to turn into a line break itself.
    AddTask(kNextTask, {"下一张地图", R"(雾海已经散去。\n新的旅程\n开始了。)"});
    StartWorld();
  }

  static StaticTanSuoTaskCondition Condition(int32_t type, int32_t id, int64_t num, std::string desc) {
    StaticTanSuoTaskCondition c;
    c.type = type;
    c.id = id;
    c.num = num;
    c.desc = std::move(desc);
    return c;
  }
  // The open notice, or null.
  TanSuoFinishFlyPanel* Notice() const { return ui->GetPanelComponentById<TanSuoFinishFlyPanel>(kFly); }
  // The notice opened through the seam and shown once with `condition` at `progress`.
  TanSuoFinishFlyPanel* ShowNotice(const StaticTanSuoTaskCondition& condition, int32_t progress) {
    // The callback can be handed null, so Create is guarded; if the notice is already open the
    // wait below ends at once.
    ModelServices::TanSuoScreensSeam::Get().OpenFinishFlyPanel([&](ITanSuoFinishFlyPanel* panel) {
      if (panel) panel->Create(Task(kTowerTask), condition, progress);
    });
    EXPECT_TRUE(RunUntil([&] { return Notice() != nullptr; }));
    return Notice();
  }
};

// The in-progress and completed looks: which group shows and what it says.
TEST_F(FinishPanelsTest, TheNoticeShowsTheSmallLookUntilTheCountIsReached) {
  struct Case {
    const char* label;
    std::string desc;
    int32_t progress;
    bool small;
    const char* name;
    const char* count;
  };
  const Case cases[] = {
      {"3 of 5", "击败山贼", 3, true, "击败山贼", "  (3/5)"},
      {"0 of 5, named by the task", "", 0, true, "攀登高塔", "  (0/5)"},
      {"5 of 5", "击败山贼", 5, false, "击败山贼", "  （已完成)"},
      {"past the goal", "", 7, false, "攀登高塔", "  （已完成)"},
  };
  // An empty desc falls back to the task's first desc item. Progress 7 against a goal of 5 takes
  // the completed look like 5 does, with no 7/5 shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(ShowNotice(Condition(kTowerFloor, 0, 5, c.desc), c.progress));
    UiObject notice(ui->GetPanelById(kFly));
    EXPECT_EQ(notice.Find("groupSmall").Active(), c.small);
    EXPECT_EQ(notice.Find("groupBig").Active(), !c.small);
    const char* look = c.small ? "groupSmall/widgetSmall/" : "groupBig/widgetBig/";
    EXPECT_EQ(notice.Find(std::string(look) + (c.small ? "txtName1" : "txtName2")).Text(), c.name);
    EXPECT_EQ(notice.Find(std::string(look) + (c.small ? "txtProgress1" : "txtProgress2")).Text(), c.count);
  }
}

TEST_F(FinishPanelsTest, TwoUpdatesWithinThreeSecondsKeepOneNoticeThatClosesThreeSecondsAfterTheSecond) {
  TanSuoFinishFlyPanel* first = ShowNotice(Condition(kTowerFloor, 0, 5, ""), 3);
  ASSERT_TRUE(first);
  // The 2 s put the second update inside the first's 3 s. Had the timer not started again, the
  // notice would be gone at 3 s, well before the check at 4.85 s.
  RunSeconds(2);
  ASSERT_EQ(ShowNotice(Condition(kTowerFloor, 0, 5, ""), 4), first) << "the open notice is refreshed";
  EXPECT_EQ(UiObject(ui->GetPanelById(kFly)).Find("groupSmall/widgetSmall/txtProgress1").Text(), "  (4/5)");
  RunSeconds(2.85f);
  EXPECT_TRUE(ui->HadOpenPanel(kFly)) << "4.85 s after the first, 2.85 s after the second";
  RunSeconds(0.3f);
  EXPECT_FALSE(ui->HadOpenPanel(kFly));
}

TEST_F(FinishPanelsTest, ATowerFloorRisingOpensTheRealNoticeThroughTheModel) {
  auto record = std::make_shared<TanSuoTaskVo>();
  record->id = kTowerTask;
  // nowLevel is one above the floors cleared: 1 means none, and the 4 below means three, hence
  // 3/5.
  DataPool::instance->models->wujinModel->nowLevel = 1;
  record->CheckFinish();  // the first evaluation is silent
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(kFly));
  DataPool::instance->models->wujinModel->nowLevel = 4;  // floor 3 cleared
  record->CheckFinish();
  ASSERT_TRUE(RunUntil([&] { return Notice() != nullptr; }));
  UiObject notice(ui->GetPanelById(kFly));
  EXPECT_EQ(notice.Find("groupSmall/widgetSmall/txtName1").Text(), "攀登高塔");
  EXPECT_EQ(notice.Find("groupSmall/widgetSmall/txtProgress1").Text(), "  (3/5)");
}

TEST_F(FinishPanelsTest, TheFinalTaskReportOpensTheMapFinishTextOfTheNextTask) {
  maps->datapool[0].finalTaskId = kFinalTask;
  model->FinishTask(kFinalTask, -1, nullptr, nullptr, -1);
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kFinish); }));
  UiObject panel(ui->GetPanelById(kFinish));
  EXPECT_EQ(panel.Find("txtDesc").Text(), "雾海已经散去。\n新的旅程\n开始了。")
      << "the next task's desc item 1, each backslash-n a line break";
  // Longer than the notice's 3 s, so an automatic close would show.
  RunSeconds(5);
  EXPECT_TRUE(ui->HadOpenPanel(kFinish)) << "it stays until closed";
  ASSERT_TRUE(panel.Find("btnClose").Click());
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kFinish); }));
}

TEST_F(FinishPanelsTest, AMapFinishWithoutANextTaskIsLoggedAndCloses) {
  AddTask(kFinalTask + 5, {"尽头"});  // no next task
  AddTask(kFinalTask + 6, {"断链"}).nextTaskId = {kFinalTask + 99};
  struct Case {
    int32_t id;
    const char* logged;
  };
  // The ids are 815, 816 and 817: no next task, a next id 909 without a row, and no row of its
  // own.
  for (const Case c : {Case{kFinalTask + 5, "task 815 has no next task"},
                       Case{kFinalTask + 6, "the next task 909 of task 816 has no row"},
                       Case{kFinalTask + 7, "task 817 has no row"}}) {
    SCOPED_TRACE(c.logged);
    ModelServices::TanSuoScreensSeam::Get().OpenFinishPanel([&](ITanSuoFinishPanel* panel) {
      ASSERT_NE(panel, nullptr);
      panel->Create(c.id);
    });
    ASSERT_TRUE(RunUntil([&] { return log->Count(c.logged) > 0; }));
    EXPECT_EQ(log->Count(c.logged), 1u);
    // A panel still loading would turn up during the next case, so the case ends when it is
    // neither open nor on its way.
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kFinish) && !ui->IsLoading(kFinish); }));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
