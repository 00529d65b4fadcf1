#pragma once
// The animator as the game reads it so far: a behaviour holding the controller it plays, and
// the controller's clips with their lengths. States, parameters and events are not modelled
// yet. A controller is a shared asset record, so several animators may hold the same one.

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

class Animator final : public Behaviour {
 public:
  // Empty for an animator without a controller.
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
};

}  // namespace Veyrun::Engine
