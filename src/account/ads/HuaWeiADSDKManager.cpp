/*
 * Sends conversion reports in three stages: device lookup, access token, report. Init or TestInit
 * starts GetCallBack, which stores callbackInfo, sets inited and sends the first two reports
 * itself. A public report call passes MayReport, then StartReport, which fetches a token if the
 * held one has run out, and ends in Send, where the request body is built. The routines share
 * callbackInfo, token and tokenTime, and Send reads them when it runs, so they must be set before
 * it starts.
 */
#include "account/ads/HuaWeiADSDKManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "account/ads/AdsExchange.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
// Routines keep this as a view across their waits, which works because the literal lives as long
// as the program.
constexpr std::string_view kWho = "HuaWeiADSDKManager";

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Whole seconds, the unit in which tokenTime is kept; 1999 ms gives 1.
int64_t ServerSeconds() { return Ads::ServerMs() / 1000; }

}  // namespace

Engine::Ref<HuaWeiADSDKManager> HuaWeiADSDKManager::Instance;

void HuaWeiADSDKManager::Awake() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::Awake, this);
  Instance = Engine::Ref<HuaWeiADSDKManager>(this);
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  const Settings& settings = Settings::Current();
  // The settings are copied once, so later changes are not seen. An empty lookup address stops
  // GetCallBack, and an empty log address skips the log copy.
  url = settings.Get("ads.huaweiUrl");
  tokenUrl = settings.Get("ads.huaweiTokenUrl");
  reportUrl = settings.Get("ads.huaweiReportUrl");
  logUrl = settings.Get("ads.huaweiLogUrl");
  appId = settings.Get("ads.huaweiAppId");
  client_id = settings.Get("ads.huaweiClientId");
  client_secret = settings.Get("ads.huaweiClientSecret");
  testOaid = settings.Get("ads.huaweiTestOaid");
}

void HuaWeiADSDKManager::OnDestroy() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::OnDestroy, this);
  if (Instance.Get() == this) Instance.Reset();
}

void HuaWeiADSDKManager::Init() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::Init, this);
  const GameMain* main = GameMain::instance.Get();
  if (!enabled() || !main || main->platId != PlatDefine::Plat_Android || main->applicationId != kApplicationId) return;
  StartCoroutine(GetCallBack());
}

void HuaWeiADSDKManager::TestInit() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::TestInit, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || main->platId != PlatDefine::Plat_Test || main->adTag != "huawei") return;
  // Changes the entry object itself, so other readers of the device id see the test value too. It
  // has to come before the lookup, which reads the id from there.
  main->oaid = testOaid;
  StartCoroutine(GetCallBack());
}

// False until a lookup has succeeded, and false again once the component is disabled. Reports made
// in that time are dropped, not kept for later.
bool HuaWeiADSDKManager::MayReport() const { return enabled() && inited; }

// Takes a function that makes the routine, not a started routine, so the report is created only
// once a token is there.
void HuaWeiADSDKManager::StartReport(std::function<Engine::Routine()> report) {
  if (tokenTime >= ServerSeconds()) {
    StartCoroutine(report());
    return;
  }
  // Each report missing a token fetches its own: two at once fetch two.
  Engine::Ref<HuaWeiADSDKManager> self(this);
  // The component may be gone when the token arrives. The callback therefore goes through the
  // reference and touches the report, which captured the bare pointer, only if the component still
  // exists. If the fetch fails the callback is not run and the report is lost.
  StartCoroutine(GetToken([self, report] {
    if (HuaWeiADSDKManager* manager = self.Get()) manager->StartCoroutine(report());
  }));
}

void HuaWeiADSDKManager::ReportRegister() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::ReportRegister, this);
  if (!MayReport()) return;
  StartReport([this] { return Register(); });
}

void HuaWeiADSDKManager::ReportJiHuo() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::ReportJiHuo, this);
  // MayReport is asked first, so a call made too early does not use up the single activation.
  if (!MayReport() || Store::PlayerPrefs::GetInt(kJiHuoKey) == 1) return;
  // Set before the exchange: the activation goes out at most once per device.
  Store::PlayerPrefs::SetInt(kJiHuoKey, 1);
  StartReport([this] { return JiHuo(); });
}

void HuaWeiADSDKManager::ReportQiDong() {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::ReportQiDong, this);
  if (!MayReport()) return;
  StartReport([this] { return QiDong(); });
}

void HuaWeiADSDKManager::ReportPay(const StaticChongZhiJieJingVo& staticChongZhiJieJingVo) {
  VEYRUN_HOTFIX(&HuaWeiADSDKManager::ReportPay, this, staticChongZhiJieJingVo);
  if (!MayReport()) return;
  // The report may run only after a token fetch, when the caller's row may no longer exist, so the
  // lambda carries a copy.
  StaticChongZhiJieJingVo row = staticChongZhiJieJingVo;
  StartReport([this, row] { return Pay(row); });
}

// Has three outcomes. A failed or incomplete reply leaves the component enabled, so Init can try
// again; a state other than "1" disables it; "1" together with a callback text switches the
// reports on.
Engine::Routine HuaWeiADSDKManager::GetCallBack() {
  if (url.empty()) {
    Debug::LogError(std::string(kWho) + ": the setting ads.huaweiUrl is empty; no lookup");
    co_return;
  }
  std::optional<Json> reply;
  co_await Ads::Lookup(url, kWho, "HuaWeiAD callback:", reply);
  if (!reply) co_return;
  std::optional<std::string> state = Ads::TextAt(*reply, "state");
  if (!state) {
    Debug::LogError(std::string(kWho) + ": the lookup reply has no \"state\" text; reports stay off");
    co_return;
  }
  if (*state != "1") {
    // MayReport and Init both test the enabled flag, so this ends reporting as well as further
    // lookups through Init.
    SetEnabled(false);
    co_return;
  }
  std::optional<std::string> callback = Ads::TextAt(*reply, "DEEP_CALLBACK_URL");
  if (!callback) {
    Debug::LogError(std::string(kWho) + ": the lookup reply has no \"DEEP_CALLBACK_URL\" text; reports stay off");
    co_return;
  }
  // This and callbackInfo must be set before the two calls below: MayReport tests the flag, and
  // Send puts the callback into the body.
  inited = true;
  callbackInfo = *callback;
  Debug::Log("deep call back :" + std::string(kHiddenText));
  ReportJiHuo();
  ReportQiDong();
}

Engine::Routine HuaWeiADSDKManager::GetToken(std::function<void()> callBack) {
  Json body = Json::object();
  body["grant_type"] = "client_credentials";
  body["client_id"] = client_id;
  body["client_secret"] = client_secret;
  std::optional<std::string> text;
  std::unique_ptr<Net::WebRequest> request = Ads::PostJson(tokenUrl, Dump(body), {});
  co_await Ads::Exchange(std::move(request), kWho, "the token request", text);
  if (!text) co_return;
  Debug::Log("HuaWeiAD token:" + Ads::ForLog(*text, {"access_token"}));
  std::optional<Json> reply = Ads::ReadObject(*text, kWho);
  if (!reply) co_return;
  std::optional<std::string> accessToken = Ads::TextAt(*reply, "access_token");
  auto expires = reply->find("expires_in");
  // The lifetime must be a JSON integer: 3600 is accepted, while "3600" as text or 3600.5 drops
  // the report.
  if (!accessToken || expires == reply->end() || !expires->is_number_integer()) {
    Debug::LogError(std::string(kWho) +
                    ": the token reply lacks \"access_token\" or a whole \"expires_in\"; the report is dropped");
    co_return;
  }
  // Turns the lifetime into a point in server time: 3600 received at second 1000 gives 4600, and
  // StartReport reuses the token up to and including that second.
  tokenTime = expires->get<int64_t>() + ServerSeconds();
  token = *accessToken;
  // Runs last because the report it starts reads the token stored just above.
  if (callBack) callBack();
}

Engine::Routine HuaWeiADSDKManager::Register() { co_await Send("7", "HuaWeiAD register:", std::nullopt, true); }

Engine::Routine HuaWeiADSDKManager::JiHuo() { co_await Send("1", "HuaWeiAD jihuo:", std::nullopt, false); }

Engine::Routine HuaWeiADSDKManager::QiDong() { co_await Send("2", "HuaWeiAD qidong:", std::nullopt, false); }

// The row is taken by value so that the routine owns it; a reference could dangle once the routine
// is suspended.
Engine::Routine HuaWeiADSDKManager::Pay(StaticChongZhiJieJingVo staticChongZhiJieJingVo) {
  co_await Send("4", "HuaWeiAD pay:", staticChongZhiJieJingVo.rmb, true);
}

Engine::Routine HuaWeiADSDKManager::Send(const char* actionType, const char* label, std::optional<int32_t> price,
                                         bool copyToLog) {
  Json body = Json::object();
  body["appId"] = appId;
  body["deviceIdType"] = "OAID";
  body["deviceId"] = Ads::Oaid();
  body["actionTime"] = Ads::ServerMs();
  body["actionType"] = actionType;
  body["callBack"] = callbackInfo;
  // The array holds one string that merely looks like JSON, with single quotes inside. A price of
  // 6 gives the element [{'name':'付费金额','value':6}]. Reports without a price leave the key out.
  if (price) body["actionParam"] = Json::array({"[{'name':'付费金额','value':" + std::to_string(*price) + "}]"});
  // Kept in a variable because the log copy needs exactly the text that was sent.
  const std::string text = Dump(body);
  Net::HttpHeaders headers{{"client_id", client_id}, {"Authorization", "Bearer " + token}};
  std::optional<std::string> reply;
  std::unique_ptr<Net::WebRequest> request = Ads::PostJson(reportUrl, text, std::move(headers));
  co_await Ads::Exchange(std::move(request), kWho, label, reply);
  if (!reply) co_return;
  Debug::Log(label + SafeLogText(*reply));
  // Runs as a routine of its own, so the report does not wait for it. The row of '&' signs
  // separates the sent body from the reply.
  if (copyToLog && sendLog) StartCoroutine(SendLog(text + "&&&&&&" + *reply));
}

Engine::Routine HuaWeiADSDKManager::SendLog(std::string text) {
  if (logUrl.empty()) co_return;
  std::optional<std::string> reply;
  // The joined text contains '&', which would end the query value early if it were not escaped.
  std::unique_ptr<Net::WebRequest> request = Ads::Get(logUrl + "?data=" + EscapeForUrl(text));
  // The reply itself is not used; the wait is there so that Exchange can log a failure.
  co_await Ads::Exchange(std::move(request), kWho, "the log copy", reply);
}

}  // namespace Veyrun
