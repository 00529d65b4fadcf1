#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WuXianBossModel : public ModelBase {
 public:
  // 1017: The boss ladder's level, attempts, records and schedule.
  bool Update(const Json& json);
};

}  // namespace Veyrun
