/*
 * Stores local values and computes world values on demand by recursing through the parents.
 * Nothing is cached, so a change to a parent shows at once in its descendants, and the cost of a
 * read grows with depth.
 */
#include "platform/engine/objects/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun::Engine {
namespace {

// The conjugate equals the inverse only for unit quaternions.
Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// An axis with zero scale gives 0 instead of a division by zero.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return c[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    // For "a/b" the first pass looks for "a" and leaves "b". The first child with a matching name
    // is taken with no return to later ones, and an empty path gives this transform.
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (const auto& child : at->gameObject()->children())
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = parent();
  // Solves world = parent * local for local, so the inverse must stand on the left.
  localRotation_ = p ? Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation().Rotate(Scale(lossyScale(), local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order. With an unrotated transform at x = 10 and scale 2,
  // world x = 14 gives (14 - 10) / 2 = 2.
  return SafeDivide(Inverse(rotation()).Rotate(world - position()), lossyScale());
}

}  // namespace Veyrun::Engine
