#pragma once
// A hero model's animator controller as the asset authors make them: "Speed" walks, one
// trigger per normal attack and skill (entered from any state), "Interrapt" and the end of a
// clip go back to idle, "Dead" dies. Transitions into an action take 0.1 s, so tests can act
// while one runs.

#include <memory>
#include <string>

#include "platform/engine/media/Animator.h"

namespace Veyrun::Testing {

struct HeroControllerShape {
  int attacks = 2;
  int skills = 2;
  float blend = 0.1f;
};

inline std::shared_ptr<Engine::RuntimeAnimatorController> HeroController(HeroControllerShape shape = {}) {
  using Mode = Engine::AnimatorCondition::Mode;
  using Type = Engine::AnimatorControllerParameterType;
  auto c = std::make_shared<Engine::RuntimeAnimatorController>();
  c->name = "HeroController";
  c->defaultState = "Idle01";
  c->animationClips = {{"Idle01", 1.0f}, {"Run01", 0.8f}, {"Attack03", 0.9f}, {"Shifang01", 0.5f}, {"Dead01", 1.5f}};
  c->parameters = {{"Speed", Type::Float, 0}, {"Interrapt", Type::Trigger, 0}, {"Dead", Type::Trigger, 0}};
  c->transitions = {
      {"", "Dead01", {{Mode::If, "Dead", 0}}, false, 1, 0},
      {"Idle01", "Run01", {{Mode::Greater, "Speed", 0.01f}}, false, 1, shape.blend},
      {"Run01", "Idle01", {{Mode::Less, "Speed", 0.01f}}, false, 1, shape.blend},
  };
  std::vector<std::string> actions = {"Attack03", "Shifang01"};
  const auto addAction = [&](const std::string& name, float length) {
    c->animationClips.push_back({name, length});
    c->parameters.push_back({name, Type::Trigger, 0});
    c->transitions.push_back({"", name, {{Mode::If, name, 0}}, false, 1, shape.blend});
    actions.push_back(name);
  };
  for (int i = 1; i <= shape.attacks; ++i) addAction("Attack0" + std::to_string(i), 0.6f);
  for (int i = 1; i <= shape.skills; ++i) addAction("Skill0" + std::to_string(i), 1.2f);
  for (const std::string& action : actions) {
    c->transitions.push_back({action, "Idle01", {{Mode::If, "Interrapt", 0}}, false, 1, shape.blend});
    c->transitions.push_back({action, "Idle01", {}, true, 1, shape.blend});
  }
  return c;
}

}  // namespace Veyrun::Testing
