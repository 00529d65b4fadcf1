#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShopModel : public ModelBase {
 public:
  // 1052: Today's shop items and the purchase counts.
  bool Update(const Json& json);
};

}  // namespace Veyrun
