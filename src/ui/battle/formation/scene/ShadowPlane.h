#pragma once
// The blob shadow under a formation model: the blob shows only at the lower shadow qualities,
// where the renderer casts no real shadows.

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

  Engine::Ref<Engine::GameObject> blob;

  void Init();
};

}  // namespace Veyrun
