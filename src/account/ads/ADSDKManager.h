#pragma once
// Tells the install-attribution SDK and the native layer which install became an account, when
// it logs in and what was paid. It also keeps the pay log in local storage, from which the
// payment model reports a purchase once the server has credited it, also after a restart.

#include <memory>
#include <string>
#include <string_view>

#include "account/ads/TrackingIO_ADManager.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

struct StaticChongZhiJieJingVo;

class ADSDKManager : public Engine::Behaviour {
 public:
  static Engine::Ref<ADSDKManager> Instance;

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void ReportRegister();
  void ReportLogin();
  void ReportSetName();
  void ReportLogout();
  void ReportPay(std::string_view orderId, std::string_view payChannel,
                 const StaticChongZhiJieJingVo& chongZhiJieJingVo);
  // A purchase started: `ext` is roleId, recharge id, price and server id joined by "ABCDE";
  // `type` the payment channel. Runs whether the component is on or not.
  void AddPayment(std::string_view ext, std::string_view type);

  // The pay-log keys of purchase number n of a role; installed clients wrote them so.
  static std::string PayLogKey(std::string_view roleId, int64_t n);
  static std::string PayLogInfoKey(std::string_view roleId, int64_t n);

  std::unique_ptr<TrackingIO_ADManager> trackingIO;
  // From the setting "ads.enablePay".
  bool enablePay = true;
};

}  // namespace Veyrun
