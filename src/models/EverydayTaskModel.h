#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class EverydayTaskModel : public ModelBase {
 public:
  // 1217: The daily tasks and their points, merged by task id.
  bool Update(const Json& json);
  // Re-checks which daily tasks are open.
  void CheckOpen();
};

}  // namespace Veyrun
