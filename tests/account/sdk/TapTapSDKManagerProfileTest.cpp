// The games-platform SDK bridge's MAC-signed profile request against a local TLS stand-in of
// the open API, and its refused and bad replies.

#include <string>
#include <vector>

#include "TapTapSDKManagerFixture.h"
#include "support/TextPattern.h"

namespace Veyrun::Testing {
namespace {

TEST_F(TapTapSDKManagerTest, ALoginSignsTheProfileRequestAndRaisesThePlatformUser) {
  log->Clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  EXPECT_EQ(heard[0].text, "UNION-42");
  EXPECT_EQ(Sdk().userIdentifier, "UNION-42");
  EXPECT_EQ(kits.calls.back(), "CurrentAccessToken") << "a player already logged in needs no login screen";
  EXPECT_TRUE(log->Contains("已登录"));

  ASSERT_EQ(Targets(), (std::vector<std::string>{"/account/profile/v1?client_id=abcdefghij01234567"}));
  const std::string header = Authorization(0);
  std::vector<std::string> parts;
  ASSERT_TRUE(MatchGroups(header, "MAC id=([^,]+),ts=([0-9]+),nonce=([0-9A-F]{32}),mac=([A-Za-z0-9+/=]+)", parts))
      << header;
  EXPECT_EQ(parts[1], kToken);
  const int64_t ts = std::stoll(parts[2]);
  EXPECT_NEAR(static_cast<double>(ts), static_cast<double>(kNow / 1000), 60.0) << "the server clock's seconds";
  const std::string text = MacAuth::NormalizedText(ts, parts[3], "GET", Targets()[0], "127.0.0.1", profile.port());
  EXPECT_EQ(parts[4], MacAuth::Mac(kMacKey, text));

  // The entry logs in under the platform account.
  ASSERT_TRUE(AwaitLogins(1));
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "tapopenid_UNION-42");
  for (const char* secret : {kMacKey, kToken, "UNION-42", "CLIENT-TOKEN-TEST"})
    EXPECT_FALSE(log->Contains(secret)) << secret;

  // The game's logout leaves the kits, once.
  kits.calls.clear();
  AccountSeam::Get().TapTapLogout();
  AccountSeam::Get().TapTapLogout();
  EXPECT_EQ(kits.calls, (std::vector<std::string>{"Logout", "ExitAntiAddiction"}));
}

TEST_F(TapTapSDKManagerTest, RefusedAndBadProfileReplies) {
  struct Case {
    const char* label;
    std::string reply;
    bool logsOut;
  };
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
      return log->Contains("TapTapSDKManager: profile reply") || log->Contains("the profile request failed");
    }));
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
  ASSERT_TRUE(Await([&] { return Called("Logout"); }));
  kits.calls.clear();
  Account::TapTapSDKManagerSeam::Get().Logout();
  EXPECT_TRUE(kits.calls.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
