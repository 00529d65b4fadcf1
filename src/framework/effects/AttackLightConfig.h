#pragma once
// The attack lights of a model: each light belongs to the animation state of the same index
// and starts when that state is played. A light shows after its delay and hides once its time
// is up, both counted on the fixed step at the shown battle's play speed (taken at the start;
// while showing it follows changes; a light started while paused waits for the battle to go
// on). Lights are hidden until played and stop stepping when the model goes.

#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class ParticleSystem;
}

namespace Veyrun {

class LightBase : public Engine::Behaviour {
 public:
  static constexpr int32_t kWaiting = 0;
  static constexpr int32_t kShowing = 1;
  static constexpr int32_t kEnded = 2;

  // Seconds from the start of the animation to the end of the light, and to its appearance.
  float lightTime = 0;
  float delayTime = 0;
  // The play speed applied to the particle systems.
  float tempSpeed = 1;
  std::vector<Engine::Ref<Engine::ParticleSystem>> phyDgs;
  int32_t nowBfState = kWaiting;
  // Seconds of light time since the start; 0 when not playing.
  float tempTime = 0;

  void Start() override;

  // Starts (or restarts) the light's clock.
  virtual void StartPlay();
  // Ends a playing light, early or at its end; nothing when it is not playing.
  virtual void StopPlay();
  // The end of the delay: shows the light. The argument is not read.
  virtual void DelayPlay(const Payload& obj);
  // Hides the light. The argument is not read.
  virtual void EndPlay(const Payload& obj);
  // Leaves the fixed-step hooks.
  virtual void Destroy();

  // One fixed step of the light's clock.
  void LightStep();

 protected:
  void Gather();
  void ApplySpeed();
};

class AttackLightConfig : public Engine::Behaviour {
 public:
  std::vector<std::string> animationNames;
  // Entry i belongs to animationNames[i]; only indices both arrays have count.
  std::vector<Engine::Ref<LightBase>> lights;
  // The state whose lights were started last.
  std::string tempNowAni;

  void OnDestroy() override;

  // Starts every light paired with `state`; a state without a light changes nothing.
  void PlayLight(const std::string& state);
  // Stops every light of the state started last.
  void InterruptLight();

 private:
  size_t Paired();
  bool warnedUneven_ = false;
};

}  // namespace Veyrun
