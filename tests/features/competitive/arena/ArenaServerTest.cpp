// Over the socket: the arena screen asks for its data and redraws from the server's answer, a
// refresh redraws it with the new opponents, and the ranking screen opened from it asks once
// for the arena list and draws the server's reply.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/competitive/arena/ArenaFixture.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

class ArenaServerTest : public ArenaTest {
 protected:
  ArenaServerTest() { captureSends = false; }
  void SetUp() override {
    ArenaTest::SetUp();
    // The arena data answers every arena request (a refresh offers opponent "r9"); a ranking
    // request is answered with two entries of the list asked for.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object()) return reply;
      if (j.value("pktId", 0) == 7) {
        const bool refreshed = j.value("operate", 0) == PVPPacket::JJC_FORCE_FLASH;
        nlohmann::json roles = nlohmann::json::array({Opponent(refreshed ? "r9" : "r1", 1250)});
        reply.texts.push_back(ArenaData({{"roleList", roles}, {"winTime", 3}, {"loseTime", 1}}).dump());
      } else if (j.value("pktId", 0) == 20) {
        const int32_t list = j.value("rankId", 0);
        nlohmann::json entry{{"a", 1}, {"b", 0}, {"c", "甲"}, {"d", 1}, {"e", 3600}};
        nlohmann::json me{{"a", 0}, {"b", 0}, {"c", "我"}, {"d", 1}, {"e", 20}};
        reply.texts.push_back(
            nlohmann::json{{"pd", 1041}, {"rankType", list}, {"meRank", me}, {"roleList", {entry, entry}}}.dump());
      }
      return reply;
    });
  }
  void TearDown() override {
    server.reset();
    ArenaTest::TearDown();
  }
  std::vector<nlohmann::json> Received(int32_t pktId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == pktId) out.push_back(j);
    }
    return out;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(ArenaServerTest, TheArenaDrawsTheServersAnswerAndOpensTheArenaRanking) {
  Start();
  LinkTo(*server);
  UiObject screen = Open(PANEL_ID::PVPPanel);
  ASSERT_TRUE(screen);
  PVPPanel* panel = screen.get()->GetComponent<PVPPanel>();
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    auto bars = Bars<PVPChallengeBar>(screen.get());
    return bars.size() == 1 && bars[0]->pvpRoleVo && bars[0]->pvpRoleVo->roleId == "r1";
  }));
  EXPECT_EQ(panel->txtWinPercent->text, "(75%)");
  ASSERT_EQ(Received(7).size(), 1u);
  EXPECT_EQ(Received(7)[0].value("operate", 0), PVPPacket::JJC_DATA);

  // The free refresh, confirmed: the server's new list replaces the rows.
  ASSERT_TRUE(UiObject(panel->btnFreeFlesh.Get()).Click());
  UiObject ask = ArenaTest::Shown(kConfirmPanelId);
  ASSERT_TRUE(ask);
  ASSERT_TRUE(UiObject(ask.get()->GetComponent<TestConfirmPanel>()->btnOK.Get()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    auto bars = Bars<PVPChallengeBar>(screen.get());
    return bars.size() == 1 && bars[0]->pvpRoleVo && bars[0]->pvpRoleVo->roleId == "r9";
  }));

  ASSERT_TRUE(UiObject(panel->btnRanking.Get()).Click());
  UiObject ranking = ArenaTest::Shown(PANEL_ID::RankingPanel);
  ASSERT_TRUE(ranking);
  RankingPanel* list = ranking.get()->GetComponent<RankingPanel>();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Bars<RankingPVPBar>(list->scrollView->gameObject()).size() == 2; }));
  const auto asked = Received(20);
  ASSERT_EQ(asked.size(), 1u) << "the screen's own start asks nothing";
  EXPECT_EQ(asked[0].value("rankId", 0), 4);
  EXPECT_EQ(asked[0].value("rankType", 0), 1);
}

}  // namespace
}  // namespace Veyrun::Testing
