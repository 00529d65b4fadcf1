#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class DaTieModel : public ModelBase {
 public:
  // 1224: The smithing mini-game's state.
  bool Update(const Json& json);
};

}  // namespace Veyrun
