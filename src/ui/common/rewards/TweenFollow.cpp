/*
 * Steers an object towards a transform in fixed steps. Create only stores settings; Play copies
 * direction and speed into working state, so a second Play starts afresh from the same values.
 * FixedUpdate homes in, then holds on the target, and clears `ifPlay` before calling `onFinish`,
 * so that the callback may call Play again.
 */
#include "ui/common/rewards/TweenFollow.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

void TweenFollow::Create(Engine::Transform* followed, Engine::Vector3 direction, float startSpeed, float speedGain,
                         std::function<void()> finish) {
  VEYRUN_HOTFIX(&TweenFollow::Create, this, followed, direction, startSpeed, speedGain, finish);
  followedTransform = followed;
  startDirection = direction;
  speed = startSpeed;
  addSpeed = speedGain;
  onFinish = std::move(finish);
}

void TweenFollow::Play() {
  VEYRUN_HOTFIX(&TweenFollow::Play, this);
  ifPlay = true;
  startFinish = false;
  nowDirection = startDirection;
  nowSpeed = speed;
}

void TweenFollow::FixedUpdate() {
  VEYRUN_HOTFIX(&TweenFollow::FixedUpdate, this);
  if (!ifPlay) return;
  Engine::Transform* followed = followedTransform.Get();
  if (!followed) {
    // Nothing left to reach: the motion ends where it is, so whoever waits for it goes on.
    Engine::Debug::LogWarning("TweenFollow: " + gameObject()->name() + " lost its target; finished where it is");
    ifPlay = false;
    if (onFinish) onFinish();
    return;
  }
  // The target is converted into the parent's space because it is compared with, and written as, a
  // local position; without a parent, local and world positions coincide.
  Engine::Transform* parent = transform()->parent();
  const Engine::Vector3 target = parent ? parent->InverseTransformPoint(followed->position()) : followed->position();
  if (startFinish) {
    transform()->SetLocalPosition(target);
    if (Engine::Time::time() > finishTime) {
      ifPlay = false;
      if (onFinish) onFinish();
    }
    return;
  }
  const Engine::Vector3 position = transform()->localPosition();
  const Engine::Vector3 dir = (target - position).normalized();
  nowDirection = (dir + nowDirection).normalized();
  const Engine::Vector3 next = position + nowDirection * nowSpeed;
  // The next point is tested before it is taken: on arrival the object stays put for this step and
  // jumps onto the target in the next.
  if ((next - target).magnitude() < kArriveDistance) {
    startFinish = true;
    finishTime = Engine::Time::time() + delayFinish;
    return;
  }
  transform()->SetLocalPosition(next);
  // From 15 with a gain of 0.5, the cap of 31 is reached after 32 moving steps.
  nowSpeed = std::min(nowSpeed + addSpeed, kMaxStep);
}

}  // namespace Veyrun
