#pragma once
// The side task list of the exploration screen.
// For now it only keeps the exploration scene the main screen hands it once the scene exists.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoSmallTaskComponent : public Engine::Behaviour {
 public:
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;

  void Init(TanSuo3DScene* scene);
};

}  // namespace Veyrun
