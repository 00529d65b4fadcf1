#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class QunXingZanGeModel : public ModelBase {
 public:
  // 1213: The hymn list with its hero and skill entries.
  bool Update(const Json& json);
};

}  // namespace Veyrun
