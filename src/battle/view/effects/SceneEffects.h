#pragma once
// Effects placed once in the battle scene: main-skill effects, which follow the battle's play
// speed by themselves and are never registered with the view centre, their variant that
// spreads sub-effects over chosen fighters, and ordinary scene-placed skill effects.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/MathTypes.h"

namespace Veyrun {

class MainSkillFx : public Engine::Behaviour {
 public:
  bool ifWorking = false;
  Engine::Vector3 posV3;
  Engine::Vector3 forwardV3;
  int32_t fromCamp = 0;

  virtual void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t fromCamp);
};

// Answers the main-skill configuration in place of the plain main-skill effect.
class MainAboutAtbSkillFx : public MainSkillFx {
 public:
  void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t fromCamp) override;
};

class SceneSkill : public Engine::Behaviour {
 public:
  bool ifWorking = false;
  // Set on the asset: keep the asset's own facing.
  bool thisSkillCantRem = false;
  int32_t fromeCamp = 1;
  Engine::Vector3 posV3;
  Engine::Vector3 forwardV3;

  virtual void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t t_f_Camp);
};

}  // namespace Veyrun
