/*
 * Feeds the contest's server messages through the booted model layer and checks what its models
 * hold afterwards. Dispatch returns whether the message's event was raised, so false means it was
 * refused. The rule under test is that a message is applied as far as it can be read: an
 * unreadable key keeps its old value and is logged, while a message without the key that names its
 * target or operation changes nothing. Builders make a full message, which a test then cuts down.
 * The clock is the fixture's `now`.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "CompetitiveFixture.h"
#include "models/BatVideoRoleVo.h"
#include "models/BattleVideoModel.h"
#include "models/EmailVo.h"
#include "models/HeroVo.h"
#include "models/WeiMianZhanBattleModel.h"
#include "models/WeiMianZhanBiWuModel.h"
#include "models/WeiMianZhanEmailModel.h"
#include "models/WeiMianZhanLogModel.h"
#include "models/WeiMianZhanLogTimeModel.h"
#include "models/WeiMianZhanModel.h"
#include "models/WeiMianZhanOtherDataModel.h"
#include "models/WeiMianZhanZhanJiModel.h"
#include "models/XueZhanEmailModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Testing::ContestCard;
using Testing::HeroObject;
using Testing::MainSkill;
using Testing::ReplayText;
using Testing::WithReplays;
using Testing::WithTeams;

// Wall times at UTC+8.
constexpr int64_t kMarch10Noon = 1710043200000;
constexpr int64_t kMarch28 = 1711591200000;
// A day number that February lacks: stepping one month ahead must still land in February.
constexpr int64_t kJanuary31 = 1706662800000;
// 01:00 on the 28th at UTC+8 but still the 27th in UTC, so the expected January date comes out
// only if the day is taken at UTC+8.
constexpr int64_t kDecember28 = 1735318800000;

class ContestModelsTest : public Testing::CompetitiveModelsTest {
 protected:
  void SetUp() override {
    CompetitiveModelsTest::SetUp();
    // Set after the base SetUp, which installs a clock that returns `now` at each call. A test
    // moves the date by assigning `now` again.
    now = kMarch10Noon;
  }
};

// ---- Own state and schedule ----

Json OwnRecord() {
  // WithTeams adds heroes 11 and 12 and three teams: power 1000, 2000 and 3000, main skills 60001
  // to 60003, and hero 11 in cell 0, 1 and 2 of teams 1, 2 and 3.
  Json own = {{"a", true}, {"b", 1200}, {"c", 4}, {"d", {1, 2}}, {"f", true}, {"g", 7}, {"h", {1, 2, 1}}, {"i", 1500}};
  return WithTeams(std::move(own), {11, 12}, 1000);
}

Json ContestData(Json own = OwnRecord()) {
  return {{"pd", 1134}, {"a", 9}, {"b", 3}, {"c", true}, {"e", 42}, {"d", std::move(own)}};
}

TEST_F(ContestModelsTest, TheMonthsScheduleFollowsTheServerDate) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  struct Case {
    int64_t now;
    int32_t index;
    int32_t type;
    int64_t expected;
  };
  // `index` picks the part of the contest and `type` the phase within it. The rows that expect 0
  // ask for what does not exist: a fifth phase of 64, a third of 0, a phase 0 and an index 1. On
  // 10 March, index -1 with type 1 gives 13 March; on 28 March it gives 13 April.
  const Case cases[] = {
      {kMarch10Noon, -1, 1, 1710259200000},  // 13 March 00:00
      {kMarch10Noon, 2, 5, 1711555200000},   // 28 March 00:00
      {kMarch10Noon, 2, 9, 1711555200000},   // past the final's phases: the month's end
      {kMarch10Noon, 64, 2, 1711112100000},  // 22 March 20:55
      {kMarch10Noon, 32, 4, 1711199400000},  // 23 March 21:10
      {kMarch10Noon, 2, 1, 1711458600000},   // 26 March 21:10
      {kMarch28, -1, 1, 1712937600000},      // from the 28th: April's
      {kMarch28, 2, 5, 1714233600000},
      {kJanuary31, 64, 1, 1708531200000},   // 22 February
      {kDecember28, -1, 1, 1736697600000},  // 13 January of the next year
      {kMarch10Noon, 64, 5, 0},
      {kMarch10Noon, 0, 3, 0},
      {kMarch10Noon, -1, 0, 0},
      {kMarch10Noon, 1, 1, 0},
  };
  for (const Case& c : cases) {
    now = c.now;
    EXPECT_EQ(model._GetTargetTime(c.index, c.type), c.expected) << c.now << " (" << c.index << ", " << c.type << ")";
  }
}

TEST_F(ContestModelsTest, ScreensReadTheScheduleStoredAtTheLastSetTargetTime) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  // Nothing is computed on first read: until SetTargetTime has run, each stored time is 0.
  for (int32_t index : {-1, 0, 64, 32, 16, 8, 4, 2})
    for (int32_t type = 0; type <= 6; ++type) EXPECT_EQ(model.GetTargetTime(index, type), 0) << index << type;

  model.SetTargetTime();
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1710259200000);
  // A type past the last phase reads the last one: 7 becomes phase 2 for -1, and 5 becomes phase 4
  // for 64. _GetTargetTime itself gives 0 for (64, 5), so the two functions are not
  // interchangeable.
  EXPECT_EQ(model.GetTargetTime(-1, 7), model._GetTargetTime(-1, 2));
  EXPECT_EQ(model.GetTargetTime(0, 9), model._GetTargetTime(0, 2));
  EXPECT_EQ(model._GetTargetTime(64, 5), 0);
  EXPECT_EQ(model.GetTargetTime(64, 5), model._64Time4);
  EXPECT_EQ(model._64Time4, model._GetTargetTime(64, 4));
  EXPECT_EQ(model.GetTargetTime(16, 3), model._GetTargetTime(16, 3));
  EXPECT_EQ(model.GetTargetTime(2, 9), model._2Time5);
  EXPECT_EQ(model._2Time5, 1711555200000);
  EXPECT_EQ(model.GetTargetTime(1, 1), 0);

  // Across the 28th the stored month stays until the next call.
  now = kMarch28;
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1710259200000);
  model.SetTargetTime();
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1712937600000);
}

TEST_F(ContestModelsTest, Response1134OverwritesTheOwnStateAndKeepsTheBestPointsWithoutI) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  EXPECT_EQ(model.pos1, std::vector<int32_t>(20, 0));
  EXPECT_EQ(model.maxChallengeTime, 300);
  model.lianXuNum = 3;
  ASSERT_TRUE(Dispatch(ContestData()));
  EXPECT_EQ(model.index, 9);
  EXPECT_EQ(model.rank, 42);
  EXPECT_TRUE(model.baoming);
  EXPECT_EQ(model.saijiJiFen, 1200);
  EXPECT_EQ(model.saijiMaxJiFen, 1500);
  EXPECT_EQ(model.rewards, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(model.ya64, (std::vector<int32_t>{1, 2, 1}));
  ASSERT_EQ(model.heros.size(), 2u);
  EXPECT_EQ(model.heros[1]->index, 12);
  EXPECT_EQ(model.zhanli3, 3000);
  // The first hero index, 11, stands in cell 1 for team 2, as WithTeams places it; reading another
  // team's key would give 0 here.
  EXPECT_EQ(model.pos2[1], 11);
  ASSERT_EQ(model.skill2.size(), 1u);
  EXPECT_EQ(model.skill2[0].templateId, 60002);

  Json own = OwnRecord();
  // Without "i" the 1500 of the first message stays. The empty "h" is different: it is present, so
  // it clears the list. The hero list is replaced too, which leaves 13 alone.
  own.erase("i");
  own["h"] = Json::array();
  own["e"] = Json::array({HeroObject(1013, 13)});
  ASSERT_TRUE(Dispatch(ContestData(own)));
  EXPECT_EQ(model.saijiMaxJiFen, 1500);
  EXPECT_TRUE(model.ya64.empty());
  ASSERT_EQ(model.heros.size(), 1u);
  EXPECT_EQ(model.heros[0]->index, 13);
  EXPECT_EQ(model.lianXuNum, 3) << "screen-held fields are the screens'";
}

// The contest's own state has no ids: a key that cannot be read keeps its value, a hero that
// cannot be read (no index) is skipped, each with a log line; only a message that is no object
// is refused.
TEST_F(ContestModelsTest, APartialResponse1134AppliesWhatItCanRead) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  // `edit` spoils one key of an otherwise full message, `logged` is the tail of the expected log
  // line, and `check` looks at the model afterwards.
  struct Case {
    const char* label;
    std::function<void(Json& own, Json& message)> edit;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"own record without zone", [](Json& own, Json&) { own.erase("g"); }, "key \"d\": key \"g\" missing",
       [&] {
         EXPECT_EQ(model.zhanquID, 7);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"points as text", [](Json& own, Json&) { own["b"] = "9"; }, "key \"d\": key \"b\": not a 32-bit integer",
       [&] {
         EXPECT_EQ(model.saijiJiFen, 1200);
         EXPECT_EQ(model.todayTimes, 5);
       }},
      {"a team without main skills", [](Json& own, Json&) { own.erase("s3"); }, "key \"d\": key \"s3\" missing",
       [&] {
         ASSERT_EQ(model.skill3.size(), 1u);
         EXPECT_EQ(model.skill3[0].templateId, 60003);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"no own record", [](Json&, Json& m) { m.erase("d"); }, "key \"d\" missing",
       [&] {
         EXPECT_EQ(model.saijiJiFen, 1200);
         EXPECT_EQ(model.rank, 43);
       }},
      {"rank as a real", [](Json&, Json& m) { m["e"] = 1.5; }, "key \"e\": not a 32-bit integer",
       [&] {
         EXPECT_EQ(model.rank, 42);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"a hero without its index", [](Json& own, Json&) { own["e"][0].erase("b"); },
       "hero 0 skipped: key \"b\" missing",
       [&] {
         ASSERT_EQ(model.heros.size(), 1u);
         EXPECT_EQ(model.heros[0]->index, 12);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A full message first gives each case the same start: 1200 points, rank 42, 4 times. The
    // edited one carries 1300, 43 and 5, so a value tells which message it came from.
    ASSERT_TRUE(Dispatch(ContestData()));
    Json own = OwnRecord();
    own["b"] = 1300;
    own["c"] = 5;
    Json message = ContestData(own);
    message["e"] = 43;
    // The edit must work on `message["d"]`, because `own` was copied into the message above. A
    // case that erases "d" leaves its first argument dangling and so must not touch it.
    c.edit(message["d"], message);
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(message));
    EXPECT_TRUE(log.Contains(std::string("WeiMianZhanModel.Update: response 1134: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  // Update is called directly, since Dispatch needs an object to read "pd" from. The 1300 below is
  // what the last case left.
  EXPECT_FALSE(model.Update(Json::array({ContestData()})));
  EXPECT_TRUE(log.Contains("WeiMianZhanModel.Update: response 1134: not a JSON object; nothing changed"));
  EXPECT_EQ(model.saijiJiFen, 1300);
}

TEST_F(ContestModelsTest, InitBuZhenSendsTheThreeTeamsWithAtMostThreeMainSkills) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  model.pos1 = std::vector<int32_t>(20, 0);
  model.pos1[2] = 7;
  // Three cells, not 20: positions go out as they are, with no padding to full size.
  model.pos2 = {5, 0, 6};
  model.skill1.resize(4);
  // Four skills, 61 to 64, of which the fourth is cut. Team 3 has one and is filled up to 90, 0,
  // 0; team 2 has none and sends three zeros.
  for (int i = 0; i < 4; ++i) model.skill1[i].templateId = 61 + i;
  model.skill3.resize(1);
  model.skill3[0].templateId = 90;
  CaptureSends();
  model.InitBuZhen();
  ASSERT_EQ(sent.size(), 3u);
  struct Expected {
    int32_t sysId;
    std::vector<int32_t> heros;
    std::vector<int32_t> skills;
  };
  const Expected expected[] = {
      {620, model.pos1, {61, 62, 63}}, {621, {5, 0, 6}, {0, 0, 0}}, {622, model.pos3, {90, 0, 0}}};
  for (size_t i = 0; i < 3; ++i) {
    const Json pkt = Json::parse(sent[i]);
    EXPECT_EQ(pkt["pktId"], 34) << i;
    EXPECT_EQ(pkt["sysId"], expected[i].sysId) << i;
    EXPECT_EQ(pkt["heros"].get<std::vector<int32_t>>(), expected[i].heros) << i;
    EXPECT_EQ(pkt["skills"].get<std::vector<int32_t>>(), expected[i].skills) << i;
    EXPECT_EQ(pkt["bzName"], "") << i;
  }
}

TEST_F(ContestModelsTest, OtherPlayersCardsMergeByRoleId) {
  WeiMianZhanOtherDataModel& model = *models->weiMianZhanOtherDataModel;
  Json first = ContestCard("r1", 100, 10, {1, 2});
  first["pd"] = 1144;
  // Same role id, other points and heroes: the known card is updated instead of a second one
  // added, and its hero list is replaced, from 1 and 2 to 3.
  Json second = ContestCard("r1", 300, 10, {3});
  second["pd"] = 1144;
  Json other = ContestCard("r2", 50, 10);
  other["pd"] = 1144;
  ASSERT_TRUE(Dispatch(first));
  ASSERT_TRUE(Dispatch(second));
  ASSERT_TRUE(Dispatch(other));
  ASSERT_EQ(model.weiMianZhanRoleVos.size(), 2u);
  auto card = model.GetRoleVo("r1");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->saijiJiFen, 300);
  ASSERT_EQ(card->heros.size(), 1u);
  EXPECT_EQ(card->heros[0]->index, 3);
  EXPECT_EQ(model.GetRoleVo("r3"), nullptr);

  // A card merges by its role id: without one it changes nothing; a key that cannot be read
  // keeps its value (a new card its default).
  Json partial = ContestCard("r3", 1, 1);
  partial["pd"] = 1144;
  partial.erase("z2");
  Json noId = ContestCard("r4", 1, 1);
  noId["pd"] = 1144;
  noId.erase("d");
  Engine::LogRecorder log;
  EXPECT_TRUE(Dispatch(partial));
  EXPECT_FALSE(Dispatch(noId));
  EXPECT_TRUE(log.Contains("WeiMianZhanOtherDataModel.Update: response 1144: key \"z2\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains("WeiMianZhanOtherDataModel.Update: response 1144: key \"d\" missing; nothing changed"));
  ASSERT_EQ(model.weiMianZhanRoleVos.size(), 3u);
  // The new card has no "z2" to read and shows 0, while "z3" is read as 1 * 3.
  EXPECT_EQ(model.GetRoleVo("r3")->zhanli2, 0);
  EXPECT_EQ(model.GetRoleVo("r3")->zhanli3, 3);
}

// ---- Tournament ----

Json Match(int32_t index, int32_t rank, const std::string& id1, const std::string& id2, const std::string& winId,
           int32_t points1 = 0, int32_t points2 = 0) {
  // `rank` is the round and `index` the match's own number. An empty role id gives {} for its
  // card, which means that the side brings none.
  return {{"a", id1},
          {"b", 0},
          {"c", id2},
          {"d", 0},
          {"e", 3},
          {"f", 4},
          {"g", id1.empty() ? Json::object() : ContestCard(id1, points1, 10)},
          {"h", id2.empty() ? Json::object() : ContestCard(id2, points2, 10)},
          {"i", rank},
          {"j", index},
          {"k", winId},
          {"ya1", 0},
          {"ya2", 0}};
}

// `operate` 1 starts the bracket afresh, 2 merges into it. The default is 1, so a test that adds
// matches has to pass 2.
Json Bracket(std::vector<Json> matches, int32_t operate = 1) {
  return {{"pd", 1133}, {"operate", operate}, {"biwuList", std::move(matches)}, {"day", 5}};
}

std::vector<std::pair<std::string, int32_t>> Standings(WeiMianZhanBiWuModel& model) {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& card : model.GetRankList()) out.emplace_back(card->roleId, card->rank);
  return out;
}

TEST_F(ContestModelsTest, StandingsRankEachPlayerByTheLastRoundWon) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  // p2 and p4 are equal in every key: they keep their bracket order.
  ASSERT_TRUE(Dispatch(Bracket({
      Match(1, 64, "p1", "p2", "p1", 5, 1),
      Match(2, 64, "p3", "p4", "p3", 9, 1),
      Match(3, 64, "p5", "p6", "p5", 8, 2),
      Match(4, 64, "p7", "p8", "p7", 1, 0),
      Match(5, 32, "p1", "p3", "p1"),
      Match(6, 32, "p5", "p7", "p7"),
      Match(7, 2, "p1", "p7", "p7"),
  })));
  EXPECT_EQ(model.day, 5);
  EXPECT_EQ(model.biwu64.size(), 4u);
  EXPECT_EQ(model.biwu2->index, 7);
  // p7 won the final and gets 0, p1 lost it and gets 1. p3 and p5 won once and then lost in the
  // round of 32; p3 comes first with 9 points against 8. Those beaten in the round of 64 follow by
  // points: p6 with 2, p2 and p4 with 1, p8 with 0.
  EXPECT_EQ(Standings(model),
            (std::vector<std::pair<std::string, int32_t>>{
                {"p7", 0}, {"p1", 1}, {"p3", 32}, {"p5", 32}, {"p6", 64}, {"p2", 64}, {"p4", 64}, {"p8", 64}}));

  // The last four before the final and third place arrive.
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "a", "b", "a"), Match(2, 8, "a", "c", "a"), Match(3, 3, "", "", "")})));
  // a won in round 8 and so stands at 4. c appears in no round-of-64 match and is not listed, and
  // the third-place match with empty ids adds nobody.
  EXPECT_EQ(Standings(model), (std::vector<std::pair<std::string, int32_t>>{{"a", 4}, {"b", 64}}));
}

TEST_F(ContestModelsTest, AKnownMatchIsReadInPlaceAndKeepsItsRound) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "p1", "p2", ""), Match(2, 64, "p3", "p4", "")})));
  auto match = model.GetBiWuVo(1);
  ASSERT_TRUE(match);
  // Held to compare identity later: a merge must fill these same objects, so that a holder of a
  // match or card sees the new values.
  auto card1 = match->roleVo1;
  auto card2 = match->roleVo2;

  Json again = Match(1, 64, "p1", "p2", "p1");
  again["g"] = ContestCard("p1", 7, 10, {21, 22});
  again["h"] = Json::object();  // an empty side: the card stays
  again["e"] = 40;
  ASSERT_TRUE(Dispatch(Bracket({again}, 2)));
  EXPECT_EQ(model.GetBiWuVo(1), match);
  EXPECT_EQ(match->roleVo1, card1);
  EXPECT_EQ(match->roleVo2, card2);
  EXPECT_EQ(match->winId, "p1");
  EXPECT_EQ(match->yazhuRenShu1, 40);
  ASSERT_EQ(card1->heros.size(), 2u);
  EXPECT_EQ(card1->heros[0]->index, 21);
  EXPECT_EQ(card2->roleId, "p2");
  EXPECT_EQ(model.biwuList.size(), 2u);
  EXPECT_EQ(model.biwu64.size(), 2u);

  ASSERT_TRUE(Dispatch(Bracket({again}, 2)));
  EXPECT_EQ(card1->heros.size(), 2u) << "a repeat brings no duplicate heroes";

  // Operate 1 throws away the old bracket, the round lists included; match 9 is the one left.
  ASSERT_TRUE(Dispatch(Bracket({Match(9, 64, "x", "y", "")})));
  EXPECT_EQ(model.GetBiWuVo(1), nullptr);
  EXPECT_EQ(model.biwu64.size(), 1u);
  EXPECT_EQ(WeiMianZhanBiWuModel::GetBiWuRoleVo(*model.GetBiWuVo(9), true)->roleId, "x");
}

TEST_F(ContestModelsTest, ABadMatchIsSkippedAndABadBracketChangesNothing) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "p1", "p2", "")})));
  // "j" is what a match is merged by, so a match without it cannot be placed and is skipped. A
  // card without "z1" loses just that number.
  Json noIndex = Match(2, 64, "p3", "p4", "");
  noIndex.erase("j");
  Json badCard = Match(3, 64, "p5", "p6", "");
  badCard["g"].erase("z1");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Bracket({noIndex, badCard, Match(4, 32, "p1", "p7", "")}, 2)));
  EXPECT_TRUE(log.Contains("WeiMianZhanBiWuModel.Update: response 1133: match 0 skipped: key \"j\" missing"));
  EXPECT_TRUE(log.Contains("match 1: key \"g\": key \"z1\" missing; the rest applied"));
  EXPECT_EQ(model.biwuList.size(), 3u);
  EXPECT_EQ(model.GetBiWuVo(3)->roleVo1->zhanli1, 0) << "a new card keeps the default";
  EXPECT_EQ(model.biwu32.size(), 1u);

  // Without "day" the rest applies; without "operate" nothing does.
  Json noDay = Bracket({Match(5, 16, "p1", "p9", "")}, 2);
  noDay.erase("day");
  model.day = 2;
  EXPECT_TRUE(Dispatch(noDay));
  EXPECT_EQ(model.day, 2);
  EXPECT_EQ(model.biwuList.size(), 4u);
  // Its operate was 1, which would have emptied the bracket; the message has to be refused before
  // that happens.
  Json noOperate = Bracket({});
  noOperate.erase("operate");
  EXPECT_FALSE(Dispatch(noOperate));
  EXPECT_TRUE(log.Contains("WeiMianZhanBiWuModel.Update: response 1133: key \"operate\" missing; nothing changed"));
  EXPECT_EQ(model.biwuList.size(), 4u) << "a rejected start afresh clears nothing";
}

// ---- Fights and replays ----

Json Fight(int32_t code, bool withPoints) {
  // The three replays are won by camp 1, 2 and 1, so a mix-up of the second with another would
  // show. The points are optional keys.
  Json fight = {{"pd", code}, {"a", 26}, {"b", 2}};
  fight = WithReplays(std::move(fight), "me", "them");
  if (withPoints) {
    fight["f"] = 1000;
    fight["g"] = 15;
    fight["h"] = 1100;
    fight["i"] = -15;
  }
  return fight;
}

TEST_F(ContestModelsTest, AFightKeepsItsThreeReplaysAndThePointsOnlyWhenSent) {
  WeiMianZhanBattleModel& own = *models->weiMianZhanBattleModel;
  // The same class a second time, fed by 1145 where the other is fed by 1131. Neither message may
  // touch the other's fight.
  WeiMianZhanBattleModel& replays = *models->weiMianZhanBiWuBattleModel;
  ASSERT_TRUE(Dispatch(Fight(1131, true)));
  EXPECT_EQ(own.winCamp, 2);
  ASSERT_TRUE(own.battle1 && own.battle2 && own.battle3);
  EXPECT_EQ(own.battle2->winCamp, 2);
  EXPECT_EQ(own.battle3->roleVo_B->roleId, "them");
  EXPECT_EQ(own.defenceGetJiFen, -15);

  Json next = Fight(1131, false);
  next["b"] = 1;
  ASSERT_TRUE(Dispatch(next));
  EXPECT_EQ(own.winCamp, 1);
  // A fight without points leaves those of the fight before in place, while winCamp is renewed.
  EXPECT_EQ(own.attackJiFen, 1000);
  EXPECT_EQ(own.defenceGetJiFen, -15);

  ASSERT_TRUE(Dispatch(Fight(1145, false)));
  ASSERT_TRUE(replays.battle1);
  EXPECT_EQ(replays.winCamp, 2);
  EXPECT_EQ(replays.attackJiFen, 0);
  EXPECT_NE(replays.battle1, own.battle1);
}

TEST_F(ContestModelsTest, AReplayThatCannotBeReadKeepsItsPlaceAndTheRestOfTheFightApplies) {
  WeiMianZhanBattleModel& own = *models->weiMianZhanBattleModel;
  std::string deep = "{\"a\":";
  // 70 open brackets that are never closed: the depth limit has to stop the reader before the text
  // ends, or the log would name broken JSON instead.
  for (int i = 0; i < 70; ++i) deep += "[";
  struct Case {
    const char* label;
    const char* key;
    Json value;
    const char* logged;
  };
  Json noSide = Testing::ReplayRecord("me", "them");
  noSide.erase("f");
  const Case cases[] = {
      {"not JSON", "e", "{\"a\":", "key \"e\": replay refused: not JSON text, so that replay is kept"},
      {"not an object", "d", "[1]", "key \"d\": replay refused, so that replay is kept"},
      {"too deep", "c", deep, "nested deeper than"},
      {"an object, not text", "c", Testing::ReplayRecord("me", "them"),
       "key \"c\": not a text, so that replay is kept"},
      {"missing", "d", nullptr, "key \"d\" missing, so that replay is kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Dispatch(Fight(1131, true)));
    // Copies of the pointers keep the old replays alive, so an equal pointer below means the same
    // object and not a reused address.
    const std::shared_ptr<BattleVideoModel> kept[] = {own.battle1, own.battle2, own.battle3};
    Json next = Fight(1131, true);
    next["b"] = 1;
    next["f"] = 5;
    if (c.value.is_null())
      next.erase(c.key);
    else
      next[c.key] = c.value;
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(next));
    EXPECT_TRUE(log.Contains("WeiMianZhanBattleModel.Update: response 1131")) << c.label;
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    const std::shared_ptr<BattleVideoModel> now[] = {own.battle1, own.battle2, own.battle3};
    // Turns the key into a slot: "c" is 0, "d" is 1, "e" is 2. The loop then wants the old pointer
    // in that slot and new ones in the other two.
    const int kept_at = c.key[0] - 'c';
    for (int i = 0; i < 3; ++i) EXPECT_EQ(now[i] == kept[i], i == kept_at) << i;
    EXPECT_EQ(own.winCamp, 1);
    EXPECT_EQ(own.attackJiFen, 5);
  }
  // A replay the battle's reader takes, though its side B is missing: the rest of the record
  // is read and side B stays as a new record leaves it.
  Json next = Fight(1131, true);
  next["e"] = noSide.dump();
  ASSERT_TRUE(Dispatch(next));
  ASSERT_TRUE(own.battle3);
  EXPECT_EQ(own.battle3->roleVo_A->roleId, "me");
  EXPECT_FALSE(own.battle3->roleVo_B);
}

TEST_F(ContestModelsTest, APastMatchShowsItsReplaysWithTheWinnersSide) {
  WeiMianZhanBattleModel& model = *models->weiMianZhanBiWuBattleModel;
  WeiMianZhanBiWuLogVo log;
  Models::ContestReplays replays;
  ASSERT_TRUE(Models::ReadContestReplays(WithReplays(Json::object(), "a", "b"), "test", replays, nullptr));
  log.battle1 = replays[0];
  log.battle2 = replays[1];
  log.battle3 = replays[2];
  // Side A is "a" in these replays. Its win gives camp 1; another id gives 2, and so does an empty
  // one.
  for (const auto& [winId, camp] : std::vector<std::pair<std::string, int32_t>>{{"a", 1}, {"b", 2}, {"", 2}}) {
    log.winId = winId;
    model.SetBiWuLog(log);
    EXPECT_EQ(model.winCamp, camp) << winId;
    EXPECT_EQ(model.battle2, replays[1]);
  }
}

// ---- Past months ----

Json MatchLog(int32_t rank, int32_t index, const std::string& a, const std::string& b, const std::string& winner) {
  // The record's own keys name just the winner; the ids and names of both players come from the
  // sides of the replays, such as "Side B" for B.
  return WithReplays({{"a", rank}, {"b", winner}, {"f", index}}, a, b);
}

Json Month(int32_t jie, std::vector<Json> logs) {
  return {{"pd", 1135}, {"index", jie}, {"time", 1700000000000}, {"logs", std::move(logs)}};
}

TEST_F(ContestModelsTest, APastMonthRanksTheFinalistsFirstWhateverTheOrderOfArrival) {
  WeiMianZhanLogModel& model = *models->weiMianZhanLogModel;
  const std::vector<Json> logs = {
      MatchLog(8, 12, "G", "C", "C"), MatchLog(4, 5, "B", "D", "B"),  MatchLog(8, 11, "B", "F", "B"),
      MatchLog(3, 4, "C", "D", "C"),  MatchLog(8, 13, "D", "H", "D"), MatchLog(2, 1, "A", "B", "A"),
      MatchLog(8, 10, "A", "E", "A"), MatchLog(4, 6, "A", "C", "A"),
  };
  ASSERT_TRUE(Dispatch(Month(3, logs)));
  // The same month again: it must be refilled, not added or doubled, hence one log and still eight
  // matches below.
  ASSERT_TRUE(Dispatch(Month(3, logs)));
  ASSERT_EQ(model.logs.size(), 1u);
  auto month = model.GetLog(3);
  ASSERT_TRUE(month);
  std::vector<std::pair<std::string, int32_t>> standings;
  for (const auto& line : month->rankList) standings.emplace_back(line->roleId, line->rank);
  // The final and the third-place match give ranks 1 to 4. The four beaten in round 8 follow in
  // match order, 10 to 13: E, F, G, H, though G's match arrived first.
  EXPECT_EQ(standings, (std::vector<std::pair<std::string, int32_t>>{
                           {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}, {"H", 8}}));
  EXPECT_EQ(month->rankList[1]->roleName, "Side B");

  const WeiMianZhanBiWuModel& bracket = *month->biwuModel;
  ASSERT_EQ(bracket.biwuList.size(), 8u);
  EXPECT_EQ(bracket.biwu8.size(), 4u);
  EXPECT_EQ(bracket.biwu4.size(), 2u);
  EXPECT_EQ(bracket.biwu2->index, 1);
  EXPECT_EQ(bracket.biwu2->winId, "A");
  EXPECT_EQ(bracket.biwu2->roleVo2->roleId, "B");
  ASSERT_TRUE(bracket.biwu3->log);
  EXPECT_EQ(bracket.biwu3->log->index, 4);
  EXPECT_EQ(bracket.biwu8[0]->roleId1, "A") << "the round filed in match order";
  EXPECT_EQ(model.GetLog(4), nullptr);
}

TEST_F(ContestModelsTest, APastMonthKeepsWhatItsMatchesCanGive) {
  WeiMianZhanLogModel& model = *models->weiMianZhanLogModel;
  Json badReplay = MatchLog(2, 1, "A", "B", "A");
  badReplay["d"] = "nope";
  Json noRank = MatchLog(3, 2, "C", "D", "C");
  noRank.erase("a");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Month(5, {noRank, badReplay})));
  EXPECT_TRUE(log.Contains("WeiMianZhanLogModel.Update: response 1135: match 0: key \"a\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains("match 1: key \"d\": replay refused: not JSON text, so that replay is kept"));
  ASSERT_TRUE(model.GetLog(5));
  const auto& battles = model.GetLog(5)->battles;
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0]->rank, 0) << "a new match keeps the default";
  EXPECT_FALSE(battles[0]->winId.empty());
  EXPECT_TRUE(battles[1]->battle1 && battles[1]->battle3);
  // The log says the replay is kept, but a new match has none yet, so its slot stays null; the
  // other two are filled.
  EXPECT_FALSE(battles[1]->battle2);

  // The month it fills is named by "index": without it nothing changes.
  Json noMonth = Month(6, {MatchLog(2, 1, "A", "B", "A")});
  noMonth.erase("index");
  EXPECT_FALSE(Dispatch(noMonth));
  EXPECT_TRUE(log.Contains("WeiMianZhanLogModel.Update: response 1135: key \"index\" missing; nothing changed"));
  EXPECT_EQ(model.logs.size(), 1u);
}

TEST_F(ContestModelsTest, OwnRecordsAndPastMonthsAreRebuiltEachTime) {
  Json record =
      WithReplays({{"a", 26}, {"b", 1}, {"f", 1}, {"g", 2}, {"h", 3}, {"i", 4}, {"j", 1700000000001}}, "me", "x");
  Json noTime = record;
  noTime.erase("j");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch({{"pd", 1143}, {"logs", {record, noTime, record}}}));
  EXPECT_TRUE(
      log.Contains("WeiMianZhanZhanJiModel.Update: response 1143: record 1: key \"j\" missing; the rest applied"));
  // A reference to the model's own list, so after the next message it shows the rebuilt content,
  // two records instead of three.
  auto& records = models->weiMianZhanZhanJiModel->logs;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->time, 1700000000001);
  EXPECT_EQ(records[1]->time, 0);
  EXPECT_EQ(records[0]->defenceGetJiFen, 4);
  EXPECT_EQ(records[2]->battle3->roleVo_B->roleId, "x");
  Json badReplay = record;
  // Valid JSON but not an object, which the replay reader refuses as well.
  badReplay["e"] = "[]";
  EXPECT_TRUE(Dispatch({{"pd", 1143}, {"logs", {record, badReplay}}}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1]->battle3) << "a new record's replay that cannot be read stays empty";
  EXPECT_TRUE(records[1]->battle2);

  // "a" names the month: the second entry lacks it and is skipped, whereas the third lacks just
  // "b" and gets start time 0.
  ASSERT_TRUE(Dispatch({{"pd", 1137}, {"logs", {{{"a", 1}, {"b", 5}}, {{"b", 6}}, {{"a", 2}}, {{"a", 3}, {"b", 7}}}}}));
  EXPECT_TRUE(log.Contains("WeiMianZhanLogTimeModel.Update: response 1137: month 1 skipped: key \"a\" missing"));
  auto& months = *models->weiMianZhanLogTimeModel;
  ASSERT_EQ(months.logs.size(), 3u);
  EXPECT_EQ(months.GetLog(3)->startTime, 7);
  EXPECT_EQ(months.GetLog(2)->startTime, 0);
  ASSERT_TRUE(Dispatch({{"pd", 1137}, {"logs", Json::array()}}));
  EXPECT_TRUE(months.logs.empty());
}

// ---- Mail ----

TEST_F(ContestModelsTest, MailMergesOrRemovesAndTheTotalsFollowEveryMessage) {
  WeiMianZhanEmailModel& model = *models->weiMianZhanEmailModel;
  // Gives the four totals "a" to "d" as base to base + 3, so with 20 the first reads 20 and the
  // last 23.
  auto message = [](int32_t operate, Json emails, int32_t base) {
    return Json{{"pd", 1132},    {"operate", operate}, {"emails", std::move(emails)}, {"a", base}, {"b", base + 1},
                {"c", base + 2}, {"d", base + 3}};
  };
  ASSERT_TRUE(Dispatch(message(1, {{{"a", 1}, {"b", 4}, {"c", "Win"}}, {{"a", 2}, {"b", 5}}}, 10)));
  // Operate 2 removes, and mail 9 is not there: both mails stay, yet the totals move on from 10 to
  // 20.
  ASSERT_TRUE(Dispatch(message(2, Json::array({Json{{"a", 9}}}), 20)));
  EXPECT_EQ(model.cells.size(), 2u);
  EXPECT_EQ(model.yazhuTime, 20);
  EXPECT_EQ(model.jianglizuanshi, 23);
  EXPECT_EQ(model.GetEmail(1)->title, "Win");
  ASSERT_EQ(model.GetEmails(5).size(), 1u);
  ASSERT_TRUE(Dispatch(message(3, Json::array(), 30)));
  EXPECT_EQ(model.yazhuSuccess, 31);
  ASSERT_TRUE(Dispatch(message(2, Json::array({Json{{"a", 1}}}), 30)));
  EXPECT_EQ(model.GetEmail(1), nullptr);

  // A total or the mails the message cannot give keep their values; without "operate" nothing
  // changes.
  Json noTotal = message(1, Json::array({Json{{"a", 7}}}), 40);
  noTotal.erase("c");
  Engine::LogRecorder log;
  EXPECT_TRUE(Dispatch(noTotal));
  EXPECT_TRUE(log.Contains("WeiMianZhanEmailModel.Update: response 1132: key \"c\" missing; the rest applied"));
  // 32 is 30 + 2 from the message before; this one would have made it 42. The mail and the first
  // total still came in.
  EXPECT_EQ(model.yazhuzuanshi, 32);
  EXPECT_EQ(model.yazhuTime, 40);
  EXPECT_NE(model.GetEmail(7), nullptr);
  Json noMails = message(1, nullptr, 50);
  noMails.erase("emails");
  EXPECT_TRUE(Dispatch(noMails));
  EXPECT_EQ(model.yazhuTime, 50);
  Json noOperate = message(1, Json::array({Json{{"a", 8}}}), 60);
  noOperate.erase("operate");
  // "operate" says whether mails come or go, so without it even the readable totals are left: 50
  // stays, not 60.
  EXPECT_FALSE(Dispatch(noOperate));
  EXPECT_EQ(model.GetEmail(8), nullptr);
  EXPECT_EQ(model.yazhuTime, 50);

  // The weekly arena's box is the same class under its own code.
  Json arena = message(1, Json::array({Json{{"a", 3}}}), 50);
  // Code 1102 goes to the other box: mail 3 lands there and not in the contest's. The second mail
  // has no "a" and is skipped.
  arena["pd"] = 1102;
  arena["emails"].push_back(Json{{"b", 1}});
  ASSERT_TRUE(Dispatch(arena));
  EXPECT_TRUE(log.Contains("XueZhanEmailModel.Update: response 1102: mail 1 skipped"));
  EXPECT_EQ(models->xueZhanEmailModel->yazhuTime, 50);
  EXPECT_NE(models->xueZhanEmailModel->GetEmail(3), nullptr);
  EXPECT_EQ(model.GetEmail(3), nullptr);
}

}  // namespace
}  // namespace Veyrun
