#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy.

#include <string_view>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

class Transform final : public Component {
 public:
  Transform* parent() const;
  // Moves the object under `parent` (nullptr: a root of its scene), keeping its world
  // position when `worldPositionStays`. Parenting under its own descendant is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A descendant by "name" or "name/name/…", direct children first at each step.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace Veyrun::Engine
