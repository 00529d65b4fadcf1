/*
 * Drives a password reset by phone code. Asking for a code takes two requests: the first reply
 * carries a "codedata" value that the second sends back, and only the second reply confirms the
 * sending. The reset itself is a third, separate request with the code and the new password. The
 * last two share one send coroutine and one reply handler, which tells them apart by the reply's
 * "code" field. On success the new credentials go to the account screen and this one closes.
 */
#include "account/phone/PasswordResetPanel.h"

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
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;
using PhoneCode::ValueOf;

namespace {

void ShowWarning(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* warning = label.Get()) warning->gameObject()->SetActive(shown);
}

Engine::GameObject* ObjectOf(const Engine::Ref<Ui::Input>& input) { return input ? input->gameObject() : nullptr; }

}  // namespace

void PasswordResetPanel::Create(const std::string& phone) {
  VEYRUN_HOTFIX(&PasswordResetPanel::Create, this, phone);
  phoneNumber = phone;
}

void PasswordResetPanel::Start() {
  VEYRUN_HOTFIX(&PasswordResetPanel::Start, this);
  BasePanel::Start();
  // Both sets of handlers hold this reference, so a click or selection event that comes after the
  // panel is gone is dropped.
  Engine::Ref<PasswordResetPanel> self(this);
  for (Engine::GameObject* button : {btnReg.Get(), btnYanZhengMa.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (PasswordResetPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  for (Engine::GameObject* field : {ObjectOf(inputPassword), ObjectOf(inputCode), ObjectOf(inputConfirm)})
    if (field)
      Ui::EventListener::Get(field)->onSelect = [self](Engine::GameObject* obj, bool selected) {
        if (PasswordResetPanel* panel = self.Get()) panel->InputSelect(obj, selected);
      };
  ShowWarning(txtWarn1, false);
  ShowWarning(txtWarn2, false);
}

// Buttons are told apart by object name, so the node names "btnYanZhengMa" and "btnReg" in
// Describe must stay equal to the strings here.
void PasswordResetPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&PasswordResetPanel::BtnClick, this, btn);
  if (!btn) return;
  // Read once per click and handed on by value, so both code requests use the same number even if
  // the field is edited while they run.
  const std::string phone = ValueOf(inputPhone);
  if (btn->name() == "btnYanZhengMa") {
    // A second tap is ignored while a code request is under way. The number's format is checked
    // next, then the lock, and only then is a URL built.
    if (codeRequested_) return;
    if (!PhoneCode::IsPhoneNumber(phone)) {
      PhoneCode::ShowTip("手机号格式不正确。");
      return;
    }
    if (std::optional<std::string> tip = PhoneCode::LockTip()) {
      PhoneCode::ShowTip(*tip);
      return;
    }
    std::string url = LoginService::Instance().Url(LoginRequests::kPasswordResetCodeAsk, {phone, "getcodedata"});
    // An empty URL means there is no request to send, and the click ends without starting a
    // coroutine.
    if (!url.empty()) StartCoroutine(GetCode(std::move(url), phone));
    return;
  }
  if (btn->name() != "btnReg") return;
  const std::string password = ValueOf(inputPassword);
  if (password.empty()) {
    PhoneCode::ShowTip("密码不能为空。");
    return;
  }
  // An empty password has already been turned away, so two empty fields cannot pass as equal.
  if (password != ValueOf(inputConfirm)) {
    PhoneCode::ShowTip("密码与确认密码不同。");
    return;
  }
  std::string url = LoginService::Instance().Url(LoginRequests::kPasswordReset, {phone, ValueOf(inputCode), password});
  if (!url.empty()) StartCoroutine(SendPkt(std::move(url), &LoginRequests::kPasswordReset));
}

Engine::Routine PasswordResetPanel::GetCode(std::string url, std::string phone) {
  // Lives in the coroutine's frame, so it spans both requests and ends on every way out, including
  // the early returns.
  PhoneCode::CodeRequest inFlight(btnYanZhengMa.Get(), &codeRequested_);
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), &LoginRequests::kPasswordResetCodeAsk, &reply);
  if (!reply) co_return;
  std::string next = OnCodeReply(*reply, phone);
  if (next.empty()) co_return;
  // This reply goes to OnReply, where the code "find" shows the success tip. The first reply goes
  // to OnCodeReply, which shows none.
  co_await SendPkt(std::move(next), &LoginRequests::kPasswordResetCodeUse);
}

// Returns the URL of the second request, or an empty string to stop the exchange. The first reply
// must have the code "find" and a readable "codedata".
std::string PasswordResetPanel::OnCodeReply(const Json& reply, const std::string& phone) {
  VEYRUN_HOTFIX(&PasswordResetPanel::OnCodeReply, this, reply, phone);
  if (LoginService::TextOf(reply, "code") != "find") {
    // The code comes from the server, so it is escaped before it goes into the log.
    Debug::LogError("PasswordResetPanel: the code request's reply has the unexpected code \"" +
                    EscapeForLog(LoginService::TextOf(reply, "code")) + "\"; ignored");
    return {};
  }
  std::optional<std::string> codedata = PhoneCode::Text(reply, "codedata", "PasswordResetPanel");
  if (!codedata) return {};
  return LoginService::Instance().Url(LoginRequests::kPasswordResetCodeUse, {phone, "usecodedata", *codedata});
}

Engine::Routine PasswordResetPanel::SendPkt(std::string url, const LoginRequest* sent) {
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), sent, &reply);
  if (reply) OnReply(*reply);
}

// Handles "find" for a sent code and "findcheck" for the reset; other codes are logged and change
// nothing on the screen.
void PasswordResetPanel::OnReply(const Json& reply) {
  VEYRUN_HOTFIX(&PasswordResetPanel::OnReply, this, reply);
  const std::string code = LoginService::TextOf(reply, "code");
  if (code == "find") {
    PhoneCode::ShowTip("验证码已发送。");
    // Reached only for a confirmed sending, so a failed exchange does not mark a code as sent.
    PhoneCode::MarkSent();
    return;
  }
  if (code != "findcheck") {
    Debug::LogError("PasswordResetPanel: a reply with the unexpected code \"" + EscapeForLog(code) + "\"; ignored");
    return;
  }
  if (LoginService::TextOf(reply, "state") != "success") {
    PhoneCode::ShowTip("验证码有误。");
    return;
  }
  // Both values are read before either is used: if one is missing, the account screen stays
  // untouched and this panel stays open.
  std::optional<std::string> userName = PhoneCode::Text(reply, "userName", "PasswordResetPanel");
  std::optional<std::string> passWord = PhoneCode::Text(reply, "passWord", "PasswordResetPanel");
  if (!userName || !passWord) return;
  // The false means that only an account screen already open is filled; none is created for it.
  PhoneCode::FillAccountScreen(*userName, *passWord, false);
  PhoneCode::ShowTip("修改密码成功。");
  ClosePanel(this);
}

// Selecting a field clears its warning and returns; the checks run when the field loses the
// selection.
void PasswordResetPanel::InputSelect(Engine::GameObject* obj, bool selected) {
  VEYRUN_HOTFIX(&PasswordResetPanel::InputSelect, this, obj, selected);
  if (!obj) return;
  if (obj == ObjectOf(inputPassword)) {
    if (selected) {
      ShowWarning(txtWarn1, false);
      return;
    }
    const size_t length = PhoneCode::Characters(ValueOf(inputPassword));
    // Five characters show the warning and six hide it. An empty field matches neither branch, so
    // the warning stays as selecting the field left it: hidden.
    if (length >= 1 && length <= 5) {
      if (txtWarn1) txtWarn1->text = "密码长度不足";
      ShowWarning(txtWarn1, true);
    } else if (length >= 6) {
      ShowWarning(txtWarn1, false);
    }
    CheckMismatch();
  } else if (obj == ObjectOf(inputCode)) {
    if (selected) {
      ShowWarning(txtWarn2, false);
      return;
    }
    CheckMismatch();
  }
}

// Only ever turns the warning on; when the two fields are equal its state is left alone.
void PasswordResetPanel::CheckMismatch() {
  VEYRUN_HOTFIX(&PasswordResetPanel::CheckMismatch, this);
  if (ValueOf(inputPassword) != ValueOf(inputConfirm)) ShowWarning(txtWarn2, true);
}

Prefab::Node PasswordResetPanel::Describe() {
  VEYRUN_HOTFIX(&PasswordResetPanel::Describe);
  using namespace Prefab;
  // Makes one input row and binds it to the given field. The collider has the sprite's size, so
  // the whole drawn box takes touches.
  auto input = [](const std::string& name, float y, Engine::Ref<Ui::Input> PasswordResetPanel::*field) {
    return Node(name).At(0, y).Add(Sprite().Size(480, 70)).Add(BoxCollider({480, 70, 0})).Add(Input(), field);
  };
  return Node("PasswordResetPanel")
      .Add(Panel(0))
      .Add(Script<PasswordResetPanel>(
          [](PasswordResetPanel& panel) { panel.intPanelId = PANEL_ID::PasswordResetPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(700, 700)),
          Node("btnClose").At(320, 320).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          input("inputPhone", 220, &PasswordResetPanel::inputPhone),
          input("inputCode", 120, &PasswordResetPanel::inputCode),
          Node("btnYanZhengMa")
              .At(170, 120)
              .Add(Sprite().Size(140, 60))
              .Add(Button())
              .Bind(&PasswordResetPanel::btnYanZhengMa)
              .Children({Node("Label").Add(Label("获取验证码"))}),
          input("inputPassword", 20, &PasswordResetPanel::inputPassword),
          Node("txtWarn1").At(0, -25).Add(Label(), &PasswordResetPanel::txtWarn1),
          input("inputConfirm", -80, &PasswordResetPanel::inputConfirm),
          Node("txtWarn2").At(0, -125).Add(Label(), &PasswordResetPanel::txtWarn2),
          Node("btnReg").At(0, -230).Add(Sprite().Size(240, 70)).Add(Button()).Bind(&PasswordResetPanel::btnReg),
      });
}

}  // namespace Veyrun
