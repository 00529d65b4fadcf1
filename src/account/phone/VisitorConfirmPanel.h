#pragma once
// A visitor account with one press (screen 192, over the account screen): the login server
// issues its name and password, which go into the account screen's inputs; the player then logs
// in there. The account entry is hidden while this screen is open and shown again whenever it
// closes. The request is a routine of this screen.

#include <string>

#include "base/Json.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class VisitorConfirmPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnVisitorLogin;
  // The issued name and password.
  std::string nickName;
  std::string passward;

  void Start() override;
  // The base remove step, then the account entry again.
  void RemovePanel() override;
  void BtnClick(Engine::GameObject* btn);
  void OnReply(const Json& reply);

  static Prefab::Node Describe();

 private:
  Engine::Routine SendPkt(std::string url);
};

}  // namespace Veyrun
