#pragma once
// Drives a hero model's animator controller: idle and walk through "Speed", the numbered
// normal attacks and skills through their triggers, interrupt, death, revive and the playback
// speed. The controller asset must have the parameters and states these names expect.

#include <cstdint>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
}  // namespace Veyrun::Engine

namespace Veyrun {

class AttackLightConfig;

class HeroAnimator : public Engine::Behaviour {
 public:
  float forceSpeed = 1;
  Engine::Ref<Engine::Animator> animator;
  std::string defaultPose;
  int32_t attackNum = 0;
  int32_t nowAttackNum = 1;
  int32_t skillNum = 0;
  int32_t nowSkillNum = 1;
  float walkSpeed = 0;
  Engine::Ref<AttackLightConfig> attackLightConfig;
  int32_t lastAttackNum = 1;
  int32_t lastSkillNum = 1;

  void Start() override;
  void OnEnable() override;

  void Init();
  void SetDefaultPose();
  void InitAnimation();
  void NormalAttack(bool forcePlay);
  void SpecialAttack03();
  void SkillAttack(bool forcePlay);
  void Walk(float wkSpeed);
  void Idle();
  void Stop();
  void GoOn();
  void Interrapt();
  void InterruptLight();
  void SkillStorage();
  void Dead();
  void Resurrection();
  void ForcePlayAnimation(const std::string& anima);
  float GetAnimationTime(const std::string& stateName) const;
  void Resume();
  void WhenBattleAniSpeedChange(double sp);

 private:
  // False, with "状态机没拖" logged, when the animator shows no clip (its controller is missing).
  bool HasCurrentClip() const;
  void StopWalking();
  void PlayLight(const std::string& state);
};

}  // namespace Veyrun
