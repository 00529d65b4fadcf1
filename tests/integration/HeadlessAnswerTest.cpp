// The desktop player's headless dialog answers against a scripted logic server that ends the
// first connection once the client has sent its start requests: the reconnection offer is
// answered the way the player's --answer does it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IModelFactory.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "models/ModelFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "player/DialogAnswerer.h"
#include "player/PlayerOptions.h"
#include "player/PlayerSetup.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun {
namespace {

using Engine::Player;
using Testing::ScriptedLogicServer;

// The expected request lists below end with this one, so a cut made on it comes after the whole
// start sequence has reached the server.
constexpr int kLastStartRequest = 71;

// Logs in, sends the start data; closes the first connection after its last start request.
ScriptedLogicServer::Reply Answer(int connection, const std::string& text) {
  Json data = Json::parse(text, nullptr, false);
  int pktId = data.value("pktId", -99);
  ScriptedLogicServer::Reply reply;
  if (pktId == 0) {
    reply.texts = {R"({"pd":1006,"a":1700000000000,"b":"SERVERKEY01"})", R"({"pd":1000,"a":true,"roleName":"R"})"};
    // The first login gets 1139, the end of the start sequence, in the same reply. A later
    // connection gets it only when it sends request 2, so each connection sees it once.
    if (connection == 0) reply.texts.insert(reply.texts.end(), {Testing::kWholeRoleInfo, R"({"pd":1139})"});
  } else if (pktId == 2) {
    reply.texts = {R"({"pd":1139})"};
  } else if (pktId == kLastStartRequest && connection == 0) {
    // Limited to connection 0: the same request on the second connection gets an empty reply, and
    // that link stays up.
    reply.then = ScriptedLogicServer::Reply::Then::Close;
  }
  return reply;
}

// Ids come in the order received. A request without a pktId shows up as -99 and so spoils a
// comparison instead of vanishing.
std::vector<int> PktIds(const ScriptedLogicServer& server, int connection) {
  std::vector<int> ids;
  for (const std::string& text : server.Received(connection)) {
    int id = Json::parse(text).value("pktId", -99);
    if (id != -1) ids.push_back(id);  // heartbeats aside
  }
  return ids;
}

// Joins the real model layer and the player's own scenes to the scripted server. `startEnds`
// counts the 1139 messages that reached the game, which tells how many start sequences were
// completed.
class HeadlessAnswerTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    PlayerHost::RegisterScenes();
    Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene&) {});
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, &Answer);
    Boot();
    main->dataPool->logicIp = "127.0.0.1";
    main->dataPool->logicPort = server->port();
    main->loginName = "player01";
    EventCenter::instance().AddListener(
        1139, CallBackFunctionWithObject::Named(nullptr, "ends", [this](const Payload&) { ++startEnds; }));
  }
  // Not the plain reverse of SetUp: the model layer was installed after the base class was set up,
  // yet it is ended after the base class is torn down.
  void TearDown() override {
    server.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // The answerer the player makes of its command line.
  std::unique_ptr<PlayerHost::DialogAnswerer> Answerer(std::vector<std::string_view> args) {
    PlayerHost::CommandLine line = PlayerHost::ParseCommandLine(args);
    EXPECT_TRUE(line.error.empty()) << line.error;
    return std::make_unique<PlayerHost::DialogAnswerer>(line.options.answer, line.options.answerDelay);
  }
  // Logs in, runs the start sequence and waits for the server's cut.
  void LoginUntilTheCut() {
    // A fatal failure in here returns from this helper only; the calling test goes on to its next
    // line.
    main->LinkServer(false);
    ASSERT_TRUE(RunUntil([&] { return server->Ended(0); })) << "the server never ended the first connection";
    EXPECT_EQ(startEnds, 1);
  }

  std::unique_ptr<ScriptedLogicServer> server;
  int startEnds = 0;
  InstallScope modelLayer;
};

TEST_F(HeadlessAnswerTest, ConfirmingTheOfferLogsInAgainAndSendsTheOfflineQueueOnce) {
  Engine::LogRecorder log;
  // The delay keeps the offer open long enough for the mail request below to be made before the
  // answer falls. The answerer has to exist before the offer does.
  auto answerer = Answerer({"--answer", "确认", "--answer-delay", "1"});
  LoginUntilTheCut();
  ASSERT_TRUE(RunUntil([&] { return UIManagerSeam::standIn().confirm.has_value(); }));
  EXPECT_EQ(UIManagerSeam::standIn().confirm->desc, "网络连接断开,是否重新连接？");
  // Made while the offer waits for its answer: kept for the next connection.
  EmailPacket queued;
  queued.operate = EmailPacket::READ;
  queued.id = 77;
  queued.offlineSave = true;
  main->Send(queued);
  ASSERT_EQ(main->net->offlinePackets.size(), 1u);

  // Twelve is the login, request 2, the queued mail and the nine start requests. The frames after
  // it would bring out a second sending of the queue.
  ASSERT_TRUE(RunUntil([&] { return PktIds(*server, 1).size() >= 12; }));
  Player::RunFrames(20, 0.05);
  EXPECT_EQ(PktIds(*server, 1), (std::vector<int>{0, 2, 29, 29, 11, 272, 271, 303, 301, 300, 299, 71}));
  std::vector<int> mailIds;
  // Two requests share the id 29: the queued one with mail 77, and the start sequence's own, which
  // names no mail and counts as 0. The mail ids tell which of them went first.
  for (const std::string& text : server->Received(1))
    if (const Json j = Json::parse(text); j.value("pktId", 0) == 29) mailIds.push_back(j.value("id", 0));
  EXPECT_EQ(mailIds, (std::vector<int>{77, 0})) << "the queued request, once, ahead of the start requests";
  EXPECT_EQ(startEnds, 2);
  EXPECT_TRUE(main->net->offlinePackets.empty());
  EXPECT_EQ(answerer->answered(), 1);
  // Cut off after the point, so that a wait of 1.00 and one of 1.05 seconds both match.
  EXPECT_TRUE(log.Contains("[answer] 确认 after 1."));
  EXPECT_EQ(server->Connections(), 2);
  EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(HeadlessAnswerTest, CancellingTheOfferLogsOutAndEndsTheRun) {
  Engine::LogRecorder log;
  // No delay is given, and the log line below shows that the answer then comes after 0.00 s.
  auto answerer = Answerer({"--answer", "取消"});
  LoginUntilTheCut();
  ASSERT_TRUE(RunUntil([] { return Engine::Application::quitRequested(); }));
  EXPECT_TRUE(log.Contains("[confirm] 提示: 网络连接断开,是否重新连接？"));
  EXPECT_TRUE(log.Contains("[answer] 取消 after 0.00 s"));
  EXPECT_TRUE(log.Contains("RestartScene loaded"));
  EXPECT_TRUE(main->forceOut);
  // Ten seconds of game time in which a reconnection or a second answer would show.
  Player::RunFrames(200, 0.05);
  EXPECT_EQ(server->Connections(), 1) << "no reconnection after a logout";
  EXPECT_EQ(answerer->answered(), 1);
  EXPECT_EQ(log.CountOf(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Veyrun

#endif
