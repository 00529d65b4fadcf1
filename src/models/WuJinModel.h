#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class WuJinModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1008: The endless tower's level, buff, records, challenges and idle rewards.
  bool Update(const Json& json);

  // The tower level being fought; kept once the tower messages are read.
  int32_t nowLevel = 0;
};

}  // namespace Veyrun
