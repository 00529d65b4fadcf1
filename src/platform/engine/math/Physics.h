#pragma once
// Picking against simple colliders: axis-aligned boxes in world space (the box's centre and
// size scaled by the object's lossy scale around its world position; rotation is ignored).
// Only enabled colliders on objects active in the hierarchy of the active scene are hit.

#include <cstdint>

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
};

class Physics {
 public:
  // The nearest hit within `maxDistance` on a collider whose object's layer is in `layerMask`.
  static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int32_t layerMask = -1);
};

}  // namespace Veyrun::Engine
