/*
 * Builds a raised curve between two points and samples it into the line renderer. Create replaces
 * the previous curve and all drawn points, so it can be called again.
 */
#include "ui/battle/formation/scene/BuZhenTargetLine.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/HotFix.h"
#include "platform/engine/media/LineRenderer.h"
#include "ui/common/rewards/BezierTool.h"

namespace Veyrun {

void BuZhenTargetLine::Create(Engine::Vector3 start, Engine::Vector3 end) {
  VEYRUN_HOTFIX(&BuZhenTargetLine::Create, this, start, end);
  const int32_t n = std::max(bezierCenterPointNum, 0);
  const float h = bezierHeight;
  // The middle of the control points, where the raise is highest.
  const float e = n % 2 == 0 ? (n + 1) / 2.0f : n / 2.0f;
  std::vector<Engine::Vector3> controls;
  for (int32_t i = 1; i <= n; ++i) {
    const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n + 1), 0.0f, 1.0f);
    Engine::Vector3 control = start + (end - start) * t;
    // The raise shrinks with the distance from the middle. With two control points e is 1.5, and
    // both are lifted by two thirds of bezierHeight.
    if (e > 0) control.y += (e - std::abs(static_cast<float>(i) - e)) * h / e;
    controls.push_back(control);
  }
  bezierTool = std::make_shared<BezierTool>(start, end, controls);

  Engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  const int32_t count = std::max(iteration, 0);
  line->SetPositionCount(count);
  for (int32_t k = 0; k < count; ++k) {
    // One point alone stands at the start.
    const float t = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    line->SetPosition(k, bezierTool->Calculate(t));
  }
}

}  // namespace Veyrun
