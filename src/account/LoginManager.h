#pragma once
// The login scene's panel manager: while the scene lives it is every login screen's way to the
// login server (base address, signature, the shared login steps) and to this run's server list.
//
// Each request is one GET on a worker of its own with the time-out "login.timeoutSeconds",
// waited for by a routine of this object and answered on the main thread; destroying the
// manager stops its routines and their requests. A failed request, or a reply that is not a
// JSON object with a "code", is one log line naming the path (never the query); nothing is
// shown. Passwords, identity numbers and keys never reach the log.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/Payload.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class StaticServerListPool;

enum class LoginType : int32_t { Normal = 0, WeiXin = 1, QQ = 2, TapTap = 3, Apple = 4 };

class LoginManager : public UIManager {
 public:
  using Action = std::function<void()>;

  // The live instance, set when its panel manager starts.
  static Engine::Ref<LoginManager> loginInstance;
  static LoginManager* Instance() { return loginInstance.Get(); }

  // The account-entry object of the login scene; hidden when the manager starts.
  Engine::Ref<Engine::GameObject> newLoginPanel;
  // The server list of this run, handed over by the first screen.
  std::shared_ptr<StaticServerListPool> staticServerListPool;
  // The list a manager held when its login scene ended: the main scene's screens name other
  // players' servers from it.
  static std::shared_ptr<const StaticServerListPool> keptServerListPool;
  // The live manager's list, else the kept one; null before the first list.
  static const StaticServerListPool* ServerListPool();
  // Set while the channel SDK reports an account switch.
  static bool ReLogin;
  bool quickLogin = false;
  int64_t zxTime = 0;  // a pending cancellation, epoch milliseconds; 0 when none
  LoginType nowLoginType = LoginType::Normal;

  void StartUIManager() override;
  void Start() override;
  void OnDestroy() override;

  // The login server's base address, also of the server-time request, and the test address.
  std::string GetLoginUrl();
  std::string GetServerTimeUrl();
  std::string GetTestLoginUrl();
  // The six-character sign of `keyTime`, and "&sign=…&keyTime=…" for the server clock's second.
  std::string GetLoginKey(int64_t keyTime);
  std::string GetLoginKeyString();

  // The account login ("login") or registration ("reg"), its reply handled by OnLoginReply.
  void SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg);
  // With a pending cancellation asks whether to withdraw it (then okAction) or not (cancelAction).
  void CheckZhuXiao(Action okAction, Action cancelAction);
  // The continuation of the anti-addiction service's real-name step; `result` may be null.
  void CheckRealName(const Json* result);
  // The opening-time check of the chosen server, then "登录成功。" and the logic-server
  // connection 0.1 s later. Refused, with a log line, while no server is chosen.
  void LinkServer();
  // Runs onSuccess when the chosen server has opened; else the pre-download dialog, then onFail.
  void CheckServerState(Action onSuccess, Action onFail);
  // Fetches the update server's maintenance file and shows its notice (screen 1001).
  void CheckServerState();
  // Replaces the login server's address from the update server (every build but 0).
  void SetLoginUrl();
  // Channel builds (3 and 6): shows the account entry for the channel login.
  void CallSDKLogin(const Payload& obj);

  // Replies, on the main thread.
  void OnLoginReply(const Json& reply);
  void OnRealNameReply(const Json& reply, int32_t age);
  // The maintenance file's text.
  void OnServerState(const std::string& text);

  // Merges the login reply's servers (three JSON arrays, index i of each together) into the
  // device's "myServer1" record, then chooses the default server.
  void SaveServerInfoFromLoginServer(const Json& serverIds, const Json& levels, const Json& names);
  // `defaultId` is -1 when the login reply named no server. Before the server list has arrived
  // the choice waits for it (TakeServerList).
  void SetDefaultServer(int32_t defaultId);
  // The server list of the run, from the first screen. A quick tap can bring the login reply
  // before it: the default server that reply could not choose is chosen now, and an open
  // enter-game screen shows it.
  void TakeServerList(std::shared_ptr<StaticServerListPool> pool);

  // The real-name query of an account whose check is pending; its reply is not read. Also sent
  // for the account entry's platform logins, whose object hides right after.
  void SendRealNameQuery();

 private:
  // One GET each; every routine ends with this object.
  Engine::Routine SendPkt(std::string url);
  Engine::Routine SendRealNamePkt(std::string url, int32_t age);
  Engine::Routine SendServerStatePkt(std::string url);
  Engine::Routine StartSetLoginUrl();
  // A request whose reply nobody reads (the status-1 real-name query, the withdrawal).
  Engine::Routine SendUnread(std::string url, std::string path);

  // The login reply's default server while the server list has not arrived.
  std::optional<int32_t> pendingDefaultServer_;

  // The anti-addiction service's real-name step, continued by CheckRealName.
  void AskRealName(int32_t age);
};

}  // namespace Veyrun
