#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class BiaoQingModel : public ModelBase {
 public:
  // 1136: The list of unlocked chat emoticons.
  bool Update(const Json& json);
};

}  // namespace Veyrun
