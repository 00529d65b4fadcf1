/*
 * Holds the awakened ids from response 1207 and the event id and tasks from response 1206, each
 * message replacing what the previous one of its kind left. For 1206 a bad event id or task array
 * rejects the message, while a bad single task is merely dropped. GetActive then searches the
 * tasks that were kept.
 */
#include "models/ChenLiePinJueXingModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

// This event writes its tasks with short keys, not the record's own.
const JsonLayout<TaskVo>& TaskLayout() {
  static const JsonLayout<TaskVo> layout =
      JsonLayout<TaskVo>().Int32("a", &TaskVo::id).Int32("b", &TaskVo::num).Int32("c", &TaskVo::param);
  return layout;
}

// Receives the event id away from the model, so that the model's own id is still unchanged if the
// task array turns out to be missing or malformed.
struct EventHead {
  int32_t id = 0;
};

const JsonLayout<EventHead>& HeadLayout() {
  static const JsonLayout<EventHead> layout = JsonLayout<EventHead>().Int32("id", &EventHead::id);
  return layout;
}

const JsonLayout<ChenLiePinJueXingModel>& JueXingLayout() {
  static const JsonLayout<ChenLiePinJueXingModel> layout =
      JsonLayout<ChenLiePinJueXingModel>().Int32List("a", &ChenLiePinJueXingModel::chenliepin);
  return layout;
}

}  // namespace

bool ChenLiePinJueXingModel::UpdateJueXing(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateJueXing, this, json);
  std::string reason;
  if (!JueXingLayout().Read(*this, json, &reason)) {
    Engine::Debug::LogError("ChenLiePinJueXingModel.UpdateJueXing: response 1207: " + reason);
    return false;
  }
  return true;
}

bool ChenLiePinJueXingModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateTask, this, json);
  std::string reason;
  EventHead head;
  if (!HeadLayout().Read(head, json, &reason)) {
    Engine::Debug::LogError("ChenLiePinJueXingModel.UpdateTask: response 1206: " + reason);
    return false;
  }
  const Json* list = JsonFields::Find(json, "tasks");
  if (!list || !list->is_array()) {
    Engine::Debug::LogError(std::string("ChenLiePinJueXingModel.UpdateTask: response 1206: key \"tasks\" ") +
                            (list ? "is not an array" : "missing"));
    return false;
  }
  // Built aside and moved in at the end. The old task objects are replaced, not updated, so a
  // pointer obtained earlier from GetActive stays valid but keeps its old values.
  std::vector<std::shared_ptr<TaskVo>> fresh;
  for (size_t i = 0; i < list->size(); ++i) {
    auto task = std::make_shared<TaskVo>();
    if (!TaskLayout().Read(*task, (*list)[i], &reason)) {
      Engine::Debug::LogError("ChenLiePinJueXingModel.UpdateTask: response 1206: task " + std::to_string(i) +
                              " of \"tasks\" skipped: " + reason);
      // The index still advances: if the second of three tasks is bad, the log names task 1 and
      // the other two are kept.
      continue;
    }
    fresh.push_back(std::move(task));
  }
  // Id and tasks change together. Tasks absent from the message disappear, and an empty array
  // clears the list.
  id = head.id;
  tasks = std::move(fresh);
  return true;
}

// The parameter hides the model's own `id`: it is a task id here, not the event's. The first match
// wins, and null means no such task.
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
