#pragma once
// A position tween on the toolkit's tweener that keeps anchored widgets laid out: on an object
// whose widget rectangle is anchored (and in local space) it moves the rectangle, shifting its
// anchors, instead of setting the position.

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Tween.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class MeTweenPostion final : public Ui::Tweener {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  bool worldSpace = false;

  // The world position with `worldSpace`, else the local position.
  Engine::Vector3 value() const;
  void SetValue(Engine::Vector3 v);
  Engine::Vector3 position() const { return value(); }
  void SetPosition(Engine::Vector3 v) { SetValue(v); }

  // Starts the toolkit's own position tween on obj (added when missing) from obj's current
  // value to pos over duration; with duration ≤ 0 it stands at pos at once, disabled. Null
  // without an object.
  static Ui::TweenPosition* Begin(Engine::GameObject* obj, float duration, Engine::Vector3 pos);

  void SetStartToCurrentValue() override;
  void SetEndToCurrentValue() override;
  void SetCurrentValueToStart();
  void SetCurrentValueToEnd();

  void Awake() override;

 protected:
  void OnUpdate(float factor) override;

 private:
  // The widget on the same object, looked up once, on first activation.
  Ui::Widget* Rect();
  Engine::Ref<Ui::Widget> rect_;
  bool rectFound_ = false;
};

}  // namespace Veyrun
