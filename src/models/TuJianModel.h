#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class TuJianModel : public ModelBase {
 public:
  // 1073: The hero codex entries, merged by hero template id.
  bool UpdateHero(const Json& json);
};

}  // namespace Veyrun
