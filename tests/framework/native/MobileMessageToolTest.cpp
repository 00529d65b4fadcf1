#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Settings.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IMobileMessageTool.h"
#include "core/services/StandIns.h"
#include "framework/native/INativeCallbackTargets.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/SceneManagers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/WallClock.h"
#include "platform/native/NativeLayer.h"
#include "platform/ui/Panel.h"
#include "support/EntryFixture.h"
#include "support/UpdateServer.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Native::NativeLayer;

class MobileMessageToolTest : public EntryTest {
 protected:
  // The tool is installed before Boot, while the recorded commands are cleared and the log
  // recorder is created after it, so tests see what they cause and not what startup sent or
  // logged.
  void SetUp() override {
    EntryTest::SetUp();
    MobileMessageTool::Reset();
    MobileMessageTool::Install(bridge);
    Boot();
    NativeLayer::Reset();
    log = std::make_unique<Engine::LogRecorder>();
  }
  void TearDown() override {
    bridge.End();
    MobileMessageTool::Reset();
    EntryTest::TearDown();
  }
  // The listener keeps a reference to the map entry for this id. Adding other ids leaves it valid,
  // since std::map does not move its entries, but clearing events does not, so listeners must
  // leave EventCenter first.
  std::vector<Payload>& Listen(int32_t id) {
    auto& seen = events[id];
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "test", [&seen](const Payload& p) { seen.push_back(p); }));
    return seen;
  }
  // The native layer's message call on the entry object.
  void Deliver(const std::string& text) { NativeLayer::DeliverToObject("GameMain", "GetMobileMessage", text); }

 public:
  std::map<int32_t, std::vector<Payload>> events;
  std::unique_ptr<Engine::LogRecorder> log;
  InstallScope bridge;
};

TEST_F(MobileMessageToolTest, CallbacksSetTheirFieldOrRaiseTheirEvent) {
  struct Case {
    const char* text;  // as the native layer sends it
    std::function<void(GameMain&, MobileMessageToolTest&)> check;
  };
  // The value ends at a second "%%", so a%%b yields a. The QQ flag reads false in capitals and
  // with outer spaces, and yes leaves it true, but isHuawei needs the exact text true, not True or
  // 1. Numbers may have spaces or a plus sign; an empty text, a word or a value beyond 32 bits
  // leaves the field at its starting value, so 99999999999 keeps platId at 1. Callback names are
  // case-sensitive: onpaysuccess raises nothing.
  const Case cases[] = {
      {"OnPaySuccess%%x",
       [](GameMain&, MobileMessageToolTest& t) {
         ASSERT_EQ(t.events[100015].size(), 1u);
         EXPECT_EQ(t.events[100015][0].AsString(), "x");
       }},
      {"OnShareFail%%a%%b",
       [](GameMain&, MobileMessageToolTest& t) {
         ASSERT_EQ(t.events[100014].size(), 1u);
         EXPECT_EQ(t.events[100014][0].AsString(), "a");
       }},
      {"OnQQInstalled%% FALSE ",
       [](GameMain&, MobileMessageToolTest&) { EXPECT_FALSE(MobileMessageTool::ifQQinstalled); }},
      {"OnWeiXinInstalled%%false",
       [](GameMain&, MobileMessageToolTest&) { EXPECT_FALSE(MobileMessageTool::ifWeiXinInstalled); }},
      {"OnQQInstalled%%yes", [](GameMain&, MobileMessageToolTest&) { EXPECT_TRUE(MobileMessageTool::ifQQinstalled); }},
      {"OnCheckHuaWei%%True", [](GameMain& m, MobileMessageToolTest&) { EXPECT_FALSE(m.isHuawei); }},
      {"OnCheckHuaWei%%1", [](GameMain& m, MobileMessageToolTest&) { EXPECT_FALSE(m.isHuawei); }},
      {"OnCheckHuaWei%%true", [](GameMain& m, MobileMessageToolTest&) { EXPECT_TRUE(m.isHuawei); }},
      {"OnPlat%%", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.platId, 1); }},
      {"OnPlat%% 3 ", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.platId, 3); }},
      {"OnPlat%%99999999999", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.platId, 1); }},
      {"OnSetIosSmallVersion%%+12", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.iosSmallVersion, 12); }},
      {"OnSetIosSmallVersion%%twelve", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.iosSmallVersion, 0); }},
      {"OnNotch%%88",
       [](GameMain&, MobileMessageToolTest&) {
         EXPECT_EQ(NativeCallbackTargetsSeam::standIn().notches, std::vector<int32_t>{88});
       }},
      {"OnGetOAID%%oa-1",
       [](GameMain& m, MobileMessageToolTest&) {
         EXPECT_EQ(m.oaid, "oa-1");
         EXPECT_EQ(NativeCallbackTargetsSeam::standIn().adInits, 1);
       }},
      {"OnChannelID%%77", [](GameMain& m, MobileMessageToolTest&) { EXPECT_EQ(m.channelId, "77"); }},
      {"OnADPay%%x",
       [](GameMain&, MobileMessageToolTest& t) { EXPECT_TRUE(t.events.empty() || t.events[100015].empty()); }},
      {"onpaysuccess%%x", [](GameMain&, MobileMessageToolTest& t) { EXPECT_TRUE(t.events[100015].empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    events.clear();
    Listen(100015);
    Listen(100014);
    // Flags and fields go back to known values before the delivery, so a rejected text shows as an
    // unchanged field.
    MobileMessageTool::Reset();
    NativeCallbackTargetsSeam::standIn() = {};
    main->platId = 1;
    main->iosSmallVersion = 0;
    main->isHuawei = false;
    Deliver(c.text);
    c.check(*main, *this);
    // Drops the listeners while the entries of events they refer to still exist; the next round
    // clears that map.
    EventCenter::instance().Clear();
  }
}

TEST_F(MobileMessageToolTest, OneNameTwiceRaisesTwice) {
  auto& seen = Listen(100016);
  Deliver("OnPayFail%%a");
  Deliver("OnPayFail%%a");
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MobileMessageToolTest, AnIAPErrorRaisesPayFailBeforeTheDialogOpens) {
  Settings::Current().Set("service.contact", "12345");
  // Starts as true so that the test also fails if the event is not raised at all.
  bool dialogAtEvent = true;
  EventCenter::instance().AddListener(100016, CallBackFunctionWithObject::Named(nullptr, "test", [&](const Payload&) {
                                        dialogAtEvent = UIManagerSeam::standIn().confirm.has_value();
                                      }));
  Deliver("OnIAPError%%order");
  EXPECT_FALSE(dialogAtEvent);
  const auto& confirm = UIManagerSeam::standIn().confirm;
  ASSERT_TRUE(confirm.has_value());
  EXPECT_EQ(confirm->desc,
            "尚有未完成的订单正在进行中，请尝试重新启动游戏。之前的订单充值到账之后方可继续充值，如果多次重试未到账请"
            "联系客服QQ:12345");
  EXPECT_EQ(confirm->strTitle, "提示");
  EXPECT_FALSE(static_cast<bool>(confirm->OK));
  EXPECT_FALSE(static_cast<bool>(confirm->Cancel));
  EXPECT_TRUE(confirm->exceptGuide);
}

// All four values share one marker word, so a single search of the log covers them. Lines are
// still logged, with a placeholder where the value would be.
TEST_F(MobileMessageToolTest, DeviceIdentifiersNeverReachTheLog) {
  Deliver("OnDeviceID%%IMEI-SECRET");
  Deliver("OnAndroidID%%AID-SECRET");
  Deliver("OnGetCAID%%CAID-SECRET");
  Deliver("OnGetOAID%%OAID-SECRET");
  EXPECT_EQ(main->imei, "IMEI-SECRET");
  EXPECT_EQ(main->androidID, "AID-SECRET");
  EXPECT_EQ(main->caid, "CAID-SECRET");
  EXPECT_FALSE(log->Contains("SECRET"));
  EXPECT_TRUE(log->Contains("IDFA:<hidden>"));
  EXPECT_TRUE(log->Contains("OAID:<hidden>"));
}

// Commands reach the native layer as (name, argument); the payment kinds on platform 2 raise
// the main screen's payment mask, with or without a native layer.
TEST_F(MobileMessageToolTest, PaymentCommandsOnPlatformTwoShowThePaymentMask) {
  // Builds the chain from mainSceneInstance through mainPanel to payRect by hand, so the mask can
  // be reached without loading the real scene.
  GameObject* sceneGo = GameObject::Create("MainScene");
  auto* scene = sceneGo->AddComponent<MainSceneManager>();
  MainSceneManager::mainSceneInstance = Engine::Ref<MainSceneManager>(scene);
  GameObject* panelGo = GameObject::Create("MainPanel", sceneGo->transform());
  auto* mainPanel = panelGo->AddComponent<MainPanelBase>();
  scene->mainPanel = Engine::Ref<MainPanelBase>(mainPanel);
  GameObject* maskGo = GameObject::Create("payRect", panelGo->transform());
  auto* mask = maskGo->AddComponent<Ui::Panel>();
  mainPanel->payRect = Engine::Ref<Ui::Panel>(mask);

  struct Case {
    const char* command;
    int32_t platId;
    bool native;
    bool shown;
  };
  // Both conditions must hold for the mask: IAP on platform 1 and shareQQ on platform 2 leave it
  // hidden. The Alipay case runs without an activity, where no command is recorded but the mask
  // still comes up.
  for (const Case& c : {Case{"IAP", 2, true, true}, Case{"Alipay", 2, false, true}, Case{"WeChatPay", 2, true, true},
                        Case{"IAP", 1, true, false}, Case{"shareQQ", 2, true, false}}) {
    SCOPED_TRACE(std::string(c.command) + " on " + std::to_string(c.platId));
    NativeLayer::Reset();
    NativeLayer::SetActivityAvailable(c.native);
    main->platId = c.platId;
    maskGo->SetActive(false);
    mask->depth = 5;
    MobileMessageSeam::Get().SendMessage(c.command, "http://h:1/ziji|order");
    EXPECT_EQ(maskGo->activeSelf(), c.shown);
    EXPECT_EQ(mask->depth, c.shown ? 30000 : 5);
    if (c.native) {
      ASSERT_EQ(NativeLayer::SentCommands().size(), 1u);
      EXPECT_EQ(NativeLayer::SentCommands()[0].name, c.command);
      EXPECT_EQ(NativeLayer::SentCommands()[0].argument, "http://h:1/ziji|order");
    } else {
      EXPECT_TRUE(NativeLayer::SentCommands().empty());
    }
  }
}

// The settings screen stands in as the object that runs the routine.
class Runner : public Engine::Behaviour {};

// Serves a temporary directory as the CDN and fixes the clock, because the request carries the
// time in seconds. The file sits in the package folder of main->platId, which both SetUp and
// Publish work out, so platId has to stay the same between them.
class QQGroupTest : public MobileMessageToolTest {
 protected:
  void SetUp() override {
    MobileMessageToolTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("veyrun-qqgroup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / PlatDefine::GetPackageFolder(main->platId));
    server = std::make_unique<UpdateServer>(root);
    Settings::Current().Set("url.cdn", server->url() + "/");
    Engine::WallClock::SetFixed(kWallClockMs, 0);
    runner = GameObject::Create("Settings")->AddComponent<Runner>();
  }
  void TearDown() override {
    server.reset();
    std::filesystem::remove_all(root);
    MobileMessageToolTest::TearDown();
  }
  // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end of the
  // statement, so the file is complete before a fetch starts; a later call replaces the earlier
  // text.
  void Publish(const std::string& text) {
    std::ofstream(root / PlatDefine::GetPackageFolder(main->platId) / "qqgroup.txt", std::ios::binary) << text;
  }
  // Runs the download to its end: the routine the settings screen would run, awaited.
  static Engine::Routine Fetching(bool* done) {
    co_await MobileMessageTool::GetText();
    *done = true;
  }
  // Returns after GetText has finished, so callers can check the sent commands at once, including
  // that none were sent.
  void Fetch() {
    bool done = false;
    runner->StartCoroutine(Fetching(&done));
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }

  std::filesystem::path root;
  std::unique_ptr<UpdateServer> server;
  Engine::Behaviour* runner = nullptr;
};

TEST_F(QQGroupTest, SendsTheLinesOfItsPlatformOnly) {
  Publish("l1\r\nl2\r\nl3");
  struct Case {
    Engine::RuntimePlatform platform;
    std::vector<std::string> sent;
  };
  // From the same three lines Android sends the first, iPhone joins the second and third with a
  // bar into l2|l3, and Desktop sends nothing.
  for (const Case& c : {Case{Engine::RuntimePlatform::Android, {"l1"}},
                        Case{Engine::RuntimePlatform::IPhone, {"l2|l3"}}, Case{Engine::RuntimePlatform::Desktop, {}}}) {
    NativeLayer::Reset();
    Engine::Application::SetPlatform(c.platform);
    Fetch();
    std::vector<std::string> sent;
    for (const auto& command : NativeLayer::SentCommands()) {
      EXPECT_EQ(command.name, "addQQGroup");
      sent.push_back(command.argument);
    }
    EXPECT_EQ(sent, c.sent);
  }
  const std::string target = server->RequestedTargets().back();
  EXPECT_TRUE(target.ends_with("qqgroup.txt?a=" + std::to_string(kWallClockMs / 1000))) << target;

  // The settings screen's way in: the routine runs on the object it passes.
  NativeLayer::Reset();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  MobileMessageTool::AddQQGroupKey(runner);
  // The download goes on after AddQQGroupKey returns, so the test waits for the command to appear.
  ASSERT_TRUE(RunUntil([] { return !NativeLayer::SentCommands().empty(); }));
  EXPECT_EQ(NativeLayer::SentCommands()[0].argument, "l1");
}

TEST_F(QQGroupTest, ABadFileOrAFailedDownloadSendsNothing) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // The file is checked as a whole: Android needs just the first line, yet it sends nothing when
  // the third line is missing, when a line contains a tab, or when a line is 1025 characters long.
  const std::vector<std::string> texts{"l1\r\nl2", "l1\tx\r\nl2\r\nl3", std::string(1025, 'a') + "\r\nl2\r\nl3"};
  for (const std::string& text : texts) {
    NativeLayer::Reset();
    Publish(text);
    Fetch();
    EXPECT_TRUE(NativeLayer::SentCommands().empty());
  }
  NativeLayer::Reset();
  std::filesystem::remove(root / PlatDefine::GetPackageFolder(main->platId) / "qqgroup.txt");
  Fetch();
  EXPECT_TRUE(NativeLayer::SentCommands().empty());
  EXPECT_TRUE(log->Contains("QQ-group file could not be fetched"));
}

}  // namespace
}  // namespace Veyrun::Testing
