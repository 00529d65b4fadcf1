/*
 * Merges the goal message into the task list and decides from that list whether a goal still gets
 * its pointer guide. Update passes each array element to MuBiaoTaskVo::Update, which reads it by
 * one shared layout. ShowGuide then depends on the order of tasks, on their claimed flags and on
 * the table rows that the records look up and keep. While a goal has no row, it gets no guide.
 */
#include "models/events/MuBiaoTaskModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"

namespace Veyrun {

namespace {

const JsonLayout<MuBiaoTaskVo>& Layout() {
  using V = MuBiaoTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::id, JsonPresence::Id)
                                          .Int32("b", &V::num)
                                          .Int32("c", &V::param)
                                          .Flag01("d", &V::hadGetReward);
  return layout;
}

}  // namespace

bool MuBiaoTaskVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&MuBiaoTaskVo::Update, this, data, reason);
  return Layout().Read(*this, data, reason);
}

const StaticMuBiaoTaskVo* MuBiaoTaskVo::staticMuBiaoTaskVo() {
  VEYRUN_HOTFIX(&MuBiaoTaskVo::staticMuBiaoTaskVo, this);
  // As long as the pointer is null each call looks again, so a call made before the pool exists
  // does not fix the answer.
  if (!_staticMuBiaoTaskVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticMuBiaoTaskPool* pool = store ? store->staticMuBiaoTaskPool.get() : nullptr;
    if (pool) _staticMuBiaoTaskVo = pool->Hold(pool->GetStaticDataVo(id));
  }
  return _staticMuBiaoTaskVo.get();
}

bool MuBiaoTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::Update, this, json);
  constexpr const char* kWhere = "MuBiaoTaskModel.Update";
  if (!Models::IsMessage(json, kWhere, 1218)) return false;
  if (const Json* list = Models::FindArray(json, "a", kWhere, 1218)) {
    KeyedMerge::MergeEach(
        tasks, *list, [](const MuBiaoTaskVo& task) { return task.id; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](MuBiaoTaskVo& task, const Json& element, std::string* notes) { return task.Update(element, notes); },
        {kWhere, 1218, "goal"});
  }
  return true;
}

MuBiaoTaskModel::Task MuBiaoTaskModel::GetTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::GetTaskById, this, id);
  for (const Task& task : tasks)
    if (task->id == id) return task;
  return nullptr;
}

bool MuBiaoTaskModel::ShowGuide(int32_t id) const {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::ShowGuide, this, id);
  Task goal = GetTaskById(id);
  const StaticMuBiaoTaskVo* row = goal ? goal->staticMuBiaoTaskVo() : nullptr;
  if (!row) return false;
  // A repeatTime of 0 or less sets no limit, so the claimed goals need not be counted.
  if (row->repeatTime <= 0) return true;
  int32_t claimed = 0;
  // With repeatTime 2, one earlier claimed goal of the same guideId gives 1 < 2 and the guide
  // shows; two give 2 < 2 and it does not. The loop stops at the goal itself, so its own claimed
  // flag does not count. Comparing pointers works because GetTaskById returned the goal from this
  // same list.
  for (const Task& task : tasks) {
    if (task == goal) break;
    const StaticMuBiaoTaskVo* other = task->staticMuBiaoTaskVo();
    if (other && other->guideId == row->guideId && task->hadGetReward) ++claimed;
  }
  return claimed < row->repeatTime;
}

const std::vector<ResponseTable::Row> MuBiaoTaskModel::responseRows{
    {1218, {MSG(muBiaoTaskModel, MuBiaoTaskModel, Update)}},  // RESPONSE_MUBIAOTASK
};

}  // namespace Veyrun
