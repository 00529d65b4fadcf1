/*
 * Carries an account from the tapped login to the logic-server connection. SendLoginPkt starts a
 * routine that waits for the reply and hands it to OnLoginReply, which fills the entry object and
 * the saved record, then opens the next login screen or, on a quick login, goes through
 * CheckZhuXiao, AskRealName and CheckRealName to LinkServer. The entry object GameMain holds the
 * state these steps share (age, names, chosen server), so they look it up anew rather than keep a
 * pointer. Two plain-text files, the maintenance notice and the login address, are fetched by
 * routines of their own.
 */
#include "account/LoginManager.h"

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/LoginGet.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/ServerStatePanel.h"
#include "account/enter/IdCardBirth.h"
#include "account/enter/RealNameResult.h"
#include "account/entry/NewLoginPanel.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/WallClock.h"
#include "platform/net/WebRequest.h"
#include "tables/login/ServerTables.h"

namespace Veyrun {

using Engine::Debug;
using ModelServices::FangChenMiHelperSeam;

namespace {

constexpr int32_t kServerNotice = 1004;
constexpr const char* kRealNameFailed = "实名认证失败。";
constexpr const char* kWho = "LoginManager";

// Needs a reply whose "code" is present and a string, as LoginGet::Read guarantees: get_ref throws
// on another type. The text comes from the server, so it is escaped before it enters the log.
void LogUnexpectedCode(const Json& reply, const std::string& path) {
  Debug::LogError("LoginManager: the reply to " + path + " has the unexpected code \"" +
                  EscapeForLog(reply["code"].get_ref<const std::string&>()) + "\"; ignored");
}

constexpr auto TextOf = &LoginService::TextOf;
constexpr auto IntegerOf = &LoginService::IntegerOf;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

ConfigVo* LoginRecord() {
  ConfigVo* record = DataPool::instance ? dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()) : nullptr;
  if (!record) Debug::LogError("LoginManager: no saved login record (the models are not installed)");
  return record;
}

void ShowTip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

void ShowDialog(std::string desc) {
  ConfirmRequest request;
  request.desc = std::move(desc);
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The age handed to the limits: the test table's, for the accounts it names.
int32_t AgeWithTestTable(int32_t age, const std::string& userName) {
  return StaticTestAgePool::AgeForLimits(age, userName);
}

}  // namespace

Engine::Ref<LoginManager> LoginManager::loginInstance;
bool LoginManager::ReLogin = false;
std::shared_ptr<const StaticServerListPool> LoginManager::keptServerListPool;

// A live manager still waiting for its list falls through to the one kept from an earlier login
// scene. The raw pointer is owned by those shared pointers, so use it at once rather than store
// it.
const StaticServerListPool* LoginManager::ServerListPool() {
  VEYRUN_HOTFIX(&LoginManager::ServerListPool);
  if (const LoginManager* live = Instance(); live && live->staticServerListPool) return live->staticServerListPool.get();
  return keptServerListPool.get();
}

void LoginManager::StartUIManager() {
  VEYRUN_HOTFIX(&LoginManager::StartUIManager, this);
  UIManager::StartUIManager();
  loginInstance = Engine::Ref<LoginManager>(this);
  if (Engine::GameObject* entry = newLoginPanel.Get()) entry->SetActive(false);
}

// The two listeners added here are removed in OnDestroy with the same event, object and method; a
// change to one place needs the same change in the other.
void LoginManager::Start() {
  VEYRUN_HOTFIX(&LoginManager::Start, this);
  UIManager::Start();
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(kServerNotice, CallBackFunctionWithObject::Make(this, &UIManager::SuccessTip));
  bus.AddListener(GameEventTypeDefine::CallSDKLogin,
                  CallBackFunctionWithObject::Make(this, &LoginManager::CallSDKLogin));
}

void LoginManager::OnDestroy() {
  VEYRUN_HOTFIX(&LoginManager::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(kServerNotice, CallBackFunctionWithObject::Make(this, &UIManager::SuccessTip));
  bus.RemoveListener(GameEventTypeDefine::CallSDKLogin,
                     CallBackFunctionWithObject::Make(this, &LoginManager::CallSDKLogin));
  // A newer manager may already have taken the static reference, so it is cleared only when it
  // still names this one.
  if (loginInstance.Get() == this) loginInstance = {};
  // The list outlives the scene through this shared pointer, for ServerListPool to answer from. A
  // manager that never got a list leaves the earlier kept one in place.
  if (staticServerListPool) keptServerListPool = staticServerListPool;
  UIManager::OnDestroy();
}

std::string LoginManager::GetLoginUrl() {
  VEYRUN_HOTFIX(&LoginManager::GetLoginUrl, this);
  return LoginService::Instance().GetLoginUrl();
}

std::string LoginManager::GetServerTimeUrl() {
  VEYRUN_HOTFIX(&LoginManager::GetServerTimeUrl, this);
  return LoginService::Instance().GetLoginUrl();
}

std::string LoginManager::GetTestLoginUrl() {
  VEYRUN_HOTFIX(&LoginManager::GetTestLoginUrl, this);
  return LoginService::Instance().GetTestLoginUrl();
}

std::string LoginManager::GetLoginKey(int64_t keyTime) {
  VEYRUN_HOTFIX(&LoginManager::GetLoginKey, this, keyTime);
  return LoginService::Instance().GetLoginKey(keyTime);
}

std::string LoginManager::GetLoginKeyString() {
  VEYRUN_HOTFIX(&LoginManager::GetLoginKeyString, this);
  return LoginService::Instance().GetLoginKeyString();
}

// ---------------------------------------------------------------------------------------------
// Account login

void LoginManager::SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg) {
  VEYRUN_HOTFIX(&LoginManager::SendLoginPkt, this, nickName, password, quickReg);
  // The games-platform names are written "tapopenid_"; the longer "taptapopenid_" is still read
  // for records saved under it.
  if (nickName.starts_with("qqopenid_")) {
    nowLoginType = LoginType::QQ;
  } else if (nickName.starts_with("weixinopenid_")) {
    nowLoginType = LoginType::WeiXin;
  } else if (nickName.starts_with("tapopenid_") || nickName.starts_with("taptapopenid_")) {
    nowLoginType = LoginType::TapTap;
  }
  if (DataPool::instance) DataPool::instance->roleName = nickName;
  // Name and password go into the record in memory before the request leaves. SaveLoginConfig is
  // called only once a reply has confirmed the account, so a refused login is not saved on this
  // path.
  if (ConfigVo* record = LoginRecord()) {
    record->userName = nickName;
    record->loginPassword = password;
  }
  // Drops the previous account's age to -1, which stands for no known age here, so that a reply
  // without "year" cannot inherit it.
  if (GameMain* main = GameMain::instance.Get()) main->age = -1;
  std::string url = LoginService::Instance().Url(LoginRequests::kLogin, {nickName, password, quickReg});
  if (url.empty()) return;
  StartCoroutine(SendPkt(std::move(url)));
}

// The coroutine outlives its caller, so the address is taken by value. The frame owns the request,
// which keeps the raw pointer in the wait condition valid and ends the request when the routine is
// destroyed. After a failed or malformed reply OnLoginReply is not called.
Engine::Routine LoginManager::SendPkt(std::string url) {
  const std::string path = LoginUrl::ForLog(LoginRequests::kLogin);
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (std::optional<Json> reply = LoginGet::Read(*pending, kWho, path)) OnLoginReply(*reply);
}

// Handles both answers of the one login request, told apart by "code": "reg" for a registration,
// "login" for a login. Each refusal returns before any account data is written, so the entry
// object and the saved record change only on success.
void LoginManager::OnLoginReply(const Json& reply) {
  VEYRUN_HOTFIX(&LoginManager::OnLoginReply, this, reply);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("LoginManager: a login reply without the entry object; ignored");
    return;
  }
  const std::string code = TextOf(reply, "code");
  const std::string state = TextOf(reply, "state");
  if (code == "reg") {
    if (state != "success") {
      ShowTip("注册失败，用户名已存在。");
      return;
    }
    ShowTip("注册成功。");
    const std::string userName = TextOf(reply, "userName");
    if (ConfigVo* record = LoginRecord()) {
      record->userName = userName;
      record->loginPassword = TextOf(reply, "passWord");
      record->openId.clear();
      record->SaveLoginConfig();
    }
    if (DataPool* pool = DataPool::instance) {
      std::optional<int64_t> roleId = IntegerOf(reply, "roleId");
      // The role id is narrowed to 32 bits only after a range test: 3000000000 lies above
      // INT32_MAX (2147483647) and leaves the earlier id in place.
      if (roleId && *roleId >= INT32_MIN && *roleId <= INT32_MAX) pool->roleId = static_cast<int32_t>(*roleId);
      pool->roleName = userName;
    }
    Engine::Ref<LoginManager> self(this);
    // LinkServer repeats this opening check itself. Asking here first keeps the login panel open
    // while the server has not opened yet, because Destroy sits in the success callback.
    CheckServerState(
        [self] {
          if (LoginManager* manager = self.Get()) {
            manager->Destroy(PANEL_ID::LoginPanel);
            manager->LinkServer();
          }
        },
        nullptr);
    return;
  }
  if (code != "login") {
    LogUnexpectedCode(reply, LoginUrl::ForLog(LoginRequests::kLogin));
    return;
  }
  if (state == "fenghao") {
    ShowDialog("亲你好，该账号已被封禁，若您被误封，请联系客服QQ" + Settings::Current().Get("service.qq") +
               "反馈处理！");
    return;
  }
  if (state == "youkeerror") {
    ShowDialog("亲你好，该账号属于异常账号，已于2021.3.2封禁，若您被误封，请联系客服QQ" +
               Settings::Current().Get("service.qq") + "反馈处理！");
    return;
  }
  if (state != "success") {
    ShowTip("账号密码错误。");
    return;
  }
  // A platform account's name is its id behind a prefix: it stays out of the log.
  Debug::Log("LoginManager: the login server accepted the account");

  const std::string userName = TextOf(reply, "userName");
  const std::string loginName = TextOf(reply, "loginName");
  // The prefixes are searched anywhere in the text, so "taptapopenid_" is caught by the
  // "tapopenid_" test, as it contains it. For an ordinary account openId is emptied, which wipes
  // one left by an earlier platform login.
  const bool platformAccount = Contains(userName, "qqopenid_") || Contains(userName, "weixinopenid_") ||
                               Contains(loginName, "qqopenid_") || Contains(loginName, "weixinopenid_") ||
                               Contains(loginName, "tapopenid_");
  main->openId = platformAccount ? userName : std::string();
  main->userName = userName;
  main->loginName = loginName;
  const std::string passWord = TextOf(reply, "passWord");

  if (reply.contains("year")) {
    std::optional<int64_t> year = IntegerOf(reply, "year");
    if (!year || *year < INT32_MIN || *year > INT32_MAX) {
      Debug::LogError("LoginManager: the login reply's \"year\" is not a whole number; no age on record");
      year = 0;
    }
    // The reply's "year" is used as an age: 27 stays 27, while 0, also set above for an unusable
    // value, becomes -1. The test table may then replace it for the accounts it names.
    main->age = *year != 0 ? static_cast<int32_t>(*year) : -1;
    main->age = AgeWithTestTable(main->age, main->userName);
    FangChenMiHelperSeam::Get().SetAge(main->age);
  }

  // Status 1 sends the real-name query and keeps the age; 2 and -1 put the age back to -1, so a
  // quick login then asks for the real name with no age. Other values, or none, change nothing
  // here.
  if (FangChenMiHelperSeam::Get().realNameEnable) {
    if (std::optional<int64_t> status = IntegerOf(reply, "status")) {
      Debug::Log("实名认证状态:" + std::to_string(*status));
      if (*status == 1) {
        SendRealNameQuery();
      } else if (*status == 2 || *status == -1) {
        main->age = -1;
      }
    }
  }

  if (ConfigVo* record = LoginRecord()) {
    record->userName = main->userName;
    record->loginPassword = passWord;
    record->openId = main->openId;
    record->SaveLoginConfig();
  }
  Destroy(PANEL_ID::LoginPanel);

  // Has to be set before CheckZhuXiao runs below; a missing value counts as 0, no pending
  // cancellation.
  zxTime = IntegerOf(reply, "zx").value_or(0);
  if (auto phone = reply.find("phone"); phone != reply.end() && DataPool::instance) {
    if (phone->is_string()) {
      DataPool::instance->adPhone = phone->get<std::string>();
    } else if (phone->is_number_integer()) {
      DataPool::instance->adPhone = std::to_string(phone->get<int64_t>());
    }
  }

  if (auto ids = reply.find("serverIds"); ids != reply.end()) {
    // A missing "levels" or "names" is passed on as JSON null. Since kNone is a named constant,
    // each choice yields a reference and copies no array.
    static const Json kNone;
    auto levels = reply.find("levels");
    auto names = reply.find("names");
    SaveServerInfoFromLoginServer(*ids, levels != reply.end() ? *levels : kNone, names != reply.end() ? *names : kNone);
  } else {
    // Without servers in the reply the saved server, else the newest, is still chosen.
    SetDefaultServer(-1);
  }

  if (!quickLogin) {
    CreateAsync(PANEL_ID::LoginPanel2);
    return;
  }
  // CheckZhuXiao may keep this callback until a dialog is answered, so the manager and the entry
  // object are looked up again when it runs instead of being captured as pointers.
  Engine::Ref<LoginManager> self(this);
  CheckZhuXiao(
      [self] {
        LoginManager* manager = self.Get();
        GameMain* main = GameMain::instance.Get();
        if (!manager || !main) return;
        if (ConfigVo* record = LoginRecord()) {
          if (main->serverVo) record->serverId = main->serverVo->serverId;
          record->SaveLoginConfig();
        }
        manager->AskRealName(main->age);
      },
      nullptr);
}

// ---------------------------------------------------------------------------------------------
// Cancellation

void LoginManager::CheckZhuXiao(Action okAction, Action cancelAction) {
  VEYRUN_HOTFIX(&LoginManager::CheckZhuXiao, this, okAction, cancelAction);
  // Without a pending cancellation okAction runs before this method returns; otherwise it waits
  // for the player's answer. Callers must cope with both.
  if (zxTime <= 0) {
    if (okAction) okAction();
    return;
  }
  MyDateTime date = MyDateTime::ShownDateOfMs(zxTime);
  ConfirmRequest request;
  request.desc = "该账号已于" + std::to_string(date._year) + "年" + std::to_string(date._month) + "月" +
                 std::to_string(date._day) + "日申请注销，登录后将取消注销申请，是否取消注销并登录。";
  request.OK =
      CallBackFunctionWithObject::Named(this, "LoginManager.CheckZhuXiao.OK", [this, okAction](const Payload&) {
        // The account is read when OK is tapped, not when the dialog was built. okAction follows
        // even if no request could be formed, and without waiting for the reply: SendUnread only
        // logs a failure.
        ConfigVo* record = LoginRecord();
        std::string url = LoginService::Instance().Url(
            LoginRequests::kCancellation,
            {record ? record->userName : std::string(), record ? record->loginPassword : std::string(), "2"});
        if (!url.empty()) StartCoroutine(SendUnread(std::move(url), LoginUrl::ForLog(LoginRequests::kCancellation)));
        if (okAction) okAction();
      });
  request.Cancel =
      CallBackFunctionWithObject::Named(this, "LoginManager.CheckZhuXiao.Cancel", [cancelAction](const Payload&) {
        if (cancelAction) cancelAction();
      });
  CreateConfirmPanel(std::move(request));
}

// ---------------------------------------------------------------------------------------------
// Real name

void LoginManager::CheckRealName(const Json* result) {
  // Takes one of three ways. An age from the games-platform kit is used as it is; a filled form on
  // builds 0 to 2 goes to the login server, and OnRealNameReply continues from there; anything
  // else, a null result included, goes on with the age already on record.
  VEYRUN_HOTFIX(&LoginManager::CheckRealName, this, result);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("LoginManager.CheckRealName: no entry object");
    return;
  }
  const bool formBuild = main->platId == 0 || main->platId == 1 || main->platId == 2;
  // The games-platform kit's age: a saved games-platform account's quick start enters with it.
  std::optional<int32_t> kitAge =
      result && formBuild && nowLoginType == LoginType::TapTap ? RealNameResult::Age(*result) : std::nullopt;
  if (kitAge) main->age = *kitAge;
  if (result && formBuild && !kitAge) {
    const std::string number = RealNameResult::IdCard(*result);
    if (number.empty()) return;
    std::optional<int32_t> age = IdCardBirth::AgeNow(number);
    // The age is worked out from the number before anything is sent, so a number without a birth
    // date costs no request.
    if (!age) {
      Debug::LogError("LoginManager.CheckRealName: the identity number (<hidden>) holds no birth date");
      ShowTip(kRealNameFailed);
      return;
    }
    const std::string realName = RealNameResult::RealName(*result);
    std::string url = LoginService::Instance().Url(LoginRequests::kRealName,
                                                   {main->userName, number, realName, std::to_string(*age)});
    if (!url.empty()) StartCoroutine(SendRealNamePkt(std::move(url), *age));
    return;
  }
  main->age = AgeWithTestTable(main->age, main->userName);
  // SetAge comes before KickOut so that the service holds the new age when it is asked; the
  // connection starts only when KickOut returns false.
  FangChenMiHelperSeam::Get().SetAge(main->age);
  if (!FangChenMiHelperSeam::Get().KickOut()) LinkServer();
}

Engine::Routine LoginManager::SendRealNamePkt(std::string url, int32_t age) {
  const std::string path = LoginUrl::ForLog(LoginRequests::kRealName);
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (std::optional<Json> reply = LoginGet::Read(*pending, kWho, path)) OnRealNameReply(*reply, age);
}

void LoginManager::OnRealNameReply(const Json& reply, int32_t age) {
  VEYRUN_HOTFIX(&LoginManager::OnRealNameReply, this, reply, age);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  if (TextOf(reply, "code") != "ShiMingRenZheng") {
    LogUnexpectedCode(reply, LoginUrl::ForLog(LoginRequests::kRealName));
    ShowTip(kRealNameFailed);
    return;
  }
  // An integer "status" takes precedence, and "state" is read only when there is none. Status 1
  // sends the query and still goes on with the submitted age; 2 and -1 clear the age and open the
  // real-name step again through AskRealName, so the player can retry.
  if (std::optional<int64_t> status = IntegerOf(reply, "status")) {
    Debug::Log("国家实名认证系统:" + std::to_string(*status));
    if (*status == 1) {
      SendRealNameQuery();
    } else if (*status == 2 || *status == -1) {
      main->age = -1;
      ShowTip(kRealNameFailed);
      AskRealName(-1);
      return;
    }
  } else if (TextOf(reply, "state") != "success") {
    ShowTip(kRealNameFailed);
    return;
  }
  main->age = AgeWithTestTable(age, main->userName);
  FangChenMiHelperSeam::Get().SetAge(main->age);
  if (!FangChenMiHelperSeam::Get().KickOut()) LinkServer();
}

// The callback holds a Ref instead of this: if the manager is destroyed before the service
// answers, Get returns null and the answer is dropped.
void LoginManager::AskRealName(int32_t age) {
  VEYRUN_HOTFIX(&LoginManager::AskRealName, this, age);
  Engine::Ref<LoginManager> self(this);
  FangChenMiHelperSeam::Get().CheckRealName(
      [self](const Json* result) {
        if (LoginManager* manager = self.Get()) manager->CheckRealName(result);
      },
      age);
}

void LoginManager::SendRealNameQuery() {
  VEYRUN_HOTFIX(&LoginManager::SendRealNameQuery, this);
  GameMain* main = GameMain::instance.Get();
  std::string url =
      LoginService::Instance().Url(LoginRequests::kRealName, {main ? main->userName : std::string(), "", "", ""});
  if (!url.empty()) StartCoroutine(SendUnread(std::move(url), LoginUrl::ForLog(LoginRequests::kRealName)));
}

// ---------------------------------------------------------------------------------------------
// Into the game

void LoginManager::LinkServer() {
  VEYRUN_HOTFIX(&LoginManager::LinkServer, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || !main->serverVo) {
    Debug::LogError("LoginManager.LinkServer: no server is chosen; not connecting");
    return;
  }
  Engine::Ref<LoginManager> self(this);
  // The sound, the tip and the connection sit in the success callback, so a server that has not
  // opened yet gets only the dialog from CheckServerState.
  CheckServerState(
      [self] {
        LoginManager* manager = self.Get();
        if (!manager) return;
        if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/2-ksyx", 1);
        manager->CreateTipsPanel("登录成功。");
        EventCenter::instance().CallEvent(GameEventTypeDefine::ShowLoginEft, Payload::Of(self));
        TimeLine* timeLine = TimeLine::GetInstance();
        if (!timeLine) {
          Debug::LogError("LoginManager.LinkServer: no timeline; not connecting");
          return;
        }
        // The connection is put off by 0.1 s and the entry object may be gone by then, so the
        // lambda captures nothing and looks it up when it fires.
        timeLine->AddTimeEvent(CallBackFunctionWithObject::Named(manager, "LoginManager.LinkServer.Connect",
                                                                 [](const Payload&) {
                                                                   if (GameMain* main = GameMain::instance.Get())
                                                                     main->LinkServer(false);
                                                                 }),
                               0.1f, {}, manager);
      },
      nullptr);
}

void LoginManager::CheckServerState(Action onSuccess, Action onFail) {
  VEYRUN_HOTFIX_AS(static_cast<void (LoginManager::*)(Action, Action)>(&LoginManager::CheckServerState),
                   "LoginManager.CheckServerState", this, onSuccess, onFail);
  GameMain* main = GameMain::instance.Get();
  // Neither callback runs when no server is chosen, so callers must not count on one of them being
  // called.
  if (!main || !main->serverVo) {
    Debug::LogError("LoginManager.CheckServerState: no server is chosen");
    return;
  }
  const int64_t openTime = main->serverVo->openTime;
  // The pool's server time is preferred, as a device clock can be set wrongly; the device clock
  // serves only when no pool exists.
  const int64_t now = main->dataPool ? main->dataPool->GetServerTime() : Engine::WallClock::NowUnixMs();
  // The test is strict: with openTime at 1000 ms, a clock at 1000 still shows the dialog and 1001
  // lets the player in.
  if (openTime < now) {
    if (onSuccess) onSuccess();
    return;
  }
  MyDateTime date = MyDateTime::ShownDateOfMs(openTime);
  ConfirmRequest request;
  // An opening on 5 March at 9:05 reads "3月5日上午09:05": month and day stay unpadded, hour and
  // minute go through TwoDigits.
  request.desc = "当前为预下载，\n" + std::to_string(date._month) + "月" + std::to_string(date._day) + "日上午" +
                 TwoDigits(date._hour) + ":" + TwoDigits(date._minute) +
                 "即可进入游戏。\n\nDravik大人，请带领族人奔向曙光！\n吾族昌盛！人类永存！";
  CreateConfirmPanel(std::move(request));
  SetConfirmOneButton();
  // Runs as soon as the dialog has been requested, not when it is closed.
  if (onFail) onFail();
}

// ---------------------------------------------------------------------------------------------
// Maintenance notice

void LoginManager::CheckServerState() {
  VEYRUN_HOTFIX_AS(static_cast<void (LoginManager::*)()>(&LoginManager::CheckServerState),
                   "LoginManager.CheckServerState", this);
  if (GameMain* main = GameMain::instance.Get(); main && main->inReview) return;
  // The time stamp changes the address from one fetch to a later one, so a cached copy does not
  // answer for a newer file.
  StartCoroutine(
      SendServerStatePkt(UrlTool::GetPackageUrl() + "config.txt?a=" + std::to_string(AITool::GetLocalTimeStamp(0))));
}

Engine::Routine LoginManager::SendServerStatePkt(std::string url) {
  // The reply cap comes from the settings, with 1 << 20 = 1048576 bytes as the default. The file
  // is plain text, so LoginGet::Read, which insists on a JSON object, is not used.
  const auto cap = static_cast<std::size_t>(Settings::Current().GetInt("tables.maxServerFileBytes", 1 << 20));
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url), cap);
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty()) {
    Debug::LogError("LoginManager: the maintenance file config.txt was not fetched: " + pending->error());
    co_return;
  }
  OnServerState(pending->bytes());
}

// The first line is a switch and the lines after it are the notice: "1\r\nA\r\nB\r\n" splits into
// "1", "A" and "B" and shows "A\nB\n". The views point into text and must not outlive this call.
void LoginManager::OnServerState(const std::string& text) {
  VEYRUN_HOTFIX(&LoginManager::OnServerState, this, text);
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t end = rest.find("\r\n");
    lines.push_back(rest.substr(0, end));
    // A final line break ends the last line; it starts no empty one.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  // A "1" anywhere in the first line turns the notice on. A file without a second line is ignored,
  // and so is one with bare "\n" breaks, which counts as a single line.
  if (lines.size() <= 1 || lines[0].find('1') == std::string_view::npos) return;
  std::string notice;
  for (size_t i = 1; i < lines.size(); ++i) {
    notice += lines[i];
    notice += "\n";
  }
  // The panel arrives later, so the callback owns a copy of the notice.
  CreateAsync(PANEL_ID::ServerStatePanel, [notice](Engine::GameObject* go) {
    if (ServerStatePanel* panel = go ? go->GetComponent<ServerStatePanel>() : nullptr) panel->Create(notice);
  });
}

// ---------------------------------------------------------------------------------------------
// Base address and the channel login

void LoginManager::SetLoginUrl() {
  VEYRUN_HOTFIX(&LoginManager::SetLoginUrl, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || main->platId == PlatDefine::Plat_Test) return;
  StartCoroutine(StartSetLoginUrl());
}

Engine::Routine LoginManager::StartSetLoginUrl() {
  const auto cap = static_cast<std::size_t>(Settings::Current().GetInt("tables.maxServerFileBytes", 1 << 20));
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(UrlTool::GetLoginUrlConfig(), cap);
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  // A failed fetch leaves the service's address untouched, so logins go on with the one logged
  // here.
  if (!pending->error().empty()) {
    Debug::LogError("LoginManager: the login-address file loginurl.txt was not fetched (" + pending->error() +
                    "); keeping " + LoginService::Instance().GetLoginUrl());
    co_return;
  }
  LoginService::Instance().TakeLoginUrl(pending->bytes());
}

void LoginManager::CallSDKLogin(const Payload& obj) {
  VEYRUN_HOTFIX(&LoginManager::CallSDKLogin, this, obj);
  GameMain* main = GameMain::instance.Get();
  if (!main || !PlatDefine::IsChannelSdk(main->platId)) return;
  Engine::GameObject* entry = newLoginPanel.Get();
  if (!entry) return;
  // StartUIManager hid this object; it is shown first, then Init runs before QuDaoLogin begins the
  // channel login.
  entry->SetActive(true);
  if (NewLoginPanel* panel = entry->GetComponent<NewLoginPanel>()) {
    panel->Init();
    panel->QuDaoLogin();
  }
}

// For requests sent only for their effect: the body is dropped and only a failed request is
// logged. Both strings are taken by value because callers pass temporaries that are gone before
// the routine ends.
Engine::Routine LoginManager::SendUnread(std::string url, std::string path) {
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty()) Debug::LogError("LoginManager: request " + path + " failed: " + pending->error());
}

}  // namespace Veyrun
