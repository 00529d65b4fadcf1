/*
 * Merges the goal list of response 1218 into tasks by id, and answers lookups and the guide
 * question from that list. A task resolves its static row on first use and holds on to it, which
 * lets ShowGuide compare guide ids across tasks. New tasks go to the end and known ones are
 * updated in place, so the list keeps first-arrival order, and ShowGuide depends on that order.
 */
#include "models/MuBiaoTaskModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"
#include "tables/GoalTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

const JsonLayout<MuBiaoTaskVo>& Layout() {
  using V = MuBiaoTaskVo;
  static const JsonLayout<V> layout =
      JsonLayout<V>().Int32("a", &V::id).Int32("b", &V::num).Int32("c", &V::param).Flag01("d", &V::hadGetReward);
  return layout;
}

}  // namespace

bool MuBiaoTaskVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&MuBiaoTaskVo::Update, this, data, reason);
  return Layout().Read(*this, data, reason);
}

const StaticMuBiaoTaskVo* MuBiaoTaskVo::staticMuBiaoTaskVo() {
  VEYRUN_HOTFIX(&MuBiaoTaskVo::staticMuBiaoTaskVo, this);
  // A null result is not remembered as final: a task asked before the table exists looks again on
  // the next call.
  if (!_staticMuBiaoTaskVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticMuBiaoTaskPool* pool = store ? store->staticMuBiaoTaskPool.get() : nullptr;
    if (pool) _staticMuBiaoTaskVo = pool->Hold(pool->GetStaticDataVo(id));
  }
  return _staticMuBiaoTaskVo.get();
}

bool MuBiaoTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "a");
  if (!list || !list->is_array()) {
    Engine::Debug::LogError(std::string("MuBiaoTaskModel.Update: response 1218: key \"a\" ") +
                            (list ? "is not an array" : "missing"));
    return false;
  }
  size_t position = 0;
  for (const Json& element : *list) {
    // Read into a spare first: it supplies the id to search by, and a refused element neither adds
    // a task nor touches a known one.
    MuBiaoTaskVo incoming;
    std::string why;
    if (!incoming.Update(element, &why)) {
      Engine::Debug::LogError("MuBiaoTaskModel.Update: response 1218: goal " + std::to_string(position) +
                              " skipped: " + why);
      ++position;
      continue;
    }
    ++position;
    Task task = GetTaskById(incoming.id);
    if (!task) {
      task = std::make_shared<MuBiaoTaskVo>();
      tasks.push_back(task);
    }
    task->Update(element);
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
  // A repeatTime of 0 or less sets no limit.
  if (row->repeatTime <= 0) return true;
  int32_t claimed = 0;
  for (const Task& task : tasks) {
    // Just the claimed goals placed before this one count. With repeatTime 2, one such goal with
    // the same guideId gives 1 < 2 and true; two give 2 < 2 and false.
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
