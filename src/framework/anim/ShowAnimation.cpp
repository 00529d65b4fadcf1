/*
 * Steps a model through a list of clips by polling. Start fetches the animator and picks the
 * opening clip; Update then waits, frame by frame, until that clip is reported as finished, moves
 * index on and hands over to PlayNow. The index stops at the last entry, which is therefore
 * started anew each time it ends. MoviePlay is separate: it requests a full-screen movie and then
 * the next scene.
 */
#include "framework/anim/ShowAnimation.h"

#include "base/HotFix.h"
#include "core/LoadManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void ShowAnimation::Start() {
  VEYRUN_HOTFIX(&ShowAnimation::Start, this);
  animator_ = gameObject()->GetComponent<Engine::Animator>();
  if (animations.empty()) {
    Engine::Debug::LogError("ShowAnimation: no clips listed on " + gameObject()->name());
    return;
  }
  if (index < 0 || static_cast<size_t>(index) >= animations.size()) {
    Engine::Debug::LogError("ShowAnimation: index " + std::to_string(index) + " is past the " +
                            std::to_string(animations.size()) + " clips of " + gameObject()->name() +
                            "; starting at the first");
    // With three clips, an index of 3 or -1 ends up here and becomes 0, so the lookup below stays
    // in range.
    index = 0;
  }
  nowState = animations[index];
  PlayNow();
}

void ShowAnimation::Update() {
  VEYRUN_HOTFIX(&ShowAnimation::Update, this);
  if (animations.empty() || AnimationStillPlaying(nowState)) return;
  // With three clips index runs 0, 1, 2 and then stays at 2.
  if (static_cast<size_t>(index) + 1 < animations.size()) ++index;
  nowState = animations[index];
  PlayNow();
}

void ShowAnimation::PlayNow() {
  VEYRUN_HOTFIX(&ShowAnimation::PlayNow, this);
  Engine::Animator* animator = animator_.Get();
  Engine::AnimationState* state = animator ? animator->State(nowState) : nullptr;
  if (!state) return;
  // Once gives the clip an end, which is what Update waits for before it moves on.
  state->wrapMode = Engine::WrapMode::Once;
  animator->Play(nowState);
  // The last clip is replayed under the same name, so its time is set back to the start.
  state->time = 0;
}

bool ShowAnimation::AnimationStillPlaying(const std::string& animationName) {
  VEYRUN_HOTFIX(&ShowAnimation::AnimationStillPlaying, this, animationName);
  Engine::Animator* animator = animator_.Get();
  return animator && animator->StillPlaying(animationName);
}

void MoviePlay::Start() {
  VEYRUN_HOTFIX(&MoviePlay::Start, this);
  Engine::Handheld::PlayFullScreenMovie(kMovie, Engine::Color{0, 0, 0, 1}, Engine::FullScreenMovieControlMode::Hidden,
                                        Engine::FullScreenMovieScalingMode::AspectFill);
  LoadManager::LoadSceen(kNextScene);
}

}  // namespace Veyrun
