/*
 * Builds the tip's node tree and lays out its arrow and box around a world position. Init sets the
 * text and goes on to UpdatePosition, which an owner can call again to follow a moving target. The
 * box is first offset from the arrow in local space; its centre is then converted to the UI root's
 * space, clamped sideways there and converted back.
 */
#include "ui/main/guide/GuideTipComponent.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// The nearest UI root above, else the top of the hierarchy: the space the box keeps inside.
Engine::Transform* UiRootOf(Engine::Transform* t) {
  Engine::Transform* top = t;
  for (; t; t = t->parent()) {
    if (t->gameObject()->GetComponent<Ui::Root>()) return t;
    // Remembers the last non-null ancestor, so a tree without a root component yields its top
    // instead of null.
    top = t;
  }
  return top;
}

}  // namespace

Prefab::Node GuideTipComponent::Describe(bool sizedBox) {
  VEYRUN_HOTFIX(&GuideTipComponent::Describe, sizedBox);
  using namespace Prefab;
  using C = GuideTipComponent;
  Node box("box");
  box.At(0, kBoxOffset);
  if (sizedBox)
    box.Add(Widget().Size(300, 100), &C::widgetBg);
  else
    box.Add(Widget().Size(300, 100));
  box.Bind(&C::box).Children({Node("txtDesc").Add(Label().Size(280, 80), &C::txtDesc)});
  return Node("GuideTip")
      .Add(Script<C>())
      .Children({
          Node("arrow").Add(Widget().Size(40, 40)).Bind(&C::arrow),
          std::move(box),
      });
}

void GuideTipComponent::Init(const std::string& desc, Engine::Vector3 followPosition) {
  VEYRUN_HOTFIX(&GuideTipComponent::Init, this, desc, followPosition);
  if (Ui::Label* label = txtDesc.Get()) label->text = desc;
  UpdatePosition(followPosition);
}

void GuideTipComponent::UpdatePosition(Engine::Vector3 followPosition) {
  VEYRUN_HOTFIX(&GuideTipComponent::UpdatePosition, this, followPosition);
  Engine::Transform* self = transform();
  self->SetPosition(followPosition);
  if (Engine::Transform* a = arrow.Get()) a->SetLocalPosition({0, 0, 0});
  Engine::Transform* b = box.Get();
  if (!b) return;
  // Setting x to 0 drops the slide of the previous call, so a box that was pushed aside returns
  // once there is room.
  b->SetLocalPosition({0, below ? -kBoxOffset : kBoxOffset, 0});
  Engine::Transform* root = UiRootOf(self);
  Engine::Vector3 point = root->InverseTransformPoint(b->position());
  const Ui::Widget* size = widgetBg.Get();
  const float half = size ? static_cast<float>(size->width) / 2 : 0.0f;
  // With a width of 300, half is 150: a centre at x 300 would reach 450, past 360, so it moves to
  // 210.
  if (point.x - half < -kMaxOffset)
    point.x = half - kMaxOffset;
  else if (point.x + half > kMaxOffset)
    point.x = kMaxOffset - half;
  b->SetPosition(root->TransformPoint(point));
}

void GuideTipComponent::SetHideBg(bool hide) {
  VEYRUN_HOTFIX(&GuideTipComponent::SetHideBg, this, hide);
  if (Engine::Transform* b = box.Get()) b->gameObject()->SetActive(!hide);
}

}  // namespace Veyrun
