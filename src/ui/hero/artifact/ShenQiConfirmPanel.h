#pragma once
// The artifact quest start confirm (252): OK asks the server to start the hero's quest and can
// be used once; the next quest state (1096) closes the screen.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class ShenQiConfirmPanel : public BasePanel {
 public:
  int32_t heroTemplateId = 0;
  Engine::Ref<Engine::GameObject> btnOK, btnCancel;

  static Prefab::Node Describe();

  // Not the base start step: the screen is never marked as started.
  void Start() override;
  void OnDestroy() override;
  void Create(int32_t heroTemplateId);
  void Show(const Payload& unused);
  void BtnClick(Engine::GameObject* button);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
