// The end-of-game report against the logic-server stand-in: sent once per game, and, when the
// link was down at the game's end, kept offline and sent after the reconnection's start
// sequence.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "features/recruit/smithing/SmithingFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

class DaTieReportServerTest : public SmithingTest {
 protected:
  void SetUp() override {
    SmithingTest::SetUp();
    // Every random round offers a life-costing ore, so three strikes end a game quickly.
    SetKinds({{1, 1, 0, 0, 100}, {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100}, {8, 0, 5, 5, 10}});
    // Numbered requests are acknowledged (1114), so only what never arrived goes out again.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      const Json data = Json::parse(text, nullptr, false);
      ScriptedLogicServer::Reply reply;
      if (data.is_object() && data.contains("pIn"))
        reply.texts.push_back(R"({"pd":1114,"a":)" + std::to_string(data["pIn"].get<int>()) + "}");
      return reply;
    });
    StartAssets(false);
    CreateManager();
    RunFrames(1);
    LinkTo(*server);
  }
  void TearDown() override {
    server.reset();
    SmithingTest::TearDown();
  }
  // Frames with a little real time between them for the socket threads, until `done`.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // A game of three life strikes, to its end.
  void PlayLostGame() {
    DaTieController& c = Begin(5);
    for (int strike = 0; strike < 3; ++strike) {
      ASSERT_TRUE(UntilRound());
      c.Hit(OreWhere([](int32_t kind) { return kind == 8; }));
    }
    Frame();
    ASSERT_FALSE(c.gameStart);
  }
  static int EndsIn(const std::vector<std::string>& texts) {
    int n = 0;
    for (const std::string& text : texts) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 68 && packet.value("operate", 0) == 2) ++n;
    }
    return n;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(DaTieReportServerTest, TheServerHearsOfEachGameOnceAndOfAnOfflineEndAfterTheReconnection) {
  PlayLostGame();
  ASSERT_TRUE(Pump([&] { return EndsIn(server->Received(0)) >= 1 && main->net->unacknowledged.empty(); }));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(EndsIn(server->Received(0)), 1) << "once per game";

  server->Abort(0);
  ASSERT_TRUE(Pump([&] { return !main->GetNetConnecting(); }));
  PlayLostGame();
  ASSERT_EQ(EndsIn(main->net->offlinePackets), 1) << "kept while the link is down";

  main->LinkServer(true);  // as the reconnection offer does
  ASSERT_TRUE(Pump([&] { return main->GetNetConnecting() && server->Connections() >= 2; }));
  EXPECT_EQ(EndsIn(server->Received(1)), 0) << "held until the start sequence ends";
  server->Send(1, R"({"pd":1139})");
  ASSERT_TRUE(Pump([&] { return EndsIn(server->Received(1)) >= 1; }));
  EXPECT_EQ(EndsIn(server->Received(1)), 1);
  EXPECT_TRUE(main->net->offlinePackets.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
