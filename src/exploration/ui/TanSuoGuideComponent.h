#pragma once
// Guide markers over the exploration world's cells and the avatar's title.
// For now it only keeps the exploration scene the main screen hands it once the scene exists.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoGuideComponent : public Engine::Behaviour {
 public:
  Engine::Ref<TanSuo3DScene> tansuoMap;

  void Init(TanSuo3DScene* scene);
};

}  // namespace Veyrun
