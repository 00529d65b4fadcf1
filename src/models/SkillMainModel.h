#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class SkillMainModel : public ModelBase {
 public:
  // 1208: The main character's main skills and their levels.
  bool Update(const Json& json);
};

}  // namespace Veyrun
