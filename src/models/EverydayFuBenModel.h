#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class EverydayFuBenModel : public ModelBase {
 public:
  // 1216: The daily dungeon's progress per dungeon type.
  bool Update(const Json& json);
};

}  // namespace Veyrun
