#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class PayModel : public ModelBase {
 public:
  // 1054: Every recharge and pack list, rebuilt.
  bool Update(const Json& json);
  // Replays one pending purchase report.
  void CheckReportPay();
};

}  // namespace Veyrun
