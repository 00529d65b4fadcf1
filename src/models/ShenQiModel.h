#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShenQiModel : public ModelBase {
 public:
  // 1095: The owned artifact ids.
  bool Update(const Json& json);
  // 1096: The task list of one artifact task event.
  bool UpdateTask(const Json& json);
};

}  // namespace Veyrun
