#pragma once
// The walking-speed button of the exploration screen: steps the avatar's speed factor through 1
// to `maxSpeed`, stores it per account and server, and has the avatar re-read it. Shown once main
// task 1 is finished. The battle win panel presses it after the first story battle.

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoSpeedUpButton : public Engine::Behaviour {
 public:
  static constexpr int32_t kUnlockTaskId = 1;

  // Laid out in the screen's top row.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtSpeed;
  int32_t maxSpeed = 2;
  int32_t nowSpeed = 1;

  void Start() override;
  void OnDestroy() override;

  void BtnClick(Engine::GameObject* button);
  // Reads the stored factor and shows it.
  void ShowView();
  // Shown while main task 1 is finished.
  void OnMainTask(const Payload& obj = {});
};

}  // namespace Veyrun
