#pragma once
// A new password set by phone with an SMS code (screen 190, over the account screen). The code
// comes in two steps and starts the shared 60 s lock (no countdown here); the code button is
// off while a code request is on its way. A reset that succeeds puts the account's name and new
// password into the open account screen. Two warnings follow the fields' focus: a password too
// short, and a confirmation that differs. Requests are routines of this screen.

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

class PasswordResetPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnReg;
  Engine::Ref<Engine::GameObject> btnYanZhengMa;
  Engine::Ref<Ui::Input> inputPhone;
  Engine::Ref<Ui::Input> inputPassword;
  Engine::Ref<Ui::Input> inputCode;
  Engine::Ref<Ui::Input> inputConfirm;
  Engine::Ref<Ui::Label> txtWarn1;  // the password is too short
  Engine::Ref<Ui::Label> txtWarn2;  // the password and its confirmation differ
  std::string phoneNumber;

  void Create(const std::string& phone);
  void Start() override;
  // Told apart by their object names, "btnReg" and "btnYanZhengMa".
  void BtnClick(Engine::GameObject* btn);
  // A text field gained (true) or lost focus.
  void InputSelect(Engine::GameObject* obj, bool selected);

  // Replies on the main thread: to code step 1, and to code step 2 or the reset.
  // The address of code step 2 from step 1's reply; "" when there is none.
  std::string OnCodeReply(const Json& reply, const std::string& phone);
  void OnReply(const Json& reply);

  static Prefab::Node Describe();

 private:
  Engine::Routine GetCode(std::string url, std::string phone);
  Engine::Routine SendPkt(std::string url, const LoginRequest* sent);
  void CheckMismatch();

  bool codeRequested_ = false;
};

}  // namespace Veyrun
