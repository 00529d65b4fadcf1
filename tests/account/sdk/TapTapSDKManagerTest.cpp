// The games-platform SDK bridge over a scripted fake of its kits: the login step, the
// MAC-signed profile request against a local TLS stand-in of the open API (the test CA), the
// anti-addiction start and the forced update.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <thread>

#include "SdkTestSupport.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/sdk/MacAuth.h"
#include "account/sdk/TapTapSDKManager.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IAccountServices.h"

namespace Veyrun::Testing {
namespace {

using GE = GameEventTypeDefine;
using namespace std::chrono_literals;

// The expected call strings and the request target below spell this id out again, so a change here
// has to be made there too.
constexpr const char* kClientId = "abcdefghij01234567";
constexpr const char* kMacKey = "testmackey-of-the-player";
// The header pattern reads the id up to the first comma, so this token must not contain one.
constexpr const char* kToken = "kid-of-the-player/x";

// The kits as the test scripts them; every call is recorded.
class FakeKits final : public ITapTapKits {
 public:
  // Each record joins the call's name with its arguments, so one list comparison checks names,
  // order and values together.
  void InitLogin(const std::string& clientId) override { calls.push_back("InitLogin " + clientId); }
  void InitAntiAddiction(const std::string& gameId, bool showSwitchAccount, AntiCallback callback) override {
    calls.push_back("InitAntiAddiction " + gameId + (showSwitchAccount ? " switch" : " no-switch"));
    // The callback is kept so that a test can later report a code as the kit would, at a moment of
    // its choosing.
    anti = std::move(callback);
  }
  void InitUpdate(const std::string& clientId, const std::string& clientToken) override {
    calls.push_back("InitUpdate " + clientId + " " + clientToken);
  }
  // The answer comes before this call returns, so the bridge's callback runs inside its own
  // request and has to cope with that.
  void CurrentAccessToken(TokenAnswer answer) override {
    calls.emplace_back("CurrentAccessToken");
    Answer(current, answer);
  }
  void Login(TokenAnswer answer) override {
    calls.emplace_back("Login");
    // A held login is recorded but not answered, whatever loginToken holds. The test finishes it
    // by calling held itself.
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
  // An empty optional makes the matching call answer with an error: "no player" for the current
  // token, loginError for the login screen.
  std::optional<TapAccessToken> current;
  std::optional<TapAccessToken> loginToken;
  TapKitError loginError{TapKitError::kCancelled, "cancelled by the player"};
  bool holdLogin = false;
  TokenAnswer held;
  int ageRange = 8;
  AntiCallback anti;
  std::function<void()> cancel;

 private:
  // Exactly one of the two pointers passed to the answer is set, the token on success and the
  // error otherwise.
  void Answer(const std::optional<TapAccessToken>& token, const TokenAnswer& answer) const {
    if (token) {
      answer(&*token, nullptr);
    } else {
      // The address of the referenced member tells which call is being answered. Passing a copy of
      // current would break this and report loginError instead of "no player". The error is a
      // local, so a receiver that needs it later must copy it.
      const TapKitError error = &token == &current ? TapKitError{1, "no player"} : loginError;
      answer(nullptr, &error);
    }
  }
};

// Brings the bridge up as a package with all three kits started and a player already logged in.
// Tests that need another state change the fake or build a fresh SDK, and everything they check is
// read from the fake's call list, the log, the events heard and the requests the local server saw.
class TapTapSDKManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The fake has to be in place before Init at the end of this method, because Init already
    // calls the kits.
    Account::TapTapKitsSeam::Set(&kits);
    // Platform and package tag together decide which kits start, so both are set before Init.
    main->platId = PlatDefine::Plat_Android_NONE;
    main->adTag = "taptap";
    Settings& settings = Settings::Current();
    settings.Set("tap.clientId", kClientId);
    settings.Set("tap.clientToken", "CLIENT-TOKEN-TEST");
    settings.Set("tap.openApiUrl", "https://127.0.0.1:" + std::to_string(profile.port()));
    // The local server's certificate comes from the test CA, so the client is pointed at that CA
    // to accept the connection.
    settings.Set("net.caFile", Fixture("tls/ca.pem"));
    profile.Reply(R"({"success":true,"data":{"unionid":"UNION-42"}})");
    // With a current token a plain Login goes straight to the profile request and never opens the
    // login screen.
    kits.current = TapAccessToken{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
    Listen({GE::OnTapLogin});
    Account::TapTapSDKManagerSeam::Get().Init();
  }
  void TearDown() override {
    // The seam holds the address of a member of this fixture, which would dangle once the fixture
    // is destroyed.
    Account::TapTapKitsSeam::Set(nullptr);
    SdkTest::TearDown();
  }

  TapTapSDKManager& Sdk() { return *TapTapSDKManager::Instance.Get(); }
  bool AwaitTapLogin() {
    // This method does not empty heard, so after a first event it returns at once. A test that
    // expects a second event has to count the entries instead.
    return Await([&] { return !heard.empty(); });
  }
  // Frames with real time between them, for a request that must not come or must end.
  void Idle(int milliseconds = 300) {
    // The default 300 milliseconds give 30 frames of 10 milliseconds each; anything under 10 runs
    // no frame at all.
    for (int i = 0; i < milliseconds / 10; ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(10ms);
    }
  }
  // The whole record must match, arguments included: "Logout" finds the logout, while "InitUpdate"
  // alone would not find "InitUpdate" with its client id and token.
  bool Called(const std::string& call) const {
    return std::find(kits.calls.begin(), kits.calls.end(), call) != kits.calls.end();
  }

  // Targets come in the order the requests arrived and are never dropped, so the list grows over a
  // whole test.
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const VendorServer::Seen& seen : profile.Requests()) targets.push_back(seen.target);
    return targets;
  }
  // An index past the last request throws, so wait for the request before asking for its header.
  std::string Authorization(size_t i) const { return profile.Requests().at(i).authorization; }

  FakeKits kits;
  // The platform's open API.
  VendorServer profile{true};
};

TEST_F(TapTapSDKManagerTest, TheKitsStartOnTheStoreLessBuildsOnly) {
  // The set-up has already run Init, and these are its calls: login, anti-addiction without the
  // account switch, then update.
  EXPECT_EQ(kits.calls,
            (std::vector<std::string>{"InitLogin abcdefghij01234567", "InitAntiAddiction abcdefghij01234567 no-switch",
                                      "InitUpdate abcdefghij01234567 CLIENT-TOKEN-TEST"}));
  for (int32_t platId : {PlatDefine::Plat_Test, PlatDefine::Plat_Android, PlatDefine::Plat_IOS}) {
    SCOPED_TRACE(platId);
    FreshSdk();
    RunFrames(1);
    main->platId = platId;
    kits.calls.clear();
    Account::TapTapSDKManagerSeam::Get().Init();
    Account::TapTapSDKManagerSeam::Get().Login();
    Account::TapTapSDKManagerSeam::Get().ForceUpdate();
    Account::TapTapSDKManagerSeam::Get().Logout();
    // Nothing is expected, so there is no event to wait for; five frames over 50 milliseconds give
    // a stray request the chance to appear.
    Idle(50);
    EXPECT_TRUE(kits.calls.empty());
    EXPECT_TRUE(Targets().empty());
  }
}

TEST_F(TapTapSDKManagerTest, ALoginSignsTheProfileRequestAndRaisesThePlatformUser) {
  // The log is emptied before the login so that the search for secrets further down covers
  // everything the login writes.
  log->Clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  EXPECT_EQ(heard[0].text, "UNION-42");
  EXPECT_EQ(Sdk().userIdentifier, "UNION-42");
  EXPECT_EQ(kits.calls.back(), "CurrentAccessToken") << "a player already logged in needs no login screen";
  EXPECT_TRUE(log->Contains("已登录"));

  // Comparing the full list also proves that exactly one request was sent, which makes index 0
  // below valid.
  ASSERT_EQ(Targets(), (std::vector<std::string>{"/account/profile/v1?client_id=abcdefghij01234567"}));
  const std::string header = Authorization(0);
  // The match results point into header, so header has to stay a named string for as long as parts
  // is read.
  std::smatch parts;
  // The whole header has to match, so extra fields fail too. Group 1 is the key id, 2 the
  // timestamp, 3 the nonce of 32 upper-case hex digits and 4 the signature.
  ASSERT_TRUE(std::regex_match(header, parts,
                               std::regex("MAC id=([^,]+),ts=([0-9]+),nonce=([0-9A-F]{32}),mac=([A-Za-z0-9+/=]+)")))
      << header;
  EXPECT_EQ(parts[1], kToken);
  const int64_t ts = std::stoll(parts[2]);
  // kNow is in milliseconds and the header in seconds, hence the division. A minute of difference
  // is allowed for the time the test takes.
  EXPECT_NEAR(static_cast<double>(ts), static_cast<double>(kNow / 1000), 60.0) << "the server clock's seconds";
  // The timestamp and nonce differ on each run, so no fixed signature can be expected. The test
  // signs the values that were sent together with the method, target, host and port, and compares
  // the result; a change to any of them on one side alone breaks the match.
  const std::string text =
      MacAuth::NormalizedText(ts, parts[3].str(), "GET", Targets()[0], "127.0.0.1", profile.port());
  EXPECT_EQ(parts[4], MacAuth::Mac(kMacKey, text));

  // The entry logs in under the platform account.
  ASSERT_TRUE(AwaitLogins(1));
  // The account name is the platform user behind a fixed prefix, so UNION-42 becomes
  // tapopenid_UNION-42.
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "tapopenid_UNION-42");
  for (const char* secret : {kMacKey, kToken, "UNION-42", "CLIENT-TOKEN-TEST"})
    EXPECT_FALSE(log->Contains(secret)) << secret;

  // The game's logout leaves the kits, once.
  kits.calls.clear();
  AccountSeam::Get().TapTapLogout();
  AccountSeam::Get().TapTapLogout();
  // Two logouts leave one pair of calls, because the first one already ended the login. The login
  // kit is left before the anti-addiction kit.
  EXPECT_EQ(kits.calls, (std::vector<std::string>{"Logout", "ExitAntiAddiction"}));
}

TEST_F(TapTapSDKManagerTest, TheLoginScreenRunsWhenNoPlayerIsLoggedInAndACancelEndsQuietly) {
  kits.current.reset();
  kits.loginToken.reset();
  log->Clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  // A cancel raises no event to wait for, so the test lets 30 frames pass and then checks that
  // nothing came.
  Idle();
  EXPECT_EQ(std::vector<std::string>(kits.calls.end() - 2, kits.calls.end()),
            (std::vector<std::string>{"CurrentAccessToken", "Login"}));
  EXPECT_TRUE(log->Contains("encounter exception:80002 message:cancelled by the player"));
  EXPECT_TRUE(log->Contains("登录取消"));
  // Without a token there is nothing to sign with, so no profile request may go out.
  EXPECT_TRUE(Targets().empty());
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Sdk().loginFinish);

  // The player presses again and logs in through the kit's screen.
  kits.loginToken = TapAccessToken{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
  // There is still no current player, so this login asks for the token, is refused, and takes the
  // new one from the login screen.
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(TapTapSDKManagerTest, ASecondLoginWhileOneRunsIsIgnored) {
  // Without the entry, whose login clears the age, the kit's age range stays to be seen.
  EventCenter::instance().RemoveListener(GE::OnTapLogin,
                                         CallBackFunctionWithObject::Make(entry, &NewLoginPanel::OnTapLogin));
  main->age = -1;
  kits.current.reset();
  kits.holdLogin = true;
  Account::TapTapSDKManagerSeam::Get().Login();
  Account::TapTapSDKManagerSeam::Get().Login();
  RunFrames(3);
  // The first login asked for the token once, and a second entry would mean that the repeated
  // press had started a routine of its own.
  EXPECT_EQ(std::count(kits.calls.begin(), kits.calls.end(), "CurrentAccessToken"), 1);
  ASSERT_TRUE(kits.held);
  const TapAccessToken token{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
  // The test now answers the first login in the kit's place, and only then does the profile
  // request follow.
  kits.held(&token, nullptr);
  ASSERT_TRUE(AwaitTapLogin());
  Idle(100);
  EXPECT_EQ(Targets().size(), 1u);
  EXPECT_EQ(heard.size(), 1u);
  // The age started at -1 and the fake reports 8, so the value was written during this login.
  EXPECT_EQ(main->age, 8) << "the kit's age range";
}

#if VEYRUN_DEV_TOOLS
TEST_F(TapTapSDKManagerTest, TheTestLoginSignsWithTheTestTokenAtOnce) {
  Settings::Current().Set("tap.testLogin", "true");
  Settings::Current().Set("tap.testKeyId", "TEST-KEY-ID-123");
  Settings::Current().Set("tap.testMacKey", "TEST-MAC-KEY-456");
  FreshSdk();
  // The fake is registered again after FreshSdk and before Init, so the new bridge starts with it.
  Account::TapTapKitsSeam::Set(&kits);
  RunFrames(1);
  Account::TapTapSDKManagerSeam::Get().Init();
  kits.calls.clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  EXPECT_TRUE(kits.calls.empty()) << "no login screen, no token request";
  const std::string header = Authorization(0);
  EXPECT_TRUE(header.starts_with("MAC id=TEST-KEY-ID-123,ts=")) << header;
  // The switch is turned off again because it lives in the current settings and not in the bridge.
  Settings::Current().Set("tap.testLogin", "false");
}
#endif

TEST_F(TapTapSDKManagerTest, RefusedAndBadProfileReplies) {
  // Each case pairs a profile reply with whether it has to leave the kits; none of them may raise
  // the platform user.
  struct Case {
    const char* label;
    std::string reply;
    bool logsOut;
  };
  // Only an explicit refusal logs out, even though that reply carries a unionid. Replies that
  // cannot be used just end the login. The last case is well formed and has a unionid, so its size
  // alone makes it fail: the padding by itself fills the cap and the rest goes over it.
  const Case cases[] = {
      {"refused", R"({"success":false,"data":{"unionid":"U"}})", true},
      {"not JSON", "<html>", false},
      {"no data", R"({"success":true})", false},
      {"no unionid", R"({"success":true,"data":{"openid":"U"}})", false},
      {"over the cap",
       R"({"success":true,"data":{"unionid":"U","pad":")" + std::string(TapTapSDKManager::kMaxProfileBytes, 'x') +
           "\"}}",
       false},
  };
  // The server's record keeps growing over the cases, so each one waits for one request more than
  // before; the third waits until there are three.
  size_t requests = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    profile.Reply(c.reply);
    kits.calls.clear();
    log->Clear();
    const int32_t ageBefore = main->age;
    Account::TapTapSDKManagerSeam::Get().Login();
    ASSERT_TRUE(Await([&] { return Targets().size() > requests; }));
    ++requests;
    // The reply handled (or the exchange failed) ends the routine, so the next case's login is
    // not taken for a second one.
    ASSERT_TRUE(Await([&] {
      // Either line marks the end: the first when a reply was handled, the second when the
      // exchange itself broke off.
      return log->Contains("TapTapSDKManager: profile reply") || log->Contains("the profile request failed");
    }));
    // The list is not cleared between cases, so an event from an earlier one would fail here as
    // well.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(main->age, ageBefore);
    EXPECT_EQ(Called("Logout"), c.logsOut);
    EXPECT_EQ(Called("ExitAntiAddiction"), c.logsOut);
    EXPECT_FALSE(log->Contains("<html>")) << "the profile body stays out of the log";
  }
  // Logging out again after a refusal does nothing: the login is already left.
  kits.calls.clear();
  profile.Reply(R"({"success":false})");
  Account::TapTapSDKManagerSeam::Get().Login();
  // The refusal makes the bridge log out by itself; only after that does the explicit logout below
  // have nothing left to leave.
  ASSERT_TRUE(Await([&] { return Called("Logout"); }));
  kits.calls.clear();
  Account::TapTapSDKManagerSeam::Get().Logout();
  EXPECT_TRUE(kits.calls.empty());
}

TEST_F(TapTapSDKManagerTest, TheAntiAddictionPassHandsTheAgeToTheWaitingStep) {
  std::vector<std::string> results;
  // A null result is recorded as "none", so an answer without an age would show up in the
  // comparison below.
  auto waiting = [&](const Json* result) { results.push_back(result ? result->dump() : "none"); };
  // Without a platform user nothing starts.
  Account::TapTapSDKManagerSeam::Get().StartAntiAddiction(waiting);
  // This is the record the fake would make for a start with an empty user, trailing space
  // included.
  EXPECT_FALSE(Called("StartAntiAddiction "));
  ASSERT_TRUE(kits.anti);
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  Account::TapTapSDKManagerSeam::Get().StartAntiAddiction(waiting);
  EXPECT_EQ(kits.calls.back(), "StartAntiAddiction UNION-42");

  log->Clear();
  main->age = -1;
  // This code must not end the wait: it is logged, the step gets no answer and the age stays at
  // -1.
  kits.anti(1030, "not yet");
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(main->age, -1);
  EXPECT_TRUE(log->Contains("code: 1030 error Message: not yet"));
  kits.ageRange = 8;
  kits.anti(500, "");
  // A single entry shows that the first start, made without a user, left no second answer behind.
  EXPECT_EQ(results, (std::vector<std::string>{R"({"Age":8})"}));
  EXPECT_EQ(main->age, 8);
  EXPECT_TRUE(log->Contains("SDKAge:8"));
}

TEST_F(TapTapSDKManagerTest, TheForcedUpdateRunsOnlyWithTheUpdateKit) {
  // As the forced-update prompt asks for it.
  Account::FirstSdkCallsSeam::Get().TapTapForceUpdate();
  ASSERT_EQ(kits.calls.back(), "UpdateGame");
  // The fake stores the cancel callback when UpdateGame is called, so an empty one would mean that
  // none was passed on.
  ASSERT_TRUE(kits.cancel);
  kits.cancel();
  RunFrames(2);
  // The dialog is read through this pointer in the next checks, so the test stops here when none
  // is open.
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.desc, "不更新至最新版本，游戏无法玩");
  EXPECT_TRUE(Dialog()->oneButton);

  // Another package never started the update kit: the update is not asked of it.
  FreshSdk();
  Account::TapTapKitsSeam::Set(&kits);
  RunFrames(1);
  // Only the package tag differs from the set-up; the platform is not touched here, so the tag is
  // what keeps the update kit from starting.
  main->adTag = "ad01";
  kits.calls.clear();
  log->Clear();
  Account::FirstSdkCallsSeam::Get().TapTapInit();
  Account::FirstSdkCallsSeam::Get().TapTapForceUpdate();
  EXPECT_FALSE(Called("UpdateGame"));
  EXPECT_FALSE(Called("InitUpdate abcdefghij01234567 CLIENT-TOKEN-TEST"));
  // The log line shows that the request reached the bridge and was turned down there, not lost on
  // the way.
  EXPECT_TRUE(log->Contains("no forced update"));
}

}  // namespace
}  // namespace Veyrun::Testing
