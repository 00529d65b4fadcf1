// The event's whole road over a socket to a scripted logic server: the claim, the guess, the
// battle screen on the answer, and the result drawn from the server's reward.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/competitive/guessing/DravikCCCFixture.h"
#include "features/competitive/guessing/DravikCCCYaZhuPanel.h"
#include "models/records/BattleVideoModel.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Plays one whole round of the event against a scripted server instead of capturing the requests.
// The handler answers a claim with coins and a new event state, remembers the guess without
// answering, and answers the lock with the winner and the reward worked out from the remembered
// stake. The test clicks from the hub through the bet and the confirm dialog to the battle, then
// opens the result, which must draw from what the server sent. The pick of the betting screen is
// static, so it is cleared both before and after the test.
class DravikCCCServerTest : public DravikCCCTest {
 protected:
  // Requests have to reach the socket here. Set in the constructor, the flag already holds when
  // the base SetUp runs.
  DravikCCCServerTest() { captureSends = false; }
  void SetUp() override {
    DravikCCCTest::SetUp();
    DravikCCCYaZhuPanel::chooseCamp = 0;
    SetStakes({{1, 10}, {1, 20}});
    sideA = DravikCCCSide(0, "甲", 1200, {DravikCCCFighter(101, 1, 0, 0)});
    sideB = DravikCCCSide(0, "乙", 1300, {DravikCCCFighter(201, 2, 1, 4)});
    AddScreen(PANEL_ID::BattlePanel, ScreenBuilder({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel}));
    // The claim grants 100 coins; the locked stake is answered with the winner, side B, and the
    // reward of the watched battle.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // With exceptions turned off, text that is not JSON gives a discarded value. That is not an
      // object, so it gets an empty reply, like any request with another packet id.
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_CAICAI) return reply;
      const int operate = j.value("operate", 0);
      // The role message goes before the event message. The test waits for the claimed marker,
      // which the event message brings, and then reads the coins at once, so they must have
      // arrived by then.
      if (operate == 1) {
        nlohmann::json role = nlohmann::json::parse(kWholeRoleInfo);
        role["a7"] = 100, role["h"] = 5;
        reply.texts.push_back(role.dump());
        reply.texts.push_back(Event({{"a4", 1}}).dump());
      }
      // Only stored: the answer waits for operate 3, which carries neither value that the reply
      // needs.
      if (operate == 2) stake = j.value("num", 0), camp = j.value("camp", 0);
      // The event message confirms the bet and names side 2 as winner, and the reward of battle
      // type 24 follows. A stake of 20 gives a drop of 200.
      if (operate == 3) {
        reply.texts.push_back(Event({{"a4", 1}, {"a5", camp}, {"a6", stake}, {"c", 2}}).dump());
        reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_BATTLE_RESULT_REWARD},
                                             {"a", 24},
                                             {"b", 77},
                                             {"c", 2},
                                             {"h", "16|0|" + std::to_string(stake * 10)},
                                             {"i", ""},
                                             {"j", 0},
                                             {"n", ""}}
                                  .dump());
      }
      return reply;
    });
  }
  void TearDown() override {
    // The handler holds this and writes to the fixture, so the server goes before the rest is torn
    // down.
    server.reset();
    DravikCCCTest::TearDown();
    DravikCCCYaZhuPanel::chooseCamp = 0;
  }
  // Keeps only the event's own requests, so other traffic on the connection cannot upset the count
  // of three.
  std::vector<nlohmann::json> Received() const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_CAICAI) out.push_back(std::move(j));
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  int stake = 0, camp = 0;
};

TEST_F(DravikCCCServerTest, ClaimGuessBattleAndResult) {
  Start();
  LinkTo(*server);
  // The scripted server speaks only when asked, so the unclaimed state is fed in locally.
  RespondEvent({{"a4", 0}});
  RunFrames(1);
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  ASSERT_TRUE(hub.Find("btnLingQu").Click());
  // Waits on the screen, not on a number of frames, because the answer comes back over a socket.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return hub.Find("btnYiLingQu").Active(); }));
  EXPECT_EQ(models->roleVo->ccbi, 100);

  ASSERT_TRUE(hub.Find("btnEnter").Click());
  UiObject bet = Shown(PANEL_ID::DravikCCCYaZhuPanel);
  // Needs the 100 coins of the claim: side 2 with the second stake of 20 makes the values the
  // server must receive below.
  ASSERT_TRUE(bet.Find("group/selectGroupCamp/camp2").Click());
  ASSERT_TRUE(bet.Find("group/selectGroup/stake1").Click());
  ASSERT_TRUE(bet.Find("group/btnSupport").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattlePanel); }));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel));

  const std::vector<nlohmann::json> received = Received();
  // Claim, guess and lock, in that order. The indexing below relies on there being three.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0]["operate"], 1);
  EXPECT_EQ(received[1]["operate"], 2);
  EXPECT_EQ(received[1]["camp"], 2);
  EXPECT_EQ(received[1]["num"], 20);
  EXPECT_EQ(received[2]["operate"], 3);

  // The battle screen's routing opens the result by id once the replay ends.
  UiObject result = Open(PANEL_ID::DravikCCCResultPanel);
  // The reward may still be on its way when the screen opens, so the test waits for the drawn
  // part.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return result.Find("group").Active(); }));
  EXPECT_TRUE(result.Find("group/objWin").Active());
  EXPECT_TRUE(result.Find("group/objYa2").Active());
  EXPECT_TRUE(result.Find("group/objCamp2Win").Active());
  // The record keeps the drop text as the server sent it, 20 * 10 = 200.
  EXPECT_EQ(models->dravikCCCModel->battleResult->A_dropData, "16|0|200");
}

}  // namespace
}  // namespace Veyrun::Testing
