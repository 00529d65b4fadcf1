#pragma once
// A hint on the exploration joystick once its guide is done: the tip fades in beside the stick,
// which moves to `tipPosition`; the first move of the stick hides the tip and switches the
// stick's state button. Nothing raises the hint yet: the exploration screen calls OnOpenSystem
// when it wants it (Test shows it unconditionally).

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/SelfJoyStick.h"

namespace Veyrun::Ui {
class Tweener;
}

namespace Veyrun {

class JoystickGuide : public Engine::Behaviour {
 public:
  // The guide whose end lets the hint show.
  static constexpr int32_t kJoystickGuideId = 31;
  static constexpr float kUnsubscribeDelay = 0.1f;

  void Awake() override;
  void OnDestroy() override;

  void OnOpenSystem(const Payload& obj);
  void OnJoyStickMove(Engine::Vector3 direction, float length);
  void Test();

  // Authored.
  Engine::Ref<SelfJoyStick> joyStick;
  Engine::Ref<Ui::Tweener> tweenAlpha;
  Engine::Ref<Engine::GameObject> objTip;
  Engine::Vector3 tipPosition;

 private:
  void Show();
  void StopListening(const Payload& obj);

  bool hooked_ = false;
  SelfJoyStickCallBack ownMove_;
};

}  // namespace Veyrun
