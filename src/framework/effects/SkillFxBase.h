#pragma once
// The base of skill effect objects whose motion follows the battle speed: the speed applied to
// the effect, the particle systems, animators, tweens and timeline players it drives, and, for
// a pooled effect, the pool path it came from. Subclasses advance their clocks by the fixed
// step length times `nowUseSpeed`, so a paused battle (speed 0) freezes them.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class ParticleSystem;
class PlayableDirector;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Tweener;
}

namespace Veyrun {

class SkillFxBase : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  std::vector<Engine::Ref<Engine::Animator>> animators;
  std::vector<Engine::Ref<Ui::Tweener>> allTween;
  std::vector<Engine::Ref<Engine::PlayableDirector>> playableDirectors;
  // The effect's time multiplier; never below 0.
  float nowUseSpeed = 1;
  // The arrays have been gathered; a pooled object keeps them across reuses.
  bool ifHadReset = false;
  // Not empty when the effect came from a pool: a timed removal then hides it instead.
  std::string oldUrl;

  // Gathers first when not yet done; a new speed goes to every particle system, tween and
  // animator, unless the object holds a timeline player, whose removal step advances it.
  virtual void ChangeAniAndFxSpeed(float tmpSpeed);
  // Gathers the arrays from the object and everything below it, inactive ones too, so a part
  // shown later still follows the speed.
  virtual void HandReset();
  // Moves every timeline player by `seconds` and evaluates it there.
  void AdvanceDirectors(float seconds);
};

}  // namespace Veyrun
