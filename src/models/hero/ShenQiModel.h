#pragma once
// Hero artifacts: the heroes whose artifact is active (1095) and the artifact task under way
// with its steps (1096).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/TaskVo.h"

namespace Veyrun {

class ShenQiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<TaskVo>;

  // 1095: shenqis := the ints of "shenqis". A missing or malformed key changes nothing.
  bool Update(const Json& json);
  // 1096: id := "id"; tasks := one task per object of "tasks" ("a" id, "b" count, "c" param). A
  // missing or malformed key changes nothing.
  bool UpdateTask(const Json& json);
  // The first task with that id, else null.
  Task GetActive(int32_t id) const;

  int32_t id = 0;  // hero template of the task under way; the screens read -1 as none
  std::vector<Task> tasks;
  std::vector<int32_t> shenqis;
};

}  // namespace Veyrun
