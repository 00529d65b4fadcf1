#pragma once
// The blob shadow under a 3D model (formation, exploration and the small walkable maps): the blob
// shows only at the lower shadow qualities, where the renderer casts no real shadows. It starts
// hidden; the owner's `Init` (or `autoInit` on the first frame) applies the rule, and every shadow
// quality change applies it again to every plane at once.

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class ShadowPlane : public Engine::Behaviour {
 public:
  // From this shadow quality on the cameras render shadows and the blob stays hidden.
  static constexpr int kRealShadowQuality = 3;

  Engine::Ref<Engine::GameObject> shadowObj;  // template
  bool autoInit = false;                      // template: apply the rule on the first frame

  void Init();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnShadowQualityChange(const Payload& obj);
  bool subscribed_ = false;
};

}  // namespace Veyrun
