#pragma once
// The exhibit awakening event: its tasks and the exhibits already awakened.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/TaskVo.h"

namespace Veyrun {

class ChenLiePinJueXingModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1207: "a", the awakened exhibit ids, replaces the list; rejected whole when malformed.
  bool UpdateJueXing(const Json& json);
  // 1206: "id" and a new task list from "tasks"; a malformed task is skipped and logged.
  bool UpdateTask(const Json& json);
  std::shared_ptr<TaskVo> GetActive(int32_t id) const;

  int32_t id = 0;
  std::vector<std::shared_ptr<TaskVo>> tasks;  // id, num and param from "a", "b" and "c"
  std::vector<int32_t> chenliepin;
};

}  // namespace Veyrun
