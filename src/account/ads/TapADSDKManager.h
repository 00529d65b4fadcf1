#pragma once
// Credits installs and purchases of the games-platform builds to the advertisement they came
// from: the maker's activation endpoint gives this device's deep callback address, the
// activation is reported to it when the endpoint has none on record, and each credited purchase
// later. A callback address is fetched only in its safe form (Ads::SafeCallbackUrl).

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

struct StaticChongZhiJieJingVo;

class TapADSDKManager : public Engine::Behaviour {
 public:
  static Engine::Ref<TapADSDKManager> Instance;

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void TestInit();
  void ReportLogin();
  void ReportSetName();
  void ReportLogout();
  void ReportPay(const StaticChongZhiJieJingVo& chongzhiVo);

  Engine::Routine GetCallBackURL(std::string timeStamp);
  Engine::Routine StartReportPay(std::string address);

  // From the settings "ads.tapUrl" ("" disables the lookup) and "ads.tapTestOaid".
  std::string url;
  bool enablePay = true;
  std::string testOaid;
  bool inited = false;
  std::string deepcallbackurl;
};

}  // namespace Veyrun
