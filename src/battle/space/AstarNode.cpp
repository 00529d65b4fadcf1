/*
 * Gives a grid cell the ordering and distance arithmetic a path search needs. The distances supply
 * the 10-and-14 step costs and the comparisons rank nodes by g + h, so both rely on g and h being
 * in those same units.
 */
#include "battle/space/AstarNode.h"

#include <cstdint>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/space/BattleV2.h"

namespace Veyrun {
namespace {

// 32-bit wraparound, as the rules' integers behave; only a far-off position gets there.
int32_t Octile(int32_t dx, int32_t dy) {
  // Three columns and one row apart gives 10 × 3 + 4 × 1 = 34: two straight steps and one diagonal
  // of 14.
  const uint32_t big = static_cast<uint32_t>(dx > dy ? dx : dy);
  const uint32_t small = static_cast<uint32_t>(dx > dy ? dy : dx);
  return static_cast<int32_t>(10u * big + 4u * small);
}

// Grid differences are small; the absolute value of INT32_MIN would not be.
int32_t Abs(int32_t v) { return v < 0 ? (v == INT32_MIN ? INT32_MAX : -v) : v; }

}  // namespace

AstarNode::AstarNode(int32_t x, int32_t y) : x(x), y(y) {}

void AstarNode::Clear() {
  VEYRUN_HOTFIX(&AstarNode::Clear, this);
  // x, y and ifDong are left alone, because they describe the map and not one search.
  g = 0;
  h = 0;
  j = 0;
  tempCamp = 0;
  ifTuXi = false;
  lastNode = nullptr;
}

bool AstarNode::operator>(const AstarNode& other) const {
  VEYRUN_HOTFIX(&AstarNode::operator>, this, other);
  const int32_t mine = f(), theirs = other.f();
  return mine > theirs || (mine == theirs && g >= other.g);
}

bool AstarNode::operator<(const AstarNode& other) const {
  VEYRUN_HOTFIX(&AstarNode::operator<, this, other);
  // Equal nodes are both less and greater than each other, so this is no strict ordering for
  // std::sort.
  return other > *this;
}

int32_t AstarNode::Distance(const AstarNode& other) const {
  using Sig = int32_t (AstarNode::*)(const AstarNode&) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AstarNode::Distance), "AstarNode.Distance", this, other);
  return Octile(Abs(other.x - x), Abs(other.y - y));
}

int32_t AstarNode::Distance(const BattleV2& v) const {
  using Sig = int32_t (AstarNode::*)(const BattleV2&) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AstarNode::Distance), "AstarNode.DistanceToCell", this, v);
  const float dx = v.x - static_cast<float>(x);
  const float dy = v.y - static_cast<float>(y);
  return Octile(BattleMath::ToInt32(dx < 0 ? -dx : dx), BattleMath::ToInt32(dy < 0 ? -dy : dy));
}

}  // namespace Veyrun
