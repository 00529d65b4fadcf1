#pragma once
// The wrapper that holds the install-attribution SDK's app keys and makes its calls through
// its seam (IAttributionSdk.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/ads/IAttributionSdk.h"

namespace Veyrun {

class TrackingIO_ADManager {
 public:
  // The app keys come from the settings "ads.iosAppKey" and "ads.androidAppKey".
  TrackingIO_ADManager();

  void PreInit();
  void Init();
  void Register();
  void Login();
  void Pay(std::string_view orderId, std::string_view zfType, float amount);
  void AddPayment(std::string_view orderId, float amount);

  std::string iosAppKey;
  std::string androidAppKey;
  bool inited = false;
  bool enableASA = true;
  bool enablePay = true;
  bool enableLog = false;
};

}  // namespace Veyrun
