#include "battle/space/BattleV2.h"

#include <cmath>

#include "base/HotFix.h"

namespace Veyrun {

BattleV2::BattleV2(float x, float y) : x(x), y(y) {}

std::shared_ptr<BattleV2> BattleV2::Clone() const {
  VEYRUN_HOTFIX(&BattleV2::Clone, this);
  return std::make_shared<BattleV2>(x, y);
}

std::shared_ptr<BattleV2> BattleV2::Jian3(const BattleV2& start_p) const {
  VEYRUN_HOTFIX(&BattleV2::Jian3, this, start_p);
  return std::make_shared<BattleV2>(x - start_p.x, y - start_p.y);
}

float BattleV2::magnitude() const {
  VEYRUN_HOTFIX(&BattleV2::magnitude, this);
  // Square root is correctly rounded by IEEE-754, so it is the same on every machine.
  return std::sqrt(x * x + y * y);
}

}  // namespace Veyrun
