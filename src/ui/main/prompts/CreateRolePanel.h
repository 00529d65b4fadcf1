#pragma once
// The role naming dialog (screen 3002) a new player meets in the exploration NPC dialog: a name
// field, a random-name button and a confirm button. The name is checked here (empty, length,
// blocked words, characters) and sent with CreateRolePacket; the dialog closes only when the
// server accepts it (response 1002), then runs the opener's callback. The server filters names
// again: these checks only spare a refused request.

#include <cstdint>
#include <functional>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
}

namespace Veyrun {

class CreateRolePanel : public BasePanel {
 public:
  static constexpr int32_t kTemplateId = 1;
  static constexpr const char* kSuccessSound = "UI/33-szcg";

  // Authored.
  Engine::Ref<Ui::Input> txtUserName;
  Engine::Ref<Engine::GameObject> btnCreate;
  Engine::Ref<Engine::GameObject> btnRandom;
  Engine::Ref<Engine::GameObject> txtWarn;

  // Run once the role is named; absent when the opener gave none.
  std::function<void()> cb;

  void Create(std::function<void()> callback);
  void Start() override;
  void OnDestroy() override;

  void BtnClick(Engine::GameObject* btn);
  // Listener of response 1002.
  void CreateRole(const Payload& obj);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
