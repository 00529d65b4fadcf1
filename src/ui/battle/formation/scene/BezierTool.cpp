#include "ui/battle/formation/scene/BezierTool.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"

namespace Veyrun {

BezierTool::BezierTool(std::vector<Engine::Vector3> points) : points_(std::move(points)) {}

Engine::Vector3 BezierTool::Calculate(float t) const {
  VEYRUN_HOTFIX(&BezierTool::Calculate, this, t);
  if (points_.empty()) return {};
  t = std::clamp(t, 0.0f, 1.0f);
  // De Casteljau: stable for any number of points, and exact at both ends.
  std::vector<Engine::Vector3> work = points_;
  for (size_t level = work.size() - 1; level > 0; --level)
    for (size_t i = 0; i < level; ++i) work[i] = work[i] + (work[i + 1] - work[i]) * t;
  return work.front();
}

}  // namespace Veyrun
