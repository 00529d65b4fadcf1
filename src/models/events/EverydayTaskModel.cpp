/*
 * Merges the tasks of response 1217 by id, sorts new ones into the daily or points list, and works
 * out whether a reward is waiting. The lists share the same task objects, so a later change to a
 * task shows in both lists that hold it. Each new task is checked for opening on arrival; after
 * that only the model's CheckOpen can open it, and a task once open skips the check.
 */
#include "models/events/EverydayTaskModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "framework/tools/PlatConfig.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/role/SystemOpenModel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {

namespace {

const JsonLayout<EverydayTaskVo>& Layout() {
  using V = EverydayTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::taskId, JsonPresence::Id)
                                          .Int32("b", &V::complateTimes)
                                          .Int32("c", &V::param)
                                          .Flag01("d", &V::hadGetReward);
  return layout;
}

constexpr const char* kWhere = "EverydayTaskModel.Update";

EverydayTaskModel::Task FindIn(const std::vector<EverydayTaskModel::Task>& tasks, int32_t id) {
  for (const EverydayTaskModel::Task& task : tasks)
    if (task->taskId == id) return task;
  return nullptr;
}

}  // namespace

bool EverydayTaskVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&EverydayTaskVo::Update, this, data, reason);
  return Layout().Read(*this, data, reason);
}

const StaticEverydayTaskVo* EverydayTaskVo::staticEverydayTaskVo() {
  VEYRUN_HOTFIX(&EverydayTaskVo::staticEverydayTaskVo, this);
  if (!_staticEveryDayTaskVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticEverydayTaskPool* pool = store ? store->staticEveryDayTaskPool.get() : nullptr;
    // The lookup uses taskId, so the element must be read before the row is first asked for; once
    // found, the row is not looked up again.
    if (pool) _staticEveryDayTaskVo = pool->Hold(pool->GetStaticDataVo(taskId));
  }
  return _staticEveryDayTaskVo.get();
}

void EverydayTaskVo::CheckOpen() {
  VEYRUN_HOTFIX(&EverydayTaskVo::CheckOpen, this);
  if (open) return;
  const StaticEverydayTaskVo* row = staticEverydayTaskVo();
  if (!row) return;
  // The kind is tested before the system, so a sharing task ignores its systemId altogether.
  if (row->activeType == StaticEverydayTaskVo::kShareTask) {
    open = PlatConfig::ShowShare();
  } else if (row->systemId < 0) {
    open = true;
  } else {
    DataPool* root = DataPool::instance;
    const SystemOpenModel* systems = root && root->models ? root->models->systemOpenModel.get() : nullptr;
    // With no unlock model present the task opens, and the early return above then keeps it open.
    open = !systems || systems->CheckOpen(row->systemId);
  }
}

bool EverydayTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayTaskModel::Update, this, json);
  if (!Models::IsMessage(json, kWhere, 1217)) return false;
  // Cleared only after the message check, so a refused message keeps the previous tip. From here
  // the tip reflects this message alone: a finished task it does not mention does not count.
  tip = false;
  const Json* list = Models::FindArray(json, "a", kWhere, 1217);
  if (!list) return true;
  // Key "a" has two meanings: in the message it is the task array, inside an element it is the
  // task id used for matching.
  KeyedMerge::MergeEach(
      taskList, *list, [](const EverydayTaskVo& task) { return task.taskId; }, KeyedMerge::IdKey<int32_t>{"a"},
      [this](EverydayTaskVo& task, const Json& element, std::string* notes) {
        // An unreadable element leaves before the tip test, so it cannot raise the tip.
        if (!task.Update(element, notes)) return false;
        const StaticEverydayTaskVo* row = task.staticEverydayTaskVo();
        // With param2 at 3, an unclaimed task at 3 or more raises the tip and one at 2 does not.
        // The first hit settles it for the whole message.
        if (!tip && row && task.complateTimes >= row->param2 && !task.hadGetReward) tip = true;
        return true;
      },
      {kWhere, 1217, "task"},
      [this](Task& task) {
        task->CheckOpen();
        // This runs for new records only, which keeps a task from being added to its list again on
        // later updates.
        if (const StaticEverydayTaskVo* row = task->staticEverydayTaskVo()) {
          (row->activeType == StaticEverydayTaskVo::kPointsTask ? jifenTask : dailyTask).push_back(task);
        } else {
          Models::LogMessageProblem(kWhere, 1217,
                                    "task " + std::to_string(task->taskId) +
                                        " has no row in the daily-task table: kept closed and in no list");
        }
      });
  return true;
}

void EverydayTaskModel::CheckOpen() {
  VEYRUN_HOTFIX(&EverydayTaskModel::CheckOpen, this);
  for (const Task& task : taskList) task->CheckOpen();
}

EverydayTaskModel::Task EverydayTaskModel::GetTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayTaskModel::GetTaskById, this, id);
  return FindIn(taskList, id);
}

// Searches the daily list only: the id of a points task gives null here, although GetTaskById
// finds it.
EverydayTaskModel::Task EverydayTaskModel::GetDailyTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayTaskModel::GetDailyTaskById, this, id);
  return FindIn(dailyTask, id);
}

EverydayTaskModel::Task EverydayTaskModel::GetDailyWeeklyById(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayTaskModel::GetDailyWeeklyById, this, id);
  return FindIn(weeklyTask, id);
}

const std::vector<ResponseTable::Row> EverydayTaskModel::responseRows{
    {1217, {MSG(everydayTaskModel, EverydayTaskModel, Update)}},  // RESPONSE_EVERYDAYTASK
};

}  // namespace Veyrun
