// The tower's fight report against the logic-server stand-in: sent once with the connection up,
// and, when the link is down at the fight's end, kept offline and sent once after the
// reconnection's start sequence.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Sends the tower's fight report over a real connection to a scripted server and counts how often
// it arrives. SetUp() starts the server before the client links to it; Win() raises a fixed fight,
// and ReportsIn() recognises exactly that fight in the texts the server received or the client
// kept offline. The socket works in real time while the game advances by frames, so waiting goes
// through Pump().
class WuJinReportServerTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    // Numbered requests are acknowledged, fight reports answered with the next floor.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      const Json data = Json::parse(text, nullptr, false);
      ScriptedLogicServer::Reply reply;
      // The acknowledgement repeats the packet's own number: a packet with pIn 7 is answered
      // {"pd":1114,"a":7}. Text that is not JSON parses to a discarded value instead of throwing,
      // and gets no reply.
      if (data.is_object() && data.contains("pIn"))
        reply.texts.push_back(R"({"pd":1114,"a":)" + std::to_string(data["pIn"].get<int>()) + "}");
      return reply;
    });
    StartAssets(false);
    CreateManager();
    CreateSceneManager();
    RunFrames(1);
    LinkTo(*server);
  }
  void TearDown() override {
    server.reset();
    TowerTest::TearDown();
  }
  // Each round runs one frame and sleeps 1 ms to give the network time. After 3000 rounds it gives
  // up and returns the last state of the condition, so a lost packet fails the test instead of
  // hanging it.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Seed 99 and 1234 frames are the marks ReportsIn() looks for; change them in both places.
  static void Win() {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 1, report->battleFm = 1234, report->buZhenId = kFormation, report->seed = 99;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{60});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3});
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  }
  static int ReportsIn(const std::vector<std::string>& texts) {
    int n = 0;
    for (const std::string& text : texts) {
      const Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 5 && packet.value("operate", 0) == 1 &&
          packet.value("seed", 0) == 99 && packet.value("time", 0) == 1234)
        ++n;
    }
    return n;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(WuJinReportServerTest, AFightEndedOfflineIsSentOnceAfterTheReconnection) {
  Tower().nowLevel = 9;
  ASSERT_TRUE(Open(PANEL_ID::WuJinPanel));
  Win();
  ASSERT_TRUE(Pump([&] { return ReportsIn(server->Received(0)) >= 1; }));
  // Waiting for the first report would not notice a second. The extra frames give a duplicate time
  // to arrive before the exact count.
  for (int i = 0; i < 30; ++i) RunFrames(1);
  EXPECT_EQ(ReportsIn(server->Received(0)), 1);

  server->Abort(0);
  // The client must have noticed the break before the next win, or the report could still be
  // handed to the dying connection instead of being kept.
  ASSERT_TRUE(Pump([&] { return !main->GetNetConnecting(); }));
  Win();
  ASSERT_EQ(ReportsIn(main->net->offlinePackets), 1) << "kept while the link is down";

  main->LinkServer(true);  // as the reconnection offer does
  // Connections are numbered from 0, so the new one is index 1 and exists once two have been
  // counted.
  ASSERT_TRUE(Pump([&] { return main->GetNetConnecting() && server->Connections() >= 2; }));
  EXPECT_EQ(ReportsIn(server->Received(1)), 0) << "held until the start sequence ends";
  // This message ends the start sequence. Until it comes the kept report stays with the client;
  // afterwards it goes out once and the offline list is emptied.
  server->Send(1, R"({"pd":1139})");
  ASSERT_TRUE(Pump([&] { return ReportsIn(server->Received(1)) >= 1; }));
  for (int i = 0; i < 30; ++i) RunFrames(1);
  EXPECT_EQ(ReportsIn(server->Received(1)), 1);
  EXPECT_TRUE(main->net->offlinePackets.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
