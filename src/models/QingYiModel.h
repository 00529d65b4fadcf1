#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class QingYiModel : public ModelBase {
 public:
  // 1212: The hero affection records, merged by hero template id.
  bool Update(const Json& json);
};

}  // namespace Veyrun
