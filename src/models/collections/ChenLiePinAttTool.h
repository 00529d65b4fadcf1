#pragma once
// The account-wide exhibit bonuses (DataPool's exhibit model) applied to rewards and battles.
// With no model or no entry of a code, every operation gives the neutral value.

#include <cstdint>
#include <vector>

#include "core/DropVo.h"

namespace Veyrun {

class ChenLiePinAttTool {
 public:
  // 1 + value / 100 of the first bonus entry with that code.
  static float GetPercent(int32_t attType);
  static float GetValue(int32_t attType);
  // The damage multiplier a battle type's bonus gives: (whole value + 100) / 100.
  static float GetBattleAttUpPercent(int32_t battleType);
  // The bonus code of a battle type; 0, which no entry carries, for the others.
  static int32_t GetBattleAttType(int32_t battleType);
  // `amount` times `percent`, truncated toward zero and clamped to 64 bits; in single precision
  // while a float holds the amount exactly, so that 100 × 1.15 stays 115.
  static int64_t Scale(double amount, float percent);
  // Each item's amount times GetPercent(attType), truncated; role experience is not scaled.
  static std::vector<DropVo> GetDrops(const std::vector<DropVo>& originList, int32_t attType);
};

}  // namespace Veyrun
