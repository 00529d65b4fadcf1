#pragma once
// A building of the home city: the feature screen it opens, and the camera's flight to it and
// back along the scene's path on the scene's cart. The building only borrows the rig for the
// flight it runs; the scene makes sure one flight runs at a time.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class DollyCart;
class SmoothPath;
class Transform;
class VirtualCamera;
}  // namespace Veyrun::Engine

namespace Veyrun {

class HomeCityButton : public Engine::Behaviour {
 public:
  using OnFinish = std::function<void(HomeCityButton*)>;

  static constexpr const char* kFlyOutSound = "UI/21-zcjt-lj";
  static constexpr const char* kFlyBackSound = "UI/22-zcjt-th";

  // ---- Authored.
  std::string panelIdString;
  float totalTime = 0.5f;
  Engine::AnimationCurve animationCurveLook = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::Ref<Engine::Transform> lookTarget;
  Engine::Ref<Engine::Transform> followTarget;

  // ---- Run time.
  int32_t panelId = 0;  // 0 until started, and for a name that is no screen
  OnFinish onFinish;
  float startTime = 0;
  Engine::Ref<Engine::SmoothPath> path;
  Engine::Ref<Engine::DollyCart> dollyCart;
  Engine::Ref<Engine::VirtualCamera> vCamera;
  Engine::Vector3 lookAtOriginPosition;
  Engine::Vector3 lookAtStartPosition;

  void Start() override;
  void OnDestroy() override;

  // Whether the building can fly: both of its points are there.
  bool HasTargets() const;
  void PlayAnim(Engine::DollyCart* cart, Engine::VirtualCamera* camera, Engine::SmoothPath* rigPath, OnFinish finish,
                Engine::Vector3 lookAtStart);
  void PlayBack(Engine::DollyCart* cart, Engine::VirtualCamera* camera, OnFinish finish, Engine::Vector3 lookAtStart);
  void OnFrame();
  void OnFrame2();
  void GetCenterPosition();
  void ResetOriginPos();

 private:
  // Normalised flight time; a flight time that is not above 0 has ended at once.
  float FlightTime() const;
};

}  // namespace Veyrun
