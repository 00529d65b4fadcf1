#pragma once
// Whether a guide's start condition (`openCondition` of its open row) holds over the player's
// models now. A condition outside the table never holds.

#include <cstdint>

namespace Veyrun {

struct StaticGuideOpenVo;

class GuideStartConditions {
 public:
  static bool Met(const StaticGuideOpenVo& vo);
  // Condition 5: only guide 24, early in the account's life, when the first free draw is due.
  static bool CheckStartSpecial(const StaticGuideOpenVo& vo);
};

}  // namespace Veyrun
