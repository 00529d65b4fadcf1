#pragma once
// A line drawn through points, as a state record: whether it is shown, how many points it has
// and where they are. Nothing is drawn; every point set is counted in the journal, so tests
// and benchmarks can read how much line work a frame did.

#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::Engine {

class LineRenderer final : public Renderer {
 public:
  // Shown while set.
  bool enabled = true;
  // Points are world positions unless cleared.
  bool useWorldSpace = true;

  int positionCount() const noexcept { return static_cast<int>(points_.size()); }
  // Negative counts are taken as 0; new points start at zero.
  void SetPositionCount(int count);
  // An index outside the points is logged and ignored, as the engine refuses it.
  void SetPosition(int index, Vector3 position);
  // Zero outside the points.
  Vector3 GetPosition(int index) const;

 private:
  std::vector<Vector3> points_ = std::vector<Vector3>(2);
};

}  // namespace Veyrun::Engine
