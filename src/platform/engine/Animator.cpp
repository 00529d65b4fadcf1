#include "platform/engine/Animator.h"

namespace Veyrun::Engine {

const AnimationClip* RuntimeAnimatorController::FindClip(std::string_view clipName) const {
  for (const AnimationClip& clip : animationClips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

}  // namespace Veyrun::Engine
