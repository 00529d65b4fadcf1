#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class MuBiaoTaskModel : public ModelBase {
 public:
  // 1218: The goal tasks, merged by id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
