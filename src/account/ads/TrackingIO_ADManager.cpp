#include "account/ads/TrackingIO_ADManager.h"

#include "account/ads/AdsExchange.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace Account {
namespace {
// Shared by the recorder and the manager's log lines, so one amount reads the same in both.
std::string Amount(float amount) { return NumberFormat::General(amount); }
}  // namespace

// The argument is copied into the record because a string_view may not outlive the call.
void AttributionSdkRecorder::PreInit(std::string_view appKey) {
  calls.push_back("PreInit(" + std::string(appKey) + ")");
}
void AttributionSdkRecorder::SetASAEnable(bool enable) {
  // The first literal is made a std::string because + cannot join two character pointers.
  calls.push_back(std::string("SetASAEnable(") + (enable ? "true" : "false") + ")");
}
void AttributionSdkRecorder::SetPrintLog(bool enable) {
  calls.push_back(std::string("SetPrintLog(") + (enable ? "true" : "false") + ")");
}
void AttributionSdkRecorder::Init(std::string_view appKey, std::string_view channelId) {
  calls.push_back("Init(" + std::string(appKey) + "," + std::string(channelId) + ")");
}
void AttributionSdkRecorder::Register(std::string_view accountId) {
  calls.push_back("Register(" + std::string(accountId) + ")");
}
void AttributionSdkRecorder::Login(std::string_view accountId, std::string_view serverId) {
  // Login("a1", "7") is recorded as "Login(a1,7)"; a comma inside an argument is not escaped.
  calls.push_back("Login(" + std::string(accountId) + "," + std::string(serverId) + ")");
}
void AttributionSdkRecorder::Payment(std::string_view orderId, std::string_view payType, std::string_view currency,
                                     float amount) {
  calls.push_back("Payment(" + std::string(orderId) + "," + std::string(payType) + "," + std::string(currency) + "," +
                  Amount(amount) + ")");
}
void AttributionSdkRecorder::Order(std::string_view orderId, std::string_view currency, float amount) {
  calls.push_back("Order(" + std::string(orderId) + "," + std::string(currency) + "," + Amount(amount) + ")");
}

}  // namespace Account

// Explicit instantiation, which emits the seam's members for this pair of types here. It stands
// outside Account because it must be in the namespace that declares Seam.
template class Seam<IAttributionSdk, Account::AttributionSdkRecorder>;

namespace {
using Engine::Debug;
constexpr std::string_view kCurrency = "CNY";
IAttributionSdk& Sdk() { return Account::AttributionSdkSeam::Get(); }
}  // namespace

// The keys are read once, at construction; a setting changed later does not reach an existing
// manager.
TrackingIO_ADManager::TrackingIO_ADManager()
    : iosAppKey(Settings::Current().Get("ads.iosAppKey")),
      androidAppKey(Settings::Current().Get("ads.androidAppKey")) {}

void TrackingIO_ADManager::PreInit() {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::PreInit, this);
  Debug::Log("trakcingIOsdk PreInit");
  const int32_t plat = Ads::PlatId();
  if (plat == PlatDefine::Plat_IOS_NONE) {
    Sdk().PreInit(iosAppKey);
  } else if (plat == PlatDefine::Plat_Android_NONE) {
    Sdk().PreInit(androidAppKey);
  } else {
    // On other platforms no key was handed over, so the two switches below are not sent either.
    return;
  }
  Sdk().SetASAEnable(enableASA);
  Sdk().SetPrintLog(enableLog);
}

void TrackingIO_ADManager::Init() {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::Init, this);
  // Set on every platform; only the SDK's own Init call depends on the platform.
  inited = true;
  Debug::Log("trakcingIOsdk Inited");
  const int32_t plat = Ads::PlatId();
  if (plat == PlatDefine::Plat_IOS_NONE) {
    Sdk().Init(iosAppKey, Ads::AdTag());
  } else if (plat == PlatDefine::Plat_Android_NONE) {
    Sdk().Init(androidAppKey, Ads::AdTag());
  }
}

void TrackingIO_ADManager::Register() {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::Register, this);
  if (!inited) return;
  Debug::Log("trakcingIOsdk register");
  Sdk().Register(Ads::LoginName());
}

void TrackingIO_ADManager::Login() {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::Login, this);
  if (!inited) return;
  Debug::Log("trakcingIOsdk login");
  const GameMain* main = GameMain::instance.Get();
  // With no server chosen the SDK gets empty text, not "0", so it cannot be mistaken for a server
  // with that number.
  const std::string serverId = main && main->serverVo ? std::to_string(main->serverVo->serverId) : std::string();
  Sdk().Login(Ads::LoginName(), serverId);
}

void TrackingIO_ADManager::Pay(std::string_view orderId, std::string_view zfType, float amount) {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::Pay, this, orderId, zfType, amount);
  if (!inited || !enablePay) return;
  Debug::Log("trakcingIOsdk pay:orderId=" + std::string(orderId) + "&zfType=" + std::string(zfType) +
             "&amount=" + Account::Amount(amount));
  // The amount goes on as given, without scaling, and the currency is fixed.
  Sdk().Payment(orderId, zfType, kCurrency, amount);
}

void TrackingIO_ADManager::AddPayment(std::string_view orderId, float amount) {
  VEYRUN_HOTFIX(&TrackingIO_ADManager::AddPayment, this, orderId, amount);
  if (!inited || !enablePay) return;
  Debug::Log("trakcingIOsdk AddPayment:orderId=" + std::string(orderId) + "&amount=" + Account::Amount(amount));
  // Goes to the SDK's Order, which takes no payment type, where Pay goes to Payment.
  Sdk().Order(orderId, kCurrency, amount);
}

}  // namespace Veyrun
