#pragma once
// The account entry of the login scene: by build it opens the account screen or shows the
// channel-login button, and it turns every platform login (QQ, WeChat, the games platform, the
// channel SDK), arriving as an event, into a login on the login server under the platform's
// account name with the platform password, registering the account when the server does not
// know it yet.
//
// Platform accounts are guarded only by their id and that shared password, so neither the
// account name nor the address of a request reaches the log. Requests are routines of this
// object: hiding or destroying it stops them.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

enum class LoginType : int32_t;

class NewLoginPanel : public Engine::Behaviour {
 public:
  // The user id of the developer shortcut TestSDKLogin.
  std::string testUserName = "testUser";
  // The channel-login button; hidden when the component is created.
  Engine::Ref<Engine::GameObject> btnQuDaoLogin;
  // Set by the games-platform quick start, handed to the enter-game screen.
  bool taptapQuickLogin = false;

  void Awake() override;
  void OnDestroy() override;

  // Shows the entry of this build: the account screen on builds 0, 1 and 2, else the
  // channel-login button.
  void Init();
  // The games-platform quick start: its login, no screen.
  void InitQuikLoginTapTap();
  // Channel builds (3 and 6): the channel login, or the account switch it announced.
  void QuDaoLogin();
  void BtnClick(Engine::GameObject* btn);

  void OnQQLogin(const Payload& openId);
  void OnWeixinLogin(const Payload& openId);
  void OnTapLogin(const Payload& userId);
  // A JSON text with "status" ("success" or "fail") and "uid".
  void OnSDKLogin(const Payload& json);

  // The platform account's login ("login") or registration ("reg").
  void SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg);
  // The reply to a request sent with `quickReg`, on the main thread.
  void OnReply(const Json& reply, const std::string& quickReg);

#if VEYRUN_DEV_TOOLS
  // Developer shortcut: the games-platform login of testUserName.
  void TestSDKLogin();
#endif

 private:
  Engine::Routine SendPkt(std::string url, std::string quickReg);
  // A platform result: the login type when given, the account name `prefix` + `id`, then its
  // login; an empty id is logged and goes no further.
  void PlatformLogin(const std::string& prefix, const std::string& id, std::optional<LoginType> type);
  void OnLoginSuccess(const Json& reply);
  void OnRegisterSuccess(const Json& reply);

  // The platform password, read from the settings once.
  std::string platformPassword_;
};

}  // namespace Veyrun
