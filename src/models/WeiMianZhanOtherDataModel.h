#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanOtherDataModel : public ModelBase {
 public:
  // 1144: One other contestant's data, merged by role id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
