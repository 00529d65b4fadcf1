#pragma once
// Effect objects made as a template copy is (built inactive, authored, then activated), and
// frames of one fixed step each, so game time and fixed steps move together.

#include <functional>
#include <string>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {

struct EffectTestSteps {
  static constexpr double kStep = 0.02;

  // An object named `name` carrying T, authored while inactive.
  template <class T>
  static T* Make(const std::string& name = "Fx", const std::function<void(T&)>& author = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    T* t = go->AddComponent<T>();
    if (author) author(*t);
    go->SetActive(true);
    return t;
  }
  static void Steps(int n) { Engine::Player::RunFrames(n, kStep); }
  // Game seconds until `done`, at most `limit`.
  static double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
    const double start = Engine::Time::timeAsDouble();
    while (!done() && Engine::Time::timeAsDouble() - start < limit) Steps(1);
    return Engine::Time::timeAsDouble() - start;
  }
};

}  // namespace Veyrun::Testing
