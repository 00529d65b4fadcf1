#pragma once
// The channel-aggregation SDK's answers, delivered by the Android side as engine messages to the
// object "QuickSDKListener" (kept across scene loads). A login is checked with the SDK vendor's
// user-check service (a form POST to "quick.userCheckUrl") before it reaches the account entry
// as QuDaoLogin (100029); switches, logouts and payments become events too.
//
// User ids, tokens and user information never reach the log.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class QuickEventHandle : public Engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "QuickSDKListener";
  // Reply bodies larger than this are a failed check.
  static constexpr std::size_t kMaxReplyBytes = 4096;

  // The setting "quick.userCheckUrl", read when the handle is created.
  std::string loginAuthUrl;
  // The user information of the last account switch.
  std::string nowReloginInfo;

  void Awake() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;

  void OnGetChannelId(std::string_view channelId);
  void onInitSuccess();
  void onInitFailed(std::string_view errMsg);
  void onLoginSuccess(std::string_view userInfo);
  void onLoginFailed(std::string_view errMsg);
  void onSwitchAccountSuccess(std::string_view userInfo);
  void onLogoutSuccess();
  void onPaySuccess(std::string_view result);
  void onPayCancel(std::string_view result);
  void onPayFailed(std::string_view result);
  void onExitSuccess();

 private:
  Engine::Routine LoginAuth(std::string token, std::string uid);
  static void RaiseLogin(const std::string& status, const std::string& uid);
};

}  // namespace Veyrun
