/*
 * Merges the tower event's tasks from message 1222 into taskList by id and keeps the event's start
 * and end times. Known tasks are updated in place, so anyone sharing a task sees its new values,
 * and tasks the message does not name stay. A task looks up its table row only when asked.
 */
#include "models/WuJinTaskModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "tables/DailyTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

bool WuJinTaskVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinTaskVo::Update, this, json, reason);
  using V = WuJinTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::taskId)
                                          .Int32("b", &V::complateTimes)
                                          .Int32("c", &V::param)
                                          .Bool("d", &V::hadGetReward);
  return layout.Read(*this, json, reason);
}

// Keeps the row after the first success; with no store or pool it returns null and tries again on
// the next call. A held row is not looked up again if taskId changes, so a task must keep its id,
// as the merge below ensures.
const StaticEverydayTaskVo* WuJinTaskVo::staticWuJinTaskVo() {
  VEYRUN_HOTFIX(&WuJinTaskVo::staticWuJinTaskVo, this);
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
  const Json* list = Models::FindArray(json, "a", where, 1222);
  if (!list) return false;
  // The times are read aside and checked before any task is touched, because the loop edits
  // taskList directly and could not be undone.
  WuJinTaskModel window;
  if (!Models::ReadWhole(layout, window, json, where, 1222)) return false;
  Models::ForEachElement(*list, where, 1222, "task", [this](const Json& element, std::string& reason) {
    // A trial read gives the id and shows that the element is readable, so a bad one neither adds
    // a blank task nor disturbs a held one. With task 3 held, elements 3, 8, 8 update 3, append 8
    // once and then update it.
    WuJinTaskVo incoming;
    if (!incoming.Update(element, &reason)) return false;
    Task task = GetTaskById(incoming.taskId);
    if (!task) task = taskList.emplace_back(std::make_shared<WuJinTaskVo>());
    return task->Update(element, &reason);
  });
  // Only the times are taken over; assigning `window` whole would replace taskList with its empty
  // one.
  startTime = window.startTime;
  endTime = window.endTime;
  return true;
}

WuJinTaskModel::Task WuJinTaskModel::GetTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&WuJinTaskModel::GetTaskById, this, id);
  for (const Task& task : taskList)
    if (task->taskId == id) return task;
  return nullptr;
}

const std::vector<ResponseTable::Row> WuJinTaskModel::responseRows{
    {1222, {MSG(wuJinTaskModel, WuJinTaskModel, Update)}},  // RESPONSE_ACTIVE_MANHUANG
};

}  // namespace Veyrun
