// The games-platform SDK bridge over a scripted fake of its kits: the start on the store-less
// builds, the login step, the anti-addiction start and the forced update.

#include "TapTapSDKManagerFixture.h"

namespace Veyrun::Testing {
namespace {

TEST_F(TapTapSDKManagerTest, TheKitsStartOnTheStoreLessBuildsOnly) {
  // The test body has started nothing yet, so these calls come from the fixture's set-up.
  // Comparing the whole list checks the order and the arguments, and that no other kit was called.
  EXPECT_EQ(kits.calls,
            (std::vector<std::string>{"InitLogin abcdefghij01234567", "InitAntiAddiction abcdefghij01234567 no-switch",
                                      "InitUpdate abcdefghij01234567 CLIENT-TOKEN-TEST"}));
  for (int32_t platId : {PlatDefine::Plat_Test, PlatDefine::Plat_Android, PlatDefine::Plat_IOS}) {
    SCOPED_TRACE(platId);
    FreshSdk();
    RunFrames(1);
    // The platform changes before Init, so the start and the later steps all run under it.
    // Clearing the record next leaves only what the four steps below cause.
    main->platId = platId;
    kits.calls.clear();
    Account::TapTapSDKManagerSeam::Get().Init();
    Account::TapTapSDKManagerSeam::Get().Login();
    Account::TapTapSDKManagerSeam::Get().ForceUpdate();
    Account::TapTapSDKManagerSeam::Get().Logout();
    Idle(50);
    EXPECT_TRUE(kits.calls.empty());
    EXPECT_TRUE(Targets().empty());
  }
}

TEST_F(TapTapSDKManagerTest, TheLoginScreenRunsWhenNoPlayerIsLoggedInAndACancelEndsQuietly) {
  // With no current player the kit answers with an error, which sends the bridge on to the login
  // screen. The empty login token then makes that screen answer as cancelled.
  kits.current.reset();
  kits.loginToken.reset();
  log->Clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  Idle();
  // Only the last two calls are compared, because the three start calls from the set-up are still
  // in the list.
  EXPECT_EQ(std::vector<std::string>(kits.calls.end() - 2, kits.calls.end()),
            (std::vector<std::string>{"CurrentAccessToken", "Login"}));
  EXPECT_TRUE(log->Contains("encounter exception:80002 message:cancelled by the player"));
  EXPECT_TRUE(log->Contains("登录取消"));
  EXPECT_TRUE(Targets().empty());
  EXPECT_TRUE(heard.empty());
  // A cancelled login has to count as finished, or the second press below would be ignored as one
  // that is still running.
  EXPECT_TRUE(Sdk().loginFinish);

  // The player presses again and logs in through the kit's screen.
  kits.loginToken = TapAccessToken{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  // One request in total: the cancelled attempt sent none and the second attempt sent one.
  EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(TapTapSDKManagerTest, ASecondLoginWhileOneRunsIsIgnored) {
  // Without the entry, whose login clears the age, the kit's age range stays to be seen.
  EventCenter::instance().RemoveListener(GE::OnTapLogin,
                                         CallBackFunctionWithObject::Make(entry, &NewLoginPanel::OnTapLogin));
  // The kit's age range is 8, so starting from -1 shows that the login wrote the age.
  main->age = -1;
  kits.current.reset();
  // The fake keeps the answer instead of giving it, so the first login is still open when the
  // second one comes.
  kits.holdLogin = true;
  Account::TapTapSDKManagerSeam::Get().Login();
  Account::TapTapSDKManagerSeam::Get().Login();
  RunFrames(3);
  EXPECT_EQ(std::count(kits.calls.begin(), kits.calls.end(), "CurrentAccessToken"), 1);
  ASSERT_TRUE(kits.held);
  const TapAccessToken token{kToken, kToken, "mac", kMacKey, "hmac-sha-1"};
  kits.held(&token, nullptr);
  ASSERT_TRUE(AwaitTapLogin());
  // The event ends the wait at once, so these extra frames give a duplicate request or event time
  // to show up before the counts are checked.
  Idle(100);
  EXPECT_EQ(Targets().size(), 1u);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(main->age, 8) << "the kit's age range";
}

#if VEYRUN_DEV_TOOLS

TEST_F(TapTapSDKManagerTest, TheTestLoginSignsWithTheTestTokenAtOnce) {
  Settings::Current().Set("tap.testLogin", "true");
  Settings::Current().Set("tap.testKeyId", "TEST-KEY-ID-123");
  Settings::Current().Set("tap.testMacKey", "TEST-MAC-KEY-456");
  // The bridge is built anew and Init runs again after the settings change, so the whole start
  // sees the test login switched on.
  FreshSdk();
  Account::TapTapKitsSeam::Set(&kits);
  RunFrames(1);
  Account::TapTapSDKManagerSeam::Get().Init();
  // Init's own kit calls are dropped here, so the empty list checked below speaks for Login alone.
  kits.calls.clear();
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  EXPECT_TRUE(kits.calls.empty()) << "no login screen, no token request";
  const std::string header = Authorization(0);
  // Only the start of the header is compared, because the timestamp and what follows it change
  // from run to run.
  EXPECT_TRUE(header.starts_with("MAC id=TEST-KEY-ID-123,ts=")) << header;
  Settings::Current().Set("tap.testLogin", "false");
}
#endif

TEST_F(TapTapSDKManagerTest, TheAntiAddictionPassHandsTheAgeToTheWaitingStep) {
  std::vector<std::string> results;
  auto waiting = [&](const Json* result) { results.push_back(result ? result->dump() : "none"); };
  // Without a platform user nothing starts.
  Account::TapTapSDKManagerSeam::Get().StartAntiAddiction(waiting);
  // Called compares whole strings, and the fake appends the user to the name. The trailing space
  // therefore stands for a start with an empty user.
  EXPECT_FALSE(Called("StartAntiAddiction "));
  // The kit receives its callback at Init, not at the start of a check, so the test can play the
  // kit by calling it directly.
  ASSERT_TRUE(kits.anti);
  Account::TapTapSDKManagerSeam::Get().Login();
  ASSERT_TRUE(AwaitTapLogin());
  Account::TapTapSDKManagerSeam::Get().StartAntiAddiction(waiting);
  EXPECT_EQ(kits.calls.back(), "StartAntiAddiction UNION-42");

  log->Clear();
  main->age = -1;
  // Code 1030 is only logged and leaves the step waiting with the age untouched; code 500 below
  // ends the wait.
  kits.anti(1030, "not yet");
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(main->age, -1);
  EXPECT_TRUE(log->Contains("code: 1030 error Message: not yet"));
  kits.ageRange = 8;
  kits.anti(500, "");
  // The step was passed in twice but answers once, with the age range 8 turned into the Age field.
  EXPECT_EQ(results, (std::vector<std::string>{R"({"Age":8})"}));
  EXPECT_EQ(main->age, 8);
  EXPECT_TRUE(log->Contains("SDKAge:8"));
}

TEST_F(TapTapSDKManagerTest, TheForcedUpdateRunsOnlyWithTheUpdateKit) {
  // As the forced-update prompt asks for it.
  Account::FirstSdkCallsSeam::Get().TapTapForceUpdate();
  ASSERT_EQ(kits.calls.back(), "UpdateGame");
  ASSERT_TRUE(kits.cancel);
  // The test plays a player who leaves the kit's update screen; the bridge answers with a dialog
  // that has a single button.
  kits.cancel();
  RunFrames(2);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.desc, "不更新至最新版本，游戏无法玩");
  EXPECT_TRUE(Dialog()->oneButton);

  // Another package never started the update kit: the update is not asked of it.
  FreshSdk();
  Account::TapTapKitsSeam::Set(&kits);
  RunFrames(1);
  // The package tag has to change before TapTapInit, since the start decides from it whether the
  // update kit is begun.
  main->adTag = "ad01";
  kits.calls.clear();
  log->Clear();
  Account::FirstSdkCallsSeam::Get().TapTapInit();
  Account::FirstSdkCallsSeam::Get().TapTapForceUpdate();
  EXPECT_FALSE(Called("UpdateGame"));
  EXPECT_FALSE(Called("InitUpdate abcdefghij01234567 CLIENT-TOKEN-TEST"));
  EXPECT_TRUE(log->Contains("no forced update"));
}

}  // namespace
}  // namespace Veyrun::Testing
