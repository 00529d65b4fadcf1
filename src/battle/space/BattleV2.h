#pragma once
// The battle logic's 2D vector: two single-precision floats. Battle code shares vectors by
// reference (std::shared_ptr); the operations that make a vector return a new one, the ones
// that work in place change the vector they are called on.

#include <memory>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class BattleV2 {
 public:
  BattleV2();
  BattleV2(float x, float y);
  // The offset from `A_p` to `B_p`: B_p − A_p.
  BattleV2(const BattleV2& A_p, const BattleV2& B_p);

  // Made once and shared; nothing may change them. Clone one to get a vector to change.
  static const std::shared_ptr<BattleV2>& zero();
  static const std::shared_ptr<BattleV2>& one();
  static const std::shared_ptr<BattleV2>& up();
  static const std::shared_ptr<BattleV2>& down();
  // (−1, 0) is never a cell, so the grid queries answer it for "no cell".
  static const std::shared_ptr<BattleV2>& left();
  static const std::shared_ptr<BattleV2>& right();
  // World directions: the logic y is the world's depth axis.
  static constexpr Engine::Vector3 forward{0, 0, 1};
  static constexpr Engine::Vector3 back{0, 0, -1};

  // A new shared vector. Battles make and drop vectors every frame, so their memory is kept for
  // reuse instead of going back to the heap.
  static std::shared_ptr<BattleV2> New(float x = 0, float y = 0);

  std::shared_ptr<BattleV2> Clone() const;
  // This plus `other`.
  std::shared_ptr<BattleV2> Jia(const BattleV2& other) const;
  // `end_p` minus `start_p`.
  static std::shared_ptr<BattleV2> Jian2(const BattleV2& start_p, const BattleV2& end_p);
  // This minus `start_p`.
  std::shared_ptr<BattleV2> Jian3(const BattleV2& start_p) const;
  // In place: this becomes `end_p` minus `start_p`.
  void Jian4(const BattleV2& start_p, const BattleV2& end_p);
  std::shared_ptr<BattleV2> Cheng(float num) const;
  // Plain float division: 0 gives infinities or NaN.
  std::shared_ptr<BattleV2> Chu(float num) const;
  static float Dot(const BattleV2& lhs, const BattleV2& rhs);
  // sqrt(x² + y²), in single precision.
  float magnitude() const;
  // In place: divided by its length when that exceeds 0.00001, else (0, 0). Answers this vector.
  BattleV2& Normalize();
  // Exactly Normalize(): it too changes this vector, and every holder sees the change.
  BattleV2& normalized();
  // `t` clamped to [0, 1], then a + t × (b − a) per component.
  static std::shared_ptr<BattleV2> Lerp(const BattleV2& a, const BattleV2& b, float t);

  float x;
  float y;
};

}  // namespace Veyrun
