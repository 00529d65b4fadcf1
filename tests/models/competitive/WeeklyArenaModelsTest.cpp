/*
 * Checks the weekly arena's models: its calendar, the lock on the formation, and the messages that
 * bring the player's state, the tournament bracket and the player's own records. Message tests
 * build JSON, with Card, Match and Bracket for the tournament, hand it to Dispatch with the
 * response number in "pd", then compare the model's fields and the lines a LogRecorder caught.
 * Time tests set the fixture's clock, now, and ask the model directly. Inside one test the models
 * keep their state, so later steps rest on the messages before them.
 */
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../CompetitiveFixture.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/competitive/XueZhanZhanJiModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Testing::HeroObject;
using Testing::MainSkill;

// Wall times at UTC+8, March 2024.
constexpr int64_t kWednesday13 = 1710291600000;  // 09:00
constexpr int64_t kThursday14 = 1710345600000;   // 00:00
constexpr int64_t kThursday14Noon = 1710388800000;
constexpr int64_t kFriday15At1830 = 1710498600000;
constexpr int64_t kSunday17At22 = 1710684000000;
// Milliseconds, like the times above: 24 * 3,600 * 1,000.
constexpr int64_t kDay = 86'400'000;

class WeeklyArenaModelsTest : public Testing::CompetitiveModelsTest {
 protected:
  // The clock is set after the base's SetUp, so a test starts on Wednesday 09:00 whatever time the
  // base leaves.
  void SetUp() override {
    CompetitiveModelsTest::SetUp();
    now = kWednesday13;
  }
};

// The answer belongs to the week that holds now, Monday 00:00 to the end of Sunday, and is not the
// next occurrence: it may lie in the past. At Wednesday 09:00, (0, 1) gives 04:00 of the same day,
// five hours earlier.
TEST_F(WeeklyArenaModelsTest, TheWeeksCalendarFollowsTheServerDay) {
  XueZhanModel& model = *models->xueZhanModel;
  struct Case {
    int64_t now;
    int32_t index;
    int32_t type;
    int64_t expected;
  };
  // Sunday 22:00 plus two hours is exactly Monday 00:00, already the next week, so (-1, 1) moves
  // on by seven days to 1710691200000. The last three rows pair an index and a type that have no
  // time, and the answer is 0.
  const Case cases[] = {
      {kWednesday13, 0, 2, kThursday14},
      {kWednesday13, -1, 7, 1710086400000},  // Monday 11 March 00:00
      {kWednesday13, 0, 1, 1710273600000},   // Wednesday 04:00
      {kWednesday13, 32, 2, 1710507540000},  // Friday 20:59
      {kWednesday13, 16, 1, 1710507900000},  // Friday 21:05
      {kWednesday13, 16, 9, 1710568800000},  // Saturday 14:00
      {kWednesday13, 2, 0, 1710680400000},   // Sunday 21:00
      {kSunday17At22, 2, 3, 1710680400000},  // one hour earlier the same Sunday
      {kSunday17At22, -1, 1, 1710086400000},
      {kSunday17At22 + 2 * 3'600'000, -1, 1, 1710086400000 + 7 * kDay},  // Monday: a week on
      {kWednesday13, 32, 4, 0},
      {kWednesday13, 0, 6, 0},
      {kWednesday13, 64, 1, 0},
  };
  for (const Case& c : cases) {
    now = c.now;
    EXPECT_EQ(model.GetTargetTime(c.index, c.type), c.expected) << c.now << " (" << c.index << ", " << c.type << ")";
  }
}

// The lock needs everything at once: a time strictly between Thursday 00:00 and Friday 18:30, a
// server at least 14 days old, and both counts above zero.
TEST_F(WeeklyArenaModelsTest, TheFormationLocksFromThursdayToFridayEveningOnceTheServerIsTwoWeeksOld) {
  XueZhanModel& model = *models->xueZhanModel;
  RoleVo& role = *models->roleVo;
  struct Case {
    const char* label;
    int64_t now;
    int64_t openedBefore;
    int32_t bzTime;
    int32_t zzTime;
    bool locked;
  };
  // openedBefore is the server's age: 14 * kDay, or 1,209,600,000 ms, is old enough and one
  // millisecond less is not. Each unlocked row breaks a single condition, so a check that gets
  // lost shows up in its own row.
  const Case cases[] = {
      {"Thursday noon", kThursday14Noon, 14 * kDay, 1, 1, true},
      {"a day too young", kThursday14Noon, 14 * kDay - 1, 1, 1, false},
      {"no formation count", kThursday14Noon, 20 * kDay, 0, 1, false},
      {"no assist count", kThursday14Noon, 20 * kDay, 1, 0, false},
      {"Thursday 00:00 exactly", kThursday14, 20 * kDay, 1, 1, false},
      {"Friday 18:30 exactly", kFriday15At1830, 20 * kDay, 2, 2, false},
      {"a minute before", kFriday15At1830 - 60'000, 20 * kDay, 2, 2, true},
      {"Wednesday", kWednesday13, 20 * kDay, 1, 1, false},
  };
  for (const Case& c : cases) {
    now = c.now;
    role.kaifuTime = c.now - c.openedBefore;
    model.bzTime = c.bzTime;
    model.zzTime = c.zzTime;
    EXPECT_EQ(model.CheckLockBuZhen(), c.locked) << c.label;
  }
  // An opening time at either end of the range: opened long ago, or not yet.
  now = kThursday14Noon;
  model.bzTime = model.zzTime = 1;
  // now minus the smallest int64_t is more than an int64_t can hold, and signed overflow is
  // undefined in C++, so an age taken by plain subtraction would break here. With the largest
  // value the age is negative, which counts as too young.
  role.kaifuTime = std::numeric_limits<int64_t>::min();
  EXPECT_TRUE(model.CheckLockBuZhen());
  role.kaifuTime = std::numeric_limits<int64_t>::max();
  EXPECT_FALSE(model.CheckLockBuZhen());
}

TEST_F(WeeklyArenaModelsTest, Response1100ReadsEveryKeyItCan) {
  XueZhanModel& model = *models->xueZhanModel;
  // Read before a message arrives, so 10 is the model's own default.
  EXPECT_EQ(model.battleTime, 10);
  Json message = {{"pd", 1100}, {"a", 1500}, {"b", 7},         {"c", 3},       {"d", 6},    {"e", 2},
                  {"f", true},  {"g", 4},    {"h", 11},        {"i", 40},      {"j", 9000}, {"k", 100},
                  {"l", 1},     {"m", 2},    {"n", {5, 0, 9}}, {"o", "1|2|3"}, {"p", 12}};
  ASSERT_TRUE(Dispatch(message));
  EXPECT_EQ(model.jifen, 1500);
  EXPECT_EQ(model.zhuzhans, (std::vector<int32_t>{5, 0, 9}));
  EXPECT_EQ(model.saijiReward, "1|2|3");
  EXPECT_EQ(model.index, 12);
  EXPECT_TRUE(model.todayReward);

  // An assist that cannot be read leaves its place empty; a key of the wrong kind keeps its value.
  Json partial = message;
  // The new "a" travels with the two bad keys to show that good keys of the same message still
  // apply. Text is not converted to a number: "2" becomes 0 so that 3 stays in third place, and
  // "13" leaves the 12 of the first message.
  partial["a"] = 1600;
  partial["n"] = {1, "2", 3};
  partial["p"] = "13";
  Engine::LogRecorder log;
  EXPECT_TRUE(Dispatch(partial));
  EXPECT_TRUE(
      log.Contains("XueZhanModel.Update: response 1100: key \"n\" element 1 read as 0: not a 32-bit integer; "
                   "key \"p\": not a 32-bit integer; the rest applied"));
  EXPECT_EQ(model.jifen, 1600);
  EXPECT_EQ(model.zhuzhans, (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(model.index, 12);
  // A message that is not an object is refused whole, which Update reports by returning false.
  EXPECT_FALSE(model.Update(Json::array()));
  EXPECT_EQ(model.jifen, 1600);
}

// ---- Tournament ----

Json Card(const std::string& roleId, int32_t points, int64_t power) {
  // One side of a match. The player's id is in "d", the points read into jifen in "k", the heroes
  // in "g" and the assisting heroes in "i". Json::array is spelled out because a braced list with
  // a single Json in it can be taken for that value itself instead of an array of one.
  return {{"a", 30001},
          {"b", "Name " + roleId},
          {"c", 50},
          {"d", roleId},
          {"e", power},
          {"f", {0, 3}},
          {"g", Json::array({HeroObject(1001, 3)})},
          {"h", Json::array({MainSkill(60001)})},
          {"i", Json::array({HeroObject(1002, 8)})},
          {"j", {2}},
          {"k", points}};
}

Json Match(int32_t index, const std::string& id1, const std::string& id2, const std::string& winId, int32_t points1 = 0,
           int32_t points2 = 0) {
  // "i" is the index by which the model finds the match within its round, and "j" the winner's id,
  // empty while the match is undecided. A card is built even for an empty id, so a test that wants
  // a side without one has to erase "g" or "h".
  return {{"a", id1},
          {"b", 0},
          {"c", id2},
          {"d", 0},
          {"e", 1},
          {"f", 2},
          {"g", Card(id1, points1, 100)},
          {"h", Card(id2, points2, 100)},
          {"i", index},
          {"j", winId},
          {"ya1", 0},
          {"ya2", 0}};
}

Json Bracket(std::vector<Json> r32, std::vector<Json> r16, std::vector<Json> r8, std::vector<Json> r4,
             const Json& final, std::vector<std::string> winIds = {}, int32_t operate = 1) {
  // "hd" follows from final: a null final sends false and leaves out "biwu2", and the model then
  // keeps the final it has. "operate" 1 clears the rounds before reading, while 2 merges into
  // them.
  Json message = {{"pd", 1101},  {"operate", operate}, {"biwu32", r32},          {"biwu16", r16},
                  {"biwu8", r8}, {"biwu4", r4},        {"hd", !final.is_null()}, {"winIds", winIds}};
  if (!final.is_null()) message["biwu2"] = final;
  return message;
}

// A player's rank is half the size of the last round he won, and 32 without a win. So a, who won
// only in the round of 32 and the round of 16, gets 8 although he stands in the final; second
// place takes a semi-final won, as r has below. x, t and u have no match in the round of 32 and
// are not listed.
TEST_F(WeeklyArenaModelsTest, StandingsRankByTheLastRoundWon) {
  XueZhanBiWuModel& model = *models->xueZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, "a", "b", "a", 3, 9), Match(2, "c", "d", "c"), Match(3, "e", "f", "f")},
                               {Match(1, "a", "c", "a")}, {Match(1, "a", "f", "f")}, {Match(1, "f", "x", "f")},
                               Match(1, "f", "a", "f"))));
  std::vector<std::pair<std::string, int32_t>> standings;
  for (const auto& card : model.GetRankList()) standings.emplace_back(card->roleId, card->rank);
  EXPECT_EQ(standings, (std::vector<std::pair<std::string, int32_t>>{
                           {"f", 1}, {"a", 8}, {"c", 16}, {"b", 32}, {"d", 32}, {"e", 32}}));

  // The final won by side 1: side 1 first, the other finalist (a semi-final winner) second.
  ASSERT_TRUE(Dispatch(Bracket({Match(1, "p", "q", "p"), Match(2, "r", "s", "r")}, {}, {},
                               {Match(1, "p", "t", "p"), Match(2, "r", "u", "r")}, Match(1, "p", "r", "p"))));
  standings.clear();
  for (const auto& card : model.GetRankList()) standings.emplace_back(card->roleId, card->rank);
  EXPECT_EQ(standings, (std::vector<std::pair<std::string, int32_t>>{{"p", 1}, {"r", 2}, {"q", 32}, {"s", 32}}));
}

TEST_F(WeeklyArenaModelsTest, MatchesMergeByRoundAndIndexAndTheFinalOnlyWithHd) {
  XueZhanBiWuModel& model = *models->xueZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, "a", "b", "")}, {Match(1, "a", "c", "")}, {}, {}, Match(1, "a", "c", "a"))));
  auto match = model.GetBiWuVo(16, 1);
  ASSERT_TRUE(match);
  auto oldCard = match->roleVo1;
  // "operate" 2 finds match 1 of the round of 16 and updates that same object, so pointers to a
  // match stay good across a merge, while pointers to its cards go stale. winIds is replaced as a
  // whole.
  ASSERT_TRUE(Dispatch(Bracket({}, {Match(1, "a", "c", "c", 50)}, {}, {}, nullptr, {"w", "a", "a"}, 2)));
  EXPECT_EQ(model.GetBiWuVo(16, 1), match);
  EXPECT_EQ(model.biwu16.size(), 1u);
  EXPECT_EQ(match->winId, "c");
  EXPECT_NE(match->roleVo1, oldCard) << "each read brings new cards";
  EXPECT_EQ(match->roleVo1->jifen, 50);
  ASSERT_EQ(match->roleVo1->zhuzhanHeros.size(), 1u);
  EXPECT_EQ(match->roleVo1->zhuzhanHeros[0]->index, 8);
  EXPECT_EQ(model.biwu2->winId, "a") << "no hd: the final stays";
  // There is one final, so the index is ignored for round 2.
  EXPECT_EQ(model.GetBiWuVo(2, 77), model.biwu2);
  EXPECT_EQ(model.GetBiWuVo(16, 2), nullptr);
  EXPECT_EQ(model.GetBiWuVo(64, 1), nullptr);
  EXPECT_EQ(model.winIds, (std::vector<std::string>{"w", "a", "a"}));

  // A match merges by its index "i": without it the match is skipped; a card that cannot give a
  // key keeps its default (a card is new with every read); without "operate" nothing changes.
  Engine::LogRecorder log;
  // Losing "k" costs only the points of side 2, and the match is still stored. Losing "i" costs
  // the whole match.
  Json badCard = Match(2, "d", "e", "");
  badCard["h"].erase("k");
  Json noIndex = Match(3, "f", "g", "");
  noIndex.erase("i");
  ASSERT_TRUE(Dispatch(Bracket({badCard, noIndex}, {}, {}, {}, nullptr, {}, 2)));
  // The numbers after the round's name are positions in the message, counted from 0, not match
  // indexes. Skipped matches are reported before those read in part, whatever their order in the
  // list.
  EXPECT_TRUE(log.Contains("XueZhanBiWuModel.Update: response 1101: match of \"biwu32\" 1 skipped: key \"i\" "
                           "missing (1 of 2 matches skipped); match of \"biwu32\" 0: key \"h\": key \"k\" missing "
                           "(1 of 2 matches read in part); the rest applied"));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  ASSERT_EQ(model.biwu32.size(), 2u);
  EXPECT_EQ(model.GetBiWuVo(32, 2)->roleVo2->jifen, 0);

  // Bracket sends "operate" 1 by default, which would clear the rounds. With the key gone the
  // message is refused before anything is cleared.
  Json noOperate = Bracket({}, {}, {}, {}, nullptr);
  noOperate.erase("operate");
  EXPECT_FALSE(Dispatch(noOperate));
  EXPECT_TRUE(log.Contains("XueZhanBiWuModel.Update: response 1101: key \"operate\" missing; nothing changed"));
  EXPECT_EQ(model.biwu32.size(), 2u) << "a rejected start afresh clears nothing";

  // A start afresh whose final is missing though "hd" says there is one: the final is a new one.
  Json noFinal = Bracket({}, {}, {}, {}, nullptr);
  noFinal["hd"] = true;
  EXPECT_TRUE(Dispatch(noFinal));
  EXPECT_TRUE(log.Contains("XueZhanBiWuModel.Update: response 1101: key \"biwu2\" missing while \"hd\" is true"));
  EXPECT_TRUE(model.biwu32.empty());
  // The final held until now was won by "a"; the empty winner shows that it did not survive the
  // clearing.
  EXPECT_EQ(model.biwu2->winId, "");
}

TEST_F(WeeklyArenaModelsTest, AByeIsDataAndBadMatchesOfEveryRoundMakeOneLine) {
  XueZhanBiWuModel& model = *models->xueZhanBiWuModel;
  // A bye: the side without a player comes without a card.
  Json bye = Match(2, "c", "", "c");
  bye.erase("h");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, "a", "b", "a"), bye}, {Match(1, "a", "c", "")}, {}, {}, nullptr)));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  // The missing card is no fault here because the id of that side, "c" in the match, is empty.
  EXPECT_EQ(model.GetBiWuVo(32, 2)->roleVo1->roleId, "c");
  EXPECT_EQ(XueZhanBiWuModel::GetBiWuRoleVo(*model.GetBiWuVo(32, 2), false), nullptr);

  // Bad matches in two rounds and a card with a bad hero: one line for the whole message.
  Json noIndex = Match(3, "d", "e", "");
  noIndex.erase("i");
  Json noCard = Match(4, "f", "g", "");
  noCard.erase("g");
  Json badHero = Match(1, "h", "j", "");
  // The first "g" is the card of side 1, the second that card's list of heroes. The 7 is not a
  // hero object.
  badHero["g"]["g"].push_back(7);
  ASSERT_TRUE(Dispatch(Bracket({noIndex, noCard}, {noIndex, badHero}, {}, {}, nullptr)));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  // The counts run over all rounds together: the two copies of noIndex are skipped, noCard and
  // badHero are read in part, 4 matches in all. Only the first of each kind is described.
  EXPECT_TRUE(log.Contains("match of \"biwu32\" 0 skipped: key \"i\" missing (2 of 4 matches skipped); match of "
                           "\"biwu32\" 1: key \"g\" missing (2 of 4 matches read in part); the rest applied"));
  ASSERT_EQ(model.biwu16.size(), 1u);
  EXPECT_EQ(model.biwu16[0]->roleVo1->heros.size(), 1u) << "the readable hero is kept";
}

TEST_F(WeeklyArenaModelsTest, TheHandicapCountsTheNewestRunOfWins) {
  XueZhanBiWuModel& model = *models->xueZhanBiWuModel;
  EXPECT_EQ(model.xueruoPercent, 5);
  EXPECT_EQ(model.GetLastWinNum("B"), 0);
  // The newest winner is at the end. The count runs back from there and stops at another id, so
  // A's older win counts for nothing.
  model.winIds = {"A", "B", "B", "B"};
  EXPECT_EQ(model.GetLastWinNum("B"), 3);
  EXPECT_EQ(model.GetLastWinNum("A"), 0);
  model.winIds = {"A"};
  model.winIds.insert(model.winIds.end(), 25, "B");
  // The run is 25 wins long but counts as 18, so the result is not the true length of a long run.
  EXPECT_EQ(model.GetLastWinNum("B"), 18);
}

TEST_F(WeeklyArenaModelsTest, OwnRecordsAreRebuiltAndKeepTheDefaultOfAKeyTheyCannotGive) {
  auto record = [](const std::string& roleId, int64_t time) {
    return Json{{"a", 30001}, {"b", "N"}, {"c", 9},    {"d", roleId}, {"e", 5000},
                {"f", 20},    {"g", 1},   {"h", time}, {"i", true},   {"j", 3}};
  };
  Json bad = record("z", 1);
  bad["i"] = "no";
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch({{"pd", 1103}, {"a", {record("r1", 1700000000000), bad, 7, record("r2", 2)}}}));
  // Records are numbered by their place in the message. A bad key costs that key alone, whereas an
  // entry that is no object is dropped, so r2, sent fourth, ends up third in cells.
  EXPECT_TRUE(log.Contains("XueZhanZhanJiModel.Update: response 1103: record 1: key \"i\": not true or false"));
  EXPECT_TRUE(log.Contains("XueZhanZhanJiModel.Update: response 1103: record 2 skipped: not a JSON object"));
  auto& cells = models->xueZhanZhanJiModel->cells;
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->time, 1700000000000);
  EXPECT_TRUE(cells[0]->suo);
  EXPECT_FALSE(cells[1]->suo) << "a new record keeps the default";
  EXPECT_EQ(cells[2]->roleId, "r2");
  // An empty list is a valid message and empties the records. cells refers to the model's own
  // list, so it shows the change.
  ASSERT_TRUE(Dispatch({{"pd", 1103}, {"a", Json::array()}}));
  EXPECT_TRUE(cells.empty());
}

}  // namespace
}  // namespace Veyrun
