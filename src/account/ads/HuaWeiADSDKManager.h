#pragma once
// Reports advertising conversions of the store build to the store's conversion service: it asks
// the maker's activation endpoint for this device's conversion callback, then reports the
// activation (once per device), each start, a registration and each credited purchase, with an
// access token of the client-credentials kind. Register and pay reports are copied to the
// maker's log endpoint. Every exchange is a routine of this component.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

struct StaticChongZhiJieJingVo;

class HuaWeiADSDKManager : public Engine::Behaviour {
 public:
  static Engine::Ref<HuaWeiADSDKManager> Instance;
  // The build whose device id starts the lookup.
  static constexpr const char* kApplicationId = "com.orlw2.kqtb.huawei";
  // Device preference: 1 once the activation was sent from this device.
  static constexpr const char* kJiHuoKey = "huaweijihuo";

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void TestInit();
  void ReportRegister();
  void ReportJiHuo();
  void ReportQiDong();
  void ReportPay(const StaticChongZhiJieJingVo& staticChongZhiJieJingVo);

  Engine::Routine GetCallBack();
  Engine::Routine GetToken(std::function<void()> callBack);
  Engine::Routine Register();
  Engine::Routine JiHuo();
  Engine::Routine QiDong();
  Engine::Routine Pay(StaticChongZhiJieJingVo staticChongZhiJieJingVo);

  // From the settings "ads.huawei…".
  std::string url;
  std::string tokenUrl;
  std::string reportUrl;
  std::string logUrl;
  std::string appId;
  std::string client_id;
  std::string client_secret;
  std::string testOaid;
  std::string callbackInfo;
  bool sendLog = true;
  bool inited = false;
  int64_t tokenTime = 0;
  std::string token;

 private:
  // Whether a report may go out now.
  bool MayReport() const;
  // Starts `report` at once with a valid token, else after fetching one.
  void StartReport(std::function<Engine::Routine()> report);
  // One conversion report; `price` only for a purchase.
  Engine::Routine Send(const char* actionType, const char* label, std::optional<int32_t> price, bool copyToLog);
  Engine::Routine SendLog(std::string text);
};

}  // namespace Veyrun
