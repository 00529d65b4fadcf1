#pragma once
// Camera shakes: a trigger on an effect asset asks the battle camera's shaker for a shake when
// its object starts; the shaker moves its camera's local position on the camera's local x and z
// axes. Shakes run on engine game time every rendered frame, whatever the battle speed or
// pause, and draw from the engine's random, never the battle's. Delayed starts wait on the
// rendered-frame timeline, owned by the shaker's object, so they go with it.
//
// SC_shakeCamera jitters around its rest position with an amplitude shaped by a curve;
// ShakeCamera2 takes diagonal steps from a bag of four directions, so each full bag comes back
// to where it began. Either kind ends exactly at its rest position. A step is taken only when
// the time since the last step strictly exceeds 1 / fps; an fps of 0 or less takes none (logged
// with the request) and the shake still ends at rest.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

// The jitter shaker on the battle camera.
class SC_shakeCamera : public Engine::Behaviour {
 public:
  float shakeTime = 1;  // remaining
  float fps = 30;
  float frameTime = 0.03f;  // since the last step
  float shakeX = 0.04f;
  float shakeY = 0.04f;
  float delayTime = 0.1f;
  Engine::Ref<Engine::Camera> cam;  // asset
  bool isshakeCamera = false;
  float init_shakeTime = 1;
  float init_fps = 30;
  float init_frameTime = 0.03f;
  float init_shakeX = 1;
  float init_shakeY = 1;
  // The amplitudes over the step count; the motion does not read them.
  float shakeDeltaX = 0.02f;
  float shakeDeltaY = 0.02f;
  Engine::AnimationCurve ac;
  Engine::Vector3 initV3;  // the rest position

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // A new request replaces a running shake's values at once; its start reads the rest again.
  void ShakeCamera(float p_shakeTime, float p_fps, float p_frameTime, float p_shakeX, float p_shakeY, float p_delayTime,
                   const Engine::AnimationCurve& curve);
  // Also the delayed call; the argument is not used.
  void StartShake(const Payload& obj);
};

// The step shaker on the battle camera.
class ShakeCamera2 : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> cam;  // asset
  float maxY = 5;                   // z amplitude of a step
  float maxX = 1;                   // x amplitude of a step
  float totalTime = 1;              // remaining
  float fps = 30;
  float rnd = 1;  // stored, not used
  int32_t zpIndex = 0;
  float zpSub = 0;  // not used
  float initTime = 1;
  float frameTime = 0.03f;
  bool isshakeCamera = false;
  Engine::Vector3 v3;  // the rest position
  // Directions still to draw: 0 (+x, +z), 1 (+x, -z), 2 (-x, -z), 3 (-x, +z).
  std::vector<int32_t> indexs;

  void Update() override;
  void OnDestroy() override;
  // Reads the rest position now and starts on a later rendered frame, even with no delay.
  void ShakeCamera(float p_maxY, float p_maxX, float p_totalTime, float p_fps, float p_delayTime, float p_rnd);
  // A one-second shake at once with the stored amplitudes.
  void ShakeCamera();
  void StartShake(const Payload& obj);
};

// On an effect asset: a jitter shake of the battle camera when the object starts.
class CameraShake : public Engine::Behaviour {
 public:
  float shakeTime = 1;
  float fps = 30;
  float frameTime = 0.03f;
  float shakeX = 0.04f;
  float shakeY = 0.04f;
  float delayTime = 0.1f;
  Engine::AnimationCurve animationCurve;

  void Start() override;
};

// On an effect asset: a step shake of the battle camera when the object starts.
class CameraShake2 : public Engine::Behaviour {
 public:
  float maxY = 50;
  float maxX = 10;
  float totalTime = 1;
  float fps = 30;
  float delayTime = 0.1f;
  float rnd = 1;

  void Start() override;
};

}  // namespace Veyrun
