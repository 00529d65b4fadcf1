#pragma once
// The story skip control of the exploration main screen: while a story sequence holds the
// world's view, a start button opens a small group with the skip button; a skip tells the world
// to skip the sequence. The group closes itself after 3 s, or on a second tap of the start
// button.

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoJuQingSkipComponent : public Engine::Behaviour {
 public:
  static constexpr float kHideDelay = 3;

  // ---- Fields, in the order of their table.
  float skipTime = 2;                     // not used
  Engine::Ref<Ui::Label> txtDesc;         // not used
  Engine::Ref<Engine::GameObject> groupSkip;
  Engine::Ref<Engine::GameObject> btnStartSkip;
  Engine::Ref<Engine::GameObject> btnSkip;
  float skipStartTime = 0;                // not used
  bool canSkip = false;

  void Start() override;
  void OnDestroy() override;

  // The start button is offered exactly while the view is locked.
  void Init(bool lockView);
  void OnMainTask(const Payload& obj = {});
  // Listener of TanSuoLockView (100053): a bool.
  void OnTanSuoLockView(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);
  void DelayHide(const Payload& obj = {});
};

}  // namespace Veyrun
