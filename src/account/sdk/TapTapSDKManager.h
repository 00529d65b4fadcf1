#pragma once
// The games-platform SDK of the store-less builds (1 and 2): platform login ending in the
// player's platform identifier (raised as OnTapLogin, 100144), the profile request that fetches
// it, signed with MAC access authentication, the anti-addiction start that hands the age range
// to the real-name step, and the forced update. Everything is a silent no-op before Init, which
// acts only on builds 1 and 2.
//
// The identifier comes from a request the client makes itself: the login server must verify
// the platform token on its own. Tokens, MAC keys and the profile body never reach the log.

#include <cstddef>
#include <optional>
#include <string>

#include "account/sdk/ITapTapKits.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class TapTapSDKManager : public Engine::Behaviour {
 public:
  static Engine::Ref<TapTapSDKManager> Instance;
  // Profile replies larger than this are a failed request.
  static constexpr std::size_t kMaxProfileBytes = 64u * 1024u;
  static constexpr int kAntiAddictionPassed = 500;

  // The settings "tap.clientId" and "tap.clientToken", read by Init.
  std::string clientId;
  std::string clientToken;
  std::string userIdentifier;
  // Developer builds: the setting "tap.testLogin".
  bool testLogin = false;
  bool inited = false;
  bool loginFinish = false;
  std::optional<TapAccessToken> loginAccesstoken;
  ITapTapSDKManager::AntiAddictionFinish onAntiFinish;
  bool loginSuccess = false;

  void Awake() override;

  void Init();
  // Ignored while a login is running.
  void Login();
  void Logout();
  void StartAntiAddiction(ITapTapSDKManager::AntiAddictionFinish callback);
  void OnAntiCallback(int code, const std::string& errorMsg);
  // Ignored, logged, when the update kit was not started (a package other than the platform's).
  void ForceUpdate();

  // The profile request's path and query.
  std::string ProfilePath() const;

 private:
  Engine::Routine LoginCoroutine();
  void StartLogin();
  void TakeToken(const TapAccessToken* token, const TapKitError* error, bool current);
  // The profile reply: the platform user, a logout when refused, else a log line.
  void OnProfile(const std::string& body);

  bool loginRunning_ = false;
  bool updateKitStarted_ = false;
};

}  // namespace Veyrun
