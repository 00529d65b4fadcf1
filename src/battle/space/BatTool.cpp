#include "battle/space/BatTool.h"

#include <cmath>

#include "base/HotFix.h"
#include "battle/core/DetMath.h"

namespace Veyrun {
namespace {

// Single-precision angle of (x, y); 0 for the zero vector, whatever the signs of its zeros.
float AngleOf(float x, float y) {
  if (x == 0 && y == 0) return 0;
  return static_cast<float>(DetMath::Atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace

float BatTool::GetHuDuByTwoV2AndForw(const BattleV2& facing, const BattleV2& from, const BattleV2& to) {
  VEYRUN_HOTFIX(&BatTool::GetHuDuByTwoV2AndForw, facing, from, to);
  std::shared_ptr<BattleV2> direction = to.Jian3(from);
  const float length = direction->magnitude();
  if (length > 0) {
    direction->x = direction->x / length;
    direction->y = direction->y / length;
  }
  const float angle = AngleOf(facing.x, facing.y) - AngleOf(direction->x, direction->y);
  // Truncation toward zero is exact; the scaling and the division round once each.
  float result = std::trunc(angle * 1000.0f) / 1000.0f;
  if (result < 0) result += 6.283f;
  return result;
}

}  // namespace Veyrun
