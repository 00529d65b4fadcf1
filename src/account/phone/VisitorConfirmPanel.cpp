/*
 * Asks the login server for a visitor account and passes the issued name and password to the
 * account screen. A press on the button goes through BtnClick to SendPkt, which waits for the
 * answer and gives a usable one to OnReply. Start hides the login scene's account entry and
 * RemovePanel shows it again, so the two belong together.
 */
#include "account/phone/VisitorConfirmPanel.h"

#include <nlohmann/json.hpp>

#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/phone/PhoneCode.h"
#include "base/HotFix.h"
#include "base/OutsideText.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void VisitorConfirmPanel::Start() {
  VEYRUN_HOTFIX(&VisitorConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<VisitorConfirmPanel> self(this);
  BindClick(btnVisitorLogin.Get(), [self](Engine::GameObject* clicked) {
    if (VisitorConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  PhoneCode::ShowAccountEntry(false);
}

void VisitorConfirmPanel::RemovePanel() {
  VEYRUN_HOTFIX(&VisitorConfirmPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  PhoneCode::ShowAccountEntry(true);
}

// Presses from any other object are dropped, and an empty address ends the press without a
// request.
void VisitorConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&VisitorConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnVisitorLogin.Get()) return;
  std::string url = LoginService::Instance().Url(LoginRequests::kVisitor, {});
  if (!url.empty()) StartCoroutine(SendPkt(std::move(url)));
}

Engine::Routine VisitorConfirmPanel::SendPkt(std::string url) {
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), &LoginRequests::kVisitor, &reply);
  if (reply) OnReply(*reply);
}

void VisitorConfirmPanel::OnReply(const Json& reply) {
  VEYRUN_HOTFIX(&VisitorConfirmPanel::OnReply, this, reply);
  const std::string code = LoginService::TextOf(reply, "code");
  // Both texts must match: "YouKeReg" with a state other than "success" is refused just like a
  // foreign code. The code comes from the server, so it is escaped before it goes into the log.
  if (code != "YouKeReg" || LoginService::TextOf(reply, "state") != "success") {
    Engine::Debug::LogError("VisitorConfirmPanel: a reply with the code \"" + EscapeForLog(code) +
                            "\" that creates no account; ignored");
    return;
  }
  std::optional<std::string> userName = PhoneCode::Text(reply, "userName", "VisitorConfirmPanel");
  std::optional<std::string> passWord = PhoneCode::Text(reply, "passWord", "VisitorConfirmPanel");
  // Checked before either field is written, so the panel never holds a name without its password.
  if (!userName || !passWord) return;
  nickName = *userName;
  passward = *passWord;
  PhoneCode::ShowTip("注册成功。");
  // Runs before ClosePanel because it is given this panel's own strings. The `true` has the
  // account screen opened when it is not open yet.
  PhoneCode::FillAccountScreen(nickName, passward, true);
  ClosePanel(this);
  PhoneCode::ShowAccountEntry(false);
}

// The set-up function stores the panel id, and the close button is bound to the base class's list,
// so closing needs no handler in this class.
Prefab::Node VisitorConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&VisitorConfirmPanel::Describe);
  using namespace Prefab;
  return Node("VisitorConfirmPanel")
      .Add(Panel(0))
      .Add(Script<VisitorConfirmPanel>(
          [](VisitorConfirmPanel& panel) { panel.intPanelId = PANEL_ID::VisitorConfirmPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 400)),
          Node("btnClose").At(270, 170).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("btnVisitorLogin")
              .At(0, -100)
              .Add(Sprite().Size(240, 70))
              .Add(Button())
              .Bind(&VisitorConfirmPanel::btnVisitorLogin),
      });
}

}  // namespace Veyrun
