/*
 * Takes the player from a chosen server to the game connection. A click on enter, or the quick
 * start, has the login manager check the server and then reaches AskRealName; the anti-addiction
 * service answers into CheckRealName, which either settles the age at once or sends a request
 * whose reply lands in OnRealNameReply. Both ways set the service's age and ask KickOut before
 * LinkServer runs. GameMain holds the state these steps share: the age, the user name, the
 * platform and the chosen server. The callbacks of these checks look the screen up again when they
 * run, because it may have closed in the meantime.
 */
#include "account/enter/LoginPanel2.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/LoginGet.h"
#include "account/LoginManager.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/enter/IdCardBirth.h"
#include "account/enter/RealNameResult.h"
#include "account/servers/ServerSelectPanel.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IUIManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Routine.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/login/ServerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

using Engine::Debug;

namespace {

constexpr const char* kWho = "LoginPanel2";
constexpr const char* kRealNameFailed = "实名认证失败。";
// What a channel build sends in place of an identity: its SDK did the check.
constexpr const char* kChannelIdCard = "333333333333333333";
constexpr const char* kChannelName = "渠道";

IFangChenMiHelper& Service() { return ModelServices::FangChenMiHelperSeam::Get(); }

void ShowTip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

// None for a missing key and for a value of another type: 1 is read, while "1" and 1.0 are not.
std::optional<int64_t> IntegerOf(const Json& reply, const char* key) {
  auto it = reply.find(key);
  if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// Missing and non-text values both come back as "", so comparing the result with a fixed word
// simply fails, without a separate check.
std::string TextOf(const Json& reply, const char* key) {
  auto it = reply.find(key);
  return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The real-name request; its reply goes to the screen while it lives. An unreadable reply counts
// as one with another code.
Engine::Routine SendRealName(Engine::Ref<LoginPanel2> panel, std::string url, int32_t age) {
  // The path for the log is made from the request's name, not from url, because url carries the
  // user name, the identity number and the age.
  const std::string path = LoginUrl::ForLog(LoginRequests::kRealName);
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  // The routine's frame owns the request until the routine ends, so this raw pointer stays valid
  // across the wait.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  // Looked up after the wait, since the screen may have closed meanwhile; the reply is then
  // dropped without a tip.
  LoginPanel2* screen = panel.Get();
  if (!screen) co_return;
  // A transport error stops here with its tip and the real-name step is not asked again, whereas
  // an unreadable body goes on as an empty object and makes OnRealNameReply ask anew.
  if (!pending->error().empty()) {
    Debug::LogError(std::string(kWho) + ": request " + path + " failed: " + pending->error());
    ShowTip(pending->error());
    co_return;
  }
  std::optional<Json> reply = LoginGet::Read(*pending, kWho, path);
  screen->OnRealNameReply(reply ? *reply : Json::object(), age);
}

// Takes no reference to the screen, so closing the screen does not cut it short. A failure is
// logged and shows no tip.
Engine::Routine SendUnread(std::string url) {
  const std::string path = LoginUrl::ForLog(LoginRequests::kRealName);
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty())
    Debug::LogError(std::string(kWho) + ": request " + path + " failed: " + pending->error());
}

// The login manager, on which the requests run; logged when the login scene has none.
LoginManager* Manager(const char* step) {
  LoginManager* manager = LoginManager::Instance();
  if (!manager) Debug::LogError(std::string(kWho) + "." + step + ": no login manager");
  return manager;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The screen

void LoginPanel2::Start() {
  VEYRUN_HOTFIX(&LoginPanel2::Start, this);
  BasePanel::Start();
  GameMain* main = GameMain::instance.Get();
  LoginManager* manager = LoginManager::Instance();
  // A server chosen earlier is kept; the first of the list is the default for a player who has
  // none.
  if (main && !main->serverVo) {
    const StaticServerListPool* pool = manager ? manager->staticServerListPool.get() : nullptr;
    if (pool && !pool->serverList.empty()) {
      const StaticServerListVo* first = pool->serverList.front();
      if (main->dataPool) {
        main->dataPool->logicIp = first->ip;
        main->dataPool->logicPort = first->port;
      }
      // ChangeServerState compares serverVo with the front of the list by address, so it has to
      // point to the list's own entry, not to an equal copy.
      main->serverVo = pool->Hold(first);
    } else if (!pool) {
      // The login manager chooses one when the list arrives, and this screen shows it then.
      Debug::Log("LoginPanel2: the server list has not arrived yet");
    } else {
      Debug::LogError("LoginPanel2: no server is chosen and the server list is empty");
    }
  }
  InitCheckBox();
  Engine::Ref<LoginPanel2> self(this);
  for (Engine::GameObject* button : {btnServerList.Get(), btnAgreement.Get(), btnLogin.Get(), btnPrivateRule.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (LoginPanel2* screen = self.Get()) screen->BtnClick(clicked);
    });
  EventCenter::instance().AddListener(GameEventTypeDefine::SDKLogout,
                                      CallBackFunctionWithObject::Make(this, &LoginPanel2::OnSDKLogout));
  // Comes after the default choice above, since it returns at once while serverVo is null.
  ChangeServerState();
  if (manager)
    manager->CheckZhuXiao(nullptr, [self] {
      if (LoginPanel2* screen = self.Get()) screen->BackToAccountEntry();
    });
}

void LoginPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&LoginPanel2::OnDestroy, this);
  // Names the same object and method as the registration in Start, so that the two match. Left
  // registered, the listener would refer to a destroyed screen.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::SDKLogout,
                                         CallBackFunctionWithObject::Make(this, &LoginPanel2::OnSDKLogout));
  BasePanel::OnDestroy();
}

void LoginPanel2::InitCheckBox() {
  VEYRUN_HOTFIX(&LoginPanel2::InitCheckBox, this);
  SelfCheckBox* box = checkAgreement.Get();
  if (!box) return;
  GameMain* main = GameMain::instance.Get();
  // On this platform id the box starts from the stored text, and whatever differs from "true"
  // leaves it unticked. Elsewhere it starts ticked and has no callback, so a click there stores
  // nothing.
  if (main && main->platId == PlatDefine::Plat_Android) {
    box->SetSelected(Store::PlayerPrefs::GetString(kCheckAgreementKey) == "true");
    Engine::Ref<LoginPanel2> self(this);
    box->callback = [self](SelfCheckBox* clicked) {
      if (LoginPanel2* screen = self.Get()) screen->OnSelect(clicked);
    };
  } else {
    box->SetSelected(true);
    box->callback = nullptr;
  }
}

void LoginPanel2::OnSelect(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&LoginPanel2::OnSelect, this, box);
  if (!box) return;
  // Written as the text InitCheckBox compares with, and saved at once rather than left to a later
  // save.
  Store::PlayerPrefs::SetString(kCheckAgreementKey, box->Selected() ? "true" : "false");
  Store::PlayerPrefs::Save();
}

void LoginPanel2::ChangeServerState() {
  VEYRUN_HOTFIX(&LoginPanel2::ChangeServerState, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || !main->serverVo) return;
  LoginManager* manager = LoginManager::Instance();
  const StaticServerListPool* pool = manager ? manager->staticServerListPool.get() : nullptr;
  // The front of the list counts as the newest server. Without a pool, or with an empty list, this
  // is false and groupHuo is shown.
  const bool newest = pool && !pool->serverList.empty() && pool->serverList.front() == main->serverVo.get();
  ShowObject(groupXin, newest);
  ShowObject(groupHuo, !newest);
  if (Ui::Label* label = serverName.Get()) label->text = main->serverVo->serverName;
}

void LoginPanel2::OnSDKLogout(const Payload& ignored) {
  VEYRUN_HOTFIX(&LoginPanel2::OnSDKLogout, this, ignored);
  // Nothing after this line uses a member, so the event can still go out if closing ends the
  // screen's life.
  ClosePanel(this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::CallSDKLogin);
}

void LoginPanel2::InitTapQuickLogin(bool tapQuickLogin) {
  VEYRUN_HOTFIX(&LoginPanel2::InitTapQuickLogin, this, tapQuickLogin);
  if (!tapQuickLogin) return;
  gameObject()->SetActive(false);
  LoginManager* manager = Manager("InitTapQuickLogin");
  if (!manager) return;
  Engine::Ref<LoginPanel2> self(this);
  // Shared by both checks below: whichever is declined, the player returns to the account entry
  // instead of being left with a hidden screen.
  auto back = [self] {
    if (LoginPanel2* screen = self.Get()) screen->BackToAccountEntry();
  };
  manager->CheckZhuXiao(
      [self, back] {
        // Fetched anew, because the player's answer may come after the login manager has gone; the
        // chain then ends here.
        LoginManager* live = LoginManager::Instance();
        if (!self.Get() || !live) return;
        live->CheckServerState(
            [self] {
              // The age is read once the check has passed, not captured at the start, so a value
              // set in between counts.
              GameMain* main = GameMain::instance.Get();
              if (LoginPanel2* screen = self.Get(); screen && main) screen->AskRealName(main->age);
            },
            back);
      },
      back);
}

void LoginPanel2::BackToAccountEntry() {
  VEYRUN_HOTFIX(&LoginPanel2::BackToAccountEntry, this);
  ClosePanel(this);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::LoginPanel);
}

void LoginPanel2::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&LoginPanel2::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnLogin.Get()) {
    const SelfCheckBox* box = checkAgreement.Get();
    // Tested before the server check and the real-name step, so a click with the box unticked
    // starts neither.
    if (box && !box->Selected()) {
      ShowTip("请勾选并同意下方的用户协议，方可进入游戏。");
      return;
    }
    LoginManager* manager = Manager("BtnClick");
    if (!manager) return;
    Engine::Ref<LoginPanel2> self(this);
    // Refusal needs no callable here, since the visible screen remains for another try; the quick
    // start passes one because its screen is hidden.
    manager->CheckServerState(
        [self] {
          GameMain* main = GameMain::instance.Get();
          if (LoginPanel2* screen = self.Get(); screen && main) screen->AskRealName(main->age);
        },
        nullptr);
  } else if (btn == btnServerList.Get()) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Engine::Ref<LoginPanel2> self(this);
    ui->CreateAsync(PANEL_ID::ServerSelectPanel, [self](Engine::GameObject* go) {
      ServerSelectPanel* list = go ? go->GetComponent<ServerSelectPanel>() : nullptr;
      if (!list) return;
      // The name and marker are not redrawn by themselves when serverVo changes, so the list gets
      // a callback that does it.
      list->Create([self] {
        if (LoginPanel2* screen = self.Get()) screen->ChangeServerState();
      });
    });
  } else if (btn == btnPrivateRule.Get()) {
    UrlTool::OpenURL(UrlTool::GetPrivateRuleUrl());
  } else if (btn == btnAgreement.Get()) {
    UrlTool::OpenURL(UrlTool::GetAgreementRuleUrl());
  }
}

// ---------------------------------------------------------------------------------------------
// Real name

void LoginPanel2::AskRealName(int32_t age) {
  VEYRUN_HOTFIX(&LoginPanel2::AskRealName, this, age);
  Engine::Ref<LoginPanel2> self(this);
  // The answer may come much later, after the player has filled in a form, so the callback holds a
  // reference to the screen instead of a bare pointer.
  Service().CheckRealName(
      [self](const Json* result) {
        if (LoginPanel2* screen = self.Get()) screen->CheckRealName(result);
      },
      age);
}

// Sorts the answer by platform. A usable kit age is taken directly. A form's number or a channel's
// answer first goes to the login server, and the method returns; OnRealNameReply carries on from
// there. With no result, or on another platform, the age on record stands after passing through
// AgeForLimits.
void LoginPanel2::CheckRealName(const Json* result) {
  VEYRUN_HOTFIX(&LoginPanel2::CheckRealName, this, result);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  const int32_t plat = main->platId;
  const bool formBuild =
      plat == PlatDefine::Plat_Test || plat == PlatDefine::Plat_Android_NONE || plat == PlatDefine::Plat_IOS_NONE;
  if (result && formBuild) {
    LoginManager* manager = LoginManager::Instance();
    // The login type decides whether "Age" is looked at, so on other login types the form builds
    // always work from the identity number.
    const bool tapTap = manager && manager->nowLoginType == LoginType::TapTap;
    // A games-platform result without a usable age is read as the form's, which has none.
    if (std::optional<int32_t> age = tapTap ? RealNameResult::Age(*result) : std::nullopt) {
      main->age = *age;
    } else {
      const std::string number = RealNameResult::IdCard(*result);
      if (number.empty()) return;
      // The age sent is worked out from the number, not read from the result: a birth on
      // 2010-05-01 gives 14 on 2024-06-01.
      std::optional<int32_t> idAge = IdCardBirth::AgeNow(number);
      if (!idAge) {
        Debug::LogError("LoginPanel2.CheckRealName: the identity number (<hidden>) holds no birth date");
        ShowTip(kRealNameFailed);
        return;
      }
      SendRealNamePkt(LoginService::Instance().Url(
                          LoginRequests::kRealName,
                          {main->userName, number, RealNameResult::RealName(*result), std::to_string(*idAge)}),
                      *idAge);
      return;
    }
  } else if (result && PlatDefine::IsChannelSdk(plat)) {
    // The channel's answer is not read for an age, so one is chosen from its status: "2" gives 1,
    // another text gives 18. The same figure goes into the request and along with it to
    // OnRealNameReply.
    const int32_t age = RealNameResult::Status(*result) == "2" ? 1 : 18;
    SendRealNamePkt(LoginService::Instance().Url(LoginRequests::kRealName,
                                                 {main->userName, kChannelIdCard, kChannelName, std::to_string(age)}),
                    age);
    return;
  } else {
    main->age = StaticTestAgePool::AgeForLimits(main->age, main->userName);
  }
  // SetAge has to come first, so that KickOut and the payment caps work from this age and not from
  // the previous one.
  Service().SetAge(main->age);
  if (!Service().KickOut()) LinkServer();
}

void LoginPanel2::SendRealNamePkt(std::string url, int32_t age) {
  VEYRUN_HOTFIX(&LoginPanel2::SendRealNamePkt, this, url, age);
  if (url.empty()) return;
  if (LoginManager* manager = Manager("SendRealNamePkt"))
    manager->StartCoroutine(SendRealName(Engine::Ref<LoginPanel2>(this), std::move(url), age));
}

void LoginPanel2::SendRealNameQuery() {
  VEYRUN_HOTFIX(&LoginPanel2::SendRealNameQuery, this);
  GameMain* main = GameMain::instance.Get();
  std::string url =
      LoginService::Instance().Url(LoginRequests::kRealName, {main ? main->userName : std::string(), "", "", ""});
  LoginManager* manager = Manager("SendRealNameQuery");
  if (manager && !url.empty()) manager->StartCoroutine(SendUnread(std::move(url)));
}

// Acts on a reply whose code is "ShiMingRenZheng". An integer status then decides alone: 2 and -1
// refuse, another value accepts with a tip. Without such a status, a state of "success" accepts
// with no success tip of its own. What remains is treated as a failure and asked again.
void LoginPanel2::OnRealNameReply(const Json& reply, int32_t age) {
  VEYRUN_HOTFIX(&LoginPanel2::OnRealNameReply, this, reply, age);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  if (reply.is_object() && TextOf(reply, "code") == "ShiMingRenZheng") {
    if (std::optional<int64_t> status = IntegerOf(reply, "status")) {
      Debug::Log("国家实名认证系统:" + std::to_string(*status));
      if (*status == 2 || *status == -1) {
        // Cleared before asking again, so the refused attempt leaves no age on record. The
        // fallback at the end of this method differs: it keeps the recorded age and asks with
        // that.
        main->age = -1;
        ShowTip(kRealNameFailed);
        AskRealName(-1);
        return;
      }
      // The query is started and not waited for, so it does not hold up the entry that follows.
      if (*status == 1) SendRealNameQuery();
      AcceptRealName(age, true);
      return;
    }
    if (TextOf(reply, "state") == "success") {
      AcceptRealName(age, false);
      return;
    }
  }
  ShowTip(kRealNameFailed);
  AskRealName(main->age);
}

void LoginPanel2::AcceptRealName(int32_t age, bool tip) {
  VEYRUN_HOTFIX(&LoginPanel2::AcceptRealName, this, age, tip);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  // The record takes what AgeForLimits returns, not the raw argument, and the service is given
  // that same value, so the two agree.
  main->age = StaticTestAgePool::AgeForLimits(age, main->userName);
  Service().SetAge(main->age);
  // A player the service has just removed hears of the removal only.
  if (Service().KickOut()) return;
  LinkServer();
  if (tip) ShowTip("实名认证成功。");
}

// ---------------------------------------------------------------------------------------------
// Into the game

void LoginPanel2::LinkServer() {
  VEYRUN_HOTFIX(&LoginPanel2::LinkServer, this);
  GameMain* main = GameMain::instance.Get();
  // Checked before the sound, the tip and the save, so without a server none of them happens.
  if (!main || !main->serverVo) {
    Debug::LogError("LoginPanel2.LinkServer: no server is chosen; not connecting");
    return;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/2-ksyx", 1);
  ShowTip("登录成功。");
  if (LoginManager* manager = LoginManager::Instance()) manager->CheckServerState();
  // The record may be absent or of another type; the cast then gives null and the connection goes
  // ahead with nothing saved.
  if (ConfigVo* record = DataPool::instance ? dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()) : nullptr) {
    record->serverId = main->serverVo->serverId;
    record->SaveLoginConfig();
  }
  // Hidden rather than closed, because the event below passes a reference to this screen and the
  // delayed step still closes it.
  gameObject()->SetActive(false);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShowLoginEft, Payload::Of(Engine::Ref<LoginPanel2>(this)));
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Debug::LogError("LoginPanel2.LinkServer: no timeline; not connecting");
    return;
  }
  timeLine->AddTimeEvent(CallBackFunctionWithObject::Named(this, "LoginPanel2.LinkServer.Connect",
                                                           [this](const Payload&) {
                                                             // The connection is made by GameMain's own
                                                             // LinkServer, looked up when the delay ends; if
                                                             // GameMain is gone by then, the panel still closes.
                                                             if (GameMain* live = GameMain::instance.Get())
                                                               live->LinkServer(false);
                                                             ClosePanel(this);
                                                           }),
                         0.1f, {}, gameObject());
}

// ---------------------------------------------------------------------------------------------
// Layout

Prefab::Node LoginPanel2::Describe() {
  VEYRUN_HOTFIX(&LoginPanel2::Describe);
  using namespace Prefab;
  // groupXin and groupHuo share one position, which works because ChangeServerState shows exactly
  // one of them. The check box has a collider and its own script in place of a Button, so its
  // clicks arrive through its callback and not through BtnClick.
  return Node("LoginPanel2")
      .Add(Panel(0))
      .Add(Script<LoginPanel2>([](LoginPanel2& screen) {
        screen.panelIdString = "LoginPanel2";
        screen.intPanelId = PANEL_ID::LoginPanel2;
        screen.useDestroyTween = false;
      }))
      .Children({
          Node("btnServerList")
              .At(0, -200)
              .Add(Sprite().Size(420, 80))
              .Add(Button())
              .Bind(&LoginPanel2::btnServerList)
              .Children({
                  Node("serverName").Add(Label(), &LoginPanel2::serverName),
                  Node("groupXin")
                      .At(-170, 0)
                      .Bind(&LoginPanel2::groupXin)
                      .Children({
                          Node("sp").Add(Sprite().Size(40, 40)),
                      }),
                  Node("groupHuo")
                      .At(-170, 0)
                      .Bind(&LoginPanel2::groupHuo)
                      .Children({
                          Node("sp").Add(Sprite().Size(40, 40)),
                      }),
              }),
          Node("btnLogin").At(0, -320).Add(Sprite().Size(300, 90)).Add(Button()).Bind(&LoginPanel2::btnLogin),
          Node("checkAgreement")
              .At(-200, -430)
              .Add(Sprite().Size(40, 40))
              .Add(BoxCollider({40, 40, 0}))
              .Add(Script<SelfCheckBox>(), &LoginPanel2::checkAgreement)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
              }),
          Node("btnAgreement").At(-40, -430).Add(Label()).Add(Button()).Bind(&LoginPanel2::btnAgreement),
          Node("btnPrivateRule").At(140, -430).Add(Label()).Add(Button()).Bind(&LoginPanel2::btnPrivateRule),
      });
}

}  // namespace Veyrun
