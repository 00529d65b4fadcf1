#pragma once
// A homing motion on the fixed step: the object sets off along `startDirection` and turns half
// way towards a (possibly moving) transform each step, gaining `addSpeed` per step up to 31,
// until it is within 32 of it; then it sticks to the transform for `delayFinish` seconds and
// reports. Lengths are in the local units of the object's parent.

#include <functional>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class TweenFollow final : public Engine::Behaviour {
 public:
  // Closer than this to the target is arrived; a step never exceeds one less.
  static constexpr float kArriveDistance = 32;
  static constexpr float kMaxStep = 31;

  Engine::Ref<Engine::Transform> followedTransform;
  Engine::Vector3 startDirection{0, 1, 0};
  float speed = 15;
  float addSpeed = 0.5f;
  std::function<void()> onFinish;
  // Authored.
  float delayFinish = 0;

  // State.
  bool ifPlay = false;
  bool startFinish = false;
  float finishTime = 0;
  Engine::Vector3 nowDirection;
  float nowSpeed = 0;

  void Create(Engine::Transform* followed, Engine::Vector3 direction, float startSpeed, float speedGain,
              std::function<void()> finish);
  // Starts (or restarts) the motion.
  void Play();

  void FixedUpdate() override;
};

}  // namespace Veyrun
