#pragma once
// The phone-number reward (screen 143): a new player registers a phone number with an SMS code
// at the login server, then claims the reward from the logic server. The code comes in two
// steps, the second from the first's reply; a code sent starts the 60 s lock that every code
// screen shares (DataPool.codeTime). The registered number lives in DataPool.adPhone, so the
// claim group shows again on reopening. Opening the screen marks its red dot seen.
//
// Each login-server step is a routine of this screen: closing it drops the request, and a reply
// after that is never read. Replies are logged with phone numbers, codes and signs hidden; the
// request addresses are never logged. The reward closes the screen once the role record shows
// it taken.

#include <string>

#include "base/Json.h"
#include "core/DropVo.h"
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

class DropItem;

class MobileADPanel : public BasePanel {
 public:
  static constexpr const char* kCodeCaption = "获取验证码";
  static constexpr const char* kRedPointSuffix = "_MobileADRedPoint";
  static constexpr int32_t kRewardDiamonds = 2000;

  Engine::Ref<Ui::Input> inputPhone;
  Engine::Ref<Ui::Input> inputCode;
  Engine::Ref<Engine::GameObject> btnCode;
  Engine::Ref<Engine::GameObject> btnReg;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<Engine::GameObject> objWeiFaSong;
  Engine::Ref<Engine::GameObject> objYiFaSong;
  Engine::Ref<DropItem> dropItem;
  DropVo dropVo;

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // The code button's caption, every rendered frame.
  void OnFrame();
  void OnRoleInfo(const Payload& payload);

  // Replies on the main thread. The address of the code's confirmation from the code request's
  // reply; "" when the reply asks for none.
  std::string OnCodeReply(const Json& reply, const std::string& phone);
  void OnCodeUseReply(const Json& reply, const std::string& phone);
  void OnCheckReply(const Json& reply, const std::string& phone, const std::string& code);

  static Prefab::Node Describe();

 private:
  Engine::Routine GetCode(std::string url, std::string phone);
  Engine::Routine Register(std::string url, std::string phone, std::string code);

  bool codeRequested_ = false;  // a code request is on its way
  bool registering_ = false;    // a registration is on its way
  bool listening_ = false;
};

}  // namespace Veyrun
