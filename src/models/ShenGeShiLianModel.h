#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShenGeShiLianModel : public ModelBase {
 public:
  // 1214: The trials of the gods' state per trial type.
  bool Update(const Json& json);
  // Restores whether today's notice was already seen.
  void InitClickTip();
};

}  // namespace Veyrun
