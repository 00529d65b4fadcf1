/*
 * Ties a device to the advertisement it came from and reports its activation and purchases. Init
 * or TestInit starts GetCallBackURL, which looks up the device's callback address, keeps it in
 * deepcallbackurl and reports the activation if none is on record. ReportPay later appends a
 * purchase to that stored address and sends it through StartReportPay. Login and role-name reports
 * take another way, as JSON text through MobileMessageTool. The reports do nothing until inited is
 * set.
 */
#include "account/ads/TapADSDKManager.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/ads/AdsExchange.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/NumberParse.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/PlatDefine.h"
#include "framework/native/MobileMessageTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "platform/net/WebRequest.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
constexpr std::string_view kWho = "TapADSDKManager";
constexpr std::string_view kTapTag = "taptap";

// Indent -1 keeps the JSON on one line. The replace handler puts a substitute character where a
// name holds invalid UTF-8; the default handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Whole seconds, rounded down: 1700000000999 ms becomes "1700000000".
std::string NowSeconds() { return std::to_string(Ads::ServerMs() / 1000); }

std::string RoleName() {
  const DataPool* pool = DataPool::instance;
  return pool ? pool->roleName : std::string();
}

// The callback address is the device's own: the log shows only what is appended to it.
bool MaySend(const std::string& address) {
  if (Ads::SafeCallbackUrl(address)) return true;
  Debug::LogError(std::string(kWho) + ": the deep callback address is not an allowed https address; not sent");
  return false;
}

// A whole number sent as a number or as its decimal text ("0" is a count like 0).
std::optional<int64_t> WholeAt(const Json& object, std::string_view key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  // A fraction such as 0.0 is not an integer to the JSON library and not text either, so it ends
  // as no value, and GetCallBackURL then sends no activation.
  if (it->is_number_integer()) return it->get<int64_t>();
  int64_t value = 0;
  if (it->is_string() && NumberParse::Int64(it->get_ref<const std::string&>(), value)) return value;
  return std::nullopt;
}

}  // namespace

Engine::Ref<TapADSDKManager> TapADSDKManager::Instance;

void TapADSDKManager::Awake() {
  VEYRUN_HOTFIX(&TapADSDKManager::Awake, this);
  // The latest manager to wake takes over Instance, so OnDestroy resets it only when it still
  // points to the object being destroyed.
  Instance = Engine::Ref<TapADSDKManager>(this);
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  url = Settings::Current().Get("ads.tapUrl");
  testOaid = Settings::Current().Get("ads.tapTestOaid");
}

void TapADSDKManager::OnDestroy() {
  VEYRUN_HOTFIX(&TapADSDKManager::OnDestroy, this);
  if (Instance.Get() == this) Instance.Reset();
}

void TapADSDKManager::Init() {
  VEYRUN_HOTFIX(&TapADSDKManager::Init, this);
  const int32_t plat = Ads::PlatId();
  // The test platform passes with any ad tag; the Android build without a channel SDK passes only
  // with the tap tag.
  if (!enabled() ||
      !(plat == PlatDefine::Plat_Test || (plat == PlatDefine::Plat_Android_NONE && Ads::AdTag() == kTapTag)))
    return;
  // Set before the lookup has answered: it means started, not that an address is known. ReportPay
  // therefore checks deepcallbackurl separately.
  inited = true;
  StartCoroutine(GetCallBackURL(NowSeconds()));
}

void TapADSDKManager::TestInit() {
  VEYRUN_HOTFIX(&TapADSDKManager::TestInit, this);
  GameMain* main = GameMain::instance.Get();
  if (!enabled() || !main || main->platId != PlatDefine::Plat_Test || main->adTag != kTapTag) return;
  inited = true;
  // Stored in the shared GameMain before the lookup starts, so anything the lookup reads from
  // there is already the test identifier.
  main->oaid = testOaid;
  StartCoroutine(GetCallBackURL(NowSeconds()));
}

void TapADSDKManager::ReportLogin() {
  VEYRUN_HOTFIX(&TapADSDKManager::ReportLogin, this);
  const int32_t plat = Ads::PlatId();
  if (!enabled() || !inited || !(plat == PlatDefine::Plat_Test || plat == PlatDefine::Plat_Android_NONE)) return;
  const GameMain* main = GameMain::instance.Get();
  Json data = Json::object();
  data["loginName"] = Ads::LoginName();
  data["roleName"] = RoleName();
  // Without a main object or a chosen server the field is still sent, as empty text.
  data["serverName"] = main && main->serverVo ? main->serverVo->serverName : std::string();
  const std::string text = Dump(data);
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ADLogin, text);
  Debug::Log("Request_ADLogin:" + text);
}

void TapADSDKManager::ReportSetName() {
  VEYRUN_HOTFIX(&TapADSDKManager::ReportSetName, this);
  const int32_t plat = Ads::PlatId();
  if (!enabled() || !inited || !(plat == PlatDefine::Plat_Test || plat == PlatDefine::Plat_Android_NONE)) return;
  Json data = Json::object();
  data["roleName"] = RoleName();
  const std::string text = Dump(data);
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ADCreateRole, text);
  Debug::Log("ReportSetName:" + text);
}

void TapADSDKManager::ReportLogout() { VEYRUN_HOTFIX(&TapADSDKManager::ReportLogout, this); }

void TapADSDKManager::ReportPay(const StaticChongZhiJieJingVo& chongzhiVo) {
  VEYRUN_HOTFIX(&TapADSDKManager::ReportPay, this, chongzhiVo);
  const GameMain* main = GameMain::instance.Get();
  const int32_t plat = Ads::PlatId();
  const bool tapBuild = plat == PlatDefine::Plat_Test || plat == PlatDefine::Plat_Android_NONE ||
                        (plat == PlatDefine::Plat_Android && main && main->channelId == kTapTag);
  if (!enabled() || !inited || !enablePay || !tapBuild) return;
  if (deepcallbackurl.empty()) {
    Debug::Log("TapADSDK ReportPay:deepcallbackurl is empty");
    return;
  }
  // The event begins with "&", so it continues a query already present in the address. The amount
  // is in hundredths: a row of 6 yuan gives "&amount=600". Widening to 64 bits before multiplying
  // keeps a large price from overflowing.
  const std::string event = "&event_type=3&event_timestamp=" + NowSeconds() +
                            "&amount=" + std::to_string(static_cast<int64_t>(chongzhiVo.rmb) * 100);
  if (!MaySend(deepcallbackurl)) return;
  Debug::Log("TapADSDK ReportPay:" + std::string(kHiddenText) + event);
  StartCoroutine(StartReportPay(deepcallbackurl + event));
}

// The time is taken when the lookup starts, so the activation carries that moment and not the
// arrival of the reply. The text is passed by value because the coroutine needs it after it has
// been suspended.
Engine::Routine TapADSDKManager::GetCallBackURL(std::string timeStamp) {
  if (url.empty()) co_return;
  std::optional<Json> reply;
  co_await Ads::Lookup(url, kWho, "TapADSDK jihuo:", reply);
  if (!reply) co_return;
  std::optional<std::string> state = Ads::TextAt(*reply, "state");
  if (!state) {
    Debug::LogError(std::string(kWho) + ": the lookup reply has no \"state\" text; ignored");
    co_return;
  }
  // Any state other than "1" ends the lookup without a log line and leaves deepcallbackurl as it
  // was.
  if (*state != "1") co_return;
  std::optional<std::string> callback = Ads::TextAt(*reply, "DEEP_CALLBACK_URL");
  if (!callback) {
    Debug::LogError(std::string(kWho) + ": the lookup reply has no \"DEEP_CALLBACK_URL\" text; ignored");
    co_return;
  }
  // Stored before the count is looked at, so purchases can be reported even when the activation is
  // already on record or the count is unreadable.
  deepcallbackurl = *callback;
  const std::string event = "&event_type=1&event_timestamp=" + timeStamp;
  Debug::Log("deep call back :" + std::string(kHiddenText) + event);
  const std::optional<int64_t> count = WholeAt(*reply, "jihuoNum");
  if (!count) {
    Debug::LogError(std::string(kWho) + ": the lookup reply has no whole \"jihuoNum\"; no activation is sent");
    co_return;
  }
  const int64_t jihuoNum = *count;
  // Only a count of exactly 0 leads to a report; this keeps an activation already on record from
  // being counted twice.
  if (jihuoNum != 0) {
    Debug::Log("已激活上报，次数：" + std::to_string(jihuoNum));
    co_return;
  }
  if (!MaySend(deepcallbackurl)) co_return;
  std::optional<std::string> result;
  std::unique_ptr<Net::WebRequest> activation = Ads::Get(deepcallbackurl + event);
  co_await Ads::Exchange(std::move(activation), kWho, "the activation report", result, true);
  if (result) Debug::Log("deep call back result:" + SafeLogText(*result));
}

// The address is taken by value: ReportPay passes a temporary, and the coroutine's own copy must
// last while it waits.
Engine::Routine TapADSDKManager::StartReportPay(std::string address) {
  std::optional<std::string> result;
  std::unique_ptr<Net::WebRequest> request = Ads::Get(std::move(address));
  co_await Ads::Exchange(std::move(request), kWho, "the purchase report", result, true);
  if (result) Debug::Log("TapADSDK ReportPay result:" + SafeLogText(*result));
}

}  // namespace Veyrun
