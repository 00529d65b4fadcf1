#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanEmailModel : public ModelBase {
 public:
  // 1132: The contest's mail and its betting totals.
  bool Update(const Json& json);
};

}  // namespace Veyrun
