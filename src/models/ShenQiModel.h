#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShenQiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1095: The owned artifact ids.
  bool Update(const Json& json);
  // 1096: The task list of one artifact task event.
  bool UpdateTask(const Json& json);
};

}  // namespace Veyrun
