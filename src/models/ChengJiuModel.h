#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ChengJiuModel : public ModelBase {
 public:
  // 1085: The achievement list, merged by id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
