// A logic server that goes silent without closing is noticed through the ping and offered for
// reconnection like any lost connection; one that answers pings keeps a quiet link up.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Testing::ScriptedLogicServer;
using namespace std::chrono_literals;

constexpr auto kPing = 1s;
constexpr auto kPongTimeout = 1s;
// Timer wake-up, the hand-over to the main thread and the next frame, on a loaded machine.
constexpr auto kDelivery = 1s;

class DeadLinkTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Settings::Current().Set("net.pingSeconds", std::to_string(kPing.count()));
    Settings::Current().Set("net.pongTimeoutSeconds", std::to_string(kPongTimeout.count()));
    // Answers nothing but the pings, which the WebSocket layer answers by itself.
    server = std::make_unique<ScriptedLogicServer>(
        ScriptedLogicServer::Options{}, [](int, const std::string&) { return ScriptedLogicServer::Reply{}; });
    Boot();
    main->dataPool->logicIp = "127.0.0.1";
    main->dataPool->logicPort = server->port();
    EventCenter::instance().AddListener(
        GameEventTypeDefine::NetConnectError,
        CallBackFunctionWithObject::Named(nullptr, "lost", [this](const Payload&) { ++lost; }));
    main->LinkServer(false);
    ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); }));
    ASSERT_TRUE(server->WaitForConnections(1));
    // Past the first seconds of game time, in which no offer is made.
    Player::RunFrames(120, 0.05);
  }
  void TearDown() override {
    server.reset();
    EntryTest::TearDown();
  }
  bool Offered() const { return UIManagerSeam::standIn().confirm.has_value(); }

  std::unique_ptr<ScriptedLogicServer> server;
  int lost = 0;
};

TEST_F(DeadLinkTest, ASilentServerGetsTheReconnectionOfferWithinThePingAndItsTimeout) {
  Engine::LogRecorder log;
  const auto silenced = std::chrono::steady_clock::now();
  server->Silence(0);
  // The frames go on, heartbeats included: what the client sends keeps nothing alive.
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  const auto offered = std::chrono::steady_clock::now();
  EXPECT_LE(offered - silenced, kPing + kPongTimeout + kDelivery);
  EXPECT_EQ(UIManagerSeam::standIn().confirm->desc, "网络连接断开,是否重新连接？");
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(log.Contains("网络错误:no answer from 127.0.0.1:" + std::to_string(server->port()) +
                           " within 1000 ms of a ping"));
  EXPECT_FALSE(main->GetNetConnecting());
  // Dropped: a close handshake on a dead link would only wait for its own time-out.
  EXPECT_TRUE(server->WaitFor([&] { return server->Ended(0); }));
  EXPECT_EQ(server->CloseCode(0), std::nullopt);

  // The usual answer: a new connection.
  UIManagerSeam::standIn().PressConfirmOK();
  ASSERT_TRUE(RunUntil([&] { return server->Connections() == 2 && main->GetNetConnecting(); }));
}

TEST_F(DeadLinkTest, AQuietServerThatAnswersPingsKeepsTheLinkUp) {
  // Two rounds of ping and pong, with the heartbeat going out as ever.
  ASSERT_TRUE(RunUntil([&] { return server->Pings(0) >= 2; }));
  EXPECT_FALSE(Offered());
  EXPECT_EQ(lost, 0);
  EXPECT_TRUE(main->GetNetConnecting());
  EXPECT_EQ(server->Connections(), 1);
  bool beat = false;
  for (const std::string& text : server->Received(0)) beat = beat || text.find("\"pktId\":-1") != std::string::npos;
  EXPECT_TRUE(beat);
}

}  // namespace
}  // namespace Veyrun
