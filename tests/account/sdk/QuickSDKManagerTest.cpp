// The channel-aggregation SDK bridge: its calls on the main activity's helper (recorded by the
// native stand-in), the role and payment texts, the one-time role report, the callbacks by
// method name, and the user check against a local stand-in of the vendor's service.

#include <regex>
#include <thread>

#include "SdkTestSupport.h"
#include "account/sdk/QuickEventHandle.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IAccountServices.h"
#include "models/services/IQuickSDKManager.h"
#include "platform/engine/Application.h"
#include "tables/ShopTables.h"

namespace Veyrun::Testing {
namespace {

using GE = GameEventTypeDefine;
using namespace std::chrono_literals;

// The user check must send this text and the log must not show it, so it is distinctive enough for
// a plain substring search.
constexpr const char* kProductCode = "PRODUCTCODE-TEST-0001";

class QuickSDKManagerTest : public SdkTest {
 protected:
  // The platform is set before Init() because Init() starts the bridge on the Android channel
  // build and leaves it unstarted on the other platforms tried below. The channel id "c9" returns
  // later as channel_code in the user check and inside the nickName of the login.
  void SetUp() override {
    SdkTest::SetUp();
    main->platId = PlatDefine::Plat_Android;
    main->channelId = "c9";
    Settings& settings = Settings::Current();
    settings.Set("quick.productCode", kProductCode);
    settings.Set("quick.payCallbackUrl", "http://pay.test.invalid/QuickSDK");
    check.Reply("1");
    settings.Set("quick.userCheckUrl", "http://127.0.0.1:" + std::to_string(check.port()) + "/v2/checkUserInfo");
    Account::QuickSDKLoginSeam::Get().Init();
  }

  QuickSDKManager& Sdk() { return QuickSDKManager::Instance(); }
  // Goes in by object and method name, as a native callback does. The result tells whether the
  // method was found: it is false for a name such as "onSomethingElse".
  static bool Deliver(std::string_view method, std::string_view text = {}) {
    return Native::NativeLayer::DeliverToObject("QuickSDKListener", method, text);
  }
  // The id 7 shows up as "serverID":"7" in the role text and as the "_7_" in the key of the
  // one-time role report.
  void ChooseNamedServer() {
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 7;
    row->serverName = "七区";
    main->serverVo = row;
  }
  // Frames until a channel login result has been heard.
  bool AwaitLoginResult() {
    // Searches the whole list, since other events may be heard first. The test must already listen
    // for QuDaoLogin and must have cleared old results, or a stale one ends the wait at once.
    return Await([&] {
      for (const Heard& h : heard)
        if (h.event == GE::QuDaoLogin) return true;
      return false;
    });
  }

  // The vendor's user check.
  VendorServer check;

  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const VendorServer::Seen& seen : check.Requests()) bodies.push_back(seen.body);
    return bodies;
  }
};

TEST_F(QuickSDKManagerTest, RoleInformationKeepsItsKeysAndValues) {
  ChooseNamedServer();
  Role().roleName = "勇者";
  Role().roleId = "r100";
  Role().weimianjiejing = 12;
  Role().level = 33;
  // Milliseconds here, whole seconds in the role text: 1700000123456 becomes "1700000123" and the
  // last 456 ms are dropped.
  Role().createTime = 1'700'000'123'456;
  pool->models->heroModel->totalZhanLi = 98765;
  // Comparing the dumped text, not single values, also pins the order of the keys and the fact
  // that numbers travel as strings.
  EXPECT_EQ(
      Sdk().GetRoleInfo().dump(),
      R"({"serverID":"7","serverName":"七区","gameRoleName":"勇者","gameRoleID":"r100","gameRoleBalance":"12",)"
      R"("vipLevel":"0","gameRoleLevel":"33","partyName":"无","roleCreateTime":"1700000123","gameRoleGender":"男",)"
      R"("gameRolePower":"98765","partyId":"1","professionId":"1","profession":"无","partyRoleId":"1",)"
      R"("partyRoleName":"无","friendlist":"无"})");

  struct Case {
    std::string name;
    std::string sdkRoleID;
    std::string sentName;
    std::string sentId;
  };
  // A name of up to nine characters is sent as it is; from ten on, "新角色" takes its place.
  // Characters count, not bytes: nine Chinese characters are 27 bytes in UTF-8 and still pass. A
  // non-empty sdkRoleID wins over roleId, which is still "r100" from above.
  const Case cases[] = {
      {"一二三四五六七八九", "", "一二三四五六七八九", "r100"},
      {"一二三四五六七八九十", "", "新角色", "r100"},
      {"abcdefghi", "s-9", "abcdefghi", "s-9"},
      {"abcdefghij", "s-9", "新角色", "s-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role().roleName = c.name;
    Role().sdkRoleID = c.sdkRoleID;
    Json info = Sdk().GetRoleInfo();
    EXPECT_EQ(info["gameRoleName"], c.sentName);
    EXPECT_EQ(info["gameRoleID"], c.sentId);
  }
}

TEST_F(QuickSDKManagerTest, APaymentSendsTheRoleAndTheOrderInOrder) {
  StaticChongZhiJieJingVo row;
  row.id = 3;
  row.rmb = 30;
  row.desc = "300结晶";
  row.qudaoId = "goods.30";
  // Taken before the payments, as the lower bound for the time inside the order id.
  const int64_t before = pool->GetServerTime();
  Sdk().Pay(row, "order-info|7");
  // The same row and text again, straight away, so that the two order ids can differ only by what
  // Pay() itself puts into them.
  Sdk().Pay(row, "order-info|7");
  ASSERT_EQ(HelperCalls().size(), 2u);
  // A reference into the recorder's list, so it is read before the test causes another helper
  // call, which could move the elements.
  const Native::HelperCall& call = HelperCalls()[0];
  EXPECT_EQ(call.activityClass, kActivity);
  EXPECT_EQ(call.helper, "quickSDKHelper");
  EXPECT_EQ(call.method, "Pay");
  EXPECT_EQ(call.first, Sdk().GetRoleInfo().dump());
  Json order = Parsed(call.second);
  EXPECT_EQ(Keys(order), (std::vector<std::string>{"goodsID", "goodsName", "amount", "count", "cpOrderID",
                                                   "extrasParams", "price", "quantifier", "goodsDesc", "callbackUrl"}));
  EXPECT_EQ(order["goodsID"], "goods.30");
  EXPECT_EQ(order["goodsName"], "300结晶");
  EXPECT_EQ(order["amount"], 30);
  // The equality above would also hold for 30.0, because the JSON library compares numbers across
  // types. This check makes sure that an integer is sent.
  EXPECT_TRUE(order["amount"].is_number_integer());
  EXPECT_EQ(order["count"], 1);
  EXPECT_EQ(order["extrasParams"], "order-info|7");
  EXPECT_EQ(order["price"], 30);
  EXPECT_EQ(order["quantifier"], "个");
  EXPECT_EQ(order["goodsDesc"], "300结晶");
  EXPECT_EQ(order["callbackUrl"], "http://pay.test.invalid/QuickSDK");

  std::smatch parts;
  // A named copy, because the match results below point into this string and need it to stay
  // alive.
  const std::string id = order["cpOrderID"];
  // "qd", then 13 digits of server time in milliseconds, then six more digits. For
  // "qd1700000123456100000" the parts are 1700000123456 and 100000.
  ASSERT_TRUE(std::regex_match(id, parts, std::regex("qd([0-9]{13})([0-9]{6})"))) << id;
  EXPECT_GE(std::stoll(parts[1]), before);
  EXPECT_LE(std::stoll(parts[1]), pool->GetServerTime());
  // The lower bound keeps the last part at six digits without a leading zero, so the id has a
  // fixed length of 21.
  EXPECT_GE(std::stoi(parts[2]), 100000);
  EXPECT_LE(std::stoi(parts[2]), 999998);
  EXPECT_NE(Parsed(HelperCalls()[1].second)["cpOrderID"], id) << "two orders of one moment differ";

  log->Clear();
  // No row has the id 404. The count must stay at the two payments made above, and the log must
  // name the id that was asked for.
  Sdk().PayRecharge(404, "x");
  EXPECT_EQ(HelperCalls().size(), 2u) << "no row, no payment";
  EXPECT_TRUE(log->Contains("recharge 404"));
}

TEST_F(QuickSDKManagerTest, EveryOperationIsOneHelperCall) {
  // With roleInfo set, the first argument must be the current role text, otherwise it must be
  // empty. A null logLine means that no log text is checked.
  struct Case {
    const char* method;
    std::function<void()> run;
    bool roleInfo;
    const char* logLine;
  };
  const Case cases[] = {
      {"Login", [] { Account::QuickSDKLoginSeam::Get().Login(); }, false, "QuickSDKManager:Login"},
      {"EnterGame", [] { AccountSeam::Get().QuickSdkEnterGame(); }, true, "QuickSDKManager:上报进入游戏"},
      {"LevelUp", [] { ModelServices::QuickSDKManagerSeam::Get().LevelUp(); }, true, "QuickSDKManager:上报升级"},
      {"Logout", [] { Account::QuickSDKLoginSeam::Get().Logout(); }, false, "QuickSDKManager:登出"},
      {"Exit", [] { GameMain::EscClick(); }, false, nullptr},
  };
  // Set once, ahead of the loop, so that the check after it can see that the login took the flag
  // away.
  LoginManager::ReLogin = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Drops the calls of the case before, so that a count of one proves that this operation made a
    // single call.
    Native::NativeLayer::Reset();
    log->Clear();
    c.run();
    ASSERT_EQ(HelperCalls().size(), 1u);
    EXPECT_EQ(HelperCalls()[0].method, c.method);
    EXPECT_EQ(HelperCalls()[0].first, c.roleInfo ? Sdk().GetRoleInfo().dump() : "");
    EXPECT_EQ(HelperCalls()[0].second, "");
    if (c.logLine) {
      EXPECT_TRUE(log->Contains(c.logLine));
    }
  }
  EXPECT_FALSE(LoginManager::ReLogin) << "a login clears the pending switch";
  EXPECT_EQ(Dialog(), nullptr) << "the channel's exit replaces the quit question";

  // Without the activity's instance nothing is called.
  Native::NativeLayer::Reset();
  Native::NativeLayer::SetActivityAvailable(false);
  Account::QuickSDKLoginSeam::Get().Login();
  EXPECT_TRUE(HelperCalls().empty());
}

TEST_F(QuickSDKManagerTest, OnlyTheAndroidChannelBuildStartsTheBridge) {
  for (int32_t platId : {PlatDefine::Plat_IOS, PlatDefine::Plat_Test, PlatDefine::Plat_Android_NONE}) {
    SCOPED_TRACE(platId);
    // SetUp() has already started the bridge for Android. Without a fresh one, and a frame after
    // it, the checks below could still find the old bridge's state and listener object.
    FreshSdk();
    RunFrames(1);
    // Has to come before Init(), which decides by the platform whether to start the bridge.
    main->platId = platId;
    Account::QuickSDKLoginSeam::Get().Init();
    EXPECT_FALSE(Sdk().inited);
    EXPECT_EQ(Engine::GameObject::Find("QuickSDKListener"), nullptr);
    Native::NativeLayer::Reset();
    Account::QuickSDKLoginSeam::Get().Login();
    Account::QuickSDKLoginSeam::Get().DoSwitchAccount();
    AccountSeam::Get().QuickSdkCreateRole();
    // Escape on a channel build belongs to the channel's own exit. With the bridge not started it
    // must end in nothing at all: no helper call, no dialog and no quit.
    if (PlatDefine::IsChannelSdk(platId)) GameMain::EscClick();
    // Gives a dialog the frames it would need to open, so that finding none means something.
    RunFrames(2);
    EXPECT_TRUE(HelperCalls().empty());
    EXPECT_EQ(Dialog(), nullptr) << "no quit question either";
    EXPECT_FALSE(Engine::Application::quitRequested());
  }
}

TEST_F(QuickSDKManagerTest, ARoleIsReportedOncePerAccountAndServerAndOnlyWhenFresh) {
  struct Case {
    const char* label;
    int32_t level;
    int64_t jingyan;
    bool reported;
  };
  // A role counts as fresh when it is at level 1 with no experience. The second and third rows
  // break one condition each.
  const Case cases[] = {
      {"fresh role", 1, 0, true},
      {"role past level 1", 2, 0, false},
      {"role with experience", 1, 5, false},
  };
  ChooseNamedServer();
  int account = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new account for each case, since the mark left by the last one would block the report. The
    // first case uses the key "acc1_7_CheckCreateRole".
    main->loginName = "acc" + std::to_string(++account);
    const std::string key = main->loginName + "_7_CheckCreateRole";
    Role().level = c.level;
    Role().jingyan = c.jingyan;
    Native::NativeLayer::Reset();
    log->Clear();
    AccountSeam::Get().QuickSdkCreateRole();
    ASSERT_EQ(HelperCalls().size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(HelperCalls()[0].method, "CreateRole");
      EXPECT_EQ(HelperCalls()[0].first, Sdk().GetRoleInfo().dump());
      EXPECT_TRUE(log->Contains("QuickSDKManager:上报创建角色"));
    } else {
      EXPECT_TRUE(log->Contains("QuickSDKManager:已创建角色，跳过"));
    }
    // The mark is stored by the first call whatever it decides. A role that was past level 1 at
    // that moment is therefore not reported later either.
    EXPECT_EQ(Store::PlayerPrefs::GetInt(key), 1) << "set even when the role was not fresh";
    // A later call, now with a fresh role, never reports.
    Role().level = 1;
    Role().jingyan = 0;
    AccountSeam::Get().QuickSdkCreateRole();
    EXPECT_EQ(HelperCalls().size(), c.reported ? 1u : 0u);
  }
  // The same account on another server is reported there.
  Native::NativeLayer::Reset();
  auto other = std::make_shared<StaticServerListVo>();
  other->serverId = 8;
  main->serverVo = other;
  // The account is still "acc3", whose role the loop left at level 1 without experience. Its mark
  // exists for server 7 but not for server 8, so this call reports.
  AccountSeam::Get().QuickSdkCreateRole();
  EXPECT_EQ(HelperCalls().size(), 1u);
}

TEST_F(QuickSDKManagerTest, CallbacksArriveByMethodName) {
  // The flag is set before the delivery and compared after it, which shows both who changes it and
  // who leaves it alone.
  struct Case {
    const char* method;
    const char* text;
    bool reLoginBefore;
    std::vector<int32_t> events;
    bool reLoginAfter;
    const char* logLine;
  };
  // A switched account raises the same SDKLogout event as a plain logout. ReLogin tells them
  // apart: the switch sets it, the logout clears it.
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
  // Registered once for the whole loop; the loop empties the list of heard events instead.
  Listen({GE::SDKLogout, GE::PaySuccess, GE::PayFail, GE::QuDaoLogin});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    heard.clear();
    log->Clear();
    LoginManager::ReLogin = c.reLoginBefore;
    EXPECT_TRUE(Deliver(c.method, c.text));
    std::vector<int32_t> events;
    for (const Heard& h : heard) events.push_back(h.event);
    // Compares the full list, so an extra event fails the case just as a missing one does.
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoginManager::ReLogin, c.reLoginAfter);
    if (c.logLine) {
      EXPECT_TRUE(log->Contains(c.logLine));
    }
    EXPECT_FALSE(log->Contains("u-switch"));
    EXPECT_FALSE(log->Contains("tk-switch"));
  }
  heard.clear();
  EXPECT_TRUE(Deliver("onLoginFailed", "again"));
  ASSERT_EQ(heard.size(), 1u);
  // The channel's message goes to the log, while the event carries this fixed text. Listeners get
  // the same JSON shape for a failure as for a success.
  EXPECT_EQ(heard[0].text, R"({"status":"fail","uid":""})");
  // Still the text of the first case: neither the logout nor the later callbacks clear what the
  // switch has stored.
  EXPECT_EQ(Sdk().handler->nowReloginInfo, R"({"uid":"u-switch","token":"tk-switch"})");
  EXPECT_TRUE(Deliver("OnGetChannelId", "c42"));
  EXPECT_EQ(main->channelId, "c42");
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
  // The reply is compared exactly and not trimmed, so "1" followed by a line feed already counts
  // as a refusal.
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
    // The token holds "+" and "&" on purpose. In a form body a bare "+" reads as a space and a
    // bare "&" ends the value, so they must go out as %2B and %26.
    ASSERT_TRUE(Deliver("onLoginSuccess", R"({"uid":"u7","token":"tok+1&x"})"));
    ASSERT_TRUE(AwaitLoginResult());
    // One request per login: the count rises by one in each case and stands at three after the
    // loop.
    ASSERT_EQ(Bodies().size(), ++posts);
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
  // The handler holds an address of its own, so it is changed along with the setting. Nothing is
  // expected to listen on port 1, so the connection fails.
  Sdk().handler->loginAuthUrl = "http://127.0.0.1:1/v2/checkUserInfo";
  ASSERT_TRUE(Deliver("onLoginSuccess", R"({"uid":"u7","token":"t"})"));
  ASSERT_TRUE(AwaitLoginResult());
  // The uid is kept here because the information itself was readable; only the check failed.
  // Compare the empty uid below.
  EXPECT_EQ(heard.back().text, R"({"status":"fail","uid":"u7"})");

  // User information that cannot be checked fails at once, without a request.
  for (const char* info : {"not json", R"({"uid":"u7"})", R"({"token":"t"})", R"(["u7"])"}) {
    SCOPED_TRACE(info);
    heard.clear();
    log->Clear();
    ASSERT_TRUE(Deliver("onLoginSuccess", info));
    // No frame runs between the delivery and this check, so the failure must be raised within the
    // callback itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.back().text, R"({"status":"fail","uid":""})");
    EXPECT_FALSE(log->Contains("u7"));
  }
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
  // The order matters: the logout closes the old session, the enter-game screen's way out asks for
  // a login, and the result follows once the vendor has answered.
  EXPECT_EQ(events, (std::vector<int32_t>{GE::SDKLogout, GE::CallSDKLogin, GE::QuDaoLogin}));
  ASSERT_EQ(Bodies().size(), 1u);
  EXPECT_NE(Bodies()[0].find("uid=u8"), std::string::npos);
  // Built from the channel id and the checked uid: "c9" and "u8" give "qudaoopenid_c9_u8".
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "qudaoopenid_c9_u8");
  EXPECT_TRUE(HelperCalls().empty()) << "the switch replays the check, not the SDK's login";
}

}  // namespace
}  // namespace Veyrun::Testing
