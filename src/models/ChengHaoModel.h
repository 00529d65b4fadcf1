#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ChengHaoModel : public ModelBase {
 public:
  // 1086: The owned titles and the title in use.
  bool Update(const Json& json);
};

}  // namespace Veyrun
