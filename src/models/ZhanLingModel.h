#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ZhanLingModel : public ModelBase {
 public:
  // 1225: The battle pass's tasks, level, experience and claimed rewards.
  bool Update(const Json& json);
  // Restores whether this month's notice was already seen.
  void CheckClickTip();
};

}  // namespace Veyrun
