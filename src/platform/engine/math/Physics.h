#pragma once
// Picking against simple colliders: axis-aligned boxes in world space (the box's centre and
// size scaled by the object's lossy scale around its world position; rotation is ignored).
// Only enabled colliders on objects active in the hierarchy of the active scene are hit.

#include <cstdint>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // normalised
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Collider : public Component {
 public:
  bool enabled = true;
  // Overlaps with it are reported to the behaviours of both objects, never blocking.
  bool isTrigger = false;
};

class BoxCollider final : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  // The outward face normal of the box where the ray entered it.
  Vector3 normal;
};

class Physics {
 public:
  // The nearest hit within `maxDistance` on a collider whose object's layer is in `layerMask`.
  static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int32_t layerMask = -1);
  // Every hit within `maxDistance`, nearest first (equal distances in scene order). A box the ray
  // starts inside is not hit, so something already overlapping a box can always move out of it.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask = -1);

  // Trigger contacts, run by the engine after every fixed step: each pair of enabled box
  // colliders on different objects, one of them a trigger, whose boxes came to overlap since the
  // last step (touching faces do not count) calls OnTriggerEnter(other) on the enabled behaviours
  // of each collider's object and of that object's parents, once per contact.
  static void SimulateTriggers();
  // Forgets every contact (engine resets).
  static void ResetTriggers();
};

}  // namespace Veyrun::Engine
