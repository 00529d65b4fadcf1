#pragma once
// Toolkit tweens played as one group, whose length screens wait for; a flag that a tween's
// finish sets; and a toolkit tween that moves only the y coordinate.

#include <functional>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Tween.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class TweenController final : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Ui::Tweener>> tws;
  // Authored; on creation the longest of itself and every tween's delay + duration.
  float duration = 0;

  void Awake() override;
  void PlayForward();
  void PlayReverse();
  void Finish();
  void ResetToBeginning();
  float GetDuration() const { return duration; }

 private:
  void Each(void (Ui::Tweener::*operation)());
};

class TweenFinished final : public Engine::Behaviour {
 public:
  bool hadFinished = false;
  void FinishTween() { hadFinished = true; }
};

using CallBackFunctionWithVector3 = std::function<void(Engine::Vector3)>;

class TweenPositionY final : public Ui::Tweener {
 public:
  float from = 0;
  float to = 0;
  bool worldSpace = false;
  // Told every new position before it is set.
  CallBackFunctionWithVector3 UpdateDelegate;

  // The world position when `worldSpace`, else the local one.
  Engine::Vector3 value() const;
  void SetValue(Engine::Vector3 position);
  void SetStartToCurrentValue() override { from = value().y; }
  void SetEndToCurrentValue() override { to = value().y; }
  void SetCurrentValueToStart();
  void SetCurrentValueToEnd();

  // A toolkit position tween on `go` from where it stands to `pos`; a duration of 0 or less
  // jumps to the end and leaves that tween disabled.
  static Ui::TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos);
  static Ui::TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, bool worldSpace);

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace Veyrun
