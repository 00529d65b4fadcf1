#pragma once
// A timed state player for simple monster models: attacks return to idle and a hit to what
// played before once their clip has run (at `speed`), and death deactivates the model. A clip
// the model lacks plays the previous state again; with neither, nothing plays.

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
}

namespace Veyrun {

class AnimationCode : public Engine::Behaviour {
 public:
  static constexpr const char* idle = "Idle";
  static constexpr const char* walk = "Run";
  static constexpr const char* attack = "Attack01";
  static constexpr const char* damage = "Damage";
  static constexpr const char* effect = "Attack02";
  static constexpr const char* dead = "dead";

  std::string nowState;
  std::string lastState;
  float attackTime = 0;
  float effectTime = 0;
  float beAttackTime = 0;
  float deadTime = 0;
  float waitTime = 2;
  float lastTime = 0;
  int32_t speed = 1;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Create();
  void ChangeState(const std::string& aType);
  void ChangeSpeed(int32_t iSpeed);

 private:
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Veyrun
