// The two-step account cancellation from the settings screen against the login-server stand-in:
// the dialogs and their 0.31 s steps on injected time, the request through LoginService with
// every value encoded, the verdicts, and nothing sent once the screen has gone.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/LoginService.h"
#include "platform/engine/Application.h"
#include "support/LoginServer.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kFirstQuestion =
    "您正在进行注销账号操作，注销账号后本账号中的所有信息（包括游戏内的角色信息及所有充值相关记录）将被删除，并无法通过"
    "任何"
    "手段找回，是否确认注销。";
constexpr const char* kSecondQuestion =
    "您即将发送对本账号的注销申请，发送申请后账号将进入冻结状态并进行注销审核，冻结审核一般需要15至21天，冻结期间上线将"
    "视为"
    "取消注销，是否确认并发送申请。";
// Holds characters with a meaning of their own in a query string: left unencoded, "&" would end
// the value early and "=" would start another.
constexpr const char* kPassword = "p&w=d 1?";

class AccountCancellationTest : public SettingsScreenTest {
 protected:
  static constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012";
  static constexpr int64_t kNow = 1'700'000'000'000;

  void SetUp() override {
    SettingsScreenTest::SetUp();
    // The service is a singleton shared with other tests, so its address is set and its state
    // reset before the screen starts.
    Settings::Current().Set("login.url", login.url());
    LoginService::Instance().Reset();
    DataPool::instance->key = kKeyCode;
    // A known server time lets the tests put bounds on the keyTime of a request.
    DataPool::instance->SetServerTime(kNow);
    main->userName = "qui1234567lo";
    config().loginPassword = kPassword;
    Start();
    screen = OpenScreen<SettingPanel>(PANEL_ID::SettingPanel);
    // A fatal failure here skips the test body, so the tests can use the screen without checking
    // it again; TearDown still runs.
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    login.Stop();
    // The quit request belongs to the application, not to the scene, and would carry over into the
    // next test.
    Engine::Application::ClearQuitRequest();
    SettingsScreenTest::TearDown();
  }

  // Confirms the open dialog after checking its text; false when none with that text is open.
  bool Confirm(const std::string& desc) {
    if (!Shown(kConfirmPanelId) || !Dialog()) return false;
    // These are EXPECT because ASSERT cannot be used in a function that returns a value. A
    // difference is recorded and the dialog is confirmed all the same.
    EXPECT_EQ(Dialog()->request.desc, desc);
    EXPECT_EQ(Dialog()->request.strTitle, "提示");
    EXPECT_EQ(Dialog()->request.strOK, "确认");
    EXPECT_EQ(Dialog()->request.strCancel, "取消");
    EXPECT_TRUE(Dialog()->request.exceptGuide);
    ui->PressConfirmOK();
    return true;
  }
  // The first dialog, 0.31 s, the second, 0.31 s: nothing shows or goes out early.
  void ConfirmBoth() {
    // A failed ASSERT leaves only this method; the test that called it runs on.
    ASSERT_TRUE(UiObject(screen->btnZhuXiao.Get()).Click());
    ASSERT_TRUE(Confirm(kFirstQuestion));
    // A frame is 1/60 s. After 18 frames 0.30 s have passed and the step is still waiting; the
    // 19th makes it about 0.317 s, past 0.31 s.
    RunFrames(18);  // 0.30 s
    EXPECT_EQ(Dialog(), nullptr);
    RunFrames(1);
    ASSERT_TRUE(Confirm(kSecondQuestion));
    RunFrames(18);
    EXPECT_TRUE(login.Requests("/ZhuXiao").empty());
    RunFrames(1);
    ASSERT_TRUE(login.WaitForRequests("/ZhuXiao", 1));
  }
  bool AwaitVerdict() {
    // A verdict is either a tip or a dialog, so waiting for whichever comes first also ends the
    // wait when the wrong one shows.
    return EntryTest::RunUntil([&] { return !Tips().empty() || Dialog() != nullptr; });
  }

  LoginServer login;
  SettingPanel* screen = nullptr;
};

TEST_F(AccountCancellationTest, ASuccessfulRequestShowsTheDateAndEndsTheGameOnConfirm) {
  // The zx value is in milliseconds and falls on 7 March 2024, the date expected in the dialog
  // below.
  login.Queue("/ZhuXiao", R"({"code":"ZhuXiao","state":"success","zx":1709776800000})");
  ConfirmBoth();
  const LoginServer::Request request = login.Requests("/ZhuXiao").front();
  EXPECT_EQ(request.Keys(), (std::vector<std::string>{"nickName", "password", "operate", "sign", "keyTime"}));
  EXPECT_EQ(request.Value("nickName"), "qui1234567lo");
  EXPECT_EQ(request.Value("password"), kPassword);
  EXPECT_EQ(request.Value("operate"), "1");
  // keyTime is in seconds: 1700000000 for the time set in SetUp. The 60 seconds above it leave
  // room for the time the test itself takes.
  const int64_t keyTime = std::stoll(request.Value("keyTime"));
  EXPECT_GE(keyTime, kNow / 1000);
  EXPECT_LT(keyTime, kNow / 1000 + 60);
  // Computed from the keyTime that was sent, so the check does not depend on the second in which
  // the request left.
  EXPECT_EQ(request.Value("sign"), LoginService::Instance().GetLoginKey(keyTime));
  // Value gives the password back decoded, so the raw target is what shows whether it was encoded
  // on the way.
  EXPECT_EQ(request.target.find("p&w"), std::string::npos) << "the password went out unencoded";

  ASSERT_TRUE(AwaitVerdict());
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.desc, "您已于2024年3月7日申请注销本账号，该账号将于15至21日内正式注销成功。");
  EXPECT_TRUE(Dialog()->oneButton);
  // The game may end only once the player has confirmed the date.
  EXPECT_FALSE(Engine::Application::quitRequested());
  ui->PressConfirmOK();
  EXPECT_TRUE(Engine::Application::quitRequested());
  EXPECT_FALSE(log->Contains(kPassword));
  EXPECT_FALSE(log->Contains("nickName="));
}

// A clear refusal is a normal answer and leaves no log line. Text that is not JSON, or a success
// whose zx is absent, a string or a fraction, cannot be used and is logged; the player sees the
// same tip each time.
TEST_F(AccountCancellationTest, AnyOtherReplyShowsTheFailureTipAndOnlyUnusableOnesAreLogged) {
  struct Case {
    std::string body;
    bool logged;
  };
  const std::vector<Case> cases = {
      {R"({"code":"ZhuXiao","state":"fail","zx":1709776800000})", false},
      {"not json", true},
      {R"({"code":"ZhuXiao","state":"success"})", true},
      {R"({"code":"ZhuXiao","state":"success","zx":"1709776800000"})", true},
      {R"({"code":"ZhuXiao","state":"success","zx":1.5})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    log->Clear();
    login.Queue("/ZhuXiao", LoginServer::JsonReply(c.body));
    const size_t before = login.Requests("/ZhuXiao").size();
    ASSERT_TRUE(UiObject(screen->btnZhuXiao.Get()).Click());
    ASSERT_TRUE(Confirm(kFirstQuestion));
    // 20 frames are about 0.33 s, enough for the 0.31 s step.
    RunFrames(20);
    ASSERT_TRUE(Confirm(kSecondQuestion));
    RunFrames(20);
    ASSERT_TRUE(login.WaitForRequests("/ZhuXiao", before + 1));
    ASSERT_TRUE(AwaitVerdict());
    EXPECT_EQ(Tips(), std::vector<std::string>{"注销失败"});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(log->Contains("/ZhuXiao"), c.logged);
    EXPECT_FALSE(log->Contains("password="));
    // A tip left over would satisfy the next case's AwaitVerdict at once. Going from the last
    // child down keeps the remaining indices valid while children are removed.
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    RunFrames(2);
  }
}

// The server drops the connection without a reply, which differs from a refusal: the failure is
// logged, no tip or dialog appears and the settings screen stays open.
TEST_F(AccountCancellationTest, ARequestThatFailsShowsNothing) {
  LoginServer::Reply closed;
  closed.fault = LoginServer::Reply::Fault::CloseConnection;
  login.Queue("/ZhuXiao", closed);
  ConfirmBoth();
  EXPECT_TRUE(EntryTest::RunUntil([&] { return log->Contains("request /ZhuXiao failed"); }));
  // Extra frames after the log line, so that a tip raised a little later would still be seen.
  RunFrames(5);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::SettingPanel));
}

TEST_F(AccountCancellationTest, ClosingTheScreenWithinEitherStepSendsNothing) {
  // The number of dialogs confirmed before the screen closes: 1 falls in the wait for the second
  // dialog, 2 in the wait before the request.
  for (int confirmed : {1, 2}) {
    SCOPED_TRACE(confirmed);
    // The first round destroys the screen, so the second has to open a new one.
    if (!ui->HadOpenPanel(PANEL_ID::SettingPanel)) screen = OpenScreen<SettingPanel>(PANEL_ID::SettingPanel);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(UiObject(screen->btnZhuXiao.Get()).Click());
    ASSERT_TRUE(Confirm(kFirstQuestion));
    if (confirmed == 2) {
      RunFrames(20);
      ASSERT_TRUE(Confirm(kSecondQuestion));
    }
    // 10 frames are about 0.17 s, in the middle of the 0.31 s step. The 60 frames after the
    // closing are a full second, past the point where the step would have ended.
    RunFrames(10);
    ui->Destroy(PANEL_ID::SettingPanel);
    RunFrames(60);
    EXPECT_EQ(Dialog(), nullptr);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let anything that wrongly went out arrive
  RunFrames(2);
  EXPECT_TRUE(login.Requests("/ZhuXiao").empty());
}

}  // namespace
}  // namespace Veyrun::Testing
