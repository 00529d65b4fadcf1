#pragma once
// The login scene's panel manager: while the scene lives it is every login screen's way to the
// login server (base address, signature, the shared login steps) and to this run's server list.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Json.h"
#include "framework/ui/UIManager.h"

namespace Veyrun {

class StaticServerListPool;

enum class LoginType : int32_t { Normal = 0, WeiXin = 1, QQ = 2, TapTap = 3, Apple = 4 };

class LoginManager : public UIManager {
 public:
  // The live instance, set when its panel manager starts.
  static Engine::Ref<LoginManager> loginInstance;
  static LoginManager* Instance() { return loginInstance.Get(); }

  // The server list of this run, handed over by the first screen.
  std::shared_ptr<StaticServerListPool> staticServerListPool;
  // Set while the channel SDK reports an account switch.
  static bool ReLogin;
  bool quickLogin = false;
  int64_t zxTime = 0;  // a pending cancellation, epoch milliseconds; 0 when none
  LoginType nowLoginType = LoginType::Normal;

  void StartUIManager() override;
  void OnDestroy() override;

  // Merges the login reply's servers (three JSON arrays, index i of each together) into the
  // device's "myServer1" record, then chooses the default server.
  void SaveServerInfoFromLoginServer(const Json& serverIds, const Json& levels, const Json& names);
  // `defaultId` is -1 when the login reply named no server.
  void SetDefaultServer(int32_t defaultId);
};

}  // namespace Veyrun
