#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class Active30Model : public ModelBase {
 public:
  // 1140: The 30-day event's times, day and task list, merged by task id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
