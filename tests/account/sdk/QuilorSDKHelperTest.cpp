// The maker's channel SDK bridge: its commands through the native message bridge and its
// results, delivered to the entry object, turned into events, the exit report and the exit
// question.

#include "SdkTestSupport.h"
#include "account/sdk/QuilorSDKHelper.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Application.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {
namespace {

using GE = GameEventTypeDefine;

class QuilorSDKHelperTest : public SdkTest {
 protected:
  // Server, role and channel values are fixed here because the tests compare whole command texts:
  // level 12 becomes "roleLevel":"12" and 345 becomes "roleBalance":"345". The quit request is
  // static state of the application, so one left by an earlier test has to be cleared first.
  void SetUp() override {
    SdkTest::SetUp();
    main->platId = PlatDefine::Plat_Android;
    main->channelId = "c9";
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 7;
    row->serverName = "七区";
    main->serverVo = row;
    Role().roleName = "勇者";
    Role().level = 12;
    Role().zuanshi = 345;
    Engine::Application::ClearQuitRequest();
  }
  // Leaves no quit request behind for whichever test runs next in the same process.
  void TearDown() override {
    Engine::Application::ClearQuitRequest();
    SdkTest::TearDown();
  }

  std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const Native::Command& command : Native::NativeLayer::SentCommands()) names.push_back(command.name);
    return names;
  }
};

TEST_F(QuilorSDKHelperTest, ResultsBecomeEventsReportsAndTheExitQuestion) {
  // "quits" is read before any dialog is answered and "asks" after two frames, so the two stand
  // for quitting at once and for asking first.
  struct Case {
    const char* label;
    const char* result;
    const char* text;
    std::vector<int32_t> events;
    std::vector<std::string> commands;
    bool quits;
    bool asks;
  };
  // The codes mean different things per callback: "1" is success for a login, while "0" is success
  // for a payment. Unknown codes, text that is not JSON and a result given as a number instead of
  // a string are all dropped without an event.
  const Case cases[] = {
      {"login 1",
       "OnSDKLoginResult",
       R"({"result":"1","userinfo":{"status":"success","uid":"u5"}})",
       {GE::QuDaoLogin},
       {},
       false,
       false},
      {"login 0", "OnSDKLoginResult", R"({"result":"0"})", {GE::SDKLogout}, {}, false, false},
      {"login 2", "OnSDKLoginResult", R"({"result":"2"})", {}, {}, false, false},
      {"pay 0", "OnSDKPayResult", R"({"result":"0"})", {GE::PaySuccess}, {}, false, false},
      {"pay 1", "OnSDKPayResult", R"({"result":"1"})", {GE::PayFail}, {}, false, false},
      {"pay 7", "OnSDKPayResult", R"({"result":"7"})", {}, {}, false, false},
      {"exit 0 true", "OnSDKExitResult", R"({"result":"0","data":"true"})", {}, {"SetData"}, true, false},
      {"exit 0 false", "OnSDKExitResult", R"({"result":"0","data":"false"})", {}, {}, false, false},
      {"exit 1", "OnSDKExitResult", R"({"result":"1"})", {}, {}, false, true},
      {"charge", "OnSDKChargeResult", R"({"result":"0"})", {}, {}, false, false},
      {"extend", "OnSDKExtendResult", R"({"x":1})", {}, {}, false, false},
      {"real name", "OnSDKRealNameResult", R"({"Status":"2"})", {GE::RealNameVerify}, {}, false, false},
      {"not JSON", "OnSDKPayResult", "result=0", {}, {}, false, false},
      {"a number for result", "OnSDKLoginResult", R"({"result":1})", {}, {}, false, false},
  };
  Listen({GE::QuDaoLogin, GE::SDKLogout, GE::PaySuccess, GE::PayFail, GE::RealNameVerify});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    heard.clear();
    Native::NativeLayer::Reset();
    // The cases that end in a quit leave the request set, which would make the next case look as
    // if it had quit too.
    Engine::Application::ClearQuitRequest();
    // As the native layer delivers it, by method name.
    EXPECT_TRUE(Native::NativeLayer::DeliverToObject(main->gameObject()->name(), c.result, c.text));
    std::vector<int32_t> events;
    for (const Heard& h : heard) events.push_back(h.event);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(CommandNames(), c.commands);
    // Checked before the dialog is answered: "exit 1" must not quit by itself.
    EXPECT_EQ(Engine::Application::quitRequested(), c.quits);
    RunFrames(2);
    // Checks both ways: a dialog where one is due and none elsewhere, including one left over from
    // the case before.
    ASSERT_EQ(Dialog() != nullptr, c.asks);
    if (c.asks) {
      EXPECT_EQ(Dialog()->request.desc, "是否退出游戏");
      EXPECT_EQ(Dialog()->request.strTitle, "提示");
      ui->PressConfirmOK();
      EXPECT_TRUE(Engine::Application::quitRequested()) << "确认 quits";
      // Lets the answered dialog close, so that the next case starts without one.
      RunFrames(2);
    }
  }
}

TEST_F(QuilorSDKHelperTest, ResultsKeepTheirTextsAndTheLoginReachesTheEntry) {
  Listen({GE::QuDaoLogin, GE::RealNameVerify});
  log->Clear();
  main->OnSDKLoginResult(R"({"result":"1","userinfo":{"status":"success","uid":"u5","token":"secret-t"}})");
  ASSERT_EQ(heard.size(), 1u);
  // Only the inner userinfo object is passed on, without the result code around it.
  EXPECT_EQ(heard[0].text, R"({"status":"success","uid":"u5","token":"secret-t"})");
  EXPECT_FALSE(log->Contains("u5"));
  EXPECT_FALSE(log->Contains("secret-t"));
  // The account entry listens to the same event. With the status "success" it goes on to the login
  // server without any further call from the test.
  ASSERT_TRUE(AwaitLogins(1));
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "qudaoopenid_c9_u5");

  // The odd spaces are deliberate. Parsing and writing the text again would lose them, so equality
  // below proves that the original text is handed through.
  const std::string realName = R"({"Status" : "1", "extra":[1,2]})";
  main->OnSDKRealNameResult(realName);
  EXPECT_EQ(heard.back().event, GE::RealNameVerify);
  EXPECT_EQ(heard.back().text, realName) << "unchanged";

  // Off the channel builds the login result never reaches the helper.
  heard.clear();
  main->platId = PlatDefine::Plat_Android_NONE;
  main->OnSDKLoginResult(R"({"result":"0"})");
  EXPECT_TRUE(heard.empty());
}

TEST_F(QuilorSDKHelperTest, TheExitReportAndThePaymentOrderKeepTheirKeysInOrder) {
  // The payment order sends this login name as its roleId, whereas the exit report sends the
  // role's own id, "1".
  main->loginName = "acc1";
  main->OnSDKExitResult(R"({"result":"0","data":"true"})");
  ASSERT_EQ(CommandNames(), (std::vector<std::string>{"SetData"}));
  EXPECT_EQ(Native::NativeLayer::SentCommands()[0].argument,
            R"({"serverId":"7","serverName":"七区","roleId":"1","roleName":"勇者","roleLevel":"12",)"
            R"("roleBalance":"345","roleVIPLevel":"1","society":"无帮派","rExInfo":"1","key":"exitgame"})");

  // Removes the exit report, so that the payment is the first and only command in the list.
  Native::NativeLayer::Reset();
  StaticChongZhiVo row;
  // A number in the table but a string in the order: 68 is sent as "money":"68".
  row.rmb = 68;
  row.desc = "月卡";
  row.qudaoId = "card.68";
  QuilorSDKHelper::Instance().Pay(row, *main->serverVo, "info-9", "http://pay.test.invalid/notify");
  ASSERT_EQ(CommandNames(), (std::vector<std::string>{"WeChatPay"}));
  Json order = Parsed(Native::NativeLayer::SentCommands()[0].argument);
  EXPECT_EQ(Keys(order), (std::vector<std::string>{"orderId", "productId", "productDesc", "productName", "money",
                                                   "serverId", "serverName", "roleId", "roleName", "roleLevel",
                                                   "roleVIPLevel", "roleParty", "rExInfo", "callBackUrl"}));
  EXPECT_TRUE(std::string(order["orderId"]).starts_with("qd"));
  // Prefix, 13 digits and 6 digits make 21 characters, the same shape as in the other bridge's
  // orders.
  EXPECT_EQ(std::string(order["orderId"]).size(), 2u + 13u + 6u);
  // The id changes with every order, so it is taken out once its shape is checked; the rest can
  // then be compared as one exact text.
  order.erase("orderId");
  EXPECT_EQ(order.dump(),
            R"({"productId":"card.68","productDesc":"月卡","productName":"月卡","money":"68","serverId":"7",)"
            R"("serverName":"七区","roleId":"acc1","roleName":"勇者","roleLevel":"12","roleVIPLevel":"0",)"
            R"("roleParty":"","rExInfo":"info-9","callBackUrl":"http://pay.test.invalid/notify"})");
}

TEST_F(QuilorSDKHelperTest, OffTheChannelBuildsNothingIsSent) {
  StaticChongZhiVo row;
  struct Case {
    int32_t platId;
    bool sends;
  };
  for (const Case& c : {Case{PlatDefine::Plat_Android, true}, Case{PlatDefine::Plat_IOS, true},
                        Case{PlatDefine::Plat_Android_NONE, false}, Case{PlatDefine::Plat_Test, false}}) {
    SCOPED_TRACE(c.platId);
    main->platId = c.platId;
    // The next Instance() call then builds a helper under the platform just set, instead of
    // reusing one made for the case before.
    QuilorSDKHelper::DropInstance();
    Native::NativeLayer::Reset();
    QuilorSDKHelper::Instance().Pay(row, *main->serverVo, "", "");
    // The real-name query enters by the login seam, yet its command must show up in the same
    // bridge right after the payment.
    Account::QuickSDKLoginSeam::Get().RealNameQuery();
    EXPECT_EQ(CommandNames(),
              c.sends ? (std::vector<std::string>{"WeChatPay", "QueryRealName"}) : std::vector<std::string>{});
    // The exit report needs the bridge; the application quits all the same.
    Engine::Application::ClearQuitRequest();
    // Drops the two commands from above, leaving the list to the exit report alone.
    Native::NativeLayer::Reset();
    main->OnSDKExitResult(R"({"result":"0","data":"true"})");
    EXPECT_EQ(CommandNames(), c.sends ? std::vector<std::string>{"SetData"} : std::vector<std::string>{});
    EXPECT_TRUE(Engine::Application::quitRequested());
  }
}

}  // namespace
}  // namespace Veyrun::Testing
