// A series of two preliminary challenges over a socket to a scripted logic server: the challenge
// screen, the matching, the server's three battles replayed headless one after another by the
// real battle screen and its routing, each result closing itself, and the series ending after
// the second fight's third battle.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

class WeiMianZhanPreliminarySeriesTest : public XueZhanTest {
 protected:
  WeiMianZhanPreliminarySeriesTest() { captureSends = false; }
  void SetUp() override {
    XueZhanTest::SetUp();
    StaticDataPool& t = *StaticDataPool::instance;
    t.staticWeiMianZhanJiFenPool = std::make_shared<StaticWeiMianZhanJiFenPool>();
    for (int i = 0; i < 3; ++i) {
      StaticWeiMianZhanJiFenVo vo;
      vo.id = i + 1, vo.startJiFen = i * 1000, vo.endJiFen = i * 1000 + 999;
      vo.lLevel = i + 1, vo.sLevel = 1, vo.icon = "wmz" + std::to_string(i + 1);
      t.staticWeiMianZhanJiFenPool->datapool.push_back(vo);
    }
    for (int32_t id : {PANEL_ID::WeiMianZhanChallengePanel, PANEL_ID::WeiMianZhanPiPeiPanel,
                       PANEL_ID::WeiMianZhanChallengeResultPanel, PANEL_ID::WeiMianZhanDuanWeiChangePanel})
      UsePrefab(PathOf(id));
    WeiMianZhanModel& contest = *models->weiMianZhanModel;
    contest.todayTimes = 298, contest.saijiJiFen = 990;
    contest.yuxuanEndTime = DataPool::instance->GetServerTime() + 86'400'000;
    // The sides are made before any battle warms the object pool.
    for (int k = 0; k < 3; ++k) {
      Json replay = Record(k == 1 ? 2 : 1, 26, 11 + k);
      replay.erase("pd");
      replays[k] = replay.dump();
    }
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const Json j = Json::parse(text, nullptr, false);
          if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY) return reply;
          const int operate = j.value("operate", 0);
          if (operate == WeiMianZhanChallengePacket::CHALLENGE) {
            ++fights;
            reply.texts.push_back(Json{
                {"pd", Opcodes::RESPONSE_WEIMIANZHAN_BATTLE},
                {"a", 26},
                {"b", 0},
                {"c", replays[0]},
                {"d", replays[1]},
                {"e", replays[2]},
                {"f", 990 + 12 * (fights - 1)},
                {"g", 12},
                {"h", 800},
                {"i", -6}}.dump());
          } else if (operate == WeiMianZhanChallengePacket::GET_RESULT) {
            ++results;
            // The outcome as the server gives it once asked, and the player's new points.
            reply.texts.push_back(Json{
                {"pd", Opcodes::RESPONSE_WEIMIANZHAN_BATTLE},
                {"a", 26},
                {"b", 1},
                {"c", replays[0]},
                {"d", replays[1]},
                {"e", replays[2]}}.dump());
          }
          return reply;
        });
  }
  void TearDown() override {
    server.reset();
    XueZhanTest::TearDown();
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::string replays[3];
  int fights = 0;
  int results = 0;
};

TEST_F(WeiMianZhanPreliminarySeriesTest, TwoFightsOfThreeReplayedBattlesRunOneAfterAnotherAndTheSeriesEnds) {
  Start();
  LinkTo(*server);
  UiObject hub = Open(PANEL_ID::WeiMianZhanChallengePanel);
  ASSERT_TRUE(hub);
  ASSERT_TRUE(hub.Find("btnLianXu").Click());
  RunFrames(1);
  EXPECT_EQ(models->weiMianZhanModel->lianXuNum, 2);
  std::vector<std::string> scores;
  for (int f = 1; f <= 2; ++f) {
    ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::WeiMianZhanPiPeiPanel); })) << f;
    for (int k = 1; k <= 3; ++k) {
      ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattlePanel); })) << f << k;
      const bool shown =
          EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::WeiMianZhanChallengeResultPanel); });
      if (!shown)
        for (const auto& line : log->Lines()) std::cerr << line.text << "\n";
      ASSERT_TRUE(shown) << f << k;
      UiObject result(ui->GetPanelByIntId(PANEL_ID::WeiMianZhanChallengeResultPanel));
      auto* panel = result.get()->GetComponent<WeiMianZhanChallengeResultPanel>();
      EXPECT_EQ(panel->team, k);
      if (k < 3) {
        scores.push_back(result.Find("groupInGame/txtPoint1").Text() + ":" +
                         result.Find("groupInGame/txtPoint2").Text());
      } else {
        ASSERT_TRUE(EntryTest::RunUntil([&] { return result.Find("groupChallenge").Active(); })) << f;
        EXPECT_EQ(result.Find("groupChallenge/txtJiFen1").Text(), "+12");
      }
      EXPECT_TRUE(result.Find("groupAuto").Active()) << f << k;
      ASSERT_TRUE(EntryTest::RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::WeiMianZhanChallengeResultPanel); }))
          << f << k;
    }
  }
  // The score counts the battles as replayed here: the fixture's seeded fighters of side B win
  // each played battle, whatever winner the record names, and each fight starts from 0 : 0.
  EXPECT_EQ(scores, (std::vector<std::string>{"0:1", "0:2", "0:1", "0:2"}));
  for (int i = 0; i < 20; ++i) RunFrames(30);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WeiMianZhanPiPeiPanel)) << "no third challenge";
  EXPECT_EQ(fights, 2);
  EXPECT_GE(results, 2);
  EXPECT_EQ(models->weiMianZhanModel->lianXuNum, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
