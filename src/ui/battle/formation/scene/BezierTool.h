#pragma once
// A Bézier curve with the given points as its control points: the first and the last are its
// ends, the others pull it.

#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class BezierTool {
 public:
  explicit BezierTool(std::vector<Engine::Vector3> points);

  // The curve's point at t in [0, 1] (clamped); zero without points.
  Engine::Vector3 Calculate(float t) const;
  const std::vector<Engine::Vector3>& points() const { return points_; }

 private:
  std::vector<Engine::Vector3> points_;
};

}  // namespace Veyrun
