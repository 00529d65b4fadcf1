// The competitive models fed by a scripted logic server over a real socket: the contest's
// schedule at the end of the start sequence, its state and a fight with replays from the
// server, and the contest teams sent back as formation records.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "models/CompetitiveFixture.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/Scene.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Testing::ScriptedLogicServer;

// Runs the game's entry code and its models against a scripted server in the same process. The
// server answers the login, the test then pushes contest messages, and what the client sends back
// is read from the server's record of connection 0.
class CompetitiveModelsFlowTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // The models are installed before Boot, so the data pool that Boot creates can be given them.
    modelLayer = Models::Install();
    for (const char* scene : {"PreLoadScene", "MainScene"})
      Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {});
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // Only packet 0 gets the four replies. The default of -99 keeps a message without a pktId
      // from being taken for packet 0, and other messages get an empty reply.
      if (Json::parse(text, nullptr, false).value("pktId", -99) == 0)
        reply.texts = {R"({"pd":1006,"a":1710043200,"b":"KEY"})", R"({"pd":1000,"a":true,"roleName":"R"})",
                       Testing::kWholeRoleInfo, R"({"pd":1139})"};
      return reply;
    });
    Boot();
    pool = main->dataPool.get();
    pool->logicIp = "127.0.0.1";
    // The port is known only once the server exists, so the server is created before the pool is
    // pointed at it.
    pool->logicPort = server->port();
    main->loginName = "player01";
  }
  void TearDown() override {
    // The server goes first, while the objects it talks to still exist. The installed model layer
    // is ended last, after the entry fixture has been torn down.
    server.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // Parses everything received so far on each call, so it can be polled, and returns the packets
  // with id 34 in order of arrival. A message without a pktId gets a null there, which equals no
  // number and is skipped.
  std::vector<Json> Formations() const {
    std::vector<Json> out;
    for (const std::string& text : server->Received(0)) {
      Json data = Json::parse(text);
      if (data["pktId"] == 34) out.push_back(std::move(data));
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  DataPool* pool = nullptr;
  InstallScope modelLayer;
};

TEST_F(CompetitiveModelsFlowTest, TheServersContestMessagesFillTheModelsAndTheTeamsGoBack) {
  main->LinkServer(false);
  // The contest messages must wait until the start sequence has ended; the schedule checked below
  // is set at that point.
  ASSERT_TRUE(RunUntil([&] { return pool->startPacketEnd; }));
  WeiMianZhanModel& contest = *pool->models->weiMianZhanModel;
  EXPECT_NE(contest.GetTargetTime(-1, 1), 0) << "the schedule is set at the end of the start sequence";

  Json own = Testing::WithTeams(
      {{"a", true}, {"b", 800}, {"c", 1}, {"d", Json::array()}, {"f", false}, {"g", 3}, {"h", Json::array()}}, {5},
      100);
  Json state = {{"pd", 1134}, {"a", 2}, {"b", 1}, {"c", true}, {"e", 9}, {"d", own}};
  server->Send(0, state.dump());
  Json fight = Testing::WithReplays({{"pd", 1131}, {"a", 26}, {"b", 1}}, "player", "rival");
  server->Send(0, fight.dump());
  WeiMianZhanBattleModel& battle = *pool->models->weiMianZhanBattleModel;
  // Sending only queues the data on a socket, so the test waits for one visible effect of each
  // message: the score 800 from the nested "b" and the third replay of the fight.
  ASSERT_TRUE(RunUntil([&] { return contest.saijiJiFen == 800 && battle.battle3; }));
  EXPECT_EQ(battle.battle3->roleVo_B->roleId, "rival");
  EXPECT_EQ(contest.pos1[0], 5);

  contest.InitBuZhen();
  ASSERT_TRUE(RunUntil([&] { return Formations().size() == 3; }));
  const std::vector<Json> sent = Formations();
  // Hero 5 stands in a different place in each team: slot 0 of team 0, slot 1 of team 1 and slot 2
  // of team 2. The records carry sysId 620 to 622 and first skills 60001 to 60003, so the order of
  // sending matters as well.
  for (int team = 0; team < 3; ++team) {
    EXPECT_EQ(sent[team]["sysId"], 620 + team);
    EXPECT_EQ(sent[team]["heros"][team], 5);
    EXPECT_EQ(sent[team]["skills"], Json::array({60001 + team, 0, 0}));
    EXPECT_EQ(sent[team]["bzName"], "");
  }
}

}  // namespace
}  // namespace Veyrun
