// The stand-in game server's battles: the endless tower's fight reports, each a row of a table
// of cases (the reports sent after a login, then what the last one is answered with, the gold
// the role holds, the floor it fights next and what its ledger claimed).

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/SampleServer.h"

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

class BattleServerTest : public ::testing::TestWithParam<TowerCase> {
 protected:
  std::vector<Json> Send(const Json& request) {
    std::vector<Json> answers;
    for (const std::string& text : server.Respond(0, request.dump())) answers.push_back(Json::parse(text));
    return answers;
  }
  static std::vector<int> Codes(const std::vector<Json>& answers) {
    std::vector<int> codes;
    for (const Json& answer : answers) codes.push_back(answer.value("pd", 0));
    return codes;
  }

  std::vector<std::string> warnings;
  SampleServer server{[this](const std::string& line) { warnings.push_back(line); }};
};

TEST_P(BattleServerTest, ATowerReportIsAnsweredAndPaidAsItsFloorSays) {
  const TowerCase& c = GetParam();
  Send(Json{{"pktId", 0}, {"userName", "walker"}});
  Session& role = *server.SessionOf("walker");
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

}  // namespace
}  // namespace Veyrun::StandIn

#endif
