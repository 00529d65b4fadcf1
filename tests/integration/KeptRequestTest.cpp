// Requests marked for offline saving across a link that dies without a word: whatever went out
// unacknowledged before the loss was noticed goes out again after the reconnection, unchanged,
// once, in the order made, and what the server acknowledged never goes out again.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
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
#include "platform/engine/Debug.h"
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

// How the first connection ends once the server has read a kept request and gone quiet.
struct Cut {
  const char* name;
  ScriptedLogicServer::Reply::Then then;  // Stay: the link goes silent, found dead by its ping
};

class KeptRequestCutTest : public KeptRequestTest, public ::testing::WithParamInterface<Cut> {
 protected:
  // The text of the mail request `id` as connection `connection` carried it.
  std::string Carried(int connection, int id) const {
    for (const std::string& text : server->Received(connection))
      if (Json::parse(text).value("id", 0) == id) return text;
    return {};
  }
};

TEST_P(KeptRequestCutTest, NoNumberNamesTwoRequestsAndARepeatGoesOutBeforeAnythingNew) {
  // Quiet from the plain request 13 on: neither it nor the kept 11 after it is acknowledged.
  server->SetScript([then = GetParam().then](int connection, const std::string& text) {
    const int id = Json::parse(text, nullptr, false).value("id", 0);
    if (connection != 0 || (id != 13 && id != 11)) return Answer(connection, text);
    ScriptedLogicServer::Reply reply;
    if (id == 11) reply.then = then;
    return reply;
  });
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 0).size() >= 10; })) << "the login and the start requests";
  Read(12);
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 0).size() >= 11 && net->unacknowledged.empty(); }));

  Engine::LogRecorder log;
  Read(13, true);
  const int32_t lostNumber = main->dataPool->sendPktIndex;
  Read(11);
  ASSERT_TRUE(server->WaitFor([&] { return !Carried(0, 11).empty(); })) << "the server has read the kept request";
  if (GetParam().then == ScriptedLogicServer::Reply::Then::Stay) server->Silence(0);
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  const std::string kept = Carried(0, 11);

  // The plain request is lost with the link and said so, by its code and number only.
  EXPECT_EQ(log.Count("had no acknowledgement when the connection was lost"), 1u);
  EXPECT_EQ(log.Count("request 29 (pIn " + std::to_string(lostNumber) + ") had no acknowledgement"), 1u);
  EXPECT_FALSE(log.Contains("\"id\":13"));

  Read(21);  // while the offer waits: queued
  Reconnect(1);
  Read(31);  // inside the reconnection's start sequence: held back
  server->Send(1, R"({"pd":1139})");
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 1).size() >= 14 && net->unacknowledged.empty(); }));
  Read(41);  // after everything
  ASSERT_TRUE(RunUntil([&] {
    return Requests(*server, 1).size() >= 15 && main->dataPool->responsePktIndex >= main->dataPool->waitPktIndex;
  })) << "the waiting indicator's comparison comes to rest";

  const std::vector<Json> second = Requests(*server, 1);
  EXPECT_EQ(MailIds(second), (std::vector<int>{0, 0, 11, 21, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 41}))
      << "after the login, the repeat first, then the queued and held-back ones, then the new ones";
  EXPECT_EQ(Carried(1, 11), kept) << "the repeat keeps its number, time and key";
  int32_t highestResent = 0;
  for (size_t i = 2; i < 5; ++i) highestResent = std::max(highestResent, second[i]["pIn"].get<int32_t>());
  EXPECT_GT(second[5]["pIn"].get<int32_t>(), highestResent) << "the first new request after the resends";
  for (size_t i = 6; i < second.size(); ++i)
    EXPECT_EQ(second[i]["pIn"].get<int32_t>(), second[i - 1]["pIn"].get<int32_t>() + 1) << i;

  // One login: every number names one request, and the login's first request is its login.
  std::map<int32_t, std::set<std::string>> byNumber;
  for (const std::string& text : server->Received()) {
    const Json data = Json::parse(text);
    if (data.contains("pIn")) byNumber[data["pIn"].get<int32_t>()].insert(text);
  }
  for (const auto& [number, texts] : byNumber) EXPECT_EQ(texts.size(), 1u) << "pIn " << number;
  EXPECT_EQ(Requests(*server, 0)[0]["pIn"], 1);
  EXPECT_EQ(main->dataPool->responsePktIndex, main->dataPool->waitPktIndex);
}

INSTANTIATE_TEST_SUITE_P(Cuts, KeptRequestCutTest,
                         ::testing::Values(Cut{"Close", ScriptedLogicServer::Reply::Then::Close},
                                           Cut{"Reset", ScriptedLogicServer::Reply::Then::Abort},
                                           Cut{"Silent", ScriptedLogicServer::Reply::Then::Stay}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun
