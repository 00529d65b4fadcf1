#pragma once
// The animator: a behaviour holding the controller it plays and, as a clip player, one clip
// state per clip of the controller (name, length, time, speed, wrap). States are built from the
// controller when first asked for, in its order; a different controller rebuilds them. Playing
// states advance by the frame's game time times their speed after the Update callbacks of
// their frame; a state that plays once stops at its end with its normalized time at 1, a
// looping one wraps. Nothing is blended: a cross-fade starts the clip as a play does, and the
// animator remembers which of the two started the last clip. A controller is a shared asset
// record, so several animators may hold the same one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Veyrun::Engine {

struct AnimationClip {
  std::string name;
  // Seconds.
  float length = 0;
};

struct RuntimeAnimatorController {
  std::string name;
  // In the controller's own order; names need not be unique.
  std::vector<AnimationClip> animationClips;

  // The first clip named `name`, or nullptr.
  const AnimationClip* FindClip(std::string_view clipName) const;
};

// Default follows the animator's own wrap mode.
enum class WrapMode { Default, Once, Loop };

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

class Animator final : public Behaviour {
 public:
  enum class Start { None, Play, CrossFade };

  // Empty for an animator without a controller.
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
  // The wrap of states left at Default.
  WrapMode wrapMode = WrapMode::Once;
  // The animator's playback speed; multiplies every state's own.
  float speed = 1;

  // Every clip state in the controller's order; empty without a controller.
  std::vector<AnimationState>& states();
  // The first state named `name`, or nullptr.
  AnimationState* State(std::string_view name);
  bool IsPlaying(std::string_view name);
  bool isPlaying();
  // Playing and not yet at its end (normalized time below 1).
  bool StillPlaying(std::string_view name);
  // Stops every other state and plays this one; a state that is not playing starts from its
  // beginning. False (nothing changes) when there is no such clip.
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();

  // How the last clip was started, and which.
  Start lastStart = Start::None;
  std::string lastStarted;
  int startCount = 0;

  // Triggers set, in order; the record stands for the controller's transitions.
  std::vector<std::string> triggers;
  void SetTrigger(std::string_view name) { triggers.emplace_back(name); }

  void LateUpdate() override;

 private:
  bool StartState(std::string_view name, Start how);
  std::vector<AnimationState> states_;
  const RuntimeAnimatorController* builtFrom_ = nullptr;
  size_t builtClips_ = 0;
};

}  // namespace Veyrun::Engine
