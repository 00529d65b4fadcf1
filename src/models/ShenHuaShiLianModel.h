#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShenHuaShiLianModel : public ModelBase {
 public:
  // 1221: The deification trials' state per trial type and today's attempts.
  bool Update(const Json& json);
};

}  // namespace Veyrun
