#pragma once
// A speech bubble over a 3D object: a label with a scale tween that follows the object on
// screen after every frame, shows a line, may play the matching voice (channel 2, "Talk/"), and
// closes after the voice or after a reading time that grows with the text (UTF-16 units). Its
// delayed calls are owned by its object, so none runs once the bubble is gone.

#include <functional>
#include <string>
#include <string_view>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TalkBubble : public Engine::Behaviour {
 public:
  float speed = 0.2f;  // seconds per UTF-16 unit
  Engine::Ref<Ui::Label> uilabel;
  Engine::Ref<Ui::TweenScale> ts;
  std::function<void()> callback;
  Engine::Ref<Engine::Transform> followedTrans;
  // None: the 3D scene stack's main camera.
  Engine::Ref<Engine::Camera> followedCamera;
  Engine::Vector3 offset;
  Engine::Ref<Engine::AudioSource> audioSource;

  void Init(Engine::Transform* followed, Engine::Camera* camera, Engine::Vector3 offsetValue);
  void FollowTransform(Engine::Transform* followed);
  void Play(const std::string& str, bool autoStop, std::function<void()> onClosed, const std::string& audioPath);
  void AutoStop(const Payload& obj);
  void Stop(bool destroy);
  void ForceStop();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void DestroyStep(const Payload& obj);
  void CallbackStep(const Payload& obj);
  float TweenDuration() const;
  bool warnedScale_ = false;
};

}  // namespace Veyrun
