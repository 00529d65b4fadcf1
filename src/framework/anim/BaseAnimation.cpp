/*
 * Turns requests for named states into clip playback. ChangeState decides whether the current
 * state lets a request through, ChangeStateNow resolves the name to a clip the model has and
 * starts it, and UpdateFrame ends finished attacks by sending new requests the same way. They
 * share nowState, which the rules read, and ht, the table filled in Awake that Has looks up. The
 * speed fields are read when a clip starts, so set them before the request.
 */
#include "framework/anim/BaseAnimation.h"

#include <algorithm>
#include <array>

#include "base/HotFix.h"
#include "framework/anim/StateEnum.h"
#include "framework/effects/AttackLightConfig.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {
namespace {

constexpr std::array<std::string_view, 3> kNormalAttacks = {StateEnum::attack, StateEnum::attack1, StateEnum::attack2};
constexpr std::array<std::string_view, 4> kSkillAttacks = {StateEnum::skill1, StateEnum::skill2, StateEnum::skill3,
                                                           StateEnum::skill4};
// What may cut into an attack.
constexpr std::array<std::string_view, 9> kInterrupts = {StateEnum::walk,    StateEnum::attack,  StateEnum::skill1,
                                                         StateEnum::skill2,  StateEnum::skill3,  StateEnum::skill4,
                                                         StateEnum::attack1, StateEnum::attack2, StateEnum::dead};

template <size_t N>
bool In(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool BaseAnimation::IsNormalAttack(std::string_view state) { return In(kNormalAttacks, state); }
bool BaseAnimation::IsSkillAttack(std::string_view state) { return In(kSkillAttacks, state); }

Engine::Animator* BaseAnimation::player() const { return animator_.Get(); }

void BaseAnimation::Awake() {
  VEYRUN_HOTFIX(&BaseAnimation::Awake, this);
  if (Engine::Animator* animator = gameObject()->GetComponent<Engine::Animator>()) {
    animator_ = animator;
    for (const Engine::AnimationState& state : animator->states()) {
      // A clip name that comes twice keeps its first length, since emplace does not overwrite.
      // attackList leaves out doubles too, and its order is the turn order of the attacks.
      ht.emplace(state.name, state.length);
      if (IsNormalAttack(state.name) && std::find(attackList.begin(), attackList.end(), state.name) == attackList.end())
        attackList.push_back(state.name);
    }
    ChangeState(StateEnum::idle);
  }
  attackLightConfig = gameObject()->GetComponent<AttackLightConfig>();
}

void BaseAnimation::Update() {
  VEYRUN_HOTFIX(&BaseAnimation::Update, this);
  UpdateFrame();
}

void BaseAnimation::ChangeState(const std::string& stateName) {
  VEYRUN_HOTFIX(&BaseAnimation::ChangeState, this, stateName);
  const bool normal = IsNormalAttack(nowState);
  if (!normal && !IsSkillAttack(nowState)) {
    ChangeStateNow(stateName);
    return;
  }
  // Idle waits for the attack to run out: it is refused while the clip plays and let through when
  // UpdateFrame asks after the end.
  if (stateName == StateEnum::idle) {
    if (!AnimationStillPlaying(nowState)) ChangeStateNow(stateName);
    return;
  }
  if (!In(kInterrupts, stateName)) return;
  // A normal attack starts again; a skill is not cut by itself.
  if (normal || stateName != nowState) ChangeStateNow(stateName);
}

void BaseAnimation::ChangeStateNow(const std::string& stateName) {
  VEYRUN_HOTFIX(&BaseAnimation::ChangeStateNow, this, stateName);
  Engine::Animator* animator = player();
  if (!animator) return;
  std::string name = stateName;
  // A missing skill2 to skill4 becomes skill1 first; if that is missing as well, the next step
  // takes the plain attack, or idle. An attack reached this way does not advance the turn.
  if ((name == StateEnum::skill2 || name == StateEnum::skill3 || name == StateEnum::skill4) && !Has(name))
    name = StateEnum::skill1;
  if (!Has(name)) {
    name = Has(StateEnum::attack) ? StateEnum::attack : StateEnum::idle;
  } else if (name == StateEnum::attack) {
    // With three entries the index runs 0, 1, 2, and the stored 3 goes back to 0 on the next
    // attack.
    if (attackIndex < 0 || static_cast<size_t>(attackIndex) >= attackList.size()) attackIndex = 0;
    if (static_cast<size_t>(attackIndex) < attackList.size()) name = attackList[attackIndex++];
  }
  lastState = nowState;
  nowState = name;
  Engine::AnimationState* state = Has(name) ? animator->State(name) : nullptr;
  if (!state) return;

  if (name == StateEnum::idle || name == StateEnum::walk) {
    state->wrapMode = Engine::WrapMode::Loop;
    if (name == StateEnum::walk) {
      walkSpeed = std::clamp(walkSpeed, 0.1f, 2.0f);
      state->speed = walkSpeed;
    }
    // Blending is kept for changes between idle and walk; coming from an attack or another clip,
    // the new one starts at once.
    if (lastState == StateEnum::idle || lastState == StateEnum::walk)
      animator->CrossFade(name);
    else
      animator->Play(name);
  } else if (IsNormalAttack(name)) {
    state->wrapMode = Engine::WrapMode::Once;
    animator->Play(name);
    // Needed when the same clip is already playing: without it a repeated attack would go on from
    // where it was.
    state->time = 0;
    attackTime = Engine::Time::time();
    // A 1.2 second clip with attackSpeed 0.6 plays at speed 2. An attackSpeed of 2 is longer than
    // the clip, so it plays at 1 and is not stretched; 0 or less also gives 1 and avoids the
    // division.
    state->speed = attackSpeed > state->length || attackSpeed <= 0 ? 1.0f : state->length / attackSpeed;
  } else {
    state->wrapMode = Engine::WrapMode::Once;
    animator->Play(name);
    state->time = 0;
    state->speed = forceSpeed;
  }

  for (size_t i = 0; i < trails.size() && i < animationNames.size(); ++i)
    if (Engine::WeaponTrail* trail = trails[i].Get()) trail->emit = false;
  if (AttackLightConfig* lights = attackLightConfig.Get()) lights->PlayLight(nowState);
}

void BaseAnimation::UpdateFrame() {
  VEYRUN_HOTFIX(&BaseAnimation::UpdateFrame, this);
  if (!player() || AnimationStillPlaying(nowState)) return;
  if (!IsNormalAttack(nowState) && !IsSkillAttack(nowState)) return;
  // Copied because the change to idle overwrites nowState; the replay is then accepted, since idle
  // refuses no request.
  const std::string finished = nowState;
  ChangeState(StateEnum::idle);
  BattleActorHandle actor = GetActive();
  if (actor && BattleFxReadsSeam::Get().ActorState(actor) == kChannelling) ChangeState(finished);
}

// Without a player the answer is false, the same as for a finished clip.
bool BaseAnimation::AnimationStillPlaying(const std::string& animationName) {
  VEYRUN_HOTFIX(&BaseAnimation::AnimationStillPlaying, this, animationName);
  Engine::Animator* animator = player();
  return animator && animator->StillPlaying(animationName);
}

BattleActorHandle BaseAnimation::GetActive() {
  VEYRUN_HOTFIX(&BaseAnimation::GetActive, this);
  return baseActive;
}

float BaseAnimation::GetAnimationTime(const std::string& animaName) {
  VEYRUN_HOTFIX(&BaseAnimation::GetAnimationTime, this, animaName);
  auto it = ht.find(animaName);
  return it == ht.end() ? 0.0f : it->second;
}

bool BaseAnimation::IsIdle() const { return nowState == StateEnum::idle; }

}  // namespace Veyrun
