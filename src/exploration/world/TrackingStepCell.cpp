/*
 * Builds, places in time and judges a single footprint. Init picks the foot, the direction and the
 * starting alpha; StartLerp then hooks OnLerp to the frame manager, which raises the alpha until
 * the footprint is opaque and unhooks itself. CheckState only measures a distance and leaves the
 * reaction to the caller.
 */
#include "exploration/world/TrackingStepCell.h"

#include <algorithm>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "exploration/world/RoutePoints.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
  if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

// The feet stay upright beside the direction part, so the last footprint, which has none, still
// shows its foot.
Prefab::Node TrackingStepCell::Describe() {
  VEYRUN_HOTFIX(&TrackingStepCell::Describe);
  using namespace Prefab;
  using C = TrackingStepCell;
  // All three renderers are bound to sprites, so SetAlpha fades the feet and the arrow together.
  return Node("TrackingStepCell")
      .Add(Script<TrackingStepCell>())
      .Children({
          Node("objLeft")
              .Bind(&C::objLeft)
              .Add(Script<Engine::SpriteRenderer>([](Engine::SpriteRenderer& r) { r.sprite = "footLeft"; }),
                   &C::sprites),
          Node("objRight")
              .Bind(&C::objRight)
              .Add(Script<Engine::SpriteRenderer>([](Engine::SpriteRenderer& r) { r.sprite = "footRight"; }),
                   &C::sprites),
          Node("rotateTrans")
              .Bind(&C::rotateTrans)
              .Children({
                  Node("arrow").Add(
                      Script<Engine::SpriteRenderer>([](Engine::SpriteRenderer& r) { r.sprite = "arrow"; }),
                      &C::sprites),
              }),
      });
}

void TrackingStepCell::OnDestroy() {
  VEYRUN_HOTFIX(&TrackingStepCell::OnDestroy, this);
  // A footprint can be destroyed in the middle of its fade; the hook has to go with it, or the
  // manager would keep calling a dead object.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &TrackingStepCell::OnLerp));
}

void TrackingStepCell::Init(Engine::Transform* next, int32_t count, bool resetAlpha) {
  VEYRUN_HOTFIX(&TrackingStepCell::Init, this, next, count, resetAlpha);
  const bool left = count % 2 == 0;
  SetActive(objLeft, left);
  SetActive(objRight, !left);
  if (Engine::Transform* turning = rotateTrans.Get()) {
    if (next) {
      // The yaw comes from local positions, so both footprints need the same parent and must
      // already be placed when Init runs.
      const float angle = RoutePoints::YawTo(next->localPosition() - transform()->localPosition());
      turning->SetLocalRotation(Engine::Quaternion::Euler(0, angle, 0));
      turning->gameObject()->SetActive(true);
    } else {
      turning->gameObject()->SetActive(false);
    }
  }
  // Starting at 0 leaves the footprint invisible until StartLerp is called.
  SetAlpha(resetAlpha ? 0.0f : 1.0f);
}

int32_t TrackingStepCell::CheckState(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&TrackingStepCell::CheckState, this, position);
  // Measured in world space. With the default distances 40 is reached, 100 is ahead and 300 is
  // strayed; exactly 64 or 256 still counts as ahead.
  const float d = (transform()->position() - position).magnitude();
  if (d < disappearDistance) return kReached;
  if (d > retrackDistance) return kStrayed;
  return kAhead;
}

void TrackingStepCell::StartLerp(float delay) {
  VEYRUN_HOTFIX(&TrackingStepCell::StartLerp, this, delay);
  const float now = Engine::Time::time();
  // At time 10 with a delay of 0.3 and lerpTime 0.2 the fade ends at 10.5. At 10.2 OnLerp computes
  // -0.5, shown as 0, and at 10.4 it computes 0.5.
  targetTime = now + delay + lerpTime;
  startDelay = now + delay;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(this, FrameAction::Make(this, &TrackingStepCell::OnLerp));
}

void TrackingStepCell::OnLerp() {
  VEYRUN_HOTFIX(&TrackingStepCell::OnLerp, this);
  const float now = Engine::Time::time();
  // The test of lerpTime keeps the division below from dividing by zero.
  if (now < targetTime && lerpTime > 0) {
    // Below zero until the delay has passed: nothing shows.
    SetAlpha(1 - (targetTime - now) / lerpTime);
    return;
  }
  // The last partial step rarely lands on 1, so full opacity is set explicitly before the hook is
  // removed.
  SetAlpha(1);
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &TrackingStepCell::OnLerp));
}

void TrackingStepCell::SetAlpha(float alpha) {
  VEYRUN_HOTFIX(&TrackingStepCell::SetAlpha, this, alpha);
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  for (const Engine::Ref<Engine::SpriteRenderer>& sprite : sprites)
    if (Engine::SpriteRenderer* s = sprite.Get()) s->color = Engine::Color{1, 1, 1, a};
}

}  // namespace Veyrun
