// The account entry against a login-server stand-in: the entry of each build, the platform
// account names and their login, the automatic registration, and the bad results and replies.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EntryTestSupport.h"
#include "account/LoginService.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::Testing {
namespace {

using GE = GameEventTypeDefine;
using ModelServices::FangChenMiHelperSeam;

class NewLoginPanelTest : public AccountEntryTest {
 protected:
  void SetUp() override {
    AccountEntryTest::SetUp();
    FangChenMiHelperSeam::standIn() = {};
  }

  // Real time with frames, for what must not happen.
  void Idle(int milliseconds = 300) {
    // One frame and a 10 ms sleep per round: 300 ms makes 30 rounds. The sleep gives the server
    // time to answer and the frame lets the game take the answer in.
    for (int i = 0; i < milliseconds / 10; ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  const std::vector<std::string>& ChannelCalls() { return Account::QuickSDKLoginSeam::standIn().calls; }
};

TEST_F(NewLoginPanelTest, EachBuildShowsItsEntry) {
  struct Case {
    int32_t platId;
    bool reLogin;
    bool accountScreen;
    std::vector<std::string> channelCalls;  // after a press of the channel button
  };
  // Builds 0 to 2 open the account screen; 3 to 6 show the channel button instead. On 3 and 6 a
  // press starts the channel login, and a return to the login on build 3 switches the account. On
  // 4 and 5 the button is shown but a press makes no channel call.
  const Case cases[] = {
      {0, false, true, {}},
      {1, false, true, {}},
      {2, false, true, {}},
      {3, false, false, {"Login"}},
      {3, true, false, {"DoSwitchAccount"}},
      // The same calls as build 3; the channel bridge is started on build 3 only.
      {6, false, false, {"Login"}},
      {4, false, false, {}},
      {5, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("build " + std::to_string(c.platId));
    main->platId = c.platId;
    LoginManager::ReLogin = c.reLogin;
    Account::QuickSDKLoginSeam::standIn() = {};
    // Hidden first, so that the later check proves Init itself shows the entry.
    entry->gameObject()->SetActive(false);
    entry->Init();
    RunFrames(3);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::LoginPanel), c.accountScreen);
    EXPECT_EQ(entry->btnQuDaoLogin->activeSelf(), !c.accountScreen);
    if (!c.accountScreen) {
      EXPECT_TRUE(UiObject(entry->btnQuDaoLogin.Get()).Click());
    }
    EXPECT_EQ(ChannelCalls(), c.channelCalls);
    ui->Destroy(PANEL_ID::LoginPanel);
    // Init has to show the button again in the next case; left visible, it would hide a failure to
    // do so.
    entry->btnQuDaoLogin->SetActive(false);
    RunFrames(2);
  }
}

TEST_F(NewLoginPanelTest, TheChannelAnnouncementStartsTheChannelLogin) {
  main->platId = 3;
  // No press is needed on this path: the call shows the button and starts the login in one go.
  manager->CallSDKLogin({});
  EXPECT_TRUE(entry->btnQuDaoLogin->activeSelf());
  EXPECT_EQ(ChannelCalls(), (std::vector<std::string>{"Login"}));
}

TEST_F(NewLoginPanelTest, EveryPlatformLogsInUnderItsAccountNameWithThePlatformPassword) {
  struct Case {
    int32_t event;
    std::string text;
    std::string nickName;
    LoginType type;
  };
  // The account name is the platform's prefix followed by the text of the event. The channel form
  // also takes the channel id: "c9" and uid 77 give qudaoopenid_c9_77, so a numeric uid works like
  // a string. The space in "W 2" must survive the trip through the request.
  const Case cases[] = {
      {GE::OnQQLogin, "Q1", "qqopenid_Q1", LoginType::QQ},
      {GE::OnWeixinLogin, "W 2", "weixinopenid_W 2", LoginType::WeiXin},
      {GE::OnTapLogin, "T3", "tapopenid_T3", LoginType::TapTap},
      // The channel login keeps the login type as it was.
      {GE::QuDaoLogin, R"({"status":"success","uid":"u5"})", "qudaoopenid_c9_u5", LoginType::Apple},
      {GE::QuDaoLogin, R"({"status":"success","uid":77})", "qudaoopenid_c9_77", LoginType::Apple},
  };
  main->channelId = "c9";
  // Read once, when the entry was created.
  Settings::Current().Set("login.platformPassword", "999999");
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickName);
    // A type that none of the QQ, WeChat and TapTap cases expects: those must change it, while the
    // channel cases must leave it alone.
    manager->nowLoginType = LoginType::Apple;
    entry->gameObject()->SetActive(true);
    log->Clear();
    Raise(c.event, c.text);
    ASSERT_TRUE(AwaitLogins(++sent));
    LoginServer::Request request = login.Requests("/").back();
    EXPECT_EQ(request.Keys(), (std::vector<std::string>{"nickName", "password", "quickReg", "sign", "keyTime"}));
    EXPECT_EQ(request.Value("nickName"), c.nickName);
    EXPECT_EQ(request.Value("password"), kPlatformPassword);
    EXPECT_EQ(request.Value("quickReg"), "login");
    // The signature depends on the time sent along, so the expected one is worked out from the
    // request's own keyTime.
    EXPECT_EQ(request.Value("sign"), LoginService::Instance().GetLoginKey(std::stoll(request.Value("keyTime"))));
    EXPECT_EQ(manager->nowLoginType, c.type);

    EXPECT_EQ(main->openId, c.nickName);
    EXPECT_EQ(Record().openId, c.nickName) << "saved, so the first screen knows the platform account";
    EXPECT_EQ(Record().userName, c.nickName);
    // The request carried the platform password, but the saved one differs: the record takes the
    // password from the reply.
    EXPECT_EQ(Record().loginPassword, "p");
    EXPECT_EQ(pool->roleName, c.nickName);
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    EXPECT_TRUE(log->Contains("login Success"));
    EXPECT_FALSE(log->Contains(c.nickName)) << "the account name is a credential";
    EXPECT_FALSE(log->Contains(kPlatformPassword));
    ASSERT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::LoginPanel2); }));
    ui->Destroy(PANEL_ID::LoginPanel2);
    RunFrames(2);
  }
  EXPECT_TRUE(Tips().empty());
}

TEST_F(NewLoginPanelTest, TheLoginReplyFillsTheAccountAndTheEnterGameScreenHearsOfTheQuickStart) {
  ChooseServer();
  // Real-name checks are on, so the missing query at the end comes from the kind of login and not
  // from the setting.
  FangChenMiHelperSeam::standIn().realNameEnable = true;
  // Starts the TapTap login and marks it as a quick start; that mark must arrive at the enter-game
  // screen after the reply.
  entry->InitQuikLoginTapTap();
  EXPECT_EQ(Account::TapTapSDKManagerSeam::standIn().calls, (std::vector<std::string>{"Login"}));
  login.Queue("/", R"({"code":"login","state":"success","userName":"tapopenid_T","loginName":"L7","passWord":"pw9",)"
                   R"("roleId":41,"year":17,"status":2,"zx":1700000000123,"phone":"13800000000"})");
  Raise(GE::OnTapLogin, "T");
  ASSERT_TRUE(AwaitLogins(1));
  // A second wait, because the entry may already be hidden before the next screen exists to be
  // handed over.
  ASSERT_TRUE(Await([&] { return !Account::EnterGameScreenSeam::standIn().calls.empty(); }));
  EXPECT_EQ(main->loginName, "L7");
  EXPECT_EQ(main->userName, "tapopenid_T");
  EXPECT_EQ(main->age, 17) << "a games-platform login reads no real-name status";
  EXPECT_EQ(pool->roleId, 41);
  EXPECT_EQ(pool->adPhone, "13800000000");
  // The value does not fit into 32 bits, so a narrower type on the way would change it.
  EXPECT_EQ(manager->zxTime, 1700000000123);
  EXPECT_EQ(Record().loginPassword, "pw9");
  const auto& calls = Account::EnterGameScreenSeam::standIn().calls;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].screen, ui->GetPanelById(PANEL_ID::LoginPanel2));
  EXPECT_TRUE(calls[0].taptapQuickLogin);
  EXPECT_TRUE(login.Requests("/ShiMingRenZheng").empty());
}

TEST_F(NewLoginPanelTest, TheRealNameStatusOfAPlatformLogin) {
  struct Case {
    int32_t status;
    int32_t age;
    bool query;
  };
  // Status 1 keeps the year as the age and also sends the query. Status 2 and -1 turn the age into
  // -1, although the reply says 20. Status 3 keeps 20 and asks nothing.
  const Case cases[] = {{1, 20, true}, {2, -1, false}, {-1, -1, false}, {3, 20, false}};
  FangChenMiHelperSeam::standIn().realNameEnable = true;
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.status));
    entry->gameObject()->SetActive(true);
    login.Queue("/", LoginServer::LoginSuccess("qqopenid_Q", R"("year":20,"status":)" + std::to_string(c.status)));
    Raise(GE::OnQQLogin, "Q");
    ASSERT_TRUE(AwaitLogins(++sent));
    EXPECT_EQ(main->age, c.age);
    if (c.query) {
      // Sent although the entry hides right after.
      ASSERT_TRUE(login.WaitForRequests("/ShiMingRenZheng", 1));
      LoginServer::Request query = login.Requests("/ShiMingRenZheng").back();
      EXPECT_EQ(query.Value("nickName"), "qqopenid_Q");
      EXPECT_EQ(query.Value("sfz"), "");
    }
    ui->Destroy(PANEL_ID::LoginPanel2);
    RunFrames(2);
  }
  // Counted over all four cases, so the three without a query are covered here.
  EXPECT_EQ(login.Requests("/ShiMingRenZheng").size(), 1u);
}

TEST_F(NewLoginPanelTest, AnUnknownAccountIsRegisteredOnceNamingItsChannel) {
  struct Case {
    std::string channelId;
    std::string adTag;
    std::string plat;
  };
  // The value is the channel id followed directly by the ad tag, so "c1" and "ad7" give "c1ad7";
  // either part, or both, may be empty.
  const Case cases[] = {{"c1", "ad7", "c1ad7"}, {"c1", "", "c1"}, {"", "taptap", "taptap"}, {"", "", ""}};
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("plat " + c.plat);
    main->channelId = c.channelId;
    main->adTag = c.adTag;
    entry->gameObject()->SetActive(true);
    Account::RegisterReportsSeam::standIn() = {};
    // Replies are used up in order: the first refuses the login, the second answers the
    // registration that follows by itself.
    login.Queue("/", R"({"code":"login","state":"nouser"})");
    login.Queue("/", R"({"code":"reg","state":"success","roleId":5,"userName":"weixinopenid_W","loginName":"LW",)"
                     R"("passWord":"rp"})");
    Raise(GE::OnWeixinLogin, "W");
    // Each round makes two requests, the login and then the registration, so the last two entries
    // belong to this case.
    sent += 2;
    ASSERT_TRUE(AwaitLogins(sent));
    std::vector<LoginServer::Request> requests = login.Requests("/");
    LoginServer::Request reg = requests.back();
    EXPECT_EQ(requests[requests.size() - 2].Value("quickReg"), "login");
    EXPECT_EQ(reg.Keys(), (std::vector<std::string>{"nickName", "password", "quickReg", "sign", "keyTime", "plat"}));
    EXPECT_EQ(reg.Value("nickName"), "weixinopenid_W");
    EXPECT_EQ(reg.Value("password"), kPlatformPassword);
    EXPECT_EQ(reg.Value("quickReg"), "reg");
    // The key must be there even when its value is empty; comparing the value alone might not tell
    // an empty one from a missing one.
    EXPECT_TRUE(reg.Has("plat"));
    EXPECT_EQ(reg.Value("plat"), c.plat);
    EXPECT_TRUE(reg.target.ends_with("&plat=" + c.plat)) << reg.target;

    ASSERT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::LoginPanel2); }));
    EXPECT_TRUE(Account::EnterGameScreenSeam::standIn().calls.empty()) << "no quick-start call after a registration";
    EXPECT_EQ(main->loginName, "LW");
    // This reply names no year, and the age is then expected to be -1.
    EXPECT_EQ(main->age, -1);
    EXPECT_EQ(pool->roleId, 5);
    EXPECT_EQ(Record().openId, "weixinopenid_W");
    EXPECT_EQ(Record().loginPassword, "rp");
    EXPECT_EQ(Account::RegisterReportsSeam::standIn().calls,
              (std::vector<std::string>{"ADSDKManager.ReportRegister", "HuaWeiADSDKManager.ReportRegister"}));
    ui->Destroy(PANEL_ID::LoginPanel2);
    RunFrames(2);
  }
  EXPECT_EQ(login.Requests("/").size(), sent) << "exactly one registration per refused login";
}

TEST_F(NewLoginPanelTest, ARefusedRegistrationSaysTheAccountIsBoundAndIsNotRetried) {
  struct Case {
    const char* label;
    std::string regReply;
    std::vector<std::string> tips;
  };
  // The second row answers a registration as if it were a refused login. Treating it like one
  // would register again and again, so it must end there, without a tip.
  const Case cases[] = {
      {"refused", R"({"code":"reg","state":"fail"})", {"账号已绑定"}},
      {"answered as a refused login", R"({"code":"login","state":"nouser"})", {}},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    entry->gameObject()->SetActive(true);
    // The state "error" leads to the automatic registration just as "nouser" does.
    login.Queue("/", R"({"code":"login","state":"error"})");
    login.Queue("/", c.regReply);
    Raise(GE::OnQQLogin, "Q");
    sent += 2;
    // Waits for the requests only, because one of the cases shows nothing that AwaitLogins could
    // end on.
    ASSERT_TRUE(Await([&] { return login.Requests("/").size() >= sent; }));
    Idle();
    EXPECT_EQ(login.Requests("/").size(), sent);
    EXPECT_EQ(Tips(), c.tips);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
    ui->ClearTips();
    RunFrames(60);
  }
}

TEST_F(NewLoginPanelTest, ABannedAccountSeesTheBanDialog) {
  login.Queue("/", R"({"code":"login","state":"fenghao"})");
  Raise(GE::OnQQLogin, "Q");
  ASSERT_TRUE(AwaitLogins(1));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.desc, "亲你好，该账号已被封禁，若您被误封，请联系客服QQ800123反馈处理！");
  EXPECT_EQ(Dialog()->request.strTitle, "提示");
  EXPECT_TRUE(Dialog()->request.exceptGuide);
  // A ban is not taken for an unknown account: no registration follows the login.
  EXPECT_EQ(login.Requests("/").size(), 1u);
}

TEST_F(NewLoginPanelTest, AChannelResultThatIsNotASuccessSendsNothing) {
  // Text that is not JSON, JSON that is not an object, missing fields, a numeric status, an empty
  // uid and a plain failure all end in the same tip. Status and uid must both be right; "success"
  // alone is not enough.
  const char* texts[] = {"not json",
                         "[1]",
                         "{}",
                         R"({"status":"success"})",
                         R"({"uid":"u1"})",
                         R"({"status":1,"uid":"u1"})",
                         R"({"status":"success","uid":""})",
                         R"({"status":"fail","uid":"u1"})"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Raise(GE::QuDaoLogin, text);
    RunFrames(1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"登陆失败，请点击屏幕重试"}));
    ui->ClearTips();
    RunFrames(60);
  }
  EXPECT_TRUE(log->Contains("channel login result"));
  Idle(100);
  EXPECT_TRUE(login.Requests().empty());
}

TEST_F(NewLoginPanelTest, ASuccessReplyWithoutItsAccountFieldsChangesNothingSaved) {
  // Each reply says success but has one bad field: no userName, a numeric password, a roleId given
  // as a string, or a userName inside an array. One bad field makes the whole reply count for
  // nothing, including its good fields.
  const char* replies[] = {
      R"({"code":"login","state":"success","passWord":"secretpw"})",
      R"({"code":"login","state":"success","userName":"qqopenid_Q","passWord":123456})",
      R"({"code":"login","state":"success","userName":"qqopenid_Q","passWord":"secretpw","roleId":"7"})",
      R"({"code":"login","state":"success","userName":["qqopenid_Q"],"passWord":"secretpw"})",
  };
  Record().userName = "kept";
  Record().loginPassword = "keptpw";
  Record().SaveLoginConfig();
  // The stored text is kept as a whole, so any change to the saved record shows up in the
  // comparison at the end.
  const std::string saved = Store::PlayerPrefs::GetString("roleData");
  size_t sent = 0;
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    log->Clear();
    login.Queue("/", reply);
    Raise(GE::OnQQLogin, "Q");
    ASSERT_TRUE(login.WaitForRequests("/", ++sent));
    // The log line is the sign that the reply was handled, since the entry stays visible and no
    // screen opens. The log is emptied for each case, so an earlier line cannot end the wait.
    ASSERT_TRUE(Await([&] { return log->Contains("the login reply's"); }));
    EXPECT_FALSE(log->Contains("secretpw"));
    EXPECT_FALSE(log->Contains("qqopenid_Q"));
    EXPECT_TRUE(entry->gameObject()->activeSelf());
  }
  Idle(100);
  EXPECT_EQ(Store::PlayerPrefs::GetString("roleData"), saved);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
  EXPECT_EQ(login.Requests("/").size(), sent) << "no registration either";
}

TEST_F(NewLoginPanelTest, ATransportFailureIsLoggedWithoutTheAccount) {
  LoginServer::Reply closed;
  // The server drops the connection instead of answering, so this is a failed request and not a
  // refused login.
  closed.fault = LoginServer::Reply::Fault::CloseConnection;
  login.Queue("/", closed);
  Raise(GE::OnQQLogin, "Q123");
  ASSERT_TRUE(login.WaitForRequests("/", 1));
  ASSERT_TRUE(Await([&] { return log->Contains("NewLoginPanel: request / (login) failed"); }));
  EXPECT_FALSE(log->Contains("Q123"));
  EXPECT_FALSE(log->Contains(kPlatformPassword));
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(entry->gameObject()->activeSelf()) << "the player can press again";
}

TEST_F(NewLoginPanelTest, HidingTheEntryStopsItsRequest) {
  LoginServer::Reply late = LoginServer::JsonReply(LoginServer::LoginSuccess("qqopenid_Q"));
  // The delay leaves time to hide the entry while the reply is still on its way.
  late.delay = std::chrono::milliseconds(200);
  login.Queue("/", late);
  Raise(GE::OnQQLogin, "Q");
  ASSERT_TRUE(login.WaitForRequests("/", 1));
  entry->gameObject()->SetActive(false);
  // Longer than the 200 ms delay, so the reply would have come in by now if the request were still
  // running.
  Idle(500);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
  EXPECT_NE(main->userName, "qqopenid_Q");
}

TEST_F(NewLoginPanelTest, ADestroyedEntryHearsNoMoreResults) {
  Engine::Object::Destroy(entry->gameObject());
  // The fixture's pointer would otherwise outlast the object it points to.
  entry = nullptr;
  RunFrames(1);
  // Both kinds of event are raised, the platform's and the channel's, as each must have lost its
  // listener together with the entry.
  Raise(GE::OnQQLogin, "Q");
  Raise(GE::QuDaoLogin, R"({"status":"success","uid":"u1"})");
  Idle(100);
  EXPECT_TRUE(login.Requests().empty());
  EXPECT_TRUE(Tips().empty());
}

#if VEYRUN_DEV_TOOLS
TEST_F(NewLoginPanelTest, TheDeveloperShortcutLogsInTheTestUser) {
  // Takes the same way as a TapTap result, so the user name gets the tapopenid_ prefix and a real
  // request goes out.
  entry->TestSDKLogin();
  ASSERT_TRUE(AwaitLogins(1));
  EXPECT_EQ(login.Requests("/").back().Value("nickName"), "tapopenid_testUser");
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
