// The side task list of the exploration screen, driven through the screen, the server's task
// answers, row taps and the injected clock: its rows and their condition lines, the accept and
// finish effects, what a tap tracks or opens, the collect flights, the guide hand on map 1 and
// the two layouts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/tasks/TaskListFixture.h"
#include "exploration/ui/TanSuoItemFlyPanel.h"
#include "exploration/ui/dialog/TanSuoFinishFlyPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

using L = TanSuoSmallTaskComponent;
using R = TanSuoSmallTaskBar;
// One frame at 60 frames per second, with a small addition for rounding. Delay checks allow two of
// these, about 0.033 s, because an action due between frames happens on the next one.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// Tests describe task rows with AddRow, give the model tasks with SetTasks or through an answer
// with RespondTasks, and open the screen with OpenList. Tests on opened panels call RecordOpens,
// which collects the ids in opened, and use deliver to put a component on the panel that arrives.
class SmallTaskListTest : public TaskListTest {
 protected:
  // The replacements are global and many capture the test's locals by reference. Those locals are
  // gone once the test body returns, so the replacements are removed before the base teardown can
  // run code that calls them.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&R::LoadEffect, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::SeekTracking, nullptr);
    // Create is overloaded, so the cast picks the version taking three numbers; the same cast is
    // needed wherever it is replaced.
    VEYRUN_HOTFIX_FILL(static_cast<CreateById>(&MuBiaoGuidePanel::Create), nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoFinishFlyPanel::Create, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoItemFlyPanel::Create, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoItemFlyPanel::CreateScreenPos, nullptr);
    TaskListTest::TearDown();
  }
  using CreateById = void (MuBiaoGuidePanel::*)(int32_t, int32_t, int32_t);

  // Every effect a row loads: (task id, effect).
  void RecordEffects() {
    // The effect is recorded instead of loaded. A row that has no task yet is noted under id 0 so
    // the lambda does not dereference null.
    VEYRUN_HOTFIX_FILL(&R::LoadEffect, [this](R* row, const char* path) {
      effects.emplace_back(row->tanSuoTaskVo ? row->tanSuoTaskVo->id : 0, path);
    });
  }
  int CountEffects(int32_t id, const char* path) const {
    int n = 0;
    // The recorded effect is a std::string, so this compares the text of the path and not the
    // pointer.
    for (const auto& [task, effect] : effects) n += task == id && effect == path;
    return n;
  }
  // Valid only while the exploration screen is open, since the screen's panel component is used
  // unchecked.
  TanSuo3DScene* Scene() { return exploration.get()->GetComponent<TanSuoPanel2>()->tansuoMap.Get(); }

  std::vector<std::pair<int32_t, std::string>> effects;
};

TEST_F(SmallTaskListTest, WithNoTasksAndNoGoalTheListIsEmptyCannotScrollAndNamesTheMap) {
  OpenList();
  EXPECT_EQ(exploration.Find("groupUI/tanSuoSmallTaskComponent/transTask/txtMapName").Text(), "青石镇");
  EXPECT_TRUE(list->taskScrollView->datas.empty());
  // With nothing to show, dragging is switched off as well.
  EXPECT_FALSE(list->taskScrollView->scrollView->enabled());
  EXPECT_EQ(L::Instance.Get(), list);
}

TEST_F(SmallTaskListTest, RowsComeMainLineFirstThenByIdBelowTheFollowedGoalAndHiddenTasksStayOut) {
  // Ids and types are deliberately added out of order. Type 1 is the main line, so 20 leads
  // although 10 is smaller, then 10 and 30 follow by id, and 40 is dropped because it is not to be
  // shown.
  AddRow({.id = 30, .conditions = "2|0|5", .taskType = 2});
  AddRow({.id = 20, .conditions = "2|0|5", .taskType = 1});
  AddRow({.id = 10, .conditions = "2|0|5", .taskType = 2});
  AddRow({.id = 40, .conditions = "2|0|5", .taskType = 1, .showInList = false});
  StaticTanSuoProgressVo goal;
  goal.id = 7;
  goal.type = 2;
  // Three parameters make the target 3, so with a progress of 1 the row reads 1/3.
  goal.param = {1, 2, 3};
  goal.desc = "击败三名山贼";
  progressPool->datapool.push_back(goal);
  TanSuoProgressVo entry;
  // The lookup works only after the record has been added to the pool above.
  entry.staticTanSuoProgressVo = progressPool->Hold(progressPool->GetStaticDataVo(7));
  entry.progress = 1;
  Exploration().nowMap->progressVoList.push_back(entry);
  // Following the goal is set up before the screen opens, so the first build already includes its
  // row.
  Exploration().nowTrackingProgressId = 7;
  OpenList();
  RespondTasks({{30, 0}, {20, 0}, {10, 0}, {40, 0}});
  std::vector<int32_t> ids;
  for (R* row : TaskRows()) ids.push_back(row->tanSuoTaskVo->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{20, 10, 30}));
  // The followed goal takes index 0 and is a different row type from the tasks below it, hence the
  // cast.
  auto* goalRow = dynamic_cast<TanSuoProgressTrackingBar*>(list->taskScrollView->GetBar(0));
  ASSERT_NE(goalRow, nullptr);
  EXPECT_EQ(goalRow->txtTitle->text, "击败三名山贼");
  EXPECT_EQ(goalRow->txtProgress->text, "1/3");
  EXPECT_TRUE(goalRow->bgUnfinish->activeSelf());
  // Hidden from the list, the task still counts as held.
  EXPECT_EQ(list->lastTaskVo.size(), 4u);
}

TEST_F(SmallTaskListTest, AcceptEffectPlaysForNewChainsOnlyAfterTheFirstBuildAndAgainAfterAHandIn) {
  AddRow({.id = 1, .conditions = "2|0|5", .chain = 100});
  // Tasks 2 and 3 share chain 200: one is in state 2, ready to hand in, and the other is its
  // successor. Chains 100 and 300 have one task each.
  AddRow({.id = 2, .conditions = "2|0|5", .taskState = 2, .chain = 200});
  AddRow({.id = 3, .conditions = "2|0|5", .taskState = 0, .chain = 200});
  AddRow({.id = 4, .conditions = "2|0|5", .chain = 300});
  // Recording starts before the list opens, otherwise an effect wrongly played in the first build
  // would go unnoticed.
  RecordEffects();
  SetTasks({{1, 0}, {2, 0}});
  OpenList();
  EXPECT_TRUE(effects.empty()) << "the first build only records the chains";
  RespondTasks({{1, 0}, {2, 0}, {4, 0}});
  // Chain 300 was not among the recorded chains, so its task is new and plays the effect; tasks 1
  // and 2 are already known.
  EXPECT_EQ(CountEffects(4, R::kStartEffect), 1);
  EXPECT_EQ(effects.size(), 1u);
  // A rebuild of the same tasks plays nothing more.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
  EXPECT_EQ(effects.size(), 1u);
  // Chain 200 hands in its state-2 task; its next task plays the effect again.
  RespondTasks({{1, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(CountEffects(2, R::kFinishEffect), 1);
  // After a hand-in the list is rebuilt late, so the row of task 3 appears only after a wait.
  ASSERT_TRUE(RunUntil([&] { return RowOf(3) != nullptr; }, 200));
  // Chain 200 was already known from the first build, yet the effect plays, because handing in a
  // task makes the list forget its chain.
  EXPECT_EQ(CountEffects(3, R::kStartEffect), 1);
  // Task 1 was there from the start and survived every rebuild, so it must never have played the
  // accept effect.
  EXPECT_EQ(CountEffects(1, R::kStartEffect), 0);
}

TEST_F(SmallTaskListTest, AHandInRebuildsAfterTheFinishEffectOtherRemovalsAtOnce) {
  // The task's state when it disappears decides what happens: 2 means it was handed in, 1 that it
  // was still under way.
  AddRow({.id = 1, .conditions = "2|0|5", .taskState = 2});
  AddRow({.id = 2, .conditions = "2|0|5", .taskState = 1});
  AddRow({.id = 3, .conditions = "2|0|5", .taskState = 1});
  std::vector<int64_t> finished;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "test.finish", [&](const Payload& p) {
    finished.push_back(p.AsInt());
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::ShowTaskFinishEffect, listener);
  SetTasks({{1, 0}, {2, 0}, {3, 0}});
  OpenList();
  // Task 2 is missing from this answer. It was in state 1, so no finish event is sent and its row
  // is gone without running a frame.
  RespondTasks({{1, 0}, {3, 0}});
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(RowOf(2), nullptr) << "task 2 was under way: rebuilt at once";
  RespondTasks({{3, 0}});
  // The event carries the id of the task handed in, once.
  EXPECT_EQ(finished, std::vector<int64_t>{1});
  // The time is taken right after the answer, since the delay counts from there.
  const double asked = Engine::Time::timeAsDouble();
  EXPECT_NE(RowOf(1), nullptr) << "the old row stays while its effect plays";
  ASSERT_TRUE(RunUntil([&] { return RowOf(1) == nullptr; }, 200));
  EXPECT_NEAR(Engine::Time::timeAsDouble() - asked, L::kFinishRebuildDelay, 2 * kFrame);
  // The listener writes to a local vector, so it has to be removed before the test returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShowTaskFinishEffect, listener);
}

// A condition reads type, id, target and text, separated by bars, with # between conditions.
// Without a text the line falls back to 当前进度. A target of 0 gives an empty line that still counts
// as met. A row gets its finished background only when all its conditions are met.
TEST_F(SmallTaskListTest, ConditionLinesShowTextColourAndFinishPerType) {
  struct Case {
    const char* name;
    TaskRowSpec row;
    int32_t progress;
    std::vector<std::string> texts;
    std::vector<bool> met;
  };
  // Bag: 2 of item 900; role level 10; tower floor 4 (3 done); teleport 55 open.
  const std::vector<Case> cases = {
      {"items held", {.id = 1, .conditions = "1|900|3|草药"}, 0, {"草药 (2/3)"}, {false}},
      {"server counter, both", {.id = 2, .conditions = "2|0|5#2|0|1|再打一只"}, 5, {"当前进度 (5/5)", "再打一只 (0/1)"},
       {true, false}},
      {"role level met", {.id = 3, .conditions = "3|0|10|等级10"}, 0, {"等级10(已达成)"}, {true}},
      {"role level unmet", {.id = 4, .conditions = "3|0|12|等级12"}, 0, {"等级12(未达成)"}, {false}},
      {"tower level", {.id = 5, .conditions = "4|0|3|试炼"}, 0, {"试炼 (3/3)"}, {true}},
      {"teleport", {.id = 6, .conditions = "5|55|1|传送点#5|56|1|传送点2"}, 0, {"传送点 (1/1)", "传送点2 (0/1)"},
       {true, false}},
      {"no target shows nothing", {.id = 7, .conditions = "2|0|0|无"}, 0, {""}, {true}},
      {"type 0 under finish type 8", {.id = 8, .conditions = "0|0|0|对话", .finishType = 8}, 0, {"对话(未达成)"}, {false}},
  };
  // Two of the three items needed are in the bag, so the first case reads 2/3 and stays unmet.
  GiveItem(900, 2);
  // The tower model may not exist yet in this setup, and an existing one is kept.
  if (!Models().wujinModel) Models().wujinModel = std::make_shared<WuJinModel>();
  Models().wujinModel->nowLevel = 4;
  Exploration().nowMap->openChuanSongId = {55};
  for (const Case& c : cases) AddRow(c.row);
  OpenList();
  // One task at a time: the list only holds the rows in view.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number goes into the task's first counter. In the case with two conditions the second
    // line therefore shows 0/1 although the first has reached 5/5.
    SetTasks({{c.row.id, c.progress}});
    EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
    R* row = RowOf(c.row.id);
    ASSERT_NE(row, nullptr);
    bool all = true;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(row->txtProgress[i]->text, c.texts[i]);
      // The colour is chosen per line, so one row can show a met and an unmet condition side by
      // side.
      EXPECT_EQ(row->txtProgress[i]->color, c.met[i] ? row->finishColor : row->unfinishColor);
      all = all && c.met[i];
    }
    // One unmet line is enough for the unfinished background, and the two backgrounds must never
    // be active together.
    EXPECT_EQ(row->bgFinish->activeSelf(), all);
    EXPECT_EQ(row->bgUnfinish->activeSelf(), !all);
  }
}

TEST_F(SmallTaskListTest, MoreConditionsThanLabelsShowWhatFitsAndLogOncePerTask) {
  AddRow({.id = 1, .conditions = "2|0|1#2|0|1#2|0|1#2|0|1|第四"});
  SetTasks({{1, 1}});
  OpenList();
  // This forces a second build. The message about too many conditions must still be logged just
  // once, so it is remembered per task and not repeated with each build.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
  R* row = RowOf(1);
  ASSERT_NE(row, nullptr);
  // The row has three labels, so the fourth condition has no place to be written; writing it
  // anyway would run past the end of the vector.
  EXPECT_EQ(row->txtProgress.size(), 3u);
  EXPECT_EQ(row->txtProgress[0]->text, "当前进度 (1/1)");
  EXPECT_TRUE(row->bgUnfinish->activeSelf()) << "the fourth condition, unseen, is still unmet";
  EXPECT_EQ(log->Count("task 1 has 4 conditions for 3 labels"), 1u);
}

TEST_F(SmallTaskListTest, AFollowedGoalWithoutARecordShowsAnEmptyRowThatDoesNothingAndLogsOnce) {
  AddRow({.id = 1, .conditions = "2|0|5"});
  SetTasks({{1, 0}});
  // No goal with this id is on the current map, so the row has nothing to show. It still takes
  // index 0, and the tasks below it must not be lost.
  Exploration().nowTrackingProgressId = 99;
  OpenList();
  // A second build, so that the single log entry checked below covers repeated builds.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
  auto* goalRow = dynamic_cast<TanSuoProgressTrackingBar*>(list->taskScrollView->GetBar(0));
  ASSERT_NE(goalRow, nullptr);
  EXPECT_EQ(goalRow->txtTitle->text, "");
  EXPECT_EQ(goalRow->txtProgress->text, "");
  EXPECT_NE(RowOf(1), nullptr) << "the tasks are still listed";
  EXPECT_EQ(log->Count("progress goal 99 is not on the current map"), 1u);
  RecordOpens();
  // The tap must cope with the missing record, as the row has no goal to act on.
  goalRow->BtnClick(goalRow->gameObject());
  EXPECT_TRUE(opened.empty());
}

TEST_F(SmallTaskListTest, ATapOnTheTowerConditionOpensGuide23AndTracksNothing) {
  // The first condition is already met with a progress of 1, so the tap is handled by the tower
  // condition behind it.
  AddRow({.id = 1, .conditions = "2|0|1#4|0|9|试炼"});
  SetTasks({{1, 1}});
  OpenList();
  std::vector<std::vector<int32_t>> guides;
  VEYRUN_HOTFIX_FILL(static_cast<CreateById>(&MuBiaoGuidePanel::Create),
                     [&](MuBiaoGuidePanel*, int32_t id, int32_t a, int32_t b) { guides.push_back({id, a, b}); });
  // The arriving panel gets the real component, so that the replaced Create is called on it and
  // can record its arguments.
  deliver[PANEL_ID::MuBiaoGuidePanel] = [](Engine::GameObject* go) { go->AddComponent<MuBiaoGuidePanel>(); };
  RecordOpens();
  RowOf(1)->BtnClick(RowOf(1)->gameObject());
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::MuBiaoGuidePanel});
  EXPECT_EQ(guides, (std::vector<std::vector<int32_t>>{{23, 0, 0}}));
  // The tower condition only leads to a guide; the followed task must stay empty.
  EXPECT_EQ(Exploration().nowTrackingStaticVo, nullptr);
}

TEST_F(SmallTaskListTest, ATapOnALevelAboveTheRolesTracksTheTaskAndOpensTheRankPanel) {
  AddRow({.id = 1, .conditions = "3|0|30|等级30"});
  SetTasks({{1, 0}});
  // The two other kinds of tracking are switched on beforehand, so that the tap can be seen to
  // turn them off. Only one thing is tracked at a time.
  Exploration().mubiaoTracking = true;
  Exploration().progressTracking = true;
  OpenList();
  int tracked = 0;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "test.track", [&](const Payload& p) {
    const auto* row = p.As<std::shared_ptr<const StaticTanSuoTaskVo>>();
    // Counts an event only if its payload is a task row with id 1, so a wrong type or an empty
    // pointer shows as 0 and does not crash.
    tracked += row && *row && (*row)->id == 1;
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoTrackingTask, listener);
  RecordOpens();
  RowOf(1)->BtnClick(RowOf(1)->gameObject());
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoTrackingTask, listener);
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::TanSuoWeiJieJumpPanel});
  EXPECT_EQ(tracked, 1);
  TanSuoModel& model = Exploration();
  ASSERT_NE(model.nowTrackingStaticVo, nullptr);
  EXPECT_EQ(model.nowTrackingStaticVo->id, 1);
  // The model must point at the very task object it holds, not at an equal one, so later progress
  // is seen through it.
  EXPECT_EQ(model.nowTrackingVo, Task(1));
  EXPECT_EQ(model.nowAssignedTrankingVo, Task(1));
  EXPECT_FALSE(model.mubiaoTracking);
  EXPECT_FALSE(model.progressTracking);
  // The tracking marks are read a few frames after the tap, once the row has had time to follow
  // the model.
  RunFrames(10);
  EXPECT_TRUE(RowOf(1)->objTracking->activeSelf());
  EXPECT_FALSE(RowOf(1)->objUnTracking->activeSelf());
  // Another object than the row itself does nothing.
  opened.clear();
  // The handler compares the clicked object with the row's own, so the title inside the row is not
  // accepted.
  RowOf(1)->BtnClick(RowOf(1)->txtTitle->gameObject());
  EXPECT_TRUE(opened.empty());
}

TEST_F(SmallTaskListTest, AGoalRowWithEveryEnemyBeatenFallsBackToTaskTracking) {
  StaticTanSuoProgressVo goal;
  goal.id = 7;
  goal.type = TanSuoProgressTrackingBar::kEnemyGoal;
  goal.param = {1, 2};
  progressPool->datapool.push_back(goal);
  TanSuoProgressVo entry;
  entry.staticTanSuoProgressVo = progressPool->Hold(progressPool->GetStaticDataVo(7));
  // The progress is still 0 while both enemies are listed as beaten below. The goal is therefore
  // open but has no enemy left to lead to, and the row gives up goal tracking.
  entry.progress = 0;
  Exploration().nowMap->progressVoList.push_back(entry);
  Exploration().nowMap->killEnemys = {1, 2};
  Exploration().nowTrackingProgressId = 7;
  Exploration().progressTracking = true;
  OpenList();
  int seeks = 0;
  // Installed after the screen has opened, so only a search started by the tap is counted.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::SeekTracking, [&](TanSuo3DScene*) { ++seeks; });
  RecordOpens();
  auto* goalRow = dynamic_cast<TanSuoProgressTrackingBar*>(list->taskScrollView->GetBar(0));
  ASSERT_NE(goalRow, nullptr);
  goalRow->BtnClick(goalRow->gameObject());
  EXPECT_EQ(seeks, 1);
  EXPECT_FALSE(Exploration().progressTracking);
  EXPECT_TRUE(opened.empty()) << "an open goal opens nothing";
}

TEST_F(SmallTaskListTest, ATouchOnMap1HidesTheGuideHandWhichComesBackThreeSecondsLater) {
  AddRow({.id = 1, .conditions = "2|0|5"});
  SetTasks({{1, 0}});
  OpenList();
  // The followed task is written straight into the model, since a tap on the row would bring its
  // own side effects.
  Exploration().nowTrackingStaticVo = taskPool->Hold(taskPool->GetStaticDataVo(1));
  Exploration().nowTrackingVo = Task(1);
  TanSuo3DScene* scene = Scene();
  // The hand needs some cell being tracked, and the main character's is always at hand. Setting it
  // has no effect on the list until the event below announces it.
  scene->trackingCell = scene->mainCharactor.Get();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoChangeTrackingCell);
  Engine::GameObject* hand = list->groupGuide.Get();
  ASSERT_TRUE(hand->activeSelf());
  // The hand sits exactly on the row of the followed task.
  EXPECT_EQ(hand->transform()->position(), RowOf(1)->transform()->position());
  // A touch of the scene goes through the click checks.
  UiToolkit::checks().tanSuoSmallTask(scene->gameObject());
  EXPECT_FALSE(hand->activeSelf());
  const double hidden = Engine::Time::timeAsDouble();
  // The limit of 400 frames is over six seconds, about twice the expected delay, so a late return
  // is measured and not mistaken for a missing one.
  ASSERT_TRUE(RunUntil([&] { return hand->activeSelf(); }, 400));
  EXPECT_NEAR(Engine::Time::timeAsDouble() - hidden, list->nextShowGuideTime, 2 * kFrame);
  // A tap on a task row while hidden cancels the return.
  L::CheckClick(scene->gameObject());
  // The scene touch just before has hidden the hand and started the wait again; this tap has to
  // cancel that wait.
  L::CheckClick(RowOf(1)->gameObject());
  // 240 frames are four seconds, longer than the delay, so a return that had not been cancelled
  // would show.
  RunFrames(240);
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(SmallTaskListTest, OnOtherMapsTheGuideHandNeverShows) {
  AddRow({.id = 1, .conditions = "2|0|5"});
  SetTasks({{1, 0}});
  // The map is changed before the screen opens. Everything else matches the test above, so the map
  // id alone keeps the hand hidden.
  Exploration().nowMapId = 2;
  OpenList();
  Exploration().nowTrackingStaticVo = taskPool->Hold(taskPool->GetStaticDataVo(1));
  Scene()->trackingCell = Scene()->mainCharactor.Get();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoChangeTrackingCell);
  EXPECT_FALSE(list->groupGuide->activeSelf());
}

TEST_F(SmallTaskListTest, LeftHandModeMovesTheListAndSwapsTheDecorations) {
  AddRow({.id = 1, .conditions = "2|0|1"});
  SetTasks({{1, 1}});
  ConfigVo* config = Config();
  // Left comes first to test opening in that mode, then the mode is changed in both directions.
  for (bool left : {true, false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    config->leftHand = left;
    // The list is opened only in the first pass, after the setting has been written; later passes
    // reach the same list through the event.
    if (!list) OpenList();
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand);
    const Engine::Transform* anchor = left ? list->trasnLeft.Get() : list->trasnRight.Get();
    EXPECT_EQ(list->transTask->position(), anchor->position());
    EXPECT_EQ(list->groupGuideLeft->activeSelf(), left);
    EXPECT_EQ(list->groupGuideRight->activeSelf(), !left);
    // The task is at 1 of 1, so the row is finished and its finish decoration has to change sides
    // with the list.
    EXPECT_EQ(RowOf(1)->objFinishLeftMode->activeSelf(), left);
    EXPECT_EQ(RowOf(1)->objFinishRightMode->activeSelf(), !left);
  }
}

// Recorded from the list's own output: the dumps only catch a change; the values that matter are
// asserted above.
TEST_F(SmallTaskListTest, BothHandsMatchTheirDumps) {
  AddRow({.id = 1, .conditions = "2|0|5|击败山贼", .desc = {"清剿山贼", "说明"}});
  // The second task adds a side line and a second condition, so the dumps cover a row with two
  // labels as well as one with a single label.
  AddRow({.id = 2, .conditions = "3|0|5|等级5#2|0|1", .taskType = 2, .desc = {"支线", "说明"}});
  SetTasks({{1, 2}, {2, 1}});
  ConfigVo* config = Config();
  OpenList();
  for (bool left : {true, false}) {
    config->leftHand = left;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand);
    // A few frames let the layout settle, since a dump taken in the middle of a change would vary.
    RunFrames(10);
    ExpectDump(exploration.Find("groupUI/tanSuoSmallTaskComponent"),
               left ? "exploration/small_task_list_left.txt" : "exploration/small_task_list_right.txt");
  }
}

TEST_F(SmallTaskListTest, ACollectedItemFliesToTheFirstTaskNeedingIt) {
  struct Case {
    const char* name;
    int32_t kind;
    bool uiStart;
    bool listed;  // the target task has a row
    // The panels expected to open, in this order.
    std::vector<int32_t> opens;
    int32_t progress;
  };
  const std::vector<Case> cases = {
      {"box, UI start", L::kFlyBoxItem, true, true, {PANEL_ID::TanSuoItemFlyPanel, PANEL_ID::TanSuoFinishFlyPanel}, 2},
      {"box, world start, no row", L::kFlyBoxItem, false, false,
       {PANEL_ID::TanSuoItemFlyPanel, PANEL_ID::TanSuoFinishFlyPanel}, 2},
      {"NPC hand-out counts the item", L::kFlyNpcItem, false, true, {PANEL_ID::TanSuoFinishFlyPanel}, 3},
      {"event item", L::kFlyEventItem, false, true, {PANEL_ID::TanSuoFinishFlyPanel}, 2},
  };
  AddRow({.id = 1, .conditions = "2|0|5"});
  // Task 2 is the first in model order with an unmet need for item 900. Task 3 needs it too but
  // comes later, so it must not be chosen.
  AddRow({.id = 2, .conditions = "2|0|1#1|900|5|草药"});
  AddRow({.id = 3, .conditions = "1|900|9"});
  AddRow({.id = 4, .conditions = "1|900|5", .showInList = false});
  // The bag holds two, which is the progress shown for box and event items. For an NPC hand-out
  // the one item in the drop is added on top, giving 3.
  GiveItem(900, 2);
  OpenList();
  struct Fly {
    bool screen;
    Engine::Vector3 start, end;
  };
  std::vector<Fly> flights;
  std::vector<std::pair<int32_t, int32_t>> shown;  // (task, progress)
  VEYRUN_HOTFIX_FILL(&TanSuoItemFlyPanel::Create,
                     [&](TanSuoItemFlyPanel*, const DropVo&, Engine::Vector3 s, Engine::Vector3 e) {
                       flights.push_back({false, s, e});
                     });
  VEYRUN_HOTFIX_FILL(&TanSuoItemFlyPanel::CreateScreenPos,
                     [&](TanSuoItemFlyPanel*, const DropVo&, Engine::Vector3 s, Engine::Vector3 e) {
                       // This method takes a start given in screen coordinates, and Create one in
                       // the world; the flag records which of them was used.
                       flights.push_back({true, s, e});
                     });
  VEYRUN_HOTFIX_FILL(&TanSuoFinishFlyPanel::Create,
                     [&](TanSuoFinishFlyPanel*, std::shared_ptr<const StaticTanSuoTaskVo> row,
                         const StaticTanSuoTaskCondition& c, int32_t progress) {
                       shown.emplace_back(row ? row->id : 0, progress);
                       EXPECT_EQ(c.id, 900);
                     });
  deliver[PANEL_ID::TanSuoItemFlyPanel] = [](Engine::GameObject* go) { go->AddComponent<TanSuoItemFlyPanel>(); };
  deliver[PANEL_ID::TanSuoFinishFlyPanel] = [](Engine::GameObject* go) { go->AddComponent<TanSuoFinishFlyPanel>(); };
  RecordOpens();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Task 2 needs the item; task 4, unlisted, also does but comes later in the model.
    SetTasks(c.listed ? std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}
                      : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {4, 0}, {2, 0}});
    EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
    // Cleared after the rebuild, so only what the flight itself causes is compared.
    opened.clear();
    flights.clear();
    shown.clear();
    const Engine::Vector3 start{10, 20, 0};
    EventCenter::instance().CallEvent(
        GameEventTypeDefine::TanSuoCollectFly,
        Payload::Of(std::vector<Payload>{Payload(c.kind), Payload::Of(DropVo(5, 900, 1)), Payload::Of(start),
                                         Payload(c.uiStart)}));
    EXPECT_EQ(opened, c.opens);
    // In the unlisted case task 4 stands before task 2 in the model. Being hidden from the list
    // does not stop it from being the target.
    const int32_t target = c.listed ? 2 : 4;
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{target, c.progress}}));
    if (c.kind == L::kFlyBoxItem) {
      ASSERT_EQ(flights.size(), 1u);
      // Only a box item has a flight of its own; the flag sent with the event decides how its
      // start is read.
      EXPECT_EQ(flights[0].screen, c.uiStart);
      EXPECT_EQ(flights[0].start, start);
      // A target without a row offers no position, so the flight ends at the list itself.
      const Engine::Vector3 end = c.listed ? RowOf(2)->transform()->position() : list->taskScrollView->transform()->position();
      EXPECT_EQ(flights[0].end, end);
    }
  }
  // An item no task needs flies nowhere.
  opened.clear();
  // No task asks for item 901, so neither the flight nor the progress panel may open.
  EventCenter::instance().CallEvent(
      GameEventTypeDefine::TanSuoCollectFly,
      Payload::Of(std::vector<Payload>{Payload(L::kFlyBoxItem), Payload::Of(DropVo(5, 901, 1)),
                                       Payload::Of(Engine::Vector3::zero()), Payload(true)}));
  EXPECT_TRUE(opened.empty());
}

TEST_F(SmallTaskListTest, ABeatenEnemyShowsTheLastMatchingTasksProgress) {
  AddRow({.id = 1, .conditions = "2|77|3"});
  AddRow({.id = 2, .conditions = "2|0|1#2|77|4"});
  // Task 3 counts a different enemy, so although it is last in the list it must not be picked.
  AddRow({.id = 3, .conditions = "2|78|4"});
  SetTasks({{1, 1}, {2, 0}, {3, 0}});
  // The matching condition of task 2 is its second, so its progress comes from the second counter,
  // set here to 2, while the first stays at 0.
  Task(2)->progress2 = 2;
  OpenList();
  std::vector<std::pair<int32_t, int32_t>> shown;
  VEYRUN_HOTFIX_FILL(&TanSuoFinishFlyPanel::Create,
                     [&](TanSuoFinishFlyPanel*, std::shared_ptr<const StaticTanSuoTaskVo> row,
                         const StaticTanSuoTaskCondition& c, int32_t progress) {
                       shown.emplace_back(row ? row->id : 0, progress);
                       EXPECT_EQ(c.id, 77);
                     });
  deliver[PANEL_ID::TanSuoFinishFlyPanel] = [](Engine::GameObject* go) { go->AddComponent<TanSuoFinishFlyPanel>(); };
  RecordOpens();
  // For an enemy the second element is its id, where the item flights carry a drop.
  EventCenter::instance().CallEvent(
      GameEventTypeDefine::TanSuoCollectFly,
      Payload::Of(std::vector<Payload>{Payload(L::kFlyEnemy), Payload(77), Payload::Of(Engine::Vector3::zero()),
                                       Payload(true)}));
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::TanSuoFinishFlyPanel});
  // Tasks 1 and 2 both match enemy 77. The later one wins, so the panel shows task 2 with 2 and
  // not task 1 with 1.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
  opened.clear();
  // This kind comes with only two elements, so the list has to turn it away by its kind before
  // reading a start position.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoCollectFly,
                                    Payload::Of(std::vector<Payload>{Payload(5), Payload(77)}));
  EXPECT_TRUE(opened.empty()) << "a teleport's flight is not the list's";
}

}  // namespace
}  // namespace Veyrun::Testing
