#pragma once
// Registration by phone with an SMS code (screen 1175, from the account screen), or the binding
// of a visitor account to a phone (screen 1176, from the settings screen, with `nickName` the
// visitor's name: the account playing now unless the opener names another). The code comes in two steps, the second
// from the first's reply; a code sent starts the shared 60 s lock and the caption's countdown. The code button is off
// while a code request is on its way, so two presses never ask twice.
//
// A registration or binding that succeeds saves the new account. In the login scene it then
// logs in on the quick-start road once the chosen server is open (else the pre-download dialog,
// then the account screen again); inside the game it keeps the saved account and stays there.
// Requests are routines of this screen: hiding or destroying it stops them.

#include <string>

#include "base/Json.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct LoginRequest;

class RegisterMobilePanel : public BasePanel {
 public:
  static constexpr const char* kCodeCaption = "获取验证码";

  Engine::Ref<Engine::GameObject> btnCode;
  Engine::Ref<Engine::GameObject> btnReg;
  Engine::Ref<Ui::Input> inputPhone;
  Engine::Ref<Ui::Input> inputPassword;
  Engine::Ref<Ui::Input> inputCode;
  Engine::Ref<Ui::Label> txtCountDown;
  // The visitor account being bound; empty for a new account.
  std::string nickName;

  void CreateNickName(const std::string& name);
  void Start() override;
  void OnDestroy() override;
  // The base close; then, for a new account, the account screen again.
  void ClickCloseBg(Engine::GameObject* goObj) override;
  void BtnClick(Engine::GameObject* btn);
  // The countdown, a rendered-frame hook from a sent code until the lock runs out.
  void OnFrame();

  // Replies on the main thread: to code step 1, and to code step 2, the registration or the binding.
  // The address of code step 2 from step 1's reply; "" when there is none.
  std::string OnCodeReply(const Json& reply, const std::string& phone);
  void OnReply(const Json& reply);

  // The screen of `panelId` (1175 or 1176).
  static Prefab::Node Describe(int32_t panelId);

 private:
  Engine::Routine GetCode(std::string url, std::string phone);
  Engine::Routine SendPkt(std::string url, const LoginRequest* sent);
  void OnRegistered(const std::string& userName, const std::string& passWord);

  bool codeRequested_ = false;  // a code request is on its way
  bool counting_ = false;       // the countdown is hooked
};

}  // namespace Veyrun
