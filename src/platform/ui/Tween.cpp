/*
 * Moves a factor between 0 and 1 and hands it to the subclass's OnUpdate, which blends its from
 * and to values by it. Update, FixedUpdate or the game's frame hook calls Step, depending on the
 * tween's flags; Step works out the next factor and Sample clamps, stores and applies it. Step
 * needs both playing_ and the enabled state, so the enable callbacks keep playing_ in line with
 * the latter.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

// One set of hooks shared by every tween, built on first use so that it exists whenever it is
// first asked for.
Tweener::FrameHooks& Hooks() {
  static Tweener::FrameHooks hooks;
  return hooks;
}

}  // namespace

Tweener::FrameHooks Tweener::SetFrameHooks(FrameHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }
const Tweener::FrameHooks& Tweener::frameHooks() { return Hooks(); }

void Tweener::Start() {
  if (useFrameCenter && Hooks().add) {
    // Remembered because useFixedUpdate may change later, while OnDestroy must name the dispatcher
    // the tween was added to.
    hookFixed_ = useFixedUpdate;
    hooked_ = true;
    Hooks().add(this, hookFixed_);
  }
  if (resetFromStart) ResetToBeginning();
  // Applies the current factor; the frame's own step advances it.
  Sample(factor_);
}

void Tweener::OnDestroy() {
  if (hooked_ && Hooks().remove) Hooks().remove(this, hookFixed_);
  hooked_ = false;
}

void Tweener::Finish() {
  // Counts the delay as served, so a later Play moves at once instead of waiting again.
  waited_ = delay;
  Sample(forward_ ? 1.0f : 0.0f);
  playing_ = false;
  SetEnabled(false);
}

// Does not call Sample, so the object keeps the look it had although the factor is back at 0.
void Tweener::Stop() {
  factor_ = 0;
  waited_ = 0;
  playing_ = false;
  SetEnabled(false);
}

// Leaves the factor and the served delay alone: a tween turned round at 0.3 runs back from 0.3.
void Tweener::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
  playing_ = true;
}

void Tweener::ResetToBeginning() {
  waited_ = 0;
  Sample(forward_ ? 0.0f : 1.0f);
}

void Tweener::Sample(float factor) {
  // A step may overshoot; clamping makes the last applied value exactly the end value.
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(factor_);
}

void Tweener::OnEnable() { playing_ = true; }

void Tweener::OnDisable() { playing_ = false; }

void Tweener::Update() {
  if (!useFrameCenter && !useFixedUpdate) Step();
}

void Tweener::FixedUpdate() {
  if (!useFrameCenter && useFixedUpdate) Step();
}

void Tweener::Step() {
  if (!playing_ || !enabled()) return;
  float dt = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
  if (waited_ < delay) {
    waited_ += dt;
    if (waited_ < delay) return;
    // With a delay of 0.5, 0.4 already waited and a frame of 0.3, waited_ reaches 0.7 and the
    // remaining 0.2 moves the factor in this same frame.
    dt = waited_ - delay;  // the part of this frame after the delay
    waited_ = delay;
  }
  // A duration of 0 or less covers the whole way in one step, whatever timeScale is.
  float step = duration > 0 ? dt / duration * timeScale : 1.0f;
  float f = factor_ + (forward_ ? step : -step);
  switch (style) {
    case Style::Once:
      if (forward_ ? f >= 1.0f : f <= 0.0f) {
        Sample(f);
        // Stopped before the callbacks run, so that a callback can start the tween again without
        // being undone here.
        SetEnabled(false);
        playing_ = false;
        auto callbacks = onFinished;  // a callback may add others
        for (auto& callback : callbacks)
          if (callback) callback();
        return;
      }
      break;
    case Style::Loop:
      // Taking off the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75, while
      // exactly 1 stays 1.
      if (f > 1.0f || f < 0.0f) f -= std::floor(f);
      break;
    case Style::PingPong:
      if (f > 1.0f) {
        // Reflects the overshoot: 1.2 becomes 0.8, now running backwards.
        f = 2.0f - f;
        forward_ = false;
      } else if (f < 0.0f) {
        f = -f;
        forward_ = true;
      }
      // A step longer than a whole pass is still outside after one reflection: 3.5 becomes -1.5
      // and is held at 0.
      f = std::clamp(f, 0.0f, 1.0f);
      break;
  }
  Sample(f);
}

void TweenRotation::OnUpdate(float factor) {
  const Engine::Vector3 e = Lerp(from, to, factor);
  transform()->SetLocalRotation(Engine::Quaternion::Euler(e.x, e.y, e.z));
}

void TweenPosition::OnUpdate(float factor) {
  Engine::Vector3 p = Lerp(from, to, factor);
  if (worldSpace) {
    transform()->SetPosition(p);
  } else {
    transform()->SetLocalPosition(p);
  }
}

void TweenScale::OnUpdate(float factor) { transform()->SetLocalScale(Lerp(from, to, factor)); }

void TweenFill::OnUpdate(float factor) {
  if (auto* sprite = gameObject()->GetComponent<Sprite>()) sprite->fillAmount = from + (to - from) * factor;
}

}  // namespace Veyrun::Ui
