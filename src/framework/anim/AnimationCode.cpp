/*
 * Plays a model's clips by name and lets time decide when a state ends. Awake reads the clip
 * lengths, ChangeState starts a clip and notes when it began and how long it may last, and Update
 * compares the two and picks the follow-up state. The return from a hit depends on lastState.
 */
#include "framework/anim/AnimationCode.h"

#include "base/HotFix.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {
namespace {

// A missing animator or clip counts as length 0, so callers need no check of their own.
float LengthOf(Engine::Animator* animator, const char* name) {
  const Engine::AnimationState* state = animator ? animator->State(name) : nullptr;
  return state ? state->length : 0.0f;
}

}  // namespace

void AnimationCode::Awake() {
  VEYRUN_HOTFIX(&AnimationCode::Awake, this);
  animator_ = gameObject()->GetComponent<Engine::Animator>();
  attackTime = LengthOf(animator_.Get(), attack);
  effectTime = LengthOf(animator_.Get(), effect);
  beAttackTime = LengthOf(animator_.Get(), damage);
  deadTime = LengthOf(animator_.Get(), dead);
}

// Runs on reactivation too, so a model that its death switched off starts out walking again.
void AnimationCode::OnEnable() {
  VEYRUN_HOTFIX(&AnimationCode::OnEnable, this);
  ChangeState(walk);
}

void AnimationCode::Start() {
  VEYRUN_HOTFIX(&AnimationCode::Start, this);
  ChangeState(walk);
}

void AnimationCode::Create() {
  VEYRUN_HOTFIX(&AnimationCode::Create, this);
  ChangeState(walk);
}

void AnimationCode::ChangeState(const std::string& aType) {
  VEYRUN_HOTFIX(&AnimationCode::ChangeState, this, aType);
  // aType may be lastState itself (the return from a hit).
  const std::string wanted = aType;
  lastState = nowState;
  nowState = wanted;
  Engine::Animator* animator = animator_.Get();
  Engine::AnimationState* state = animator ? animator->State(wanted) : nullptr;
  if (!state) {
    // Once, not again: a previous state that is missing too plays nothing.
    const std::string previous = lastState;
    // With "Run" playing, a missing "Attack02" first becomes nowState; this call then puts "Run"
    // back and leaves "Attack02" in lastState.
    if (animator && animator->State(previous)) ChangeState(previous);
    return;
  }
  animator->CrossFade(wanted);
  state->speed = static_cast<float>(speed);
  lastTime = Engine::Time::time();
  const bool timed = wanted == attack || wanted == damage || wanted == effect || wanted == dead;
  if (wanted == attack) waitTime = attackTime;
  if (wanted == damage) waitTime = beAttackTime;
  if (wanted == effect) waitTime = effectTime;
  if (wanted == dead) waitTime = deadTime;
  // The timed clips loop as well; it is Update that ends them, not the end of the clip.
  if (timed || wanted == idle || wanted == walk) state->wrapMode = Engine::WrapMode::Loop;
}

void AnimationCode::ChangeSpeed(int32_t iSpeed) {
  VEYRUN_HOTFIX(&AnimationCode::ChangeSpeed, this, iSpeed);
  speed = iSpeed;
  if (Engine::Animator* animator = animator_.Get())
    if (Engine::AnimationState* state = animator->State(nowState)) state->speed = static_cast<float>(speed);
}

void AnimationCode::Update() {
  VEYRUN_HOTFIX(&AnimationCode::Update, this);
  const float elapsed = Engine::Time::time() - lastTime;
  // A speed of 0 holds the state.
  const float limit = speed > 0 ? waitTime / static_cast<float>(speed) : waitTime;
  // A 1.2 second clip at speed 2 is over after 0.6 seconds. Idle and walk can pass this test too,
  // with a waitTime left from earlier, but no branch below takes them.
  if (speed <= 0 || elapsed <= limit) return;
  if (nowState == attack || nowState == effect)
    ChangeState(idle);
  else if (nowState == damage)
    ChangeState(lastState);
  else if (nowState == dead)
    gameObject()->SetActive(false);
}

}  // namespace Veyrun
