#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class XueZhanModel : public ModelBase {
 public:
  // 1100: The weekly arena's state.
  bool Update(const Json& json);
};

}  // namespace Veyrun
