#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class OpenSystemModel : public ModelBase {
 public:
  // 1081: Appends the opened system, stage and button ids.
  bool Update(const Json& json);
};

}  // namespace Veyrun
