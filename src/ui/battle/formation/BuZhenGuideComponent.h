#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class BuZhenScene;

// The drag tutorial over the formation scene.
class BuZhenGuideComponent : public Engine::Behaviour {
 public:
  Engine::Ref<BuZhenScene> scene;
  void Init(BuZhenScene* scene);
};

}  // namespace Veyrun
