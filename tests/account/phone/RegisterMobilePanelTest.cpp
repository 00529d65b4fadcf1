// Registration by phone and the binding of a visitor account: the two code steps, the resend
// lock with its countdown, the password rule, the order of the query, and what follows success
// in the login scene and inside the game.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhoneTestSupport.h"
#include "account/phone/RegisterMobilePanel.h"
#include "account/sdk/IRegisterReports.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

class RegisterMobilePanelTest : public PhoneTest {
 protected:
  // The same panel class serves two ids: the default registers a new account,
  // RegisterMobilePanelYouKe binds a visitor. Every call sets panel again, because a test may
  // destroy the screen and open another.
  UiObject OpenScreen(int32_t id = PANEL_ID::RegisterMobilePanel) {
    UiObject screen = Open(id);
    panel = ui->GetPanelComponentById<RegisterMobilePanel>(id);
    return screen;
  }
  std::string Caption(const UiObject& screen) const { return screen.Find("btnCode/txtCountDown").Text(); }
  // Frames of 1/60 s until `seconds` have passed since the last code was sent.
  void RunUntilAfterCode(double seconds) {
    // The wait is measured from the moment the code was sent, not from now, so the time a test
    // spent waiting for a tip does not shift its expected second. With codeTime 10 and the clock
    // at 10.5, 30.5 seconds make due 40.5 and run 1800 frames. Rounding up never stops short of
    // due, and a due time already past runs nothing.
    const double due = pool->codeTime + seconds;
    const int frames = static_cast<int>(std::ceil((due - Engine::Time::timeAsDouble()) * 60.0));
    if (frames > 0) RunFrames(frames);
  }
  // Both steps of a code request go to one path, so a complete code request adds two here.
  size_t Sent(const char* path) const { return login.Requests(path).size(); }

  RegisterMobilePanel* panel = nullptr;
};

TEST_F(RegisterMobilePanelTest, ACodeTakesTwoStepsThenLocksFor60SecondsWithACountdown) {
  UiObject screen = OpenScreen();
  EXPECT_EQ(Caption(screen), "获取验证码");
  Type(screen, "inputPhone", "13800138000");
  ASSERT_TRUE(screen.Find("btnCode").Click()) << "the first request after start-up is allowed";
  ASSERT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
  std::vector<LoginServer::Request> steps = login.Requests("/LoginMobileYanZheng");
  ASSERT_EQ(steps.size(), 2u);
  // Keys are compared as an ordered list, so moving a parameter fails the test. The signature
  // stands second in step 1 but last in step 2, after the codedata it got from step 1.
  EXPECT_EQ(steps[0].Keys(), (std::vector<std::string>{"MOBILE", "sign", "keyTime", "operate"}));
  EXPECT_EQ(steps[0].Value("operate"), "getcodedata");
  EXPECT_EQ(steps[1].Keys(), (std::vector<std::string>{"MOBILE", "keyTime", "operate", "codedata", "sign"}));
  EXPECT_EQ(steps[1].Value("codedata"), "c1") << "step 2 carries step 1's data";
  EXPECT_EQ(steps[1].Value("MOBILE"), "13800138000");

  // The caption counts the seconds down and only down.
  RunFrames(1);
  // stoi reads the leading number and throws on the idle caption, so a countdown that has not
  // started fails here. One frame after the lock begins slightly less than 60 seconds remain, and
  // the fraction is dropped: 59.
  std::vector<int> shown{std::stoi(Caption(screen))};
  EXPECT_EQ(shown.front(), 59);
  // Half a second keeps the check away from a change of number: 60 - 30.5 leaves 29.5, shown as
  // 29, and a frame more or less does not matter.
  RunUntilAfterCode(30.5);
  shown.push_back(std::stoi(Caption(screen)));
  EXPECT_EQ(shown.back(), 29);

  RunUntilAfterCode(59.5);
  // The button stays clickable during the lock; the refusal comes as a tip. With half a second
  // left the dropped fraction gives 0, so the tip can name 0 seconds while the lock still holds.
  ASSERT_TRUE(screen.Find("btnCode").Click());
  EXPECT_TRUE(AwaitTip("0秒后才能再次接收验证码。"));
  EXPECT_EQ(Sent("/LoginMobileYanZheng"), 2u) << "refused while locked";

  // Just past 60 seconds the idle caption is back and a press sends again. The third request is
  // step 1 of the second code, after the two steps of the first.
  RunUntilAfterCode(60.1);
  EXPECT_EQ(Caption(screen), "获取验证码");
  ASSERT_TRUE(screen.Find("btnCode").Click());
  EXPECT_TRUE(login.WaitForRequests("/LoginMobileYanZheng", 3));
}

// The lock follows pool->codeTime, which survives the destroyed panel, while the countdown caption
// belongs to the screen that sent the code. A new screen therefore looks idle and still refuses.
TEST_F(RegisterMobilePanelTest, TheLockOutlivesTheScreenWhichThenShowsNoCountdown) {
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  ASSERT_TRUE(screen.Find("btnCode").Click());
  ASSERT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
  ui->DestroyInt(PANEL_ID::RegisterMobilePanel);
  RunFrames(2);
  ui->ClearTips();
  // At 20.2 seconds 39.8 remain, which the tip below names as 39.
  RunUntilAfterCode(20.2);

  UiObject again = OpenScreen();
  // Two frames give the new screen the chance to draw a countdown, so the idle caption is not just
  // its first state.
  RunFrames(2);
  EXPECT_EQ(Caption(again), "获取验证码");
  Type(again, "inputPhone", "13800138000");
  ASSERT_TRUE(again.Find("btnCode").Click());
  EXPECT_TRUE(AwaitTip("39秒后才能再次接收验证码。"));
}

TEST_F(RegisterMobilePanelTest, TheCodeButtonIsOffWhileACodeRequestIsOnItsWay) {
  LoginServer::Reply slow = LoginServer::JsonReply(R"({"code":"yanzheng","codedata":"c1"})");
  // The delay holds back the answer to step 1, so the request is still open while the button is
  // checked below.
  slow.delay = std::chrono::milliseconds(300);
  login.Queue("/LoginMobileYanZheng", slow);
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  ASSERT_TRUE(screen.Find("btnCode").Click());
  EXPECT_FALSE(Enabled(screen.Find("btnCode")));
  EXPECT_FALSE(screen.Find("btnCode").Click()) << "a second press reaches nothing";
  ASSERT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
  EXPECT_TRUE(Enabled(screen.Find("btnCode")));
  EXPECT_EQ(login.Requests("/LoginMobileYanZheng").front().Value("operate"), "getcodedata");
  // Had the second press got through, a further getcodedata step would make this more than two.
  EXPECT_EQ(Sent("/LoginMobileYanZheng"), 2u) << "one code request, its two steps";
}

TEST_F(RegisterMobilePanelTest, HidingTheScreenStopsItsRequestAndGivesTheButtonBack) {
  LoginServer::Reply never;
  // With no answer at all, only hiding the screen can end this request and enable the button
  // again.
  never.fault = LoginServer::Reply::Fault::NoReply;
  login.Queue("/LoginMobileYanZheng", never);
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  ASSERT_TRUE(screen.Find("btnCode").Click());
  // The request must have reached the server before the screen is hidden; otherwise the count at
  // the end could miss it.
  ASSERT_TRUE(login.WaitForRequests("/LoginMobileYanZheng", 1));
  screen.get()->SetActive(false);
  RunFrames(1);
  screen.get()->SetActive(true);
  EXPECT_TRUE(Enabled(screen.Find("btnCode")));
  // This press is accepted at once, so the abandoned request has not started the 60 second lock.
  ASSERT_TRUE(screen.Find("btnCode").Click());
  ASSERT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
  // One abandoned step 1 and the two steps of the second press make three.
  EXPECT_EQ(Sent("/LoginMobileYanZheng"), 3u);
}

TEST_F(RegisterMobilePanelTest, OnlyElevenAsciiDigitsAreAPhoneNumber) {
  struct Case {
    const char* phone;
    bool sent;
  };
  // Three of the refused entries are also eleven characters long: one ends in a letter, one uses
  // full-width digits, one starts with a plus sign. They show that length alone is not enough; the
  // other two have ten and twelve digits.
  const Case cases[] = {
      {"13800138000", true},  {"1380013800a", false}, {"１３８００１３８０００", false},
      {"+8613800138", false}, {"1380013800", false},  {"138001380001", false},
  };
  UiObject screen = OpenScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    // Moving the last code to -60 puts it at least 60 seconds back even when the clock reads 0.
    // Without this the first case's code would lock the button, and later cases would get the
    // lock's tip instead of the phone number's.
    pool->codeTime = -60;
    ui->ClearTips();
    RunFrames(1);
    const size_t before = Sent("/LoginMobileYanZheng");
    Type(screen, "inputPhone", c.phone);
    ASSERT_TRUE(screen.Find("btnCode").Click());
    if (c.sent) {
      // The tip comes only after step 2 has been answered, so both requests are counted by then.
      EXPECT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
      EXPECT_EQ(Sent("/LoginMobileYanZheng"), before + 2);
    } else {
      EXPECT_TRUE(AwaitTip("手机号输入有误。"));
      EXPECT_EQ(Sent("/LoginMobileYanZheng"), before);
    }
  }
}

TEST_F(RegisterMobilePanelTest, APasswordHasSixToFifteenCharacters) {
  struct Case {
    const char* password;
    const char* tip;  // null: sent
  };
  // The limits are tested on both sides: 6 and 15 pass, 5 and 16 are refused. An empty password
  // gets a tip of its own, not the one about length.
  const Case cases[] = {
      {"123456", nullptr},
      {"123456789012345", nullptr},
      {"密码六个字符", nullptr},  // six characters, eighteen bytes
      {"12345", "请为您的账号设置6~15位的密码。"},
      {"1234567890123456", "请为您的账号设置6~15位的密码。"},
      {"", "密码不能为空。"},
  };
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  Type(screen, "inputCode", "4321");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    ui->ClearTips();
    RunFrames(1);
    const size_t before = Sent("/LoginMobileCheck");
    // The error reply makes an accepted password end in the wrong-code tip, which keeps the screen
    // open for the next case. A refused password leaves its reply in the queue; the queued replies
    // are all alike, so that changes nothing.
    login.Queue("/LoginMobileCheck", R"({"code":"yanzhengcheck","state":"error"})");
    Type(screen, "inputPassword", c.password);
    ASSERT_TRUE(screen.Find("btnReg").Click());
    if (!c.tip) {
      ASSERT_TRUE(AwaitTip("验证码有误。"));
      ASSERT_EQ(Sent("/LoginMobileCheck"), before + 1);
      // The password arrives as typed, including the one of multi-byte characters.
      EXPECT_EQ(login.Requests("/LoginMobileCheck").back().Value("password"), c.password);
    } else {
      EXPECT_TRUE(AwaitTip(c.tip));
      EXPECT_EQ(Sent("/LoginMobileCheck"), before);
    }
  }
}

TEST_F(RegisterMobilePanelTest, TheBindingNamesTheVisitorBeforeTheSignatureAndARegistrationItsChannelAfter) {
  struct Case {
    int32_t screen;
    // An empty visitor marks a registration, a filled one a binding; the loop below decides by
    // this whether to name the visitor.
    const char* visitor;
    const char* channelId;
    const char* adTag;
    const char* path;
    std::vector<std::string> keys;
    const char* last;  // the query's last key and value
  };
  // plat is the channel id followed directly by the ad tag, so "7" and "taptap" give "7taptap".
  // With both empty the key is still sent, with an empty value.
  const Case cases[] = {
      {PANEL_ID::RegisterMobilePanelYouKe,
       "quiabcdefglo",
       "7",
       "taptap",
       "/YouKePhoneCheck",
       {"MOBILE", "CODE", "password", "nickName", "sign", "keyTime"},
       nullptr},
      {PANEL_ID::RegisterMobilePanel,
       "",
       "7",
       "taptap",
       "/LoginMobileCheck",
       {"MOBILE", "CODE", "password", "sign", "keyTime", "plat"},
       "&plat=7taptap"},
      {PANEL_ID::RegisterMobilePanel,
       "",
       "",
       "",
       "/LoginMobileCheck",
       {"MOBILE", "CODE", "password", "sign", "keyTime", "plat"},
       "&plat="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + std::string(" ") + c.channelId + c.adTag);
    main->channelId = c.channelId;
    main->adTag = c.adTag;
    login.Queue(c.path, R"({"code":"yanzhengcheck","state":"error"})");
    UiObject screen = OpenScreen(c.screen);
    // The binding takes the visitor's name from the panel, so it has to be set before the button
    // is pressed.
    if (*c.visitor) panel->CreateNickName(c.visitor);
    Type(screen, "inputPhone", "13800138000");
    Type(screen, "inputCode", "4321");
    Type(screen, "inputPassword", "secret77");
    // The two registration cases share a path, so the wait below is for one more than before; an
    // absolute count would be met by the earlier case.
    const size_t before = Sent(c.path);
    ASSERT_TRUE(screen.Find("btnReg").Click());
    ASSERT_TRUE(login.WaitForRequests(c.path, before + 1));
    LoginServer::Request sent = login.Requests(c.path).back();
    EXPECT_EQ(sent.Keys(), c.keys);
    if (*c.visitor) {
      EXPECT_EQ(sent.Value("nickName"), c.visitor);
    }
    // The raw target is checked here, not the parsed keys, which proves that nothing follows plat
    // and shows its exact text.
    if (c.last) {
      EXPECT_TRUE(sent.target.ends_with(c.last)) << sent.target;
    }
    // Destroying the screen makes the next case start with empty inputs and its own visitor name.
    ui->DestroyInt(c.screen);
    RunFrames(2);
  }
}

TEST_F(RegisterMobilePanelTest, ARegistrationSavesTheAccountAndLogsInOnceTheChosenServerIsOpen) {
  struct Case {
    const char* name;
    // An openTime of 0 counts as open; one day past kNow does not.
    int64_t openTime;
    bool logsIn;
  };
  // The open server's login goes on after its case; it comes last.
  const Case cases[] = {{"not open yet", kNow + 86'400'000, false}, {"open", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseServer(c.openTime);
    Account::RegisterReportsSeam::Set(nullptr);  // heard by the recording stand-in
    Account::RegisterReportsSeam::standIn() = {};
    manager->quickLogin = false;
    // The first case ends with the account screen and a dialog open; both have to go before the
    // second looks at which panels are open.
    ui->ClearPanel();
    RunFrames(2);
    // RegisterPanel is opened beneath the phone screen because success has to close both.
    Open(PANEL_ID::RegisterPanel);
    UiObject screen = OpenScreen();
    Type(screen, "inputPhone", "13800138000");
    Type(screen, "inputCode", "4321");
    Type(screen, "inputPassword", "secret77");
    const size_t logins = login.Requests("/").size();
    ASSERT_TRUE(screen.Find("btnReg").Click());
    ASSERT_TRUE(Await([this] { return !ui->HadOpenPanel(PANEL_ID::RegisterMobilePanel); }));
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::RegisterPanel));
    // The saved pair is the one the server returned, u1 and p1, not the phone number and password
    // typed above.
    EXPECT_EQ(Record().userName, "u1");
    EXPECT_EQ(Record().loginPassword, "p1");
    EXPECT_EQ(main->userName, "u1");
    EXPECT_EQ(main->loginName, "u1");
    EXPECT_EQ(Account::RegisterReportsSeam::standIn().calls, std::vector<std::string>{"ADSDKManager.ReportRegister"});
    if (c.logsIn) {
      ASSERT_TRUE(login.WaitForRequests("/", logins + 1));
      LoginServer::Request sent = login.Requests("/").back();
      EXPECT_EQ(sent.Value("nickName"), "u1");
      EXPECT_EQ(sent.Value("password"), "p1");
      EXPECT_EQ(sent.Value("quickReg"), "login");
      EXPECT_TRUE(manager->quickLogin);
    } else {
      TestConfirmPanel* dialog = nullptr;
      // The lambda stores the panel it finds and returns it as the condition, so dialog is set as
      // soon as the wait ends.
      ASSERT_TRUE(Await([&] { return (dialog = ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId)); }));
      EXPECT_TRUE(dialog->request.desc.starts_with("当前为预下载，\n"));
      EXPECT_TRUE(Await([this] { return ui->HadOpenPanel(PANEL_ID::LoginPanel); })) << "the account screen again";
      // The count has not moved: the account is saved, but no login is sent to a server that is
      // not open yet.
      EXPECT_EQ(login.Requests("/").size(), logins);
      EXPECT_FALSE(manager->quickLogin);
    }
  }
}

TEST_F(RegisterMobilePanelTest, ASuccessWithoutTheAccountIsLoggedAndChangesNothing) {
  Record().userName = "before";
  Record().loginPassword = "old";
  // userName is valid text but passWord is a number. The answer must be taken whole or not at all,
  // since saving only the name would pair it with the old password.
  login.Queue("/LoginMobileCheck", R"({"code":"yanzhengcheck","state":"success","userName":"u1","passWord":7})");
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  Type(screen, "inputCode", "4321");
  Type(screen, "inputPassword", "secret77");
  ASSERT_TRUE(screen.Find("btnReg").Click());
  ASSERT_TRUE(Await([this] { return log->Contains("\"passWord\" is not text"); }));
  // A few more frames give a late save or a closing screen time to show up.
  RunFrames(5);
  EXPECT_EQ(Record().userName, "before");
  EXPECT_EQ(Record().loginPassword, "old");
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::RegisterMobilePanel));
  // The log names the faulty key, but not the account that came with it.
  EXPECT_FALSE(log->Contains("u1"));
}

TEST_F(RegisterMobilePanelTest, ClosingANewAccountsScreenReopensTheAccountScreen) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen.Find("btnClose").Click());
  // LoginPanel was not opened by this test, so finding it shows that closing the screen opened it.
  EXPECT_TRUE(Await([this] { return ui->HadOpenPanel(PANEL_ID::LoginPanel); }));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::RegisterMobilePanel));
}

TEST_F(RegisterMobilePanelTest, NoPhoneCodePasswordOrCodeDataReachesTheLog) {
  // The typed and queued values are distinctive, so finding one in the log can only mean that it
  // leaked. The two queued replies answer step 1 and step 2 in turn.
  login.Queue("/LoginMobileYanZheng", R"({"code":"yanzheng","codedata":"c0dedata"})");
  login.Queue("/LoginMobileYanZheng", R"({"code":"yanzheng","state":"success"})");
  // This error ends the registration with a tip and leaves the screen open, which the last press
  // below needs.
  login.Queue("/LoginMobileCheck", R"({"code":"yanzhengcheck","state":"nicknameerror"})");
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13912345678");
  Type(screen, "inputCode", "987654");
  Type(screen, "inputPassword", "hunter2secret");
  ASSERT_TRUE(screen.Find("btnCode").Click());
  ASSERT_TRUE(AwaitTip("验证码已发送，请等待短信。"));
  ASSERT_TRUE(screen.Find("btnReg").Click());
  ASSERT_TRUE(AwaitTip("游客账号有误"));
  // A transport error is logged too; its address is not.
  login.Stop();
  // The successful code above has started the lock; without this reset the press would be refused
  // before it reached the stopped server.
  pool->codeTime = -60;
  ui->ClearTips();
  RunFrames(1);
  ASSERT_TRUE(screen.Find("btnCode").Click());
  ASSERT_TRUE(Await([this] { return !Tips().empty(); }));
  for (const char* secret : {"13912345678", "987654", "hunter2secret", "c0dedata"})
    EXPECT_FALSE(log->Contains(secret)) << secret;
  for (const std::string& tip : Tips()) EXPECT_EQ(tip.find("127.0.0.1"), std::string::npos) << tip;
}

class InGameRegisterMobilePanelTest : public InGamePhoneTest {};

// Here the binding runs over SettingPanel. Success has to close both panels and save the account,
// but not start the login or the dialog that follow it in the login scene.
TEST_F(InGameRegisterMobilePanelTest, ABindingInsideTheGameSavesTheAccountAndStaysInTheGame) {
  // No visitor is named on the panel in this test, so the nickName checked below comes from the
  // account in main.
  main->userName = "quiabcdefglo";
  main->loginName = "quiabcdefglo";
  Open(PANEL_ID::SettingPanel);
  UiObject screen = Open(PANEL_ID::RegisterMobilePanelYouKe);
  Type(screen, "inputPhone", "13800138000");
  Type(screen, "inputCode", "4321");
  Type(screen, "inputPassword", "secret77");
  ASSERT_TRUE(screen.Find("btnReg").Click());
  ASSERT_TRUE(Await([this] { return !ui->HadOpenPanel(PANEL_ID::RegisterMobilePanelYouKe); }));
  ASSERT_EQ(login.Requests("/YouKePhoneCheck").size(), 1u);
  EXPECT_EQ(login.Requests("/YouKePhoneCheck").front().Value("nickName"), "quiabcdefglo") << "the account playing";
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SettingPanel));
  EXPECT_EQ(Record().userName, "u1");
  EXPECT_EQ(Record().loginPassword, "p1");
  EXPECT_EQ(main->userName, "u1");
  // The frames give a login or panel started late time to appear before its absence is checked.
  RunFrames(10);
  EXPECT_TRUE(login.Requests("/").empty()) << "no login of the login scene";
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel));
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
}

}  // namespace
}  // namespace Veyrun::Testing
