/*
 * Runs phone registration and visitor binding as one form, where a non-empty nickName means
 * binding. BtnClick checks the inputs, builds an address and starts a routine: GetCode for an SMS
 * code, SendPkt for the account itself. GetCode sends step 1, lets OnCodeReply turn the answer
 * into the address of step 2, and sends that through SendPkt as well. OnReply therefore sees both
 * kinds of answer: a sent code starts the lock and the OnFrame countdown, and a created account
 * goes on to OnRegistered, which saves it and starts the login.
 */
#include "account/phone/RegisterMobilePanel.h"

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/phone/PhoneCode.h"
#include "account/sdk/IRegisterReports.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/OutsideText.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;

using PhoneCode::ValueOf;

// An empty name leaves the form in registration mode; ClickCloseBg and BtnClick test the same
// field.
void RegisterMobilePanel::CreateNickName(const std::string& name) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::CreateNickName, this, name);
  nickName = name;
}

void RegisterMobilePanel::Start() {
  VEYRUN_HOTFIX(&RegisterMobilePanel::Start, this);
  BasePanel::Start();
  // The binding form binds the account playing now unless its opener named one.
  if (intPanelId == PANEL_ID::RegisterMobilePanelYouKe && nickName.empty())
    if (GameMain* main = GameMain::instance.Get()) CreateNickName(main->userName);
  // The click handlers hold a Ref and not `this`, so a click that arrives after the panel is gone
  // finds null and does nothing.
  Engine::Ref<RegisterMobilePanel> self(this);
  for (Engine::GameObject* button : {btnCode.Get(), btnReg.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (RegisterMobilePanel* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void RegisterMobilePanel::OnDestroy() {
  VEYRUN_HOTFIX(&RegisterMobilePanel::OnDestroy, this);
  // The listener has to be taken off before the panel goes, or the frame centre would keep calling
  // OnFrame on a dead object. The action is built from the same object and method as in OnReply,
  // so that it names the hook added there.
  if (counting_ && FrameCenterManager::instance)
    FrameCenterManager::instance->RemoveListener(this, FrameAction::Make(this, &RegisterMobilePanel::OnFrame));
  counting_ = false;
  BasePanel::OnDestroy();
}

void RegisterMobilePanel::ClickCloseBg(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::ClickCloseBg, this, goObj);
  if (!closeable) return;
  BasePanel::ClickCloseBg(goObj);
  if (nickName.empty())
    if (UIManager* manager = UIManager::Instance()) manager->CreateAsync(PANEL_ID::LoginPanel);
}

void RegisterMobilePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::BtnClick, this, btn);
  if (!btn) return;
  const std::string phone = ValueOf(inputPhone);
  // The checks run from the cheapest refusal on: a request under way is ignored silently, a
  // running lock shows its seconds, and a malformed number gets a tip. No request is sent in these
  // cases, and the lock is left as it was.
  if (btn == btnCode.Get()) {
    if (codeRequested_) return;
    if (std::optional<std::string> tip = PhoneCode::LockTip()) {
      PhoneCode::ShowTip(*tip);
      return;
    }
    if (!PhoneCode::IsPhoneNumber(phone)) {
      PhoneCode::ShowTip("手机号输入有误。");
      return;
    }
    std::string url = LoginService::Instance().Url(LoginRequests::kPhoneRegisterCodeAsk, {phone, "getcodedata"});
    if (url.empty()) return;
    StartCoroutine(GetCode(std::move(url), phone));
    return;
  }
  if (btn != btnReg.Get()) return;
  const std::string password = ValueOf(inputPassword);
  if (password.empty()) {
    PhoneCode::ShowTip("密码不能为空。");
    return;
  }
  // Counts characters, not bytes, and both limits are allowed: "密码1234" is 10 bytes but 6
  // characters, so it passes.
  const size_t length = PhoneCode::Characters(password);
  if (length < 6 || length > 15) {
    PhoneCode::ShowTip("请为您的账号设置6~15位的密码。");
    return;
  }
  const std::string code = ValueOf(inputCode);
  std::string url;
  const LoginRequest* request = nullptr;
  // Both requests take phone, code and password in that order; the fourth value is the visitor's
  // name for a binding and the channel text for a new account. `request` is kept beside the
  // address because SendPkt needs it to name the request in the log.
  if (!nickName.empty()) {
    request = &LoginRequests::kVisitorPhone;
    url = LoginService::Instance().Url(*request, {phone, code, password, nickName});
  } else {
    GameMain* main = GameMain::instance.Get();
    const std::string plat = main ? main->channelId + main->adTag : std::string();
    request = &LoginRequests::kPhoneRegister;
    url = LoginService::Instance().Url(*request, {phone, code, password, plat});
  }
  if (url.empty()) return;
  StartCoroutine(SendPkt(std::move(url), request));
}

Engine::Routine RegisterMobilePanel::GetCode(std::string url, std::string phone) {
  // Lives until this routine ends, so the button stays off through both steps and comes back on
  // the early returns too. Step 2 is awaited here for that reason; started as a routine of its
  // own, it would outlive this guard.
  PhoneCode::CodeRequest inFlight(btnCode.Get(), &codeRequested_);
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), &LoginRequests::kPhoneRegisterCodeAsk, &reply);
  if (!reply) co_return;
  std::string next = OnCodeReply(*reply, phone);
  if (next.empty()) co_return;
  co_await SendPkt(std::move(next), &LoginRequests::kPhoneRegisterCodeUse);
}

std::string RegisterMobilePanel::OnCodeReply(const Json& reply, const std::string& phone) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::OnCodeReply, this, reply, phone);
  if (LoginService::TextOf(reply, "code") != "yanzheng") {
    Debug::LogError("RegisterMobilePanel: the code request's reply has the unexpected code \"" +
                    EscapeForLog(LoginService::TextOf(reply, "code")) + "\"; ignored");
    return {};
  }
  std::optional<std::string> codedata = PhoneCode::Text(reply, "codedata", "RegisterMobilePanel");
  if (!codedata) return {};
  return LoginService::Instance().Url(LoginRequests::kPhoneRegisterCodeUse, {phone, "usecodedata", *codedata});
}

// An empty reply needs no handling here, since Send has already shown or logged the failure.
Engine::Routine RegisterMobilePanel::SendPkt(std::string url, const LoginRequest* sent) {
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), sent, &reply);
  if (reply) OnReply(*reply);
}

// The code tells which request is answered, in a registration and a binding spelling each, and the
// state tells how it went. A state without a branch here changes nothing.
void RegisterMobilePanel::OnReply(const Json& reply) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::OnReply, this, reply);
  const std::string code = LoginService::TextOf(reply, "code");
  const std::string state = LoginService::TextOf(reply, "state");
  if (code == "yanzheng" || code == "YouKePhoneYanZheng") {
    if (state == "success") {
      PhoneCode::ShowTip("验证码已发送，请等待短信。");
      // Must come before the hook below: OnFrame reads this time, and with an expired one it would
      // unhook itself on its first call. A refused code does not get here, so the player may ask
      // again at once.
      PhoneCode::MarkSent();
      if (!counting_ && FrameCenterManager::instance) {
        FrameCenterManager::instance->AddListener(this, FrameAction::Make(this, &RegisterMobilePanel::OnFrame));
        counting_ = true;
      }
    } else if (state == "hadUser") {
      PhoneCode::ShowTip("该手机已注册。");
    }
    return;
  }
  if (code != "yanzhengcheck" && code != "YouKePhoneCheck") {
    Debug::LogError("RegisterMobilePanel: a reply with the unexpected code \"" + EscapeForLog(code) + "\"; ignored");
    return;
  }
  if (state == "success") {
    // Both members are read before the test, so a reply that lacks both logs both.
    std::optional<std::string> userName = PhoneCode::Text(reply, "userName", "RegisterMobilePanel");
    std::optional<std::string> passWord = PhoneCode::Text(reply, "passWord", "RegisterMobilePanel");
    if (userName && passWord) OnRegistered(*userName, *passWord);
  } else if (state == "hadUser") {
    PhoneCode::ShowTip("验证码获取失败，手机号已存在。");
  } else if (state == "error") {
    PhoneCode::ShowTip("验证码有误。");
  } else if (state == "nicknameerror") {
    PhoneCode::ShowTip("游客账号有误");
  }
}

// Works on strings owned by OnReply and reads no member of the panel after ClosePanel, so it does
// not depend on how long the panel survives that call. Keep it so when adding steps.
void RegisterMobilePanel::OnRegistered(const std::string& userName, const std::string& passWord) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::OnRegistered, this, userName, passWord);
  if (UIManager* manager = UIManager::Instance()) {
    ClosePanel(this);
    for (int32_t id :
         {PANEL_ID::RegisterPanel, PANEL_ID::VisitorLoginPanel, PANEL_ID::VisitorConfirmPanel, PANEL_ID::SettingPanel})
      if (manager->HadOpenPanel(id)) manager->Destroy(id);
  }
  if (GameMain* main = GameMain::instance.Get()) {
    main->userName = userName;
    main->loginName = userName;
  }
  // A missing pool, an empty record and a record of another type all give null here and end in the
  // log line; the registration carries on without being saved.
  ConfigVo* record = DataPool::instance ? dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()) : nullptr;
  if (record) {
    record->userName = userName;
    record->loginPassword = passWord;
    record->SaveLoginConfig();
  } else {
    Debug::LogError("RegisterMobilePanel: no saved login record (the models are not installed)");
  }
  Account::RegisterReportsSeam::Get().ReportRegister();
  // Inside the game there is no login scene: the new account stays saved and the game goes on.
  LoginManager* login = LoginManager::Instance();
  if (!login) return;
  // The answer may come after this panel has closed, so the callbacks hold the login manager by
  // Ref and copy the name and password. References to the strings would dangle by then.
  Engine::Ref<LoginManager> self(login);
  login->CheckServerState(
      [self, userName, passWord] {
        if (LoginManager* manager = self.Get()) {
          manager->quickLogin = true;
          manager->SendLoginPkt(userName, passWord, "login");
        }
      },
      [self] {
        if (LoginManager* manager = self.Get()) manager->CreateAsync(PANEL_ID::LoginPanel);
      });
}

// With a code sent at 100 s, the caption reads 1 at 158.5 s; at 159.2 s the 0.8 s left drops to 0,
// so the normal caption returns and the hook is removed.
void RegisterMobilePanel::OnFrame() {
  VEYRUN_HOTFIX(&RegisterMobilePanel::OnFrame, this);
  const int32_t left = PhoneCode::SecondsLeft();
  if (left < 1) {
    if (txtCountDown) txtCountDown->text = kCodeCaption;
    if (FrameCenterManager::instance)
      FrameCenterManager::instance->RemoveListener(this, FrameAction::Make(this, &RegisterMobilePanel::OnFrame));
    // Cleared so that the next code sent can hook the countdown again.
    counting_ = false;
    return;
  }
  if (txtCountDown) txtCountDown->text = std::to_string(left);
}

}  // namespace Veyrun

namespace Veyrun {

// The id chosen here reaches the panel through the script's set-up function, and Start relies on
// it to tell the binding form from the registration form.
Prefab::Node RegisterMobilePanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&RegisterMobilePanel::Describe, panelId);
  using namespace Prefab;
  // Builds one text field and ties its Input component to the panel member given as `field`.
  auto input = [](const std::string& name, float y, Engine::Ref<Ui::Input> RegisterMobilePanel::*field) {
    return Node(name).At(0, y).Add(Sprite().Size(480, 70)).Add(BoxCollider({480, 70, 0})).Add(Input(), field);
  };
  return Node(panelId == PANEL_ID::RegisterMobilePanelYouKe ? "RegisterMobilePanelYouKe" : "RegisterMobilePanel")
      .Add(Panel(0))
      .Add(Script<RegisterMobilePanel>([panelId](RegisterMobilePanel& panel) { panel.intPanelId = panelId; }))
      .Children({
          Node("bg").Add(Sprite().Size(700, 600)),
          Node("btnClose").At(320, 270).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          input("inputPhone", 170, &RegisterMobilePanel::inputPhone),
          input("inputCode", 70, &RegisterMobilePanel::inputCode),
          Node("btnCode")
              .At(170, 70)
              .Add(Sprite().Size(140, 60))
              .Add(Button())
              .Bind(&RegisterMobilePanel::btnCode)
              .Children({Node("txtCountDown").Add(Label(kCodeCaption), &RegisterMobilePanel::txtCountDown)}),
          input("inputPassword", -30, &RegisterMobilePanel::inputPassword),
          Node("btnReg").At(0, -180).Add(Sprite().Size(240, 70)).Add(Button()).Bind(&RegisterMobilePanel::btnReg),
      });
}

}  // namespace Veyrun
