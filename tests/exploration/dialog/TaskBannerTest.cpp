// The task start (77) and task-complete (67) banners as the exploration layer registers them:
// their sounds, the start banner's name and open event, and their close after two seconds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoryFixture.h"

#include "base/EventCenter.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/dialog/TanSuoTaskFinishPanel.h"
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// Also the base for the task without text: kTask + 1 is 701, the number the last test expects in
// the log line, so a new value here needs that literal changed as well.
constexpr int32_t kTask = 700;

class TaskBannerTest : public StoryTest {
 public:
  void SetUp() override {
    StoryTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::TanSuoTaskStartPanel));
    UsePrefab(PathOf(PANEL_ID::TanSuoTaskFinishPanel));
    AddTask(kTask, {"找到守灯人", "第二句"});
    StartWorld();
    RecordSounds();
    // Registered before a test opens its first panel, so `opened` holds the ids in opening order.
    // A null panel is recorded as -1, and a payload of another type is passed over.
    listeners.Listen(GameEventTypeDefine::PnOpen, [this](const Payload& p) {
      if (auto panel = p.As<Engine::Ref<BasePanel>>()) opened.push_back(panel->Get() ? panel->Get()->intPanelId : -1);
    });
  }
  void TearDown() override {
    // The listener captures `this` and writes to `opened`, so it goes before the rest of the
    // fixture is torn down.
    listeners.Clear();
    StoryTest::TearDown();
  }

  TestListeners listeners;
  std::vector<int32_t> opened;
};

TEST_F(TaskBannerTest, TheStartBannerShowsTheTargetTextAndSaysItOpened) {
  UiObject banner = Open(PANEL_ID::TanSuoTaskStartPanel);
  ASSERT_TRUE(banner);
  banner.get()->GetComponent<TanSuoTaskStartPanel>()->Create(Task(kTask));
  EXPECT_EQ(banner.Find("txtTaskName").Text(), "找到守灯人") << "desc item 0";
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::TanSuoTaskStartPanel});
  EXPECT_TRUE(banner.get()->GetComponent<TanSuoTaskStartPanel>()->ifSart) << "the common first frame runs";
}

// Both banners: their sound on the first frame, open at 1.9 s, gone by 2.1 s, and no entry of
// theirs left on the timeline.
TEST_F(TaskBannerTest, BothBannersPlayTheirSoundAndCloseAfterTwoSeconds) {
  struct Case {
    int32_t id;
    const char* sound;
  };
  for (const Case c :
       {Case{PANEL_ID::TanSuoTaskStartPanel, "UI/5-ksrw"}, Case{PANEL_ID::TanSuoTaskFinishPanel, "UI/6-wcrw"}}) {
    SCOPED_TRACE(c.id);
    // Drops what was recorded before this banner, so the comparison below sees its sound alone.
    played.clear();
    // A baseline rather than zero, since the timeline may hold entries that are not the banner's.
    const size_t entries = TimeLine::GetInstance()->Count();
    UiObject banner = Open(c.id);
    ASSERT_TRUE(banner);
    EXPECT_EQ(played, std::vector<std::string>{c.sound});
    // 1.85 s falls short of the two seconds and 1.85 + 0.25 = 2.1 s is past them, so the pair
    // brackets the close without relying on an exact frame.
    RunSeconds(1.85f);
    EXPECT_TRUE(ui->HadOpenPanel(c.id));
    RunSeconds(0.25f);
    EXPECT_FALSE(ui->HadOpenPanel(c.id));
    // The panel can be off the open list while its object still lives, so the object's end is
    // awaited before the entries are counted.
    ASSERT_TRUE(RunUntil([&] { return !banner; }));
    EXPECT_EQ(TimeLine::GetInstance()->Count(), entries);
  }
}

TEST_F(TaskBannerTest, ABannerClosedEarlyTakesItsTimerWithIt) {
  for (int32_t id : {PANEL_ID::TanSuoTaskStartPanel, PANEL_ID::TanSuoTaskFinishPanel}) {
    SCOPED_TRACE(id);
    const size_t entries = TimeLine::GetInstance()->Count();
    UiObject banner = Open(id);
    ASSERT_TRUE(banner);
    // The one entry added by opening is the timer that closes the banner.
    EXPECT_EQ(TimeLine::GetInstance()->Count(), entries + 1);
    ui->Destroy(id);
    ASSERT_TRUE(RunUntil([&] { return !banner; }));
    // A timer left behind would show here as entries + 1, and could cut short the next banner
    // opened under the same id.
    EXPECT_EQ(TimeLine::GetInstance()->Count(), entries);
    // A banner opened again gets its own two seconds.
    UiObject again = Open(id);
    ASSERT_TRUE(again);
    RunSeconds(1.85f);
    EXPECT_TRUE(ui->HadOpenPanel(id));
    RunSeconds(0.25f);
    EXPECT_FALSE(ui->HadOpenPanel(id));
    ASSERT_TRUE(RunUntil([&] { return !again; }));
  }
}

TEST_F(TaskBannerTest, AStartBannerForATaskWithoutTextIsLoggedAndEmpty) {
  // Called without strings, so the task has no item 0 to show.
  AddTask(kTask + 1);
  UiObject banner = Open(PANEL_ID::TanSuoTaskStartPanel);
  ASSERT_TRUE(banner);
  banner.get()->GetComponent<TanSuoTaskStartPanel>()->Create(Task(kTask + 1));
  EXPECT_EQ(banner.Find("txtTaskName").Text(), "");
  EXPECT_EQ(log->Count("task 701 has no target text"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
