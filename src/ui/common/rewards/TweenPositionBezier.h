#pragma once
// Moves its object along a Bezier curve on game time: from `from` through the control points
// to `to`, the fraction eased by `curve`. The control points are the control transforms' local
// positions when it starts. Disabled, it stands still; PlayForward enables it.

#include <functional>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class TweenPositionBezier final : public Engine::Behaviour {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  std::vector<Engine::Ref<Engine::Transform>> controlTrans;
  float duration = 1;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

  void SetOnFinish(std::function<void()> callback);
  // Places the object at `from`, takes the control points and runs to `to`; the end callback
  // runs once there.
  void PlayForward();
  // The point at `t` (0…1) of the curve through the points taken by the last PlayForward.
  Engine::Vector3 PointAt(float t) const;

  void Update() override;

 private:
  std::function<void()> onFinish_;
  // from, the control points, to; kept between plays so a pooled copy reuses the storage.
  std::vector<Engine::Vector3> points_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace Veyrun
