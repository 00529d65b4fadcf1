#pragma once
// The guide's tip bubble: a text in a box with an arrow at a followed world position. The arrow
// sits on the position; the box stands above it (or below, for `below`) and slides sideways so
// that its centre stays within kMaxOffset UI units of the screen centre.

#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class GuideTipComponent : public Engine::Behaviour {
 public:
  static constexpr float kMaxOffset = 360;
  // The box's distance from the arrow.
  static constexpr float kBoxOffset = 90;

  static Prefab::Node Describe();

  // Shows `desc` and places the tip at `followPosition`.
  void Init(const std::string& desc, Engine::Vector3 followPosition);
  // Moves the tip to `followPosition`, keeping the box inside the screen.
  void UpdatePosition(Engine::Vector3 followPosition);

  // Set by the owner: the box hangs below the arrow.
  bool below = false;

  // Authored.
  Engine::Ref<Engine::Transform> box;
  Engine::Ref<Engine::Transform> arrow;
  Engine::Ref<Ui::Label> txtDesc;
};

}  // namespace Veyrun
