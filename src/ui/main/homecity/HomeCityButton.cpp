/*
 * Flies the camera between the city view and one building by moving a cart along a three-point
 * path while the look target slides between two positions. PlayAnim sets up the way out and
 * PlayBack the way back; each hooks its own per-frame step, OnFrame or OnFrame2, which reads the
 * shared start time and unhooks itself at the end. PlayBack builds on what PlayAnim left behind:
 * the path on the cart and the camera's follow and look targets.
 */
#include "ui/main/homecity/HomeCityButton.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/BoundCallback.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, 1);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void HomeCityButton::Start() {
  VEYRUN_HOTFIX(&HomeCityButton::Start, this);
  // Parse logs a name that is no screen; the scene refuses such a building's taps.
  if (std::optional<int32_t> id = PanelIds::Parse(panelIdString)) panelId = *id;
  // Recorded before a flight moves the target: this is the point the outward look ends at and the
  // return look starts from.
  if (Engine::Transform* look = lookTarget.Get()) lookAtOriginPosition = look->position();
}

// Both steps are removed, because the building can go away during either flight.
void HomeCityButton::OnDestroy() {
  VEYRUN_HOTFIX(&HomeCityButton::OnDestroy, this);
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame));
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame2));
  }
}

bool HomeCityButton::HasTargets() const {
  VEYRUN_HOTFIX(&HomeCityButton::HasTargets, this);
  return lookTarget && followTarget;
}

float HomeCityButton::FlightTime() const {
  VEYRUN_HOTFIX(&HomeCityButton::FlightTime, this);
  // Written as a negation so that a NaN duration also counts as ended. Otherwise the result is not
  // capped: started at 10 with a duration of 0.5, it gives 0.5 at time 10.25 and 1.2 at 10.6.
  if (!(totalTime > 0)) return 1;
  return (Engine::Time::time() - startTime) / totalTime;
}

void HomeCityButton::PlayAnim(Engine::DollyCart* cart, Engine::VirtualCamera* camera, Engine::SmoothPath* rigPath,
                              OnFinish finish, Engine::Vector3 lookAtStart) {
  VEYRUN_HOTFIX(&HomeCityButton::PlayAnim, this, cart, camera, rigPath, finish, lookAtStart);
  // On this exit `finish` is neither kept nor called, so a caller that waits for it should ask
  // HasTargets first.
  if (!cart || !camera || !rigPath || !HasTargets()) {
    Engine::Debug::LogError("HomeCityButton: " + gameObject()->name() + " cannot fly without the rig and its points");
    return;
  }
  PlaySound(kFlyOutSound);
  path = rigPath;
  onFinish = std::move(finish);
  vCamera = camera;
  rigPath->SetWaypoint(0, camera->transform()->position());
  rigPath->SetWaypoint(2, followTarget->position());
  // Reads `path` and `vCamera` from the members, so both must be assigned before this call.
  GetCenterPosition();
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    // Taking the return step off keeps the two steps from driving the same cart in one frame.
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame2));
    frames->AddListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame));
  }
  dollyCart = cart;
  cart->SetPath(rigPath);
  lookAtStartPosition = lookAtStart;
  lookTarget->SetPosition(lookAtStart);
  camera->lookAt = lookTarget;
  camera->follow = cart->transform();
  // The camera is locked to the cart for the flight; the frame step swaps the body to
  // ThirdPersonFollow on arrival.
  camera->SetBody(std::make_unique<Engine::VirtualCamera::LockToTarget>());
  cart->SetPosition(0);
  startTime = Engine::Time::time();
}

void HomeCityButton::GetCenterPosition() {
  VEYRUN_HOTFIX(&HomeCityButton::GetCenterPosition, this);
  Engine::SmoothPath* rigPath = path.Get();
  Engine::VirtualCamera* camera = vCamera.Get();
  Engine::Transform* follow = followTarget.Get();
  if (!rigPath || !camera || !follow) return;
  const Engine::Vector3 at = follow->position();
  // The middle point lies ahead of the follow point, along its forward axis, by half its distance
  // to the camera. With the camera at (0, 0, 0) and an unrotated follow point at (0, 0, 20), that
  // is 10 ahead, at (0, 0, 30).
  const float half = (at - camera->transform()->position()).magnitude() / 2;
  rigPath->SetWaypoint(1, at + follow->rotation().Rotate({0, 0, 1}) * half);
  // Comes after all three waypoints are written, so that path lengths are measured on the new
  // shape.
  rigPath->InvalidateDistanceCache();
}

void HomeCityButton::OnFrame() {
  VEYRUN_HOTFIX(&HomeCityButton::OnFrame, this);
  const float t = FlightTime();
  // Clamped so that a curve which overshoots cannot push the look target past either end. The
  // cart's curve is passed on as it is.
  const float a = Clamp01(animationCurveLook.Evaluate(t));
  if (Engine::Transform* look = lookTarget.Get())
    look->SetPosition(lookAtStartPosition + (lookAtOriginPosition - lookAtStartPosition) * a);
  if (Engine::DollyCart* cart = dollyCart.Get()) cart->SetPosition(animationCurve.Evaluate(t));
  // Tested after this frame's positions are set, so the last step is still applied before the
  // finish is reported.
  if (t >= 1) {
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame));
    if (onFinish) onFinish(this);
    if (Engine::VirtualCamera* camera = vCamera.Get())
      camera->SetBody(std::make_unique<Engine::VirtualCamera::ThirdPersonFollow>());
  }
}

void HomeCityButton::PlayBack(Engine::DollyCart* cart, Engine::VirtualCamera* camera, OnFinish finish,
                              Engine::Vector3 lookAtStart) {
  VEYRUN_HOTFIX(&HomeCityButton::PlayBack, this, cart, camera, finish, lookAtStart);
  if (!cart || !camera) {
    Engine::Debug::LogError("HomeCityButton: " + gameObject()->name() + " cannot fly back without the rig");
    return;
  }
  PlaySound(kFlyBackSound);
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame));
    frames->AddListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame2));
  }
  dollyCart = cart;
  vCamera = camera;
  onFinish = std::move(finish);
  cart->SetPosition(1);
  startTime = Engine::Time::time();
  lookAtStartPosition = lookAtStart;
  if (Engine::Transform* look = lookTarget.Get()) look->SetPosition(lookAtOriginPosition);
  camera->SetBody(std::make_unique<Engine::VirtualCamera::LockToTarget>());
}

void HomeCityButton::OnFrame2() {
  VEYRUN_HOTFIX(&HomeCityButton::OnFrame2, this);
  const float t = FlightTime();
  const float a = animationCurve.Evaluate(t);
  if (Engine::Transform* look = lookTarget.Get())
    look->SetPosition(lookAtOriginPosition + (lookAtStartPosition - lookAtOriginPosition) * Clamp01(a));
  // The same curve run backwards: at 0.25 on the curve the cart stands at 0.75 of the path.
  if (Engine::DollyCart* cart = dollyCart.Get()) cart->SetPosition(1 - a);
  if (t < 1) return;
  Engine::VirtualCamera* camera = vCamera.Get();
  if (camera) camera->SetBody(std::make_unique<Engine::VirtualCamera::ThirdPersonFollow>());
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityButton::OnFrame2));
  // The camera is put back at the path's first point and released from the cart before `onFinish`
  // runs, so the callback finds the rig already let go.
  if (camera) {
    if (Engine::SmoothPath* rigPath = path.Get())
      camera->transform()->SetPosition(rigPath->transform()->position() + rigPath->waypoint(0));
    camera->follow.Reset();
  }
  if (onFinish) onFinish(this);
  // The way back has drawn the look target off its resting place; returning it keeps a later
  // ResetOriginPos from recording the wrong point.
  if (Engine::Transform* look = lookTarget.Get()) look->SetPosition(lookAtOriginPosition);
}

// Takes the look target's present position as its resting one, so call it while no flight is
// moving the target.
void HomeCityButton::ResetOriginPos() {
  VEYRUN_HOTFIX(&HomeCityButton::ResetOriginPos, this);
  if (Engine::Transform* look = lookTarget.Get()) lookAtOriginPosition = look->position();
}

}  // namespace Veyrun
