/*
 * Plays the clips of a controller as timed states and moves between them by transitions whose
 * conditions read named parameters. The states and parameter values are built lazily by states(),
 * in the controller's own order, so an index into one list also serves the other; methods that use
 * current_, next_ or values_ call it first. Time enters through Advance, from FixedUpdate,
 * LateUpdate or a manual Update. Most calls from outside are noted in the journal before they take
 * effect, so refused ones are recorded too.
 */
#include "platform/engine/media/Animator.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {
namespace {

// parameters() returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<AnimatorControllerParameter> kNoParameters;

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    default:
      return "trigger";
  }
}

}  // namespace

const AnimationClip* RuntimeAnimatorController::FindClip(std::string_view clipName) const {
  for (const AnimationClip& clip : animationClips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

float AnimationState::normalizedTime() const {
  if (length > 0) return time / length;
  // A state without length has no ratio to give. It counts as finished once time has passed or it
  // has stopped, and as not begun before that.
  return time > 0 || !playing ? 1.0f : 0.0f;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // A hash of 0 marks an info without a state and matches no name.
  return fullPathHash != 0 && fullPathHash == Animator::StringToHash(name);
}

int32_t Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a: each byte is mixed in by xor and then multiplied.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Dropping the top bit keeps the result positive as int32, and 0 becomes 1 because 0 is kept for
  // no state.
  const auto positive = static_cast<int32_t>(hash & 0x7fffffffu);
  return positive == 0 ? 1 : positive;
}

std::vector<AnimationState>& Animator::states() {
  const RuntimeAnimatorController* controller = runtimeAnimatorController.get();
  const size_t clips = controller ? controller->animationClips.size() : 0;
  const size_t parameterCount = controller ? controller->parameters.size() : 0;
  // A rebuild happens when the controller pointer or either count differs from the last build. It
  // drops playback, any transition and all parameter values, and pointers into the old lists
  // become invalid.
  if (controller != builtFrom_ || clips != builtClips_ || parameterCount != builtParameters_) {
    states_.clear();
    values_.clear();
    current_ = next_ = -1;
    transitionTime_ = transitionDuration_ = 0;
    if (controller) {
      for (const AnimationClip& clip : controller->animationClips) {
        AnimationState state;
        state.name = clip.name;
        state.length = clip.length;
        states_.push_back(std::move(state));
      }
      for (const AnimatorControllerParameter& parameter : controller->parameters)
        values_.push_back({parameter.name, parameter.defaultFloat, false});
    }
    builtFrom_ = controller;
    builtClips_ = clips;
    builtParameters_ = parameterCount;
    // The default state is entered directly, without a journal note or a change to startCount.
    // Enter works on states_ itself, so it does not come back into this method.
    if (controller && !controller->defaultState.empty())
      for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == controller->defaultState) {
          Enter(i, 0);
          break;
        }
  }
  return states_;
}

AnimationState* Animator::State(std::string_view name) {
  // The first state of that name wins, and the pointer holds only until the next rebuild.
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
  // Stricter than IsPlaying: a state sitting at or past its end does not count even while its
  // playing flag is still set.
  return state && state->playing && state->normalizedTime() < 1;
}

bool Animator::isPlaying() {
  for (const AnimationState& state : states())
    if (state.playing) return true;
  return false;
}

void Animator::Note(std::string_view call, std::string_view text, float value) {
  // Leaves before any strings are built when nobody records.
  if (!Journal::Enabled()) return;
  GameObject* owner = gameObject();
  Journal::NoteAnimatorCall({owner, owner ? owner->name() : std::string(), std::string(call), std::string(text), value,
                             Time::frameCount(), Time::timeAsDouble()});
}

void Animator::Enter(size_t index, float startTime) {
  // Clearing every flag first leaves the entered state as the only one playing.
  for (AnimationState& state : states_) state.playing = false;
  AnimationState& target = states_[index];
  target.time = startTime;
  target.playing = true;
  current_ = static_cast<int>(index);
}

bool Animator::StartState(std::string_view name, Start how, float normalizedTime) {
  AnimationState* target = State(name);
  if (!target) return false;
  float start = target->time;
  // A finite normalizedTime sets the position: 0.5 of a 2 second state starts at 1 second.
  // Otherwise a state that is already playing keeps its time, and one that is not starts from 0.
  if (std::isfinite(normalizedTime))
    start = normalizedTime * target->length;
  else if (!target->playing)
    start = 0;
  // An explicit start cancels a transition under way, which would otherwise finish later and
  // replace this state.
  next_ = -1;
  transitionTime_ = transitionDuration_ = 0;
  Enter(static_cast<size_t>(target - states_.data()), start);
  lastStart = how;
  lastStarted = target->name;
  ++startCount;
  return true;
}

bool Animator::Play(std::string_view name, int layer, float normalizedTime) {
  // An infinite or NaN time is noted as 0.
  Note("Play", name, std::isfinite(normalizedTime) ? normalizedTime : 0);
  if (layer != 0) return false;
  return StartState(name, Start::Play, normalizedTime);
}

bool Animator::CrossFade(std::string_view name, float fadeLength) {
  // The fade length goes to the journal alone; the state starts at once, and Start::CrossFade
  // records how it was asked for.
  Note("CrossFade", name, fadeLength);
  return StartState(name, Start::CrossFade, -std::numeric_limits<float>::infinity());
}

void Animator::Stop() {
  Note("Stop", "");
  for (AnimationState& state : states()) {
    state.playing = false;
    state.time = 0;
  }
}

void Animator::SetSpeed(float value) {
  Note("SetSpeed", "", value);
  speed = value;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  return runtimeAnimatorController ? runtimeAnimatorController->parameters : kNoParameters;
}

Animator::Value* Animator::FindValue(std::string_view name) {
  // Brings values_ in line with the controller before the search, so a new controller's defaults
  // are seen at once.
  states();
  for (Value& value : values_)
    if (value.name == name) return &value;
  return nullptr;
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorControllerParameterType type,
                                     std::string_view call) {
  if (!runtimeAnimatorController) return nullptr;
  Value* value = FindValue(name);
  const auto& declared = runtimeAnimatorController->parameters;
  // values_ runs parallel to the declared parameters, so the offset of the value finds its
  // declaration and type. A missing name gets an index past the end and falls through to the
  // warning, as a wrong type does.
  const auto index = value ? static_cast<size_t>(value - values_.data()) : declared.size();
  if (index < declared.size() && declared[index].type == type) return value;
  Debug::LogWarning(std::string("Animator ") + std::string(call) + ": \"" + (gameObject() ? gameObject()->name() : "") +
                    "\" has no " + TypeName(type) + " parameter \"" + std::string(name) + "\"");
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  Note("SetFloat", name, value);
  if (Value* v = FindValue(name, AnimatorControllerParameterType::Float, "SetFloat")) v->number = value;
}

float Animator::GetFloat(std::string_view name) {
  const Value* value = FindValue(name);
  // Readers do not check the declared type and do not warn; an unknown name simply reads as 0.
  return value ? value->number : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  Note("SetBool", name, value ? 1.0f : 0.0f);
  // Bools share the number field as 1 or 0, so a Greater condition with threshold 0.5 holds for
  // true.
  if (Value* v = FindValue(name, AnimatorControllerParameterType::Bool, "SetBool")) v->number = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) {
  const Value* value = FindValue(name);
  return value && value->number != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  Note("SetTrigger", name);
  // The trigger stays set until a transition uses it, ResetTrigger clears it, or the values are
  // reset.
  if (Value* v = FindValue(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->trigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
  Note("ResetTrigger", name);
  if (Value* v = FindValue(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->trigger = false;
}

bool Animator::GetTrigger(std::string_view name) {
  const Value* value = FindValue(name);
  return value && value->trigger;
}

void Animator::AdvanceState(AnimationState& state, float seconds) const {
  // The step already holds the animator's speed; the state's own speed multiplies it again.
  state.time += seconds * state.speed;
  const WrapMode wrap = state.wrapMode == WrapMode::Default ? wrapMode : state.wrapMode;
  if (wrap == WrapMode::Loop) {
    // The remainder is carried over, so a loop does not lose time: at length 2, a time of 2.5
    // becomes 0.5.
    if (state.length > 0 && state.time >= state.length) state.time = std::fmod(state.time, state.length);
  } else if (state.time >= state.length) {
    // Resting exactly on the end makes normalizedTime 1, so an exit time of 1 can be met after the
    // state has stopped.
    state.time = state.length;
    state.playing = false;
  }
}

bool Animator::Holds(const AnimatorTransition& transition, const AnimationState& source) {
  // The exit time is a fraction of the length: 0.9 of a 2 second state is reached at 1.8 seconds.
  if (transition.hasExitTime && source.normalizedTime() < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions) {
    const Value* value = FindValue(condition.parameter);
    // A condition on an unknown parameter blocks the transition instead of being skipped.
    if (!value) return false;
    switch (condition.mode) {
      case AnimatorCondition::Mode::If:
        if (!value->trigger) return false;
        break;
      case AnimatorCondition::Mode::Greater:
        if (!(value->number > condition.threshold)) return false;
        break;
      case AnimatorCondition::Mode::Less:
        if (!(value->number < condition.threshold)) return false;
        break;
    }
  }
  // Taking the transition uses up its triggers.
  for (const AnimatorCondition& condition : transition.conditions)
    if (condition.mode == AnimatorCondition::Mode::If)
      if (Value* value = FindValue(condition.parameter)) value->trigger = false;
  return true;
}

void Animator::Advance(float deltaSeconds) {
  states();
  const float step = deltaSeconds * speed;
  // Finished states are left alone and keep their last time.
  for (AnimationState& state : states_)
    if (state.playing) AdvanceState(state, step);
  if (next_ >= 0) {
    // The incoming state is normally not marked as playing until it is entered, so the loop above
    // passes it over and it is advanced here. Both sides of the transition move on meanwhile.
    AdvanceState(states_[static_cast<size_t>(next_)], step);
    transitionTime_ += step;
    if (transitionTime_ >= transitionDuration_) {
      const auto target = static_cast<size_t>(next_);
      next_ = -1;
      // Enters at the time gathered during the transition instead of going back to 0.
      Enter(target, states_[target].time);
    }
    // No other transition is considered while one runs, nor in the step that ends it.
    return;
  }
  if (current_ < 0 || !runtimeAnimatorController) return;
  const AnimationState& source = states_[static_cast<size_t>(current_)];
  // Transitions from any state come first, then the current state's own.
  for (const bool anyState : {true, false})
    for (const AnimatorTransition& transition : runtimeAnimatorController->transitions) {
      // An empty from means any state, so the first round takes just those and the second the
      // rest.
      if (transition.from.empty() != anyState) continue;
      if (!anyState && transition.from != source.name) continue;
      const AnimationState* target = State(transition.to);
      // The target is looked up before Holds, since Holds uses up triggers and must not do so for
      // a transition that cannot be taken.
      if (!target || !Holds(transition, source)) continue;
      const auto index = static_cast<size_t>(target - states_.data());
      if (transition.duration <= 0) {
        Enter(index, 0);
      } else {
        next_ = static_cast<int>(index);
        // The incoming state starts from 0 while current_ stays on the source until the duration
        // has passed.
        states_[index].time = 0;
        transitionTime_ = 0;
        transitionDuration_ = transition.duration;
      }
      // At most one transition is taken per call, the first in list order whose conditions hold.
      return;
    }
}

void Animator::Update(float deltaSeconds) {
  Note("Update", "", deltaSeconds);
  // A manual step works in every updateMode, on top of whatever the engine's own updates add.
  Advance(deltaSeconds);
}

const AnimationClip* Animator::GetCurrentAnimatorClip(int layer) {
  states();
  if (layer != 0 || current_ < 0 || !runtimeAnimatorController) return nullptr;
  // States are built one per clip in the same order, so the state index picks the clip.
  return &runtimeAnimatorController->animationClips[static_cast<size_t>(current_)];
}

AnimatorStateInfo Animator::InfoOf(int index) {
  // -1 stands for no state and gives an empty info. Callers run states() first, as a rebuild may
  // change the index they pass.
  if (index < 0) return {};
  const AnimationState& state = states_[static_cast<size_t>(index)];
  return {StringToHash(state.name), state.normalizedTime(), state.length};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  states();
  return layer == 0 ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  states();
  return layer == 0 ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
  states();
  return layer == 0 && next_ >= 0;
}

void Animator::FixedUpdate() {
  // Handles the physics mode while LateUpdate handles Normal, so the two never both advance the
  // same animator in one mode.
  if (updateMode == AnimatorUpdateMode::AnimatePhysics) Advance(Time::fixedDeltaTime());
}

void Animator::OnDisable() {
  states();
  if (!runtimeAnimatorController) return;
  const auto& declared = runtimeAnimatorController->parameters;
  // Disabling puts each parameter back to its default and clears pending triggers, so none fires
  // when the animator is enabled again. Playing states keep their time.
  for (size_t i = 0; i < values_.size() && i < declared.size(); ++i)
    values_[i] = {declared[i].name, declared[i].defaultFloat, false};
}

void Animator::LateUpdate() {
  if (updateMode == AnimatorUpdateMode::Normal) Advance(Time::deltaTime());
}

}  // namespace Veyrun::Engine
