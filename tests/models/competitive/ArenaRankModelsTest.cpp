/*
 * Checks how the arena and ranking models rebuild themselves from server messages, and what they
 * keep when part of a message cannot be read. Small builders make complete messages, and a test
 * then removes or spoils single keys before calling Update. Neither model merges its list: a list
 * that arrives takes the place of the old one, while a missing list leaves the old one standing.
 * The expected log lines name the path to the bad key, down to a hero inside an opponent. The last
 * test sends both messages through the data pool instead of calling the models.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelsFixture.h"
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/RankModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// A hero record with every key a message always carries.
Json Hero(int32_t templateId, int32_t index) {
  Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
      "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
  // The zeros in the literal are placeholders. "a" carries the template id and "b" the index, and
  // without the index the hero is skipped on reading.
  hero["a"] = templateId;
  hero["b"] = index;
  return hero;
}

// Builds an opponent with two heroes whose indexes 7 and 9 are the nonzero entries of the position
// list "g". The points go into "a" and the role id into "d"; the other values are the same for all
// opponents, so tests tell them apart by these two.
Json Opponent(const std::string& roleId, int32_t jifen) {
  Json role = Json::parse(R"({"a":0,"b":"Rin","c":40,"d":"","e":12345,"f":3,"g":[0,7,0,0,0,9],
      "h":[],"i":[{"a":60011,"b":2}]})");
  role["a"] = jifen;
  role["d"] = roleId;
  role["h"].push_back(Hero(1001, 7));
  role["h"].push_back(Hero(1002, 9));
  return role;
}

// The counters have distinct values (5, 2, 4, 1500, 3) so that two keys read into each other's
// fields would show. Later tests rely on winTime being 5 unless they change it.
Json ArenaMessage(std::vector<Json> roles) {
  Json msg = Json::parse(R"({"pd":1012,"roleList":[],"winTime":5,"jjcReward":"1|0|200","todayReward":true,
      "todayAttackTimes":3,"winIds":["r1"],"lastFlashTime":1700000000123,"loseTime":2,"linkWinTime":4,
      "lastJiFen":1500})");
  for (Json& r : roles) msg["roleList"].push_back(std::move(r));
  return msg;
}

// Returns the ids in list order, which lets one comparison check the count, the order and the
// replacement of the list.
std::vector<std::string> RoleIds(const PVPModel& m) {
  std::vector<std::string> ids;
  for (const auto& r : m.roleList) ids.push_back(r->roleId);
  return ids;
}

TEST(PVPModelTest, AMessageRebuildsTheArenaAndKeepsTheChallengeFields) {
  PVPModel model;
  // This field and the next belong to a challenge in progress and occur in no message. They are
  // set by hand here and must outlive both updates.
  model.lastPVPJifen = 1400;
  model.nowPVPRoleVo = std::make_shared<PVPRoleVo>();
  ASSERT_TRUE(model.Update(ArenaMessage({Opponent("r1", 1600), Opponent("r2", 1550)})));

  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(std::tie(model.winTime, model.loseTime, model.linkWinTime, model.lastJiFen, model.todayAttackTimes),
            std::make_tuple(5, 2, 4, 1500, 3));
  EXPECT_TRUE(model.todayReward);
  EXPECT_EQ(model.jjcReward, "1|0|200");
  EXPECT_EQ(model.winIds, (std::vector<std::string>{"r1"}));
  // A millisecond time far above the 32-bit range, so it has to be read and kept as a 64-bit
  // value.
  EXPECT_EQ(model.lastFlashTime, 1700000000123);
  EXPECT_TRUE(model.CheckTime());

  const PVPRoleVo& r1 = *model.roleList[0];
  EXPECT_EQ(std::tie(r1.jifen, r1.roleName, r1.level, r1.zhanli, r1.templateId),
            std::make_tuple(1600, std::string("Rin"), 40, 12345, 3));
  EXPECT_EQ(r1.poses, (std::vector<int32_t>{0, 7, 0, 0, 0, 9}));
  ASSERT_EQ(r1.heros.size(), 2u);
  // Update puts the camp in; the message has no key for it. Heroes read for a ranking stay at 0,
  // as the ranking test shows.
  for (const auto& hero : r1.heros) EXPECT_EQ(hero->camp, 1) << "another player's hero";
  EXPECT_EQ(r1.heros[1]->index, 9);
  ASSERT_EQ(r1.skills.size(), 1u);
  // The message gives a skill just its id and level, so open must be set while reading.
  EXPECT_EQ(std::tie(r1.skills[0].templateId, r1.skills[0].level, r1.skills[0].open), std::make_tuple(60011, 2, true));

  Json next = ArenaMessage({Opponent("r3", 1700)});
  // A list sent empty clears the held one. That differs from a missing list, which leaves it
  // alone.
  next["winIds"] = Json::array();
  ASSERT_TRUE(model.Update(next));
  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r3"})) << "replaced, not merged";
  EXPECT_TRUE(model.winIds.empty());
  EXPECT_EQ(model.lastPVPJifen, 1400);
  EXPECT_NE(model.nowPVPRoleVo, nullptr);
}

TEST(PVPModelTest, AnOpponentKeepsWhatItCanReadAndAHeroWithoutIndexLeavesTheRestOfItsTeam) {
  Json noRoleId = Opponent("r1", 1600);
  noRoleId.erase("d");
  Json badHeroes = Opponent("r2", 1550);
  // Two different losses in one team: hero 0 lacks its attributes and is kept with an empty list,
  // hero 1 lacks its index and is dropped.
  badHeroes["h"][0].erase("attProVos");
  badHeroes["h"][1].erase("b");
  Json noSkills = Opponent("r3", 1500);
  noSkills.erase("i");
  PVPModel model;
  Engine::LogRecorder log;
  ASSERT_TRUE(model.Update(ArenaMessage({noRoleId, badHeroes, noSkills, Opponent("r4", 1400)})));
  // All four opponents survive. The first has an empty id because it is a new record and falls
  // back to the default; an opponent is not skipped for lacking its id, unlike a hero for lacking
  // its index.
  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"", "r2", "r3", "r4"}));
  EXPECT_EQ(model.roleList[0]->jifen, 1600);
  const PVPRoleVo& r2 = *model.roleList[1];
  ASSERT_EQ(r2.heros.size(), 1u);
  EXPECT_EQ(r2.heros[0]->index, 7);
  EXPECT_TRUE(r2.heros[0]->atts.empty());
  EXPECT_TRUE(model.roleList[2]->skills.empty());
  // The expected lines give the path from the outside in. A line ends in "the rest applied" when a
  // field is lost, and says "skipped" when the whole element is.
  EXPECT_TRUE(log.Contains("response 1012: key \"roleList\" element 0: key \"d\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains(
      "response 1012: key \"roleList\" element 1: key \"h\" element 0: key \"attProVos\" missing; the rest applied"));
  EXPECT_TRUE(
      log.Contains("response 1012: key \"roleList\" element 1: key \"h\" element 1 skipped: key \"b\" missing"));
  EXPECT_TRUE(log.Contains("response 1012: key \"roleList\" element 2: key \"i\" missing"));
}

// Carries just the plain keys: role id, strength, team, boss damage and title are all left out, so
// tests can add the optional ones they need. The points in "e" exceed 32 bits on purpose.
Json Entry(int32_t rank) {
  Json entry = Json::parse(R"({"a":0,"b":4,"c":"Mio","d":55,"e":9000000000})");
  entry["a"] = rank;
  return entry;
}

// Takes the player's own entry apart from the list, as the message holds them under two keys. The
// ranking type is 1 unless given, so a test that sends 2 can see whether it was taken.
Json RankMessage(Json me, std::vector<Json> entries, int32_t rankType = 1) {
  Json msg = Json::object();
  msg["pd"] = 1041;
  msg["rankType"] = rankType;
  msg["meRank"] = std::move(me);
  msg["roleList"] = Json::array();
  for (Json& e : entries) msg["roleList"].push_back(std::move(e));
  return msg;
}

TEST(RankModelTest, TeamListsAreAbsentUnlessSentAndEmptyWhenSentEmpty) {
  Json full = Entry(1);
  full["k"] = "r7";
  full["f"] = 4321;
  full["g"] = Json::array({3, 0, 5});
  full["h"] = Json::array({Hero(1001, 3), Hero(1002, 5)});
  full["i"] = Json::parse(R"([{"a":60021,"b":1}])");
  // The second team is sent as three empty lists, to be told apart from a team that is not sent at
  // all.
  full["g2"] = Json::array();
  full["h2"] = Json::array();
  full["i2"] = Json::array();
  RankModel model;
  ASSERT_TRUE(model.Update(RankMessage(Entry(9), {full, Entry(2)}, 2)));
  EXPECT_EQ(model.rankType, 2);
  ASSERT_EQ(model.ranks.size(), 2u);

  const RankVo& first = *model.ranks[0];
  EXPECT_EQ(
      std::tie(first.rank, first.templateId, first.roleId, first.roleName, first.level, first.jifen, first.zhanli),
      std::make_tuple(1, 4, std::string("r7"), std::string("Mio"), 55, int64_t{9000000000}, 4321));
  // These fields are tested for presence before they are read. Reading one that is absent is not
  // allowed, hence the ASSERT ahead of the dereferences.
  ASSERT_TRUE(first.poses && first.heros && first.skills);
  EXPECT_EQ(*first.poses, (std::vector<int32_t>{3, 0, 5}));
  ASSERT_EQ(first.heros->size(), 2u);
  for (const auto& hero : *first.heros) EXPECT_EQ(hero->camp, 0) << "ranking heroes keep the default camp";
  EXPECT_EQ(first.skills->at(0).templateId, 60021);
  ASSERT_TRUE(first.poses2 && first.heros2 && first.skills2) << "sent empty: present";
  EXPECT_TRUE(first.poses2->empty() && first.heros2->empty() && first.skills2->empty());

  const RankVo& bare = *model.ranks[1];
  // A plain Entry sends no team keys, so all six fields must be absent, not empty. A screen can
  // thus tell "no team known" from "an empty team".
  EXPECT_FALSE(bare.poses || bare.heros || bare.skills || bare.poses2 || bare.heros2 || bare.skills2);
  EXPECT_EQ(bare.roleId, "");
  EXPECT_EQ(bare.zhanli, 0);
  ASSERT_NE(model.meRank, nullptr);
  EXPECT_EQ(model.meRank->rank, 9);
}

// Covers the keys that a row may carry or not. Boss damage stands alone, while the title comes as
// a pair: "ch1":31 without "ch2" still gives title 31 with level 0 but writes a log line, and
// leaving out both is silent.
TEST(RankModelTest, BossDamageAndTitleComeFromTheirOptionalKeys) {
  struct Case {
    const char* extra;
    int64_t bossDmg;
    int32_t titleId, titleLevel;
    bool logged;
  };
  const Case cases[] = {
      {R"({})", 0, 0, 0, false},
      {R"({"j":5000000000})", 5000000000, 0, 0, false},
      {R"({"ch1":31,"ch2":4})", 0, 31, 4, false},
      {R"({"ch1":31})", 0, 31, 0, true},
  };
  for (const Case& c : cases) {
    Json entry = Entry(1);
    // Adds the extra keys to the plain entry; an empty object leaves it as it was. None of them
    // exist in Entry, so nothing is overwritten.
    entry.update(Json::parse(c.extra));
    RankModel model;
    Engine::LogRecorder log;
    ASSERT_TRUE(model.Update(RankMessage(Entry(2), {entry}))) << c.extra;
    const RankVo& vo = *model.ranks[0];
    EXPECT_EQ(std::tie(vo.bossDmg, vo.chengHao.id, vo.chengHao.level),
              std::make_tuple(c.bossDmg, c.titleId, c.titleLevel))
        << c.extra;
    // Compared with a flag instead of plainly expected, so the three silent cases also fail if a
    // line turns up.
    EXPECT_EQ(log.Contains("response 1041: key \"roleList\" element 0: key \"ch1\" without \"ch2\""), c.logged)
        << c.extra;
  }
}

// A row's own lines name it by its place in the list; the player's entry by its key.
TEST(RankModelTest, ARowsLinesNameTheRowTheyComeFrom) {
  // Three faults in three places: the player's own entry, row 1 and row 2. Their lines differ just
  // in the path, so a reader that lost track of its position would mix them up.
  Json me = Entry(9);
  me["ch1"] = 31;
  Json second = Entry(2);
  Json hero = Hero(1001, 7);
  hero.erase("attProVos");
  second["h"] = Json::array({hero});
  Json third = Entry(3);
  third["ch1"] = 5;
  RankModel model;
  Engine::LogRecorder log;
  ASSERT_TRUE(model.Update(RankMessage(me, {Entry(1), second, third})));
  const std::string where = "RankModel.Update: response 1041: ";
  EXPECT_TRUE(log.Contains(where + "key \"meRank\": key \"ch1\" without \"ch2\""));
  EXPECT_TRUE(log.Contains(where + "key \"roleList\" element 1: key \"h\" element 0: key \"attProVos\" missing"));
  EXPECT_TRUE(log.Contains(where + "key \"roleList\" element 2: key \"ch1\" without \"ch2\""));
  // Row 0 has nothing to report, so a line naming it would mean that a fault was given the wrong
  // index.
  EXPECT_FALSE(log.Contains("key \"roleList\" element 0"));
  ASSERT_EQ(model.ranks.size(), 3u);
  ASSERT_TRUE(model.ranks[1]->heros);
  // A hero without attributes stays in the list; the line is a notice and not a refusal.
  EXPECT_EQ(model.ranks[1]->heros->size(), 1u);
}

TEST(RankModelTest, EachRankingReplacesTheLastOne) {
  RankModel model;
  ASSERT_TRUE(model.Update(RankMessage(Entry(5), {Entry(1), Entry(2)})));
  // Holding the old entry keeps it alive, so its address cannot be reused and the inequality below
  // really proves that a new object was made.
  std::shared_ptr<RankVo> oldMe = model.meRank;
  ASSERT_TRUE(model.Update(RankMessage(Entry(6), {Entry(3)}, 2)));
  EXPECT_NE(model.meRank, oldMe);
  EXPECT_EQ(model.meRank->rank, 6);
  ASSERT_EQ(model.ranks.size(), 1u);
  EXPECT_EQ(model.ranks[0]->rank, 3);
}

// The arena and ranking messages have no ids: a key that cannot be read keeps its field (an
// update its current value, a new record its default), a list element that cannot be read is
// skipped with a log line, and only a message that is no object is refused whole.
TEST(ArenaRankModelsTest, APartialMessageAppliesWhatItCanRead) {
  // The change function gets both messages and spoils one of them; the other is sent whole. The
  // check then sees both models, though it mostly reads the one concerned.
  struct Case {
    const char* name;
    std::function<void(Json& arena, Json& rank)> change;
    const char* logged;  // after "<operation>: response <code>: "
    std::function<void(const PVPModel&, const RankModel&)> check;
  };
  const Case cases[] = {
      {"arena counter missing", [](Json& a, Json&) { a.erase("winTime"); }, "key \"winTime\" missing; the rest applied",
       [](const PVPModel& m, const RankModel&) {
         // The 5 is from the setup message and the 8 from the tested one, so the kept and the
         // applied value stand side by side.
         EXPECT_EQ(m.winTime, 5);
         EXPECT_EQ(m.loseTime, 8);
         EXPECT_EQ(RoleIds(m), (std::vector<std::string>{"r9"}));
       }},
      {"arena counter of the wrong kind", [](Json& a, Json&) { a["winTime"] = "77"; },
       "key \"winTime\": not a 32-bit integer; the rest applied",
       [](const PVPModel& m, const RankModel&) {
         EXPECT_EQ(m.winTime, 5);
         EXPECT_EQ(m.loseTime, 8);
       }},
      {"opponents missing", [](Json& a, Json&) { a.erase("roleList"); }, "key \"roleList\" missing",
       [](const PVPModel& m, const RankModel&) {
         // The old opponent r1 stays because no list came, while the counter moves to 77: the
         // missing list does not stop the other keys.
         EXPECT_EQ(RoleIds(m), (std::vector<std::string>{"r1"}));
         EXPECT_EQ(m.winTime, 77);
       }},
      {"a new opponent without its level", [](Json& a, Json&) { a["roleList"][0].erase("c"); },
       "key \"roleList\" element 0: key \"c\" missing; the rest applied",
       [](const PVPModel& m, const RankModel&) {
         // The level falls back to 0 and not to the 40 of r1, which stood in this place before:
         // opponents are new records and inherit nothing.
         ASSERT_EQ(RoleIds(m), (std::vector<std::string>{"r9"}));
         EXPECT_EQ(m.roleList[0]->level, 0);
         EXPECT_EQ(m.roleList[0]->jifen, 1);
       }},
      {"an opponent that is no object", [](Json& a, Json&) { a["roleList"].insert(a["roleList"].begin(), "x"); },
       "key \"roleList\" element 0 skipped: not a JSON object",
       [](const PVPModel& m, const RankModel&) { EXPECT_EQ(RoleIds(m), (std::vector<std::string>{"r9"})); }},
      {"ranking type missing", [](Json&, Json& r) { r.erase("rankType"); },
       "key \"rankType\" missing; the rest applied",
       [](const PVPModel&, const RankModel& m) {
         // The type stays 1 from the setup, while the new own entry and both rows are taken.
         EXPECT_EQ(m.rankType, 1);
         EXPECT_EQ(m.meRank->rank, 6);
         EXPECT_EQ(m.ranks.size(), 2u);
       }},
      {"own entry of the wrong kind", [](Json&, Json& r) { r["meRank"] = "6"; },
       "key \"meRank\": not a JSON object; the rest applied",
       [](const PVPModel&, const RankModel& m) {
         // The text "6" is no object, so the whole earlier entry with rank 5 is kept, not an
         // emptied one.
         EXPECT_EQ(m.meRank->rank, 5);
         EXPECT_EQ(m.rankType, 2);
       }},
      {"a new entry without its level", [](Json&, Json& r) { r["roleList"][1].erase("d"); },
       "key \"roleList\" element 1: key \"d\" missing; the rest applied",
       [](const PVPModel&, const RankModel& m) {
         // A new row too starts from defaults: level 0 instead of the usual 55, with its rank
         // still read.
         ASSERT_EQ(m.ranks.size(), 2u);
         EXPECT_EQ(m.ranks[1]->level, 0);
         EXPECT_EQ(m.ranks[1]->rank, 3);
       }},
      {"an entry that is no object", [](Json&, Json& r) { r["roleList"][0] = 7; },
       "key \"roleList\" element 0 skipped: not a JSON object",
       [](const PVPModel&, const RankModel& m) {
         // The skipped element leaves no gap, so the row that was second in the message becomes
         // ranks[0].
         ASSERT_EQ(m.ranks.size(), 1u);
         EXPECT_EQ(m.ranks[0]->rank, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVPModel arena;
    RankModel rank;
    ASSERT_TRUE(arena.Update(ArenaMessage({Opponent("r1", 1600)})));
    ASSERT_TRUE(rank.Update(RankMessage(Entry(5), {Entry(1)})));
    Json arenaMsg = ArenaMessage({Opponent("r9", 1)});
    // These differ from the setup's 5 and 2, and the opponent and ranks differ as well, so a check
    // can tell a kept value from an applied one.
    arenaMsg["winTime"] = 77;
    arenaMsg["loseTime"] = 8;
    Json rankMsg = RankMessage(Entry(6), {Entry(2), Entry(3)}, 2);
    c.change(arenaMsg, rankMsg);
    Engine::LogRecorder log;
    // Both must return true even for the spoiled message: a partly unreadable message counts as
    // accepted.
    EXPECT_TRUE(arena.Update(arenaMsg));
    EXPECT_TRUE(rank.Update(rankMsg));
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    c.check(arena, rank);
  }

  // A message that is no object changes nothing.
  PVPModel arena;
  RankModel rank;
  ASSERT_TRUE(arena.Update(ArenaMessage({Opponent("r1", 1600)})));
  ASSERT_TRUE(rank.Update(RankMessage(Entry(5), {Entry(1)})));
  Engine::LogRecorder log;
  // The array holds a well-formed message, but the outer value is no object, so it is refused
  // without looking inside.
  EXPECT_FALSE(arena.Update(Json::array({ArenaMessage({})})));
  EXPECT_FALSE(rank.Update(Json("rank")));
  EXPECT_TRUE(log.Contains("PVPModel.Update: response 1012: not a JSON object; nothing changed"));
  EXPECT_TRUE(log.Contains("RankModel.Update: response 1041: not a JSON object; nothing changed"));
  EXPECT_EQ(RoleIds(arena), (std::vector<std::string>{"r1"}));
  EXPECT_EQ(arena.winTime, 5);
  EXPECT_EQ(std::tie(rank.rankType, rank.meRank->rank, rank.ranks[0]->rank), std::make_tuple(1, 5, 1));
}

class ArenaRankDispatchTest : public Testing::ModelsTest {};

TEST_F(ArenaRankDispatchTest, TheirResponsesFillTheModelsOfTheDataPool) {
  // The starting state shows that what is found below came from the messages.
  EXPECT_TRUE(pool->models->pvpModel->roleList.empty());
  EXPECT_EQ(pool->models->pvpModel->jjcReward, "");
  EXPECT_EQ(pool->models->rankModel->meRank, nullptr);
  // Turned back into text because the data pool takes server data as a string; the "pd" inside it,
  // 1012 or 1041, leads to the model.
  pool->AddServerData(ArenaMessage({Opponent("r1", 1600)}).dump());
  pool->AddServerData(RankMessage(Entry(5), {Entry(1)}).dump());
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(RoleIds(*pool->models->pvpModel), (std::vector<std::string>{"r1"}));
  ASSERT_NE(pool->models->rankModel->meRank, nullptr);
  EXPECT_EQ(pool->models->rankModel->ranks.size(), 1u);
}

}  // namespace
}  // namespace Veyrun
