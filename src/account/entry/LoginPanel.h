#pragma once
// The account screen (1): account name and password, the user-agreement box with its two
// documents, and the buttons for phone registration, a forgotten password, a visitor account
// and the QQ, WeChat and games-platform logins. Which buttons show depends on the build and on
// store review; the visible platform buttons are centred in one row.

#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfCheckBox;

class LoginPanel : public BasePanel {
 public:
  // The test account's open id, for the QQ and WeChat buttons of the developer build.
  std::string openid;
  Engine::Ref<Ui::Input> roleName;
  Engine::Ref<Ui::Input> passWord;
  Engine::Ref<Ui::Widget> widiget;
  Engine::Ref<Engine::GameObject> btnQQLogin;
  Engine::Ref<Engine::GameObject> btnWeixinLogin;
  Engine::Ref<Engine::GameObject> btnTapTapLogin;
  Engine::Ref<Engine::GameObject> btnLogin;
  Engine::Ref<Engine::GameObject> btnReg;
  Engine::Ref<Engine::GameObject> btnForget;
  Engine::Ref<Engine::GameObject> btnYouKe;
  Engine::Ref<SelfCheckBox> checkAgreement;
  Engine::Ref<Engine::GameObject> btnAgreement;
  Engine::Ref<Engine::GameObject> btnPrivateRule;
  Engine::Ref<Ui::Widget> widgetQQLogin;
  Engine::Ref<Ui::Widget> widgetWeixinLogin;
  Engine::Ref<Ui::Widget> widgetTapTapLogin;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Button visibility, layout, click routing and the saved name and password.
  void Init();
  // The agreement box: remembered on build 1 with an ad tag starting "ad", else ticked.
  void InitCheckBox();
  void OnSelect(SelfCheckBox* box);
  // Centres the visible platform buttons in one row, 20 units apart.
  void FitButton();
  void BtnClick(Engine::GameObject* btn);
  // Fills both inputs (the visitor and password-reset screens).
  void ChangeUserName(const std::string& name, const std::string& password);

#if VEYRUN_DEV_TOOLS
  // Developer shortcut: the typed name and password become the saved account, and the
  // enter-game screen opens without asking the login server.
  void DirectConnect();
#endif

  static Prefab::Node Describe();

 private:
  // Whether the box is ticked; else the tip and false.
  bool Agreed(const char* tip);
};

}  // namespace Veyrun
