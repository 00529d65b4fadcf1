/*
 * Checks how the arena and ranking models take their server messages, 1012 and 1041. Small
 * builders make a valid JSON message, a test alters or removes a key, hands it to Update and reads
 * the model and the log. A fault in a key of the message itself refuses the message and leaves the
 * model as it was, while a fault inside a list element costs that element at most. The last test
 * sends both messages through the data pool instead of calling Update.
 */
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "ModelsFixture.h"

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/PVPModel.h"
#include "models/RankModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// A hero record with every key a message always carries.
Json Hero(int32_t templateId, int32_t index) {
  Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
      "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
  hero["a"] = templateId;
  hero["b"] = index;
  return hero;
}

// Two heroes with indexes 7 and 9, the same numbers that stand in the "g" positions. `jifen` goes
// to "a" and the role id to "d"; the other values are fixed, and the first test reads them back.
Json Opponent(const std::string& roleId, int32_t jifen) {
  Json role = Json::parse(R"({"a":0,"b":"Rin","c":40,"d":"","e":12345,"f":3,"g":[0,7,0,0,0,9],
      "h":[],"i":[{"a":60011,"b":2}]})");
  role["a"] = jifen;
  role["d"] = roleId;
  role["h"].push_back(Hero(1001, 7));
  role["h"].push_back(Hero(1002, 9));
  return role;
}

Json ArenaMessage(std::vector<Json> roles) {
  Json msg = Json::parse(R"({"pd":1012,"roleList":[],"winTime":5,"jjcReward":"1|0|200","todayReward":true,
      "todayAttackTimes":3,"winIds":["r1"],"lastFlashTime":1700000000123,"loseTime":2,"linkWinTime":4,
      "lastJiFen":1500})");
  for (Json& r : roles) msg["roleList"].push_back(std::move(r));
  return msg;
}

std::vector<std::string> RoleIds(const PVPModel& m) {
  std::vector<std::string> ids;
  for (const auto& r : m.roleList) ids.push_back(r->roleId);
  return ids;
}

TEST(PVPModelTest, AMessageRebuildsTheArenaAndKeepsTheChallengeFields) {
  PVPModel model;
  // The message has no key for these two fields, so Update must leave them alone. Its "lastJiFen"
  // of 1500 fills a different field from this 1400.
  model.lastPVPJifen = 1400;
  model.nowPVPRoleVo = std::make_shared<PVPRoleVo>();
  ASSERT_TRUE(model.Update(ArenaMessage({Opponent("r1", 1600), Opponent("r2", 1550)})));

  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(std::tie(model.winTime, model.loseTime, model.linkWinTime, model.lastJiFen, model.todayAttackTimes),
            std::make_tuple(5, 2, 4, 1500, 3));
  EXPECT_TRUE(model.todayReward);
  EXPECT_EQ(model.jjcReward, "1|0|200");
  EXPECT_EQ(model.winIds, (std::vector<std::string>{"r1"}));
  EXPECT_EQ(model.lastFlashTime, 1700000000123);
  EXPECT_TRUE(model.CheckTime());

  const PVPRoleVo& r1 = *model.roleList[0];
  EXPECT_EQ(std::tie(r1.jifen, r1.roleName, r1.level, r1.zhanli, r1.templateId),
            std::make_tuple(1600, std::string("Rin"), 40, 12345, 3));
  EXPECT_EQ(r1.poses, (std::vector<int32_t>{0, 7, 0, 0, 0, 9}));
  ASSERT_EQ(r1.heros.size(), 2u);
  for (const auto& hero : r1.heros) EXPECT_EQ(hero->camp, 1) << "another player's hero";
  EXPECT_EQ(r1.heros[1]->index, 9);
  ASSERT_EQ(r1.skills.size(), 1u);
  EXPECT_EQ(std::tie(r1.skills[0].templateId, r1.skills[0].level, r1.skills[0].open), std::make_tuple(60011, 2, true));

  // A shorter list and an empty "winIds" show that old entries go away: merging would leave r1, r2
  // and the old win id behind.
  Json next = ArenaMessage({Opponent("r3", 1700)});
  next["winIds"] = Json::array();
  ASSERT_TRUE(model.Update(next));
  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r3"})) << "replaced, not merged";
  EXPECT_TRUE(model.winIds.empty());
  EXPECT_EQ(model.lastPVPJifen, 1400);
  EXPECT_NE(model.nowPVPRoleVo, nullptr);
}

TEST(PVPModelTest, AMalformedMessageChangesNothing) {
  struct Case {
    const char* key;
    Json value;  // null: the key is removed
  };
  // A null value means the key is erased, so no case tests an explicit null. The others have the
  // wrong type, such as a number inside "winIds", a fraction for "lastFlashTime" or text for a
  // flag.
  const Case cases[] = {
      {"roleList", nullptr},  {"roleList", Json::object()}, {"winTime", nullptr},         {"winTime", "5"},
      {"lastFlashTime", 1.5}, {"todayReward", "yes"},       {"winIds", Json::array({1})}, {"jjcReward", 0},
  };
  for (const Case& c : cases) {
    PVPModel model;
    ASSERT_TRUE(model.Update(ArenaMessage({Opponent("r1", 1600)})));
    Json bad = ArenaMessage({Opponent("r9", 1)});
    // Set before the case's own edit, which may overwrite it. Should Update store fields while it
    // is still reading, 77 would replace the 5 checked below.
    bad["winTime"] = 77;
    if (c.value.is_null())
      bad.erase(c.key);
    else
      bad[c.key] = c.value;
    Engine::LogRecorder log;
    EXPECT_FALSE(model.Update(bad)) << c.key;
    EXPECT_TRUE(log.Contains(std::string("PVPModel.Update: response 1012: key \"") + c.key + "\"")) << c.key;
    EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r1"})) << c.key;
    EXPECT_EQ(model.winTime, 5) << c.key;
  }
}

// How far a fault reaches depends on its place: without "d" or "i" the opponent is dropped, while
// a hero without "attProVos" is dropped alone. Of r1 to r4 this leaves r2 and r4.
TEST(PVPModelTest, AMalformedOpponentIsSkippedAndAMalformedHeroLeavesTheRestOfItsTeam) {
  Json noRoleId = Opponent("r1", 1600);
  noRoleId.erase("d");
  Json badHero = Opponent("r2", 1550);
  badHero["h"][0].erase("attProVos");
  Json noSkills = Opponent("r3", 1500);
  noSkills.erase("i");
  PVPModel model;
  Engine::LogRecorder log;
  ASSERT_TRUE(model.Update(ArenaMessage({noRoleId, badHero, noSkills, Opponent("r4", 1400)})));
  EXPECT_EQ(RoleIds(model), (std::vector<std::string>{"r2", "r4"}));
  ASSERT_EQ(model.roleList[0]->heros.size(), 1u);
  // Hero 0 (index 7) is gone, so the one with index 9 moves up to slot 0. The log counts by place
  // in the message: r2 is element 1 there and roleList[0] here.
  EXPECT_EQ(model.roleList[0]->heros[0]->index, 9);
  EXPECT_TRUE(log.Contains("response 1012: key \"roleList\" element 0 skipped: key \"d\" missing"));
  EXPECT_TRUE(log.Contains("response 1012: key \"roleList\" element 1: key \"h\" element 0 skipped"));
  EXPECT_TRUE(log.Contains("response 1012: key \"roleList\" element 2 skipped: key \"i\" missing"));
}

// Holds the keys an entry needs and none of the optional ones. The 9000000000 in "e" does not fit
// in 32 bits, so a narrower read of `jifen` would show.
Json Entry(int32_t rank) {
  Json entry = Json::parse(R"({"a":0,"b":4,"c":"Mio","d":55,"e":9000000000})");
  entry["a"] = rank;
  return entry;
}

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
  // Empty arrays, not missing keys: a model that treated both alike would fail either here or on
  // the bare entry below.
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
  ASSERT_TRUE(first.poses && first.heros && first.skills);
  EXPECT_EQ(*first.poses, (std::vector<int32_t>{3, 0, 5}));
  ASSERT_EQ(first.heros->size(), 2u);
  for (const auto& hero : *first.heros) EXPECT_EQ(hero->camp, 0) << "ranking heroes keep the default camp";
  EXPECT_EQ(first.skills->at(0).templateId, 60021);
  ASSERT_TRUE(first.poses2 && first.heros2 && first.skills2) << "sent empty: present";
  EXPECT_TRUE(first.poses2->empty() && first.heros2->empty() && first.skills2->empty());

  const RankVo& bare = *model.ranks[1];
  EXPECT_FALSE(bare.poses || bare.heros || bare.skills || bare.poses2 || bare.heros2 || bare.skills2);
  EXPECT_EQ(bare.roleId, "");
  EXPECT_EQ(bare.zhanli, 0);
  ASSERT_NE(model.meRank, nullptr);
  EXPECT_EQ(model.meRank->rank, 9);
}

TEST(RankModelTest, BossDamageAndTitleComeFromTheirOptionalKeys) {
  struct Case {
    const char* extra;
    int64_t bossDmg;
    int32_t titleId, titleLevel;
    bool logged;
  };
  // The last row is the half-sent title: "ch1" without "ch2" gives title 31 at level 0 and a log
  // line, yet the entry stays. 5000000000 needs a 64-bit field.
  const Case cases[] = {
      {R"({})", 0, 0, 0, false},
      {R"({"j":5000000000})", 5000000000, 0, 0, false},
      {R"({"ch1":31,"ch2":4})", 0, 31, 4, false},
      {R"({"ch1":31})", 0, 31, 0, true},
  };
  for (const Case& c : cases) {
    Json entry = Entry(1);
    entry.update(Json::parse(c.extra));
    RankModel model;
    Engine::LogRecorder log;
    ASSERT_TRUE(model.Update(RankMessage(Entry(2), {entry}))) << c.extra;
    const RankVo& vo = *model.ranks[0];
    EXPECT_EQ(std::tie(vo.bossDmg, vo.chengHao.id, vo.chengHao.level),
              std::make_tuple(c.bossDmg, c.titleId, c.titleLevel))
        << c.extra;
    // Compared with `logged` rather than expected true, so the complete cases also prove that this
    // line is absent.
    EXPECT_EQ(log.Contains("response 1041: key \"roleList\" element 0: key \"ch1\" without \"ch2\""), c.logged)
        << c.extra;
  }
}

TEST(RankModelTest, EachRankingReplacesTheLastOne) {
  RankModel model;
  ASSERT_TRUE(model.Update(RankMessage(Entry(5), {Entry(1), Entry(2)})));
  // Holding the old object keeps its address taken, so the new one cannot land there and look like
  // the old.
  std::shared_ptr<RankVo> oldMe = model.meRank;
  ASSERT_TRUE(model.Update(RankMessage(Entry(6), {Entry(3)}, 2)));
  EXPECT_NE(model.meRank, oldMe);
  EXPECT_EQ(model.meRank->rank, 6);
  ASSERT_EQ(model.ranks.size(), 1u);
  EXPECT_EQ(model.ranks[0]->rank, 3);
}

TEST(RankModelTest, AMalformedMessageChangesNothingAndAMalformedEntryIsSkipped) {
  struct Bad {
    const char* key;
    Json value;  // null: the key is removed
    const char* logged;
  };
  // The own entry is a required part of the message: a fault in it refuses the whole message,
  // where a fault in a list entry costs just that entry.
  Json meWithoutName = Entry(4);
  meWithoutName.erase("c");
  const Bad rejected[] = {
      {"roleList", nullptr, "key \"roleList\" missing"}, {"roleList", 3, "key \"roleList\" is not an array"},
      {"rankType", nullptr, "key \"rankType\" missing"}, {"rankType", "1", "key \"rankType\""},
      {"meRank", nullptr, "key \"meRank\" missing"},     {"meRank", meWithoutName, "key \"meRank\": key \"c\" missing"},
  };
  for (const Bad& b : rejected) {
    RankModel model;
    ASSERT_TRUE(model.Update(RankMessage(Entry(5), {Entry(1)})));
    // Differs from the stored ranking in what is compared below: type 2 against 1, own rank 6
    // against 5, first rank 2 against 1, two entries against one. A partial write would show in
    // one of them.
    Json msg = RankMessage(Entry(6), {Entry(2), Entry(3)}, 2);
    if (b.value.is_null())
      msg.erase(b.key);
    else
      msg[b.key] = b.value;
    Engine::LogRecorder log;
    EXPECT_FALSE(model.Update(msg)) << b.logged;
    EXPECT_TRUE(log.Contains(std::string("RankModel.Update: response 1041: ") + b.logged)) << b.logged;
    EXPECT_EQ(std::tie(model.rankType, model.meRank->rank, model.ranks[0]->rank), std::make_tuple(1, 5, 1)) << b.logged;
    EXPECT_EQ(model.ranks.size(), 1u);
  }

  // "g", "h" and "ch1" may be absent, but once sent they must be well formed; a bad one costs the
  // entry, unlike a missing "ch2".
  const Bad skipped[] = {
      {"a", nullptr, "key \"a\" missing"},
      {"e", 1.5, "key \"e\""},
      {"g", Json::array({"x"}), "key \"g\""},
      {"h", Json::object(), "key \"h\" is not an array"},
      {"ch1", "t", "key \"ch1\""},
  };
  for (const Bad& b : skipped) {
    Json entry = Entry(2);
    if (b.value.is_null())
      entry.erase(b.key);
    else
      entry[b.key] = b.value;
    RankModel model;
    Engine::LogRecorder log;
    ASSERT_TRUE(model.Update(RankMessage(Entry(5), {entry, Entry(3)}))) << b.logged;
    ASSERT_EQ(model.ranks.size(), 1u) << b.logged;
    // The bad entry was element 0, so the intact one with rank 3 is now first.
    EXPECT_EQ(model.ranks[0]->rank, 3);
    EXPECT_TRUE(log.Contains(std::string("response 1041: key \"roleList\" element 0 skipped: ") + b.logged))
        << b.logged;
  }
}

class ArenaRankDispatchTest : public Testing::ModelsTest {};

// Calls no Update itself: the texts go in at the data pool, and each has to reach its model by its
// code, 1012 or 1041.
TEST_F(ArenaRankDispatchTest, TheirResponsesFillTheModelsOfTheDataPool) {
  EXPECT_TRUE(pool->models->pvpModel->roleList.empty());
  EXPECT_EQ(pool->models->pvpModel->jjcReward, "");
  EXPECT_EQ(pool->models->rankModel->meRank, nullptr);
  pool->AddServerData(ArenaMessage({Opponent("r1", 1600)}).dump());
  pool->AddServerData(RankMessage(Entry(5), {Entry(1)}).dump());
  // After this one frame both messages have reached their models.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(RoleIds(*pool->models->pvpModel), (std::vector<std::string>{"r1"}));
  ASSERT_NE(pool->models->rankModel->meRank, nullptr);
  EXPECT_EQ(pool->models->rankModel->ranks.size(), 1u);
}

}  // namespace
}  // namespace Veyrun
