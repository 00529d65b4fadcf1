#pragma once
// The arrow at the screen's edge toward the tracked task's target.
// For now it only keeps the exploration scene the main screen hands it once the scene exists.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoTaskTrackingComponent2 : public Engine::Behaviour {
 public:
  Engine::Ref<TanSuo3DScene> tanSuoMap;

  void Init(TanSuo3DScene* scene);
};

}  // namespace Veyrun
