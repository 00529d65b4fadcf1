#pragma once
// The battle logic's 2D vector: two single-precision floats. Battle code shares vectors by
// reference (std::shared_ptr); the operations that make a vector return a new one.

#include <memory>

namespace Veyrun {

class BattleV2 {
 public:
  BattleV2(float x, float y);

  std::shared_ptr<BattleV2> Clone() const;
  // This minus `start_p`.
  std::shared_ptr<BattleV2> Jian3(const BattleV2& start_p) const;
  // sqrt(x² + y²), in single precision.
  float magnitude() const;

  float x;
  float y;
};

}  // namespace Veyrun
