#pragma once
// The spring-back component of a scroll view's object: moves the object towards `target` (its
// local position) and the clip offset of its panel the opposite way, closing most of the gap
// each frame of real time by `strength`, then stands exactly on the target, disables itself and
// tells `onFinished`. Stopping it (disabling) leaves the content where it is.

#include <functional>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {

class SpringPanel final : public Engine::Behaviour {
 public:
  Engine::Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  // The object's spring (added when missing), aimed at `position` and enabled.
  static SpringPanel* Begin(Engine::GameObject* go, Engine::Vector3 position, float strength);
  // Disables the object's spring, if it has one.
  static void Stop(Engine::GameObject* go);

  void Update() override;
};

}  // namespace Veyrun::Ui
