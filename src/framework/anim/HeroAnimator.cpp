/*
 * Drives a hero's state machine with triggers, direct plays and the "Speed" parameter.
 * NormalAttack and SkillAttack look at the clip on layer 0 to choose between setting a trigger,
 * which leaves the change to the controller's transitions, and playing the state directly.
 * walkSpeed remembers the last wanted walk so that OnEnable and Resume can restore it, and the
 * attack and skill methods set it to 0. The counts taken in Init bound the numbers that
 * NormalAttack and SkillAttack step through, so Init has to run first.
 */
#include "framework/anim/HeroAnimator.h"

#include "base/HotFix.h"
#include "framework/effects/AttackLightConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {
namespace {

// These two must match the parameter names in the animator controllers letter for letter,
// "Interrapt" included.
constexpr const char* kSpeed = "Speed";
constexpr const char* kInterrupt = "Interrapt";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Numbered(const char* stem, int32_t number) { return stem + std::to_string(number); }

}  // namespace

void HeroAnimator::Start() {
  VEYRUN_HOTFIX(&HeroAnimator::Start, this);
  Init();
  SetDefaultPose();
}

void HeroAnimator::OnEnable() {
  VEYRUN_HOTFIX(&HeroAnimator::OnEnable, this);
  // A walker switched off and on again keeps walking.
  if (Engine::Animator* a = animator.Get()) a->SetFloat(kSpeed, walkSpeed);
}

void HeroAnimator::Init() {
  VEYRUN_HOTFIX(&HeroAnimator::Init, this);
  Engine::Animator* a = animator.Get();
  if (a) {
    for (const Engine::AnimatorControllerParameter& parameter : a->parameters()) {
      if (Contains(parameter.name, "Attack")) ++attackNum;
      if (Contains(parameter.name, "Skill")) ++skillNum;
    }
  }
  // With Attack01 to Attack03 counted as three, the normal attacks still take turns between the
  // first two; Attack03 is left to SpecialAttack03.
  if (attackNum > 2) attackNum = 2;
  attackLightConfig = gameObject()->GetComponent<AttackLightConfig>();
  if (a) a->updateMode = Engine::AnimatorUpdateMode::AnimatePhysics;
}

void HeroAnimator::SetDefaultPose() {
  VEYRUN_HOTFIX(&HeroAnimator::SetDefaultPose, this);
  Engine::Animator* a = animator.Get();
  if (!a || defaultPose.empty()) return;
  // Play takes effect at the next evaluation; Update(0) makes that happen now without moving time
  // on, so the pose shows at once.
  a->Play(defaultPose);
  a->Update(0);
}

void HeroAnimator::InitAnimation() {
  VEYRUN_HOTFIX(&HeroAnimator::InitAnimation, this);
  // An unused trigger stays set, and one left over could interrupt whatever starts next.
  if (Engine::Animator* a = animator.Get()) a->ResetTrigger(kInterrupt);
  Idle();
}

// True also means that the animator exists. The attack methods and StopWalking use it unchecked on
// the strength of this, so the test has to come first.
bool HeroAnimator::HasCurrentClip() const {
  VEYRUN_HOTFIX(&HeroAnimator::HasCurrentClip, this);
  Engine::Animator* a = animator.Get();
  if (a && a->GetCurrentAnimatorClip(0)) return true;
  const Engine::GameObject* owner = a ? a->gameObject() : gameObject();
  Engine::Debug::LogError((owner ? owner->name() : std::string()) + "状态机没拖");
  return false;
}

void HeroAnimator::StopWalking() {
  VEYRUN_HOTFIX(&HeroAnimator::StopWalking, this);
  walkSpeed = 0;
  animator->SetFloat(kSpeed, 0);
}

void HeroAnimator::PlayLight(const std::string& state) {
  VEYRUN_HOTFIX(&HeroAnimator::PlayLight, this, state);
  if (AttackLightConfig* lights = attackLightConfig.Get()) lights->PlayLight(state);
}

void HeroAnimator::NormalAttack(bool forcePlay) {
  VEYRUN_HOTFIX(&HeroAnimator::NormalAttack, this, forcePlay);
  if (!HasCurrentClip()) return;
  Engine::Animator* a = animator.Get();
  // With attackNum 2 the calls use 1, then 2, and the 3 that follows is turned back to 1.
  if (nowAttackNum > attackNum) nowAttackNum = 1;
  StopWalking();
  const std::string current = a->GetCurrentAnimatorClip(0)->name;
  const bool transitioning = a->GetNextAnimatorStateInfo(0).fullPathHash != 0;
  const std::string attack = Numbered("Attack0", nowAttackNum);
  // Standing, running or in another attack, the controller makes the change itself. The number
  // test keeps an attack from being triggered twice in a row from within an attack clip.
  if ((!transitioning && current == "Idle01") || current == "Run01" ||
      (Contains(current, "Attack0") && nowAttackNum != lastAttackNum)) {
    a->ResetTrigger(kInterrupt);
    a->SetTrigger(attack);
    lastAttackNum = nowAttackNum;
  } else if (Contains(current, "Skill0") || Contains(current, "Shifang0")) {
    a->ResetTrigger(kInterrupt);
    a->Play(attack);
    lastAttackNum = nowAttackNum;
  } else if (forcePlay) {
    a->ResetTrigger(kInterrupt);
    a->Play(attack);
    // Steps the animator once so the forced attack begins in this call, not at the next
    // evaluation.
    a->Update(Engine::Time::fixedDeltaTime());
    lastAttackNum = nowAttackNum;
  }
  PlayLight(attack);
  ++nowAttackNum;
}

// Plays regardless of the current clip and leaves the numbering of the normal attacks untouched.
void HeroAnimator::SpecialAttack03() {
  VEYRUN_HOTFIX(&HeroAnimator::SpecialAttack03, this);
  if (!HasCurrentClip()) return;
  Engine::Animator* a = animator.Get();
  StopWalking();
  a->ResetTrigger(kInterrupt);
  a->Play("Attack03");
  a->Update(Engine::Time::fixedDeltaTime());
  PlayLight("Attack03");
}

void HeroAnimator::SkillAttack(bool forcePlay) {
  VEYRUN_HOTFIX(&HeroAnimator::SkillAttack, this, forcePlay);
  if (!HasCurrentClip()) return;
  Engine::Animator* a = animator.Get();
  if (nowSkillNum > skillNum) nowSkillNum = 1;
  const std::string current = a->GetCurrentAnimatorClip(0)->name;
  const bool transitioning = a->GetNextAnimatorStateInfo(0).fullPathHash != 0;
  const std::string skill = Numbered("Skill0", nowSkillNum);
  if ((!transitioning && current == "Idle01") || current == "Run01" ||
      (Contains(current, "Skill0") && lastSkillNum != nowSkillNum)) {
    a->ResetTrigger(kInterrupt);
    a->SetTrigger(skill);
    lastSkillNum = nowSkillNum;
  } else if (Contains(current, "Attack0")) {
    // The interrupt trigger is left as it is here.
    a->Play(skill);
    lastSkillNum = nowSkillNum;
  } else if (forcePlay) {
    a->ResetTrigger(kInterrupt);
    a->Play(skill);
    lastSkillNum = nowSkillNum;
  }
  a->SetFloat(kSpeed, 0);
  // After a skill the normal attacks begin again at Attack01.
  nowAttackNum = 1;
  ++nowSkillNum;
  walkSpeed = 0;
}

void HeroAnimator::Walk(float wkSpeed) {
  VEYRUN_HOTFIX(&HeroAnimator::Walk, this, wkSpeed);
  // Stored before the null check, so OnEnable and Resume have the speed even if no animator is set
  // yet.
  walkSpeed = wkSpeed;
  Engine::Animator* a = animator.Get();
  if (!a) return;
  a->ResetTrigger(kInterrupt);
  a->SetFloat(kSpeed, wkSpeed);
}

void HeroAnimator::Idle() {
  VEYRUN_HOTFIX(&HeroAnimator::Idle, this);
  walkSpeed = 0;
  if (Engine::Animator* a = animator.Get()) a->SetFloat(kSpeed, 0);
}

void HeroAnimator::Stop() {
  VEYRUN_HOTFIX(&HeroAnimator::Stop, this);
  // Freezes playback; walkSpeed and the "Speed" parameter keep their values, so GoOn continues
  // where this stopped.
  if (Engine::Animator* a = animator.Get()) a->SetSpeed(0);
}

void HeroAnimator::GoOn() {
  VEYRUN_HOTFIX(&HeroAnimator::GoOn, this);
  if (Engine::Animator* a = animator.Get()) a->SetSpeed(1);
}

void HeroAnimator::Interrapt() {
  VEYRUN_HOTFIX(&HeroAnimator::Interrapt, this);
  walkSpeed = 0;
  Engine::Animator* a = animator.Get();
  if (!a) return;
  if (const Engine::AnimationClip* clip = a->GetCurrentAnimatorClip(0)) {
    // Idle needs no interrupt unless it is leaving for something.
    if (!Contains(clip->name, "Idle") || a->GetNextAnimatorStateInfo(0).fullPathHash > 0) a->SetTrigger(kInterrupt);
  }
  a->SetFloat(kSpeed, 0);
}

void HeroAnimator::InterruptLight() {
  VEYRUN_HOTFIX(&HeroAnimator::InterruptLight, this);
  if (AttackLightConfig* lights = attackLightConfig.Get()) lights->InterruptLight();
}

void HeroAnimator::SkillStorage() { VEYRUN_HOTFIX(&HeroAnimator::SkillStorage, this); }

void HeroAnimator::Dead() {
  VEYRUN_HOTFIX(&HeroAnimator::Dead, this);
  walkSpeed = 0;
  Engine::Animator* a = animator.Get();
  if (!a) return;
  a->SetTrigger("Dead");
  a->SetFloat(kSpeed, 0);
}

void HeroAnimator::Resurrection() {
  VEYRUN_HOTFIX(&HeroAnimator::Resurrection, this);
  walkSpeed = 0;
  nowAttackNum = 1;
  Engine::Animator* a = animator.Get();
  if (!a) return;
  // Played directly, so leaving the dead state needs no transition in the controller.
  a->Play("Idle01");
  a->SetFloat(kSpeed, 0);
}

void HeroAnimator::ForcePlayAnimation(const std::string& anima) {
  VEYRUN_HOTFIX(&HeroAnimator::ForcePlayAnimation, this, anima);
  // Layer 0 from time 0, so a state that is already playing starts over.
  if (Engine::Animator* a = animator.Get()) a->Play(anima, 0, 0);
}

// Looks the name up among the controller's clips, so it has to be a clip name; the result is the
// clip's own length, whatever the playback speed.
float HeroAnimator::GetAnimationTime(const std::string& stateName) const {
  VEYRUN_HOTFIX(&HeroAnimator::GetAnimationTime, this, stateName);
  const Engine::Animator* a = animator.Get();
  if (!a || !a->runtimeAnimatorController) return 0;
  const Engine::AnimationClip* clip = a->runtimeAnimatorController->FindClip(stateName);
  return clip ? clip->length : 0.0f;
}

void HeroAnimator::Resume() {
  VEYRUN_HOTFIX(&HeroAnimator::Resume, this);
  if (Engine::Animator* a = animator.Get()) a->SetFloat(kSpeed, walkSpeed);
}

void HeroAnimator::WhenBattleAniSpeedChange(double sp) {
  VEYRUN_HOTFIX(&HeroAnimator::WhenBattleAniSpeedChange, this, sp);
  Engine::Animator* a = animator.Get();
  // Narrowed first so that float is compared with float: 1.1 as a double would never equal a
  // stored 1.1f, and the speed would be set again on each call.
  const auto speed = static_cast<float>(sp);
  if (a && a->speed != speed) a->SetSpeed(speed);
}

}  // namespace Veyrun
