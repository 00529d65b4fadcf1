/*
 * Eases an object to a target position, one step per Update. Begin and Stop only set up and switch
 * the component; Update moves through the ScrollView if there is one, otherwise it shifts the
 * transform and clip offset itself.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"

namespace Veyrun::Ui {

SpringPanel* SpringPanel::Begin(Engine::GameObject* go, Engine::Vector3 position, float strength) {
  if (!go) return nullptr;
  SpringPanel* spring = go->GetComponent<SpringPanel>();
  if (!spring) spring = go->AddComponent<SpringPanel>();
  spring->target = position;
  spring->strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPanel::Stop(Engine::GameObject* go) {
  if (!go) return;
  if (SpringPanel* spring = go->GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void SpringPanel::Update() {
  Engine::Transform* t = transform();
  Engine::Vector3 now = t->localPosition();
  Engine::Vector3 gap = target - now;
  bool done = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 0.0001f;
  // The exponential makes the speed independent of frame rate: strength 10 over 0.1 s closes about
  // 63% of the gap. Within 0.01 units the whole gap is taken.
  Engine::Vector3 step = done ? gap : gap * (1 - std::exp(-strength * Engine::Time::unscaledDeltaTime()));
  if (ScrollView* view = gameObject()->GetComponent<ScrollView>()) {
    view->MoveRelative(step);
  } else {
    t->SetLocalPosition(now + step);
    if (Panel* panel = gameObject()->GetComponent<Panel>()) {
      Engine::Vector2 clip = panel->clipOffset();
      panel->SetClipOffset({clip.x - step.x, clip.y - step.y});
    }
  }
  if (!done) return;
  // Disabled before the callback, so a Begin called from there stays in effect.
  SetEnabled(false);
  if (auto callback = onFinished) callback();
}

}  // namespace Veyrun::Ui
