/*
 * Translates hero actions into the state requests of BaseAnimation. Attack and walk store their
 * speed first, because the base class reads it when it starts the clip. Requests through
 * ChangeState can be refused during an attack, while InitAnimation and ForcePlayAnimation call
 * ChangeStateNow and get past that rule.
 */
#include "framework/anim/HeroAnimation.h"

#include "base/HotFix.h"
#include "framework/anim/StateEnum.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"

namespace Veyrun {

void HeroAnimation::NormalAttack(float atkSpeed, int attackState) {
  VEYRUN_HOTFIX(&HeroAnimation::NormalAttack, this, atkSpeed, attackState);
  attackSpeed = atkSpeed;
  if (attackState > 0) {
    EffectAttack(0);
  } else if (nowState != StateEnum::skill1) {
    ChangeState(StateEnum::attack);
  }
}

void HeroAnimation::EffectAttack(int skillId) {
  VEYRUN_HOTFIX(&HeroAnimation::EffectAttack, this, skillId);
  // On a model without this clip the base class falls back to skill1, then to an attack or idle.
  ChangeState(StateEnum::skill2);
}

void HeroAnimation::Walk(float wkSpeed) {
  VEYRUN_HOTFIX(&HeroAnimation::Walk, this, wkSpeed);
  walkSpeed = wkSpeed;
  if (nowState != StateEnum::walk) ChangeState(StateEnum::walk);
}

void HeroAnimation::Stop() {
  VEYRUN_HOTFIX(&HeroAnimation::Stop, this);
  // nowState stays as it is, so GoOn can start the same clip again.
  if (Engine::Animator* animator = player()) animator->Stop();
}

void HeroAnimation::GoOn() {
  VEYRUN_HOTFIX(&HeroAnimation::GoOn, this);
  if (Engine::Animator* animator = player()) animator->Play(nowState);
}

void HeroAnimation::Idle() {
  VEYRUN_HOTFIX(&HeroAnimation::Idle, this);
  if (nowState != StateEnum::idle) ChangeState(StateEnum::idle);
}

void HeroAnimation::InitAnimation() {
  VEYRUN_HOTFIX(&HeroAnimation::InitAnimation, this);
  attackSpeed = 1;
  walkSpeed = 1;
  ChangeStateNow(StateEnum::walk);
}

void HeroAnimation::EffectSkill(const std::string& aniName) {
  VEYRUN_HOTFIX(&HeroAnimation::EffectSkill, this, aniName);
  ChangeState(aniName);
}

void HeroAnimation::UseAnimate(const std::string& anima) {
  VEYRUN_HOTFIX(&HeroAnimation::UseAnimate, this, anima);
  ChangeState(anima);
}

void HeroAnimation::Dead() {
  VEYRUN_HOTFIX(&HeroAnimation::Dead, this);
  ChangeState(StateEnum::dead);
}

void HeroAnimation::ForcePlayAnimation(const std::string& anima) {
  VEYRUN_HOTFIX(&HeroAnimation::ForcePlayAnimation, this, anima);
  ChangeStateNow(anima);
  Engine::Debug::Log("force play");
}

}  // namespace Veyrun
