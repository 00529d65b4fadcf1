#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanLogTimeModel : public ModelBase {
 public:
  // 1137: The contest's list of past seasons.
  bool Update(const Json& json);
};

}  // namespace Veyrun
