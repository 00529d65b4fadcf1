#pragma once
// Tweens on their own clocks: a list's content moved so that its panel's clip offset runs from
// one value to another (real time, so list springs ignore the game speed), a panel's clip offset
// set directly, and a camera's field of view (both on game time, stepped by a rendered-frame
// hook of the game that the tween adds when played).

#include <functional>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
}

namespace Veyrun::Ui {
class Panel;
class ScrollView;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TweenScrollView final : public Engine::Behaviour {
 public:
  Engine::Vector2 from;
  Engine::Vector2 to;
  float duration = 1;
  Engine::Ref<Ui::Panel> pn;
  Engine::Ref<Ui::ScrollView> scrollView;
  Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool useFixedUpdate = false;
  bool useFrameCenter = false;
  bool start = false;
  Engine::Vector3 delta;
  float startTime = 0;
  std::function<void()> onFinished;
  Engine::Vector3 startPosition;
  float lastProgress = 0;

  void PlayForward();
  // Stops where it is; what was left to go of the clip offset.
  Engine::Vector2 Stop();
  void ResetToBeginning();
  void SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }
  void DoUpdate();
  void FrameCenterUpdate() { DoUpdate(); }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool hooked_ = false;
  bool hookFixed_ = false;
};

// The shared pattern of the clip-offset and field-of-view tweens.
class GameTimeTween : public Engine::Behaviour {
 public:
  float duration = 1;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Set, the tween never advances.
  bool useFixedUpdate = false;
  bool start = false;
  float startTime = 0;
  std::function<void()> onFinished;

  void PlayForward();
  void Stop() { start = false; }
  void ResetToBeginning();
  void SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }
  void OnDestroy() override;

 protected:
  // Value at `from`, `from` + delta × p, `to`.
  virtual void ApplyFrom() = 0;
  virtual void ApplyProgress(float p) = 0;
  virtual void ApplyTo() = 0;

 private:
  void Step();
};

class TweenOffset final : public GameTimeTween {
 public:
  Engine::Vector2 from;
  Engine::Vector2 to;
  Engine::Vector2 delta;
  Engine::Ref<Ui::Panel> pn;

 protected:
  void ApplyFrom() override;
  void ApplyProgress(float p) override;
  void ApplyTo() override;
};

class TweenCameraView final : public GameTimeTween {
 public:
  float from = 60;
  float to = 60;
  float delta = 0;
  Engine::Ref<Engine::Camera> cam;

 protected:
  void ApplyFrom() override;
  void ApplyProgress(float p) override;
  void ApplyTo() override;
};

}  // namespace Veyrun
