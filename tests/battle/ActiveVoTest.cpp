/*
 * Checks how a battle fighter's record is written as JSON, read back, refused, completed from the
 * game's tables and copied. Most tests start from one golden JSON form, change a key or two and
 * compare the record that results. The tables must be loaded before a record is read, because its
 * name, model, boss bar and skills are taken from their rows. The last two tests go through the
 * replay model, which needs the battle's fighter factory installed before it reads a side.
 */
#include "battle/fighter/ActiveVo.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "models/BatVideoRoleVo.h"
#include "models/BattleVideoModel.h"
#include "models/services/ReplayFighters.h"
#include "platform/engine/Debug.h"
#include "tables/BattleEnemyTables.h"
#include "tables/HeroTables.h"
#include "tables/SkillTables.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

constexpr int32_t kBossEnemy = 2001;   // enemy-stat row, showBossHp 7777777
constexpr int32_t kPlainEnemy = 2002;  // enemy-stat row
constexpr int32_t kHero = 80300001;    // hero row
constexpr int32_t kNoTemplate = 5555;  // in neither table

std::string ReadFixture(const std::string& name) { return Testing::ReadBattleFixture(name); }

template <class Pool>
std::shared_ptr<Pool> LoadTable(const std::string& name) {
  auto pool = Testing::LoadBattleTable<Pool>(name);
  // An empty pool is reported here with its file name, before lookups in it fail in some test with
  // less to go on.
  EXPECT_GT(pool->RowCount(), 0u) << name;
  return pool;
}

Json Golden() { return Json::parse(ReadFixture("replay_fighter.json")); }

std::vector<std::string> Keys(const Json& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}

class ActiveVoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<StaticDataPool>();
    store->staticHeroPool = LoadTable<StaticHeroPool>("Hero.csv");
    store->staticEnemyShuXingPool = LoadTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
    store->staticSkillPool = LoadTable<StaticSkillPool>("Skill.csv");
    store->staticMainSkillPool = LoadTable<StaticMainSkillPool>("MainSkill.csv");
    store->staticEffectPool = LoadTable<StaticEffectPool>("Effect.csv");
  }
  void TearDown() override {
    // Two tests install the replay fighters; this takes them out again so that the next test does
    // not inherit them.
    ModelServices::ReplayFighters::Set(nullptr);
    store.reset();
  }

  // Ids above 60000 are looked up in the main-skill pool, the others in the skill pool: 60001 goes
  // to the first, 20001 to the second. The row must be held by the same pool that found it, so
  // both choices use the same condition.
  std::shared_ptr<BattleSkillVo> Skill(int32_t id, int32_t level) const {
    const StaticSkillVo* row = id > 60000 ? store->staticMainSkillPool->GetStaticDataVo(id, level)
                                          : store->staticSkillPool->GetStaticDataVo(id, level);
    EXPECT_NE(row, nullptr) << id;
    return std::make_shared<BattleSkillVo>(id > 60000 ? store->staticMainSkillPool->Hold(row)
                                                      : store->staticSkillPool->Hold(row));
  }

  // Every keyed field set to the values of the golden form.
  BattleRoleVo FullRecord() const {
    BattleRoleVo vo;
    vo.atbVoList = {{12, 1500.5, 2.25}, {10, 90000, 0}};
    for (auto [id, level] : {std::pair{10001, 1}, {20001, 2}, {60001, 2}}) {
      auto skill = Skill(id, level);
      // Adds one passive for each effect on the skill's row: two for 10001 and one each for 20001
      // and 60001. Passives 0 and 1 thus belong to skill 0, passive 2 to skill 1 and passive 3 to
      // skill 2.
      for (const PasSkiEftVo& eft : skill->staticSkillVo->eftVos)
        vo.beiDongEfts.push_back(std::make_shared<BeiDongVo>(skill, eft));
      vo.battleSkillVos.push_back(skill);
    }
    // The fifth passive, at index 4, comes from no skill and brings its own parameters.
    vo.beiDongEfts.push_back(
        std::make_shared<BeiDongVo>(1050, std::make_shared<const std::vector<double>>(std::vector{2.5, -1.0})));
    vo.templateId = kBossEnemy;
    vo.initCamp = 2;
    vo.zhongzu = 3;
    vo.index = 4;
    // This is 2^53 + 1, the first whole number a double cannot hold. A detour through a double
    // would bring it back one lower.
    vo.initHp = 9007199254740993;
    vo.hp = 123456789012;
    vo.gender = 1;
    vo.ActorDuty = 5;
    vo.viewRange = 142;
    vo.xianShouSpeed = 95.5;
    vo.nuqiMax = 1000;
    vo.nuqi = 300;
    vo.huiNuPuGong = 100;
    vo.huiNuBeHat = 80;
    vo.huiNuMeiMiao = 7;
    vo.ifBuZhenHero = false;
    vo.infoIndex = 4;
    vo.infoHeroId = 1305;
    vo.ifPlayer = true;
    vo.jingYingType = 2;
    vo.ifCanMove = false;
    vo.heroLv = 45;
    vo.nianYaLv = 60;
    vo.nianYaXiShu = 0.75;
    vo.allInitAtk = 5000;
    vo.ifBoss = true;
    vo.initPosV2 = std::make_shared<BattleV2>(3.0f, 6.0f);
    vo.ifShenHuaBoss = true;
    vo.phy_RenXing = 11;
    vo.phy_PoRen = 12;
    vo.magic_RenXing = 13;
    vo.magic_PoRen = 14;
    vo.exc_radiu = 15;
    vo.otherAttPercent = 12.5;
    vo.shenHuaBossType = 2;
    vo.star = 9;
    // Set although the written form leaves it out, so the comparison with the golden form also
    // shows that it is not written.
    vo.zhanli = 31337;
    return vo;
  }

  std::unique_ptr<StaticDataPool> store;
};

TEST_F(ActiveVoTest, ARecordIsWrittenAsTheGoldenFormAndReadsBackToTheSameForm) {
  const BattleRoleVo full = FullRecord();
  const Json written = full.GetJsonData();
  const Json golden = Golden();
  // A new key in the form must be added to the golden file, and to this count.
  ASSERT_EQ(Keys(written).size(), 40u);
  EXPECT_EQ(Keys(written), Keys(golden));
  // Text, not values: a whole number written as a real would compare equal as a value.
  EXPECT_EQ(written.dump(), golden.dump());

  BattleRoleVo read;
  // Given before reading, to show that a key missing from the form leaves this field as it was.
  read.zhanli = 77;
  ASSERT_TRUE(read.CreateByJsonData(written));
  EXPECT_EQ(read.GetJsonData().dump(), golden.dump());
  EXPECT_EQ(read.zhanli, 77);  // never written, so the reader's own value stays
  EXPECT_EQ(read.initHp, 9007199254740993);
  EXPECT_EQ(read.atbVoList, full.atbVoList);
  EXPECT_EQ(read.initPosV2->x, 3.0f);
  EXPECT_EQ(read.initPosV2->y, 6.0f);
  EXPECT_TRUE(read.ifPlayer);
  EXPECT_FALSE(read.ifCanMove);
  ASSERT_EQ(read.beiDongEfts.size(), 5u);
  // Passives are written with the id of their skill; reading must link them to the skill objects
  // just read, not to copies. These are pointer comparisons.
  EXPECT_EQ(read.beiDongEfts[2]->fromSkiVo, read.battleSkillVos[1]);
  EXPECT_EQ(read.beiDongEfts[3]->fromSkiVo, read.battleSkillVos[2]);
  EXPECT_EQ(read.battleSkillVos[2]->battleJudgeLv, 6);
  // The passive that had no source reads back as one without source.
  EXPECT_EQ(read.beiDongEfts[4]->fromSkiVo, nullptr);
  EXPECT_EQ(*read.beiDongEfts[4]->skiParms, (std::vector<double>{2.5, -1.0}));
  EXPECT_EQ(read.beiDongEfts[4]->oldTakeEftTime, -9999);
  // The parameters read are a list of their own, not the row's.
  EXPECT_NE(read.beiDongEfts[0]->skiParms, full.beiDongEfts[0]->skiParms);
}

TEST_F(ActiveVoTest, EmptyListsAreWrittenAsNullAndReadAsEmpty) {
  BattleRoleVo empty;
  empty.templateId = kHero;
  const Json written = empty.GetJsonData();
  for (const char* key : {"atbs", "skiVos", "bdVos"}) EXPECT_TRUE(written[key].is_null()) << key;

  for (const Json& none : {Json(nullptr), Json::array()}) {
    // Starts from a full record, so the lists must really be emptied, not just left alone, for
    // both null and [].
    BattleRoleVo vo = FullRecord();
    Json obj = Golden();
    obj["atbs"] = obj["skiVos"] = obj["bdVos"] = none;
    ASSERT_TRUE(vo.CreateByJsonData(obj)) << none.dump();
    EXPECT_TRUE(vo.atbVoList.empty());
    EXPECT_TRUE(vo.battleSkillVos.empty());
    EXPECT_TRUE(vo.beiDongEfts.empty());
  }
}

TEST_F(ActiveVoTest, EachKeyIsReadByItsKind) {
  struct Case {
    const char* key;
    Json value;
    bool ok;
    std::function<void(const BattleRoleVo&)> check;
  };
  auto none = [](const BattleRoleVo&) {};
  // Each kind is tried at its edges. The flag "h" is true for 1 and false for 2 or -1, while a
  // JSON true is refused. A 32-bit key refuses 2.0 although it is whole, and 2147483648, one above
  // the maximum. The real-valued "b" takes 7 as 7.0 but refuses the integer 3000000000, which does
  // not fit in 32 bits. The 64-bit "inithp" takes 9223372036854775807 and refuses the next number
  // up.
  const Case cases[] = {
      {"h", 1, true, [](const BattleRoleVo& vo) { EXPECT_TRUE(vo.ifBuZhenHero); }},
      {"h", 2, true, [](const BattleRoleVo& vo) { EXPECT_FALSE(vo.ifBuZhenHero); }},
      {"h", -1, true, [](const BattleRoleVo& vo) { EXPECT_FALSE(vo.ifBuZhenHero); }},
      {"h", true, false, none},
      {"camp", 0, true,
       [](const BattleRoleVo& vo) { EXPECT_EQ(std::pair(vo.now_camp, vo.enemy_camp), std::pair(0, 1)); }},
      {"camp", 1, true,
       [](const BattleRoleVo& vo) { EXPECT_EQ(std::pair(vo.now_camp, vo.enemy_camp), std::pair(1, 2)); }},
      {"index", 2.5, false, none},
      {"index", 2.0, false, none},
      {"index", 2147483648LL, false, none},
      {"index", -2147483648LL, true, [](const BattleRoleVo& vo) { EXPECT_EQ(vo.index, INT32_MIN); }},
      {"index", "2", false, none},
      {"b", 1.5, true, [](const BattleRoleVo& vo) { EXPECT_EQ(vo.xianShouSpeed, 1.5); }},
      {"b", 7, true, [](const BattleRoleVo& vo) { EXPECT_EQ(vo.xianShouSpeed, 7.0); }},
      {"b", "1.5", false, none},
      {"b", 3000000000LL, false, none},
      {"inithp", Json::parse("9223372036854775807"), true,
       [](const BattleRoleVo& vo) { EXPECT_EQ(vo.initHp, INT64_MAX); }},
      {"inithp", Json::parse("9223372036854775808"), false, none},
      {"inithp", 1.0, false, none},
      {"s", 2.5, false, none},
      {"s", 4, true, [](const BattleRoleVo& vo) { EXPECT_EQ(vo.initPosV2->x, 4.0f); }},
      {"s", 3000000000LL, false, none},
      {"zhanli", 12, true, [](const BattleRoleVo& vo) { EXPECT_EQ(vo.zhanli, 12); }},
      {"zhanli", "12", false, none},
      {"atbs", Json::object(), false, none},
      {"skiVos", "none", false, none},
      {"bdVos", 0, false, none},
      {"atbs", Json::parse(R"([{"a":12,"b":3000000000,"c":0}])"), false, none},
      {"atbs", Json::parse(R"([{"a":12.5,"b":1,"c":0}])"), false, none},
      {"skiVos", Json::parse(R"([{"a":10001,"b":1.5}])"), false, none},
      {"skiVos", Json::parse(R"([{"a":10001}])"), false, none},
      {"bdVos", Json::parse(R"([{"a":10001,"b":1001,"c":"5|6"}])"), false, none},
      {"bdVos", Json::parse(R"([{"a":10001,"b":1001,"c":[5,"6"]}])"), false, none},
      {"bdVos", Json::parse(R"([7])"), false, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    Json obj = Golden();
    // One key of a valid form is replaced, so a refusal can only come from that key.
    obj[c.key] = c.value;
    BattleRoleVo vo;
    vo.heroName = "before";
    std::string reason;
    ASSERT_EQ(vo.CreateByJsonData(obj, &reason), c.ok) << reason;
    if (c.ok) {
      c.check(vo);
    } else {
      // rfind with start 0 finds the text only at the very beginning, so this tests that the
      // reason starts with the key. For a bad list element it still starts with the key of the
      // whole list.
      EXPECT_EQ(reason.rfind(std::string("key \"") + c.key + "\"", 0), 0u) << reason;
      EXPECT_EQ(vo.heroName, "before");  // a rejected fighter changes nothing
      // The form's template id is valid and still not applied: -1 is the value of a new record.
      // Everything must be read before the first field is changed.
      EXPECT_EQ(vo.templateId, -1);
    }
  }
}

TEST_F(ActiveVoTest, EveryKeyButZhanliIsRequired) {
  const Json golden = Golden();
  // The golden form has no "zhanli", so the loop tries exactly the keys that must be present.
  for (const std::string& key : Keys(golden)) {
    Json obj = golden;
    obj.erase(key);
    BattleRoleVo vo;
    std::string reason;
    EXPECT_FALSE(vo.CreateByJsonData(obj, &reason)) << key;
    EXPECT_EQ(reason, "key \"" + key + "\" missing");
  }
  BattleRoleVo vo;
  Engine::LogRecorder logs;
  // No reason string is passed here, and the message is expected in the log.
  EXPECT_FALSE(vo.CreateByJsonData(Json::array()));
  EXPECT_TRUE(logs.Contains("ActiveVo.CreateByJsonData: a fighter is not a JSON object"));
}

TEST_F(ActiveVoTest, NameModelColourAndBossBarComeFromTheTemplateRow) {
  struct Case {
    int32_t templateId;
    int ifBoss;
    const char* name;
    const char* model;
    int32_t color;
    int64_t bossShowHp;
  };
  const Case cases[] = {
      {kBossEnemy, 1, "狼王", "wolf_king", 5, 7777777},
      {kBossEnemy, 0, "狼王", "wolf_king", 5, 500},
      {kPlainEnemy, 0, "狼", "wolf", 3, 500},
      {kHero, 1, "剑士", "hero_jianshi", 4, 500},  // only an enemy row has a boss bar
      {kNoTemplate, 1, "", "", -1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateId);
    Json obj = Golden();
    obj["tid"] = c.templateId;
    obj["r"] = c.ifBoss;
    // Tells the two sources of the boss bar apart: 500 is the fighter's own starting hp, 7777777
    // comes from the enemy row. The row's value is used when the flag "r" is 1 and the template is
    // an enemy with such a value.
    obj["inithp"] = 500;
    BattleRoleVo vo;
    // These leftovers must not survive a read. With a template in neither table the name and model
    // become empty instead of staying "old", and the counters of lost hp start at zero again.
    vo.heroName = "old";
    vo.model = "old";
    vo.bossGuanHps = {1, 2};
    vo.hadLoseBossGuan = 2;
    vo.allloseHp = 40;
    Engine::LogRecorder logs;
    ASSERT_TRUE(vo.CreateByJsonData(obj));
    EXPECT_EQ(vo.heroName, c.name);
    EXPECT_EQ(vo.model, c.model);
    EXPECT_EQ(vo.color, c.color);
    EXPECT_EQ(vo.bossShowHp, c.bossShowHp);
    EXPECT_TRUE(vo.bossGuanHps.empty());
    EXPECT_EQ(vo.hadLoseBossGuan, 0);
    EXPECT_EQ(vo.allloseHp, 0);
    // Checked for each case, so the message must also stay away when the template is found.
    EXPECT_EQ(logs.Contains("template 5555 of fighter 4 is in neither"), c.templateId == kNoTemplate);
  }
}

TEST_F(ActiveVoTest, APassiveTakesTheLastSkillOnItsRowAndNoneWhenThereIsNone) {
  Json obj = Golden();
  // Two skills share the id 20001, at levels 1 and 2, and 12345 has no row in the tables.
  obj["skiVos"] = Json::parse(R"([{"a":20001,"b":1},{"a":20001,"b":2},{"a":12345,"b":7}])");
  // Passives 0 and 2 name 20001 and must both get the later skill, at index 1. The other three end
  // without a source: 99999 is not among the skills, 12345 is but has no row, and 0 names none.
  obj["bdVos"] = Json::parse(R"([{"a":20001,"b":1,"c":[]},{"a":99999,"b":2,"c":[1]},
                                 {"a":20001,"b":3,"c":[2]},{"a":12345,"b":4,"c":[]},{"a":0,"b":5,"c":[]}])");
  BattleRoleVo vo;
  ASSERT_TRUE(vo.CreateByJsonData(obj));
  ASSERT_EQ(vo.battleSkillVos.size(), 3u);
  ASSERT_EQ(vo.beiDongEfts.size(), 5u);
  EXPECT_EQ(vo.beiDongEfts[0]->fromSkiVo, vo.battleSkillVos[1]);
  EXPECT_EQ(vo.beiDongEfts[1]->fromSkiVo, nullptr);
  EXPECT_EQ(vo.beiDongEfts[2]->fromSkiVo, vo.battleSkillVos[1]);
  // A skill without row is nobody's source.
  EXPECT_EQ(vo.beiDongEfts[3]->fromSkiVo, nullptr);
  EXPECT_EQ(vo.beiDongEfts[4]->fromSkiVo, nullptr);
  EXPECT_TRUE(vo.beiDongEfts[0]->skiParms->empty());

  // The skill without row stays a skill, written with the id and level it came with.
  EXPECT_EQ(vo.battleSkillVos[2]->staticSkillVo, nullptr);
  EXPECT_EQ(vo.battleSkillVos[2]->battleJudgeLv, 0);
  const Json written = vo.GetJsonData();
  EXPECT_EQ(written["skiVos"], obj["skiVos"]);
  // The source id is written from the linked skill, so the unmatched 99999 becomes 0 and is not
  // kept.
  EXPECT_EQ(written["bdVos"][1]["a"], 0);
}

TEST_F(ActiveVoTest, ACopyGetsItsSkillsPassiveRowsAndKeepsItsOwnPuppetAndSecondBossMarks) {
  BattleRoleVo source;
  ASSERT_TRUE(source.CreateByJsonData([&] {
    Json obj = Golden();
    // A fourth skill without a row: it must be copied like the others, but has no effects to build
    // passives from.
    obj["skiVos"].push_back({{"a", 12345}, {"b", 7}});
    return obj;
  }()));
  source.battleSkillVos[0]->allUseNum = 5;
  // A second passive without a source, at index 5, after the golden form's own at index 4. A copy
  // builds its passives from the rows of its skills, so neither of the two may appear in it.
  source.beiDongEfts.push_back(std::make_shared<BeiDongVo>(1000, std::make_shared<const std::vector<double>>()));
  source.zhanli = 4242;
  source.ifFuBoss = true;
  source.allloseHp = 99;
  source.tempLoseHpBiLi = 0.5;

  BattleRoleVo copy;
  // The copy gets a mark and a passive of its own before the call. The mark must stay, and the
  // passive must go.
  copy.ifKLZHW = true;
  copy.beiDongEfts.push_back(std::make_shared<BeiDongVo>());
  copy.InitActiveVo(source);

  ASSERT_EQ(copy.battleSkillVos.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Each skill is a new object that shares the table row. State gathered in battle, such as the
    // use count of 5 on the source, therefore starts again at 0.
    EXPECT_NE(copy.battleSkillVos[i], source.battleSkillVos[i]);
    EXPECT_EQ(copy.battleSkillVos[i]->staticSkillVo, source.battleSkillVos[i]->staticSkillVo);
  }
  EXPECT_EQ(copy.battleSkillVos[0]->allUseNum, 0);
  // Exactly the passive rows of the skills' rows: 10001 has two, 20001 level 2 one, 60001 level 2 one.
  struct Expected {
    int32_t type;
    size_t skill;
  };
  const Expected expected[] = {{1001, 0}, {1002, 0}, {1004, 1}, {2001, 2}};
  ASSERT_EQ(copy.beiDongEfts.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(copy.beiDongEfts[i]->beiDongType, expected[i].type);
    EXPECT_EQ(copy.beiDongEfts[i]->fromSkiVo, copy.battleSkillVos[expected[i].skill]);
  }
  // A passive built from a row shares the row's parameters.
  EXPECT_EQ(copy.beiDongEfts[0]->skiParms, copy.battleSkillVos[0]->staticSkillVo->eftVos[0].skiParms);

  Json expectedForm = source.GetJsonData();
  // Erases index 4 twice: after the first removal the passive from index 5 has moved to 4. This
  // drops the two without a source; the rest of the form must match the source's.
  expectedForm["bdVos"].erase(4);
  expectedForm["bdVos"].erase(4);
  EXPECT_EQ(copy.GetJsonData().dump(), expectedForm.dump());
  EXPECT_EQ(copy.zhanli, 4242);
  // The position must be an object of its own, or moving one fighter would move the other.
  EXPECT_NE(copy.initPosV2, source.initPosV2);
  EXPECT_TRUE(copy.ifKLZHW);
  // The source has this mark set and the copy must not take it. Lost hp and its factor also go
  // back to their starting values of 0 and 1.0, although the source holds 99 and 0.5.
  EXPECT_FALSE(copy.ifFuBoss);
  EXPECT_EQ(copy.allloseHp, 0);
  EXPECT_EQ(copy.tempLoseHpBiLi, 1.0);
  EXPECT_EQ(copy.bossShowHp, 7777777);
  EXPECT_EQ(copy.heroName, "狼王");
  EXPECT_EQ(std::pair(copy.now_camp, copy.enemy_camp), std::pair(2, 1));
}

// A replay side of the model, with its fighters in replay form.
Json Side(std::vector<Json> fighters) {
  // A braced list of pairs that each start with a string becomes a JSON object, while {0, 6}
  // becomes an array. The fighters then go into the list "g".
  Json side = {{"a", 30001},         {"b", "side"},        {"c", 55}, {"d", "r-1"}, {"e", 9}, {"f", {0, 6}},
               {"g", Json::array()}, {"j", Json::array()}, {"k", 0},  {"l", 0},     {"m", 0}};
  for (Json& f : fighters) side["g"].push_back(std::move(f));
  return side;
}

Json ReplayRecord(Json sideA, Json sideB) {
  return {{"a", 7},   {"b", 99},
          {"c", 1},   {"d", std::move(sideA)},
          {"e", 0.0}, {"f", std::move(sideB)},
          {"g", 0.0}, {"h", ""},
          {"i", ""},  {"j", 0},
          {"n", ""}};
}

TEST_F(ActiveVoTest, TheReplayModelReadsAndWritesItsFightersAsBattleRecords) {
  // Must come before the side is read, because RecordOf below expects fighters that were made as
  // battle records.
  InstallReplayFighters();
  BatVideoRoleVo side;
  ASSERT_TRUE(side.Update(Side({Golden(), Golden()})));
  ASSERT_EQ(side.heros.size(), 2u);
  std::shared_ptr<BattleRoleVo> vo = ReplayFighter::RecordOf(side.heros[1]);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->bossShowHp, 7777777);
  // The whole path is checked as text: the side's form is read into a battle record and written
  // back unchanged.
  EXPECT_EQ(side.GetJsonData()["g"][0].dump(), Golden().dump());
}

TEST_F(ActiveVoTest, AFighterTheBattleCannotReadIsLeftOutOfItsSideAndTheRestOfTheReplayReads) {
  InstallReplayFighters();
  BattleVideoModel model;
  ASSERT_TRUE(model.UpdateResult(ReplayRecord(Side({Golden()}), Side({Golden()}))));
  // Holding the old side keeps it alive, so a new side cannot be created at the same address and
  // the comparison below means something.
  const std::shared_ptr<BatVideoRoleVo> heldB = model.roleVo_B;

  Json bad = Golden();
  bad["index"] = 1.5;
  Engine::LogRecorder logs;
  EXPECT_TRUE(model.UpdateResult(ReplayRecord(Side({Golden()}), Side({Golden(), bad}))));
  EXPECT_NE(model.roleVo_B, heldB) << "a new side";
  // The side had two fighters; the one with index 1.5 is left out and the other stays. The update
  // as a whole still succeeds.
  EXPECT_EQ(model.roleVo_B->heros.size(), 1u);
  // The message gives the path from the outside in: side "f", its list "g", element 1 counted from
  // 0, then the key that could not be read.
  EXPECT_TRUE(logs.Contains("BattleVideoModel.UpdateResult: response 1011: key \"f\": key \"g\" element 1 skipped: "
                            "key \"index\": not a 32-bit integer; the rest applied"))
      << (logs.Lines().empty() ? "" : logs.Lines().back().text);
}

}  // namespace
}  // namespace Veyrun
