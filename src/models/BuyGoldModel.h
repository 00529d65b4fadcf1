#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class BuyGoldModel : public ModelBase {
 public:
  // 1021: Today's stamina and gold purchase counts.
  bool Update(const Json& json);
};

}  // namespace Veyrun
