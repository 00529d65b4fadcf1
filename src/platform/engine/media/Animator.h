#pragma once
// The animator: a behaviour holding the controller it plays and, as a clip player, one clip
// state per clip of the controller (name, length, time, speed, wrap). States are built from the
// controller when first asked for, in its order; a different controller rebuilds them. Playing
// states advance by the frame's game time times their speed after the Update callbacks of
// their frame; a state that plays once stops at its end with its normalized time at 1, a
// looping one wraps. Nothing is blended: a cross-fade starts the clip as a play does, and the
// animator remembers which of the two started the last clip. A controller is a shared asset
// record, so several animators may hold the same one.
//
// As a state machine (layer 0 only) the controller also lists its parameters (floats and
// triggers) and its transitions, which the asset author (or a test) scripts: from a state, or
// from any state, to a state, when every condition holds (a trigger set, a float above or
// below a threshold) and, with an exit time, once the source has played that far. A transition
// of some seconds leaves its source the current state and shows its target as the next one
// until it completes; a transition of 0 seconds switches at once. One transition is taken per
// update and none while another runs; a trigger stays set until a transition takes it or it is
// reset. The machine moves on each automatic update (the rendered frame, or with
// AnimatePhysics the fixed step by the fixed step length) and on each Update(dt), all times the
// animator's speed. The current state is the controller's default one from the start, or the
// last played or reached. Switching the animator off puts its parameters back to their
// defaults, as engines do. Calls that change the animator are noted in the journal.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

struct AnimationClip {
  std::string name;
  // Seconds.
  float length = 0;
};

// A bool is held as a float of 0 or 1, as conditions read it.
enum class AnimatorControllerParameterType { Float, Trigger, Bool };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
};

struct AnimatorCondition {
  // If: the trigger is set. Greater / Less: the float against the threshold.
  enum class Mode { If, Greater, Less };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  // Empty: from any state (checked before the current state's own transitions).
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Taken only once the source's normalized time reaches exitTime.
  bool hasExitTime = false;
  float exitTime = 1;
  // Seconds; 0 switches at once.
  float duration = 0;
};

struct RuntimeAnimatorController {
  std::string name;
  // In the controller's own order; names need not be unique. A state is named like its clip.
  std::vector<AnimationClip> animationClips;
  std::vector<AnimatorControllerParameter> parameters;
  // In order of priority.
  std::vector<AnimatorTransition> transitions;
  // The state entered from the start; empty: none until one is played.
  std::string defaultState;

  // The first clip named `name`, or nullptr.
  const AnimationClip* FindClip(std::string_view clipName) const;
};

// Default follows the animator's own wrap mode.
enum class WrapMode { Default, Once, Loop };

enum class AnimatorUpdateMode { Normal, AnimatePhysics };

struct AnimationState {
  std::string name;
  float length = 0;
  // Seconds into the clip.
  float time = 0;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  bool playing = false;

  // time over length; 1 for a clip without length once it has been played.
  float normalizedTime() const;
};

// A state of layer 0 as the state machine reports it; all zero for none.
struct AnimatorStateInfo {
  int32_t fullPathHash = 0;
  float normalizedTime = 0;
  float length = 0;
  bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
 public:
  enum class Start { None, Play, CrossFade };

  // Positive and never 0 for a name, so a hash of 0 means "no state".
  static int32_t StringToHash(std::string_view name);

  // Empty for an animator without a controller.
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
  // The wrap of states left at Default.
  WrapMode wrapMode = WrapMode::Once;
  // The animator's playback speed; multiplies every state's own. SetSpeed notes the change.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Every clip state in the controller's order; empty without a controller.
  std::vector<AnimationState>& states();
  // The first state named `name`, or nullptr.
  AnimationState* State(std::string_view name);
  bool IsPlaying(std::string_view name);
  bool isPlaying();
  // Playing and not yet at its end (normalized time below 1).
  bool StillPlaying(std::string_view name);
  // Stops every other state and makes this one current, ending any transition. A state that is
  // not playing starts from its beginning; with a normalized time (0 to 1) it starts there in
  // any case. False (nothing changes) when there is no such clip or the layer is not 0.
  bool Play(std::string_view name, int layer = 0, float normalizedTime = -std::numeric_limits<float>::infinity());
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void SetSpeed(float value);

  // How the last clip was started, and which.
  Start lastStart = Start::None;
  std::string lastStarted;
  int startCount = 0;

  // The controller's parameters; empty without a controller.
  const std::vector<AnimatorControllerParameter>& parameters() const;
  // A name the controller lacks, or of another type, is logged as a warning and ignored.
  void SetFloat(std::string_view name, float value);
  // 0 for a name the controller lacks.
  float GetFloat(std::string_view name);
  void SetBool(std::string_view name, bool value);
  // False for a name the controller lacks.
  bool GetBool(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name);

  // Moves the state machine by `deltaSeconds` times the speed now; 0 only applies what is due.
  // (The engine's per-frame callback keeps its name beside it.)
  using Behaviour::Update;
  void Update(float deltaSeconds);
  // The clip of the current state of layer 0; nullptr when there is none.
  const AnimationClip* GetCurrentAnimatorClip(int layer = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
  // The target of the running transition; zero hash when none runs.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0);
  bool IsInTransition(int layer = 0);

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Value {
    std::string name;
    float number = 0;
    bool trigger = false;
  };

  bool StartState(std::string_view name, Start how, float normalizedTime);
  void Note(std::string_view call, std::string_view text, float value = 0);
  void Advance(float deltaSeconds);
  void AdvanceState(AnimationState& state, float seconds) const;
  bool Holds(const AnimatorTransition& transition, const AnimationState& source);
  void Enter(size_t index, float startTime);
  Value* FindValue(std::string_view name, AnimatorControllerParameterType type, std::string_view call);
  Value* FindValue(std::string_view name);
  AnimatorStateInfo InfoOf(int index);

  std::vector<AnimationState> states_;
  std::vector<Value> values_;
  const RuntimeAnimatorController* builtFrom_ = nullptr;
  size_t builtClips_ = 0;
  size_t builtParameters_ = 0;
  int current_ = -1;
  int next_ = -1;
  float transitionTime_ = 0;
  float transitionDuration_ = 0;
};

}  // namespace Veyrun::Engine
