#pragma once
// The base of skill effect objects: the battle speed applied to the effect, its timeline
// players and, for a pooled effect, the pool path it came from. The battle presentation
// derives its skill effects from it and adds their playback.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Trackable.h"

namespace Veyrun::Engine {
class PlayableDirector;
}

namespace Veyrun {

class SkillFxBase : public Engine::Behaviour {
 public:
  // The battle speed applied to the effect; never below 0.
  float nowUseSpeed = 1;
  std::vector<Engine::Ref<Engine::PlayableDirector>> playableDirectors;
  // Not empty when the effect came from a pool.
  std::string oldUrl;

  virtual void ChangeAniAndFxSpeed(float speed);
  // Gathers the timeline players of the object and everything below it, inactive ones too.
  virtual void HandReset();
  // Moves every timeline player by `seconds` and evaluates it there.
  void AdvanceDirectors(float seconds);
};

}  // namespace Veyrun
