#pragma once
// A small virtual-camera rig beside the engine's cameras: one virtual camera whose placement
// (its body) and turning (its aim) are replaceable behaviours, a smooth path through three
// waypoints, and a cart that rides the path at a position from 0 (first waypoint) to 1 (last).
//
// The path is a uniform Catmull-Rom spline through its waypoints, the end tangents taken from
// mirrored phantom points (P-1 = 2·P0 − P1, P3 = 2·P2 − P1), so it passes through all three
// waypoints and is smooth at the middle one. Cart positions are distance units normalised over
// the whole path: 0.5 is half the path's length along the curve, whatever the spacing of the
// waypoints. The length is measured from a table of chords (kSamplesPerSegment per segment) and
// kept until a waypoint is written or the path is told to measure again.
//
// The virtual camera places and turns its own object each late frame (after the cart and the
// flight steps of the rendered frame moved), and copies that pose onto `driven` when it names
// another object (the engine camera it drives), with its lens (field of view, orthographic size,
// near and far plane) where a lens value is set. A body or aim without its target leaves the
// pose as it is, so code may place the camera by hand while no follow target is set. Its local
// rotation and scale are its object's transform's.
//
// A brain sits on an engine camera's object and, while a virtual camera is live on it (a
// timeline's camera track sets one), gives that camera its pose and lens each late frame; it is
// the object such a track binds (`kBindingName`). Without a live camera it leaves the camera
// alone.
// Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {

class Camera;
class Transform;

class SmoothPath final : public Component {
 public:
  static constexpr int kWaypoints = 3;
  static constexpr int kSamplesPerSegment = 64;

  // In the path object's local space.
  Vector3 waypoint(int index) const;
  // Out-of-range indices and non-finite values are refused (left as they were); a write marks
  // the length for measuring again.
  void SetWaypoint(int index, Vector3 local);
  // Measure the length again at the next use (after waypoints were written elsewhere).
  void InvalidateDistanceCache() { measured_ = false; }
  float PathLength() const;
  // World position at the normalised distance `unit` (clamped to 0…1; not a number gives 0).
  Vector3 EvaluatePositionAtUnit(float unit) const;
  Vector3 EvaluateLocalPositionAtUnit(float unit) const;
  // The curve at its own parameter t (0…2, one per segment), local space.
  Vector3 EvaluateLocalAt(float t) const;

 private:
  void Measure() const;

  std::array<Vector3, kWaypoints> waypoints_{};
  mutable bool measured_ = false;
  // Cumulative length at parameter i / kSamplesPerSegment.
  mutable std::vector<float> distances_;
};

// Rides a path: its object stands at the path's point of `position`.
class DollyCart final : public Behaviour {
 public:
  Ref<SmoothPath> path;

  float position() const { return position_; }
  // Clamped to 0…1 (not a number gives 0); the object moves at once.
  void SetPosition(float position);
  void SetPath(SmoothPath* newPath);
  // Follows the path again (it may have been rewritten or moved).
  void Update() override { Place(); }

 private:
  void Place();
  float position_ = 0;
};

class VirtualCamera final : public Behaviour {
 public:
  // How the camera is placed.
  class Body {
   public:
    virtual ~Body() = default;
    virtual void Place(VirtualCamera& camera) = 0;
  };
  // Exactly on the follow target's world position.
  class LockToTarget final : public Body {
   public:
    void Place(VirtualCamera& camera) override;
  };
  // Behind the follow target: its position plus, in the target's rotation, the shoulder offset
  // and `cameraDistance` back along its forward axis. With the defaults (no offset, no
  // distance) the camera stands on the target.
  class ThirdPersonFollow final : public Body {
   public:
    Vector3 shoulderOffset;
    float cameraDistance = 0;
    void Place(VirtualCamera& camera) override;
  };

  // How the camera is turned.
  class Aim {
   public:
    virtual ~Aim() = default;
    virtual void Turn(VirtualCamera& camera) = 0;
  };
  // Turned exactly towards the look-at target (no roll); unchanged while on it.
  class HardLookAt final : public Aim {
   public:
    void Turn(VirtualCamera& camera) override;
  };

  Ref<Transform> follow;
  Ref<Transform> lookAt;
  // The engine camera's object it drives; its own object when empty.
  Ref<Transform> driven;
  // The lens: each value above 0 is given to the camera on the driven object each Apply; 0 (or
  // anything not above 0, not a number too) leaves that part of the camera's lens to other code.
  float fieldOfView = 0;
  float orthographicSize = 0;
  float nearClipPlane = 0;
  float farClipPlane = 0;

  Body* body() const { return body_.get(); }
  Aim* aim() const { return aim_.get(); }
  // Null leaves the pose to other code.
  void SetBody(std::unique_ptr<Body> body) { body_ = std::move(body); }
  void SetAim(std::unique_ptr<Aim> aim) { aim_ = std::move(aim); }
  template <class B>
  B* BodyAs() const {
    return dynamic_cast<B*>(body_.get());
  }
  template <class A>
  A* AimAs() const {
    return dynamic_cast<A*>(aim_.get());
  }

  // Body, then aim, then the pose and the lens onto `driven`.
  void Apply();
  void LateUpdate() override { Apply(); }
  // The set lens values onto `camera` (the rule above).
  void ApplyLens(Camera& camera) const;

 private:
  std::unique_ptr<Body> body_;
  std::unique_ptr<Aim> aim_;
};

class VirtualCameraBrain final : public Behaviour {
 public:
  // The output type name a timeline track binding a brain carries.
  static constexpr const char* kBindingName = "VirtualCameraBrain";

  // The live camera: the override while it lives and is enabled, else none.
  VirtualCamera* liveCamera() const;
  void SetCameraOverride(VirtualCamera* camera) { override_ = camera; }
  void ClearCameraOverride() { override_ = nullptr; }

  // The live camera's world pose onto this object, its lens onto this object's camera.
  void Apply();
  void LateUpdate() override { Apply(); }

 private:
  Ref<VirtualCamera> override_;
};

}  // namespace Veyrun::Engine
