#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class PackageModel : public ModelBase {
 public:
  // 1003: The bag, merged by slot index; entries with count 0 are removed.
  bool Update(const Json& json);
};

}  // namespace Veyrun
