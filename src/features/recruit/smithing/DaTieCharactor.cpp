/*
 * Turns the model towards a struck ore, starts the swing and switches the bonus-round pose. Hit
 * works out the direction, lets Rotate choose between a tween and a direct rotation, then restarts
 * the swing state. The model, animator and tween may each be missing; what needs them is skipped
 * and the rest still runs.
 */
#include "features/recruit/smithing/DaTieCharactor.h"

#include <algorithm>
#include <cmath>

#include "base/HotFix.h"
#include "framework/assets/HeldAssets.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Into (-180, 180].
float Wrap180(float degrees) {
  // One correction is enough for Rotate, whose result stays within 360 degrees of zero: 190
  // becomes -170.
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  if (degrees == -180) degrees = 180;
  return degrees;
}

}  // namespace

void DaTieCharactor::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieCharactor::OnDestroy, this);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

void DaTieCharactor::Hit(Engine::Transform* target) {
  VEYRUN_HOTFIX(&DaTieCharactor::Hit, this, target);
  Engine::Transform* model = tsModel.Get();
  if (target && model) Rotate(target->position() - model->position());
  if (Engine::Animator* a = animator.Get()) {
    // The default layer is the stand-in's only one; the first pose shows this frame.
    a->Play(kSwingState, 0, 0);
    a->Update(0.0f);
  }
}

void DaTieCharactor::Rotate(Engine::Vector3 targetDir) {
  VEYRUN_HOTFIX(&DaTieCharactor::Rotate, this, targetDir);
  Engine::Transform* model = tsModel.Get();
  if (!model) return;
  const Engine::Vector3 e = model->localRotation().eulerAngles();
  const float a = Wrap180(e.y);
  const double rad = a / kDegrees;
  const double fx = std::sin(rad);
  const double fz = std::cos(rad);
  facing = Engine::Vector3{static_cast<float>(fx), static_cast<float>(fz), 0};
  const double dx = targetDir.x;
  const double dz = targetDir.z;
  const double lengths = std::sqrt((dx * dx + dz * dz) * (fx * fx + fz * fz));
  // A target straight above or below has no horizontal direction, so theta is 0 and the yaw stays.
  // The clamp stops rounding from pushing the cosine past 1, where acos gives NaN.
  const double theta =
      lengths < 1e-15 ? 0.0 : std::acos(std::clamp((dx * fx + dz * fz) / lengths, -1.0, 1.0)) * kDegrees;
  // The cross product's sign gives the side to turn to. At yaw 0 (fx 0, fz 1) with a target at +x,
  // s is -1 and theta 90, so y becomes 90.
  const double s = dz * fx - dx * fz >= 0 ? 1.0 : -1.0;
  const float y = Wrap180(static_cast<float>(a - s * theta));
  const float yaw360 = a < 0 ? a + 360 : a;
  Ui::TweenRotation* tween = tweenRotation.Get();
  if (std::fabs(yaw360 - y) > turnAngle && tween) {
    const float other = y >= 0 ? y - 360 : y + 360;
    // Takes the end angle nearer to a, so the tween crosses the 180 seam the short way: from 170
    // to -170, other is 190 and the turn is 20 degrees, not 340.
    const float to = std::fabs(other - a) <= std::fabs(y - a) ? other : y;
    tween->from = Engine::Vector3{e.x, a, e.z};
    tween->to = Engine::Vector3{e.x, to, e.z};
    tween->duration = turnDuration;
    tween->ResetToBeginning();
    tween->PlayForward();
    return;
  }
  model->SetLocalRotation(Engine::Quaternion::Euler(e.x, y, e.z));
}

void DaTieCharactor::HappyTime(bool bl) {
  VEYRUN_HOTFIX(&DaTieCharactor::HappyTime, this, bl);
  if (Ui::TweenRotation* tween = tweenRotation.Get()) {
    tween->Finish();
    tween->ResetToBeginning();
  }
  if (Engine::Transform* model = tsModel.Get()) model->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 0));
  if (Engine::Animator* a = animator.Get()) a->SetBool(kHappy, bl);
}

}  // namespace Veyrun
