// The phone-number reward against the login-server stand-in, over http and over https (the test
// CA trusted through "net.caFile"): the two code steps and the lock they share with the other
// code screens, the number check, the registration and the claim, and what a failed, hostile or
// late reply changes (nothing).

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/AccountScreenTestSupport.h"
#include "account/LoginService.h"
#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/FeaturesInstall.h"
#include "features/economy/daily/MobileADPanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "support/WholeRoleInfo.h"

namespace Veyrun::Testing {
namespace {

// Drives the phone-number screen through its buttons and inputs against a local login server, then
// checks the requests that arrived, the toasts, the log and the account state in `pool`. The
// suite's parameter picks http or https, and Server() hides the choice from the test bodies. A
// code request takes two calls on one path, and its success stores the send time in
// pool->codeTime, from which the lock is counted. A successful check stores the number in
// pool->adPhone, which decides the group the screen opens on. Replies arrive in real time, so the
// tests wait on a condition before they assert.
constexpr const char* kCodePath = "/GuangGaoPhoneYanZheng";
constexpr const char* kCheckPath = "/GuangGaoPhoneCheck";
constexpr const char* kPhone = "13800138000";
constexpr const char* kSent = "验证码已发送，请等待短信。";

// Without VEYRUN_FIXTURES the path is relative to the working directory: "tls/ca.pem" becomes
// "tests/fixtures/tls/ca.pem".
std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// The parameter is true for https. The class adds the second server and the two installs to the
// account screen fixture, and its helpers read counts and toasts that keep growing through a test,
// so a test with several cases clears the toasts or remembers the count before each one.
class MobileADPanelTest : public AccountScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    // The https run starts its own server and points the settings at it. The URL and the CA file
    // are both set before Reset(), so whatever the service reads afterwards is the https pair.
    if (GetParam()) {
      LoginServer::Options options;
      options.secure = true;
      options.certFile = Fixture("tls/server.pem");
      options.keyFile = Fixture("tls/server-key.pem");
      secure = std::make_unique<LoginServer>(options);
      ASSERT_TRUE(Settings::Current().Set("net.caFile", Fixture("tls/ca.pem")));
      Settings::Current().Set("login.url", secure->url());
      LoginService::Instance().Reset();
    }
    modelLayer = Models::Install();
    pool->Init();
    pool->key = kKeyCode;
    pool->defaultKey = kKeyCode;
    features = Features::Install();
    // The two names differ on purpose of telling them apart: requests must carry "bob" as
    // nickName, while the red dot's stored mark is kept under "ann".
    main->userName = "bob";
    main->loginName = "ann";
    ChooseServer();
    AddPublicPanels();
    UsePrefab(PathOf(PANEL_ID::MobileADPanel));
    UsePrefab(PathOf(PANEL_ID::RegisterMobilePanel));
    for (int32_t id : {PANEL_ID::LoginPanel, PANEL_ID::LoginPanel2})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    StartAssets();
    manager = CreateManager<LoginManager>();
    CaptureSends();
    RunFrames(1);
  }

  // The screens go first, while the features, the models and the server they use are still there;
  // then the installs end in the reverse of their SetUp order.
  void TearDown() override {
    AccountScreenTest::TearDown();
    features.End();
    modelLayer.End();
    if (secure) secure->Stop();
  }

  // The stand-in the settings name.
  LoginServer& Server() { return secure ? *secure : login; }
  // Counts from the start of the test, not from the last call, so a loop over cases compares
  // against a count taken beforehand.
  size_t Sent(const char* path) { return Server().Requests(path).size(); }
  // Frames until `count` requests of `path` have come: the screen's second step needs frames.
  bool AwaitRequests(const char* path, size_t count) {
    // A surplus request also satisfies this wait. Tests that forbid one compare Sent() with the
    // exact number afterwards.
    return Await([&] { return Sent(path) >= count; });
  }

  // The input's text replaced by `text`.
  static void Type(const UiObject& screen, const char* field, const std::string& text) {
    auto* input = screen.Find(field).get() ? screen.Find(field).get()->GetComponent<Ui::Input>() : nullptr;
    // A fatal failure here returns from Type alone: the test is marked failed but carries on with
    // the field unchanged.
    ASSERT_NE(input, nullptr) << field;
    input->Set(text);
  }
  bool Shows(const std::string& tip) const {
    for (const std::string& shown : Tips())
      if (shown == tip) return true;
    return false;
  }
  bool AwaitTip(const std::string& tip) {
    return Await([&] { return Shows(tip); });
  }
  // The toasts shown since the last ClearTipsNow, once the first of them is up.
  std::vector<std::string> TipsShown() {
    // The result of the wait is ignored: when no toast comes, the empty list is returned and the
    // caller's comparison fails.
    RunUntil([&] { return !Tips().empty(); }, 30);
    return Tips();
  }
  void ClearTipsNow() {
    ui->ClearTips();
    RunFrames(1);
  }
  // A missing button counts as disabled, so waiting for it to be enabled fails instead of passing
  // by accident.
  static bool Enabled(const UiObject& button) {
    const auto* b = button.get() ? button.get()->GetComponent<Ui::Button>() : nullptr;
    return b && b->isEnabled;
  }
  // The same label shows the idle text or, during the lock, the whole seconds left.
  std::string Caption(const UiObject& screen) const { return screen.Find("objWeiFaSong/btnCode/txtCountDown").Text(); }
  // Frames of 1/60 s until `seconds` have passed since the last code was sent.
  void RunUntilAfterCode(double seconds) {
    // Counts from the stored send time, so frames already spent on waiting are not added again.
    // With a code sent at 100.0 and the clock at 100.5, `seconds` = 20 gives 19.5 * 60 = 1170
    // frames. A moment already past runs none.
    const double due = pool->codeTime + seconds;
    const int frames = static_cast<int>(std::ceil((due - Engine::Time::timeAsDouble()) * 60.0));
    if (frames > 0) RunFrames(frames);
  }
  // A second of real time with frames between, for a reply that should change nothing.
  void Settle() {
    // The 600 ms are twice the 300 ms by which the late-reply test holds its replies back, so such
    // a reply lands within this wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    Await([&] { return std::chrono::steady_clock::now() >= end; });
  }
  // Text that is no JSON parses to a discarded value, which is no object and is skipped without an
  // exception. The zero-cost offer's requests use the same pktId, so a caller still has to check
  // oprate.
  std::vector<Json> Claims() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_SHOUCHONG) out.push_back(packet);
    }
    return out;
  }

  // Null in the http run, which is how Server() and TearDown tell the two runs apart.
  std::unique_ptr<LoginServer> secure;
  InstallScope modelLayer;
  InstallScope features;
};

// Follows one code from the click through both calls to the end of its lock, moving along the lock
// with RunUntilAfterCode.
TEST_P(MobileADPanelTest, ACodeTakesTwoSignedStepsThenLocksEveryRequestFor60Seconds) {
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  EXPECT_EQ(Caption(screen), "获取验证码");
  Type(screen, "objWeiFaSong/inputPhone", kPhone);
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
  ASSERT_TRUE(AwaitTip(kSent));
  std::vector<LoginServer::Request> steps = Server().Requests(kCodePath);
  ASSERT_EQ(steps.size(), 2u);
  // Keys() is compared as an ordered list: the sign stands before keyTime in step 1 but comes last
  // in step 2.
  EXPECT_EQ(steps[0].Keys(), (std::vector<std::string>{"nickName", "MOBILE", "sign", "keyTime", "operate"}));
  EXPECT_EQ(steps[0].Value("nickName"), "bob");
  EXPECT_EQ(steps[0].Value("MOBILE"), kPhone);
  EXPECT_EQ(steps[0].Value("operate"), "getcodedata");
  EXPECT_EQ(steps[1].Keys(),
            (std::vector<std::string>{"nickName", "MOBILE", "keyTime", "operate", "codedata", "sign"}));
  EXPECT_EQ(steps[1].Value("operate"), "usecodedata");
  EXPECT_EQ(steps[1].Value("codedata"), "c1") << "step 2 carries step 1's data";
  // SHA-1(built-in key + "c1") = 41d51e4…: characters 2 to 7, in lower case.
  EXPECT_EQ(steps[1].Value("sign"), "1d51e4");
  EXPECT_FALSE(log->Contains(kPhone)) << "neither the query nor the phone number is logged";

  // The "sent" toast has to go first, or it would be counted with the refusal's.
  ClearTipsNow();
  RunUntilAfterCode(20);
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
  const std::vector<std::string> tips = TipsShown();
  ASSERT_EQ(tips.size(), 1u);
  // 60 - 20 leaves 40, but the wait ends on a whole frame at or just past 20 s, and 39.99 is shown
  // as 39. Both are right.
  EXPECT_TRUE(tips[0] == "40秒后才能再次接收验证码。" || tips[0] == "39秒后才能再次接收验证码。") << tips[0];
  const std::string caption = Caption(screen);
  EXPECT_TRUE(caption == "40" || caption == "39") << caption;
  EXPECT_EQ(Sent(kCodePath), 2u) << "refused while locked";

  // The caption drops the fraction: 60 - 58.5 = 1.5 shows "1", and 60 - 59.5 = 0.5 gives 0, for
  // which the idle text returns.
  RunUntilAfterCode(58.5);
  EXPECT_EQ(Caption(screen), "1") << "one second left";
  RunUntilAfterCode(59.5);
  EXPECT_EQ(Caption(screen), "获取验证码") << "below one second left";
  // The idle caption comes back before the lock's 60 s are over, so the click waits for 60.1 and
  // not for the caption.
  RunUntilAfterCode(60.1);
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
  EXPECT_TRUE(AwaitRequests(kCodePath, 3));
}

// The lock is a single time in `pool`, not a field of one screen, so it outlasts the registration
// screen that started it.
TEST_P(MobileADPanelTest, ACodeSentFromTheRegistrationScreenLocksThisOneToo) {
  UiObject registration = Open(PANEL_ID::RegisterMobilePanel);
  Type(registration, "inputPhone", kPhone);
  ASSERT_TRUE(registration.Find("btnCode").Click());
  ASSERT_TRUE(AwaitTip(kSent));
  ui->DestroyInt(PANEL_ID::RegisterMobilePanel);
  RunFrames(2);
  // Removes the registration's own toast, which TipsShown() would otherwise return at once.
  ClearTipsNow();

  UiObject screen = Open(PANEL_ID::MobileADPanel);
  RunFrames(1);
  EXPECT_NE(Caption(screen), "获取验证码") << "the lock counts down here too";
  Type(screen, "objWeiFaSong/inputPhone", kPhone);
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
  const std::vector<std::string> tips = TipsShown();
  ASSERT_EQ(tips.size(), 1u);
  // The seconds left depend on how long the replies took, so just the fixed part of the text is
  // compared.
  EXPECT_NE(tips[0].find("秒后才能再次接收验证码。"), std::string::npos) << tips[0];
  // Zero even though a code was sent: the registration screen's request does not use this path, so
  // any entry here would be this screen's.
  EXPECT_EQ(Sent(kCodePath), 0u);
}

// Goes through replies that break off the exchange at either step. Each must leave the lock
// unstarted and the button usable again.
TEST_P(MobileADPanelTest, AFailedCodeRequestShowsOnlyAnErrorAndStartsNoLock) {
  struct Case {
    const char* name;
    LoginServer::Reply ask;                 // step 1's reply
    std::optional<LoginServer::Reply> use;  // step 2's, when step 1 asks for one
    bool errorTip;                          // a transport error, shown as a tip
  };
  LoginServer::Reply closed;
  closed.fault = LoginServer::Reply::Fault::CloseConnection;
  auto json = [](const char* body) { return LoginServer::JsonReply(body); };
  // A step 1 reply that is in order, so the cases using it fail at step 2.
  const auto ask = json(R"({"code":"GuangGaoPhoneYanZheng","codedata":"c1"})");
  // The first five cases end at step 1 and expect a single request; the last five reach step 2.
  // Wrong types are listed beside missing fields because a number must be refused as well, not
  // converted or thrown on.
  const Case cases[] = {
      {"another code", json(R"({"code":"yanzheng","codedata":"c1"})"), std::nullopt, false},
      {"no code data", json(R"({"code":"GuangGaoPhoneYanZheng"})"), std::nullopt, false},
      {"code data a number", json(R"({"code":"GuangGaoPhoneYanZheng","codedata":7})"), std::nullopt, false},
      {"not JSON", json("<html>busy</html>"), std::nullopt, false},
      {"a closed connection", closed, std::nullopt, true},
      {"state fail", ask, json(R"({"code":"GuangGaoPhoneYanZheng","state":"fail","MOBILE":"13800138000"})"), false},
      {"no state", ask, json(R"({"code":"GuangGaoPhoneYanZheng"})"), false},
      {"state a number", ask, json(R"({"code":"GuangGaoPhoneYanZheng","state":1})"), false},
      {"no code", ask, json(R"({"state":"success"})"), false},
      {"confirmation lost", ask, closed, true},
  };
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  Type(screen, "objWeiFaSong/inputPhone", kPhone);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTipsNow();
    log->Clear();
    const size_t before = Sent(kCodePath);
    // Both steps use one path and take queued replies in order, so step 1's goes in first.
    Server().Queue(kCodePath, c.ask);
    if (c.use) Server().Queue(kCodePath, *c.use);
    ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
    const size_t steps = c.use ? 2 : 1;
    ASSERT_TRUE(AwaitRequests(kCodePath, before + steps));
    if (c.errorTip) {
      ASSERT_TRUE(Await([&] { return !Tips().empty(); }));
      EXPECT_EQ(Tips()[0].find("127.0.0.1"), std::string::npos) << "no address in the tip: " << Tips()[0];
    } else {
      // Nothing visible marks the end of these cases, so the test gives a wrong toast or an extra
      // step time to appear.
      Settle();
      EXPECT_TRUE(Tips().empty());
    }
    // -60 is the value from before any code was sent: -60 + 60 = 0, so the lock is already over
    // when the clock starts.
    EXPECT_EQ(pool->codeTime, -60) << "no lock";
    EXPECT_FALSE(log->Contains(kPhone));
    // The exact count also shows that a lost connection is not retried and that a refused step 1
    // is not followed by step 2.
    EXPECT_EQ(Sent(kCodePath), before + steps);
    // The next case clicks the same button, so it has to be enabled again first.
    ASSERT_TRUE(Await([&] { return Enabled(screen.Find("objWeiFaSong/btnCode")); }));
  }
}

// Valid numbers have 11 digits; the cases try 10 and 12 on both buttons. The registration cases
// with a wrong number fill in a code, so the expected tip has one possible cause.
TEST_P(MobileADPanelTest, ANumberOfAnotherLengthOrAnEmptyCodeIsRefusedBeforeAnyRequest) {
  struct Case {
    const char* button;
    const char* phone;
    const char* code;
    const char* tip;
  };
  const Case cases[] = {
      {"btnCode", "1380013800", "", "请输入正确的手机号。"},
      {"btnCode", "138001380001", "", "请输入正确的手机号。"},
      {"btnReg", "1380013800", "4321", "请输入正确的手机号。"},
      {"btnReg", "138001380001", "4321", "请输入正确的手机号。"},
      {"btnReg", kPhone, "", "验证码不可为空。"},
  };
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.phone + " " + c.code);
    ClearTipsNow();
    Type(screen, "objWeiFaSong/inputPhone", c.phone);
    Type(screen, "objWeiFaSong/inputCode", c.code);
    ASSERT_TRUE(screen.Find(std::string("objWeiFaSong/") + c.button).Click());
    EXPECT_EQ(TipsShown(), std::vector<std::string>{c.tip});
  }
  RunFrames(5);
  // Requests() without a path covers the check as well as the code path.
  EXPECT_TRUE(Server().Requests().empty());
}

// One number goes through a refused check, an accepted one, a reopened screen and the claim, with
// each stage building on the state the last one left.
TEST_P(MobileADPanelTest, ARegisteredNumberShowsTheClaimGroupAlsoOnReopeningAndTheRewardClosesTheScreen) {
  // A hostile reply echoes the number, the code and a sign: none of them reaches the log.
  Server().Queue(kCheckPath, R"({"code":"GuangGaoPhoneYanZheng","state":"error","MOBILE":"13800138000",)"
                             R"("CODE":"4321","sign":"ABCDEF","msg":"13800138000 4321"})");
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  EXPECT_TRUE(screen.Find("objWeiFaSong").Active());
  EXPECT_FALSE(screen.Find("objYiFaSong").Active());
  Type(screen, "objWeiFaSong/inputPhone", kPhone);
  Type(screen, "objWeiFaSong/inputCode", "4321");
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnReg").Click());
  // A refused check leaves the same group showing, so the log line is what tells that the reply
  // has come.
  ASSERT_TRUE(Await([&] { return log->Contains("reply to /GuangGaoPhoneCheck"); }));
  EXPECT_FALSE(log->Contains(kPhone));
  EXPECT_FALSE(log->Contains("4321"));
  EXPECT_FALSE(log->Contains("ABCDEF"));
  EXPECT_TRUE(pool->adPhone.empty()) << "a refused check registers nothing";
  EXPECT_TRUE(screen.Find("objWeiFaSong").Active());
  ASSERT_TRUE(Await([&] { return Enabled(screen.Find("objWeiFaSong/btnReg")); }));

  // The queued refusal is used up, so this second check gets the server's default reply, which
  // accepts it.
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnReg").Click());
  ASSERT_TRUE(Await([&] { return screen.Find("objYiFaSong").Active(); }));
  EXPECT_FALSE(screen.Find("objWeiFaSong").Active());
  EXPECT_EQ(pool->adPhone, kPhone);
  LoginServer::Request check = Server().Requests(kCheckPath).back();
  EXPECT_EQ(check.Keys(), (std::vector<std::string>{"nickName", "MOBILE", "CODE", "sign", "keyTime"}));
  EXPECT_EQ(check.Value("nickName"), "bob");
  EXPECT_EQ(check.Value("CODE"), "4321");
  // The current key over the whole second: the signed-request suffix.
  EXPECT_TRUE(check.target.ends_with("&sign=" + check.Value("sign") + "&keyTime=" + check.Value("keyTime")));
  // The sign is computed again from the request's own keyTime, so the comparison holds whichever
  // second the test runs in.
  EXPECT_EQ(check.Value("sign"), LoginService::Instance().GetLoginKey(std::stoll(check.Value("keyTime"))));

  ui->DestroyInt(PANEL_ID::MobileADPanel);
  RunFrames(2);
  // The new screen has no inputs filled in; the number kept in pool->adPhone puts it on the claim
  // group.
  screen = Open(PANEL_ID::MobileADPanel);
  EXPECT_TRUE(screen.Find("objYiFaSong").Active());
  EXPECT_FALSE(screen.Find("objWeiFaSong").Active());

  ASSERT_TRUE(screen.Find("objYiFaSong/btnLingQu").Click());
  // The claim goes out as a game packet, not as a request to the login server.
  ASSERT_EQ(Claims().size(), 1u);
  EXPECT_EQ(Claims()[0].value("oprate", -1), ShouChongPacket::PHONE_REWARD);
  EXPECT_EQ(Claims()[0].value("id", -1), 0);
  Respond(kWholeRoleInfo);  // the reward not yet taken
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::MobileADPanel));
  std::string taken = kWholeRoleInfo;
  // The searched text `"a6":0` is 6 characters long, hence the 6. If the sample lacked it, find
  // would give npos and replace would throw.
  taken.replace(taken.find(R"("a6":0)"), 6, R"("a6":1)");
  Respond(taken);
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::MobileADPanel); }, 60));
}

// Here the number comes from the login reply, with no code or check request made by this screen.
TEST_P(MobileADPanelTest, AnAccountWhoseLoginReplyCarriedAPhoneOpensOnTheClaimGroup) {
  Server().Queue("/", LoginServer::LoginSuccess("bob", R"("phone":"13900139000")"));
  manager->SendLoginPkt("bob", "pw", "login");
  ASSERT_TRUE(Await([&] { return !pool->adPhone.empty(); }));
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  EXPECT_TRUE(screen.Find("objYiFaSong").Active());
  EXPECT_FALSE(screen.Find("objWeiFaSong").Active());
}

// The screen is closed while the server still holds the reply, which must then leave no toast, no
// lock and no registered number.
TEST_P(MobileADPanelTest, AReplyArrivingAfterTheScreenClosedIsDropped) {
  struct Case {
    const char* name;
    const char* path;
    const char* button;
    size_t requests;  // on the path when the slow reply is on its way
  };
  const Case cases[] = {
      {"the code's confirmation", kCodePath, "btnCode", 2},
      {"the check", kCheckPath, "btnReg", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Sent(c.path);
    Server().SetHandler(c.path, [](const LoginServer::Request& request) {
      LoginServer::Reply reply = LoginServer::Default(request);
      // Step 1 is answered at once so that step 2 gets sent. The check has no operate value, so it
      // is held back too.
      if (request.Value("operate") != "getcodedata") reply.delay = std::chrono::milliseconds(300);
      return reply;
    });
    UiObject screen = Open(PANEL_ID::MobileADPanel);
    Type(screen, "objWeiFaSong/inputPhone", kPhone);
    Type(screen, "objWeiFaSong/inputCode", "4321");
    ASSERT_TRUE(screen.Find(std::string("objWeiFaSong/") + c.button).Click());
    // Waiting for the request to arrive makes sure the close falls between the request and its
    // reply.
    ASSERT_TRUE(AwaitRequests(c.path, before + c.requests));
    ui->DestroyInt(PANEL_ID::MobileADPanel);
    Settle();
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(pool->codeTime, -60);
    EXPECT_TRUE(pool->adPhone.empty());
  }
}

TEST_P(MobileADPanelTest, OpeningMarksTheRedDotSeenForThisAccountAndServer) {
  // The red dot is recomputed when it hears the event: the mark is stored by then.
  std::vector<int32_t> marks;
  // The listener reads the store while the event is being raised: a mark written after the event
  // would be recorded as 0. The single entry also shows that opening raises it once.
  const auto heard = CallBackFunctionWithObject::Named(nullptr, "heard", [&marks](const Payload&) {
    marks.push_back(Store::PlayerPrefs::GetInt("ann_7_MobileADRedPoint", 0));
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnMobileADRedpoint, heard);
  Open(PANEL_ID::MobileADPanel);
  // The listener refers to the local `marks`, so it must be removed before the test returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnMobileADRedpoint, heard);
  EXPECT_EQ(marks, std::vector<int32_t>{1});
}

// Https alone: a login server whose certificate the test does not trust.
class MobileADPanelUntrustedTest : public MobileADPanelTest {};

// The CA file from SetUp stays in force while the URL moves to a server whose certificate it does
// not cover, so the connection fails before a request is sent.
TEST_P(MobileADPanelUntrustedTest, AServerWhoseCertificateIsNotTrustedGetsNoStepAndStartsNoLock) {
  LoginServer::Options options;
  options.secure = true;
  options.certFile = Fixture("tls/untrusted.pem");
  options.keyFile = Fixture("tls/untrusted-key.pem");
  LoginServer stranger(options);
  Settings::Current().Set("login.url", stranger.url());
  LoginService::Instance().Reset();
  UiObject screen = Open(PANEL_ID::MobileADPanel);
  Type(screen, "objWeiFaSong/inputPhone", kPhone);
  ASSERT_TRUE(screen.Find("objWeiFaSong/btnCode").Click());
  ASSERT_TRUE(Await([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips()[0].find("127.0.0.1"), std::string::npos) << Tips()[0];
  EXPECT_EQ(pool->codeTime, -60);
  EXPECT_TRUE(stranger.Requests().empty()) << "nothing is sent to an unverified server";
  // This server is local to the test and is gone before TearDown runs, unlike `secure`.
  stranger.Stop();
}

// Runs each test of the suite twice, with names ending in Http and Https.
INSTANTIATE_TEST_SUITE_P(Transports, MobileADPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Https" : "Http"); });
// The derived suite has its own instantiation, so its test runs over https alone and the inherited
// suite's tests are not repeated.
INSTANTIATE_TEST_SUITE_P(Https, MobileADPanelUntrustedTest, ::testing::Values(true));

}  // namespace
}  // namespace Veyrun::Testing
