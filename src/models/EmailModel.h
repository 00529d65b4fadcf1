#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class EmailModel : public ModelBase {
 public:
  // 1050: The mail list: merged by mail id or removed, by the operate code.
  bool Update(const Json& json);
};

}  // namespace Veyrun
