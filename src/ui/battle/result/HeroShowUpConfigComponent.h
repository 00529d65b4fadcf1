#pragma once
// The root of a hero's show-up configuration asset ("Model/ShowUpConfig/" + icon): the timeline
// the result scene plays behind a battle's result, with the virtual cameras it cuts between.
// The result scene binds the timeline's "Hero_" animator tracks to the hero model it loaded.

#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class PlayableDirector;
class VirtualCamera;
}  // namespace Veyrun::Engine

namespace Veyrun {

class HeroShowUpConfigComponent : public Engine::Behaviour {
 public:
  // Seconds from the start of a victory show-up to the result step.
  float showUITime = 0.5f;
  Engine::Ref<Engine::PlayableDirector> playableDirector;
  std::vector<Engine::Ref<Engine::VirtualCamera>> virtualCamera;

  // The editor's reset hook: the authored values stay.
  void Reset();
};

}  // namespace Veyrun
