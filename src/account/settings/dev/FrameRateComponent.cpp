/*
 * Measures the frame rate by timing blocks of kFrames frames against the real-time clock. Start
 * sets the first time mark and hooks drag and click to the object's handlers; Update replaces the
 * mark at each reading, so count and lastFrameTime carry the state from one block to the next. A
 * drag moves the object's own transform, and a click asks the UI manager for the test panel.
 */
#include "account/settings/dev/FrameRateComponent.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void FrameRateComponent::Start() {
  VEYRUN_HOTFIX(&FrameRateComponent::Start, this);
  // The callbacks hold a Ref instead of a bare this and check it at each event, so an event that
  // comes after the meter is gone does nothing.
  Engine::Ref<FrameRateComponent> self(this);
  Ui::EventListener* listener = Ui::EventListener::Get(gameObject());
  listener->onDrag = [self](Engine::GameObject* dragged, Engine::Vector2 delta) {
    if (FrameRateComponent* meter = self.Get()) meter->BtnDrag(dragged, delta);
  };
  listener->onClick = [self](Engine::GameObject* clicked) {
    if (FrameRateComponent* meter = self.Get()) meter->BtnClick(clicked);
  };
  lastFrameTime = Engine::Time::realtimeSinceStartupAsDouble();
  const GameMain* main = GameMain::instance.Get();
  // With no GameMain the platform is unknown, so the meter hides then too.
  if (!main || main->platId != 0) gameObject()->SetActive(false);
}

void FrameRateComponent::Update() {
  VEYRUN_HOTFIX(&FrameRateComponent::Update, this);
  // A reading leaves count at 0, so the next five calls raise it to 5 and return, and the sixth
  // reads again.
  if (count < kFrames - 1) {
    ++count;
    return;
  }
  count = 0;
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  const double elapsed = now - lastFrameTime;
  lastFrameTime = now;
  // The first reading falls in the meter's first frame, when no time has passed: no rate yet.
  if (elapsed <= 0) return;
  // Capped so that the whole part of a near-zero span still fits.
  const double rate = std::min(kFrames / elapsed, 1e9);
  // The cast cuts the fraction off: 6 frames in 0.13 s give 46.15, shown as 46.
  if (Ui::Label* label = txtFrameRate.Get()) label->text = std::to_string(static_cast<int64_t>(rate));
}

void FrameRateComponent::BtnDrag(Engine::GameObject* obj, Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&FrameRateComponent::BtnDrag, this, obj, delta);
  const UIManager* ui = UIManager::Instance();
  // Dividing by the scale turns screen pixels into local units: at scale 2, a drag of 10 pixels
  // moves the meter by 5. Where there is no positive scale, 1 stands in, which also rules out a
  // division by zero.
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  Engine::Transform* moved = transform();
  const Engine::Vector3 at = moved->localPosition();
  moved->SetLocalPosition({at.x + delta.x / scale, at.y + delta.y / scale, at.z});
}

void FrameRateComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&FrameRateComponent::BtnClick, this, btn);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::QualityConfigPanel);
}

Prefab::Node FrameRateComponent::Describe() {
  VEYRUN_HOTFIX(&FrameRateComponent::Describe);
  using namespace Prefab;
  using C = FrameRateComponent;
  return std::move(Node("FrameRateComponent")
                       .Add(Script<C>())
                       .Add(Panel(100), &C::panel)
                       .Add(Widget().Size(120, 50))
                       .Add(BoxCollider({120, 50, 0}))
                       .Children({Node("txtFrameRate").Add(Label().Size(110, 40), &C::txtFrameRate)}));
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
