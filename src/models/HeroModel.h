#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class HeroModel : public ModelBase {
 public:
  // 1025: The owned heroes, merged by their unique index.
  bool Update(const Json& json);
};

}  // namespace Veyrun
