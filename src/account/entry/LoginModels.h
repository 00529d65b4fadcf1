#pragma once
// A component of the login scene that outlives it: when it starts it becomes the process-wide
// instance and its object survives scene loads, until the loading screen hands it back
// (HandBack), after which the next scene load takes it; logout destroys it (DestroyInstance).
// It holds no state of its own.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class LoginModels : public Engine::Behaviour {
 public:
  static Engine::Ref<LoginModels> instance;

  void Start() override;
  void OnDestroy() override;

  // The loading screen, just before it activates the next scene: from then on the object no
  // longer outlives a scene load.
  void HandBack();
  // Logout: the instance's object goes.
  static void DestroyInstance();

 private:
  int loadListener_ = -1;
};

}  // namespace Veyrun
