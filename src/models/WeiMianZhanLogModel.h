#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class WeiMianZhanLogModel : public ModelBase {
 public:
  // 1135: One season log of the contest.
  bool Update(const Json& json);
};

}  // namespace Veyrun
