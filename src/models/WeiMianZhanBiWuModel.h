#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanBiWuModel : public ModelBase {
 public:
  // 1133: The contest tournament's matches, merged by index.
  bool Update(const Json& json);
};

}  // namespace Veyrun
