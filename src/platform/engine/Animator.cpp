/*
 * Keeps a playback clock for each clip of a controller and moves the playing ones forward once per
 * frame. Lookups, starts and the frame step reach the clocks through states(), which rebuilds them
 * when the controller changes. Starting a clip stops the others, so at most one is started at a
 * time through this path.
 */
#include "platform/engine/Animator.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace Veyrun::Engine {

const AnimationClip* RuntimeAnimatorController::FindClip(std::string_view clipName) const {
  for (const AnimationClip& clip : animationClips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

// A clip of length 2 at time 0.5 gives 0.25. Without a length the result is 0 only while the clip
// plays and its time has not passed 0.
float AnimationState::normalizedTime() const {
  if (length > 0) return time / length;
  return time > 0 || !playing ? 1.0f : 0.0f;
}

std::vector<AnimationState>& Animator::states() {
  const RuntimeAnimatorController* controller = runtimeAnimatorController.get();
  const size_t clips = controller ? controller->animationClips.size() : 0;
  // Only the controller's address and its clip count are compared. A rebuild resets times, speeds
  // and wraps, and pointers obtained from State() no longer hold.
  if (controller != builtFrom_ || clips != builtClips_) {
    states_.clear();
    if (controller)
      for (const AnimationClip& clip : controller->animationClips) {
        AnimationState state;
        state.name = clip.name;
        state.length = clip.length;
        states_.push_back(std::move(state));
      }
    builtFrom_ = controller;
    builtClips_ = clips;
  }
  return states_;
}

AnimationState* Animator::State(std::string_view name) {
  for (AnimationState& state : states())
    if (state.name == name) return &state;
  return nullptr;
}

bool Animator::IsPlaying(std::string_view name) {
  const AnimationState* state = State(name);
  return state && state->playing;
}

bool Animator::StillPlaying(std::string_view name) {
  const AnimationState* state = State(name);
  return state && state->playing && state->normalizedTime() < 1;
}

bool Animator::isPlaying() {
  for (const AnimationState& state : states())
    if (state.playing) return true;
  return false;
}

bool Animator::StartState(std::string_view name, Start how) {
  AnimationState* target = State(name);
  if (!target) return false;
  // State() above has already brought states_ up to date, so target points into this same vector.
  for (AnimationState& state : states_)
    if (&state != target) state.playing = false;
  // A clip that is already playing keeps its time, so repeated calls do not restart it, though
  // they still raise startCount.
  if (!target->playing) target->time = 0;
  target->playing = true;
  lastStart = how;
  lastStarted = target->name;
  ++startCount;
  return true;
}

bool Animator::Play(std::string_view name) { return StartState(name, Start::Play); }

bool Animator::CrossFade(std::string_view name, float /*fadeLength*/) { return StartState(name, Start::CrossFade); }

void Animator::Stop() {
  for (AnimationState& state : states()) {
    state.playing = false;
    state.time = 0;
  }
}

void Animator::LateUpdate() {
  const float delta = Time::deltaTime();
  for (AnimationState& state : states()) {
    if (!state.playing) continue;
    state.time += delta * speed * state.speed;
    const WrapMode wrap = state.wrapMode == WrapMode::Default ? wrapMode : state.wrapMode;
    if (wrap == WrapMode::Loop) {
      // The overshoot is kept: with length 2, time 4.5 becomes 0.5. A looping clip without length
      // is left unwrapped and goes on playing.
      if (state.length > 0 && state.time >= state.length) state.time = std::fmod(state.time, state.length);
    } else if (state.time >= state.length) {
      // Set to exactly the length, so the normalized time ends at 1 and not slightly beyond.
      state.time = state.length;
      state.playing = false;
    }
  }
}

}  // namespace Veyrun::Engine
