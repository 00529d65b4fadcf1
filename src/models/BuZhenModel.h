#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class BuZhenModel : public ModelBase {
 public:
  // 1047: The saved formations, merged by formation index.
  bool Update(const Json& json);
  // Re-derives how many heroes a formation may hold.
  void UpdateZhenNum();
  // Restores the saved default formation index.
  void GetDefaultMainIndex();
};

}  // namespace Veyrun
