#pragma once
// The guide's tip bubble: a text in a box with an arrow at a followed world position. The arrow
// sits on the position; the box stands above it (or below, for `below`) and slides sideways so
// that it stays within kMaxOffset UI units of the UI root's centre: the whole box when its
// size is known (`widgetBg`), else its centre.

#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Widget;
}

namespace Veyrun {

class GuideTipComponent : public Engine::Behaviour {
 public:
  static constexpr float kMaxOffset = 360;
  // The box's distance from the arrow.
  static constexpr float kBoxOffset = 90;

  // `sizedBox`: the box's widget is bound as `widgetBg`, so the whole box keeps inside.
  static Prefab::Node Describe(bool sizedBox = false);

  // Shows `desc` and places the tip at `followPosition`.
  void Init(const std::string& desc, Engine::Vector3 followPosition);
  // Moves the tip to `followPosition`, keeping the box inside the screen.
  void UpdatePosition(Engine::Vector3 followPosition);
  // Hides the box with its text; the arrow stays.
  void SetHideBg(bool hide);

  // Set by the owner: the box hangs below the arrow.
  bool below = false;

  // Authored.
  Engine::Ref<Engine::Transform> box;
  Engine::Ref<Ui::Widget> widgetBg;  // the box's size; empty: only its centre is kept inside
  Engine::Ref<Engine::Transform> arrow;
  Engine::Ref<Ui::Label> txtDesc;
};

}  // namespace Veyrun
