#pragma once
// One camera shake's settings, played through the scene camera's shaker.

#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class SC_shakeCamera;

class DaTieCameraShake : public Engine::Behaviour {
 public:
  Engine::Ref<SC_shakeCamera> shakeCamera;
  float shakeTime = 1;
  float fps = 30;
  float frameTime = 0.03f;
  float shakeX = 0.04f;
  float shakeY = 0.04f;
  float delayTime = 0.1f;
  Engine::AnimationCurve animationCurve;

  void ShakeCamera();
};

}  // namespace Veyrun
