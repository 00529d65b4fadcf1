/*
 * Lets a test drive the platform bridge without the real kits or the real web service. The bridge
 * reaches the kits through a seam; the fake writes down the calls as text, answers from the tokens
 * set on it, or keeps a callback for the test to fire later. Web requests go to a local TLS
 * server, and the outcome of a login arrives as an event in the list of heard events. Set-up
 * places the fake, the settings and the listener before Init(), and tear-down takes the fake out
 * of the seam first.
 */
#pragma once
// The games-platform SDK bridge over a scripted fake of its kits, on the store-less build, with
// a local TLS stand-in of the open API (the test CA) and the bridge initialised.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

#include "SdkTestSupport.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/sdk/MacAuth.h"
#include "account/sdk/TapTapSDKManager.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IAccountServices.h"

namespace Veyrun::Testing {

using GE = GameEventTypeDefine;
using namespace std::chrono_literals;

constexpr const char* kClientId = "abcdefghij01234567";
constexpr const char* kMacKey = "testmackey-of-the-player";
constexpr const char* kToken = "kid-of-the-player/x";

// The kits as the test scripts them; every call is recorded.
class FakeKits final : public ITapTapKits {
 public:
  void InitLogin(const std::string& clientId) override { calls.push_back("InitLogin " + clientId); }
  // The callback is kept in "anti", so a test can play the kit's answers at the moment it chooses.
  void InitAntiAddiction(const std::string& gameId, bool showSwitchAccount, AntiCallback callback) override {
    calls.push_back("InitAntiAddiction " + gameId + (showSwitchAccount ? " switch" : " no-switch"));
    anti = std::move(callback);
  }
  void InitUpdate(const std::string& clientId, const std::string& clientToken) override {
    calls.push_back("InitUpdate " + clientId + " " + clientToken);
  }
  void CurrentAccessToken(TokenAnswer answer) override {
    calls.emplace_back("CurrentAccessToken");
    Answer(current, answer);
  }
  // With holdLogin set, the answer is parked in "held" and the login stays open until the test
  // calls it. That allows steps between the request and its result.
  void Login(TokenAnswer answer) override {
    calls.emplace_back("Login");
    if (holdLogin) {
      held = std::move(answer);
      return;
    }
    Answer(loginToken, answer);
  }
  void Logout() override { calls.emplace_back("Logout"); }
  void StartAntiAddiction(const std::string& userIdentifier) override {
    calls.push_back("StartAntiAddiction " + userIdentifier);
  }
  int AgeRange() override { return ageRange; }
  void ExitAntiAddiction() override { calls.emplace_back("ExitAntiAddiction"); }
  void UpdateGame(std::function<void()> onCancel) override {
    calls.emplace_back("UpdateGame");
    cancel = std::move(onCancel);
  }

  std::vector<std::string> calls;
  std::optional<TapAccessToken> current;
  std::optional<TapAccessToken> loginToken;
  TapKitError loginError{TapKitError::kCancelled, "cancelled by the player"};
  bool holdLogin = false;
  TokenAnswer held;
  int ageRange = 8;
  AntiCallback anti;
  std::function<void()> cancel;

 private:
  // Passes either a token or an error, with the other pointer null. Both point to data that is
  // good for the length of the call, so a receiver must copy what it keeps.
  void Answer(const std::optional<TapAccessToken>& token, const TokenAnswer& answer) const {
    if (token) {
      answer(&*token, nullptr);
    } else {
      // Compares addresses, not values, to learn which member was passed. It works because both
      // callers hand over the member itself: an empty "current" gives code 1, an empty
      // "loginToken" gives loginError.
      const TapKitError error = &token == &current ? TapKitError{1, "no player"} : loginError;
      answer(nullptr, &error);
    }
  }
};

class TapTapSDKManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    Account::TapTapKitsSeam::Set(&kits);
    main->platId = PlatDefine::Plat_Android_NONE;
    main->adTag = "taptap";
    Settings& settings = Settings::Current();
    settings.Set("tap.clientId", kClientId);
    settings.Set("tap.clientToken", "CLIENT-TOKEN-TEST");
    settings.Set("tap.openApiUrl", "https://127.0.0.1:" + std::to_string(profile.port()));
    settings.Set("net.caFile", Fixture("tls/ca.pem"));
    profile.Reply(R"({"success":true,"data":{"unionid":"UNION-42"}})");
    // The player starts out logged in. A test that wants the login path resets this before asking.
    kits.current = TapAccessToken{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
    Listen({GE::OnTapLogin});
    Account::TapTapSDKManagerSeam::Get().Init();
  }
  void TearDown() override {
    // The seam holds a plain pointer to a member of this fixture, so it is cleared while that
    // member still exists.
    Account::TapTapKitsSeam::Set(nullptr);
    SdkTest::TearDown();
  }

  TapTapSDKManager& Sdk() { return *TapTapSDKManager::Instance.Get(); }
  bool AwaitTapLogin() {
    return Await([&] { return !heard.empty(); });
  }
  // Frames with real time between them, for a request that must not come or must end.
  void Idle(int milliseconds = 300) {
    // One round per 10 ms: the default of 300 gives 30 frames.
    for (int i = 0; i < milliseconds / 10; ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(10ms);
    }
  }
  // Matches the whole recorded text, arguments included, for example "StartAntiAddiction "
  // followed by the identifier.
  bool Called(const std::string& call) const {
    return std::find(kits.calls.begin(), kits.calls.end(), call) != kits.calls.end();
  }

  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const VendorServer::Seen& seen : profile.Requests()) targets.push_back(seen.target);
    return targets;
  }
  std::string Authorization(size_t i) const { return profile.Requests().at(i).authorization; }

  FakeKits kits;
  // The platform's open API.
  VendorServer profile{true};
};

}  // namespace Veyrun::Testing
