#include "ui/main/guide/GuideTipComponent.h"

#include <algorithm>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Prefab::Node GuideTipComponent::Describe() {
  VEYRUN_HOTFIX(&GuideTipComponent::Describe);
  using namespace Prefab;
  using C = GuideTipComponent;
  return Node("GuideTip")
      .Add(Script<C>())
      .Children({
          Node("arrow").Add(Widget().Size(40, 40)).Bind(&C::arrow),
          Node("box")
              .At(0, kBoxOffset)
              .Add(Widget().Size(300, 100))
              .Bind(&C::box)
              .Children({Node("txtDesc").Add(Label().Size(280, 80), &C::txtDesc)}),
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
  // The owner's panel is centred on the screen: the local x is the distance from the centre.
  const float x = self->localPosition().x;
  if (Engine::Transform* b = box.Get())
    b->SetLocalPosition({std::clamp(0.0f, -kMaxOffset - x, kMaxOffset - x), below ? -kBoxOffset : kBoxOffset, 0});
  if (Engine::Transform* a = arrow.Get()) a->SetLocalPosition({0, 0, 0});
}

}  // namespace Veyrun
