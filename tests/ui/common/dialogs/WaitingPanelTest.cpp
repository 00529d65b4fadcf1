// The network waiting indicator: against a logic-server stand-in on a real socket for the
// acknowledgements, and with the connection state held by the test for the time-outs.

#include <string>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/WaitingPanel.h"

namespace Veyrun::Testing {
namespace {

// Tests either call Connect for a real link, where acknowledgements arrive over the socket, or
// HoldConnection, where only simulated time passes.
class WaitingPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
    UsePrefab(UiCommon::kConfirmPanelPath);
    StartAssets(false);
    CreateManager();
    pool = main->dataPool.get();
    // As a scene carries it.
    waiting = WaitingPanel::Place(nullptr);
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(waiting->objWait && waiting->objReLink);
    RunFrames(1);
  }
  void TearDown() override {
    server.reset();
    // The replacement set by HoldConnection captures this fixture. Left in the registry, it would
    // be called in a later test with a dangling pointer.
    HotFix::Registry::Instance().ClearAll();
    uiLayer.End();
    ScreenTest::TearDown();
  }
  // The connection counts as open while `connected` is set.
  void HoldConnection() {
    // Reads the flag on each call, so a test can drop and restore the connection by assigning
    // `connected`, with no socket involved.
    VEYRUN_HOTFIX_FILL(&GameMain::GetNetConnecting, [this](GameMain*) { return connected; });
  }
  // The server comes first because its port has to be known before linking. The link completes
  // over several frames, so the test runs them until the connection counts as open.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    pool->logicIp = "127.0.0.1";
    pool->logicPort = server->port();
    main->LinkServer(false);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return main->GetNetConnecting(); }));
  }
  // A request that shows the indicator; its number.
  int32_t SendNumbered() {
    BasePacket packet;
    packet.pktId = 45;
    main->Send(packet);
    // Send has just advanced this counter, so it holds the number of the packet sent above.
    return pool->sendPktIndex;
  }
  static void Seconds(float s) { Engine::Player::RunFrames(static_cast<int>(s * 60 + 0.5f), 1.0 / 60.0); }
  bool Spinning() const { return waiting->objWait->activeSelf(); }
  std::string DialogText() {
    auto* dialog = dynamic_cast<ConfirmPanel*>(ui->nowConfirmPanel.Get());
    return dialog ? dialog->txtDesc->text : "";
  }

  DataPool* pool = nullptr;
  WaitingPanel* waiting = nullptr;
  std::unique_ptr<ScriptedLogicServer> server;
  bool connected = true;
  InstallScope uiLayer;
};

// The spinner appears once an answer is five seconds late, so it is checked at 4.9 s and 5.5 s.
// The second request gets the same full delay, which fails if the first wait's time is carried
// over.
TEST_F(WaitingPanelTest, ALateAnswerShowsTheSpinnerAndAnAcknowledgementResetsTheTiming) {
  Connect();
  const int32_t first = SendNumbered();
  ASSERT_GT(first, pool->responsePktIndex);
  Seconds(4.9f);
  EXPECT_FALSE(Spinning());
  Seconds(0.6f);
  EXPECT_TRUE(Spinning());
  server->Send(0, R"({"pd":1114,"a":)" + std::to_string(first) + "}");
  // The acknowledgement crosses a real socket, so its arrival is awaited and not assumed after a
  // fixed number of frames.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return pool->responsePktIndex >= first; }));
  RunFrames(1);
  EXPECT_FALSE(Spinning());
  SendNumbered();
  Seconds(4.9f);
  EXPECT_FALSE(Spinning());
  Seconds(0.6f);
  EXPECT_TRUE(Spinning());
}

TEST_F(WaitingPanelTest, ThePlacedIndicatorStartsWithBothMarksHiddenAndIsAShippedTemplate) {
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(waiting->objReLink->activeSelf());
  EXPECT_TRUE(waiting->blUpdate);
  EXPECT_TRUE(Assets::PrefabRegistry::Contains(WaitingPanel::kPrefabPath)) << "shipped with the common screens";
}

TEST_F(WaitingPanelTest, AQuietRequestKeptForResendingIsNumberedButNotWaitedFor) {
  HoldConnection();
  BasePacket quiet;
  quiet.pktId = 45;
  // With this flag off the packet still gets a number but starts no wait. Six seconds pass without
  // a spinner, and the ordinary request after it starts a wait of its own.
  quiet.showWaitingPanel = false;
  quiet.offlineSave = true;
  main->Send(quiet);
  ASSERT_GT(pool->sendPktIndex, pool->responsePktIndex) << "numbered, for its acknowledgement";
  Seconds(6);
  EXPECT_FALSE(Spinning());
  SendNumbered();
  Seconds(5.5f);
  EXPECT_TRUE(Spinning());
}

TEST_F(WaitingPanelTest, TheStartSequenceEndWithinTwentySecondsCancelsTheReconnectionDeadline) {
  Connect();
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, true);
  EXPECT_TRUE(waiting->objReLink->activeSelf());
  server->Send(0, R"({"pd":1139})");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !waiting->objReLink->activeSelf(); }));
  // Runs past the twenty-second deadline. If the message had only hidden the mark without
  // cancelling the deadline, the dialog would appear here.
  Seconds(21);
  EXPECT_FALSE(ui->HasConfirmPanel());
}

// On either platform the spinner goes and the panel stops updating. `asks` tells whether the
// log-out question follows.
struct GiveUpCase {
  const char* name;
  int32_t platId;
  bool asks;
};

class WaitingGiveUp : public WaitingPanelTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(WaitingGiveUp, AfterSixtySecondsTheSpinnerGoesAndOffTheTestPlatformBothButtonsLogOut) {
  HoldConnection();
  main->platId = GetParam().platId;
  SendNumbered();
  Seconds(59.9f);
  EXPECT_TRUE(Spinning());
  EXPECT_FALSE(ui->HasConfirmPanel());
  Seconds(0.2f);
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(waiting->blUpdate);
  ASSERT_EQ(ui->HasConfirmPanel(), GetParam().asks);
  // Where no question is asked there is no dialog to inspect, and the cast below would give null.
  if (!GetParam().asks) return;
  auto* dialog = dynamic_cast<ConfirmPanel*>(ui->nowConfirmPanel.Get());
  EXPECT_EQ(dialog->txtDesc->text, "服务器未响应,请重新登录！");
  EXPECT_EQ(dialog->txtTitle->text, "提示");
  // Callbacks compare equal when they name the same object and method, so a freshly made one is
  // enough to check both buttons.
  const auto quit = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
  EXPECT_TRUE(dialog->OK == quit);
  EXPECT_TRUE(dialog->Cancel == quit);
  EXPECT_TRUE(dialog->exceptGuide);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WaitingGiveUp,
                         ::testing::Values(GiveUpCase{"Test", 0, false}, GiveUpCase{"Phone", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three seconds connected and three disconnected make six, past the five-second delay. The spinner
// stays hidden while the link is down and shows on the first frame after it returns, so the clock
// was not paused.
TEST_F(WaitingPanelTest, TimeSpentDisconnectedCountsTowardTheLimits) {
  HoldConnection();
  SendNumbered();
  Seconds(3);
  connected = false;
  Seconds(3);
  EXPECT_FALSE(Spinning());
  connected = true;
  RunFrames(1);
  EXPECT_TRUE(Spinning());
}

// platId is left as the scene sets it: unlike the sixty-second time-out, this deadline asks
// whatever the platform. The reconnection mark stays on behind the dialog.
TEST_F(WaitingPanelTest, AReconnectionWithoutTheStartSequenceEndAsksToLogOutOnEveryPlatform) {
  HoldConnection();
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, true);
  Seconds(19.9f);
  EXPECT_FALSE(ui->HasConfirmPanel());
  Seconds(0.2f);
  EXPECT_EQ(DialogText(), "服务器未响应,请重新登录！");
  EXPECT_TRUE(waiting->objReLink->activeSelf());
}

TEST_F(WaitingPanelTest, ALostConnectionGivesUpUntilTheReconnectionIsAccepted) {
  HoldConnection();
  // On platform 0 the answer's time-out asks nothing, so the absence of a dialog below would prove
  // nothing there.
  main->platId = 1;
  SendNumbered();
  Seconds(30);
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, false);
  EXPECT_FALSE(waiting->objReLink->activeSelf());
  // The wait is now 91 s old, past both the 20 s and the 60 s limit, yet the failed reconnection
  // keeps the panel quiet.
  Seconds(61);
  // Neither the reconnection deadline nor the answer's time-out asks.
  EXPECT_FALSE(ui->HasConfirmPanel());
  EXPECT_FALSE(Spinning());
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, true);
  RunFrames(1);
  // The wait that began before counts on.
  EXPECT_EQ(DialogText(), "服务器未响应,请重新登录！");
}

}  // namespace
}  // namespace Veyrun::Testing
