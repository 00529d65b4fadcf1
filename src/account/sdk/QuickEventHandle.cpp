/*
 * Turns the channel SDK's callbacks into game events. OnMessage finds the handler by name; a
 * login's user information is parsed, and the LoginAuth coroutine has its token checked before
 * RaiseLogin sends out the verdict. An account switch takes two steps: the handler keeps the new
 * user information and raises SDKLogout, and QuickSDKManager::DoSwitchAccount later feeds that
 * text back into onLoginSuccess. LoginManager::ReLogin tells a switch from a plain logout, as both
 * raise the same event.
 */
#include "account/sdk/QuickEventHandle.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/LoginService.h"
#include "account/sdk/QuickSDKManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/OutsideJson.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Debug.h"
#include "platform/net/FormBody.h"
#include "platform/net/WebRequest.h"

namespace Veyrun {

using Engine::Debug;
using GE = GameEventTypeDefine;

namespace {

// A text member, or an integer written in decimal; none otherwise.
std::optional<std::string> TextMember(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // A uid sent as the number 12345 becomes the text "12345"; a fraction, a boolean or null falls
  // through and counts as missing.
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return std::nullopt;
}

void Raise(int32_t event) { EventCenter::instance().CallEvent(event); }

}  // namespace

void QuickEventHandle::Awake() {
  VEYRUN_HOTFIX(&QuickEventHandle::Awake, this);
  // Read once, so a later change of the setting does not reach this handle; the settings must be
  // loaded before QuickSDKManager::Init adds the component.
  loginAuthUrl = Settings::Current().Get("quick.userCheckUrl");
}

bool QuickEventHandle::OnMessage(std::string_view method, std::string_view argument) {
  VEYRUN_HOTFIX(&QuickEventHandle::OnMessage, this, method, argument);
  using WithText = void (QuickEventHandle::*)(std::string_view);
  using Plain = void (QuickEventHandle::*)();
  struct Callback {
    std::string_view name;
    WithText withText;
    Plain plain;
  };
  // A row sets at most one of the two pointers. A row with neither is still a known name, so
  // OnMessage returns true for it; false means the name is not listed. The size is written out, so
  // a new row needs the 15 raised as well.
  static constexpr std::array<Callback, 15> kCallbacks = {{
      {"OnGetChannelId", &QuickEventHandle::OnGetChannelId, nullptr},
      {"onInitSuccess", nullptr, &QuickEventHandle::onInitSuccess},
      {"onInitFailed", &QuickEventHandle::onInitFailed, nullptr},
      {"onLoginSuccess", &QuickEventHandle::onLoginSuccess, nullptr},
      {"onLoginFailed", &QuickEventHandle::onLoginFailed, nullptr},
      {"onSwitchAccountSuccess", &QuickEventHandle::onSwitchAccountSuccess, nullptr},
      {"onLogoutSuccess", nullptr, &QuickEventHandle::onLogoutSuccess},
      {"onPaySuccess", &QuickEventHandle::onPaySuccess, nullptr},
      {"onPayCancel", &QuickEventHandle::onPayCancel, nullptr},
      {"onPayFailed", &QuickEventHandle::onPayFailed, nullptr},
      {"onExitSuccess", nullptr, &QuickEventHandle::onExitSuccess},
      // Heard and left alone.
      {"onFailed", nullptr, nullptr},
      {"onSucceed", nullptr, nullptr},
      {"onPrivaceAgree", nullptr, nullptr},
      {"onPrivaceRefuse", nullptr, nullptr},
  }};
  for (const Callback& callback : kCallbacks) {
    if (callback.name != method) continue;
    if (callback.withText) (this->*callback.withText)(argument);
    if (callback.plain) (this->*callback.plain)();
    return true;
  }
  return false;
}

void QuickEventHandle::OnGetChannelId(std::string_view channelId) {
  VEYRUN_HOTFIX(&QuickEventHandle::OnGetChannelId, this, channelId);
  // LoginAuth sends this id as "channel_code", so a login checked before it arrives goes out with
  // whatever GameMain held until then.
  if (GameMain* main = GameMain::instance.Get()) main->channelId = std::string(channelId);
}

void QuickEventHandle::onInitSuccess() {
  VEYRUN_HOTFIX(&QuickEventHandle::onInitSuccess, this);
  Debug::Log("QuickSDKManager:初始化成功");
}

void QuickEventHandle::onInitFailed(std::string_view errMsg) {
  VEYRUN_HOTFIX(&QuickEventHandle::onInitFailed, this, errMsg);
  // The failure is only logged: QuickSDKManager::inited is set by that class's own Init and does
  // not follow the SDK's answer.
  Debug::Log("QuickSDKManager:初始化失败+" + std::string(errMsg));
}

// Listeners get the result as JSON text, such as {"status":"success","uid":"42"}. A login that
// fails before the user check carries an empty uid, a refused check the uid that was asked about.
void QuickEventHandle::RaiseLogin(const std::string& status, const std::string& uid) {
  VEYRUN_HOTFIX(&QuickEventHandle::RaiseLogin, status, uid);
  Json result = Json::object();
  result["status"] = status;
  result["uid"] = uid;
  EventCenter::instance().CallEvent(GE::QuDaoLogin, Payload(result.dump()));
}

void QuickEventHandle::onLoginSuccess(std::string_view userInfo) {
  VEYRUN_HOTFIX(&QuickEventHandle::onLoginSuccess, this, userInfo);
  std::string refusal;
  Json info = ParseOutsideJson(userInfo, &refusal);
  std::optional<std::string> uid, token;
  if (info.is_object()) {
    uid = TextMember(info, "uid");
    token = TextMember(info, "token");
  }
  if (!uid || !token) {
    Debug::LogError(std::string("QuickSDKManager: the login's user information ") +
                    (info.is_object() ? "lacks a \"uid\" or \"token\" text" : "is " + RefusalOr(refusal, "not a JSON object")) +
                    "; the login failed");
    RaiseLogin("fail", "");
    return;
  }
  // Copied before the uid is moved into the coroutine below, after which the local text can no
  // longer be relied on.
  QuickSDKManager::Instance().nowUserId = *uid;
  Debug::Log("QuickSDKManager:登录成功");
  StartCoroutine(LoginAuth(std::move(*token), std::move(*uid)));
}

// Takes its texts by value, because the coroutine runs on after onLoginSuccess has returned and
// references to that method's locals would dangle. The result starts as "fail" and changes in one
// place only, so a missing address, a transport error or an unexpected reply all end as a failed
// login, and each of these paths still reaches RaiseLogin.
Engine::Routine QuickEventHandle::LoginAuth(std::string token, std::string uid) {
  std::string result = "fail";
  if (loginAuthUrl.empty()) {
    Debug::LogError("QuickSDKAuthResult: no user-check address (the setting quick.userCheckUrl)");
  } else {
    GameMain* main = GameMain::instance.Get();
    const Net::FormFields fields = {{"token", token},
                                    {"uid", uid},
                                    {"product_code", QuickSDKManager::Instance().productCode},
                                    {"channel_code", main ? main->channelId : std::string()}};
    Net::WebRequest::Options options;
    options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(LoginService::Timeout());
    options.caFile = Settings::Current().Get("net.caFile");
    options.maxBytes = kMaxReplyBytes;
    std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Post(loginAuthUrl, std::string(Net::kFormContentType),
                                                                     Net::EncodeForm(fields), {}, std::move(options));
    Net::WebRequest* pending = request.get();
    // Hands control back to the engine until the request is done. The unique_ptr lives in the
    // coroutine's frame, which keeps the raw pointer in the condition valid across the wait.
    co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
    if (!pending->error().empty()) {
      Debug::LogError("QuickSDKAuthResult:" + pending->error());
    } else {
      Debug::Log("QuickSDKAuthResult:" + pending->bytes());
      // The whole body must be the single character "1"; a reply such as "1" with a line feed
      // after it is a failed check.
      if (pending->bytes() == "1") result = "success";
    }
  }
  RaiseLogin(result, uid);
}

void QuickEventHandle::onLoginFailed(std::string_view errMsg) {
  VEYRUN_HOTFIX(&QuickEventHandle::onLoginFailed, this, errMsg);
  Debug::Log("QuickSDKManager:登录失败+" + std::string(errMsg));
  RaiseLogin("fail", "");
}

void QuickEventHandle::onSwitchAccountSuccess(std::string_view userInfo) {
  VEYRUN_HOTFIX(&QuickEventHandle::onSwitchAccountSuccess, this, userInfo);
  // The mark and the user information are stored before the event is raised, so a listener can
  // already read the mark and replay the login through DoSwitchAccount.
  LoginManager::ReLogin = true;
  nowReloginInfo = std::string(userInfo);
  Debug::Log("QuickSDKManager:切换账号成功 userId：" + std::string(kHiddenText));
  Raise(GE::SDKLogout);
}

void QuickEventHandle::onLogoutSuccess() {
  VEYRUN_HOTFIX(&QuickEventHandle::onLogoutSuccess, this);
  // Clears the mark of an earlier switch before the event, so that this logout is not taken for
  // another switch.
  LoginManager::ReLogin = false;
  Raise(GE::SDKLogout);
  Debug::Log("QuickSDKManager:登出成功");
}

void QuickEventHandle::onPaySuccess(std::string_view result) {
  VEYRUN_HOTFIX(&QuickEventHandle::onPaySuccess, this, result);
  // Only the screens hear of it; the payment server grants the goods.
  Raise(GE::PaySuccess);
  Debug::Log("QuickSDKManager:支付成功");
}

void QuickEventHandle::onPayCancel(std::string_view result) {
  VEYRUN_HOTFIX(&QuickEventHandle::onPayCancel, this, result);
  // A cancelled payment raises the same event as a failed one, without the SDK's text, so
  // listeners cannot tell the two apart.
  Raise(GE::PayFail);
  Debug::Log("QuickSDKManager:支付取消");
}

void QuickEventHandle::onPayFailed(std::string_view result) {
  VEYRUN_HOTFIX(&QuickEventHandle::onPayFailed, this, result);
  Raise(GE::PayFail);
  Debug::Log("QuickSDKManager:支付失败");
}

void QuickEventHandle::onExitSuccess() {
  VEYRUN_HOTFIX(&QuickEventHandle::onExitSuccess, this);
  Debug::Log("QuickSDKManager:退出成功");
}

}  // namespace Veyrun
