/*
 * Converts a held pointer into a slider value and a value back into a knob position. The press
 * listener bound in Start does nothing but flip ifPress; Update reads that flag each frame, moves
 * the knob through uiCamera, clamps it to the track and derives nowValue and the fill from the
 * knob's x. SetNowValue runs the other way and raises no callback. Both directions scale by
 * TrackWidth, and the camera is looked up in Start, so dragging works from then on.
 */
#include "ui/common/widgets/SelfSlideBar.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

namespace {

float Dot(Engine::Vector3 a, Engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

// The listener keeps a tracked Ref instead of this, so a press reported after the bar is gone is
// ignored.
void SelfSlideBar::Start() {
  VEYRUN_HOTFIX(&SelfSlideBar::Start, this);
  uiCamera = Ui::UICamera::FindCameraForLayer(gameObject()->layer());
  Engine::Ref<SelfSlideBar> self(this);
  if (Engine::GameObject* knob = btn.Get())
    Ui::EventListener::Get(knob)->onPress = [self](Engine::GameObject*, bool pressed) {
      if (SelfSlideBar* bar = self.Get()) bar->ifPress = pressed;
    };
  // The value starts at 0 as a field; one set before this first frame (a screen's own start
  // step) stays, so it agrees with the knob it placed.
}

int32_t SelfSlideBar::TrackWidth() {
  VEYRUN_HOTFIX(&SelfSlideBar::TrackWidth, this);
  const int32_t width = uiWidget ? uiWidget->width : 0;
  if (width > 0) return width;
  // Update asks for the width on every pressed frame; the flag keeps a broken layout from filling
  // the log.
  if (!zeroWidthLogged_) {
    zeroWidthLogged_ = true;
    Engine::Debug::LogError("SelfSlideBar: " + gameObject()->name() + " has a track without width; its value stays 0");
  }
  return 0;
}

void SelfSlideBar::Update() {
  VEYRUN_HOTFIX(&SelfSlideBar::Update, this);
  Engine::Transform* knob = btn ? btn->transform() : nullptr;
  if (!ifPress || !knob) {
    // changing is set only when the knob moved, so a press and release on the spot ends without
    // OnChanged. The flag is cleared after the call, which makes the next idle frame silent.
    if (changing && OnChanged) OnChanged(this);
    changing = false;
    return;
  }
  lastPos = static_cast<int32_t>(knob->localPosition().x);
  if (Engine::Camera* camera = uiCamera.Get()) {
    const Engine::Vector3 pointer = Engine::Input::mousePosition();
    const float sw = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float sh = static_cast<float>(std::max(1, Engine::Screen::height()));
    const float vx = std::clamp(pointer.x / sw, 0.0f, 1.0f);
    const float vy = std::clamp(pointer.y / sh, 0.0f, 1.0f);
    // The world point under the viewport position, at the knob's depth before the camera.
    const float depth = camera->WorldToScreenPoint(knob->position()).z;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3{
        vx * static_cast<float>(camera->pixelWidth()), vy * static_cast<float>(camera->pixelHeight()), 0});
    const Engine::Vector3 forward = camera->transform()->rotation().Rotate(Engine::Vector3{0, 0, 1});
    // The ray may run at an angle to the camera's forward axis, so the depth still to cover is
    // divided by the share of each ray unit that goes forward: depth 10, startDepth 1 and along
    // 0.9 give a distance of 10. A ray that doesn't go forward yields its origin.
    const float along = Dot(ray.direction, forward);
    const float startDepth = Dot(ray.origin - camera->transform()->position(), forward);
    knob->SetPosition(ray.GetPoint(along > 0 ? (depth - startDepth) / along : 0));
  }
  const int32_t width = TrackWidth();
  // Truncated first, then clamped: on a track of 200, x 50.9 becomes 50 and the value 0.25, while
  // 250.7 becomes 200 and the value 1. Writing y and z as 0 keeps the knob on the track line.
  const int32_t x = std::clamp(static_cast<int32_t>(knob->localPosition().x), 0, width);
  knob->SetLocalPosition(Engine::Vector3{static_cast<float>(x), 0, 0});
  nowValue = width > 0 ? static_cast<float>(x) / static_cast<float>(width) : 0;
  if (imgDi) imgDi->fillAmount = nowValue;
  if (x != lastPos) {
    changing = true;
    if (OnChanging) OnChanging(this);
  }
}

void SelfSlideBar::SetNowValue(float value) {
  VEYRUN_HOTFIX(&SelfSlideBar::SetNowValue, this, value);
  if (value > 1 || value < 0) value = 0;
  nowValue = value;
  const int32_t width = TrackWidth();
  // The knob gets whole units while nowValue keeps the exact input: 0.333 on a track of 200 puts
  // the knob at 66, yet NowValue still returns 0.333 until a pressed frame recomputes it from the
  // knob.
  if (btn)
    btn->transform()->SetLocalPosition(Engine::Vector3{static_cast<float>(static_cast<int32_t>(value * width)), 0, 0});
  if (imgDi) imgDi->fillAmount = nowValue;
}

}  // namespace Veyrun
