#pragma once
// The games platform's SDK kits as TapTapSDKManager uses them: the login kit, the anti-addiction
// kit and the update kit, behind one interface. The phone builds put the platform's own kits
// behind the seam; on the desktop the stand-in has no platform to reach: it logs each call and
// answers every token request with an error, so no login goes further.

#include <functional>
#include <string>

#include "base/SeamStandIn.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

struct TapAccessToken {
  std::string kid;          // key id
  std::string accessToken;  // the token text
  std::string tokenType;    // "mac"
  std::string macKey;
  std::string macAlgorithm;  // "hmac-sha-1"
};

struct TapKitError {
  static constexpr int kCancelled = 80002;
  int code = 0;
  std::string message;
};

class ITapTapKits {
 public:
  virtual ~ITapTapKits() = default;
  // Exactly one of the two is set.
  using TokenAnswer = std::function<void(const TapAccessToken* token, const TapKitError* error)>;
  using AntiCallback = std::function<void(int code, const std::string& message)>;

  virtual void InitLogin(const std::string& clientId) = 0;
  virtual void InitAntiAddiction(const std::string& gameId, bool showSwitchAccount, AntiCallback callback) = 0;
  virtual void InitUpdate(const std::string& clientId, const std::string& clientToken) = 0;
  // The token of the player already logged in, or an error when there is none.
  virtual void CurrentAccessToken(TokenAnswer answer) = 0;
  // The kit's own login screen.
  virtual void Login(TokenAnswer answer) = 0;
  virtual void Logout() = 0;
  virtual void StartAntiAddiction(const std::string& userIdentifier) = 0;
  virtual int AgeRange() = 0;
  virtual void ExitAntiAddiction() = 0;
  // The kit's update screen; `onCancel` runs when the player declines.
  virtual void UpdateGame(std::function<void()> onCancel) = 0;
};

namespace Account {

class TapTapKitsStandIn final : public ITapTapKits {
 public:
  void InitLogin(const std::string&) override { Note("InitLogin"); }
  void InitAntiAddiction(const std::string&, bool, AntiCallback) override { Note("InitAntiAddiction"); }
  void InitUpdate(const std::string&, const std::string&) override { Note("InitUpdate"); }
  void CurrentAccessToken(TokenAnswer answer) override { Refuse("CurrentAccessToken", answer); }
  void Login(TokenAnswer answer) override { Refuse("Login", answer); }
  void Logout() override { Note("Logout"); }
  void StartAntiAddiction(const std::string&) override { Note("StartAntiAddiction"); }
  int AgeRange() override { return -1; }
  void ExitAntiAddiction() override { Note("ExitAntiAddiction"); }
  void UpdateGame(std::function<void()>) override { Note("UpdateGame"); }

 private:
  static void Note(const char* call) {
    Engine::Debug::Log(std::string("games-platform kit: ") + call + " (no kit on this platform)");
  }
  static void Refuse(const char* call, const TokenAnswer& answer) {
    Note(call);
    const TapKitError error{-1, "no games-platform kit on this platform"};
    if (answer) answer(nullptr, &error);
  }
};

using TapTapKitsSeam = Seam<ITapTapKits, TapTapKitsStandIn>;

}  // namespace Account
}  // namespace Veyrun
