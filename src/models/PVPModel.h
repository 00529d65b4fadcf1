#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class PVPModel : public ModelBase {
 public:
  // 1012: The arena state: opponents, wins, rewards, attempts and refresh times.
  bool Update(const Json& json);
};

}  // namespace Veyrun
