/*
 * Turns waypoints, targets and lens values into poses for transforms and settings for engine
 * cameras. A path query by distance goes through a lazily built table of cumulative lengths to
 * find the curve parameter, then evaluates the spline there; a cart stores its unit position and
 * asks the path again at each placement. A virtual camera runs its body, then its aim, then hands
 * on the result, while a brain copies the pose of whichever camera is live.
 */
#include "platform/engine/media/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float ClampUnit(float unit) {
  if (!(unit > 0)) return 0;  // also not a number
  return unit < 1 ? unit : 1;
}

// The segment from p1 to p2 with its neighbours p0 and p3, at t in 0…1.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet exactly at their
  // shared waypoint.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

Vector3 SmoothPath::waypoint(int index) const {
  if (index < 0 || index >= kWaypoints) return {};
  return waypoints_[static_cast<size_t>(index)];
}

void SmoothPath::SetWaypoint(int index, Vector3 local) {
  if (index < 0 || index >= kWaypoints || !Finite(local)) return;
  waypoints_[static_cast<size_t>(index)] = local;
  // Only marks the table stale, so several writes in a row cost one measurement at the next query
  // by distance.
  measured_ = false;
}

Vector3 SmoothPath::EvaluateLocalAt(float t) const {
  // The negated comparison also sends a t that is not a number to the first waypoint.
  if (!(t > 0)) return waypoints_[0];
  if (!(t < kWaypoints - 1)) return waypoints_[kWaypoints - 1];
  // Mirroring gives the curve an end tangent equal to the end chord: with x values 0 and 4 the
  // phantom lies at -4, and (4 - (-4)) / 2 = 4.
  const Vector3 before = waypoints_[0] * 2 - waypoints_[1];
  const Vector3 after = waypoints_[2] * 2 - waypoints_[1];
  if (t < 1) return CatmullRom(before, waypoints_[0], waypoints_[1], waypoints_[2], t);
  return CatmullRom(waypoints_[0], waypoints_[1], waypoints_[2], after, t - 1);
}

void SmoothPath::Measure() const {
  if (measured_) return;
  constexpr int kSamples = kSamplesPerSegment * (kWaypoints - 1);
  distances_.assign(kSamples + 1, 0);
  Vector3 last = waypoints_[0];
  for (int i = 1; i <= kSamples; ++i) {
    // Sample 96 falls at parameter 96 / 64 = 1.5, halfway through the second segment's parameter
    // range.
    const Vector3 p = EvaluateLocalAt(static_cast<float>(i) / kSamplesPerSegment);
    distances_[static_cast<size_t>(i)] = distances_[static_cast<size_t>(i - 1)] + (p - last).magnitude();
    last = p;
  }
  measured_ = true;
}

float SmoothPath::PathLength() const {
  Measure();
  return distances_.back();
}

Vector3 SmoothPath::EvaluateLocalPositionAtUnit(float unit) const {
  unit = ClampUnit(unit);
  Measure();
  const float length = distances_.back();
  // A length of 0, as when all waypoints coincide, has no distance to search for.
  if (unit <= 0 || !(length > 0)) return waypoints_[0];
  if (unit >= 1) return waypoints_[kWaypoints - 1];
  const float wanted = unit * length;
  // The first sample at or past the wanted distance, and the parameter between it and the one before.
  const auto it = std::lower_bound(distances_.begin() + 1, distances_.end(), wanted);
  // The search skips entry 0, so i is at least 1 and i - 1 stays in range.
  const size_t i = static_cast<size_t>(std::min<std::ptrdiff_t>(it - distances_.begin(),
                                                                static_cast<std::ptrdiff_t>(distances_.size() - 1)));
  const float d0 = distances_[i - 1];
  const float span = distances_[i] - d0;
  // With table values 4 and 6 and a wanted distance of 5, within is 0.5; for i = 65 the parameter
  // becomes 64.5 / 64.
  const float within = span > 0 ? (wanted - d0) / span : 0;
  return EvaluateLocalAt((static_cast<float>(i - 1) + within) / kSamplesPerSegment);
}

// Distances are measured in local space and the transform is applied last, so moving the path
// object needs no new measurement.
Vector3 SmoothPath::EvaluatePositionAtUnit(float unit) const {
  return transform()->TransformPoint(EvaluateLocalPositionAtUnit(unit));
}

void DollyCart::SetPosition(float position) {
  // Stored even without a path, so a path set later places the cart here.
  position_ = ClampUnit(position);
  Place();
}

void DollyCart::SetPath(SmoothPath* newPath) {
  path = newPath;
  Place();
}

void DollyCart::Place() {
  if (SmoothPath* p = path.Get()) transform()->SetPosition(p->EvaluatePositionAtUnit(position_));
}

void VirtualCamera::LockToTarget::Place(VirtualCamera& camera) {
  if (Transform* target = camera.follow.Get()) camera.transform()->SetPosition(target->position());
}

void VirtualCamera::ThirdPersonFollow::Place(VirtualCamera& camera) {
  Transform* target = camera.follow.Get();
  if (!target) return;
  // A shoulder offset of (1, 2, 0) and a distance of 5 give (1, 2, -5) before the target's
  // rotation is applied.
  const Vector3 offset = shoulderOffset - Vector3{0, 0, cameraDistance};
  camera.transform()->SetPosition(target->position() + target->rotation().Rotate(offset));
}

void VirtualCamera::HardLookAt::Turn(VirtualCamera& camera) {
  Transform* target = camera.lookAt.Get();
  if (!target) return;
  const Vector3 toward = target->position() - camera.transform()->position();
  // On the target there is no direction: keep the turn it has.
  if (toward.magnitude() <= Vector3::kEpsilon) return;
  camera.transform()->SetRotation(Quaternion::LookRotation(toward));
}

// The body must run before the aim, because the aim takes its direction from the camera's new
// position.
void VirtualCamera::Apply() {
  if (body_) body_->Place(*this);
  if (aim_) aim_->Turn(*this);
  Transform* out = driven.Get();
  if (out && out != transform()) {
    out->SetPosition(transform()->position());
    out->SetRotation(transform()->rotation());
  }
  if (Camera* lens = (out ? out : transform())->gameObject()->GetComponent<Camera>()) ApplyLens(*lens);
}

void VirtualCamera::ApplyLens(Camera& camera) const {
  if (fieldOfView > 0) camera.fieldOfView = fieldOfView;
  if (orthographicSize > 0) camera.orthographicSize = orthographicSize;
  if (nearClipPlane > 0) camera.nearClipPlane = nearClipPlane;
  if (farClipPlane > 0) camera.farClipPlane = farClipPlane;
}

// A disabled override is ignored but kept, so it becomes live again once enabled.
VirtualCamera* VirtualCameraBrain::liveCamera() const {
  VirtualCamera* camera = override_.Get();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void VirtualCameraBrain::Apply() {
  const VirtualCamera* live = liveCamera();
  if (!live) return;
  transform()->SetPosition(live->transform()->position());
  transform()->SetRotation(live->transform()->rotation());
  if (Camera* lens = gameObject()->GetComponent<Camera>()) live->ApplyLens(*lens);
}

}  // namespace Veyrun::Engine
