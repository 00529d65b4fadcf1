// The stand-in game server's battles, each a row of a table of cases: the endless tower's fight
// reports (the reports sent after a login, then what the last one is answered with, the gold the
// role holds, the floor it fights next and what its ledger claimed), and the arena's challenges
// (the role's state before, the challenge, then the answer, the score, the attempts and the gold),
// with the record of the battle the server resolved.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/Answers.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Battles.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

constexpr int kTower = 5;  // the tower's request; operate 1 from its screen, 4 from its background run
constexpr int64_t kGold = 20000;  // a new role's gold

struct TowerCase {
  const char* name;
  std::vector<Json> reports;
  std::vector<int> lastCodes;
  const char* refusal;  // the tip of the last answer's notice, when it is a refusal
  int64_t gold;
  int floor;
  std::vector<std::string> claims;
};

Json Report(int operate, Json win) { return Json{{"pktId", kTower}, {"operate", operate}, {"time", 900}, {"bzId", 160}, {"win", win}}; }

// A server with one role logged in as "walker", request by request.
class ServerTest : public SampleServerFixture {
 protected:
  void SetUp() override { Send(Json{{"pktId", 0}, {"userName", "walker"}}); }
  Session& Role() { return *server.SessionOf("walker"); }

};

template <class Case>
class ServerCaseTest : public ServerTest, public ::testing::WithParamInterface<Case> {};

using BattleServerTest = ServerCaseTest<TowerCase>;

TEST_P(BattleServerTest, ATowerReportIsAnsweredAndPaidAsItsFloorSays) {
  const TowerCase& c = GetParam();
  Session& role = Role();
  std::vector<Json> last;
  for (const Json& report : c.reports) last = Send(report);
  EXPECT_EQ(Codes(last), c.lastCodes);
  if (c.refusal) {
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last[0]["a"], kNoticeText);
    EXPECT_EQ(last[0]["c"], c.refusal);
  }
  EXPECT_EQ(role.Amount("g"), c.gold);
  ASSERT_NE(role.Record(1008), nullptr);
  EXPECT_EQ((*role.Record(1008))["a"], c.floor);
  for (const std::string& claim : c.claims) EXPECT_TRUE(role.ledger.Claimed(claim)) << claim;
  EXPECT_EQ(role.ledger.Claimed("tower floor " + std::to_string(c.floor)), false) << "the floor to fight is unpaid";
  EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tower, BattleServerTest,
    ::testing::Values(
        // The first floor's drops (100 gold), the success notice, the role's update, the next floor.
        TowerCase{"AWonFloorPaysOnce", {Report(1, true)}, {1004, 1001, 1003, 1008}, nullptr, kGold + 100, 2,
                  {"tower floor 1"}},
        TowerCase{"TheBackgroundRunsWinPaysAsWell", {Report(4, true)}, {1004, 1001, 1003, 1008}, nullptr,
                  kGold + 100, 2, {"tower floor 1"}},
        // A lost fight: the record as it stands, nothing paid.
        TowerCase{"ALostFightPaysNothing", {Report(1, false)}, {1008}, nullptr, kGold, 1, {}},
        TowerCase{"AWinThatIsNoYesOrNoCountsAsLost", {Report(1, 1)}, {1008}, nullptr, kGold, 1, {}},
        // A floor once paid is not paid again: the next report is the next floor's (200 gold).
        TowerCase{"TheNextWinPaysTheNextFloor", {Report(1, true), Report(1, true)}, {1004, 1001, 1003, 1008},
                  nullptr, kGold + 300, 3, {"tower floor 1", "tower floor 2"}},
        // The last floor (3, 300 gold) pays; past it there is no floor to pay.
        TowerCase{"TheLastFloorPays", {Report(1, true), Report(1, true), Report(1, true)}, {1004, 1001, 1003, 1008},
                  nullptr, kGold + 600, 4, {"tower floor 3"}},
        TowerCase{"NoFloorLiesPastTheLast",
                  {Report(1, true), Report(1, true), Report(1, true), Report(1, true)},
                  {1004},
                  "已通关全部楼层",
                  kGold + 600,
                  4,
                  {"tower floor 1", "tower floor 2", "tower floor 3"}}),
    [](const ::testing::TestParamInfo<TowerCase>& info) { return std::string(info.param.name); });

constexpr int kArena = 7;  // the arena's request: operate 4 its state, 2 a challenge
constexpr int kMainFormation = 1;

struct ArenaCase {
  const char* name;
  // Changes the role's records (its role record, the arena's) before the challenge.
  std::function<void(Session&)> before;
  const char* opponent;
  int formation;
  std::vector<int> codes;
  const char* refusal;
  int score;
  int attempts;
  int64_t gold;
};

using ArenaServerTest = ServerCaseTest<ArenaCase>;

TEST_P(ArenaServerTest, AChallengeIsResolvedAnsweredAndPaidAsTheArenaSays) {
  const ArenaCase& c = GetParam();
  Session& role = Role();
  const std::vector<Json> opened = Send(Json{{"pktId", kArena}, {"operate", 4}});
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0]["roleList"].size(), 1u);
  EXPECT_EQ(opened[0]["roleList"][0]["d"], "ai1");
  if (c.before) c.before(role);
  const std::vector<Json> answer =
      Send(Json{{"pktId", kArena}, {"operate", 2}, {"roleId", c.opponent}, {"bzId", c.formation}});
  EXPECT_EQ(Codes(answer), c.codes);
  if (c.refusal) {
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0]["c"], c.refusal);
  }
  EXPECT_EQ(role.Role()["jjJifen"], c.score);
  EXPECT_EQ(role.Role()["jjcTime"], c.attempts);
  EXPECT_EQ(role.Amount("g"), c.gold);
  EXPECT_TRUE(warnings.empty());
}

// Makes the opponent's one hero stronger than the role's three (power 3000).
void StrongOpponent(Session& role) { (*role.Record(1012))["roleList"][0]["h"][0]["j"] = 5000; }

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaServerTest,
    ::testing::Values(
        // The stronger side wins: the record, the role update, the arena; 20 points and 500 gold.
        ArenaCase{"AWinScoresAndPays", nullptr, "ai1", kMainFormation, {1011, 1001, 1003, 1012}, nullptr, 20, 4,
                  kGold + 500},
        // A loss costs 10 points, but a score never goes below 0; 100 gold.
        ArenaCase{"ALossPaysLessAndTheScoreStopsAtZero", StrongOpponent, "ai1", kMainFormation,
                  {1011, 1001, 1003, 1012}, nullptr, 0, 4, kGold + 100},
        ArenaCase{"ALossCostsItsPoints", [](Session& r) {
                    StrongOpponent(r);
                    r.Role()["jjJifen"] = 30;
                  }, "ai1",
                  kMainFormation, {1011, 1001, 1003, 1012}, nullptr, 20, 4, kGold + 100},
        // The last attempt is taken; none left is refused.
        ArenaCase{"TheLastAttemptIsTaken", [](Session& r) { r.Role()["jjcTime"] = 1; }, "ai1", kMainFormation,
                  {1011, 1001, 1003, 1012}, nullptr, 20, 0, kGold + 500},
        ArenaCase{"NoAttemptLeftIsRefused", [](Session& r) { r.Role()["jjcTime"] = 0; }, "ai1", kMainFormation,
                  {1004}, "挑战次数不足。", 0, 0, kGold},
        ArenaCase{"ABeatenOpponentIsRefused", [](Session& r) { (*r.Record(1012))["winIds"].push_back("ai1"); },
                  "ai1", kMainFormation, {1004}, "该对手不可挑战", 0, 5, kGold},
        ArenaCase{"AnOpponentNotListedIsRefused", nullptr, "ai9", kMainFormation, {1004}, "该对手不可挑战", 0, 5,
                  kGold},
        ArenaCase{"AFormationTheRoleHasNotIsRefused", nullptr, "ai1", 999, {1004}, "上阵伙伴不能为0", 0, 5,
                  kGold}),
    [](const ::testing::TestParamInfo<ArenaCase>& info) { return std::string(info.param.name); });

// The record of a won challenge: the arena's battle type and seed, the role's side the winner,
// its three heroes on their formation cells, the opponent's priest on the far side of the grid
// (its cell 2 turned by half a turn), numbered after them, and the reward on side A.
TEST_F(ServerTest, TheArenasRecordHoldsBothTeamsOnTheBattleGrid) {
  Send(Json{{"pktId", kArena}, {"operate", 4}});
  const std::vector<Json> answer = Send(Json{{"pktId", kArena}, {"operate", 2}, {"roleId", "ai1"}, {"bzId", 1}});
  ASSERT_FALSE(answer.empty());
  const Json& record = answer[0];
  EXPECT_EQ(record["a"], 5);
  EXPECT_EQ(record["b"], SampleWorld::kArenaSeed);
  EXPECT_EQ(record["c"], kSideA);
  EXPECT_EQ(record["h"], "1|0|500");
  const Json& a = record["d"]["g"];
  ASSERT_EQ(a.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i]["camp"], 1);
    EXPECT_EQ(a[i]["index"], i + 2) << "fighter 1 is the main character";
    EXPECT_EQ(a[i]["s"], i + 1);
    EXPECT_EQ(a[i]["t"], 0);
    EXPECT_EQ(a[i]["hp"], 1000);
  }
  EXPECT_EQ(a[0]["tid"], 80300101);
  EXPECT_EQ(a[0]["skiVos"][0]["a"], 10101) << "the normal attack's judge first";
  const Json& b = record["f"]["g"];
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0]["camp"], 2);
  EXPECT_EQ(b[0]["index"], 5);
  EXPECT_EQ(b[0]["tid"], 80300104);
  EXPECT_EQ(b[0]["s"], 2);
  EXPECT_EQ(b[0]["t"], 7);
  EXPECT_EQ(b[0]["hp"], 300);
}

// An exploration fight's win (51, operate 6), reported in turn: the pack on the avatar's map paid
// once and listed among the map's defeated enemies, the same report again refused, an enemy no
// map of the role holds refused.
TEST_F(ServerTest, AWonExplorationFightPaysTheEnemysDropsOnce) {
  Session& role = Role();
  struct Case {
    int enemy;
    std::vector<int> codes;
    const char* refusal;
    int64_t gold;
  };
  const std::vector<Case> cases = {
      {11, {1004, 1001, 1003, 1201}, nullptr, kGold + 200},
      {11, {1004}, "敌人已经被击败了", kGold + 200},
      {99, {1004}, "敌人99不在当前地图", kGold + 200},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Json> answer =
        Send(Json{{"pktId", 51}, {"operate", 6}, {"id", cases[i].enemy}, {"bzId", 1}, {"seed", 7}});
    EXPECT_EQ(Codes(answer), cases[i].codes);
    ASSERT_FALSE(answer.empty());
    if (cases[i].refusal) EXPECT_EQ(answer[0]["c"], cases[i].refusal);
    else EXPECT_EQ(answer[0]["c"], "1|0|200");
    EXPECT_EQ(role.Amount("g"), cases[i].gold);
  }
  EXPECT_EQ((*role.Record(1201))["a"][0]["d"], Json::parse("[11]"));
  EXPECT_TRUE(role.ledger.Claimed("enemy 11"));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
