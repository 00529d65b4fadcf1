#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class OpenSystemModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1081: Appends the opened system, stage and button ids.
  bool Update(const Json& json);
};

}  // namespace Veyrun
