// The task review tab: one map's review entries at a time, stepping between maps with wrapping,
// the map picker (125), the entries' locks, replays and unfolding.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuComponent.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kThirdMap = 9;
constexpr int32_t kHellMap = 20;

// The review tab is built on its own, without the task list panel around it. Tests fill the review
// and task tables through Review and Talk, then call StartTab, and reach rows through Entry.
// Replays end in the dialogs and stories vectors, because the methods that would play them are
// replaced in SetUp.
class TaskReviewTest : public ProgressTest {
 public:
  void SetUp() override {
    ProgressTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::TanSuoDialogPanel));
    UsePrefab(PathOf(PANEL_ID::TanSuoFullStoryPanel));
    // Rows are appended after the fixture's own maps, and the order counts: stepping and the
    // picker both follow the table.
    maps->datapool.push_back(Row(kThirdMap, "forest/b", {64, 32}));
    maps->datapool.back().mapName = "沙漠";
    maps->datapool.back().fileName = "desert";
    maps->datapool.push_back(Row(kHellMap, "forest/b", {64, 32}));
    // This field is what sets the hell map apart from the other rows; with it at 1 the map is left
    // out of stepping and of the picker.
    maps->datapool.back().nandu = 1;
    maps->datapool.back().mapName = "炼狱";
    // The replays are recorded; the panels themselves stay idle.
    VEYRUN_HOTFIX_FILL(&TanSuoDialogPanel::Awake, [](TanSuoDialogPanel*) {});
    VEYRUN_HOTFIX_FILL(&TanSuoDialogPanel::Start, [](TanSuoDialogPanel*) {});
    VEYRUN_HOTFIX_FILL(&TanSuoDialogPanel::Create,
                       [this](TanSuoDialogPanel*, std::string talks, std::function<void()> cb) {
                         dialogs.push_back(talks);
                         EXPECT_FALSE(cb) << "a replay has no end callback";
                       });
    VEYRUN_HOTFIX_FILL(&TanSuoFullStoryPanel::Start, [](TanSuoFullStoryPanel*) {});
    VEYRUN_HOTFIX_FILL(&TanSuoFullStoryPanel::CreateTalk,
                       [this](TanSuoFullStoryPanel*, const std::string& story) { stories.push_back(story); });
    StartWorld();
  }
  void TearDown() override {
    // The tab's object hangs under the UI centre and belongs to the test, so it goes before the
    // base fixture takes the UI down.
    if (host) Engine::Object::Destroy(host.Get());
    ProgressTest::TearDown();
  }

  // Appends one review row. The description is built from the id, so id 1 reads 回顾1 and a test can
  // tell entries apart even when they share the default title. Entry indexes follow the order of
  // these calls within a map.
  void Review(int32_t id, int32_t mapId, std::vector<int32_t> tasks, std::string title = "章节") {
    StaticTanSuoTaskHuiGuVo row;
    row.id = id;
    row.mapId = mapId;
    row.title = std::move(title);
    row.desc = "回顾" + std::to_string(id);
    row.taskId = std::move(tasks);
    reviewPool->datapool.push_back(std::move(row));
  }
  // Adds a task with something to replay. In these tests talksType 0 is dialog text, 1 is a full
  // story, and 2 is replayed by neither panel.
  StaticTanSuoTaskVo& Talk(int32_t id, int32_t talksType, std::string talks) {
    StaticTanSuoTaskVo& row = AddTask(id);
    row.talksType = talksType;
    row.talks = std::move(talks);
    return row;
  }

  // The tab, placed as the task list panel places it, started on the model's current map.
  TanSuoTaskHuiGuComponent* StartTab() {
    // If the tree cannot be built, tab stays null and Built reports false instead of crashing. The
    // checks here are EXPECT because ASSERT needs a function returning void, so callers wrap the
    // call in ASSERT_TRUE to stop on null.
    host = Prefab::Build::Tree("TanSuoTaskHuiGuComponent", TanSuoTaskHuiGuComponent::Describe(), ui->center.Get());
    tab = host ? host->GetComponent<TanSuoTaskHuiGuComponent>() : nullptr;
    EXPECT_NE(tab, nullptr);
    RunFrames(1);
    EXPECT_TRUE(Built());
    RunFrames(1);  // the rows' first frame binds their buttons
    return tab;
  }
  // Frames until every row of the shown map has its object.
  bool Built() {
    return RunUntil([&] {
      EndlessScrollView* list = tab ? tab->scrollView.Get() : nullptr;
      // The last row's object stands for the whole list, and an empty list counts as built.
      // Without the empty case the index would be -1 and a map without reviews would wait until
      // the frame limit.
      return list && (list->datas.empty() || list->GetBar(static_cast<int>(list->datas.size()) - 1));
    });
  }
  // Needs a started tab, since tab is used unchecked. The result can be null when the row has no
  // object, so wait for Built first after a redraw.
  TanSuoTaskHuiGuBar* Entry(int index) { return BarAt<TanSuoTaskHuiGuBar>(tab->scrollView.Get(), index); }
  UiObject Tab() const { return UiObject(host.Get()); }

  Engine::Ref<Engine::GameObject> host;
  TanSuoTaskHuiGuComponent* tab = nullptr;
  std::vector<std::string> dialogs;
  std::vector<std::string> stories;
};

TEST_F(TaskReviewTest, AMapWithoutEntriesShowsItsNameAndPictureAndAnEmptyList) {
  ASSERT_TRUE(StartTab());
  EXPECT_EQ(tab->nowMapId, kMap);
  EXPECT_EQ(Tab().Find("txtMapName").Text(), "迷雾森林");
  EXPECT_EQ(Tab().Find("imgMap").SpriteName(), "forest");
  EXPECT_TRUE(tab->scrollView->datas.empty());
}

TEST_F(TaskReviewTest, SteppingWrapsBothWaysOverTheNormalMapsAndAnUnlistedMapCountsAsTheFirst) {
  struct Case {
    const char* label;
    int32_t from;
    const char* button;
    int32_t to;
  };
  // The normal maps in table order: 7, 8, 9; map 20 is a hell map.
  const Case cases[] = {
      {"back from the first", kMap, "btnBefore", kThirdMap},
      {"on from the last", kThirdMap, "btnNext", kMap},
      {"back from the middle", kOtherMap, "btnBefore", kMap},
      {"on from the middle", kOtherMap, "btnNext", kThirdMap},
      {"back from an unlisted map", kHellMap, "btnBefore", kThirdMap},
      {"on from an unlisted map", kHellMap, "btnNext", kOtherMap},
  };
  ASSERT_TRUE(StartTab());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The tab is moved directly to the starting map, so each case is independent of where the
    // previous one ended.
    tab->Create(c.from);
    // With the normal maps 7, 8, 9 at positions 0, 1, 2, map 20 is not found and counts as
    // position 0. Back from there wraps to position 2, map 9, and on goes to position 1, map 8.
    ASSERT_TRUE(Tab().Find(c.button).Click());
    EXPECT_EQ(tab->nowMapId, c.to);
  }
  // The last case ended on map 8, so the name must have followed the id.
  EXPECT_EQ(Tab().Find("txtMapName").Text(), "雪原");
}

TEST_F(TaskReviewTest, TheMapPickerListsTheNormalMapsAndATapShowsThatMapAndCloses) {
  // The only review entry is on the third map, so the list growing to one entry at the end shows
  // that the tap reloaded it.
  Review(1, kThirdMap, {});
  ASSERT_TRUE(StartTab());
  ASSERT_TRUE(Tab().Find("btnMapList").Click());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoHuiGuMapListPanel); }));
  auto* picker = ui->GetPanelComponentById<TanSuoHuiGuMapListPanel>(PANEL_ID::TanSuoHuiGuMapListPanel);
  ASSERT_TRUE(picker);
  ASSERT_TRUE(picker->callBack) << "the opener set its callback";
  // Rows get their objects over several frames. Index 2 is the last expected row, and the extra
  // frame afterwards lets it bind its click.
  ASSERT_TRUE(RunUntil([&] { return picker->scrollView->GetBar(2) != nullptr; }));
  RunFrames(1);
  ASSERT_EQ(picker->scrollView->datas.size(), 3u) << "the hell map is not listed";
  auto* third = BarAt<TanSuoHuiGuMapListBar>(picker->scrollView.Get(), 2);
  ASSERT_TRUE(third);
  EXPECT_EQ(UiObject(third->gameObject()).Find("txtMapName").Text(), "沙漠");
  EXPECT_EQ(UiObject(third->gameObject()).Find("imgMap").SpriteName(), "desert");
  ASSERT_TRUE(UiObject(third->gameObject()).Click());
  // The map changes within the tap itself, through the picker's callback; only the closing of the
  // picker may take more frames.
  EXPECT_EQ(tab->nowMapId, kThirdMap);
  EXPECT_EQ(Tab().Find("txtMapName").Text(), "沙漠");
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoHuiGuMapListPanel); }));
  EXPECT_TRUE(Built());
  EXPECT_EQ(tab->scrollView->datas.size(), 1u);
}

TEST_F(TaskReviewTest, AnEntryIsUnlockedExactlyWhenItsLastTaskIsFinished) {
  for (int32_t id : {101, 102, 103}) AddTask(id);
  // Reviews 1 and 2 are identical so that a redraw must unlock both, while 3 to 5 cover a missing
  // last task, no known task at all and an empty task list.
  Review(1, kMap, {101, 102});
  Review(2, kMap, {101, 102});
  Review(3, kMap, {101, 999});  // its last task has no row
  Review(4, kMap, {998, 999});  // none has a row
  Review(5, kMap, {});
  model->finishedTaskIds = {101};
  ASSERT_TRUE(StartTab());
  // Reads the lock state and also checks that exactly one of the two looks is active. A missing
  // row is reported as a failure and returned as locked, so the lambda never dereferences null.
  auto locked = [&](int index) {
    TanSuoTaskHuiGuBar* entry = Entry(index);
    EXPECT_TRUE(entry);
    if (!entry) return true;
    EXPECT_NE(entry->objLock->activeSelf(), entry->objUnLock->activeSelf());
    return entry->objLock->activeSelf();
  };
  EXPECT_EQ(UiObject(Entry(0)->gameObject()).Find("txtTaskName").Text(), "章节");
  EXPECT_EQ(Entry(0)->txtDesc->text, "回顾1");
  EXPECT_TRUE(locked(0)) << "an earlier task alone";
  EXPECT_TRUE(locked(2));
  EXPECT_TRUE(locked(3));
  EXPECT_TRUE(locked(4));
  // The message counts the missing rows per review: review 3 lacks only 999, review 4 lacks both
  // 998 and 999. Each is logged once.
  EXPECT_EQ(log->Count("review 3 names 1 task(s) without a row"), 1u);
  EXPECT_EQ(log->Count("review 4 names 2 task(s) without a row"), 1u);
  // The 1202 that finishes the last task redraws.
  model->finishedTaskIds = {102};
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK);
  ASSERT_TRUE(Built());
  // The finished list was replaced, not extended, so 101 is no longer in it. Entries 0 and 1
  // unlock on 102 alone, which shows that only the last task decides.
  EXPECT_FALSE(locked(0));
  EXPECT_FALSE(locked(1));
  EXPECT_TRUE(locked(2));
}

TEST_F(TaskReviewTest, TheReviewButtonReplaysTheDialogsJoinedOrTheFirstStoryOrSaysThereIsNone) {
  Talk(201, 0, "1|0|你好");
  Talk(202, 0, "");
  Talk(203, 0, "2|1|再见#1|0|好");
  Talk(211, 1, "story-a");
  Talk(212, 0, "1|0|不播放");
  Talk(221, 2, "other");
  // The empty text of 202 is skipped without leaving a stray separator: 201 and 203 are joined by
  // a single #, giving three lines of dialog.
  Review(1, kMap, {201, 202, 203});
  // Skipping the empty 202, the first task with text is a story, so the story is played and the
  // dialog of 212 after it is dropped.
  Review(2, kMap, {202, 211, 212});
  Review(3, kMap, {202});
  // Its text is neither a dialog nor a story, so the tap plays nothing. It also gives no tip,
  // unlike review 3, whose only task has no text.
  Review(4, kMap, {221});
  ASSERT_TRUE(StartTab());
  auto review = [&](int index) { ASSERT_TRUE(UiObject(Entry(index)->gameObject()).Find("btnHuiGu").Click()); };
  review(0);
  ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs, std::vector<std::string>{"1|0|你好#2|1|再见#1|0|好"}) << "locked or not: the button is not gated";
  // The dialog panel is taken away so that the next replay does not start with it still open.
  ui->DestroyInt(PANEL_ID::TanSuoDialogPanel);
  review(1);
  ASSERT_TRUE(RunUntil([&] { return !stories.empty(); }));
  EXPECT_EQ(stories, std::vector<std::string>{"story-a"});
  review(2);
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "该任务没有对话。");
  review(3);
  // Nothing is expected to happen, so there is no condition to wait for; the counts are compared
  // after a fixed number of frames.
  RunFrames(10);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(stories.size(), 1u);
  EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(TaskReviewTest, UnfoldingPlaysTheTweensAndAReusedRowTakesItsRecordsEndOrStartState) {
  Review(1, kMap, {});
  Review(2, kMap, {});
  ASSERT_TRUE(StartTab());
  TanSuoTaskHuiGuBar* entry = Entry(0);
  ASSERT_TRUE(entry);
  UiObject row(entry->gameObject());
  EXPECT_TRUE(row.Find("objOpen").Active());
  EXPECT_FALSE(row.Find("objClose").Active());
  EXPECT_FALSE(row.Find("objDesc").Active());
  // The active states switch within the click; height, transparency and position follow over
  // several frames.
  ASSERT_TRUE(row.Find("btnOpen").Click());
  EXPECT_FALSE(row.Find("objOpen").Active());
  EXPECT_TRUE(row.Find("objClose").Active());
  EXPECT_TRUE(row.Find("objDesc").Active());
  // Two movements run side by side, the list making room and the row's text sliding. The end
  // values hold only when both have stopped.
  ASSERT_TRUE(RunUntil([&] { return !tab->scrollViewUnFold->playing && !entry->tp->isPlaying(); }));
  EXPECT_EQ(entry->widgetTween2->height, TanSuoTaskHuiGuComponent::kUnfoldedHeight);
  EXPECT_FLOAT_EQ(entry->widgetTween->alpha(), 1);
  // The height is also kept in the entry's record. That is what lets a row given another record
  // later restore the right state without playing anything.
  EXPECT_EQ(entry->vo->height(), TanSuoTaskHuiGuComponent::kUnfoldedHeight);
  const Engine::Vector3 unfolded = entry->tp->to;
  EXPECT_EQ(entry->tp->transform()->localPosition(), unfolded);

  // Given to another entry whose record has never unfolded: only the folded looks.
  TanSuoTaskHuiGuBar* other = Entry(1);
  ASSERT_TRUE(other);
  // No unfolding was ever played for this record, so the reset only has to choose the folded
  // looks.
  other->ResetUnfolding();
  EXPECT_TRUE(UiObject(other->gameObject()).Find("objOpen").Active());
  EXPECT_FALSE(UiObject(other->gameObject()).Find("objDesc").Active());

  // The open entry's record reused: the end values at once.
  entry->widgetTween2->height = 0;
  entry->widgetTween->SetAlpha(0);
  entry->tp->transform()->SetLocalPosition(entry->tp->from);
  // All three values were spoiled by hand just before. The reset must restore them from the record
  // at once, so they are checked without running a frame.
  entry->ResetUnfolding();
  EXPECT_EQ(entry->widgetTween2->height, TanSuoTaskHuiGuComponent::kUnfoldedHeight);
  EXPECT_FLOAT_EQ(entry->widgetTween->alpha(), 1);
  EXPECT_EQ(entry->tp->transform()->localPosition(), unfolded);
  EXPECT_FALSE(row.Find("objOpen").Active());
  EXPECT_TRUE(row.Find("objDesc").Active());

  // Folded again: the start values, and the text goes once the slide has run back.
  ASSERT_TRUE(row.Find("btnClose").Click());
  EXPECT_TRUE(row.Find("objOpen").Active());
  EXPECT_TRUE(row.Find("objDesc").Active()) << "still sliding back";
  ASSERT_TRUE(RunUntil([&] { return !tab->scrollViewUnFold->playing && !entry->tp->isPlaying(); }));
  // The text object is switched off only now; hiding it at the click would cut the slide short.
  EXPECT_FALSE(row.Find("objDesc").Active());
  EXPECT_EQ(entry->widgetTween2->height, TanSuoTaskHuiGuComponent::kFoldedHeight);
  // 999 is neither the folded nor the unfolded height, so the reset must really write the value
  // and cannot pass by leaving it alone.
  entry->widgetTween2->height = 999;
  entry->ResetUnfolding();
  EXPECT_EQ(entry->widgetTween2->height, TanSuoTaskHuiGuComponent::kFoldedHeight);
  EXPECT_FLOAT_EQ(entry->widgetTween->alpha(), 0);
  EXPECT_EQ(entry->tp->transform()->localPosition(), entry->tp->from);
}

}  // namespace
}  // namespace Veyrun::Testing
