#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ShenYuanModel : public ModelBase {
 public:
  // 1209: The player's abyss-season data.
  bool UpdateData(const Json& json);
  // 1210: The abyss-season group data.
  bool UpdateGroup(const Json& json);
  // 1211: One abyss-season member's full data.
  bool UpdateMemberFullData(const Json& json);
  // Marks the abyss season open.
  void CheckOpen();
};

}  // namespace Veyrun
