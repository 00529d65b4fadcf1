#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ChenLiePinModel : public ModelBase {
 public:
  // 1204: The owned exhibits and exhibit attributes, merged by id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
