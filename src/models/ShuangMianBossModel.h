#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShuangMianBossModel : public ModelBase {
 public:
  // 1129: The two-faced boss event's schedule and boss state.
  bool UpdateBossData(const Json& json);
  // 1130: The player's two-faced boss data.
  bool UpdateMeData(const Json& json);
};

}  // namespace Veyrun
