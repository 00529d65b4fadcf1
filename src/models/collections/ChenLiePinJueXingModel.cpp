/*
 * Applies the event's two responses and finds a task by id. 1206 is read key by key, so one bad
 * key doesn't stop the other, whereas 1207 goes through a single layout as a whole; responseRows
 * binds each code to its method.
 */
#include "models/collections/ChenLiePinJueXingModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

// This event writes its tasks with short keys, not the record's own.
const JsonLayout<TaskVo>& TaskLayout() {
  // Built on the first call and shared by all later ones. It touches only these three fields; the
  // rest of a TaskVo stays as it was constructed.
  static const JsonLayout<TaskVo> layout = JsonLayout<TaskVo>()
                                               .Int32("a", &TaskVo::id, JsonPresence::Id)
                                               .Int32("b", &TaskVo::num)
                                               .Int32("c", &TaskVo::param);
  return layout;
}

}  // namespace

bool ChenLiePinJueXingModel::UpdateJueXing(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateJueXing, this, json);
  static const JsonLayout<ChenLiePinJueXingModel> layout =
      JsonLayout<ChenLiePinJueXingModel>().Int32List("a", &ChenLiePinJueXingModel::chenliepin);
  return Models::ReadWhole(layout, *this, json, "ChenLiePinJueXingModel.UpdateJueXing", 1207);
}

bool ChenLiePinJueXingModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateTask, this, json);
  constexpr const char* kWhere = "ChenLiePinJueXingModel.UpdateTask";
  if (!Models::IsMessage(json, kWhere, 1206)) return false;
  // Problems from both keys gather here and are handed to LogKept together. They don't change the
  // result: once the message check has passed, the method returns true.
  std::string notes;
  JsonFields::ReadKey(json, "id", id, &notes);
  Models::ReadList(
      json, "tasks", tasks, JsonPresence::Required, &notes,
      [](TaskVo& task, const Json& element, std::string* why) { return TaskLayout().Read(task, element, why); });
  Models::LogKept(kWhere, 1206, notes);
  return true;
}

// The parameter hides the member of the same name, so tasks are compared with the argument, not
// with the event's own id. Null means no such task; the list itself must hold no null entries.
std::shared_ptr<TaskVo> ChenLiePinJueXingModel::GetActive(int32_t id) const {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::GetActive, this, id);
  for (const std::shared_ptr<TaskVo>& task : tasks)
    if (task->id == id) return task;
  return nullptr;
}

const std::vector<ResponseTable::Row> ChenLiePinJueXingModel::responseRows{
    {1206, {MSG(chenLiePinJueXingModel, ChenLiePinJueXingModel, UpdateTask)}},     // RESPONSE_CHENLIEPIN_TASK
    {1207, {MSG(chenLiePinJueXingModel, ChenLiePinJueXingModel, UpdateJueXing)}},  // RESPONSE_CHENLIEPIN_JUEXING
};

}  // namespace Veyrun
