#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class DaZaoModel : public ModelBase {
 public:
  // 1205: The forging-hall slots and the two forging experience values.
  bool Update(const Json& json);
};

}  // namespace Veyrun
