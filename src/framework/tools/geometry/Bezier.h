#pragma once
// Curves that flying effects follow: a quadratic one whose end may move with its target, and a
// cubic one. `t` is not clamped, so values outside 0…1 extrapolate the curve.

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class Bezier {
 public:
  Engine::Vector3 p0, p1, p2;  // start, control point, end

  Bezier() = default;
  Bezier(Engine::Vector3 v0, Engine::Vector3 v1, Engine::Vector3 v2) : p0(v0), p1(v1), p2(v2) {}

  void UpdateTargetPos(Engine::Vector3 v2);
  Engine::Vector3 GetPointAtTime(float t) const;
};

class Bezier3 {
 public:
  Engine::Vector3 p0, p1, p2, p3;  // start, two control points, end

  Bezier3() = default;
  Bezier3(Engine::Vector3 v0, Engine::Vector3 v1, Engine::Vector3 v2, Engine::Vector3 v3)
      : p0(v0), p1(v1), p2(v2), p3(v3) {}

  Engine::Vector3 GetPointAtTime(float t) const;
};

}  // namespace Veyrun
