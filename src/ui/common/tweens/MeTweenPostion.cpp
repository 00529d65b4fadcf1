/*
 * Blends a position between `from` and `to` and writes it to the object each time the toolkit's
 * tweener reports a factor. Reads and writes go through value and SetValue, which pick world or
 * local space by `worldSpace`, so the methods that capture or restore an end agree on the space.
 */
#include "ui/common/tweens/MeTweenPostion.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {

void MeTweenPostion::Awake() {
  VEYRUN_HOTFIX(&MeTweenPostion::Awake, this);
  Rect();
}

Ui::Widget* MeTweenPostion::Rect() {
  VEYRUN_HOTFIX(&MeTweenPostion::Rect, this);
  // The flag records that the lookup ran, not that it succeeded, so an object without a widget is
  // not searched again at each update.
  if (!rectFound_) {
    rectFound_ = true;
    rect_ = gameObject()->GetComponent<Ui::Widget>();
  }
  return rect_.Get();
}

Engine::Vector3 MeTweenPostion::value() const {
  VEYRUN_HOTFIX(&MeTweenPostion::value, this);
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void MeTweenPostion::SetValue(Engine::Vector3 v) {
  VEYRUN_HOTFIX(&MeTweenPostion::SetValue, this, v);
  Ui::Widget* rect = Rect();
  if (!rect || !rect->isAnchored() || worldSpace) {
    if (worldSpace)
      transform()->SetPosition(v);
    else
      transform()->SetLocalPosition(v);
    return;
  }
  // MoveRect takes a shift, so the target becomes a difference: at local x 100, a target of 120
  // moves the rectangle by 20. Only x and y are passed on.
  const Engine::Vector3 delta = v - transform()->localPosition();
  Ui::MoveRect(*rect, delta.x, delta.y);
}

void MeTweenPostion::OnUpdate(float factor) {
  VEYRUN_HOTFIX(&MeTweenPostion::OnUpdate, this, factor);
  // The factor is not clamped here: from x 0 to x 200, 0.25 gives 50 and 1.1 gives 220.
  SetValue(from * (1 - factor) + to * factor);
}

Ui::TweenPosition* MeTweenPostion::Begin(Engine::GameObject* obj, float duration, Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&MeTweenPostion::Begin, obj, duration, pos);
  // The toolkit's position tween in local space, started as the y tween starts it.
  return TweenPositionY::Begin(obj, duration, pos);
}

void MeTweenPostion::SetStartToCurrentValue() {
  VEYRUN_HOTFIX(&MeTweenPostion::SetStartToCurrentValue, this);
  from = value();
}

void MeTweenPostion::SetEndToCurrentValue() {
  VEYRUN_HOTFIX(&MeTweenPostion::SetEndToCurrentValue, this);
  to = value();
}

void MeTweenPostion::SetCurrentValueToStart() {
  VEYRUN_HOTFIX(&MeTweenPostion::SetCurrentValueToStart, this);
  SetValue(from);
}

void MeTweenPostion::SetCurrentValueToEnd() {
  VEYRUN_HOTFIX(&MeTweenPostion::SetCurrentValueToEnd, this);
  SetValue(to);
}

}  // namespace Veyrun
