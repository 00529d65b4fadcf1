#pragma once
// Two steps the common widgets take on their authored child objects, each doing nothing when
// the object is not set: show or hide it, and make `handler` its button's only click handler
// (adding the button when it has none).

#include <functional>

#include "platform/engine/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown);
void BindClick(Engine::GameObject* object, std::function<void(Engine::GameObject* clicked)> handler);

}  // namespace Veyrun
