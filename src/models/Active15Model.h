#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class Active15Model : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1082: The 15-day event's times, day and task list, merged by task id.
  bool Update(const Json& json);
  // Re-checks which 15-day-event tasks are open while the event runs.
  void CheckOpen();
};

}  // namespace Veyrun
