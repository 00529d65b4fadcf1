#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WuJinTaskModel : public ModelBase {
 public:
  // 1222: The tower event's tasks and its start and end times.
  bool Update(const Json& json);
};

}  // namespace Veyrun
