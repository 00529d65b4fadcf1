/*
 * Evaluates both curves as weighted sums of their points, the weights being powers of t and 1 - t
 * that add up to 1.
 */
#include "framework/tools/geometry/Bezier.h"

#include "base/HotFix.h"

namespace Veyrun {

void Bezier::UpdateTargetPos(Engine::Vector3 v2) {
  VEYRUN_HOTFIX(&Bezier::UpdateTargetPos, this, v2);
  p2 = v2;
}

Engine::Vector3 Bezier::GetPointAtTime(float t) const {
  VEYRUN_HOTFIX(&Bezier::GetPointAtTime, this, t);
  float u = 1 - t;
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
  return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

Engine::Vector3 Bezier3::GetPointAtTime(float t) const {
  VEYRUN_HOTFIX(&Bezier3::GetPointAtTime, this, t);
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

}  // namespace Veyrun
