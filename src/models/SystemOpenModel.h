#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class SystemOpenModel : public ModelBase {
 public:
  // Builds the system records on first call; re-checks the closed systems.
  void Update();
};

}  // namespace Veyrun
