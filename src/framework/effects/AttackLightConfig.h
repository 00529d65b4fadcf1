#pragma once
// The attack lights of a model: each light belongs to the animation state of the same index
// and starts when that state is played. The battle presentation gives the lights their timing.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Trackable.h"

namespace Veyrun {

class LightBase : public Engine::Behaviour {
 public:
  // Seconds of light time since the start; 0 when not playing.
  float tempTime = 0;
  // 0 waiting, 1 showing, 2 ended.
  int32_t nowBfState = 0;

  // Starts the light's clock.
  virtual void StartPlay();
};

class AttackLightConfig : public Engine::Behaviour {
 public:
  std::vector<std::string> animationNames;
  // Entry i belongs to animationNames[i].
  std::vector<Engine::Ref<LightBase>> lights;
  // The state whose lights were started last.
  std::string tempNowAni;

  // Starts every light paired with `state`; a state without a light changes nothing.
  void PlayLight(const std::string& state);
};

}  // namespace Veyrun
