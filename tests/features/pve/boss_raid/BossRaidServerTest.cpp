// The raid over the socket: a scripted logic server answers the raid requests (71) with 1146,
// 1147 and 1004 and the mail list (72) with 1149; a summon opens the new boss's info screen, a
// sweep ends on the result screen with the notice's drops, and a server that stays silent on a
// summon leaves the screen usable after 10 seconds.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/pve/boss_raid/BossRaidFixture.h"
#include "models/records/BattleVideoModel.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Runs the same fixture against a live link instead of injected messages. Answers arrive over a
// socket after an unknown number of frames, so the tests wait with RunUntil and do not count
// frames for them.
class BossRaidServerTest : public BossRaidTest {
 protected:
  // Must happen in the constructor: the base SetUp reads the flag, and captured requests would not
  // reach the server.
  BossRaidServerTest() { captureSends = false; }
  void SetUp() override {
    BossRaidTest::SetUp();
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
          // An empty reply is returned for text that is not a JSON object, so it is neither
          // counted nor answered.
          if (!j.is_object()) return reply;
          const int pkt = j.value("pktId", 0);
          const int operate = j.value("operate", -1);
          // Mail requests are shifted by 100 to keep the two packet kinds apart: mail operation 4
          // is counted under 104, raid operation 4 under 4.
          ++seen[operate + (pkt == 72 ? 100 : 0)];
          if (pkt == 72 && operate == 4) {
            reply.texts.push_back(R"({"pd":1149,"a":[]})");
          } else if (pkt == 71 && operate == 0) {
            reply.texts.push_back(MeData(9, 5));
          } else if (pkt == 71 && operate == 1) {
            reply.texts.push_back(BossList({{.index = 11}, {.index = 12}}));
          } else if (pkt == 71 && operate == 2 && !silent) {
            // Carries just the new boss. Bosses 11 and 12 stay in the client's list, since a list
            // message adds to it instead of replacing it.
            reply.texts.push_back(BossList({{.index = 13, .summoner = "me", .startTime = kRaidNow}}));
            // The summon count falls from 5 to 4, while the 9 attacks stay as they were.
            reply.texts.push_back(MeData(9, 4));
          } else if (pkt == 71 && operate == 15) {
            // The notice with the drops is sent ahead of the updated list, so the drops are known
            // when the boss's new state arrives.
            reply.texts.push_back(R"({"pd":1004,"a":1,"b":15,"c":"1|0|300#2|0|4","d":71})");
            reply.texts.push_back(
                BossList({{.index = 11, .nowHp = 200000, .challengers = {Challenger("me", 3, 800)}}}, 1, 1, 800));
          }
          return reply;
        });
    LinkTo(*server);
  }
  void TearDown() override {
    // The server goes before the base fixture, since its handler uses members of this object.
    server.reset();
    BossRaidTest::TearDown();
  }

  bool silent = false;
  // Counts requests by operation; reading a missing key gives 0, so a request that was never sent
  // compares as zero.
  std::map<int, int> seen;
  std::unique_ptr<ScriptedLogicServer> server;
};

// Follows the whole path: the list and counts are fetched on opening, then one click leads to the
// info screen of boss 13 without the test opening it.
TEST_F(BossRaidServerTest, OpeningShowsTheServersListAndASummonOpensTheNewBoss) {
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Rows().size() == 2u; })) << Rows().size();
  EXPECT_EQ(screen.Find("txtChallengeNum").Text(), "9/10");
  EXPECT_EQ(seen[100 + 4], 1);  // the raid mail
  ASSERT_TRUE(screen.Find("btnZhaoHuan").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ShouLingZhanInfoPanel); }));
  RunFrames(3);
  auto* info = ui->GetPanelComponentById<ShouLingZhanInfoPanel>(PANEL_ID::ShouLingZhanInfoPanel);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->bossVo, nullptr);
  EXPECT_EQ(info->bossVo->index, 13);
  // The summon blocks further clicks until it is answered; this shows that the block was lifted.
  EXPECT_TRUE(RaidPanel()->clickable);
  EXPECT_EQ(Rows().front(), 13);  // own bosses first
}

// The handler leaves operation 2 unanswered here, so the release can come only from the client's
// own timeout.
TEST_F(BossRaidServerTest, ASilentServerLeavesTheSummonReleasedAfterTenSeconds) {
  silent = true;
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Rows().size() == 2u; }));
  ASSERT_TRUE(screen.Find("btnZhaoHuan").Click());
  RunFrames(30);
  // Half a second's worth of frames is well inside the wait, so clicks must still be blocked.
  EXPECT_FALSE(RaidPanel()->clickable);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return RaidPanel()->clickable; }));
  // The timeout frees the screen without sending the summon again.
  EXPECT_EQ(seen[2], 1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShouLingZhanInfoPanel));
}

// The injected empty list sets the player's damage to 800 and keeps boss 11, which OpenInfo then
// finds.
TEST_F(BossRaidServerTest, ASweepEndsOnTheResultWithTheNoticesDrops) {
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Rows().size() == 2u; }));
  Respond(BossList({}, 1, 1, 800));  // the player has damage on a boss
  RunFrames(2);
  ShouLingZhanInfoPanel* info = OpenInfo(11);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(UiObject(info->gameObject()).Find("btnSaoDang").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ShouLingZhanBattleResultPanel); }));
  auto* result = ui->GetPanelComponentById<ShouLingZhanBattleResultPanel>(PANEL_ID::ShouLingZhanBattleResultPanel);
  ASSERT_NE(result, nullptr);
  // The notice's text "1|0|300#2|0|4" holds two entries separated by '#', hence two drops.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return result->dropItems.size() == 2u; }));
  EXPECT_EQ(models->battleVideoModel->A_dropData, "1|0|300#2|0|4");
  EXPECT_EQ(seen[15], 1);
  // 800 of 1000000 is 0.08 %, which truncates to 0.
  EXPECT_EQ(UiObject(result->gameObject()).Find("objUI/objBossRaid/txtTotalDamage").Text(), "800(0%)");
}

}  // namespace
}  // namespace Veyrun::Testing
