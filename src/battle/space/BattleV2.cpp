/*
 * Implements the vector arithmetic of the battle logic. Operations that return a shared pointer
 * build their result through New, which takes recycled memory, and leave their operands alone;
 * Jian4, Normalize and normalized write into the vector itself. The named constants are single
 * shared objects, so calling an in-place operation on one would change it for every user.
 */
#include "battle/space/BattleV2.h"

#include <cmath>
#include <cstddef>

#include "base/HotFix.h"
#include "battle/services/BlockPool.h"

namespace Veyrun {
namespace {

constexpr float kNormalizeEpsilon = 0.00001f;

}  // namespace

std::shared_ptr<BattleV2> BattleV2::New(float x, float y) {
  VEYRUN_HOTFIX(&BattleV2::New, x, y);
  return MakeRecycled<BattleV2>(x, y);
}

BattleV2::BattleV2() : x(0), y(0) {}

BattleV2::BattleV2(float x, float y) : x(x), y(y) {}

// Order matters: from (1, 2) to (4, 6) gives (3, 4), and swapping the arguments flips both signs.
BattleV2::BattleV2(const BattleV2& A_p, const BattleV2& B_p) : x(B_p.x - A_p.x), y(B_p.y - A_p.y) {}

// Like the other constants, this is built on the first call and kept until the program ends. The
// returned reference is to the shared pointer itself, so reading it costs no reference count.
const std::shared_ptr<BattleV2>& BattleV2::zero() {
  VEYRUN_HOTFIX(&BattleV2::zero);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(0.0f, 0.0f);
  return value;
}

const std::shared_ptr<BattleV2>& BattleV2::one() {
  VEYRUN_HOTFIX(&BattleV2::one);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(1.0f, 1.0f);
  return value;
}

const std::shared_ptr<BattleV2>& BattleV2::up() {
  VEYRUN_HOTFIX(&BattleV2::up);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(0.0f, 1.0f);
  return value;
}

const std::shared_ptr<BattleV2>& BattleV2::down() {
  VEYRUN_HOTFIX(&BattleV2::down);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(0.0f, -1.0f);
  return value;
}

const std::shared_ptr<BattleV2>& BattleV2::left() {
  VEYRUN_HOTFIX(&BattleV2::left);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(-1.0f, 0.0f);
  return value;
}

const std::shared_ptr<BattleV2>& BattleV2::right() {
  VEYRUN_HOTFIX(&BattleV2::right);
  static const std::shared_ptr<BattleV2> value = BattleV2::New(1.0f, 0.0f);
  return value;
}

std::shared_ptr<BattleV2> BattleV2::Clone() const {
  VEYRUN_HOTFIX(&BattleV2::Clone, this);
  return BattleV2::New(x, y);
}

std::shared_ptr<BattleV2> BattleV2::Jia(const BattleV2& other) const {
  VEYRUN_HOTFIX(&BattleV2::Jia, this, other);
  return BattleV2::New(x + other.x, y + other.y);
}

// The start comes first although it is the part subtracted: Jian2((1, 2), (4, 6)) is (3, 4). Jian3
// gives the same result when called on the end point.
std::shared_ptr<BattleV2> BattleV2::Jian2(const BattleV2& start_p, const BattleV2& end_p) {
  VEYRUN_HOTFIX(&BattleV2::Jian2, start_p, end_p);
  return BattleV2::New(end_p.x - start_p.x, end_p.y - start_p.y);
}

std::shared_ptr<BattleV2> BattleV2::Jian3(const BattleV2& start_p) const {
  VEYRUN_HOTFIX(&BattleV2::Jian3, this, start_p);
  return BattleV2::New(x - start_p.x, y - start_p.y);
}

void BattleV2::Jian4(const BattleV2& start_p, const BattleV2& end_p) {
  VEYRUN_HOTFIX(&BattleV2::Jian4, this, start_p, end_p);
  // Either argument may be this vector: read both components before writing.
  const float nx = end_p.x - start_p.x;
  const float ny = end_p.y - start_p.y;
  x = nx;
  y = ny;
}

std::shared_ptr<BattleV2> BattleV2::Cheng(float num) const {
  VEYRUN_HOTFIX(&BattleV2::Cheng, this, num);
  return BattleV2::New(x * num, y * num);
}

std::shared_ptr<BattleV2> BattleV2::Chu(float num) const {
  VEYRUN_HOTFIX(&BattleV2::Chu, this, num);
  return BattleV2::New(x / num, y / num);
}

float BattleV2::Dot(const BattleV2& lhs, const BattleV2& rhs) {
  VEYRUN_HOTFIX(&BattleV2::Dot, lhs, rhs);
  return lhs.x * rhs.x + lhs.y * rhs.y;
}

// Example: (3, 4) gives sqrt(9 + 16) = 5.
float BattleV2::magnitude() const {
  VEYRUN_HOTFIX(&BattleV2::magnitude, this);
  // Square root is correctly rounded by IEEE-754, so it is the same on every machine.
  return std::sqrt(x * x + y * y);
}

BattleV2& BattleV2::Normalize() {
  VEYRUN_HOTFIX(&BattleV2::Normalize, this);
  const float length = std::sqrt(x * x + y * y);
  // Guards the division: a zero or nearly zero vector has no usable direction and becomes exactly
  // (0, 0). A NaN length fails the comparison too and ends the same way. (3, 4) has length 5 and
  // becomes (0.6, 0.8).
  if (length > kNormalizeEpsilon) {
    x = x / length;
    y = y / length;
  } else {
    x = 0;
    y = 0;
  }
  return *this;
}

BattleV2& BattleV2::normalized() {
  VEYRUN_HOTFIX(&BattleV2::normalized, this);
  return Normalize();
}

std::shared_ptr<BattleV2> BattleV2::Lerp(const BattleV2& a, const BattleV2& b, float t) {
  VEYRUN_HOTFIX(&BattleV2::Lerp, a, b, t);
  // Clamping keeps the result between the end points: from (0, 0) to (4, 8), t = 0.25 gives (1, 2)
  // and t = 3 gives (4, 8). A NaN passes both tests and carries into the result.
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return BattleV2::New(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

}  // namespace Veyrun
