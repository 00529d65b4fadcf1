#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ZhanLingModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1225: The battle pass's tasks, level, experience and claimed rewards.
  bool Update(const Json& json);
  // Restores whether this month's notice was already seen.
  void CheckClickTip();
};

}  // namespace Veyrun
