#pragma once
// What the main screens of the limited-time events share (the limited forging and the limited
// recruitment): their side buttons and red dots, the table of events they listen to, the hit
// area that is off while a request waits, the progress segments and leaving the screen.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::EventScreenParts {

// A button with a 160 by 80 hit area bound to the screen's `field`.
template <class P>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Widget().Size(160, 80)).Add(BoxCollider({160, 80, 0})).Add(Button()).Bind(field));
}

// A red dot bound to the screen's `field`.
template <class P>
Prefab::Node Dot(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Prefab::Node(name).At(x, y).Add(Sprite().Size(24, 24)).Bind(field));
}

using Listeners = std::vector<std::pair<int32_t, CallBackFunctionWithObject>>;
// Adds (or removes) every listener of the table under its event code.
void Listen(const Listeners& rows, bool on);

// Whether the button's hit area takes taps; false without one.
bool HitAreaOn(const Engine::Ref<Engine::GameObject>& button);
void SetHitArea(const Engine::Ref<Engine::GameObject>& button, bool on);

// Segment k shows while k is below `rate` / `perSegment`.
void ShowSegments(const std::vector<Engine::Ref<Engine::GameObject>>& segments, int32_t rate, int32_t perSegment);

// The screen's timed steps end and the home city shows again.
void Leave(Engine::GameObject* screen);

}  // namespace Veyrun::EventScreenParts
