#pragma once
// The older driver of hero models that carry a clip player instead of a state machine: attacks,
// walk, idle, death and skills as clip-state requests with their transition rules. Nothing in
// the client calls it; it stays for models that carry it.

#include <string>

#include "framework/anim/BaseAnimation.h"

namespace Veyrun {

class HeroAnimation : public BaseAnimation {
 public:
  // A positive attack state plays the special attack instead.
  void NormalAttack(float atkSpeed, int attackState);
  // The id is not used.
  void EffectAttack(int skillId);
  void Walk(float wkSpeed);
  void Stop();
  // Plays the current state again.
  void GoOn();
  void Idle();
  void InitAnimation();
  void EffectSkill(const std::string& aniName);
  void UseAnimate(const std::string& anima);
  void Dead();
  void ForcePlayAnimation(const std::string& anima);
};

}  // namespace Veyrun
