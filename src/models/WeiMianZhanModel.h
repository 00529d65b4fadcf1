#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanModel : public ModelBase {
 public:
  // 1134: The contest's state and the player's own record.
  bool Update(const Json& json);
  // Precomputes the contest's schedule times.
  void SetTargetTime();
};

}  // namespace Veyrun
