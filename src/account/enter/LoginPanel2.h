#pragma once
// The enter-game screen (screen 19): the chosen server with its new or hot marker, the server
// list, the agreement box, and on "enter" the last steps before the game: the chosen server's
// opening time, the real-name step of the anti-addiction service with the real-name request to
// the login server, then the logic-server connection 0.1 s after "登录成功。".
//
// The games-platform quick start runs the same steps with the screen hidden: it asks about a
// pending cancellation and checks the opening time first, so a cancellation is never withdrawn
// unasked; declining either returns to the account entry.
//
// The real-name requests run on the login manager (a hidden screen runs no routines) and are
// answered only while this screen lives. No number, name or query reaches the log.
//
// Children: "btnServerList" with the label "serverName", "groupXin", "groupHuo", "btnLogin",
// the check box "checkAgreement", "btnAgreement" and "btnPrivateRule".

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class SelfCheckBox;

class LoginPanel2 : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/LoginPanel/LoginPanel2";
  // The player preference of the agreement box, shared with the account screen.
  static constexpr const char* kCheckAgreementKey = "checkAgreement";

  Engine::Ref<Engine::GameObject> btnServerList;
  Engine::Ref<Ui::Label> serverName;
  Engine::Ref<Engine::GameObject> groupXin;
  Engine::Ref<Engine::GameObject> groupHuo;
  Engine::Ref<Engine::GameObject> btnLogin;
  Engine::Ref<SelfCheckBox> checkAgreement;
  Engine::Ref<Engine::GameObject> btnAgreement;
  Engine::Ref<Engine::GameObject> btnPrivateRule;

  void Start() override;
  void OnDestroy() override;

  void InitCheckBox();
  void OnSelect(SelfCheckBox* box);
  void ChangeServerState();
  // Listener of SDKLogout (100030).
  void OnSDKLogout(const Payload& ignored);
  // Called by the account entry once the screen exists.
  void InitTapQuickLogin(bool tapQuickLogin);
  void BtnClick(Engine::GameObject* btn);
  // The continuation of the anti-addiction service's real-name step; `result` may be null.
  void CheckRealName(const Json* result);
  // The real-name reply, for the age the request sent.
  void OnRealNameReply(const Json& reply, int32_t age);
  void LinkServer();

  static Prefab::Node Describe();

 private:
  // The anti-addiction service's real-name step, continued by CheckRealName while this lives.
  void AskRealName(int32_t age);
  // Sends the real-name request for `age`; its reply comes to OnRealNameReply.
  void SendRealNamePkt(std::string url, int32_t age);
  // The extra real-name query with empty fields; its reply is not read.
  void SendRealNameQuery();
  // An accepted real name: the age on record, the limits, and into the game unless kicked out.
  void AcceptRealName(int32_t age, bool tip);
  // Closes this screen and shows the account entry again.
  void BackToAccountEntry();
};

}  // namespace Veyrun
