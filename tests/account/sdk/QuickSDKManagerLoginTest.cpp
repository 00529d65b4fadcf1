// The channel-aggregation SDK bridge's login: the start on the channel build, the callbacks by
// method name, the user check against a local stand-in of the vendor's service and the account
// switch.

#include "QuickSDKManagerFixture.h"

namespace Veyrun::Testing {
namespace {

// Off the Android channel build, Init creates no listener object, and the login, switch and role
// calls must pass without reaching the helper.
TEST_F(QuickSDKManagerTest, OnlyTheAndroidChannelBuildStartsTheBridge) {
  for (int32_t platId : {PlatDefine::Plat_IOS, PlatDefine::Plat_Test, PlatDefine::Plat_Android_NONE}) {
    SCOPED_TRACE(platId);
    // SetUp has already initialised the bridge for the Android channel, so each platform needs a
    // fresh one before its own Init.
    FreshSdk();
    RunFrames(1);
    main->platId = platId;
    Account::QuickSDKLoginSeam::Get().Init();
    EXPECT_FALSE(Sdk().inited);
    EXPECT_EQ(Engine::GameObject::Find("QuickSDKListener"), nullptr);
    Native::NativeLayer::Reset();
    Account::QuickSDKLoginSeam::Get().Login();
    Account::QuickSDKLoginSeam::Get().DoSwitchAccount();
    AccountSeam::Get().QuickSdkCreateRole();
    // Escape is pressed only where IsChannelSdk holds, so an absent dialog means that the channel
    // branch did not fall back to the game's own quit question.
    if (PlatDefine::IsChannelSdk(platId)) GameMain::EscClick();
    RunFrames(2);
    EXPECT_TRUE(HelperCalls().empty());
    EXPECT_EQ(Dialog(), nullptr) << "no quit question either";
    EXPECT_FALSE(Engine::Application::quitRequested());
  }
}

TEST_F(QuickSDKManagerTest, CallbacksArriveByMethodName) {
  struct Case {
    const char* method;
    const char* text;
    bool reLoginBefore;
    std::vector<int32_t> events;
    bool reLoginAfter;
    const char* logLine;
  };
  // The account switch comes first on purpose: the check after the loop expects its user
  // information to be still stored after the logout and the failed login.
  const Case cases[] = {
      {"onSwitchAccountSuccess",
       R"({"uid":"u-switch","token":"tk-switch"})",
       false,
       {GE::SDKLogout},
       true,
       "QuickSDKManager:切换账号成功 userId：<hidden>"},
      {"onLogoutSuccess", "", true, {GE::SDKLogout}, false, "QuickSDKManager:登出成功"},
      {"onPaySuccess", "{}", false, {GE::PaySuccess}, false, "QuickSDKManager:支付成功"},
      {"onPayCancel", "{}", false, {GE::PayFail}, false, "QuickSDKManager:支付取消"},
      {"onPayFailed", "{}", false, {GE::PayFail}, false, "QuickSDKManager:支付失败"},
      {"onLoginFailed", "boom", false, {GE::QuDaoLogin}, false, "QuickSDKManager:登录失败+boom"},
      {"onInitSuccess", "", false, {}, false, "QuickSDKManager:初始化成功"},
      {"onInitFailed", "bad", false, {}, false, "QuickSDKManager:初始化失败+bad"},
      {"onExitSuccess", "", false, {}, false, "QuickSDKManager:退出成功"},
      {"onPrivaceAgree", "", false, {}, false, nullptr},
  };
  Listen({GE::SDKLogout, GE::PaySuccess, GE::PayFail, GE::QuDaoLogin});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    heard.clear();
    log->Clear();
    // The flag starts at the opposite of the expected value where a callback changes it: a switch
    // turns false into true, a logout true into false. The other callbacks must leave it alone.
    LoginManager::ReLogin = c.reLoginBefore;
    EXPECT_TRUE(Deliver(c.method, c.text));
    std::vector<int32_t> events;
    for (const Heard& h : heard) events.push_back(h.event);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoginManager::ReLogin, c.reLoginAfter);
    if (c.logLine) {
      EXPECT_TRUE(log->Contains(c.logLine));
    }
    EXPECT_FALSE(log->Contains("u-switch"));
    EXPECT_FALSE(log->Contains("tk-switch"));
  }
  heard.clear();
  // Listeners get a fixed failure text with an empty uid; the SDK's own message, here "again",
  // goes only to the log.
  EXPECT_TRUE(Deliver("onLoginFailed", "again"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].text, R"({"status":"fail","uid":""})");
  EXPECT_EQ(Sdk().handler->nowReloginInfo, R"({"uid":"u-switch","token":"tk-switch"})");
  EXPECT_TRUE(Deliver("OnGetChannelId", "c42"));
  EXPECT_EQ(main->channelId, "c42");
  // An unknown method name is reported as not delivered.
  EXPECT_FALSE(Deliver("onSomethingElse"));
  EXPECT_TRUE(HelperCalls().empty()) << "no payment grants or calls anything";
}

TEST_F(QuickSDKManagerTest, TheLoginIsCheckedWithTheVendor) {
  struct Case {
    const char* label;
    const char* reply;
    bool stopServer;
    const char* status;
  };
  // Only the exact reply "1" counts as success. The line feed case shows that the reply is not
  // trimmed first.
  const Case cases[] = {
      {"the vendor says 1", "1", false, "success"},
      {"1 and a line feed", "1\n", false, "fail"},
      {"anything else", "0", false, "fail"},
  };
  Listen({GE::QuDaoLogin});
  size_t posts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    heard.clear();
    log->Clear();
    check.Reply(c.reply);
    ASSERT_TRUE(Deliver("onLoginSuccess", R"({"uid":"u7","token":"tok+1&x"})"));
    ASSERT_TRUE(AwaitLoginResult());
    // posts grows by one per case, so each login makes exactly one check, with no retry after a
    // failure.
    ASSERT_EQ(Bodies().size(), ++posts);
    // The token is percent-encoded: + becomes %2B and & becomes %26. A bare & would end the token
    // field early and start another.
    EXPECT_EQ(Bodies().back(),
              std::string("token=tok%2B1%26x&uid=u7&product_code=") + kProductCode + "&channel_code=c9");
    EXPECT_EQ(check.Requests().back().target, "/v2/checkUserInfo");
    EXPECT_EQ(check.Requests().back().contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(heard.back().text, std::string(R"({"status":")") + c.status + R"(","uid":"u7"})");
    EXPECT_EQ(Sdk().nowUserId, "u7");
    EXPECT_TRUE(log->Contains("QuickSDKManager:登录成功"));
    EXPECT_TRUE(log->Contains("QuickSDKAuthResult:"));
    for (const char* secret : {"tok+1", "u7", kProductCode}) EXPECT_FALSE(log->Contains(secret)) << secret;
  }

  // The vendor out of reach.
  heard.clear();
  Settings::Current().Set("quick.userCheckUrl", "http://127.0.0.1:1/v2/checkUserInfo");
  // The handler holds its own address, so changing the setting alone might not redirect a bridge
  // that is already initialised.
  Sdk().handler->loginAuthUrl = "http://127.0.0.1:1/v2/checkUserInfo";
  ASSERT_TRUE(Deliver("onLoginSuccess", R"({"uid":"u7","token":"t"})"));
  ASSERT_TRUE(AwaitLoginResult());
  // The user information was readable here, so the failure still names the uid; in the cases below
  // it is empty.
  EXPECT_EQ(heard.back().text, R"({"status":"fail","uid":"u7"})");

  // User information that cannot be checked fails at once, without a request.
  for (const char* info : {"not json", R"({"uid":"u7"})", R"({"token":"t"})", R"(["u7"])"}) {
    SCOPED_TRACE(info);
    heard.clear();
    log->Clear();
    ASSERT_TRUE(Deliver("onLoginSuccess", info));
    // The result is there without running a frame, so the refusal happens inside the callback
    // itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.back().text, R"({"status":"fail","uid":""})");
    EXPECT_FALSE(log->Contains("u7"));
  }
  // None of the unreadable texts has led to a request to the vendor.
  EXPECT_EQ(Bodies().size(), posts);
}

// A switch in the SDK's own screen, through the enter-game screen and the account entry, ends
// in a login of the switched account on the login server.
TEST_F(QuickSDKManagerTest, AnAccountSwitchRunsThroughToTheLogin) {
  ChooseNamedServer();
  Listen({GE::SDKLogout, GE::CallSDKLogin, GE::QuDaoLogin});
  UiObject screen = Open(PANEL_ID::LoginPanel2);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(Deliver("onSwitchAccountSuccess", R"({"uid":"u8","token":"tk8"})"));
  EXPECT_TRUE(LoginManager::ReLogin);
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2)) << "the enter-game screen closed";
  ASSERT_TRUE(AwaitLogins(1));
  std::vector<int32_t> events;
  for (const Heard& h : heard) events.push_back(h.event);
  // The order matters: logout first, then the request for a login, then its result. A missing or
  // repeated event also fails.
  EXPECT_EQ(events, (std::vector<int32_t>{GE::SDKLogout, GE::CallSDKLogin, GE::QuDaoLogin}));
  ASSERT_EQ(Bodies().size(), 1u);
  EXPECT_NE(Bodies()[0].find("uid=u8"), std::string::npos);
  // The login name is built from the channel id and the vendor's uid, here c9 and u8, so the same
  // uid on another channel is another account.
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "qudaoopenid_c9_u8");
  EXPECT_TRUE(HelperCalls().empty()) << "the switch replays the check, not the SDK's login";
}

}  // namespace
}  // namespace Veyrun::Testing
