#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class BestDataModel : public ModelBase {
 public:
  // 1215: The best records of one stage for one system type.
  bool Update(const Json& json);
};

}  // namespace Veyrun
