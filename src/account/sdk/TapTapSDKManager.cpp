/*
 * Runs the platform login as one coroutine: get an access token from the kit, sign a profile
 * request with it, and raise the player's identifier as an event. Init must come first, since it
 * sets `inited`, which the other entry points test. Login starts the coroutine, which waits on
 * `loginFinish`; TakeToken sets that flag from the kit's callbacks and leaves the token, if there
 * is one, in `loginAccesstoken`. OnProfile then stores `userIdentifier`, which StartAntiAddiction
 * needs later. Kit callbacks hold an Engine::Ref and look the component up again, because they may
 * arrive after it was destroyed.
 */
#include "account/sdk/TapTapSDKManager.h"

#include <charconv>
#include <chrono>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/LoginService.h"
#include "account/sdk/MacAuth.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/WebRequest.h"

namespace Veyrun {

using Engine::Debug;

Engine::Ref<TapTapSDKManager> TapTapSDKManager::Instance;

namespace {

// The client id is appended as it stands, without escaping: "abc" gives a path ending in
// "client_id=abc".
constexpr const char* kProfilePath = "/account/profile/v1?client_id=";

// `base` is what requests are sent to, while `host` and `port` go into the signature. All three
// come from the same setting and must agree.
struct OpenApi {
  std::string base;  // "https://host[:port]"
  std::string host;
  int port = 443;
};

// The open API's address from the setting: https only, a host and an optional port.
std::optional<OpenApi> ReadOpenApi() {
  // After the scheme, "host:8443/" gives host "host", port 8443 and a base without the final
  // slash, so that appending the profile path does not double it. Without a port, 443 stays.
  std::string url = Settings::Current().Get("tap.openApiUrl");
  constexpr std::string_view kScheme = "https://";
  while (!url.empty() && url.back() == '/') url.pop_back();
  // The comparison is exact, so plain http and an upper-case scheme are both refused.
  if (!url.starts_with(kScheme) || url.size() == kScheme.size()) return std::nullopt;
  OpenApi api;
  std::string_view authority = std::string_view(url).substr(kScheme.size());
  // Only the profile path is signed. A path prefix in the setting would be sent but not covered by
  // the signature, so it is refused.
  if (authority.find('/') != std::string_view::npos) return std::nullopt;
  const size_t colon = authority.find(':');
  api.host = std::string(authority.substr(0, colon));
  if (colon != std::string_view::npos) {
    std::string_view digits = authority.substr(colon + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), api.port);
    // The whole rest must be a port from 1 to 65535. "84x" stops before the end, an empty text is
    // a parse error, and "0" and "70000" are out of range.
    if (ec != std::errc() || end != digits.data() + digits.size() || api.port <= 0 || api.port > 65535)
      return std::nullopt;
  }
  // Catches a setting such as ":8443" after the scheme, where the port is fine but nothing
  // precedes it.
  if (api.host.empty()) return std::nullopt;
  api.base = url;
  return api;
}

GameMain* Main() { return GameMain::instance.Get(); }

}  // namespace

void TapTapSDKManager::Awake() {
  VEYRUN_HOTFIX(&TapTapSDKManager::Awake, this);
  // The static reference is how the SDK adapter finds this component; a component that wakes later
  // replaces an earlier one.
  Instance = this;
}

void TapTapSDKManager::Init() {
  VEYRUN_HOTFIX(&TapTapSDKManager::Init, this);
  GameMain* main = Main();
  // Returning before `inited` is set is what turns the later calls into no-ops on other builds.
  if (!main || (main->platId != PlatDefine::Plat_Android_NONE && main->platId != PlatDefine::Plat_IOS_NONE)) return;
  inited = true;
  const Settings& settings = Settings::Current();
  clientId = settings.Get("tap.clientId");
  clientToken = settings.Get("tap.clientToken");
#if VEYRUN_DEV_TOOLS
  testLogin = settings.GetBool("tap.testLogin");
#endif
  ITapTapKits& kits = Account::TapTapKitsSeam::Get();
  kits.InitLogin(clientId);
  Engine::Ref<TapTapSDKManager> self(this);
  kits.InitAntiAddiction(clientId, false, [self](int code, const std::string& message) {
    if (TapTapSDKManager* manager = self.Get()) manager->OnAntiCallback(code, message);
  });
  // Only packages with this tag start the update kit. The flag records it, so ForceUpdate does not
  // ask a kit that was never started.
  if (main->adTag == "taptap") {
    kits.InitUpdate(clientId, clientToken);
    updateKitStarted_ = true;
  }
}

void TapTapSDKManager::Login() {
  VEYRUN_HOTFIX(&TapTapSDKManager::Login, this);
  if (!inited) return;
  // A second routine would send a second profile request and raise a second login.
  if (loginRunning_) {
    Debug::Log("TapTapSDKManager: a login is already running; ignored");
    return;
  }
  // Set when the login starts, not when it succeeds: it means there is something for Logout to
  // undo. OnProfile relies on it when a refused profile leads to Logout.
  loginSuccess = true;
  // Must precede StartCoroutine. The routine clears the flag when it ends, and setting it
  // afterwards could leave it true for a routine already finished, blocking later logins.
  loginRunning_ = true;
  StartCoroutine(LoginCoroutine());
}

// Receives both kit answers. `current` is true for the query of an existing token and false for
// the login screen. A first-time player passes twice: no token with true opens the screen, then
// its answer arrives with false.
void TapTapSDKManager::TakeToken(const TapAccessToken* token, const TapKitError* error, bool current) {
  VEYRUN_HOTFIX(&TapTapSDKManager::TakeToken, this, token, error, current);
  if (token) {
    // The token is copied before `loginFinish` is set, because the waiting coroutine reads it as
    // soon as the flag lets it continue.
    loginAccesstoken = *token;
    Debug::Log(current ? "已登录" : "TapTapSDKManager: the platform login succeeded");
    loginFinish = true;
    return;
  }
  if (current) {
    // No player logged in yet: the kit's own login screen.
    Engine::Ref<TapTapSDKManager> self(this);
    // Passing false makes the screen's answer final; a failure there does not open the screen
    // again. `loginFinish` stays false meanwhile, so the coroutine keeps waiting.
    Account::TapTapKitsSeam::Get().Login([self](const TapAccessToken* next, const TapKitError* failed) {
      if (TapTapSDKManager* manager = self.Get()) manager->TakeToken(next, failed, false);
    });
    return;
  }
  const int code = error ? error->code : 0;
  Debug::Log("encounter exception:" + std::to_string(code) + " message:" + (error ? error->message : std::string()));
  if (code == TapKitError::kCancelled) Debug::Log("登录取消");
  // A cancel and an error also end the wait. The coroutine tells them from success by the empty
  // `loginAccesstoken`.
  loginFinish = true;
}

void TapTapSDKManager::StartLogin() {
  VEYRUN_HOTFIX(&TapTapSDKManager::StartLogin, this);
  Engine::Ref<TapTapSDKManager> self(this);
  Account::TapTapKitsSeam::Get().CurrentAccessToken([self](const TapAccessToken* token, const TapKitError* error) {
    if (TapTapSDKManager* manager = self.Get()) manager->TakeToken(token, error, true);
  });
}

std::string TapTapSDKManager::ProfilePath() const { return kProfilePath + clientId; }

Engine::Routine TapTapSDKManager::LoginCoroutine() {
  // Both are cleared for each attempt. A flag left from the last login would end the wait at once,
  // and an old token would be taken for the new answer.
  loginFinish = false;
  loginAccesstoken.reset();
  bool useTestToken = false;
#if VEYRUN_DEV_TOOLS
  useTestToken = testLogin;
  if (useTestToken) {
    const Settings& settings = Settings::Current();
    const std::string keyId = settings.Get("tap.testKeyId");
    loginAccesstoken = TapAccessToken{keyId, keyId, "mac", settings.Get("tap.testMacKey"), "hmac-sha-1"};
  }
#endif
  if (!useTestToken) {
    StartLogin();
    co_await Engine::WaitUntil{[this] { return loginFinish; }};
  }
  std::optional<OpenApi> api = ReadOpenApi();
  // Drawn only when there is a token, so an empty nonce together with a token means that none
  // could be produced.
  const std::string nonce = loginAccesstoken ? MacAuth::Nonce() : std::string();
  // The missing token is tested first, so a cancelled login is not reported as a settings or nonce
  // error.
  if (!loginAccesstoken) {
    // Cancelled or failed: the player stays where they are and may press again.
  } else if (!api) {
    Debug::LogError("TapTapSDKManager: the setting tap.openApiUrl is no https address with a host; no profile request");
  } else if (nonce.empty()) {
    Debug::LogError("TapTapSDKManager: no secure random nonce; no profile request");
  } else {
    // Integer division drops the last three digits: 1700000000123 becomes 1700000000. Without a
    // DataPool the timestamp is 0.
    const int64_t ts = DataPool::instance ? DataPool::instance->GetServerTime() / 1000 : 0;
    const std::string path = ProfilePath();
    // The time, nonce, path, host and port signed here must be the ones the request carries. The
    // same variables feed the address and the header below, so change them together.
    const std::string mac =
        MacAuth::Mac(loginAccesstoken->macKey, MacAuth::NormalizedText(ts, nonce, "GET", path, api->host, api->port));
    Net::WebRequest::Options options;
    options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(LoginService::Timeout());
    options.caFile = Settings::Current().Get("net.caFile");
    options.maxBytes = kMaxProfileBytes;
    std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(
        api->base + path, {{"Authorization", MacAuth::Header(loginAccesstoken->kid, ts, nonce, mac)}}, options);
    // The coroutine's own `request` keeps the object alive across the wait, so the raw pointer
    // stays valid until the routine ends.
    Net::WebRequest* pending = request.get();
    co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
    if (!pending->error().empty()) {
      Debug::LogError("TapTapSDKManager: the profile request failed: " + pending->error());
    } else {
      OnProfile(pending->bytes());
    }
  }
  // Every branch above falls through to this line. An early co_return would skip it, and Login
  // would ignore all further attempts.
  loginRunning_ = false;
}

void TapTapSDKManager::OnProfile(const std::string& body) {
  VEYRUN_HOTFIX(&TapTapSDKManager::OnProfile, this, body);
  Debug::Log("TapTapSDKManager: profile reply " + std::string(kHiddenText));
  std::string refusal;
  Json reply = ParseOutsideJson(body, &refusal);
  // For a reply that is not an object this is only a placeholder; the object test further down
  // comes before any use of the iterator.
  auto success = reply.is_object() ? reply.find("success") : reply.end();
  if (!refusal.empty()) {
    Debug::LogError("TapTapSDKManager: the profile reply is " + refusal + "; ignored");
    return;
  }
  if (!reply.is_object() || success == reply.end() || !success->is_boolean()) {
    Debug::LogError("TapTapSDKManager: the profile reply is no JSON object with a \"success\" flag; ignored");
    return;
  }
  if (!success->get<bool>()) {
    Debug::Log("TapTapSDKManager: the platform refused the profile request");
    Logout();
    return;
  }
  // Points into `reply` and stays null when "data" is no object or "unionid" is no text, so one
  // test below covers these cases and the empty text.
  const Json* unionid = nullptr;
  if (auto data = reply.find("data"); data != reply.end() && data->is_object()) {
    if (auto id = data->find("unionid"); id != data->end() && id->is_string()) unionid = &*id;
  }
  if (!unionid || unionid->get_ref<const std::string&>().empty()) {
    Debug::LogError("TapTapSDKManager: the profile reply has no \"data\" \"unionid\" text; ignored");
    return;
  }
  userIdentifier = unionid->get<std::string>();
  // The age is stored before the event, so OnTapLogin listeners already see it in GameMain.
  if (GameMain* main = Main()) main->age = Account::TapTapKitsSeam::Get().AgeRange();
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnTapLogin, Payload(userIdentifier));
}

void TapTapSDKManager::Logout() {
  VEYRUN_HOTFIX(&TapTapSDKManager::Logout, this);
  // Acts once per Login: the flag is cleared below, and a repeated call returns here until the
  // next Login sets it again.
  if (!inited || !loginSuccess) return;
  loginSuccess = false;
  ITapTapKits& kits = Account::TapTapKitsSeam::Get();
  kits.Logout();
  kits.ExitAntiAddiction();
}

void TapTapSDKManager::StartAntiAddiction(ITapTapSDKManager::AntiAddictionFinish callback) {
  VEYRUN_HOTFIX(&TapTapSDKManager::StartAntiAddiction, this, callback);
  if (!inited) return;
  // Stored before the kit is started, so an answer that comes straight away finds it. Without an
  // identifier the callback is kept but the kit is not started.
  onAntiFinish = std::move(callback);
  if (!userIdentifier.empty()) Account::TapTapKitsSeam::Get().StartAntiAddiction(userIdentifier);
}

void TapTapSDKManager::OnAntiCallback(int code, const std::string& errorMsg) {
  VEYRUN_HOTFIX(&TapTapSDKManager::OnAntiCallback, this, code, errorMsg);
  Debug::Log("code: " + std::to_string(code) + " error Message: " + errorMsg);
  // Only code 500 goes further; the others end with the log line, without changing the age or
  // calling `onAntiFinish`.
  if (code != kAntiAddictionPassed) return;
  const int age = Account::TapTapKitsSeam::Get().AgeRange();
  Debug::Log("SDKAge:" + std::to_string(age));
  if (GameMain* main = Main()) main->age = age;
  if (onAntiFinish) {
    // The callback receives a small object such as {"Age":18}. It is a local, so the pointer is
    // valid only during the call. `onAntiFinish` stays set and runs again on a later pass code.
    Json result = Json::object();
    result["Age"] = age;
    onAntiFinish(&result);
  }
}

void TapTapSDKManager::ForceUpdate() {
  VEYRUN_HOTFIX(&TapTapSDKManager::ForceUpdate, this);
  if (!inited) return;
  if (!updateKitStarted_) {
    Debug::LogWarning("TapTapSDKManager: the update kit was not started on this package; no forced update");
    return;
  }
  // The callback captures nothing and goes through the UI seam, so it works even if this component
  // is gone by then.
  Account::TapTapKitsSeam::Get().UpdateGame([] {
    ConfirmRequest request;
    request.desc = "不更新至最新版本，游戏无法玩";
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
    UIManagerSeam::Get().SetConfirmOneButton();
  });
}

}  // namespace Veyrun
