// The exploration scene's task tracking on the loaded walk map: the choice of the tracked task
// over fixture task lists, the cell it leads to, second targets, the nearest-cell queries with
// their exact scores, the map with work left, the followers, auto-tracking's choice between
// walking and comparing with a teleport, and the route handed to the footprints by a real path
// worker. The footprints, the pointer and the comparison are other components': their slots
// record what reaches them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/SceneMoveFixture.h"
#include "exploration/ui/tasks/TanSuoMuBiaoMapGuide.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/TrackingStepComponent.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/pathfinding/PathTool.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;

// A condition of a live task: type, id, whether it is met.
struct Cond {
  // The value selects how id is read: 1 an item, 2 an enemy id, 3 a role level, 4 a tower floor, 5
  // a teleport. The unknown-type test uses 0, 6 and 7 as values the search does not recognise.
  int32_t type;
  int32_t id;
  // A met condition gives no target; the search moves on to the next one.
  bool finish = false;
};

// One task row of the fixture table.
struct TaskRow {
  int32_t id;
  // 1 is a main task and 2 a side task. Main tasks sort before side tasks whatever their state, so
  // a side task with state 9 still comes after a main one with state 3.
  int32_t taskType = 1;
  // The higher state sorts first within a type. State 0 also keeps a row from being taken as the
  // next task of a finished one.
  int32_t taskState = 1;
  std::vector<int32_t> next = {};
  int32_t npcId = 0;
  // A side task hands over to its next task only when the assigned task belongs to the same chain;
  // otherwise the choice falls back to the sorted list.
  int32_t chain = 0;
  bool showInList = true;
  // Groups of (type, id) pairs, tried in table order once the conditions give nothing. Type 1
  // names an NPC and type 2 an enemy.
  std::vector<std::vector<StaticTanSuoItemType>> secondTarget = {};
};

// Fixture for the tracking tests. SetUp gives the tables empty pools, a test adds its rows, Start
// loads the map and puts recorders in the slots, and only then are cells placed, because they go
// into the loaded scene's lists. What the scene sends out is read back from pointer, drawn and
// clears.
class TrackingTest : public SceneMoveTest {
 public:
  void SetUp() override {
    SceneMoveTest::SetUp();
    // The fixture and the tables share each pool, so rows a test adds through the fixture's
    // pointer are the ones the scene looks up. Every test starts with empty pools, and a row it
    // does not add does not exist.
    taskPool = std::make_shared<StaticTanSuoTaskPool>();
    tables->staticTanSuoTaskPool = taskPool;
    enemyPool = std::make_shared<StaticTanSuoEnemyPool>();
    tables->staticTanSuoEnemyPool = enemyPool;
    resourcePool = std::make_shared<StaticTanSuoResourcePool>();
    tables->staticTanSuoResourcePool = resourcePool;
    npcPool = std::make_shared<StaticTanSuoNPCPool>();
    tables->staticTanSuoNPCPool = npcPool;
    followPool = std::make_shared<StaticTanSuoFollowPool>();
    tables->staticTanSuoFollowPool = followPool;
    battlePool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticBattleEnemyPool = battlePool;
  }

  // Loaded with the avatar at (0, 0); the fog's openable test reads `fogged`; a task's evaluation
  // keeps what the test set; the pointer and the footprints record.
  void Start() {
    LoadAt(0, 0);
    // A fatal assertion inside LoadAt only leaves LoadAt, so the failure has to be checked here
    // before the avatar is touched. For the same reason each test repeats the check after Start.
    if (HasFatalFailure()) return;
    // The answer is computed at call time from fogged, so a cell added or cleared later in a test
    // changes it without filling the slot again. Nodes are compared by coordinates only.
    VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::GetNodeCanOpen, [this](TanSuo3DFogController*, Node node) {
      return std::none_of(fogged.begin(), fogged.end(), [&](Node f) { return f.X == node.X && f.Y == node.Y; });
    });
    VEYRUN_HOTFIX_FILL(&TanSuoTaskVo::CheckFinish, [](TanSuoTaskVo*) {});
    // The recorders below replace methods, not the object they are called on, so the avatar still
    // needs a real tracking component.
    if (!Avatar()->trackingComponent)
      Avatar()->trackingComponent = Avatar()->gameObject()->AddComponent<TanSuo3DTrackingComponent>();
    VEYRUN_HOTFIX_FILL(&TanSuo3DTrackingComponent::ShowEft,
                       [this](TanSuo3DTrackingComponent*, int32_t type, int32_t id, bool force) {
                         pointer.emplace_back(type, id, force);
                       });
    VEYRUN_HOTFIX_FILL(&TrackingStepComponent::Clear, [this](TrackingStepComponent*) { ++clears; });
    VEYRUN_HOTFIX_FILL(&TrackingStepComponent::Create,
                       [this](TrackingStepComponent*, const std::vector<Node>& path, Engine::Vector3 start,
                              Engine::Vector3 end, Engine::GameObject* clicked) {
                         drawn.push_back({path, start, end, clicked});
                       });
  }

  // ---- Tables and tasks. Rows go in before the first lookup, so their addresses hold.
  void Rows(const std::vector<TaskRow>& rows) {
    for (const TaskRow& r : rows) {
      StaticTanSuoTaskVo row;
      row.id = r.id;
      row.taskType = r.taskType;
      row.taskState = r.taskState;
      row.nextTaskId = r.next;
      row.npcId = r.npcId;
      row.taskChainId = r.chain;
      row.showInList = r.showInList;
      row.secondTarget = r.secondTarget;
      taskPool->datapool.push_back(row);
    }
  }
  // Adds a live task to the end of the model's list and returns it, so that a test can change its
  // conditions later. List order matters, as equal tasks are chosen in that order. The table row
  // is found through id; a task may be made without one, as the orphan test does.
  std::shared_ptr<TanSuoTaskVo> Task(int32_t id, bool finish = false, std::vector<Cond> conditions = {}) {
    auto task = std::make_shared<TanSuoTaskVo>();
    task->id = id;
    task->finish = finish;
    for (const Cond& c : conditions) {
      TanSuoConditionVo result;
      result.condition.type = c.type;
      result.condition.id = c.id;
      result.condition.num = 1;
      result.finish = c.finish;
      task->conditionResults.push_back(result);
    }
    model->tasks.push_back(task);
    return task;
  }
  // Sets the live task and its table row together, since the scene reads both; null clears both.
  // The task needs a row in taskPool, which is why the test for a task without one writes the two
  // fields itself.
  void Track(const std::shared_ptr<TanSuoTaskVo>& task) {
    model->nowTrackingVo = task;
    model->nowTrackingStaticVo = task ? taskPool->Hold(task->staticTanSuoTaskVo()) : nullptr;
  }
  // -1 stands for nothing tracked, so the tables of cases can hold it as a plain expected id.
  int32_t Tracked() const { return model->nowTrackingVo ? model->nowTrackingVo->id : -1; }

  // ---- Cells, at node (x, y); a fogged one stands where the fog cannot be opened yet.
  TanSuo3DEnemyCell* Enemy(int32_t x, int32_t y, std::function<void(StaticTanSuoEnemyVo&)> set = {},
                           int32_t level = 0, bool withTask = false, bool underFog = false) {
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    // A default row id; set runs afterwards and may replace it. Note that id is the row's own id
    // while enemyId is a separate field: enemy conditions on the loaded map match enemyId, so a
    // test that needs a match sets that one.
    row->id = 31;
    if (set) set(*row);
    auto* cell = AddCell<TanSuo3DEnemyCell>(x, y, &TanSuo3DScene::enemyList);
    cell->staticTanSuoItemVo = row;
    cell->staticTanSuoEnemyVo = row;
    cell->enemyLevel = level;
    // Holding any task row, even an empty one, makes the enemy count as tasked, which takes it out
    // of the level and power queries.
    if (withTask) cell->staticTanSuoTaskVo = std::make_shared<StaticTanSuoTaskVo>();
    if (underFog) fogged.push_back({x, y});
    return cell;
  }
  TanSuo3DResourceCell* Resource(int32_t x, int32_t y, int32_t id, std::vector<DropVo> drops = {},
                                 int32_t type = 2, bool opened = false, bool underFog = false) {
    auto row = std::make_shared<StaticTanSuoResourceVo>();
    row->id = id;
    // Type 1 is a box, which some queries leave out; the default of 2 is an ordinary resource.
    row->type = type;
    row->drops = std::move(drops);
    auto* cell = AddCell<TanSuo3DResourceCell>(x, y, &TanSuo3DScene::resourceList);
    cell->staticTanSuoItemVo = row;
    cell->staticTanSuoResourceVo = row;
    // An opened resource is no longer a target, even when it is the nearest.
    cell->opened = opened;
    if (underFog) fogged.push_back({x, y});
    return cell;
  }
  TanSuo3DNPCCell* Npc(int32_t x, int32_t y, int32_t id, bool underFog = false) {
    auto row = std::make_shared<StaticTanSuoNPCVo>();
    row->id = id;
    auto* cell = AddCell<TanSuo3DNPCCell>(x, y, &TanSuo3DScene::npcList);
    cell->staticTanSuoItemVo = row;
    cell->staticTanSuoNPCVo = row;
    if (underFog) fogged.push_back({x, y});
    return cell;
  }
  TanSuo3DChuanSongCell* Teleport(int32_t x, int32_t y, int32_t id) {
    auto row = std::make_shared<StaticTanSuoChuanSongVo>();
    row->id = id;
    auto* cell = AddCell<TanSuo3DChuanSongCell>(x, y, &TanSuo3DScene::chuansongList);
    cell->staticTanSuoItemVo = row;
    cell->staticTanSuoChuanSongVo = row;
    return cell;
  }
  // Every cell the test made taken off again.
  void ClearCells() {
    // The lists are emptied by hand, so the next case sees only its own cells however long the
    // destruction itself takes. The check on ref passes over entries whose cell is already gone.
    auto drop = [](auto& list) {
      for (auto& ref : list)
        if (ref) Engine::Object::Destroy(ref->gameObject());
      list.clear();
    };
    drop(scene->enemyList);
    drop(scene->resourceList);
    drop(scene->npcList);
    drop(scene->chuansongList);
    fogged.clear();
    // Otherwise the scene would go on tracking a cell that has just been destroyed.
    scene->trackingCell.Reset();
  }

  // Counts lines, not occurrences: a line holding the text twice adds one. Callers end a number
  // with a space, as in "task 97 ", so that a longer number starting with the same digits does not
  // match.
  size_t Logged(const std::string& part) const {
    size_t n = 0;
    for (const Engine::LogLine& line : log->Lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  // The arguments of one call to the footprints' Create, copied so that they can be checked after
  // the path worker's data is gone.
  struct Drawn {
    std::vector<Node> path;
    Engine::Vector3 start;
    Engine::Vector3 end;
    Engine::GameObject* clicked;
  };
  std::shared_ptr<StaticTanSuoTaskPool> taskPool;
  std::shared_ptr<StaticTanSuoEnemyPool> enemyPool;
  std::shared_ptr<StaticTanSuoResourcePool> resourcePool;
  std::shared_ptr<StaticTanSuoNPCPool> npcPool;
  std::shared_ptr<StaticTanSuoFollowPool> followPool;
  std::shared_ptr<StaticBattleEnemyPool> battlePool;
  std::vector<Node> fogged;
  // One entry per ShowEft call, as type, id and force, in call order.
  std::vector<std::tuple<int32_t, int32_t, bool>> pointer;
  std::vector<Drawn> drawn;
  // Counts the footprints' Clear calls. Loading may already have caused some, so a test sets it to
  // 0 just before the step it measures.
  int clears = 0;
};

// ---- Choosing the tracked task.

TEST_F(TrackingTest, ChoosesTheTrackedTaskFromTheSortedList) {
  // Rows: 10 main → 11; 12 main, higher state; 11 main with state 0 (skipped as next); 13 main → 14
  // (state 3); 14; 20 side of chain 7 → 21; 21 side; 22 side of chain 8; 30 main, not listed.
  Rows({{.id = 10, .taskState = 1, .next = {11}},
        {.id = 11, .taskState = 0},
        {.id = 12, .taskState = 5},
        {.id = 13, .taskState = 1, .next = {14}},
        {.id = 14, .taskState = 3},
        {.id = 20, .taskType = 2, .taskState = 1, .next = {21}, .chain = 7},
        {.id = 21, .taskType = 2, .taskState = 1, .chain = 7},
        {.id = 22, .taskType = 2, .taskState = 9, .chain = 8},
        {.id = 30, .taskState = 99, .showInList = false},
        {.id = 40, .taskState = 2},
        {.id = 41, .taskState = 2}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* label;
    int32_t tracked;                  // the row tracked before, -1 none
    std::vector<int32_t> tasks;       // the model's list, in order
    std::vector<int32_t> finishedIds; // finishedTaskIds
    int32_t assigned;                 // the assigned task's id, -1 none
    int32_t expected;                 // -1 nothing tracked
  };
  // Traced by state: after 10 the next is 11, but its state 0 rules it out and 12 (state 5) leads
  // the list. After 13 the next is 14 (state 3), taken although 12 sorts higher. After 20, with 21
  // assigned in the same chain 7, 21 (state 1) is taken before 22 (state 9); with 22 of chain 8
  // assigned, the list decides and 22 wins.
  const Case cases[] = {
      {"main, next has state 0: the first of the sorted list", 10, {11, 12}, {}, -1, 12},
      {"main, next has a state: the next", 13, {12, 14}, {}, -1, 14},
      {"main tasks before side tasks, higher state first", -1, {22, 14, 12}, {}, -1, 12},
      {"a task in finishedTaskIds and an unlisted one are passed over", -1, {30, 12, 14}, {12}, -1, 14},
      {"side, the assigned task is of its chain: the next", 20, {22, 21}, {}, 21, 21},
      {"side, no assigned task of its chain: the first", 20, {21, 22}, {}, 22, 22},
      {"equal tasks keep their list order", -1, {41, 40}, {}, -1, 41},
      {"no task left: nothing tracked", 10, {30}, {}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model->tasks.clear();
    std::shared_ptr<TanSuoTaskVo> tracked;
    for (int32_t id : c.tasks) Task(id);
    if (c.tracked != -1) {
      // The task tracked before is kept out of the model's list, as one that is over would be, so
      // the choice cannot simply find it there again.
      tracked = std::make_shared<TanSuoTaskVo>();
      tracked->id = c.tracked;
    }
    Track(tracked);
    model->finishedTaskIds = c.finishedIds;
    model->nowAssignedTrankingVo = nullptr;
    // The assigned task has to be the very object in the list. -1 matches no id and leaves it
    // null.
    for (const auto& t : model->tasks)
      if (t->id == c.assigned) model->nowAssignedTrankingVo = t;
    model->resetTracking = true;
    scene->SeekTracking();
    EXPECT_EQ(Tracked(), c.expected);
    // The live task and its table row must change together; if one lagged behind, later lookups
    // would mix two tasks.
    EXPECT_EQ(model->nowTrackingStaticVo ? model->nowTrackingStaticVo->id : -1, c.expected);
    EXPECT_TRUE(model->resetTracking) << "the choice leaves the model's flag as it was";
  }
}

// Tracking moves on only when the tracked main task is finished, has no target cell of its own and
// no task is assigned. The candidates are then walked in list order: 51 is finished, 52 is a side
// task, 53 has no cell, so 54 is taken.
TEST_F(TrackingTest, AFinishedMainTaskWithoutACellHandsTrackingToTheFirstOpenMainTaskWithACell) {
  Rows({{.id = 50, .npcId = 7}, {.id = 51}, {.id = 52, .taskType = 2}, {.id = 53}, {.id = 54}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  int retracked = 0;
  SceneMoveTest::events.Listen(GameEventTypeDefine::TanSuoAutoRetrackingTask, [&](const Payload&) { ++retracked; });
  // Tasks 51 and 54 both want enemy id 901. As 51 comes first and its cell exists, ending at 54
  // shows that 51 is skipped for being finished and not for lacking a cell.
  TanSuo3DEnemyCell* target = Enemy(3, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 901; });
  // Gives side task 52 a cell, so that its type is the only reason to pass it over.
  Enemy(2, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 902; });
  TanSuo3DNPCCell* giver = Npc(4, 0, 7);
  // The one condition is already met, so the task has no target from its conditions and only its
  // giver, NPC 7, is left.
  auto tracked = Task(50, true, {{2, 900, true}});
  Task(51, true, {{2, 901}});   // finished: passed over
  Task(52, false, {{2, 902}});  // a side task: passed over
  Task(53, false, {{2, 903}});  // no cell on this map
  auto next = Task(54, false, {{2, 901}});
  Track(tracked);

  model->nowAssignedTrankingVo = next;  // an assigned task keeps the tracking where it is
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(Tracked(), 50);
  EXPECT_EQ(retracked, 0);
  EXPECT_EQ(scene->trackingCell.Get(), giver) << "without a target the task giver";

  model->nowAssignedTrankingVo = nullptr;
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(Tracked(), 54);
  EXPECT_EQ(model->nowTrackingStaticVo->id, 54);
  EXPECT_EQ(retracked, 1);
  EXPECT_EQ(scene->trackingCell.Get(), target);
  // Reading back() of an empty vector is undefined, so the test has to stop here if nothing was
  // recorded.
  ASSERT_FALSE(pointer.empty());
  // Row 54 has npcId 0, so the 7 can only come from row 50, although tracking has moved to 54 by
  // then.
  EXPECT_EQ(pointer.back(), std::make_tuple(1, 7, false)) << "the pointer names the row the call began with";
}

// Asks GetTrackingCell directly, so neither the tracked task nor the scene's tracked cell plays a
// part. Conditions are taken in order and the first open one of type 1, 2 or 3 settles the answer,
// even if that answer is null; a teleport condition settles it only when its cell exists.
TEST_F(TrackingTest, TheCellOfATaskFollowsItsFirstOpenCondition) {
  Rows({{.id = 60}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  TanSuo3DResourceCell* box = Resource(5, 0, 51, {DropVo(5, 300, 1)});
  TanSuo3DEnemyCell* dropper = Enemy(1, 0, [](StaticTanSuoEnemyVo& r) { r.drops = {DropVo(5, 301, 1)}; }, 2);
  // Farther away than the enemies at (1, 0) and (1, 1), but of level 0 against 2 and 1, so the
  // role-level case shows that level outweighs distance.
  TanSuo3DEnemyCell* low = Enemy(6, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 5; }, 0);
  Enemy(1, 1, [](StaticTanSuoEnemyVo& r) { r.enemyId = 6; }, 1);
  TanSuo3DChuanSongCell* point = Teleport(2, 2, 61);
  auto task = Task(60);
  // A reference into the pool's vector. It holds because no row is added after this point.
  const StaticTanSuoTaskVo& row = *task->staticTanSuoTaskVo();
  struct Case {
    const char* label;
    std::vector<Cond> conditions;
    TanSuo3DBaseCell* expected;
  };
  // In the fifth case the enemy condition is met and type 4 gives nothing, so teleport 61 answers.
  // In the seventh, enemy id 999 has no cell, yet the search stops there and never reaches
  // teleport 61, whose cell does exist.
  const Case cases[] = {
      {"an item: the resource that drops it", {{1, 300}}, box},
      {"an item no resource drops: the enemy that does", {{1, 301}}, dropper},
      {"an enemy by its enemy id", {{2, 5}}, low},
      {"a role level: the untasked enemy of the lowest level", {{3, 40}}, low},
      {"met conditions and a tower floor are passed over", {{2, 5, true}, {4, 3}, {5, 61}}, point},
      {"a teleport without its cell lets the search go on", {{5, 62}, {2, 5}}, low},
      {"an item, enemy or level condition ends the search even without a cell", {{2, 999}, {5, 61}}, nullptr},
      {"nothing open", {{2, 5, true}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The same live task is reused with new conditions, so the old ones must go first or the first
    // open one of an earlier case would answer.
    task->conditionResults.clear();
    for (const Cond& k : c.conditions) {
      TanSuoConditionVo result;
      result.condition.type = k.type;
      result.condition.id = k.id;
      result.finish = k.finish;
      task->conditionResults.push_back(result);
    }
    EXPECT_EQ(scene->GetTrackingCell(row, *task), c.expected);
  }
}

// Level is compared before distance: the level 2 enemy at distance 1 loses to the level 1 enemies,
// and of those the one at 4 beats the one at 6. The enemy at 2 would win if holding a task did not
// exclude it.
TEST_F(TrackingTest, ARoleLevelConditionTracksTheLowestLevelThenTheNearestAndFogComesLast) {
  Rows({{.id = 70}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Enemy(1, 0, {}, 2);
  Enemy(2, 0, {}, 1, true);                          // holds a task
  Enemy(6, 0, {}, 1);
  TanSuo3DEnemyCell* near = Enemy(4, 0, {}, 1);
  Track(Task(70, false, {{3, 40}}));
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(scene->trackingCell.Get(), near);
  ClearCells();

  // Enemy 77 under fog that cannot be opened yet is tracked only without a reachable one.
  TanSuo3DEnemyCell* fogged77 = Enemy(1, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 77; }, 0, false, true);
  // At (7, 3) it is much farther than the fogged one at distance 1, but fog adds 10000 to a score,
  // so the open one wins.
  TanSuo3DEnemyCell* open77 = Enemy(7, 3, [](StaticTanSuoEnemyVo& r) { r.enemyId = 77; });
  // Turns the tracked task's single condition from a role level into enemy id 77 in place, so the
  // next call has to read the conditions anew.
  model->nowTrackingVo->conditionResults[0].condition.type = 2;
  model->nowTrackingVo->conditionResults[0].condition.id = 77;
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(scene->trackingCell.Get(), open77);
  Engine::Object::Destroy(open77->gameObject());
  // A frame lets the destruction take effect. The test does not take the cell off the scene's
  // list, so the search also has to cope with an entry whose cell is gone.
  RunFrames(1);
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(scene->trackingCell.Get(), fogged77);
}

TEST_F(TrackingTest, SecondTargetsFillAnEmptyCellAndSkipANpcAlreadyFollowing) {
  // Type 9 is passed over, then NPC 5 is tried, then enemy 77. The order of the table decides and
  // not the distance: the NPC at 3 is tracked before the enemy at 2. The second group is not
  // needed here, because the first one gives an answer both times.
  Rows({{.id = 80, .secondTarget = {{{9, 1}, {1, 5}, {2, 77}}, {{3, 300}}}}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int32_t> following;
  VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::CheckIfFollow, [&](TanSuo3DNPCCell*, int32_t id) {
    return std::find(following.begin(), following.end(), id) != following.end();
  });
  TanSuo3DNPCCell* npc = Npc(3, 0, 5);
  TanSuo3DEnemyCell* enemy = Enemy(2, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 77; });
  // The only condition is met and the row names no NPC, so the cell can come from nothing but the
  // second targets.
  Track(Task(80, false, {{2, 999, true}}));
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(scene->trackingCell.Get(), npc);
  // With NPC 5 in the avatar's train there is no point in leading the player to it, so the next
  // entry, enemy 77, answers.
  following = {5};
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(scene->trackingCell.Get(), enemy);
  // A cell already found is kept.
  scene->trackingCell = npc;
  // NPC 5 still counts as following, so a fresh search would give the enemy. Getting the NPC back
  // shows that no search was made.
  scene->GetSecondTarget();
  EXPECT_EQ(scene->trackingCell.Get(), npc);
}

// While the goal guide or the progress bar tracks something, the cell belongs to it and the task
// logic must not replace it. The three calls in the loop are the ways into task tracking: a seek,
// the tracking event and a world response.
TEST_F(TrackingTest, AGuideOrProgressBarOwnsTheCellAndEverySeekRaisesTheChange) {
  Rows({{.id = 90}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  int changes = 0;
  SceneMoveTest::events.Listen(GameEventTypeDefine::TanSuoChangeTrackingCell, [&](const Payload&) { ++changes; });
  TanSuo3DEnemyCell* taskCell = Enemy(3, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 5; });
  TanSuo3DChuanSongCell* guideCell = Teleport(5, 5, 61);
  Track(Task(90, false, {{2, 5}}));
  for (bool* flag : {&model->mubiaoTracking, &model->progressTracking}) {
    *flag = true;
    // Set again in each round, so that each flag is tested alone against a cell it has to keep.
    scene->trackingCell = guideCell;
    model->resetTracking = true;
    scene->SeekTracking();
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTrackingTask, Payload());
    scene->OnResponseWorld();  // a 1201 for the same map
    EXPECT_EQ(scene->trackingCell.Get(), guideCell);
    EXPECT_EQ(Tracked(), 90);
    *flag = false;
  }
  // Both flags are off now, so the task gets its own cell back from the guide.
  scene->SeekTracking();
  EXPECT_EQ(scene->trackingCell.Get(), taskCell);
  model->resetTracking = false;
  scene->SeekTracking();
  // One change per SeekTracking call: two in the loop, one after it and one with resetTracking
  // off. The event and the world response add none, and a seek raises the change even when the
  // cell stays the same.
  EXPECT_EQ(changes, 4);
}

// ---- The nearest-cell queries, with scores at their edges: the avatar stands at (0, 0), a cell
// at (d, 0) is d away; a tie goes to the earlier cell.

TEST_F(TrackingTest, NearestCellQueriesScoreDistanceFogLevelAndPower) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // Power per battle id: 1 has 500, 2 has 100, 3 has 400. Battle id 9 is used below without a row.
  for (auto [templateId, power] : {std::pair{1, 500}, std::pair{2, 100}, std::pair{3, 400}}) {
    StaticBattleEnemyVo battle;
    battle.tempLateId = templateId;
    battle.zhanli = power;
    battlePool->datapool.push_back(battle);
  }
  // Each helper returns a setter that keeps its value by copy, because the setter runs later,
  // inside Enemy.
  auto id = [](int32_t v) { return [v](StaticTanSuoEnemyVo& r) { r.id = v; }; };
  auto enemyId = [](int32_t v) { return [v](StaticTanSuoEnemyVo& r) { r.enemyId = v; }; };
  auto drops = [](DropVo d) { return [d](StaticTanSuoEnemyVo& r) { r.drops = {d}; }; };
  auto battle = [](int32_t b) { return [b](StaticTanSuoEnemyVo& r) { r.battleId = b; }; };
  struct Case {
    const char* label;
    // Cells are made by a function so that they exist only while their case runs. A braced list is
    // evaluated left to right, so the cells are created in the order of their indices, which the
    // tie cases depend on.
    std::function<std::vector<TanSuo3DBaseCell*>()> cells;
    std::function<TanSuo3DBaseCell*()> query;
    int expected;  // index into the cells, -1 none
  };
  TanSuo3DScene* s = scene.Get();
  // The lowest score wins and an equal one does not replace the earlier cell. A score starts as
  // the distance; where a query counts fog, a cell under it adds 10000, and level 1 adds another
  // 10000 in the enemy id query with -1. So a fogged cell at 1 scores 10001: it loses to an open
  // one at 10000 and ties one at 10001.
  const Case cases[] = {
      {"NPC by id: distance only, a tie to the earlier",
       [&] { return std::vector<TanSuo3DBaseCell*>{Npc(3, 0, 5), Npc(1, 0, 6), Npc(3, 0, 5)}; },
       [&] { return s->GetNearestNpcById(5); }, 0},
      {"NPC by id: no fog term (1 under fog beats 2)",
       [&] { return std::vector<TanSuo3DBaseCell*>{Npc(2, 0, 5), Npc(1, 0, 5, true)}; },
       [&] { return s->GetNearestNpcById(5); }, 1},
      {"enemy by enemy id: fog 10000 + 1 loses to 10000",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, enemyId(77), 0, false, true), Enemy(10000, 0, enemyId(77))}; },
       [&] { return s->GetNearestEnemyByEnemyId(77); }, 1},
      {"enemy by enemy id: 10001 ties 10001, the earlier wins",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, enemyId(77), 0, false, true), Enemy(10001, 0, enemyId(77))}; },
       [&] { return s->GetNearestEnemyByEnemyId(77); }, 0},
      {"enemy by enemy id: other ids are not considered",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, enemyId(76)), Enemy(9, 0, enemyId(77), 5, true)}; },
       [&] { return s->GetNearestEnemyByEnemyId(77); }, 1},
      {"any enemy (-1): level 1 at 0 (10000) loses to level 0 at 9999",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, {}, 1), Enemy(9999, 0, {}, 0)}; },
       [&] { return s->GetNearestEnemyByEnemyId(-1); }, 1},
      {"any enemy (-1): level 1 at 0 ties level 0 at 10000",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, {}, 1), Enemy(10000, 0, {}, 0)}; },
       [&] { return s->GetNearestEnemyByEnemyId(-1); }, 0},
      {"any enemy (-1): fog and level add (10000 + 10000 + 1 against 20000)",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, {}, 1, false, true), Enemy(20000, 0, {}, 0)}; },
       [&] { return s->GetNearestEnemyByEnemyId(-1); }, 1},
      {"any enemy (-1): a tasked enemy is not considered",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, {}, 0, true), Enemy(5, 0, {}, 3)}; },
       [&] { return s->GetNearestEnemyByEnemyId(-1); }, 1},
      {"enemy by item: drops of type 5 only, distance only",
       [&] {
         // The nearest one drops item 300 with type 4 and does not count. The fogged enemy at 5
         // beats the open one at 6, which it could not do if fog added 10000.
         return std::vector<TanSuo3DBaseCell*>{Enemy(5, 0, drops(DropVo(5, 300, 1)), 0, false, true),
                                               Enemy(1, 0, drops(DropVo(4, 300, 1))),
                                               Enemy(6, 0, drops(DropVo(5, 300, 1)))};
       },
       [&] { return s->GetNearestEnemyByItemId(300); }, 0},
      {"lowest power: untasked enemies with a battle row",
       [&] {
         // Power 100 is the lowest but belongs to a tasked enemy, and battle id 9 has no row. That
         // leaves 500, 400 and 400. The enemy at 9 wins over the one at 1 with equal power, so
         // distance is not looked at and the earlier cell is kept.
         return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, battle(1)), Enemy(0, 0, battle(2), 0, true),
                                               Enemy(0, 0, battle(9)), Enemy(9, 0, battle(3)), Enemy(1, 0, battle(3))};
       },
       [&] { return s->GetLowLevelEnemy(); }, 3},
      {"enemy by row id: fog term, other rows not considered",
       [&] {
         // The fogged enemy scores 10000 + 1 = 10001 and loses to the open one at 10000. The one
         // at distance 0 has another row id.
         return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, id(31), 0, false, true), Enemy(0, 0, id(32)),
                                               Enemy(10000, 0, id(31))};
       },
       [&] { return s->GetNearestEnemyById(31); }, 2},
      {"enemy by row id -1: every enemy",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(3, 0, id(32)), Enemy(2, 0, id(31), 4, true)}; },
       [&] { return s->GetNearestEnemyById(-1); }, 1},
      {"resource by row id: opened ones are not considered, fog term",
       [&] {
         // The opened resource at 0 is out, and the fogged one scores 10001, so the open one at 4
         // wins.
         return std::vector<TanSuo3DBaseCell*>{Resource(0, 0, 51, {}, 2, true), Resource(4, 0, 51),
                                               Resource(1, 0, 51, {}, 2, false, true)};
       },
       [&] { return s->GetNearestResourceById(51); }, 1},
      {"resource by row id -1: a tie to the earlier",
       [&] { return std::vector<TanSuo3DBaseCell*>{Resource(2, 0, 52), Resource(2, 0, 51)}; },
       [&] { return s->GetNearestResourceById(-1); }, 0},
      {"resource by item: boxes count without exceptBox",
       [&] {
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(5, 400, 1)}, 1),
                                               Resource(2, 0, 52, {DropVo(5, 400, 1)}),
                                               Resource(0, 0, 53, {DropVo(5, 401, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(400, 5, false, false); }, 0},
      {"resource by item: exceptBox leaves the box out",
       [&] {
         // The same box and resource as in the case before; only exceptBox differs, which moves
         // the answer from the box at 1 to the resource at 2.
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(5, 400, 1)}, 1),
                                               Resource(2, 0, 52, {DropVo(5, 400, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(400, 5, true, false); }, 1},
      {"resource by item: the item type must match",
       [&] {
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(4, 400, 1)}),
                                               Resource(2, 0, 52, {DropVo(5, 400, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(400, 5, false, false); }, 1},
      {"resource by item, no fog check: 10001 under fog beats 20000",
       [&] {
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(5, 400, 1)}, 2, false, true),
                                               Resource(20000, 0, 52, {DropVo(5, 400, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(400, 5, false, false); }, 0},
      {"resource by item, fog check: a cell under fog is not considered",
       [&] {
         // The same cells as in the case before. With the fog check the cell under fog is dropped
         // outright and not merely scored higher, so even a cell at 20000 wins.
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(5, 400, 1)}, 2, false, true),
                                               Resource(20000, 0, 52, {DropVo(5, 400, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(400, 5, false, true); }, 1},
      {"resource by item -1: any drops, opened ones not",
       [&] {
         // With -1 neither the item nor its type is compared: the resource at 3 has no drops at
         // all and still beats the one at 4.
         return std::vector<TanSuo3DBaseCell*>{Resource(0, 0, 51, {}, 2, true), Resource(3, 0, 52),
                                               Resource(4, 0, 53, {DropVo(5, 400, 1)})};
       },
       [&] { return s->GetNearestResourceByItemId(-1, 5, false, false); }, 1},
      {"nothing qualifies", [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(0, 0, enemyId(1))}; },
       [&] { return s->GetNearestEnemyByEnemyId(2); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<TanSuo3DBaseCell*> cells = c.cells();
    // Compares the cell itself and not its id, since several cells of a case can share an id.
    EXPECT_EQ(c.query(), c.expected < 0 ? nullptr : cells[static_cast<size_t>(c.expected)]);
    ClearCells();
  }
}

// The goal guide's map steps as the exploration layer answers them: -2 the nearest enemy of an
// enemy id, -1 the nearest unopened resource of an item, boxes left out and fog ignored; the cell
// becomes the tracked one, its route is asked for and the pointer plays its goal-guide kind.
TEST_F(TrackingTest, TheGoalGuidesMapStepTracksTheNearestEnemyOrResourceAndPlaysThePointer) {
  // No tasks are made here: the guide's step works from the ids it is given and sets the tracked
  // cell without any task.
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // The layer's install answers the seam.
  ASSERT_NE(dynamic_cast<TanSuoMuBiaoMapGuide*>(&MuBiaoMapGuideSeam::Get()), nullptr);
  // Only enemyId is set; the row ids stay equal, so the match cannot come from the row id.
  auto enemyId = [](int32_t v) { return [v](StaticTanSuoEnemyVo& r) { r.enemyId = v; }; };
  struct Case {
    const char* label;
    std::function<std::vector<TanSuo3DBaseCell*>()> cells;
    int32_t pos, id, itemType;
    int expected;  // index into the cells, -1 none
  };
  const Case cases[] = {
      {"enemy of enemy id 77",
       [&] {
         // Enemy id 76 at distance 1 is not wanted; of the two with 77, the one at 3 beats the one
         // at 5.
         return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, enemyId(76)), Enemy(5, 0, enemyId(77)), Enemy(3, 0, enemyId(77))};
       },
       IMuBiaoMapGuide::kNearestEnemy, 77, 0, 2},
      // Not the box, not another item type; fog not checked: 10000 + 1 under fog beats 20000.
      {"resource of item 400 of type 5",
       [&] {
         return std::vector<TanSuo3DBaseCell*>{Resource(1, 0, 51, {DropVo(5, 400, 1)}, 1),
                                               Resource(1, 0, 52, {DropVo(4, 400, 1)}),
                                               Resource(1, 0, 53, {DropVo(5, 400, 1)}, 2, false, true),
                                               Resource(20000, 0, 54, {DropVo(5, 400, 1)})};
       },
       IMuBiaoMapGuide::kNearestResource, 400, 5, 2},
      {"no enemy of that id: nothing tracked",
       [&] { return std::vector<TanSuo3DBaseCell*>{Enemy(1, 0, enemyId(76))}; }, IMuBiaoMapGuide::kNearestEnemy, 77,
       0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<TanSuo3DBaseCell*> cells = c.cells();
    // The avatar serves as a cell that no case expects. Without it, the last case would pass even
    // if TrackNearest left the tracked cell untouched.
    scene->trackingCell = Engine::Ref<TanSuo3DBaseCell>(Avatar());  // whatever was tracked before
    pointer.clear();
    MuBiaoMapGuideSeam::Get().TrackNearest(c.pos, c.id, c.itemType);
    EXPECT_EQ(scene->trackingCell.Get(), c.expected < 0 ? nullptr : cells[static_cast<size_t>(c.expected)]);
    // Exactly one call in each case, also when nothing is found, and always with id 0.
    EXPECT_EQ(pointer, (std::vector<std::tuple<int32_t, int32_t, bool>>{{TanSuoMuBiaoMapGuide::kPointerType, 0, false}}));
    ClearCells();
  }
}

// A map has work left when one of its shown enemies is not in the record's killEnemys. The current
// map is asked first, then the others by lowest id; -1 means none is left.
TEST_F(TrackingTest, TheMapWithWorkLeftPrefersTheCurrentMap) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  auto enemyOn = [&](int32_t id, int32_t map) {
    StaticTanSuoEnemyVo row;
    row.id = id;
    row.mapId = map;
    return row;
  };
  enemyPool->datapool = {enemyOn(1, kMap), enemyOn(2, kWalkMap), enemyOn(3, kOtherMap)};
  // Index 2 is the enemy on kOtherMap. With show set to 1 it counts on a recorded map only once
  // the task in showId is finished.
  enemyPool->datapool[2].show = 1;
  enemyPool->datapool[2].showId = 500;  // shown once task 500 is finished
  auto record = [&](int32_t id, std::vector<int32_t> killed) {
    auto vo = std::make_shared<TanSuoMapVo>();
    // A record stands for a map the player already has. Its kill list holds enemy row ids.
    vo->mapId = id;
    vo->killEnemys = std::move(killed);
    return vo;
  };
  maps->datapool[1].taskId = 600;  // kOtherMap: unlocked by task 600
  struct Case {
    const char* label;
    std::vector<std::shared_ptr<TanSuoMapVo>> records;
    std::vector<int32_t> finished;
    int32_t expected;
  };
  // In the fourth case task 500 is finished, so enemy 3 is shown and kOtherMap has work. In the
  // fifth kOtherMap has no record and counts because task 600 is finished, although 500 is not. In
  // the last, kMoveMap has a record but no enemies, and 600 is open, so nothing is left.
  const std::vector<Case> cases = {
      {"the current map before a lower id", {record(kMap, {}), record(kWalkMap, {})}, {}, kWalkMap},
      {"the current map's enemy killed: the lowest id", {record(kMap, {}), record(kWalkMap, {2})}, {}, kMap},
      {"an enemy not shown yet does not count",
       {record(kMap, {1}), record(kWalkMap, {2}), record(kOtherMap, {})}, {}, -1},
      {"shown once its task is done", {record(kMap, {1}), record(kWalkMap, {2}), record(kOtherMap, {})}, {500}, kOtherMap},
      {"a map without a record counts once its task is finished",
       {record(kMap, {1}), record(kWalkMap, {2})}, {600}, kOtherMap},
      {"a map without a record and its task open does not",
       {record(kMap, {1}), record(kWalkMap, {2}), record(kMoveMap, {})}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model->mapVos = c.records;
    model->finishedTaskIds = c.finished;
    EXPECT_EQ(scene->GetRemainEnemyMap(), c.expected);
  }
}

// ---- Table targets of a task on another map.

TEST_F(TrackingTest, TableTargetsOfATaskOnAnotherMap) {
  // Both rows name NPC 8, but only 95 has second targets, so the two last cases can tell the
  // second target from the final fallback to the NPC.
  Rows({{.id = 95, .npcId = 8, .secondTarget = {{{2, 41}}, {{1, 8}}}}, {.id = 96, .npcId = 8}});
  StaticTanSuoEnemyVo enemy;
  enemy.id = 41;
  enemy.drops = {DropVo(5, 301, 1)};
  enemyPool->datapool = {enemy};
  StaticTanSuoResourceVo resource;
  resource.id = 51;
  resource.drops = {DropVo(5, 300, 1)};
  resourcePool->datapool = {resource};
  StaticTanSuoNPCVo npc;
  npc.id = 8;
  npcPool->datapool = {npc};
  Start();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* label;
    int32_t task;
    std::vector<Cond> conditions;
    int32_t trackingVo;  // row id, -1 none
    int32_t answer;
  };
  // No cell is placed, so the answers are table rows. A role-level condition such as {3, 9} names
  // no row and is passed over here, whereas on the loaded map it ends the search. GetTrackingVo
  // looks at the conditions alone; GetTanSuoTrackingTaskVo goes on to the second targets and then
  // to the task's NPC.
  const Case cases[] = {
      {"an enemy condition: its row", 95, {{2, 41}}, 41, 41},
      {"an item: the resource that drops it", 95, {{3, 9}, {1, 300}}, 51, 51},
      {"an item no resource drops: the enemy", 95, {{1, 301}}, 41, 41},
      {"the first of them answers, met ones passed over", 95, {{2, 41, true}, {1, 300}, {2, 41}}, 51, 51},
      {"nothing open: the second target", 95, {{2, 41, true}}, -1, 41},
      {"no second target either: the task's NPC", 96, {}, -1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model->tasks.clear();
    auto task = Task(c.task, false, c.conditions);
    auto vo = scene->GetTrackingVo(*task);
    EXPECT_EQ(vo ? vo->id : -1, c.trackingVo);
    auto answer = scene->GetTanSuoTrackingTaskVo(*task);
    EXPECT_EQ(answer ? answer->id : -1, c.answer);
  }
}

// ---- Bad input.

TEST_F(TrackingTest, ATrackedTaskWithoutARowTracksNothingAndClearsTheFootprints) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // Something has to be tracked beforehand, or the check for a null cell below would prove
  // nothing.
  scene->trackingCell = Enemy(2, 0);
  auto orphan = Task(4242, false, {{2, 5}});
  // Track would look for the row, and id 4242 has none, so the two fields are set by hand.
  model->nowTrackingVo = orphan;
  model->nowTrackingStaticVo = nullptr;
  clears = 0;
  pointer.clear();
  scene->OnTanSuoTrackingTask();
  EXPECT_EQ(model->nowTrackingVo, nullptr);
  EXPECT_EQ(scene->trackingCell.Get(), nullptr);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(Logged("4242"), 1u);
  ASSERT_EQ(pointer.size(), 1u);
  // The pointer is still told, with id 0, because there is no row to take an NPC from.
  EXPECT_EQ(pointer[0], std::make_tuple(1, 0, false));
}

// An unknown type must not stop the search: task 97 has two of them before its enemy condition and
// still finds the enemy, while 98 has nothing else and gets null.
TEST_F(TrackingTest, AConditionOfUnknownTypeIsPassedOverAndLoggedOncePerTask) {
  Rows({{.id = 97}, {.id = 98}});
  Start();
  ASSERT_FALSE(HasFatalFailure());
  TanSuo3DEnemyCell* enemy = Enemy(2, 0, [](StaticTanSuoEnemyVo& r) { r.enemyId = 5; });
  auto a = Task(97, false, {{0, 1}, {6, 1}, {2, 5}});
  auto b = Task(98, false, {{7, 1}});
  // Repeated because the search can run often. Task 97 meets two unknown types in each of three
  // rounds, yet one line is logged for it, so the log is kept per task and not per condition or
  // call.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(scene->GetTrackingCell(*a->staticTanSuoTaskVo(), *a), enemy);
    EXPECT_EQ(scene->GetTrackingCell(*b->staticTanSuoTaskVo(), *b), nullptr);
  }
  EXPECT_EQ(Logged("task 97 "), 1u);
  EXPECT_EQ(Logged("task 98 "), 1u);
}

// A follow row is active when its map is the loaded one, its start task is finished and its end
// task is not. CheckFollow adds the NPCs of active rows that have a cell and removes those whose
// end task is done.
TEST_F(TrackingTest, FollowRowsBringTheFollowersInLineAndAnAbsentNpcWaitsForItsCell) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  auto follow = [](int32_t id, int32_t npc, int32_t start, int32_t end, int32_t map) {
    StaticTanSuoFollowVo row;
    row.id = id;
    row.npcId = npc;
    row.startTaskId = start;
    row.endTaskId = end;
    row.mapId = map;
    return row;
  };
  // Rows 1 and 2 belong to the loaded map. Row 3 is for kMap, so NPC 42 is not added although it
  // has a cell here.
  followPool->datapool = {follow(1, 40, 100, 101, kWalkMap), follow(2, 41, 100, 102, kWalkMap),
                          follow(3, 42, 100, 101, kMap)};
  std::vector<int32_t> following;
  std::vector<std::pair<TanSuo3DNPCCell*, int32_t>> added;
  std::vector<int32_t> removed;
  VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::CheckIfFollow, [&](TanSuo3DNPCCell*, int32_t id) {
    return std::find(following.begin(), following.end(), id) != following.end();
  });
  // Also enters the NPC in following, because CheckIfFollow reads that list and the second
  // CheckFollow must find it there.
  VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::AddFollow,
                     [&](TanSuo3DNPCCell* self, TanSuo3DNPCCell* cell, std::shared_ptr<const StaticTanSuoFollowVo> row) {
                       // The follower is added to the avatar's train, so the call has to be made
                       // on the avatar.
                       EXPECT_EQ(self, Avatar());
                       added.emplace_back(cell, row ? row->id : -1);
                       following.push_back(row->npcId);
                     });
  VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::RemoveFollow, [&](TanSuo3DNPCCell*, int32_t id) { removed.push_back(id); });
  // NPC 41 has two cells; the earlier one is taken and the other ignored.
  TanSuo3DNPCCell* first41 = Npc(3, 0, 41);
  Npc(4, 0, 41);
  Npc(5, 0, 42);
  model->finishedTaskIds = {100};
  scene->CheckFollow();
  ASSERT_EQ(added.size(), 1u) << "one follower per NPC id; 40 has no cell yet";
  EXPECT_EQ(added[0], std::make_pair(first41, 2));
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(Logged("follow row 1 "), 1u);
  scene->CheckFollow();
  EXPECT_EQ(added.size(), 1u) << "an NPC already following is not added again";
  EXPECT_EQ(Logged("follow row 1 "), 1u) << "logged once while it is missing";

  // The cell of NPC 40 turns up later. The next check picks it up without any change to the tasks,
  // because the row has stayed active.
  TanSuo3DNPCCell* late = Npc(6, 0, 40);
  scene->CheckFollow();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[1], std::make_pair(late, 1));

  model->finishedTaskIds = {100, 101, 102};
  scene->CheckFollow();
  // Tasks 101 and 102 end rows 1 and 2, and their NPCs leave in row order. Row 3 also ends with
  // 101, but it is for another map, so 42 is not removed.
  EXPECT_EQ(removed, (std::vector<int32_t>{40, 41}));
}

// ---- Auto-tracking: walk, or compare with an opened teleport.

TEST_F(TrackingTest, AutoTrackingComparesWithTheFirstOpenedTeleportOrWalks) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<TanSuo3DChuanSongCell*> compared;
  std::vector<bool> finished;
  // Both outcomes are recorded instead of run: ComparePath means a teleport is weighed against
  // walking, ComparePathFinish with false means walking straight away.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::ComparePath,
                     [&](TanSuo3DScene*, TanSuo3DChuanSongCell* cell) { compared.push_back(cell); });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::ComparePathFinish, [&](TanSuo3DScene*, bool wrap) { finished.push_back(wrap); });
  TanSuo3DChuanSongCell* p62 = Teleport(1, 1, 62);
  Teleport(1, 2, 63);
  struct Case {
    const char* label;
    std::vector<int32_t> chuansong;  // on the target's row
    std::vector<int32_t> opened;     // the map record's
    bool comparing, wraping, clickable;
    TanSuo3DChuanSongCell* compare;  // null: walks (or nothing, below)
    bool acts;
  };
  // The order of the target's row decides, not the order of opening: with {61, 62, 63} against
  // opened {63, 62}, 61 is closed and 62 is taken. In the second case 61 is opened but has no
  // cell, and the search does not go on to 62, so the avatar walks.
  const Case cases[] = {
      {"an opened teleport with its cell: compared", {61, 62, 63}, {63, 62}, false, false, true, p62, true},
      {"the first opened one has no cell: walks", {61, 62}, {61, 62}, false, false, true, nullptr, true},
      {"none opened: walks", {62}, {}, false, false, true, nullptr, true},
      {"a comparison running: nothing", {62}, {62}, true, false, true, nullptr, false},
      {"a jump waiting: nothing", {62}, {62}, false, true, true, nullptr, false},
      {"input off: nothing", {62}, {62}, false, false, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    compared.clear();
    finished.clear();
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->chuansong = c.chuansong;
    // A new target for each case; ClearCells is not used between cases because it would also take
    // the two teleports away.
    TanSuo3DEnemyCell* target = Enemy(5, 5);
    target->staticTanSuoItemVo = row;
    scene->trackingCell = target;
    scene->nowMapVo->openChuanSongId = c.opened;
    scene->compareingPath = c.comparing;
    scene->wraping = c.wraping;
    scene->clickable = c.clickable;
    // Both fields start with the opposite of what an accepted call leaves: autoCell empty and the
    // compared teleport set. The checks at the end of the loop then show that the call itself
    // changed them.
    scene->autoCell.Reset();
    scene->nowCompareChuanSongCell = p62;
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking, Payload());
    if (!c.acts) {
      EXPECT_TRUE(compared.empty());
      EXPECT_TRUE(finished.empty());
      // A refused call must leave no target behind, or a later step could walk to a cell the
      // player was never sent to.
      EXPECT_EQ(scene->autoCell.Get(), nullptr);
    } else if (c.compare) {
      EXPECT_EQ(compared, std::vector<TanSuo3DChuanSongCell*>{c.compare});
      EXPECT_TRUE(finished.empty());
    } else {
      EXPECT_TRUE(compared.empty());
      EXPECT_EQ(finished, std::vector<bool>{false});
    }
    if (c.acts) {
      EXPECT_EQ(scene->autoCell.Get(), target);
      EXPECT_EQ(scene->nowCompareChuanSongCell.Get(), nullptr);
    }
  }
  // The last case leaves input off, so the scene is put back to idle before the fixture tears it
  // down.
  scene->compareingPath = scene->wraping = false;
  scene->clickable = true;
}

// ---- The route to the tracked cell, through a real path worker.

TEST_F(TrackingTest, TheRouteReachesTheFootprintsOnTheMainThreadAndARefusalKeepsThem) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // Loading may already have asked for a route, and only the one below is to be counted.
  drawn.clear();
  TanSuo3DEnemyCell* target = Enemy(5, 2);
  scene->trackingCell = target;
  scene->GetTrackingRoute();
  // The search runs on a worker and its answer comes back later, so frames are run until the
  // footprints are called.
  ASSERT_TRUE(RunUntil([&] { return !drawn.empty(); })) << "the route never reached the footprints";
  ASSERT_EQ(drawn.size(), 1u);
  const Engine::Vector3 avatar = Avatar()->transform()->localPosition();
  const Engine::Vector3 cell = target->transform()->localPosition();
  // The footprints get points on the flat path plane: x stays, z is divided by kDepth to become y,
  // and the third coordinate is 0.
  ExpectNear(drawn[0].start, {avatar.x, avatar.z / kDepth, 0}, 0.01f);
  ExpectNear(drawn[0].end, {cell.x, cell.z / kDepth, 0}, 0.01f);
  ASSERT_FALSE(drawn[0].path.empty());
  // The path must end at the node where the target was placed, (5, 2).
  EXPECT_EQ(drawn[0].path.back().X, 5);
  EXPECT_EQ(drawn[0].path.back().Y, 2);
  // A tracked route does not come from a click, so no clicked object goes with it.
  EXPECT_EQ(drawn[0].clicked, nullptr);

  // A refused search (every worker busy) leaves what is drawn: no clear, nothing new.
  clears = 0;
  // Returning false is the refusal, and the callback is not called. The scene must take that as no
  // news and not as an empty route.
  VEYRUN_HOTFIX_FILL(&AStarSpace::PathTool::GetPathListAsync,
                     [](AStarSpace::PathTool*, Engine::Vector3, Engine::Vector3, AStarSpace::PathCallback, bool) {
                       return false;
                     });
  scene->GetTrackingRoute();
  // A few frames give a delayed clear or draw the chance to show itself before the counts are
  // read.
  RunFrames(2);
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(drawn.size(), 1u);
  // Emptied before the last step, so the clear checked there has nothing to do with the refusal.
  VEYRUN_HOTFIX_FILL(&AStarSpace::PathTool::GetPathListAsync, nullptr);

  // No tracked cell: the footprints go.
  scene->trackingCell.Reset();
  scene->GetTrackingRoute();
  EXPECT_EQ(clears, 1);
}

// An answer belongs to the target it was asked for. If the target has gone by the time it arrives,
// drawing it would leave footprints to a place that is no longer tracked.
TEST_F(TrackingTest, ARouteFoundAfterTheTargetWentIsNotDrawn) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  drawn.clear();
  // The worker's answer is held back until the target is gone.
  AStarSpace::PathCallback held;
  VEYRUN_HOTFIX_FILL(&AStarSpace::PathTool::GetPathListAsync,
                     [&](AStarSpace::PathTool*, Engine::Vector3, Engine::Vector3, AStarSpace::PathCallback cb, bool) {
                       held = std::move(cb);
                       // Answers that the search was accepted, so the scene waits for the callback
                       // that the test now holds.
                       return true;
                     });
  scene->trackingCell = Enemy(5, 2);
  scene->GetTrackingRoute();
  // Calling an empty std::function throws, so the test stops here if no search was started.
  ASSERT_TRUE(held);
  scene->trackingCell.Reset();
  // Tells the scene that nothing is tracked any more. With no cell this only clears and starts no
  // search, so held is still the first callback.
  scene->GetTrackingRoute();
  auto info = std::make_shared<AStarSpace::AsyncPathInfo>();
  // A complete path to the old target, so an empty result cannot be the reason why nothing is
  // drawn.
  info->path = {Node{0, 0}, Node{5, 2}};
  held(Payload::Of(info));
  // The answer may be passed on to a later frame, so frames are run before the check that nothing
  // was drawn.
  RunFrames(2);
  EXPECT_TRUE(drawn.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
