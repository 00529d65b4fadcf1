#pragma once
// The channel-aggregation SDK of the Android channel build, as the client calls it: every call
// is one method with two texts on the main activity's "quickSDKHelper" (the activity's class is
// the setting "quick.activityClass"); its answers come back as engine messages to the
// QuickEventHandle on the object "QuickSDKListener". Nothing happens before Init, which acts
// only on build 3.
//
// A payment's success only raises PaySuccess: what the player is owed is the payment server's
// to decide from the channel's signed notice.

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class QuickEventHandle;
struct StaticChongZhiJieJingVo;

class QuickSDKManager {
 public:
  static QuickSDKManager& Instance();
  // A fresh instance at the next Instance() (a new process, or a test that switches builds).
  static void DropInstance();

  bool inited = false;
  // The settings "quick.productCode" and "quick.payCallbackUrl", read by Init.
  std::string productCode;
  std::string payCallbackURL;
  // The channel user id of the last successful login.
  std::string nowUserId;
  Engine::Ref<QuickEventHandle> handler;

  void Init();
  void Login();
  void DoSwitchAccount();
  // Once per account and server, and only for a fresh role (level 1, no experience).
  void CreateRole();
  void EnterGame();
  void LevelUp();
  void Pay(const StaticChongZhiJieJingVo& row, const std::string& callBackInfo);
  // The crystal pack `rechargeId` of "Config/JieJingChongZhi"; without a row nothing is called.
  void PayRecharge(int32_t rechargeId, const std::string& callBackInfo);
  void Logout();
  void Exit();

  // Role information, keys in the order the SDK reads them.
  Json GetRoleInfo();
  // The payment order, keys in order, with `cpOrderID` as given.
  Json PayOrder(const StaticChongZhiJieJingVo& row, const std::string& callBackInfo, const std::string& cpOrderID);
  // "qd" + the server clock in milliseconds + a random number from 100000 to 999998.
  static std::string NewOrderId();
  // The role name the SDK gets: names of 10 characters or more become "新角色".
  static std::string SdkRoleName(const std::string& roleName);

 private:
  void CallJavaFunction(const std::string& funcName, const std::string& param1, const std::string& param2);
};

}  // namespace Veyrun
