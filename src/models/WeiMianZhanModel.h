#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class WeiMianZhanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1134: The contest's state and the player's own record.
  bool Update(const Json& json);
  // Precomputes the contest's schedule times.
  void SetTargetTime();
};

}  // namespace Veyrun
