/*
 * Keeps the tower event's tasks and its time window. The model reads the window first, then merges
 * the task list by id, with each element read by WuJinTaskVo. A task finds its table row only when
 * asked for it, so messages can be read before the tables are there.
 */
#include "models/exploration/WuJinTaskModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {

bool WuJinTaskVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinTaskVo::Update, this, json, reason);
  using V = WuJinTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::taskId, JsonPresence::Id)
                                          .Int32("b", &V::complateTimes)
                                          .Int32("c", &V::param)
                                          .Bool("d", &V::hadGetReward);
  return layout.Read(*this, json, reason);
}

const StaticEverydayTaskVo* WuJinTaskVo::staticWuJinTaskVo() {
  VEYRUN_HOTFIX(&WuJinTaskVo::staticWuJinTaskVo, this);
  // The held row belongs to the taskId of the first successful lookup; a later change of taskId
  // would not replace it.
  if (!_staticWuJinTaskVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticEverydayTaskPool* pool = store ? store->staticWuJinTaskPool.get() : nullptr;
    if (pool) _staticWuJinTaskVo = pool->Hold(pool->GetStaticDataVo(taskId));
  }
  return _staticWuJinTaskVo.get();
}

bool WuJinTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinTaskModel::Update, this, json);
  using M = WuJinTaskModel;
  static const JsonLayout<M> layout = JsonLayout<M>().Int64("b", &M::startTime).Int64("c", &M::endTime);
  constexpr const char* where = "WuJinTaskModel.Update";
  // A rejected message returns before the task list is touched, so the window and the tasks keep
  // their earlier state together.
  if (!Models::ReadWhole(layout, *this, json, where, 1222)) return false;
  if (const Json* list = Models::FindArray(json, "a", where, 1222)) {
    // Tasks the message leaves out stay. With tasks 1, 2 and 3 held, a list of 2 and 4 reads 2
    // again in its existing object, adds 4 and keeps 1 and 3; pointers from GetTaskById therefore
    // stay current.
    KeyedMerge::MergeEach(
        taskList, *list, [](const WuJinTaskVo& task) { return task.taskId; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](WuJinTaskVo& task, const Json& element, std::string* notes) { return task.Update(element, notes); },
        {where, 1222, "task"});
  }
  return true;
}

WuJinTaskModel::Task WuJinTaskModel::GetTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&WuJinTaskModel::GetTaskById, this, id);
  // A plain search in list order; null when no task has that id.
  for (const Task& task : taskList)
    if (task->taskId == id) return task;
  return nullptr;
}

const std::vector<ResponseTable::Row> WuJinTaskModel::responseRows{
    {1222, {MSG(wuJinTaskModel, WuJinTaskModel, Update)}},  // RESPONSE_ACTIVE_MANHUANG
};

}  // namespace Veyrun
