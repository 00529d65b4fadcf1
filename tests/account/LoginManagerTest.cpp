// The login steps of the login scene's manager against a login-server stand-in: the account
// login and its reply, registration, cancellation, the opening-time check, the hand-over to the
// logic server, the maintenance notice, the login-address file and the bad replies.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "LoginTestSupport.h"
#include "account/LoginService.h"
#include "account/ServerStatePanel.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/ui/Widget.h"
#include "tables/login/ServerTables.h"

namespace Veyrun::Testing {
namespace {

using ModelServices::FangChenMiHelperSeam;

// Lets a test play both sides of a login: it queues the server's reply, sends the request through
// the manager and looks at what the player would see. The step into the game is recorded instead
// of made. Tests that loop over cases pair LogIn with ClearScreens, so that each case starts from
// an empty screen.
class LoginManagerTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // These tests play the anti-addiction service's side themselves.
    FangChenMiHelperSeam::Set(nullptr);
    // Starts every test from default answers and an empty record of calls.
    FangChenMiHelperSeam::standIn() = {};
    // Takes the place of the real connection to the logic server; a test reads `connects` to see
    // whether, and how, the manager got that far.
    VEYRUN_HOTFIX_SLOT_(&GameMain::LinkServer).Fill([this](GameMain*, bool again) { connects.push_back(again); });
  }

  // The account login with `reply` queued; frames until the player sees something or the reply
  // has been handled without a sign.
  void LogIn(const std::string& name, const std::string& reply, const std::string& password = "pw") {
    // Queued before the request goes out, so the reply is ready when the server is asked.
    login.Queue("/", reply);
    manager->SendLoginPkt(name, password, "login");
    // The server counts requests over the whole test, so the running total is awaited, not 1. A
    // failed assertion here leaves only this helper, not the calling test.
    ASSERT_TRUE(login.WaitForRequests("/", ++logins));
    Await([&] { return Shows(); });
  }

  // Closes what the last step showed.
  void ClearScreens() {
    ui->Destroy(PANEL_ID::LoginPanel2);
    ui->DestroyInt(kConfirmPanelId);
    ui->ClearTips();
    // The panel, the dialog and the toasts need frames to go away. The check after them matters: a
    // leftover would satisfy the next case's wait before its own reply had arrived.
    RunFrames(60);
    ASSERT_FALSE(Shows());
  }

  size_t logins = 0;
  // One entry for each connection attempt, holding its `again` argument.
  std::vector<bool> connects;
};

TEST_F(LoginManagerTest, TheServerDecodesExactlyWhatWasTyped) {
  struct Case {
    const char* name;
    const char* password;
  };
  // Names and passwords with characters that carry meaning in an encoded form: space, &, =, #, +
  // and %. Sent unescaped, "%41%" would be decoded as "A%", and "a&b=c" would break into two
  // fields. The wide characters, among them a full-width space, must come through unchanged too.
  const Case cases[] = {{"plain", "123456"}, {"张 三 abc", "a&b=c#d+e%f g"}, {"ＣＪＫ　名", "%41%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogIn(c.name, LoginServer::LoginSuccess(c.name), c.password);
    LoginServer::Request request = login.Requests("/").back();
    // Compares the order of the fields as well as their presence.
    EXPECT_EQ(request.Keys(), (std::vector<std::string>{"nickName", "password", "quickReg", "sign", "keyTime"}));
    EXPECT_EQ(request.Value("nickName"), c.name);
    EXPECT_EQ(request.Value("password"), c.password);
    EXPECT_EQ(request.Value("quickReg"), "login");
    // The signature is worked out again from the time the request itself carries, so the check
    // holds whatever second it was sent in.
    EXPECT_EQ(request.Value("sign"), LoginService::Instance().GetLoginKey(std::stoll(request.Value("keyTime"))));
    // The server clock is in milliseconds and the field in seconds: 1,700,000,000,000 is sent as
    // 1700000000.
    EXPECT_EQ(std::stoll(request.Value("keyTime")), pool->GetServerTime() / 1000);
    ClearScreens();
  }
}

TEST_F(LoginManagerTest, TheLoginReplySetsTheAccountAndSaysWhatWentWrong) {
  struct Case {
    const char* label;
    const char* name;
    std::string reply;
    bool realNameChecks;
    LoginType type;
    const char* openId;
    int32_t age;
    const char* tip;     // null: none
    std::string dialog;  // "": none
  };
  const std::string banned = "亲你好，该账号已被封禁，若您被误封，请联系客服QQ800123反馈处理！";
  const std::string odd = "亲你好，该账号属于异常账号，已于2021.3.2封禁，若您被误封，请联系客服QQ800123反馈处理！";
  // The type follows the prefix of the name typed: both games-platform prefixes count, while one
  // that appears only in the reply's loginName leaves the type Normal and makes userName the open
  // id. A year of 0 means no known age, -1. Status 2 discards the year only while real-name checks
  // are on: the same reply gives -1 with them and 20 without.
  const Case cases[] = {
      {"QQ account", "qqopenid_a", LoginServer::LoginSuccess("qqopenid_a"), true, LoginType::QQ, "qqopenid_a", -1,
       nullptr, ""},
      {"games-platform account", "tapopenid_7", LoginServer::LoginSuccess("tapopenid_7"), true, LoginType::TapTap,
       "tapopenid_7", -1, nullptr, ""},
      {"older games-platform prefix", "taptapopenid_7", LoginServer::LoginSuccess("taptapopenid_7"), true,
       LoginType::TapTap, "taptapopenid_7", -1, nullptr, ""},
      {"games-platform name", "tp",
       R"({"code":"login","state":"success","userName":"u9","loginName":"tapopenid_9","passWord":"p"})", true,
       LoginType::Normal, "u9", -1, nullptr, ""},
      {"plain account", "bob", LoginServer::LoginSuccess("bob", R"("year":20)"), true, LoginType::Normal, "", 20,
       nullptr, ""},
      {"year 0", "bob", LoginServer::LoginSuccess("bob", R"("year":0)"), true, LoginType::Normal, "", -1, nullptr, ""},
      {"status 2, checks on", "bob", LoginServer::LoginSuccess("bob", R"("year":20,"status":2)"), true,
       LoginType::Normal, "", -1, nullptr, ""},
      {"status 2, checks off", "bob", LoginServer::LoginSuccess("bob", R"("year":20,"status":2)"), false,
       LoginType::Normal, "", 20, nullptr, ""},
      {"banned", "bob", R"({"code":"login","state":"fenghao"})", true, LoginType::Normal, "", -1, nullptr, banned},
      {"odd account", "bob", R"({"code":"login","state":"youkeerror"})", true, LoginType::Normal, "", -1, nullptr, odd},
      {"wrong password", "bob", R"({"code":"login","state":"error"})", true, LoginType::Normal, "", -1,
       "账号密码错误。", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The manager and the entry object live through all the cases, so both values are reset. The
    // "stale" id shows that a plain account's login empties the field instead of leaving it alone.
    manager->nowLoginType = LoginType::Normal;
    main->openId = "stale";
    FangChenMiHelperSeam::standIn().realNameEnable = c.realNameChecks;
    LogIn(c.name, c.reply);
    EXPECT_EQ(manager->nowLoginType, c.type);
    // The age is not reset between cases, and that is part of the check: "year 0" and "banned"
    // each follow a case that ended at 20 and must still come out as -1.
    EXPECT_EQ(main->age, c.age);
    std::vector<std::string> tips = Tips();
    if (c.tip) {
      EXPECT_EQ(tips, (std::vector<std::string>{c.tip}));
    } else {
      EXPECT_TRUE(tips.empty());
    }
    if (c.dialog.empty()) {
      EXPECT_EQ(Dialog(), nullptr);
    } else {
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(Dialog()->request.desc, c.dialog);
      EXPECT_EQ(Dialog()->request.strTitle, "提示");
    }
    // The account fields are compared only after a successful login; the open id column of the
    // refused cases is not looked at.
    const bool success = !c.tip && c.dialog.empty();
    if (success) {
      EXPECT_EQ(main->openId, c.openId);
      EXPECT_EQ(Record().userName, main->userName);
      // The password kept is the one the reply carries, "p", not the "pw" that was typed.
      EXPECT_EQ(Record().loginPassword, "p");
      EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel2)) << "the enter-game screen follows";
    }
    ClearScreens();
  }
}

TEST_F(LoginManagerTest, RegistrationGoesThroughTheOpeningTimeCheckIntoTheGame) {
  // An opening time of 0 lies in the past, so the opening-time check lets the registration through
  // without a dialog.
  ChooseServer();
  login.Queue("/", R"({"code":"reg","state":"success","roleId":42,"userName":"neo","passWord":"pn"})");
  manager->SendLoginPkt("neo", "pn", "reg");
  // Two toasts are expected, the registration's and then the login's, so the wait is for both; the
  // list comparison also fixes their order.
  ASSERT_TRUE(Await([&] { return Tips().size() >= 2; }));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"注册成功。", "登录成功。"}));
  // The role id is taken from the reply, and the role takes the registered user name.
  EXPECT_EQ(pool->roleId, 42);
  EXPECT_EQ(pool->roleName, "neo");
  EXPECT_EQ(Record().loginPassword, "pn");
  // The connection follows its toast after a short delay, so it needs a wait of its own.
  ASSERT_TRUE(Await([&] { return !connects.empty(); }));

  ui->ClearTips();
  RunFrames(2);
  login.Queue("/", R"({"code":"reg","state":"taken"})");
  manager->SendLoginPkt("neo", "pn", "reg");
  ASSERT_TRUE(Await([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"注册失败，用户名已存在。"}));
  // Still the one connection of the first registration: the refused one added none.
  EXPECT_EQ(connects.size(), 1u);
}

TEST_F(LoginManagerTest, LinkServerConnectsATenthOfASecondAfterItsTip) {
  std::vector<std::string> sounds;
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  // PlayYinXiao is overloaded, and the cast picks the version whose slot is filled. The
  // replacement only notes the name and id and plays nothing.
  VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
      .Fill([&](AudioManager*, const std::string& name, int32_t id) -> Engine::AudioSource* {
        sounds.push_back(name + "#" + std::to_string(id));
        return nullptr;
      });
  // Gives the manager an audio manager to call, so the sound reaches the filled slot.
  Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  int effects = 0;
  EventCenter::instance().AddListener(GameEventTypeDefine::ShowLoginEft,
                                      CallBackFunctionWithObject::Named(nullptr, "effect", [&](const Payload& p) {
                                        // Counts the event only if its payload refers to this very
                                        // manager.
                                        auto* ref = p.As<Engine::Ref<LoginManager>>();
                                        if (ref && ref->Get() == manager) ++effects;
                                      }));

  log->Clear();
  // No server has been chosen yet: the call has to end at a log line, before any sound.
  manager->LinkServer();
  EXPECT_TRUE(log->Contains("no server is chosen"));
  EXPECT_TRUE(sounds.empty());

  ChooseServer();
  manager->LinkServer();
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/2-ksyx#1"}));
  EXPECT_EQ(effects, 1);
  int frames = 0;
  // Stepping one frame at a time gives the exact frame of the connection. The limit of 20 ends the
  // loop if none comes, and the count below then fails.
  while (connects.empty() && frames < 20) {
    RunFrames(1);
    ++frames;
  }
  // 0.1 s at 60 frames a second: due on the sixth frame, never before.
  EXPECT_EQ(frames, 6);
  // `again` is false: this is a first connection, not a repeated one.
  EXPECT_EQ(connects, (std::vector<bool>{false}));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"登录成功。"}));
}

TEST_F(LoginManagerTest, AServerNotYetOpenShowsItsOpeningTimeAndRunsOnFail) {
  int successes = 0;
  int fails = 0;
  ChooseServer(1'893'546'300'000);  // 2030-01-02 09:05 at UTC+8
  manager->CheckServerState([&] { ++successes; }, [&] { ++fails; });
  Shown(kConfirmPanelId);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.desc,
            "当前为预下载，\n1月2日上午09:05即可进入游戏。\n\nDravik大人，请带领族人奔向曙光！\n吾族昌盛！人类永存！");
  EXPECT_TRUE(Dialog()->oneButton);
  // The failure callback has already run with the dialog still open and nothing pressed.
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(fails, 1);

  // Opening one millisecond before the test's start time is enough to count as open. The counters
  // run on from the first half, so fails staying at 1 shows that only the success callback ran.
  ChooseServer(kNow - 1);
  manager->CheckServerState([&] { ++successes; }, [&] { ++fails; });
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(fails, 1);
}

TEST_F(LoginManagerTest, APendingCancellationIsWithdrawnOnlyWhenConfirmed) {
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "确认" : "取消");
    Record().userName = "bob";
    Record().loginPassword = "p&w";
    // Set in each round, so the second also starts with a cancellation pending, whatever the first
    // left behind.
    manager->zxTime = 1'709'776'800'000;
    int oks = 0;
    int cancels = 0;
    manager->CheckZhuXiao([&] { ++oks; }, [&] { ++cancels; });
    Shown(kConfirmPanelId);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->request.desc, "该账号已于2024年3月7日申请注销，登录后将取消注销申请，是否取消注销并登录。");
    if (confirm) {
      ui->PressConfirmOK();
    } else {
      ui->PressConfirmCancel();
    }
    RunFrames(1);
    // Each button runs its own callback once and leaves the other alone.
    EXPECT_EQ(oks, confirm ? 1 : 0);
    EXPECT_EQ(cancels, confirm ? 0 : 1);
  }
  ASSERT_TRUE(login.WaitForRequests("/ZhuXiao", 1));
  std::vector<LoginServer::Request> sent = login.Requests("/ZhuXiao");
  // Both rounds are over by now, so the single request belongs to the one that was confirmed.
  ASSERT_EQ(sent.size(), 1u) << "the refusal sends nothing";
  EXPECT_EQ(sent[0].Keys(), (std::vector<std::string>{"nickName", "password", "operate", "sign", "keyTime"}));
  EXPECT_EQ(sent[0].Value("nickName"), "bob");
  // The & in the password arrives as typed, so this request escapes its fields as the login does.
  EXPECT_EQ(sent[0].Value("password"), "p&w");
  EXPECT_EQ(sent[0].Value("operate"), "2");

  int oks = 0;
  manager->zxTime = 0;
  // With no cancellation pending the first callback runs at once, without a dialog or a frame
  // between, and the second may be null.
  manager->CheckZhuXiao([&] { ++oks; }, nullptr);
  EXPECT_EQ(oks, 1) << "nothing pending: straight on";
}

TEST_F(LoginManagerTest, TheMaintenanceNoticeShowsLinesTwoToTheLast) {
  struct Case {
    const char* file;
    const char* notice;  // null: no notice
  };
  // The first line is the switch: "0" gives no notice, while "1" and "on 1" give one if text lines
  // follow. Line ends are normalised and every line of the notice gets one, so "1\r\nA\r\nB"
  // becomes "A\nB\n" although the file does not end in one.
  const Case cases[] = {
      {"0\r\nA\r\nB", nullptr},  {"1", nullptr},
      {"1\r\n", nullptr},        {"on 1\r\n停服维护\r\n预计十点开服\r\n", "停服维护\n预计十点开服\n"},
      {"1\r\nA\r\nB", "A\nB\n"},
  };
  // Counts the files that arrived; declining lets the manager's own handling run.
  int handled = 0;
  std::vector<HotFix::RegisteredSlot*> slots = HotFix::Registry::Instance().Find("LoginManager.OnServerState");
  ASSERT_EQ(slots.size(), 1u);
  ASSERT_TRUE(slots[0]->FillDynamic([&](auto) -> std::optional<HotFix::DynamicValue> {
    ++handled;
    return std::nullopt;
  }));
  int requests = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Serve("Test/config.txt", c.file);
    manager->CheckServerState();
    ++requests;
    // A case without a notice leaves nothing on screen to wait for. Counting the files that
    // arrived tells "no notice" apart from "not answered yet".
    ASSERT_TRUE(Await([&] { return handled == requests; }));
    // The count goes up before the manager's own handling runs, so a few frames are given for a
    // panel to appear.
    RunFrames(3);
    if (!c.notice) {
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ServerStatePanel));
      continue;
    }
    UiObject panel = Shown(PANEL_ID::ServerStatePanel);
    EXPECT_EQ(panel.Find("lbDesc").Text(), c.notice);
    // Closed and given time to go, so the next case cannot find this case's panel.
    ui->Destroy(PANEL_ID::ServerStatePanel);
    RunFrames(40);
  }
  // rfind from position 0 tests for a prefix; what follows "?a=" is left open.
  EXPECT_EQ(cdn->RequestedTargets().back().rfind("/Orlen2/Test/config.txt?a=", 0), 0u);

  main->inReview = true;
  manager->CheckServerState();
  RunFrames(10);
  EXPECT_EQ(cdn->RequestCount("/Orlen2/Test/config.txt"), requests) << "review mode asks nothing";
}

TEST_F(LoginManagerTest, TheLoginAddressFileReplacesTheConfiguredAddressOnlyWhenFetched) {
  const std::string configured = login.url();
  main->platId = 0;
  // The blanks, the tab and the line end around the address are deliberate: the manager must trim
  // them, as the comparison with the bare address shows.
  Serve("loginurl.txt", " \thttp://login.example:9000\r\n");
  manager->SetLoginUrl();
  RunFrames(10);
  EXPECT_EQ(cdn->RequestCount("/Orlen2/loginurl.txt"), 0) << "the developer build does not ask";

  main->platId = 1;
  // Overrides the file served above, so the request fails; the configured address has to survive
  // that. Lifting it further down brings the same file back.
  cdn->SetNotFound("/Orlen2/loginurl.txt");
  log->Clear();
  manager->SetLoginUrl();
  ASSERT_TRUE(Await([&] { return log->Contains("loginurl.txt was not fetched"); }));
  EXPECT_EQ(manager->GetLoginUrl(), configured);

  cdn->SetNotFound("/Orlen2/loginurl.txt", false);
  manager->SetLoginUrl();
  // The address changes only after the file has arrived, so the wait is for any change and the
  // next check for the right one.
  ASSERT_TRUE(Await([&] { return manager->GetLoginUrl() != configured; }));
  EXPECT_EQ(manager->GetLoginUrl(), "http://login.example:9000");
  EXPECT_EQ(ModelServices::LoginManagerSeam::Get().GetLoginUrl(), "http://login.example:9000") << "one address for all";
}

TEST_F(LoginManagerTest, ABadReplyIsOneLogLineWithThePathAndNothingShown) {
  // Keeps the case that gets no answer down to a second of real time.
  Settings::Current().Set("login.timeoutSeconds", "1");
  LoginServer::Reply noReply;
  noReply.fault = LoginServer::Reply::Fault::NoReply;
  // The body is a valid login. Only the closed connection makes this case fail, so the error has
  // to come from the transport and not from the content.
  LoginServer::Reply closed = LoginServer::JsonReply(LoginServer::LoginSuccess("bob"));
  closed.fault = LoginServer::Reply::Fault::CloseConnection;
  struct Case {
    const char* label;
    LoginServer::Reply reply;
    const char* logged;
  };
  // The first five replies arrive whole and fail at successive checks of their content, each with
  // its own message; the last two fail in transport. The deep one opens 400,000 arrays against a
  // limit of 512 levels.
  const Case cases[] = {
      {"not JSON", LoginServer::JsonReply("<html>"), "is not JSON"},
      // As deep as a reply within the size cap can be.
      {"nested too deep",
       LoginServer::JsonReply(R"({"code":"login","state":"success","x":)" + std::string(400'000, '[') +
                              std::string(400'000, ']') + "}"),
       "is nested deeper than 512 levels"},
      {"not an object", LoginServer::JsonReply("[1,2]"), "is not a JSON object"},
      {"no code", LoginServer::JsonReply(R"({"state":"success"})"), "has no \"code\" text"},
      {"unexpected code", LoginServer::JsonReply(R"({"code":"other","state":"success"})"), "the unexpected code"},
      {"no reply in time", noReply, "request / failed"},
      {"connection closed", closed, "request / failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    login.Queue("/", c.reply);
    // Cleared just before sending, so the single error counted below belongs to this case.
    log->Clear();
    manager->SendLoginPkt("bob", "secret-pw", "login");
    ASSERT_TRUE(Await([&] { return log->CountOf(Engine::LogType::Error) > 0; }));
    // Leaves time for a second error line or a stray screen to turn up before the checks that
    // there is none.
    RunFrames(5);
    EXPECT_EQ(log->CountOf(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(c.logged));
    // Neither the password nor the request's field names may reach the log; a failure is reported
    // by its path alone.
    EXPECT_FALSE(log->Contains("secret-pw"));
    EXPECT_FALSE(log->Contains("nickName"));
    EXPECT_FALSE(Shows());
  }
}

TEST_F(LoginManagerTest, DestroyingTheManagerEndsItsRequestsAtOnce) {
  // Far above the 60 seconds allowed below, so a manager that waited for its request to time out
  // could not pass.
  Settings::Current().Set("login.timeoutSeconds", "600");
  LoginServer::Reply held;
  held.fault = LoginServer::Reply::Fault::NoReply;
  login.Queue("/", held);
  manager->SendLoginPkt("bob", "pw", "login");
  // The request has to be under way before the manager is destroyed, or there would be nothing to
  // end.
  ASSERT_TRUE(login.WaitForRequests("/", 1));
  Engine::Object::Destroy(manager->gameObject());
  // Dropped at once, so that no later step, TearDown included, goes through these pointers.
  manager = nullptr;
  ui = nullptr;
  const auto before = std::chrono::steady_clock::now();
  RunFrames(2);
  // The routine's request is stopped and joined, not waited out to its time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(60));
  EXPECT_EQ(LoginManager::Instance(), nullptr);
  // A request ended this way is not reported as a failed one.
  EXPECT_FALSE(log->Contains("LoginManager: request"));
}

TEST_F(LoginManagerTest, TheServerListOutlivesTheLoginSceneForTheMainScenesScreens) {
  auto servers = std::make_shared<StaticServerListPool>();
  // The test keeps its own share of the pool, so the pointer stays valid for comparison after the
  // manager is gone.
  manager->staticServerListPool = servers;
  EXPECT_EQ(LoginManager::ServerListPool(), servers.get());
  Engine::Object::Destroy(manager->gameObject());
  manager = nullptr;
  ui = nullptr;
  RunFrames(2);
  EXPECT_EQ(LoginManager::Instance(), nullptr);
  EXPECT_EQ(LoginManager::ServerListPool(), servers.get());
  // Emptying the kept pool shows where the list came from once the manager was gone, and leaves
  // nothing behind for the next test.
  LoginManager::keptServerListPool.reset();
  EXPECT_EQ(LoginManager::ServerListPool(), nullptr);
}

TEST_F(LoginManagerTest, TheRealNameStepSendsTheBirthDatesAgeAndGoesOnByItsReply) {
  ChooseServer();
  struct Case {
    const char* label;
    const char* reply;
    bool connects;
    int32_t age;
    const char* tip;
  };
  // Born 2000-03-07; the wall clock stands at 2023-11-14.
  const Case cases[] = {
      {"accepted", R"({"code":"ShiMingRenZheng","state":"success"})", true, 23, "登录成功。"},
      {"other status", R"({"code":"ShiMingRenZheng","status":0})", true, 23, "登录成功。"},
      {"refused", R"({"code":"ShiMingRenZheng","status":2})", false, -1, "实名认证失败。"},
      {"failed", R"({"code":"ShiMingRenZheng","state":"error"})", false, -1, "实名认证失败。"},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    connects.clear();
    main->age = -1;
    FangChenMiHelperSeam::standIn().realNameAges.clear();
    login.Queue("/ShiMingRenZheng", c.reply);
    Json result = Json::object({{"IdCard", "110101200003070017"}, {"RealName", "张 三&"}});
    manager->CheckRealName(&result);
    // The server's count covers all the cases, so the expected number grows by one each time.
    ASSERT_TRUE(login.WaitForRequests("/ShiMingRenZheng", ++sent));
    ASSERT_TRUE(Await([&] { return !Tips().empty(); }));
    LoginServer::Request request = login.Requests("/ShiMingRenZheng").back();
    EXPECT_EQ(request.Keys(), (std::vector<std::string>{"nickName", "sfz", "trueName", "year", "sign", "keyTime"}));
    EXPECT_EQ(request.Value("sfz"), "110101200003070017");
    EXPECT_EQ(request.Value("trueName"), "张 三&");
    // Despite its name the field carries the age in whole years, 23, and not the year of birth.
    EXPECT_EQ(request.Value("year"), "23");
    EXPECT_EQ(Tips().front(), c.tip);
    EXPECT_EQ(main->age, c.age);
    // The connection comes six frames after its toast, so ten frames are enough for a count of 0
    // to mean that none is coming.
    RunFrames(10);
    EXPECT_EQ(connects.size(), c.connects ? 1u : 0u);
    if (std::string(c.label) == "refused") {
      // After a refusal the question is put again, with the age still unknown.
      EXPECT_EQ(FangChenMiHelperSeam::standIn().realNameAges, (std::vector<int32_t>{-1})) << "asked again";
    }
    ui->ClearTips();
    RunFrames(2);
  }
}

TEST_F(LoginManagerTest, TheQuickStartSavesTheServerThenRunsTheRealNameStepIntoTheGame) {
  // One open server, 7, which the saved record names.
  auto servers = std::make_shared<StaticServerListPool>();
  std::string storage;
  servers->AddData(StaticServerListPool::SplitLines(
      "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId\n0,7,S7,127.0.0.1,9000,9100,g,n,1\n",
      storage, nullptr));
  servers->GetStaticDataListVo(0);
  manager->staticServerListPool = servers;
  ChooseServer();
  manager->quickLogin = true;
  for (bool kickedOut : {false, true}) {
    SCOPED_TRACE(kickedOut ? "a minor outside the play time" : "allowed");
    connects.clear();
    // Cleared in each round, so the 7 found below must have been saved by this login.
    Record().serverId = 0;
    FangChenMiHelperSeam::standIn() = {};
    FangChenMiHelperSeam::standIn().kickOut = kickedOut;
    login.Queue("/", LoginServer::LoginSuccess("bob", R"("year":20,"serverIds":[7],"levels":[1],"names":["R"])"));
    manager->SendLoginPkt("bob", "pw", "login");
    // The helper holding a callback is the sign that the quick start has reached the real-name
    // step and is waiting for an answer.
    ASSERT_TRUE(Await([&] { return FangChenMiHelperSeam::standIn().realNameCallback != nullptr; }));
    EXPECT_EQ(Dialog(), nullptr) << "nothing pending: no cancellation question";
    EXPECT_EQ(FangChenMiHelperSeam::standIn().realNameAges, (std::vector<int32_t>{20}));
    EXPECT_EQ(Record().serverId, 7);
    // The quick start passes over the enter-game screen that an ordinary login opens.
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));

    // A channel build's SDK did the check: nothing comes back.
    FangChenMiHelperSeam::standIn().realNameCallback(nullptr);
    // The helper was reset at the top of the round, so both entries, each the 20 from the reply,
    // belong to this login.
    EXPECT_EQ(FangChenMiHelperSeam::standIn().ages, (std::vector<int32_t>{20, 20}));
    EXPECT_EQ(FangChenMiHelperSeam::standIn().kickOutChecks, 1);
    RunFrames(10);
    // The play-time check has the last word: the same login connects once when allowed and not at
    // all when the player is kicked out.
    EXPECT_EQ(connects.size(), kickedOut ? 0u : 1u);
  }

  log->Clear();
  // A number of four digits is too short to hold a birth date, so the step fails before anything
  // is sent.
  Json noBirthDate = Json::object({{"IdCard", "1101"}, {"RealName", "x"}});
  manager->CheckRealName(&noBirthDate);
  EXPECT_TRUE(log->Contains("holds no birth date"));
  // The log line names the problem without repeating the number that was entered.
  EXPECT_FALSE(log->Contains("1101"));
  EXPECT_TRUE(Await([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "实名认证失败。");
  EXPECT_TRUE(login.Requests("/ShiMingRenZheng").empty());
}

}  // namespace
}  // namespace Veyrun::Testing
