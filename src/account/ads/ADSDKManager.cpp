/*
 * Passes install, login and payment events to a tracking helper and, as messages, to the native
 * layer, and writes two local storage entries for each purchase that starts. Awake publishes the
 * component in Instance and creates trackingIO, which the reporting calls dereference, so it has
 * to run before them. Init, ReportRegister, ReportLogin and ReportPay stop early while the
 * component is disabled. The storage keys come from PayLogKey and PayLogInfoKey, so code that
 * reads an entry back has to build its key with the same two functions.
 */
#include "account/ads/ADSDKManager.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "account/ads/AdsExchange.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "base/NumberParse.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/defines/PlatDefine.h"
#include "framework/native/MobileMessageTool.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/Scene.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
// Separates the fields of the incoming pay text and of the stored info entry alike. Info entries
// already on a device were written with it, so a changed value could no longer split them.
constexpr std::string_view kSplit = "ABCDE";
// Purchase numbers tried past the first free-looking one before giving up.
constexpr int kMaxSlotsAhead = 1000;

// The parts are views into the given text and are valid only as long as it is. Empty fields are
// kept and there is at least one part: "r1ABCDE12ABCDE6" gives "r1", "12" and "6", while an empty
// text gives one empty part.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t at = text.find(kSplit, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + kSplit.size();
  }
}

// Returns void so that a check can log and leave in one return statement. The closing words hold
// only while it is called before the first setItem.
void LogRefused(const std::string& why) { Debug::LogError("ADSDKManager.AddPayment: " + why + "; nothing stored"); }

}  // namespace

Engine::Ref<ADSDKManager> ADSDKManager::Instance;

void ADSDKManager::Awake() {
  VEYRUN_HOTFIX(&ADSDKManager::Awake, this);
  Instance = Engine::Ref<ADSDKManager>(this);
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  // Read once here, so a later change of the setting does not reach ReportPay.
  enablePay = Settings::Current().GetBool("ads.enablePay", true);
  trackingIO = std::make_unique<TrackingIO_ADManager>();
  trackingIO->PreInit();
}

void ADSDKManager::OnDestroy() {
  VEYRUN_HOTFIX(&ADSDKManager::OnDestroy, this);
  // Clears the reference only if it still points here; otherwise the end of an older component
  // would unpublish a newer one.
  if (Instance.Get() == this) Instance.Reset();
}

void ADSDKManager::Init() {
  VEYRUN_HOTFIX(&ADSDKManager::Init, this);
  if (!enabled()) return;
  const int32_t plat = Ads::PlatId();
  // Two platforms start the SDK whatever the tag is; the third needs a tag that begins with "ad",
  // so "ad7" passes and "tap" does not.
  if (plat == PlatDefine::Plat_IOS_NONE || plat == PlatDefine::Plat_Test ||
      (plat == PlatDefine::Plat_Android_NONE && Ads::AdTag().starts_with("ad"))) {
    trackingIO->Init();
    MobileMessageTool::SendMessage(MobileMessageTool::Request_ADInit, "");
  } else {
    Debug::Log("ADSDKManager Init Off");
  }
}

void ADSDKManager::ReportRegister() {
  VEYRUN_HOTFIX(&ADSDKManager::ReportRegister, this);
  if (!enabled()) return;
  trackingIO->Register();
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ADRegister, Ads::LoginName());
}

void ADSDKManager::ReportLogin() {
  VEYRUN_HOTFIX(&ADSDKManager::ReportLogin, this);
  if (!enabled()) return;
  trackingIO->Login();
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ADLogin, "");
}

void ADSDKManager::ReportSetName() { VEYRUN_HOTFIX(&ADSDKManager::ReportSetName, this); }

void ADSDKManager::ReportLogout() { VEYRUN_HOTFIX(&ADSDKManager::ReportLogout, this); }

void ADSDKManager::ReportPay(std::string_view orderId, std::string_view payChannel,
                             const StaticChongZhiJieJingVo& chongZhiJieJingVo) {
  VEYRUN_HOTFIX(&ADSDKManager::ReportPay, this, orderId, payChannel, chongZhiJieJingVo);
  // enablePay switches off payment reports alone; registration and login still go out.
  if (!enabled() || !enablePay) return;
  trackingIO->Pay(orderId, payChannel, static_cast<float>(chongZhiJieJingVo.rmb));
  Json pay = Json::object();
  pay["itemId"] = std::to_string(chongZhiJieJingVo.id);
  pay["payChannel"] = std::string(payChannel);
  pay["amount"] = std::to_string(chongZhiJieJingVo.rmb);
  // The replace handler turns invalid UTF-8 in the channel name into a substitute character; the
  // default handler would throw from dump.
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ADPay,
                                 pay.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ADSDKManager::AddPayment(std::string_view ext, std::string_view type) {
  VEYRUN_HOTFIX(&ADSDKManager::AddPayment, this, ext, type);
  const std::vector<std::string_view> parts = Split(ext);
  // Only the second field is used below, so further ones may be absent. Split gives at least one
  // part, so the count logged here is 1.
  if (parts.size() < 2) return LogRefused("the pay text has " + std::to_string(parts.size()) + " field, not 2 or more");
  int32_t rechargeId = 0;
  std::string reason;
  if (!NumberParse::Int32(parts[1], rechargeId, &reason))
    return LogRefused("the recharge id \"" + EscapeForLog(parts[1]) + "\" is " + reason);
  StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* pool = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  const StaticChongZhiJieJingVo* row = pool ? pool->GetStaticDataVo(rechargeId) : nullptr;
  if (!row) return LogRefused("recharge " + std::to_string(rechargeId) + " has no row");
  DataPool* data = DataPool::instance;
  const ModelSet* models = data ? data->models.get() : nullptr;
  // The last of the checks. They all come before the first write, so a refused purchase leaves
  // storage untouched.
  if (!models || !models->roleVo || !models->payModel) return LogRefused("no role is logged in");
  const std::string& roleId = models->roleVo->roleId;
  const PayModel& pay = *models->payModel;

  // At server time 1000 ms, with random number 42 and two entries in pays, the id is
  // "pay##100042#3". Its last number counts pays, whereas the storage number below starts from
  // jieJingList, so the two can differ.
  const std::string orderId = "pay##" + std::to_string(Ads::ServerMs()) +
                              std::to_string(Engine::Random::Range(0, 9'999'999)) + "#" +
                              std::to_string(pay.pays.size() + 1);
  // A purchase still waiting for its credit keeps its number: this one takes the next free one,
  // so both are reported as their credits arrive.
  int64_t n = static_cast<int64_t>(pay.jieJingList.size()) + 1;
  // A number counts as taken when its info entry is not empty. With three entries in jieJingList
  // the search starts at 4; if 4 and 5 are taken, n becomes 6.
  for (int ahead = 0; ahead < kMaxSlotsAhead && !localStorage::getItem(PayLogInfoKey(roleId, n)).empty(); ++ahead) ++n;
  localStorage::setItem(PayLogKey(roleId, n), orderId);
  // Holds order id, channel and price, for example "pay##100042#3ABCDEwxABCDE6". The order id
  // cannot contain the separator, so it is always the first field.
  localStorage::setItem(PayLogInfoKey(roleId, n), orderId + std::string(kSplit) + std::string(type) +
                                                      std::string(kSplit) + std::to_string(row->rmb));
  trackingIO->AddPayment(orderId, static_cast<float>(row->rmb));
}

// Role "r1" and number 4 give "paylogr14", and PayLogInfoKey adds "info" to that.
std::string ADSDKManager::PayLogKey(std::string_view roleId, int64_t n) {
  return "paylog" + std::string(roleId) + std::to_string(n);
}

std::string ADSDKManager::PayLogInfoKey(std::string_view roleId, int64_t n) { return PayLogKey(roleId, n) + "info"; }

}  // namespace Veyrun
