#pragma once
// An attack light that, instead of showing, drops a separate effect into battle space once its
// delay (engine time, not the battle speed) has passed, and hides itself. A dropped effect is
// not recalled: stopping does nothing, and an interrupted light still drops its effect.

#include "framework/effects/AttackLightConfig.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class WithEffect : public LightBase {
 public:
  // The effect template dropped at this object's position.
  Engine::Ref<Engine::GameObject> withEffect;

  void Start() override;
  void StartPlay() override;
  void StopPlay() override;
  void DelayPlay(const Payload& obj) override;
  void EndPlay(const Payload& obj) override;
  void Destroy() override;
};

}  // namespace Veyrun
