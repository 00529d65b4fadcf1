/*
 * Keeps two independent pieces of artifact state: response 1095 fills the hero list, while 1096
 * sets the task id and its steps. Neither handler touches the other's fields, so the two may
 * arrive in either order.
 */
#include "models/hero/ShenQiModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

// Fills one step of the task list for ReadList; the "a" read here is the id that GetActive later
// compares.
bool ReadTask(TaskVo& vo, const Json& json, std::string* reason) {
  static const JsonLayout<TaskVo> layout = JsonLayout<TaskVo>()
                                               .Int32("a", &TaskVo::id, JsonPresence::Id)
                                               .Int32("b", &TaskVo::num)
                                               .Int32("c", &TaskVo::param);
  return layout.Read(vo, json, reason);
}

}  // namespace

bool ShenQiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::Update, this, json);
  static const JsonLayout<ShenQiModel> layout = JsonLayout<ShenQiModel>().Int32List("shenqis", &ShenQiModel::shenqis);
  return Models::ReadWhole(layout, *this, json, "ShenQiModel.Update", 1095);
}

bool ShenQiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::UpdateTask, this, json);
  constexpr const char* kWhere = "ShenQiModel.UpdateTask";
  if (!Models::IsMessage(json, kWhere, 1096)) return false;
  std::string notes;
  // The id and the steps are read separately into one notes string, so a bad id does not stop the
  // steps from being read and the handler still returns true.
  JsonFields::ReadKey(json, "id", id, &notes);
  Models::ReadList(json, "tasks", tasks, JsonPresence::Required, &notes, ReadTask);
  Models::LogKept(kWhere, 1096, notes);
  return true;
}

ShenQiModel::Task ShenQiModel::GetActive(int32_t taskId) const {
  VEYRUN_HOTFIX(&ShenQiModel::GetActive, this, taskId);
  // Matches the steps' own ids, not the model's `id`, which names a hero template.
  for (const Task& task : tasks)
    if (task->id == taskId) return task;
  return nullptr;
}

const std::vector<ResponseTable::Row> ShenQiModel::responseRows{
    {1095, {MSG(shenQiModel, ShenQiModel, Update)}},      // RESPONSE_SHENQI
    {1096, {MSG(shenQiModel, ShenQiModel, UpdateTask)}},  // RESPONSE_SHENQITASK
};

}  // namespace Veyrun
