#pragma once
// The curved line from a formation unit to the grid position it goes for first: a Bézier curve
// through control points spread evenly between the ends and raised towards the middle.

#include <cstdint>
#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class LineRenderer;
}

namespace Veyrun {

class BezierTool;

class BuZhenTargetLine : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/BuZhenScene/BuZhenTargetLine";

  float bezierHeight = 1;
  int32_t bezierCenterPointNum = 2;
  int32_t iteration = 10;  // points drawn
  Engine::Ref<Engine::LineRenderer> lineRenderer;
  std::shared_ptr<BezierTool> bezierTool;  // the curve last built

  void Create(Engine::Vector3 start, Engine::Vector3 end);
};

}  // namespace Veyrun
