#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/ResponseTable.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "core/services/StandIns.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/native/NativeLayer.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Names = std::vector<std::string>;

class GameMainTest : public Testing::EntryTest {};

// --- Start-up

TEST_F(GameMainTest, FirstActivationSetsUpTheProcess) {
  Boot();
  EXPECT_EQ(GameMain::instance.Get(), main);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  EXPECT_FALSE(Engine::Input::gyro().enabled);
  EXPECT_EQ(Engine::Screen::width(), 720);
  EXPECT_EQ(Engine::Screen::height(), 1280);
  EXPECT_TRUE(Engine::Application::runInBackground());
  EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(Engine::SceneManager::IsKeptAcrossLoads(main->gameObject()));
  EXPECT_EQ(FrameCenterManager::instance, main->frameCenter.get());
  EXPECT_EQ(FrameCenterManager::fixInstance, main->fixFrameCenter.get());
  EXPECT_EQ(FrameCenterManager::lateInstance, main->lateFrameCenter.get());
  EXPECT_EQ(TimeLine::GetInstance(), main->timeLine.get());
  EXPECT_EQ(TimeLine::GetFixInstance(), main->fixTimeLine.get());
  EXPECT_EQ(QualityConfigSeam::standIn().initCount, 1);
  const auto& sent = Native::NativeLayer::SentCommands();
  // An assertion, because the lines below index into the list.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "GetQQInstalled");
  EXPECT_EQ(sent[1].name, "GetWeiXinInstalled");
  EXPECT_EQ(sent[0].argument, "");
  // The server clock starts from the device's epoch time.
  int64_t drift = main->dataPool->GetServerTime() - kWallClockMs;
  // Start-up may already have moved the clock on a little, so up to 50 ms ahead is accepted, but
  // no reading behind the device time.
  EXPECT_GE(drift, 0);
  EXPECT_LE(drift, 50);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::NetConnect), 1u);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::ChangeScene), 1u);
}

TEST_F(GameMainTest, ASecondEntryObjectDoesNotReplaceTheFirst) {
  Boot();
  // The new component is activated while the first still exists, and the static instance must go
  // on naming the first.
  Engine::GameObject::Create("GameMain2")->AddComponent<GameMain>();
  EXPECT_EQ(GameMain::instance.Get(), main);
}

// --- The frame loops

class FrameOrderTest : public GameMainTest {
 protected:
  struct UI final : IUIManager {
    explicit UI(Names* l) : log(l) {}
    bool DestroyTopPanel() override {
      // Notes whether fps has a value yet, which shows that the meter is updated before the back
      // key is handled in the same frame.
      log->push_back(std::string("back key, fps ") + (GameMain::instance->fps > 0 ? "measured" : "unmeasured"));
      // Reports that a panel was closed, so the key press counts as used up and no quit question
      // follows.
      return true;
    }
    void ClearAllPanel() override {}
    bool HasConfirmPanel() override { return false; }
    void PressConfirmCancel() override {}
    void PressConfirmOK() override {}
    void CreateConfirmPanel(ConfirmRequest) override {}
    void SetConfirmOneButton() override {}
    void CreateTipsPanel(std::string_view) override {}
    void CreateAsync(int32_t, PanelFinish, bool, int32_t) override {}
    Names* log;
  };
  struct Lua final : ILuaRuntime {
    explicit Lua(Names* l) : log(l) {}
    void Tick() override { log->push_back("lua tick"); }
    Names* log;
  };

  // Hooks the methods a frame calls so that each call leaves its name in the log. The same method
  // serves several queues and hook lists, so the object's address tells which one ran. Call it
  // after Boot: the comparisons read main, and calls made during start-up stay out of the log.
  void Probe() {
    VEYRUN_HOTFIX_FILL(&TimeLine::Update, [this](TimeLine* q) {
      log.push_back(q == main->timeLine.get() ? "frame queue" : "fixed queue");
    });
    VEYRUN_HOTFIX_FILL(&FrameCenterManager::Update, [this](FrameCenterManager* d) {
      // The third kind is not compared: what is neither the frame nor the fixed list is taken to
      // be the late one.
      log.push_back(d == main->frameCenter.get()      ? "frame hooks"
                    : d == main->fixFrameCenter.get() ? "fixed hooks"
                                                      : "late hooks");
    });
    VEYRUN_HOTFIX_FILL(&DataPool::Update, [this](DataPool*) { log.push_back("inbound"); });
    VEYRUN_HOTFIX_FILL(&NetWebSocket::HeatUpdate, [this](NetWebSocket*) { log.push_back("heartbeat"); });
    VEYRUN_HOTFIX_FILL(&GameMain::CheckNet, [this](GameMain*) { log.emplace_back("connection check"); });
    VEYRUN_HOTFIX_FILL(&GameMain::Send,
                       [this](GameMain*, BasePacket& p) { log.push_back("send " + std::to_string(p.pktId)); });
  }

  Names log;
  UI ui{&log};
  Lua lua{&log};
};

TEST_F(FrameOrderTest, EachRenderedFrameRunsItsStepsInOrderAndFixedStepsRunHooksBeforeTheQueue) {
  UIManagerSeam::Set(&ui);
  LuaRuntimeSeam::Set(&lua);
  Boot();
  Probe();
  // Leaves a login pending, which shows up as "send 0" in the frame below.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnect, "logicserver");
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  Engine::Time::SetFixedDeltaTime(0.1f);
  Player::Step(1.2);  // past the fps interval and the script tick; game time capped at 1/3 s: three fixed steps
  // Fixed steps come first and run hooks before their queue, while the rendered frame runs its
  // queue before its hooks. The login goes out after the connection check, and the late hooks
  // close the frame.
  EXPECT_EQ(log, (Names{"fixed hooks", "fixed queue", "fixed hooks", "fixed queue", "fixed hooks", "fixed queue",
                        "frame queue", "frame hooks", "back key, fps measured", "inbound", "heartbeat",
                        "connection check", "send 0", "lua tick", "late hooks"}));
}

TEST_F(FrameOrderTest, TheScriptRuntimeTicksAtMostOncePerInterval) {
  LuaRuntimeSeam::Set(&lua);
  Boot();
  Player::RunFrames(150, 1.0 / 60.0);  // 2.5 s
  // 150 frames give just 2 ticks, so the pace follows elapsed time and not the number of frames.
  EXPECT_EQ(std::count(log.begin(), log.end(), "lua tick"), 2);
}

TEST_F(GameMainTest, TheFpsMeterChangesOnlyAfterMoreThanItsIntervalOfRealTime) {
  LuaRuntimeSeam::Set(nullptr);
  // The scene is loaded directly instead of through Boot, so that the first Step below is the
  // first frame the meter counts; main then has to be set by hand.
  Engine::SceneManager::LoadSceneNow("StartScene");
  main = GameMain::instance.Get();
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Player::Step(0.125);  // exact in binary
    seen.push_back(main->fps);
  }
  // The meter starts at 0.125 s; 0.625 s is exactly one interval later, not more.
  EXPECT_EQ(seen, (std::vector<float>{0, 0, 0, 0, 0, 6 / 0.625f}));
}

TEST_F(GameMainTest, AnOpenedConnectionLeadsToExactlyOneLoginOnTheNextFrame) {
  Boot();
  main->loginName = "player01";
  main->serverType = 7;
  main->age = 20;
  main->channelId = "24";
  CaptureSends();
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnect, "logicserver");
  // The second report arrives before the frame that would answer the first, and the two must merge
  // into one login.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnect, "logicserver");
  // The event handler itself sends nothing; the login waits for the next frame.
  EXPECT_TRUE(sent.empty());
  Engine::LogRecorder rec;
  Player::Step(1.0 / 60.0);
  // A second frame shows that the request was used up and is not repeated.
  Player::Step(1.0 / 60.0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(rec.Count("Go Login"), 1u);
  Json login = Json::parse(sent[0]);
  EXPECT_EQ(login["pktId"], 0);
  EXPECT_EQ(login["userName"], "player01");
  // The server type travels as "plat" and the age as "year".
  EXPECT_EQ(login["plat"], 7);
  EXPECT_EQ(login["year"], 20);
  EXPECT_EQ(login["chanelId"], "24");
  EXPECT_GT(main->sendPktTime, 0.0f);
}

TEST_F(GameMainTest, TheLoginNamesTheAdvertisingTagInsteadOfTheChannelWhenThereIsOne) {
  Boot();
  main->channelId = "24";
  main->adTag = "taptap";
  CaptureSends();
  // Calls the handler directly, which has the same effect as raising the event.
  main->NetConnect(Payload());
  Player::Step(1.0 / 60.0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Json::parse(sent[0])["chanelId"], "taptap");
}

TEST_F(GameMainTest, TheTwoQueuesAdvanceOnTheirOwnClocks) {
  Boot();
  // A fixed step of one second is far longer than a frame, so the two queues visibly drift apart.
  Engine::Time::SetFixedDeltaTime(1.0f);
  Names ran;
  auto call = [&](const char* name) {
    return TimeLineCall::Named(nullptr, name, [&ran, name](const Payload&) { ran.push_back(name); });
  };
  main->timeLine->AddTimeEvent(call("frame"), 0.05f, {}, main->gameObject());
  main->fixTimeLine->AddTimeEvent(call("fixed"), 0.05f, {}, main->gameObject());
  // Half a second of frames: the frame queue is past its 0.05 s delay, but no fixed step has been
  // due yet.
  Player::RunFrames(5, 0.1);
  EXPECT_EQ(ran, (Names{"frame"}));
  // Eleven frames make 1.1 s, enough for one fixed step, and that single step carries the fixed
  // queue past its delay.
  Player::RunFrames(6, 0.1);
  EXPECT_EQ(ran, (Names{"frame", "fixed"}));
}

// --- The back key

TEST_F(GameMainTest, TheBackKeyClosesTheTopPanelCancelsTheConfirmOrAsks) {
  // Each row gives a starting state and which of four outcomes the key may have. A closeable panel
  // goes first, even over an open confirm; then an open confirm is cancelled; with neither, the
  // player is asked, or in channel builds 3 and 6 the channel's own exit is called.
  struct Case {
    const char* what;
    int32_t platId;
    bool closeablePanel;
    bool uncloseablePanel;
    bool confirmOpen;
    bool expectPanelClosed;
    bool expectCancelPressed;
    bool expectQuitQuestion;
    bool expectChannelExit;
  } cases[] = {
      {"closeable top panel", 1, true, false, true, true, false, false, false},
      {"open confirm, nothing to close", 1, false, true, true, false, true, false, false},
      {"nothing open", 1, false, false, false, false, false, true, false},
      {"top panel without close", 1, false, true, false, false, false, true, false},
      {"channel build 3", 3, false, false, false, false, false, false, true},
      {"channel build 6", 6, false, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Boot();
    StandIns::UIManager& ui = UIManagerSeam::standIn();
    main->platId = c.platId;
    if (c.uncloseablePanel) ui.OpenForTests(2004, false);
    if (c.closeablePanel) ui.OpenForTests(1023, true);
    bool cancelled = false;
    if (c.confirmOpen) {
      ConfirmRequest request;
      request.desc = "earlier question";
      request.Cancel = CallBackFunctionWithObject::Named(nullptr, "cancel", [&](const Payload&) { cancelled = true; });
      ui.CreateConfirmPanel(std::move(request));
    }
    // Counted after the row's panels are open, so a drop can only come from the key press.
    size_t panelsBefore = ui.panels.size();
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Player::Step(1.0 / 60.0);
    EXPECT_EQ(ui.panels.size() < panelsBefore, c.expectPanelClosed) << c.what;
    EXPECT_EQ(cancelled, c.expectCancelPressed) << c.what;
    // Compares the text because an earlier confirm may be open too, and its mere presence would
    // prove nothing.
    bool question = ui.confirm && ui.confirm->desc == "是否要退出Ashkarn?";
    EXPECT_EQ(question, c.expectQuitQuestion) << c.what;
    if (c.expectCancelPressed) {
      EXPECT_FALSE(ui.confirm.has_value()) << "no question stacked on top";
    }
    bool channelExit =
        std::count(AccountSeam::standIn().calls.begin(), AccountSeam::standIn().calls.end(), "QuickSdkExit") == 1;
    EXPECT_EQ(channelExit, c.expectChannelExit) << c.what;
    TearDown();
  }
}

TEST_F(GameMainTest, TheQuitQuestionQuitsOnConfirmAndOnlyClosesOnCancel) {
  Boot();
  GameMain::EscClick();
  StandIns::UIManager& ui = UIManagerSeam::standIn();
  ASSERT_TRUE(ui.confirm.has_value());
  EXPECT_EQ(ui.confirm->strTitle, "提示");
  EXPECT_EQ(ui.confirm->strOK, "确认");
  EXPECT_EQ(ui.confirm->strCancel, "取消");
  EXPECT_TRUE(ui.confirm->exceptGuide);
  ui.PressConfirmCancel();
  EXPECT_FALSE(Engine::Application::quitRequested());
  // The first answer closed the question, so it has to be asked again before it can be confirmed.
  GameMain::EscClick();
  ui.PressConfirmOK();
  EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(GameMainTest, ExitGameOnAndroidGoesToTheActivity) {
  Boot();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  GameMain::ExitGame();
  // On Android leaving is the activity's job, and the engine must not be asked to quit as well.
  EXPECT_EQ(Native::NativeLayer::ActivityCalls(), (Names{"ExitGame"}));
  EXPECT_FALSE(Engine::Application::quitRequested());
}

// --- Logout

struct CountingFactory final : IModelFactory {
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override { return std::make_unique<ConfigVoBase>(); }
  void CreateModels(DataPool&) override { ++created; }
  const ResponseTable& Responses() override { return ResponseTable::StateRoot(); }
  void BeforeStartPackets(DataPool&) override {}
  void AfterStartPackets(DataPool&) override {}
  int created = 0;
};

TEST_F(GameMainTest, LogoutResetsTheSessionAndKeepsTheEntryObject) {
  CountingFactory factory;
  ModelFactorySeam::Set(&factory);
  Boot();
  // Start-up has already built models, so the test looks at the difference and not at the total.
  int createdBefore = factory.created;
  ConfigVoBase* config = main->dataPool->configVo.get();
  auto listener = CallBackFunctionWithObject::Named(nullptr, "screen", [](const Payload&) {});
  EventCenter::instance().AddListener(1000, listener);
  // Shares a code with the entry object's own listener, so the test can tell a cleared bus from an
  // untouched one.
  EventCenter::instance().AddListener(GameEventTypeDefine::NetConnect, listener);
  auto nothing = TimeLineCall::Named(nullptr, "later", [](const Payload&) {});
  main->timeLine->AddTimeEvent(nothing, 10, {}, main->gameObject());
  main->fixTimeLine->AddTimeEvent(nothing, 10, {}, main->gameObject());
  // A number other than 0, so that the reset is visible.
  main->dataPool->sendPktIndex = 9;
  UIManagerSeam::standIn().OpenForTests(1023, true);

  main->Quit(Payload());

  EventCenter& bus = EventCenter::instance();
  // Two lists remain, one listener each: the entry object's own. The "screen" listener is gone
  // from both codes, and a leftover on NetConnect would have made the count 2 there.
  EXPECT_EQ(bus.ListCount(), 2u);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::NetConnect), 1u);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::ChangeScene), 1u);
  EXPECT_EQ(main->timeLine->Count(), 0u);
  EXPECT_EQ(main->fixTimeLine->Count(), 0u);
  EXPECT_EQ(factory.created, createdBefore + 1) << "every model replaced";
  EXPECT_EQ(main->dataPool->configVo.get(), config) << "the settings survive";
  EXPECT_EQ(main->dataPool->sendPktIndex, 0);
  EXPECT_TRUE(UIManagerSeam::standIn().panels.empty());
  EXPECT_EQ(AccountSeam::standIn().calls, (Names{"TapTapLogout", "DestroyLoginModels"}));
  EXPECT_FALSE(main->firstInit);
  EXPECT_TRUE(main->forceOut);
  // No frame has run since Quit, so the clock still reads the same millisecond that was stored.
  EXPECT_EQ(localStorage::getItem("logoutTime"), std::to_string(main->dataPool->GetServerTime()));
  EXPECT_EQ(Native::NativeLayer::SentCommands().back().name, "OnLogout");
  EXPECT_EQ(GameMain::CurLoadLevelName, "RestartScene");

  // Quit only names the next scene; the load itself happens in the following frame.
  Player::Step(1.0 / 60.0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "RestartScene");
  EXPECT_EQ(GameMain::instance.Get(), main) << "the entry object survives the scene load";
  // The factory is a local object, so the seam must let go of it before the test returns.
  ModelFactorySeam::Set(nullptr);
}

// --- Reconnection offer

TEST_F(GameMainTest, AFailureBecomesOneReconnectionOfferByTheFiveSecondRule) {
  Boot();
  Player::RunFrames(6 * 60);  // game time past 5 s
  // More than 5 s have passed without a report, so the offer is due on the very next frame.
  main->UpdateNet(true, "logicserver");
  Player::Step(1.0 / 60.0);
  StandIns::UIManager& ui = UIManagerSeam::standIn();
  ASSERT_TRUE(ui.confirm.has_value());
  EXPECT_EQ(ui.confirm->desc, "网络连接断开,是否重新连接？");
  // Removed by hand so that a confirm found later must be a new offer.
  ui.confirm.reset();

  // Two reports before the offer: it comes 5 s after the second.
  main->UpdateNet(true, "logicserver");
  main->UpdateNet(true, "logicserver");
  Player::RunFrames(4 * 60);
  // Four seconds after the second report is still too early; two more bring it to six, past the
  // limit.
  EXPECT_FALSE(ui.confirm.has_value());
  Player::RunFrames(2 * 60);
  EXPECT_TRUE(ui.confirm.has_value());
}

TEST_F(GameMainTest, NoOfferWhenKickedOffAndOneSuppressedOfferWhenAsked) {
  Boot();
  Player::RunFrames(6 * 60);
  StandIns::UIManager& ui = UIManagerSeam::standIn();
  // While this flag is set, a lost connection must not bring up the offer.
  main->dataPool->tixiaxian = true;
  main->UpdateNet(true, "logicserver");
  Player::Step(1.0 / 60.0);
  EXPECT_FALSE(ui.confirm.has_value());
  main->dataPool->tixiaxian = false;
  // Suppresses a single offer. The entry object sets it back to true when it has skipped that one,
  // so the next failure is offered again.
  main->ifLinkAgain = false;
  main->UpdateNet(true, "logicserver");
  Player::Step(1.0 / 60.0);
  EXPECT_FALSE(ui.confirm.has_value());
  EXPECT_TRUE(main->ifLinkAgain);
}

// --- Native callbacks

TEST_F(GameMainTest, NativeCallbacksArriveByMethodName) {
  Boot();
  auto deliver = [](std::string_view method, std::string_view text) {
    return Native::NativeLayer::DeliverToObject("GameMain", method, text);
  };
  // The text is split at "%%": the first part names the callback, the second is its argument, and
  // the rest is ignored.
  EXPECT_TRUE(deliver("GetMobileMessage", "OnPaySuccess%%order-1%%ignored"));
  ASSERT_EQ(MobileMessageSeam::standIn().callbacks.size(), 1u);
  EXPECT_EQ(MobileMessageSeam::standIn().callbacks[0].first, "OnPaySuccess");
  EXPECT_EQ(MobileMessageSeam::standIn().callbacks[0].second, "order-1");

  Engine::LogRecorder rec;
  EXPECT_TRUE(deliver("GetMobileMessage", "OnDeviceID secret-value"));
  EXPECT_EQ(MobileMessageSeam::standIn().callbacks.size(), 1u) << "nothing runs without a separator";
  EXPECT_TRUE(rec.Contains("without \"%%\""));
  // The log names the missing separator but must not repeat the message, which may carry private
  // data.
  EXPECT_FALSE(rec.Contains("secret-value"));

  // A method name without a receiver is reported as false and logged, and nothing else happens.
  EXPECT_FALSE(deliver("OnSomethingElse", "x"));
  EXPECT_TRUE(rec.Contains("SendMessage OnSomethingElse has no receiver"));

  EXPECT_TRUE(deliver("OnSetApplicationId", "com.veyrun.test"));
  EXPECT_EQ(main->applicationId, "com.veyrun.test");

  main->platId = 1;
  // On platform 1 the login result is not passed on, while the pay result is. On platform 3 the
  // login result gets through, so two calls are expected from three deliveries.
  deliver("OnSDKLoginResult", "{}");
  deliver("OnSDKPayResult", R"({"result":"0"})");
  main->platId = 3;
  deliver("OnSDKLoginResult", R"({"result":"1"})");
  EXPECT_EQ(AccountSeam::standIn().calls,
            (Names{R"(OnSDKPayResult {"result":"0"})", R"(OnSDKLoginResult {"result":"1"})"}));
}

}  // namespace
}  // namespace Veyrun
