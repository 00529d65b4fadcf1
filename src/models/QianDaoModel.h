#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class QianDaoModel : public ModelBase {
 public:
  // 1038: The sign-in days claimed and whether today is claimed.
  bool Update(const Json& json);
};

}  // namespace Veyrun
