#pragma once
// The base of skill effect objects whose motion follows the battle speed: the speed applied to
// the effect, the particle systems, animators, tweens and timeline players it drives, and, for
// a pooled effect, the pool path it came from. Subclasses advance their clocks by the fixed
// step length times `nowUseSpeed`, so a paused battle (speed 0) freezes them.

#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class GameObject;
class ParticleSystem;
class PlayableDirector;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Tweener;
}

namespace Veyrun {

// What a speed-following effect drives, gathered from its object; shared by the effects that
// keep these arrays under their own names.
namespace EffectParts {
using Particles = std::vector<Engine::Ref<Engine::ParticleSystem>>;
using Animators = std::vector<Engine::Ref<Engine::Animator>>;
using Tweens = std::vector<Engine::Ref<Ui::Tweener>>;
using Directors = std::vector<Engine::Ref<Engine::PlayableDirector>>;

// From the object and everything below it; inactive parts too with `withInactive`.
void Gather(const Engine::GameObject& go, bool withInactive, Particles& particles, Animators& animators,
            Tweens& tweens, Directors& directors);
void ApplySpeed(float speed, const Particles& particles, const Tweens& tweens, const Animators& animators);
// Moves every timeline player by `seconds` and evaluates it there.
void AdvanceDirectors(const Directors& directors, double seconds);
}  // namespace EffectParts

class SkillFxBase : public Engine::Behaviour {
 public:
  EffectParts::Particles particles;
  EffectParts::Animators animators;
  EffectParts::Tweens allTween;
  EffectParts::Directors playableDirectors;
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
