/*
 * Turns a platform's login result into a game account: the id gets a platform prefix, goes to the
 * login server with the shared platform password, and a refused login is followed by one
 * registration with the same id. Results arrive as events, PlatformLogin records the open id,
 * SendLoginPkt starts the request, and OnReply picks the outcome. A success stores the account in
 * the entry object, the saved record and the data pool, then swaps the login screens for the
 * enter-game screen. The open id in GameMain ties these steps together, so it must be set before a
 * request is sent.
 */
#include "account/entry/NewLoginPanel.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/LoginGet.h"
#include "account/LoginManager.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/entry/IEnterGameScreen.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/IRegisterReports.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/net/WebRequest.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;
using GE = GameEventTypeDefine;

namespace {

constexpr const char* kChannelLoginFailed = "登陆失败，请点击屏幕重试";

// The listeners of the four platform results, equal for adding and removing.
using Listener = EventSubscription<NewLoginPanel>;
constexpr Listener kListeners[] = {
    {GE::QuDaoLogin, &NewLoginPanel::OnSDKLogin},
    {GE::OnQQLogin, &NewLoginPanel::OnQQLogin},
    {GE::OnWeixinLogin, &NewLoginPanel::OnWeixinLogin},
    {GE::OnTapLogin, &NewLoginPanel::OnTapLogin},
};

ConfigVo* LoginRecord() {
  ConfigVo* record = DataPool::instance ? dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()) : nullptr;
  if (!record) Debug::LogError("NewLoginPanel: no saved login record (the models are not installed)");
  return record;
}

void ShowTip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

constexpr auto TextOf = &LoginService::TextOf;
constexpr auto IntegerOf = &LoginService::IntegerOf;

// A value outside the 32-bit range yields nothing instead of being cut down: 2147483648 is
// refused, where a plain cast would turn it negative.
std::optional<int32_t> Int32Of(const Json& reply, std::string_view key) {
  std::optional<int64_t> value = IntegerOf(reply, key);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// Why a successful reply cannot be taken: a missing text, or a member of the wrong type; "" when
// it can. Names the key, never a value.
std::string WhyNotAccount(const Json& reply) {
  // Both keys are required, but an empty text passes.
  for (const char* key : {"userName", "passWord"}) {
    auto it = reply.find(key);
    if (it == reply.end() || !it->is_string()) return std::string("\"") + key + "\" is not a text";
  }
  if (auto it = reply.find("loginName"); it != reply.end() && !it->is_string()) return "\"loginName\" is not a text";
  // Optional, but refused when present and unusable. After this check, a fallback to role id 0 in
  // the success handlers can only mean that the key was absent.
  if (auto it = reply.find("roleId"); it != reply.end() && !Int32Of(reply, "roleId"))
    return "\"roleId\" is not a 32-bit whole number";
  return {};
}

// The account screen and the enter-game screen go through the scene's panel manager.
UIManager* Screens() {
  UIManager* manager = UIManager::Instance();
  if (!manager) Debug::LogError("NewLoginPanel: no panel manager");
  return manager;
}

}  // namespace

void NewLoginPanel::Awake() {
  VEYRUN_HOTFIX(&NewLoginPanel::Awake, this);
  platformPassword_ = Settings::Current().Get("login.platformPassword");
  // Hidden until Init knows that the build logs in through a channel.
  ShowObject(btnQuDaoLogin, false);
  Engine::Ref<NewLoginPanel> self(this);
  BindClick(btnQuDaoLogin.Get(), [self](Engine::GameObject* clicked) {
    if (NewLoginPanel* entry = self.Get()) entry->BtnClick(clicked);
  });
  SubscribeAll(this, kListeners, true);
}

void NewLoginPanel::OnDestroy() {
  VEYRUN_HOTFIX(&NewLoginPanel::OnDestroy, this);
  // The subscriptions last until the object is destroyed; hiding it after a login does not remove
  // them.
  SubscribeAll(this, kListeners, false);
}

void NewLoginPanel::Init() {
  VEYRUN_HOTFIX(&NewLoginPanel::Init, this);
  // A successful login hides this object, so it has to be shown again when the entry is reused.
  gameObject()->SetActive(true);
  GameMain* main = GameMain::instance.Get();
  const int32_t platId = main ? main->platId : PlatDefine::Plat_Test;
  // These three builds use the game's own account screen; the rest get the single channel button.
  // Without the entry object the build counts as the test build.
  if (platId == PlatDefine::Plat_Test || platId == PlatDefine::Plat_Android_NONE ||
      platId == PlatDefine::Plat_IOS_NONE) {
    if (UIManager* manager = Screens()) manager->CreateAsync(PANEL_ID::LoginPanel);
    return;
  }
  ShowObject(btnQuDaoLogin, true);
}

void NewLoginPanel::InitQuikLoginTapTap() {
  VEYRUN_HOTFIX(&NewLoginPanel::InitQuikLoginTapTap, this);
  gameObject()->SetActive(true);
  Account::TapTapSDKManagerSeam::Get().Login();
  // Read in OnLoginSuccess, which passes it to the enter-game screen.
  taptapQuickLogin = true;
}

void NewLoginPanel::QuDaoLogin() {
  VEYRUN_HOTFIX(&NewLoginPanel::QuDaoLogin, this);
  GameMain* main = GameMain::instance.Get();
  // Build 6 makes the same calls; its channel bridge is never started, so they come to nothing.
  if (!main || !PlatDefine::IsChannelSdk(main->platId)) return;
  // After a logout that set ReLogin the channel is asked to switch accounts, so the player can
  // pick another one.
  if (LoginManager::ReLogin) {
    Account::QuickSDKLoginSeam::Get().DoSwitchAccount();
  } else {
    Account::QuickSDKLoginSeam::Get().Login();
  }
}

void NewLoginPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&NewLoginPanel::BtnClick, this, btn);
  if (btn && btn == btnQuDaoLogin.Get()) QuDaoLogin();
}

// ---------------------------------------------------------------------------------------------
// Platform results

void NewLoginPanel::PlatformLogin(const std::string& prefix, const std::string& id, std::optional<LoginType> type) {
  VEYRUN_HOTFIX(&NewLoginPanel::PlatformLogin, this, prefix, id, type);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("NewLoginPanel: a platform login without the entry object; ignored");
    return;
  }
  // Without this check, logins lacking an id would all share the bare prefix as their account
  // name.
  if (id.empty()) {
    Debug::LogError("NewLoginPanel: a " + prefix + " login carries no id; no login");
    return;
  }
  // Set before the request goes out because OnLoginSuccess reads it to decide on the real-name
  // check. A missing manager or an absent type leaves it alone and does not stop the login.
  if (LoginManager* manager = LoginManager::Instance(); manager && type) manager->nowLoginType = *type;
  // For example "qqopenid_" and "42" give "qqopenid_42". A later registration and the saved record
  // both take the name from here, so it must be in place before the request is sent.
  main->openId = prefix + id;
  // With the shared platform password the name is a credential.
  Debug::Log("NewLoginPanel: platform login " + prefix + std::string(kHiddenText));
  SendLoginPkt(main->openId, platformPassword_, "login");
}

void NewLoginPanel::OnQQLogin(const Payload& openId) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnQQLogin, this, openId);
  PlatformLogin("qqopenid_", openId.AsString(), LoginType::QQ);
}

void NewLoginPanel::OnWeixinLogin(const Payload& openId) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnWeixinLogin, this, openId);
  PlatformLogin("weixinopenid_", openId.AsString(), LoginType::WeiXin);
}

void NewLoginPanel::OnTapLogin(const Payload& userId) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnTapLogin, this, userId);
  PlatformLogin("tapopenid_", userId.AsString(), LoginType::TapTap);
}

void NewLoginPanel::OnSDKLogin(const Payload& json) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnSDKLogin, this, json);
  std::string refusal;
  Json result = ParseOutsideJson(json.AsString(), &refusal);
  std::string why;
  std::string uid;
  // The checks run in order and stop at the first failure: a JSON object, a text "status", then a
  // "uid" that is a non-empty text or a whole number. A result lacking a uid is therefore logged
  // as malformed even if its status reports a failure.
  if (result.is_discarded() || !result.is_object()) {
    why = "is " + RefusalOr(refusal, "not a JSON object");
  } else if (auto status = result.find("status"); status == result.end() || !status->is_string()) {
    why = "has no \"status\" text";
  } else if (auto id = result.find("uid");
             id != result.end() && id->is_string() && !id->get_ref<const std::string&>().empty()) {
    uid = id->get<std::string>();
  } else if (id != result.end() && id->is_number_integer()) {
    uid = std::to_string(id->get<int64_t>());
  } else {
    why = "has no \"uid\"";
  }
  if (!why.empty()) {
    Debug::LogError(std::string("NewLoginPanel: the channel login result ") + why + "; no login");
    ShowTip(kChannelLoginFailed);
    return;
  }
  // A well-formed result with another status is an ordinary failed login: the player sees the tip
  // and nothing is logged as an error.
  if (result["status"].get_ref<const std::string&>() != "success") {
    ShowTip(kChannelLoginFailed);
    return;
  }
  GameMain* main = GameMain::instance.Get();
  // The login type stays as it was.
  PlatformLogin("qudaoopenid_" + (main ? main->channelId : std::string()) + "_", uid, std::nullopt);
}

#if VEYRUN_DEV_TOOLS
void NewLoginPanel::TestSDKLogin() {
  VEYRUN_HOTFIX(&NewLoginPanel::TestSDKLogin, this);
  // Goes through the TapTap handler, so the account gets the "tapopenid_" prefix and the TapTap
  // login type, which skips the real-name check.
  OnTapLogin(Payload(testUserName));
}
#endif

// ---------------------------------------------------------------------------------------------
// Login and registration

void NewLoginPanel::SendLoginPkt(const std::string& nickName, const std::string& password,
                                 const std::string& quickReg) {
  VEYRUN_HOTFIX(&NewLoginPanel::SendLoginPkt, this, nickName, password, quickReg);
  // The name and password are put on record before the reply is known, but only in memory; the
  // success handlers save them, using the values the server returns.
  if (DataPool::instance) DataPool::instance->roleName = nickName;
  if (ConfigVo* record = LoginRecord()) {
    record->userName = nickName;
    record->loginPassword = password;
  }
  GameMain* main = GameMain::instance.Get();
  // Clears the age of the previous account, so a login reply without "year" leaves -1, meaning no
  // age on record.
  if (main) main->age = -1;
  const bool registering = quickReg == "reg";
  std::string url;
  if (registering) {
    // Only a registration reports where the player came from: the channel id directly followed by
    // the ad tag, so "1" and "ad7" become "1ad7".
    const std::string plat = main ? main->channelId + main->adTag : std::string();
    url = LoginService::Instance().Url(LoginRequests::kRegisterOnPlatform, {nickName, password, quickReg, plat});
  } else {
    url = LoginService::Instance().Url(LoginRequests::kLogin, {nickName, password, quickReg});
  }
  // No address means no request; the player stays on the current screen.
  if (url.empty()) return;
  Debug::Log("sendpkt " + LoginUrl::ForLog(LoginRequests::kLogin) + " quickReg=" + quickReg + " " +
             std::string(kHiddenText));
  StartCoroutine(SendPkt(std::move(url), quickReg));
}

// Both texts are taken by value because the coroutine goes on after the caller has returned, when
// references to the caller's strings could dangle.
Engine::Routine NewLoginPanel::SendPkt(std::string url, std::string quickReg) {
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(std::move(url));
  // The wait condition uses a plain pointer, which stays valid because the coroutine itself owns
  // the request until it ends.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  // The player may press again; nothing is shown.
  if (!pending->error().empty()) {
    Debug::LogError("NewLoginPanel: request / (" + quickReg + ") failed: " + pending->error());
    co_return;
  }
  std::string refusal;
  Json reply = ParseOutsideJson(pending->bytes(), &refusal);
  // Anything but a JSON object stops here, so OnReply can look up keys without checking the type
  // again.
  if (reply.is_discarded() || !reply.is_object()) {
    Debug::LogError("NewLoginPanel: the reply to / (" + quickReg + ") is " + RefusalOr(refusal, "not a JSON object") + "; ignored");
    co_return;
  }
  OnReply(reply, quickReg);
}

void NewLoginPanel::OnReply(const Json& reply, const std::string& quickReg) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnReply, this, reply, quickReg);
  // The reply's own code chooses the branch, not the request that was sent; quickReg only decides
  // whether a refused login may still lead to a registration.
  const std::string code = TextOf(reply, "code");
  const std::string state = TextOf(reply, "state");
  if (code == "login") {
    if (state == "success") {
      OnLoginSuccess(reply);
    } else if (state == "fenghao") {
      // A banned account is told so and goes no further; it must be caught before the next branch,
      // which would try to register it.
      ConfirmRequest request;
      request.desc =
          "亲你好，该账号已被封禁，若您被误封，请联系客服QQ" + Settings::Current().Get("service.qq") + "反馈处理！";
      UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
    } else if (quickReg == "login") {
      // An account the server does not have yet; a refused login of an existing one ends the
      // same way, in a refused registration, which is what the login server expects.
      GameMain* main = GameMain::instance.Get();
      // Sent as "reg", so if the server answers with another refused login the branch below ends
      // the exchange. That keeps the two requests from alternating forever.
      SendLoginPkt(main ? main->openId : std::string(), platformPassword_, "reg");
    } else {
      Debug::LogError("NewLoginPanel: a refused login answered the registration; not registering again");
    }
  } else if (code == "reg") {
    if (state == "success") {
      OnRegisterSuccess(reply);
    } else {
      ShowTip("账号已绑定");
    }
  } else {
    Debug::LogError("NewLoginPanel: the reply to / (" + quickReg + ") has no known code; ignored");
  }
}

void NewLoginPanel::OnLoginSuccess(const Json& reply) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnLoginSuccess, this, reply);
  GameMain* main = GameMain::instance.Get();
  LoginManager* manager = LoginManager::Instance();
  if (!main || !manager) {
    Debug::LogError("NewLoginPanel: a login reply outside the login scene; ignored");
    return;
  }
  // The reply is checked before anything is stored, so a bad one leaves the names in GameMain and
  // the saved record's file as they were.
  if (std::string why = WhyNotAccount(reply); !why.empty()) {
    Debug::LogError("NewLoginPanel: the login reply's " + why + "; ignored");
    return;
  }
  main->loginName = TextOf(reply, "loginName");
  main->userName = TextOf(reply, "userName");
  if (reply.contains("year")) {
    std::optional<int32_t> year = Int32Of(reply, "year");
    if (!year) Debug::LogError("NewLoginPanel: the login reply's \"year\" is not a whole number; no age on record");
    // Zero and unreadable values both become -1: a "year" of 0 gives -1, while 20 gives 20.
    main->age = year && *year != 0 ? *year : -1;
  }
  // TapTap logins skip this step whatever status the reply carries. A missing or unreadable status
  // changes nothing either.
  if (ModelServices::FangChenMiHelperSeam::Get().realNameEnable && manager->nowLoginType != LoginType::TapTap) {
    if (std::optional<int64_t> status = IntegerOf(reply, "status")) {
      Debug::Log("实名认证状态:" + std::to_string(*status));
      if (*status == 1) {
        // On the manager: hiding this object below must not stop it.
        manager->SendRealNameQuery();
      } else if (*status == 2 || *status == -1) {
        // Must come after "year" has been read, because these two states discard the age just
        // taken from it.
        main->age = -1;
      }
    }
  }
  if (ConfigVo* record = LoginRecord()) {
    // The prefixed open id is what later tells LoginPanel::Init that the record belongs to a
    // platform login and must not fill its inputs.
    record->openId = main->openId;
    record->userName = main->userName;
    record->loginPassword = TextOf(reply, "passWord");
    record->SaveLoginConfig();
  }
  if (DataPool* pool = DataPool::instance) {
    pool->roleId = Int32Of(reply, "roleId").value_or(0);
    pool->roleName = main->userName;
  }
  // Copied so that the callback, which runs once the screen has been created, does not need this
  // object to be alive.
  const bool quick = taptapQuickLogin;
  manager->CreateAsync(PANEL_ID::LoginPanel2, [quick](Engine::GameObject* screen) {
    if (screen) Account::EnterGameScreenSeam::Get().InitTapQuickLogin(screen, quick);
  });
  gameObject()->SetActive(false);
  // The account screen is still open beneath when the login came from one of its buttons.
  manager->Destroy(PANEL_ID::LoginPanel);
  Debug::Log("login Success");
  if (auto ids = reply.find("serverIds"); ids != reply.end()) {
    static const Json kNone;
    auto levels = reply.find("levels");
    auto names = reply.find("names");
    // Absent levels or names are passed as a JSON null; the static value gives the reference
    // something lasting to point at.
    manager->SaveServerInfoFromLoginServer(*ids, levels != reply.end() ? *levels : kNone,
                                           names != reply.end() ? *names : kNone);
  } else {
    // As the account login does: the saved server, else the newest, is still chosen.
    manager->SetDefaultServer(-1);
  }
  manager->zxTime = IntegerOf(reply, "zx").value_or(0);
  if (auto phone = reply.find("phone"); phone != reply.end() && DataPool::instance) {
    // The number may come as text or as a whole number and is kept as text; other types leave the
    // previous one in place.
    if (phone->is_string()) {
      DataPool::instance->adPhone = phone->get<std::string>();
    } else if (phone->is_number_integer()) {
      DataPool::instance->adPhone = std::to_string(phone->get<int64_t>());
    }
  }
}

void NewLoginPanel::OnRegisterSuccess(const Json& reply) {
  VEYRUN_HOTFIX(&NewLoginPanel::OnRegisterSuccess, this, reply);
  GameMain* main = GameMain::instance.Get();
  UIManager* manager = Screens();
  if (!main || !manager) {
    Debug::LogError("NewLoginPanel: a registration reply outside the login scene; ignored");
    return;
  }
  // Same rule as for a login: nothing is stored until the whole reply has passed.
  if (std::string why = WhyNotAccount(reply); !why.empty()) {
    Debug::LogError("NewLoginPanel: the registration reply's " + why + "; ignored");
    return;
  }
  main->loginName = TextOf(reply, "loginName");
  main->userName = TextOf(reply, "userName");
  if (ConfigVo* record = LoginRecord()) {
    record->userName = main->userName;
    record->loginPassword = TextOf(reply, "passWord");
    // The open id is the one PlatformLogin set before the first request; the name and password are
    // those the server returned for the new account.
    record->openId = main->openId;
    record->SaveLoginConfig();
  }
  if (DataPool* pool = DataPool::instance) {
    pool->roleId = Int32Of(reply, "roleId").value_or(0);
    pool->roleName = main->userName;
  }
  manager->CreateAsync(PANEL_ID::LoginPanel2);
  gameObject()->SetActive(false);
  manager->Destroy(PANEL_ID::LoginPanel);
  // A new account has no age on record, whatever the reply contains.
  main->age = -1;
  Debug::Log("reg Success");
  // Reported last, after the account is saved, so refused or malformed registrations are not
  // counted.
  Account::RegisterReportsSeam::Get().ReportRegister();
  Account::RegisterReportsSeam::Get().ReportStoreRegister();
}

}  // namespace Veyrun
