#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ChouJiangModel : public ModelBase {
 public:
  // 1035: The recruitment pools, merged by pool id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
