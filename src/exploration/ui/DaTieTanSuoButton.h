#pragma once
// The smithing button on the exploration screen: the hammers in the bag, one of three looks by
// their count (below 10, below 20, 20 and more), refreshed on every bag answer (1003); a tap
// opens the smithing screen (157) by its id, which the layer above registers.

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

class DaTieTanSuoButton : public Engine::Behaviour {
 public:
  static constexpr int32_t kHammerItem = 10037;

  // The hammers in the bag: the count of its first hammer record, 0 without one.
  static int32_t HammerCount();

  // Laid out in the screen's row of shop buttons.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objState1, objState2, objState3;
  Engine::Ref<Ui::Label> txtTieChui;

  void Start() override;
  void OnDestroy() override;
  void OnPackage(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
