// Requests marked for offline saving across a link that dies without a word: whatever went out
// unacknowledged before the loss was noticed goes out again after the reconnection, unchanged,
// once, in the order made, and what the server acknowledged never goes out again.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/packets/AccountPackets.h"
#include "core/services/StandIns.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Testing::ScriptedLogicServer;

// The logic server's side: the login answered, every numbered request acknowledged once handled
// (1114). The first login's start sequence ends at once; a reconnection's on the test's cue.
ScriptedLogicServer::Reply Answer(int connection, const std::string& text) {
  const Json data = Json::parse(text, nullptr, false);
  ScriptedLogicServer::Reply reply;
  if (data.value("pktId", -99) == 0) {
    reply.texts = {R"({"pd":1006,"a":1999999000,"b":"SERVERKEY01"})", R"({"pd":1000,"a":true,"roleName":"R"})"};
    if (connection == 0) reply.texts.emplace_back(R"({"pd":1139})");
  }
  if (data.contains("pIn")) reply.texts.push_back(R"({"pd":1114,"a":)" + std::to_string(data["pIn"].get<int>()) + "}");
  return reply;
}

// The requests a connection carried, heartbeats aside.
std::vector<Json> Requests(const ScriptedLogicServer& server, int connection) {
  std::vector<Json> out;
  for (const std::string& text : server.Received(connection)) {
    Json data = Json::parse(text);
    if (data["pktId"] != -1) out.push_back(std::move(data));
  }
  return out;
}

// The mails each carried request reads (0 for the start requests and the logins).
std::vector<int> MailIds(const std::vector<Json>& requests) {
  std::vector<int> ids;
  for (const Json& r : requests) ids.push_back(r.value("id", 0));
  return ids;
}

class KeptRequestTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Settings::Current().Set("net.pingSeconds", "1");
    Settings::Current().Set("net.pongTimeoutSeconds", "1");
    for (const char* scene : {"PreLoadScene", "MainScene"})
      Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {});
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, &Answer);
    Boot();
    net = main->net.get();
    main->dataPool->logicIp = "127.0.0.1";
    main->dataPool->logicPort = server->port();
    main->loginName = "player01";
  }
  void TearDown() override {
    server.reset();
    EntryTest::TearDown();
  }
  // Reads mail `id`: a marked request unless `plain`, showing no waiting indicator when `quiet`.
  void Read(int id, bool plain = false, bool quiet = false) {
    EmailPacket pkt;
    pkt.operate = EmailPacket::READ;
    pkt.id = id;
    pkt.offlineSave = !plain;
    pkt.showWaitingPanel = !quiet;
    main->Send(pkt);
  }
  bool Offered() const { return UIManagerSeam::standIn().confirm.has_value(); }
  // Accepts the reconnection offer and waits until connection `connection` has entered the world again.
  void Reconnect(int connection) {
    ASSERT_TRUE(RunUntil([&] { return Offered(); }));
    UIManagerSeam::standIn().PressConfirmOK();
    ASSERT_TRUE(RunUntil([&] {
      std::vector<Json> r = Requests(*server, connection);
      return r.size() >= 2 && r[1]["pktId"] == 2;
    }));
  }

  std::unique_ptr<ScriptedLogicServer> server;
  NetWebSocket* net = nullptr;
};

TEST_F(KeptRequestTest, NothingMarkedIsLostToASilentLinkAndNothingAcknowledgedGoesOutTwice) {
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 0).size() >= 10; })) << "the login and the start requests";

  // A good link: sent, acknowledged, let go.
  Read(1);
  Read(2);
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 0).size() >= 12 && net->unacknowledged.empty(); }));

  // The link goes dead unnoticed: what is made now goes out into nothing.
  server->Silence(0);
  Read(11);
  Read(12);
  Read(13, false, true);
  Read(14, true);  // not marked: lost, as ever
  ASSERT_EQ(net->unacknowledged.size(), 3u);
  const std::vector<std::string> kept = net->unacknowledged.Texts();
  EXPECT_TRUE(Json::parse(kept[2]).contains("pIn")) << "a quiet marked request is numbered too";

  // Made while the offer waits: queued behind them.
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  Read(21);
  ASSERT_EQ(net->offlinePackets.size(), 1u);
  const std::string queued = net->offlinePackets[0];
  Reconnect(1);

  // Made inside the reconnection's start sequence: it waits behind them too.
  Read(31);
  ASSERT_EQ(net->offlinePackets.size(), 2u) << "held back while older requests wait to go out again";
  const std::string heldBack = net->offlinePackets[1];
  server->Send(1, R"({"pd":1139})");
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 1).size() >= 16 && net->unacknowledged.empty(); }));
  Player::RunFrames(5, 0.05);

  std::vector<Json> second = Requests(*server, 1);
  EXPECT_EQ(MailIds(second), (std::vector<int>{0, 0, 11, 12, 13, 21, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
      << "after the login, ahead of the start requests, each once, in the order made; nothing acknowledged, nothing "
         "unmarked";
  const std::vector<std::string> received = server->Received(1);
  std::vector<std::string> resent;
  for (const std::string& text : received)
    if (Json::parse(text).value("id", 0) > 0) resent.push_back(text);
  EXPECT_EQ(resent, (std::vector<std::string>{kept[0], kept[1], kept[2], queued, heldBack}))
      << "unchanged: their old numbers, times and keys";
  EXPECT_TRUE(net->offlinePackets.empty());

  // Everything was acknowledged this time: another cut and reconnection resend nothing.
  server->Abort(1);
  Reconnect(2);
  server->Send(2, R"({"pd":1139})");
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 2).size() >= 11; }));
  Player::RunFrames(20, 0.05);
  EXPECT_EQ(MailIds(Requests(*server, 2)), std::vector<int>(11, 0));
}

}  // namespace
}  // namespace Veyrun
