#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShenGeShiLianModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1214: The trials of the gods' state per trial type.
  bool Update(const Json& json);
  // Restores whether today's notice was already seen.
  void InitClickTip();
};

}  // namespace Veyrun
