#pragma once
// Geometry helpers of the battle logic. Angles come from the deterministic arctangent, so
// every machine computes the same bits.

#include "battle/space/BattleV2.h"

namespace Veyrun {

class BatTool {
 public:
  // Radians: the angle of `facing` (0 for a zero vector) minus the angle of the normalised
  // direction from `from` to `to` (0 when they coincide), truncated toward zero to three
  // decimals, with 6.283 added when negative. With a zero facing: the direction measured
  // clockwise from +x, 0 up to just under 6.283.
  static float GetHuDuByTwoV2AndForw(const BattleV2& facing, const BattleV2& from, const BattleV2& to);
};

}  // namespace Veyrun
