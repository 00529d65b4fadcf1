#pragma once
// A Bézier curve of any degree through a start point, control points that pull it, and an end
// point, evaluated in Bernstein form. The formation target line samples it; the Bézier position
// tween follows it.

#include <cstdint>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class BezierTool {
 public:
  // The start, the controls in their order, the end. A list of k points is a curve of degree k − 1.
  std::vector<Engine::Vector3> controlPoints;

  // The caller's list is copied.
  BezierTool(Engine::Vector3 start, Engine::Vector3 end, const std::vector<Engine::Vector3>& controls);

  // The point at t; t = 0 is the start and t = 1 the end exactly. Outside 0…1 the polynomial
  // runs on (callers sample 0…1).
  Engine::Vector3 Calculate(float t) const;

  // n! / (m! (n − m)!), 0 when n < m (or m < 0), 1 when m or n is 0. Computed step by step
  // without factorials, so it is exact for every coefficient that fits 64 bits (any n up to 66);
  // beyond that it saturates at the largest 64-bit value.
  static int64_t Combinations(int32_t m, int32_t n);
  // 1 when x is 0, result when x is 1 (or negative), else result × x!; saturates at the largest 64-bit value (past 20!
  // when result is 1) instead of overflowing.
  static int64_t Factorial(int32_t x, int64_t result);
  // n! / (n − m)!, 0 when n < m (or m < 0), 1 when m or n is 0; saturates like Factorial.
  static int64_t Arrangement(int32_t m, int32_t n);
};

}  // namespace Veyrun
