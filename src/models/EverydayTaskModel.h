#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class EverydayTaskModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1217: The daily tasks and their points, merged by task id.
  bool Update(const Json& json);
  // Re-checks which daily tasks are open.
  void CheckOpen();
};

}  // namespace Veyrun
