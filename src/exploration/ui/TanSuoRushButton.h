#pragma once
// The rush button: the avatar dashes forward at the cost of energy that refills over time.
// For now it only keeps the exploration scene the main screen hands it once the scene exists.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoRushButton : public Engine::Behaviour {
 public:
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;

  void Init(TanSuo3DScene* scene);
};

}  // namespace Veyrun
