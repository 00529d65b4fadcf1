// The exploration scene's task tracking: the tracked task and its cell, second targets, the route
// to it, the avatar's followers, auto-tracking and the nearest-cell queries.
//
// Beyond the plain rules: equal tasks keep their list order (a stable sort). A tracked record
// without a table row (or a row without its record) tracks nothing and clears the footprints,
// logged with the id. A condition of a type outside 1 to 5 is passed over, logged once per task.
// A follow row whose NPC has no cell on the map waits for it (logged once until it appears). A
// route search that is refused, or a route that comes back interrupted, keeps the footprints
// already drawn; of several searches in flight only the latest one's route is drawn. Scores are
// 64-bit, so far-apart nodes cannot wrap into a low score.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TrackingRouteHandOver.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/TanSuoShownRules.h"
#include "exploration/world/TrackingStepComponent.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/PathTool.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

// Puts a cell under fog that cannot be opened yet behind every reachable one.
constexpr int64_t kFogTerm = 10000;
// Each enemy level outweighs any distance on a map.
constexpr int64_t kLevelWeight = 10000;
// The drop type of the bag items a task or a target asks for.
constexpr int32_t kItemDropType = 5;
// The condition types of a task: item, enemy, role level, tower floor, teleport.
constexpr int32_t kConditionItem = 1;
constexpr int32_t kConditionEnemy = 2;
constexpr int32_t kConditionLevel = 3;
// Type 4, the tower floor, has no constant of its own because no cell belongs to it.
// GetTrackingCell uses types 1 and 5 as the bounds of its range check, so a new condition type
// needs both a case there and a wider bound.
constexpr int32_t kConditionTeleport = 5;
// Second-target kinds: NPC, enemy, resource.
constexpr int32_t kTargetNpc = 1;
constexpr int32_t kTargetEnemy = 2;
constexpr int32_t kTargetResource = 3;
// The resource type of a box.
constexpr int32_t kBoxType = 1;
// These match taskType in the task table. SortTask puts the lower type first, so a main task (1)
// comes before a side task (2) whatever their states are.
constexpr int32_t kMainTask = 1;
constexpr int32_t kSideTask = 2;

// The pointer is borrowed from the data pool and is null while the pool or its model set does not
// exist, so every caller tests it before use.
TanSuoModel* Model() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
}

// Takes a pointer to the member that holds the table, as in
// PoolOf(&StaticDataPool::staticTanSuoTaskPool), so one null check covers both a missing store and
// a table that is not there. The result is borrowed; rows that must outlive the call go through
// the pool's Hold.
template <class Pool>
const Pool* PoolOf(std::shared_ptr<Pool> StaticDataPool::*field) {
  const StaticDataPool* store = StaticDataPool::instance;
  return store ? (store->*field).get() : nullptr;
}

bool Holds(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// With `any` set, the list is not looked at, so even a row that drops nothing qualifies. Otherwise
// one entry must match both the item id and the item type.
bool Drops(const std::vector<DropVo>& drops, int32_t itemId, int32_t itemType, bool any) {
  if (any) return true;
  for (const DropVo& drop : drops)
    if (drop.itemId == itemId && drop.itemType == itemType) return true;
  return false;
}

// Counts grid steps along both axes, not the straight line: from (2, 3) to (5, -1) it is 3 + 4 =
// 7. One operand is widened before the subtraction, so the difference itself is already taken in
// 64 bits.
int64_t Distance(AStarSpace::Node a, AStarSpace::Node b) {
  return std::llabs(static_cast<int64_t>(a.X) - b.X) + std::llabs(static_cast<int64_t>(a.Y) - b.Y);
}

// The scan every query shares: the list in order, the lowest score kept, a tie to the earlier
// cell. `score` answers false for a cell that does not qualify. No allocation.
template <class Cell, class Score>
Cell* Lowest(const std::vector<Engine::Ref<Cell>>& list, Score&& score) {
  Cell* best = nullptr;
  int64_t bestScore = 0;
  for (const Engine::Ref<Cell>& ref : list) {
    Cell* cell = ref.Get();
    if (!cell) continue;
    int64_t value = 0;
    if (!score(*cell, value)) continue;
    // Testing `best` instead of starting from a very large score lets the first qualifying cell
    // win whatever it scores. Scores of 7, 4 and 4 return the second cell, because the comparison
    // is strict.
    if (!best || value < bestScore) {
      best = cell;
      bestScore = value;
    }
  }
  return best;
}

// What the distance queries measure from: the avatar's node; none without an avatar.
struct Origin {
  // This member must stay declared before `node`: members are initialised in declaration order,
  // and the initialiser of `node` reads `avatar`. Without an avatar the node is only a default
  // value, which is why the queries that use Origin return null before measuring.
  TanSuo3DMainCharactorCell* avatar;
  AStarSpace::Node node;
  TanSuo3DFogController* fog;

  explicit Origin(TanSuo3DScene& scene)
      : avatar(scene.mainCharactor.Get()), node(avatar ? avatar->GetNowNode() : AStarSpace::Node{}),
        fog(scene.fog.Get()) {}
  int64_t Distance(TanSuo3DBaseCell& cell) const { return Veyrun::Distance(node, cell.GetNowNode()); }
  // Without a fog controller nothing can be opened.
  bool CanOpen(TanSuo3DBaseCell& cell) const { return fog && fog->GetNodeCanOpen(cell.GetNowNode()); }
  // An openable cell 40 steps away scores 40, while a closed one 5 steps away scores 10005. The
  // closed cell is therefore still found, but only when no openable one qualifies nearby.
  int64_t FogTerm(TanSuo3DBaseCell& cell) const { return CanOpen(cell) ? 0 : kFogTerm; }
};

// Gives 0 for a cell without a row, so a match on the id alone can be false when 0 is asked for.
// The nearest-cell queries therefore test the row pointer as well.
int32_t RowId(const TanSuo3DBaseCell& cell) { return cell.staticTanSuoItemVo ? cell.staticTanSuoItemVo->id : 0; }

bool Finished(const TanSuoModel* model, int32_t taskId) { return model && Holds(model->finishedTaskIds, taskId); }

void Raise(int32_t id) { EventCenter::instance().CallEvent(id, Payload()); }

void ShowPointer(TanSuo3DMainCharactorCell* avatar, int32_t id) {
  if (TanSuo3DTrackingComponent* pointer = avatar ? avatar->trackingComponent.Get() : nullptr)
    pointer->ShowEft(1, id, false);
}

// The task row of a live record, read through its lazy cache.
const StaticTanSuoTaskVo* RowOf(const TanSuoTaskVo& task) {
  return const_cast<TanSuoTaskVo&>(task).staticTanSuoTaskVo();
}

}  // namespace

// ---- Choosing the tracked task.

int32_t TanSuo3DScene::SortTask(const TanSuoTaskVo& a, const TanSuoTaskVo& b) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SortTask, a, b);
  const StaticTanSuoTaskVo* ra = RowOf(a);
  const StaticTanSuoTaskVo* rb = RowOf(b);
  // A task without its row goes last, so the order stays a strict one.
  if (!ra || !rb) return ra ? -1 : (rb ? 1 : 0);
  // A negative result puts `a` first. The lower task type leads, then the higher task state, then
  // a finished task before an unfinished one. For example, type 1 in state 0 precedes type 2 in
  // state 3, and within type 1 state 2 precedes state 1.
  if (ra->taskType != rb->taskType) return ra->taskType < rb->taskType ? -1 : 1;
  if (ra->taskState != rb->taskState) return ra->taskState > rb->taskState ? -1 : 1;
  if (a.finish != b.finish) return a.finish ? -1 : 1;
  return 0;
}

void TanSuo3DScene::SeekTracking() {
  VEYRUN_HOTFIX(&TanSuo3DScene::SeekTracking, this);
  TanSuoModel* model = Model();
  if (!model) {
    Engine::Debug::LogError("TanSuo3DScene.SeekTracking: no exploration model; the tracking stays");
    return;
  }
  // A new task is chosen only when resetTracking is set and neither of the other two tracking
  // modes is on. In all other cases the current choice stays, and the calls at the end of the
  // method merely resolve its cell and route again.
  if (!model->mubiaoTracking && !model->progressTracking && model->resetTracking) {
    // Held by value because nowTrackingStaticVo is overwritten further down, while this row is
    // still needed to work out the successor.
    const std::shared_ptr<const StaticTanSuoTaskVo> s = model->nowTrackingStaticVo;
    model->mubiaoTracking = false;
    model->progressTracking = false;
    bool wanted = false;
    int32_t next = 0;
    if (s && !s->nextTaskId.empty()) {
      const TanSuoTaskVo* assigned = model->nowAssignedTrankingVo.get();
      const StaticTanSuoTaskVo* assignedRow = assigned ? RowOf(*assigned) : nullptr;
      // A main task hands over to its successor unconditionally. A side task does so only when the
      // assigned task belongs to the same chain; otherwise `wanted` stays false and the first
      // listed task is taken.
      wanted = s->taskType == kMainTask ||
               (s->taskType == kSideTask && assignedRow && assignedRow->taskChainId == s->taskChainId);
      next = s->nextTaskId.front();
    }
    // This reorders the model's own list, so other readers of it see the new order too. Empty
    // entries go to the end, and two empty ones count as equal, which keeps the comparison a valid
    // strict ordering.
    std::stable_sort(model->tasks.begin(), model->tasks.end(),
                     [](const std::shared_ptr<TanSuoTaskVo>& a, const std::shared_ptr<TanSuoTaskVo>& b) {
                       return a && b ? SortTask(*a, *b) < 0 : a && !b;
                     });
    std::shared_ptr<TanSuoTaskVo> first;
    std::shared_ptr<TanSuoTaskVo> found;
    // One pass collects two candidates: the first unfinished task shown in the list, and the
    // successor if it is wanted. With tasks 4, 8 and 9 all open and 9 as the successor, `first` is
    // 4 and `found` is 9.
    for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks) {
      const StaticTanSuoTaskVo* row = task ? task->staticTanSuoTaskVo() : nullptr;
      if (!row || !row->showInList || Holds(model->finishedTaskIds, task->id)) continue;
      if (!first) first = task;
      if (wanted && !found && row->id == next) found = task;
    }
    // The successor is taken only when its taskState is not 0; otherwise the first listed task
    // replaces it. If no task qualifies, `chosen` is null and both tracking fields are emptied
    // together.
    std::shared_ptr<TanSuoTaskVo> chosen = found && found->staticTanSuoTaskVo()->taskState != 0 ? found : first;
    const StaticTanSuoTaskPool* pool = PoolOf(&StaticDataPool::staticTanSuoTaskPool);
    model->nowTrackingVo = chosen;
    model->nowTrackingStaticVo = chosen && pool ? pool->Hold(chosen->staticTanSuoTaskVo()) : nullptr;
  }
  // The cell is resolved before the event is raised, so listeners that read trackingCell get the
  // one that belongs to the newly chosen task.
  OnTanSuoTrackingTask();
  Raise(GameEventTypeDefine::TanSuoChangeTrackingCell);
}

void TanSuo3DScene::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoTrackingTask, this, obj);
  TanSuoModel* model = Model();
  // While either of the other tracking modes is on, trackingCell and the footprints belong to that
  // mode, so nothing here may touch them.
  if (!model || model->mubiaoTracking || model->progressTracking) return;
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  std::shared_ptr<const StaticTanSuoTaskVo> s = model->nowTrackingStaticVo;
  std::shared_ptr<TanSuoTaskVo> v = model->nowTrackingVo;
  // The record and its table row must be present as a pair for the rest of the method. A missing
  // row is filled in from the record when the record knows it; a half that cannot be completed is
  // dropped, and the cell is reset along with it.
  if (v && !s && !v->staticTanSuoTaskVo()) {
    Engine::Debug::LogError("TanSuo3DScene: tracked task " + std::to_string(v->id) +
                            " has no table row; nothing is tracked");
    model->nowTrackingVo = nullptr;
    v = nullptr;
    trackingCell.Reset();
  } else if (v && !s) {
    const StaticTanSuoTaskPool* pool = PoolOf(&StaticDataPool::staticTanSuoTaskPool);
    model->nowTrackingStaticVo = s = pool ? pool->Hold(v->staticTanSuoTaskVo()) : nullptr;
  } else if (s && !v) {
    Engine::Debug::LogError("TanSuo3DScene: tracked task " + std::to_string(s->id) +
                            " has no live record; nothing is tracked");
    model->nowTrackingStaticVo = nullptr;
    s = nullptr;
    trackingCell.Reset();
  }
  if (!s || !v) {
    GetTrackingRoute();
    ShowPointer(avatar, 0);
    return;
  }
  trackingCell.Reset();
  // Evaluates the conditions first, because GetTrackingCell reads the stored results and passes
  // over those marked finished. With stale results the pointer could lead to something the player
  // has already done.
  v->CheckFinish();
  trackingCell = GetTrackingCell(*s, *v);
  GetSecondTarget();
  // The tracked task is done and offers no cell, and no task was assigned by hand-over, so
  // tracking moves to the first other main task that is unfinished and has a cell on this map.
  // Record and row are replaced together to keep them a pair.
  if (!trackingCell && v->finish && !model->nowAssignedTrankingVo) {
    // A copy: a scripted CheckFinish may touch the list.
    const std::vector<std::shared_ptr<TanSuoTaskVo>> tasks = model->tasks;
    const StaticTanSuoTaskPool* pool = PoolOf(&StaticDataPool::staticTanSuoTaskPool);
    for (const std::shared_ptr<TanSuoTaskVo>& t : tasks) {
      const StaticTanSuoTaskVo* row = t ? t->staticTanSuoTaskVo() : nullptr;
      if (!row || row->id == s->id) continue;
      // Each candidate is evaluated before it is judged, for the same reason as the tracked task:
      // both the finish flag and the condition results are read right after.
      t->CheckFinish();
      if (t->finish || row->taskType != kMainTask) continue;
      if (TanSuo3DBaseCell* cell = GetTrackingCell(*row, *t)) {
        trackingCell = cell;
        model->nowTrackingVo = t;
        model->nowTrackingStaticVo = pool ? pool->Hold(row) : nullptr;
        Raise(GameEventTypeDefine::TanSuoAutoRetrackingTask);
        break;
      }
    }
  }
  // The last resort is the NPC named by the task row. The first match in list order is taken
  // without measuring, so this works without an avatar too.
  if (!trackingCell) {
    for (const Engine::Ref<TanSuo3DNPCCell>& ref : npcList) {
      TanSuo3DNPCCell* npc = ref.Get();
      if (npc && npc->staticTanSuoItemVo && npc->staticTanSuoItemVo->id == s->npcId) {
        trackingCell = npc;
        break;
      }
    }
  }
  // Has to come after all the fallbacks, since the route is drawn to whatever trackingCell holds
  // at this moment.
  GetTrackingRoute();
  ShowPointer(avatar, s->npcId);
}

TanSuo3DBaseCell* TanSuo3DScene::GetTrackingCell(const StaticTanSuoTaskVo& s, TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingCell, this, s, v);
  // Goes through the conditions in order, and the first open one that is tied to cells decides,
  // even when its query finds nothing. Only a tower floor or a teleport without a matching cell
  // lets the next one be tried. With a finished item, an open tower floor and an open enemy 12,
  // the answer is the nearest enemy 12.
  for (const TanSuoConditionVo& result : v.conditionResults) {
    const int32_t type = result.condition.type;
    const int32_t id = result.condition.id;
    if (type < kConditionItem || type > kConditionTeleport) {
      // The log is keyed by the record's id, not by the condition, so a task with two unknown
      // types reports only the first. The check stands before the finish test, so a finished
      // condition of unknown type is reported as well.
      if (!Holds(badConditionLogged_, v.id)) {
        badConditionLogged_.push_back(v.id);
        Engine::Debug::LogError("TanSuo3DScene: task " + std::to_string(v.id) + " (row " + std::to_string(s.id) +
                                ") has a condition of unknown type " + std::to_string(type) + "; passed over");
      }
      continue;
    }
    if (result.finish) continue;
    switch (type) {
      case kConditionItem: {
        // A resource that drops the item is preferred to an enemy that drops it, however much
        // nearer the enemy is. Boxes count, and a resource under closed fog is accepted with its
        // penalty.
        if (TanSuo3DResourceCell* resource = GetNearestResourceByItemId(id, kItemDropType, false, false))
          return resource;
        return GetNearestEnemyByItemId(id);
      }
      case kConditionEnemy: return GetNearestEnemyByEnemyId(id);
      // A role level is gained by fighting, so the query gets -1, which stands for enemies of
      // whatever kind that are not bound to a task, lowest level first.
      case kConditionLevel: return GetNearestEnemyByEnemyId(-1);
      case kConditionTeleport:
        for (const Engine::Ref<TanSuo3DChuanSongCell>& ref : chuansongList)
          if (TanSuo3DChuanSongCell* point = ref.Get(); point && RowId(*point) == id) return point;
        break;
      default: break;  // a tower floor has no cell
    }
  }
  return nullptr;
}

void TanSuo3DScene::GetSecondTarget() {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DScene::*)()>(&TanSuo3DScene::GetSecondTarget), "TanSuo3DScene.GetSecondTarget",
                   this);
  // A cell found through the conditions takes precedence. OnTanSuoTrackingTask relies on this by
  // calling the method unconditionally after GetTrackingCell.
  if (trackingCell) return;
  const TanSuoModel* model = Model();
  const std::shared_ptr<const StaticTanSuoTaskVo> row = model ? model->nowTrackingStaticVo : nullptr;
  if (!row) return;
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  // The groups are read as one flat list in table order. The first target that has a cell wins, so
  // a near target later in the list does not beat a far one before it.
  for (const std::vector<StaticTanSuoItemType>& group : row->secondTarget) {
    for (const StaticTanSuoItemType& target : group) {
      TanSuo3DBaseCell* cell = nullptr;
      switch (target.type) {
        case kTargetNpc:
          // An NPC that already follows the avatar is no destination, so it is passed over and the
          // search goes on to the next entry.
          if (!(avatar && avatar->CheckIfFollow(target.id))) cell = GetNearestNpcById(target.id);
          break;
        case kTargetEnemy: cell = GetNearestEnemyByEnemyId(target.id); break;
        case kTargetResource: cell = GetNearestResourceByItemId(target.id, kItemDropType, false, false); break;
        default: break;
      }
      if (cell) {
        trackingCell = cell;
        return;
      }
    }
  }
}

// ---- Table targets of a task on another map.

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetTrackingVo(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingVo, this, v);
  const StaticTanSuoEnemyPool* enemies = PoolOf(&StaticDataPool::staticTanSuoEnemyPool);
  const StaticTanSuoResourcePool* resources = PoolOf(&StaticDataPool::staticTanSuoResourcePool);
  // Turns one condition into a table row. An enemy condition looks the enemy up by id; an item
  // condition asks the resources first and the enemies second, the same preference GetTrackingCell
  // has for cells.
  auto answer = [&](int32_t type, int32_t id) -> std::shared_ptr<const StaticTanSuoItemVo> {
    if (type == kConditionEnemy) return enemies ? enemies->Hold(enemies->GetStaticDataVo(id)) : nullptr;
    if (const StaticTanSuoResourceVo* resource = resources ? resources->GetStaticDataVoByItem(id) : nullptr)
      return resources->Hold(resource);
    return enemies ? enemies->Hold(enemies->GetStaticDataVoByItem(id)) : nullptr;
  };
  // Before its first evaluation a task has no results: its row's conditions count as open.
  if (v.conditionResults.empty()) {
    // A task without a row leaves the loop below with an empty list, so the method ends with null
    // instead of reading a missing row.
    const StaticTanSuoTaskVo* row = RowOf(v);
    for (const StaticTanSuoTaskCondition& condition : row ? row->condition : std::vector<StaticTanSuoTaskCondition>{})
      if (condition.type == kConditionEnemy || condition.type == kConditionItem)
        return answer(condition.type, condition.id);
    return nullptr;
  }
  // The first open enemy or item condition gives the answer, even if its lookup comes back empty.
  // Level, tower and teleport conditions are passed over here, which leaves the choice to the
  // second targets or the task's NPC.
  for (const TanSuoConditionVo& result : v.conditionResults)
    if (!result.finish && (result.condition.type == kConditionEnemy || result.condition.type == kConditionItem))
      return answer(result.condition.type, result.condition.id);
  return nullptr;
}

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetSecondTarget(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX_AS(static_cast<std::shared_ptr<const StaticTanSuoItemVo> (TanSuo3DScene::*)(const TanSuoTaskVo&)>(
                       &TanSuo3DScene::GetSecondTarget),
                   "TanSuo3DScene.GetSecondTargetOfTask", this, v);
  const StaticTanSuoTaskVo* row = RowOf(v);
  if (!row) return nullptr;
  const StaticTanSuoNPCPool* npcs = PoolOf(&StaticDataPool::staticTanSuoNPCPool);
  const StaticTanSuoEnemyPool* enemies = PoolOf(&StaticDataPool::staticTanSuoEnemyPool);
  const StaticTanSuoResourcePool* resources = PoolOf(&StaticDataPool::staticTanSuoResourcePool);
  // Follows the same order as the overload without arguments, but looks in the tables instead of
  // the scene. No avatar, distance or fog takes part, so it also works for a map that is not the
  // current one.
  for (const std::vector<StaticTanSuoItemType>& group : row->secondTarget) {
    for (const StaticTanSuoItemType& target : group) {
      std::shared_ptr<const StaticTanSuoItemVo> found;
      if (target.type == kTargetNpc && npcs) found = npcs->Hold(npcs->GetStaticDataVo(target.id));
      if (target.type == kTargetEnemy && enemies) found = enemies->Hold(enemies->GetStaticDataVo(target.id));
      if (target.type == kTargetResource && resources) found = resources->Hold(resources->GetStaticDataVo(target.id));
      if (found) return found;
    }
  }
  return nullptr;
}

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetTanSuoTrackingTaskVo(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTanSuoTrackingTaskVo, this, v);
  // The order mirrors OnTanSuoTrackingTask: open conditions, then second targets, then the NPC of
  // the task row. Changing it in one place only would make the two disagree about where a task
  // leads.
  if (auto found = GetTrackingVo(v)) return found;
  if (auto found = GetSecondTarget(v)) return found;
  const StaticTanSuoTaskVo* row = RowOf(v);
  const StaticTanSuoNPCPool* npcs = PoolOf(&StaticDataPool::staticTanSuoNPCPool);
  return row && npcs ? npcs->Hold(npcs->GetStaticDataVo(row->npcId)) : nullptr;
}

// ---- The route, the followers and auto-tracking.

void TanSuo3DScene::GetTrackingRoute() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingRoute, this);
  // Created on first use and held by shared pointer, because the search callback gets a share of
  // it and reports at a later time.
  if (!trackingRoute_) trackingRoute_ = std::make_shared<TrackingRouteHandOver>();
  TanSuo3DBaseCell* target = trackingCell.Get();
  if (!target) {
    // A route still on its way is for a target that is gone.
    trackingRoute_->Drop();
    if (TrackingStepComponent* steps = trackingStepComponent.Get()) steps->Clear();
    return;
  }
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!avatar || !pathTool) {
    Engine::Debug::LogError("TanSuo3DScene: no avatar or path finder for the tracking route; the footprints stay");
    return;
  }
  // The path tool works on a flat plane, so the scene's z, divided by kDepthScale, becomes its y
  // and the height is left out. ComparePath converts in the same way, and both must change
  // together.
  const Engine::Vector3 from = avatar->transform()->localPosition();
  const Engine::Vector3 to = target->transform()->localPosition();
  const bool taken = pathTool->GetPathListAsync({from.x, from.z / kDepthScale, 0}, {to.x, to.z / kDepthScale, 0},
                                                TrackingRouteHandOver::Begin(trackingRoute_), false);
  if (!taken) {
    Engine::Debug::LogWarning("TanSuo3DScene: the tracking route search was refused; the footprints stay");
    return;
  }
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    const FrameAction hook = FrameAction::Make(this, &TanSuo3DScene::TakeTrackingRoute);
    // TakeTrackingRoute does not unregister itself, so the hook may still be there from an earlier
    // search. Removing it first keeps a single registration however often the task is tracked
    // again.
    frames->RemoveListener(gameObject(), hook);
    frames->AddListener(gameObject(), hook);
  }
}

void TanSuo3DScene::TakeTrackingRoute() {
  VEYRUN_HOTFIX(&TanSuo3DScene::TakeTrackingRoute, this);
  // Called by the frame centre rather than by the search, so the footprints are built outside the
  // search callback. Until a route has been handed over there is nothing to take and the call ends
  // at once.
  const std::shared_ptr<AStarSpace::AsyncPathInfo> info = trackingRoute_ ? trackingRoute_->Take() : nullptr;
  if (!info || info->interrapt) return;
  if (TrackingStepComponent* steps = trackingStepComponent.Get())
    steps->Create(info->path, info->startPos, info->endPos, nullptr);
}

void TanSuo3DScene::CheckFollow() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckFollow, this);
  const TanSuoModel* model = Model();
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  const StaticTanSuoFollowPool* pool = PoolOf(&StaticDataPool::staticTanSuoFollowPool);
  if (!model || !avatar || !pool) return;
  for (const StaticTanSuoFollowVo* row : pool->GetStaticDataVo(model->nowMapId)) {
    // A follow row is active between two tasks. With start 10 and end 12, the NPC follows once 10
    // is finished, and stops once 12 is finished too; before 10 is finished it does not follow
    // either.
    const bool active = Finished(model, row->startTaskId) && !Finished(model, row->endTaskId);
    if (!active) {
      avatar->RemoveFollow(row->npcId);
      continue;
    }
    const std::vector<TanSuo3DNPCCell*> cells = GetNPCByID(row->npcId);
    // This iterator is valid only until absentFollowLogged_ changes. The branch that appends to
    // the list goes on to the next row straight after, so the iterator is not used again once it
    // may be stale.
    const auto logged = std::find(absentFollowLogged_.begin(), absentFollowLogged_.end(), row->id);
    if (cells.empty()) {
      if (logged == absentFollowLogged_.end()) {
        absentFollowLogged_.push_back(row->id);
        Engine::Debug::LogWarning("TanSuo3DScene: follow row " + std::to_string(row->id) + " names NPC " +
                                  std::to_string(row->npcId) + ", which is not on the map; it follows once it appears");
      }
      continue;
    }
    // Forgetting the entry when the NPC is present means that a later disappearance is logged
    // anew.
    if (logged != absentFollowLogged_.end()) absentFollowLogged_.erase(logged);
    // The check is repeated for each cell because several cells can share one NPC id. As soon as
    // the avatar reports that id as following, the remaining cells are not added.
    for (TanSuo3DNPCCell* cell : cells)
      if (!avatar->CheckIfFollow(row->npcId)) avatar->AddFollow(cell, pool->Hold(row));
  }
}

void TanSuo3DScene::OnTanSuoAutoTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoAutoTracking, this, obj);
  if (trackingCell && clickable) StartAutoTracking();
}

void TanSuo3DScene::StartAutoTracking() {
  VEYRUN_HOTFIX(&TanSuo3DScene::StartAutoTracking, this);
  TanSuo3DBaseCell* target = trackingCell.Get();
  // A running comparison or a waiting teleport already has a goal in autoCell. Starting again
  // would swap that goal underneath it, so the request is ignored.
  if (!target || compareingPath || wraping) return;
  nowCompareChuanSongCell.Reset();
  // The goal is kept apart from trackingCell, which may be resolved anew while the searches run.
  // The comparison and its result work with this cell.
  autoCell = target;
  const TanSuoMapVo* record = nowMapVo.get();
  int32_t opened = 0;
  bool any = false;
  if (record && target->staticTanSuoItemVo) {
    // The order in the target's row decides which opened teleport is compared, not the distance.
    // With teleports 7 and 9 in the row and both opened, 7 is taken, even if the record lists 9
    // first.
    for (int32_t id : target->staticTanSuoItemVo->chuansong) {
      if (Holds(record->openChuanSongId, id)) {
        opened = id;
        any = true;
        break;
      }
    }
  }
  // A separate flag is needed because `opened` starts at 0, which is also what RowId gives for a
  // teleport cell without a row.
  if (any) {
    for (const Engine::Ref<TanSuo3DChuanSongCell>& ref : chuansongList) {
      if (TanSuo3DChuanSongCell* point = ref.Get(); point && RowId(*point) == opened) {
        ComparePath(point);
        return;
      }
    }
  }
  // Reached when the target names no opened teleport or that teleport has no cell here. The avatar
  // then walks, and no search is started.
  ComparePathFinish(false);
}

// ---- The nearest-cell queries.

TanSuo3DNPCCell* TanSuo3DScene::GetNearestNpcById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestNpcById, this, id);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(npcList, [&](TanSuo3DNPCCell& cell, int64_t& score) {
    if (RowId(cell) != id || !cell.staticTanSuoItemVo) return false;
    // Only the distance counts for an NPC; one under closed fog gets no penalty.
    score = from.Distance(cell);
    return true;
  });
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyByEnemyId(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyByEnemyId, this, id);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(enemyList, [&](TanSuo3DEnemyCell& cell, int64_t& score) {
    const StaticTanSuoEnemyVo* row = cell.staticTanSuoEnemyVo.get();
    if (!row) return false;
    // With -1 the level leads. A level 3 enemy in the open at distance 20 scores 30020, and a
    // level 2 enemy under closed fog at distance 90 scores 30090, so the level 3 one wins: closed
    // fog weighs as much as one level.
    if (id == -1) {
      if (cell.staticTanSuoTaskVo) return false;
      score = from.Distance(cell) + from.FogTerm(cell) + int64_t{cell.enemyLevel} * kLevelWeight;
      return true;
    }
    // This compares the enemy id of the table row, which several placed enemies can share.
    // GetNearestEnemyById compares the id of the placed row itself, so the two ids must not be
    // mixed up.
    if (row->enemyId != id) return false;
    score = from.Distance(cell) + from.FogTerm(cell);
    return true;
  });
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyByItemId(int32_t itemId) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyByItemId, this, itemId);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(enemyList, [&](TanSuo3DEnemyCell& cell, int64_t& score) {
    const StaticTanSuoEnemyVo* row = cell.staticTanSuoEnemyVo.get();
    if (!row || !Drops(row->drops, itemId, kItemDropType, false)) return false;
    // No fog term is added here, so a nearer enemy under closed fog is preferred to an open one
    // farther away.
    score = from.Distance(cell);
    return true;
  });
}

TanSuo3DEnemyCell* TanSuo3DScene::GetLowLevelEnemy() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetLowLevelEnemy, this);
  const StaticBattleEnemyPool* battles = PoolOf(&StaticDataPool::staticBattleEnemyPool);
  if (!battles) return nullptr;
  // Ranks by the battle row's zhanli alone, so neither an avatar nor a distance is needed, and
  // equal values go to the earlier cell. Enemies bound to a task, and those without a battle row,
  // do not qualify.
  return Lowest(enemyList, [&](TanSuo3DEnemyCell& cell, int64_t& score) {
    const StaticTanSuoEnemyVo* row = cell.staticTanSuoEnemyVo.get();
    if (!row || cell.staticTanSuoTaskVo) return false;
    const StaticBattleEnemyVo* battle = battles->GetStaticDataVoById(row->battleId);
    if (!battle) return false;
    score = battle->zhanli;
    return true;
  });
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyById, this, id);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(enemyList, [&](TanSuo3DEnemyCell& cell, int64_t& score) {
    // An id of -1 accepts every enemy that has a row, including those bound to a task, unlike the
    // -1 of GetNearestEnemyByEnemyId.
    if (!cell.staticTanSuoItemVo || (id != -1 && RowId(cell) != id)) return false;
    score = from.Distance(cell) + from.FogTerm(cell);
    return true;
  });
}

TanSuo3DResourceCell* TanSuo3DScene::GetNearestResourceById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestResourceById, this, id);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(resourceList, [&](TanSuo3DResourceCell& cell, int64_t& score) {
    if (cell.opened || !cell.staticTanSuoItemVo || (id != -1 && RowId(cell) != id)) return false;
    score = from.Distance(cell) + from.FogTerm(cell);
    return true;
  });
}

TanSuo3DResourceCell* TanSuo3DScene::GetNearestResourceByItemId(int32_t id, int32_t itemType, bool exceptBox,
                                                               bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestResourceByItemId, this, id, itemType, exceptBox, checkFog);
  const Origin from(*this);
  if (!from.avatar) return nullptr;
  return Lowest(resourceList, [&](TanSuo3DResourceCell& cell, int64_t& score) {
    const StaticTanSuoResourceVo* row = cell.staticTanSuoResourceVo.get();
    if (!row || cell.opened || (exceptBox && row->type == kBoxType)) return false;
    if (!Drops(row->drops, id, itemType, id == -1)) return false;
    // Asked once and used twice. With checkFog a closed cell is left out entirely; without it the
    // cell stays in the running but scores 10000 more.
    const bool canOpen = from.CanOpen(cell);
    if (checkFog && !canOpen) return false;
    score = from.Distance(cell) + (canOpen ? 0 : kFogTerm);
    return true;
  });
}

int32_t TanSuo3DScene::GetRemainEnemyMap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetRemainEnemyMap, this);
  const TanSuoModel* model = Model();
  const StaticTanSuoMapPool* maps = PoolOf(&StaticDataPool::staticTanSuoMapPool);
  const StaticTanSuoEnemyPool* enemies = PoolOf(&StaticDataPool::staticTanSuoEnemyPool);
  // The result is a map id, with -1 meaning that no map qualifies or that the tables or the model
  // are not there. A missing enemy table does not end the query; it only leaves every map without
  // enemies.
  if (!model || !maps) return -1;
  std::vector<const StaticTanSuoMapVo*> order;
  order.reserve(maps->datapool.size());
  for (const StaticTanSuoMapVo& row : maps->datapool) order.push_back(&row);
  const int32_t now = model->nowMapId;
  std::stable_sort(order.begin(), order.end(), [now](const StaticTanSuoMapVo* a, const StaticTanSuoMapVo* b) {
    // The current map goes first and the rest follow by id: with map 3 current, maps 1 to 4 are
    // examined as 3, 1, 2, 4. The player is thus sent elsewhere only when nothing is left here.
    if ((a->id == now) != (b->id == now)) return a->id == now;
    return a->id < b->id;
  });
  static const std::vector<const StaticTanSuoEnemyVo*> kNoEnemies;
  for (const StaticTanSuoMapVo* map : order) {
    const std::shared_ptr<TanSuoMapVo> record = model->GetMapVo(map->id);
    // A map without a record has no kills to compare, so it qualifies as soon as the task in its
    // row is finished, and its enemies are not looked at.
    if (!record) {
      if (Finished(model, map->taskId)) return map->id;
      continue;
    }
    const std::vector<const StaticTanSuoEnemyVo*> rows = enemies ? enemies->GetStaticDataVoByMapId(map->id) : kNoEnemies;
    // An enemy counts as remaining when the shown rules accept it for the finished tasks and this
    // record, and its row id is not among the kills. One such enemy is enough to name the map.
    for (const StaticTanSuoEnemyVo* row : rows)
      if (TanSuoEnemyShown(*row, model->finishedTaskIds, record.get()) && !Holds(record->killEnemys, row->id))
        return map->id;
  }
  return -1;
}

}  // namespace Veyrun
