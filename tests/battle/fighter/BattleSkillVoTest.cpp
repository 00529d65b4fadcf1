/*
 * Checks how a skill record is made from a table row, from a replay's id and level pair or from
 * nothing, what its per-battle reset clears, and how passive records share their parameters. The
 * helpers write small table lines as text and load them through the ordinary parser into a store
 * that lives for one test. Skill records are not handed that store but look rows up in it
 * themselves, so it has to exist before the first record is made. A log recorder beside it lets
 * the tests count the messages that failed lookups leave.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/KuiLeiVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using Cells = std::map<int, std::string>;

// Takes a full line of default cells by value and replaces those named by index, counted from 0.
// An index past the end throws from at() rather than adding a cell, so a wrong column number fails
// at once.
std::string Line(std::vector<std::string> cells, const Cells& set) {
  for (const auto& [i, text] : set) cells.at(i) = text;
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// A skill line: id, level, cooldown (cell 10) and effect ids (cell 16).
std::string SkillLine(int32_t id, int32_t level, int32_t cd, const std::string& effects = "0") {
  return Line({"0", "0", "0|0", "0|0", "name", "desc", "icon", "1",   "0", "0",         "60", "0",
               "5", "0", "0",   "7",   "0",    "null", "0",    "ani", "1", "0|100|120", "1",  "next"},
              {{0, std::to_string(id)}, {1, std::to_string(level)}, {10, std::to_string(cd)}, {16, effects}});
}

std::string EffectLine(int32_t id) {
  return Line({"0", "1", "1", "300", "fx_a", "0", "3", "0", "0", "10", "0|0", "1|100"}, {{0, std::to_string(id)}});
}

template <class Pool>
std::shared_ptr<Pool> Load(const std::string& rows) {
  // A title line is put in front because the parser expects the rows to start after one.
  auto pool = std::make_shared<Pool>();
  pool->AddData(StaticDataPool::LoadData("header\r\n" + rows));
  return pool;
}

// Makes a row that is in no table, for tests that need only an id and effect ids and no lookup of
// the skill itself.
std::shared_ptr<const StaticSkillVo> Row(int32_t id, std::vector<int32_t> effectIds = {}) {
  auto row = std::make_shared<StaticSkillVo>();
  row->id = id;
  row->skillEffectIds = std::move(effectIds);
  return row;
}

// Keeps order and repeats, so a comparison also shows a wrong sequence or a dropped duplicate.
std::vector<int32_t> EffectIds(const BattleSkillVo& skill) {
  std::vector<int32_t> ids;
  for (const StaticEffectVo* e : skill.skiEffectVos) ids.push_back(e->id);
  return ids;
}

// A store with a hero-skill table, a main-skill table and an effect table. The cooldown tells
// which table a row came from: hero rows 100 + level, main rows 600 + level.
class BattleSkillVoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<StaticDataPool>();
    // Id 60000 is put into both skill tables, with cooldown 101 here and 601 in the main-skill
    // table, so a lookup in the wrong table shows in the cooldown.
    store->staticSkillPool = Load<StaticSkillPool>(SkillLine(10301, 1, 101, "501|502") + SkillLine(60000, 1, 101) +
                                                   SkillLine(45002, 3, 103));
    store->staticMainSkillPool = Load<StaticMainSkillPool>(SkillLine(60000, 1, 601) + SkillLine(60001, 1, 601, "502") +
                                                           SkillLine(60001, 2, 602, "501"));
    store->staticEffectPool = Load<StaticEffectPool>(EffectLine(501) + EffectLine(502) + EffectLine(503));
  }

  std::unique_ptr<StaticDataPool> store;
  // Built together with the fixture, before SetUp, so it also hears what loading the tables logs.
  // Tests that expect an exact number of errors rely on that loading being silent.
  Engine::LogRecorder log;
};

// The division drops the remainder: 19999 still gives 1 and 45002 gives 4. A new skill also starts
// with its last use at frame -9999, well before any battle frame, and with -1 for both camps.
TEST_F(BattleSkillVoTest, JudgeLevelIsTheRowIdOverTenThousand) {
  struct Case {
    int32_t id;
    int32_t level;
  } cases[] = {{10301, 1}, {19999, 1}, {29999, 2}, {45002, 4}, {52001, 5}, {60001, 6}, {70001, 7}};
  for (const Case& c : cases) {
    BattleSkillVo skill(Row(c.id));
    EXPECT_EQ(skill.battleJudgeLv, c.level) << c.id;
    EXPECT_EQ(skill.oldUseFrame, -9999) << c.id;
    EXPECT_EQ(skill.tempEft_actorCamp, -1) << c.id;
    EXPECT_EQ(skill.tempEft_enemyCamp, -1) << c.id;
  }
}

// A skill made without arguments owns a blank row, so its row can be read without a null check.
// Its judge level is a fixed 2, not the 0 that id 0 would give by division.
TEST_F(BattleSkillVoTest, EmptySkillHasAnEmptyRowAndJudgeLevelTwo) {
  BattleSkillVo skill;
  ASSERT_NE(skill.staticSkillVo, nullptr);
  EXPECT_EQ(skill.staticSkillVo->id, 0);
  EXPECT_EQ(skill.battleJudgeLv, 2);
  EXPECT_EQ(skill.oldUseFrame, -9999);
  EXPECT_TRUE(skill.skiEffectVos.empty());
}

TEST_F(BattleSkillVoTest, EffectRowsFollowTheRowsIdsAndSkipMissingOnes) {
  // The list mixes a repeat, an id without a row and a 0. The repeat stays in place, 9101 is
  // skipped with an error, and 0 is skipped silently.
  BattleSkillVo skill(Row(20001, {503, 9101, 0, 501, 503}));
  EXPECT_EQ(EffectIds(skill), (std::vector<int32_t>{503, 501, 503}));
  EXPECT_EQ(skill.skiEffectVos[0], store->staticEffectPool->GetStaticDataVo(503));  // the table's own row
  EXPECT_EQ(log.Count("effect 9101"), 1u);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);  // 0 means no effect
}

// The skill keeps plain pointers to effect rows, so it must also keep the table they belong to
// alive. Otherwise replacing the table here would leave the pointer dangling, and reading id 502
// would touch freed memory.
TEST_F(BattleSkillVoTest, EffectRowsOutliveAReplacedEffectTable) {
  BattleSkillVo skill(Row(20001, {502}));
  store->staticEffectPool = Load<StaticEffectPool>(EffectLine(777));
  ASSERT_EQ(skill.skiEffectVos.size(), 1u);
  EXPECT_EQ(skill.skiEffectVos[0]->id, 502);
}

// In the replay form "a" is the skill id and "b" the level. Ids above 60000 go to the main-skill
// table, where an unknown level falls back to the id's last row: 60001 at level 9 finds the level
// 2 row with cooldown 602. The bound itself belongs to the hero skills, so 60000 finds cooldown
// 101 and not 601.
TEST_F(BattleSkillVoTest, ReplayFormPicksTheTableByIdAndLevel) {
  struct Case {
    int32_t a;
    int32_t b;
    int32_t cd;  // which row was found
    int32_t judgeLv;
    std::vector<int32_t> effects;
  } cases[] = {
      {60001, 2, 602, 6, {501}},                               // main-skill table by level
      {60001, 9, 602, 6, {501}},                               // a missing level takes the id's last row
      {60001, 1, 601, 6, {502}},      {60000, 1, 101, 6, {}},  // 60000 itself is a hero skill
      {10301, 1, 101, 1, {501, 502}}, {45002, 3, 103, 4, {}},
  };
  for (const Case& c : cases) {
    BattleSkillVo skill(Json{{"a", c.a}, {"b", c.b}});
    ASSERT_NE(skill.staticSkillVo, nullptr) << c.a << "/" << c.b;
    EXPECT_EQ(skill.staticSkillVo->CD, c.cd) << c.a << "/" << c.b;
    EXPECT_EQ(skill.battleJudgeLv, c.judgeLv) << c.a << "/" << c.b;
    EXPECT_EQ(EffectIds(skill), c.effects) << c.a << "/" << c.b;
    EXPECT_EQ(skill.oldUseFrame, -9999);
  }
  // The fallback for level 9 counts as a normal result and must not log an error. On failure the
  // first logged line is printed, with a guard because the list may be empty.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
}

TEST_F(BattleSkillVoTest, ReplayFormWithoutARowHasNoRowAndIsLoggedOncePerId) {
  // Hero skills have no fallback to another level, so 10301 at levels 7 and 8 finds nothing. The
  // two misses share an id and leave one message between them. A skill without a row has judge
  // level 0, which sets it apart from the blank skill's 2.
  for (const Json& obj : {Json{{"a", 10301}, {"b", 7}}, Json{{"a", 10301}, {"b", 8}}, Json{{"a", 69998}, {"b", 1}}}) {
    BattleSkillVo skill(obj);
    EXPECT_EQ(skill.staticSkillVo, nullptr) << obj.dump();
    EXPECT_EQ(skill.battleJudgeLv, 0) << obj.dump();
    EXPECT_TRUE(skill.skiEffectVos.empty());
    EXPECT_EQ(skill.oldUseFrame, -9999);
  }
  EXPECT_EQ(log.Count("skill 10301"), 1u);
  EXPECT_EQ(log.Count("main-skill row for skill 69998"), 1u);
  // The replay reader asks the same lookup.
  EXPECT_EQ(BattleSkillVo::GetReplaySkillRow(10301, 1),
            store->staticSkillPool->Hold(store->staticSkillPool->GetStaticDataVo(10301, 1)));
  EXPECT_EQ(BattleSkillVo::GetReplaySkillRow(10301, 9), nullptr);
}

TEST_F(BattleSkillVoTest, MalformedReplayFormGivesASkillWithoutRow) {
  // In turn: an array instead of an object, an id given as text, a missing level, an id written as
  // a fraction, and an id too large for 32 bits. None may throw. Each leaves a skill with a null
  // row.
  for (const Json& obj : {Json::array({10301, 1}), Json{{"a", "10301"}, {"b", 1}}, Json{{"a", 10301}},
                          Json{{"a", 10301.0}, {"b", 1}}, Json{{"a", 5000000000LL}, {"b", 1}}}) {
    // Clears the log for each form, so the check below means one error per form and not one in
    // total.
    log.Clear();
    BattleSkillVo skill(obj);
    EXPECT_EQ(skill.staticSkillVo, nullptr) << obj.dump();
    EXPECT_EQ(skill.battleJudgeLv, 0) << obj.dump();
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u) << obj.dump();
  }
}

// An explicit null row is not the same as no argument: the row stays null and the judge level is
// 0, where the default constructor supplies a blank row.
TEST_F(BattleSkillVoTest, NullRowGivesTheSkillWithoutRow) {
  BattleSkillVo skill(std::shared_ptr<const StaticSkillVo>{});
  EXPECT_EQ(skill.staticSkillVo, nullptr);
  EXPECT_EQ(skill.battleJudgeLv, 0);
}

// Gives the fields values other than their defaults, calls the reset and checks both groups: what
// belongs to one battle goes back to its start value, while the row, judge level and main-skill
// mark stay with the skill.
TEST_F(BattleSkillVoTest, MakeParmClearResetsThePerBattleStateOnly) {
  auto marker = Row(10301, {501});
  BattleSkillVo skill(marker);
  // The two fighters serve only as distinct addresses, to tell whose list entries survived.
  BaseActive fighterA, fighterB;
  BaseActive* a = &fighterA;
  BaseActive* b = &fighterB;
  skill.BoolHds1013 = skill.ifFengNu0 = skill.ifFengNu1 = skill.ifPuGongQiangHua = skill.ifMainSkill = true;
  skill.allUseNum = skill.tempXuLi = skill.buLuSiLianXuCiShu = skill.luoJieLianXuCiShu = 3;
  skill.quSanBuffNum = skill.longWangLianJi = skill.nowUnitHadTakeTime = skill.longHouLingYuRadiu = 3;
  skill.tempOldEftDmg = skill.tempNowEftDmg = skill.allDmgInThisUnit = skill.allDmgInThisGame = 5;
  skill.alltrueShangHai = skill.alltrueZhiLiao = skill.longHouMaxAbsorbDmg = skill.longHouNowAbsorbDmg = 5;
  skill.oldUseFrame = 40;
  skill.tempEft_actorCamp = 1;
  skill.tempEft_enemyCamp = 2;
  skill.longHouXiShouAbsPfb = 12.5;
  skill.remDmgLongHou.emplace_back(9, a);
  skill.useNumForFengNu = 4;
  skill.couldFengNuFrame = 77;
  skill.battleJudgeLv = 5;
  skill.shaShaRemList = {a};
  skill.kstdRemList = {b};

  skill.MakeParmClear();

  EXPECT_FALSE(skill.BoolHds1013 || skill.ifFengNu0 || skill.ifFengNu1 || skill.ifPuGongQiangHua);
  // The fields are summed in groups to keep the checks short. Each held 3 or 5 before, so a single
  // one that was not cleared would leave its sum above 0.
  EXPECT_EQ(skill.allUseNum + skill.tempXuLi + skill.buLuSiLianXuCiShu + skill.luoJieLianXuCiShu, 0);
  EXPECT_EQ(skill.quSanBuffNum + skill.longWangLianJi + skill.nowUnitHadTakeTime + skill.longHouLingYuRadiu, 0);
  EXPECT_EQ(skill.tempOldEftDmg + skill.tempNowEftDmg + skill.allDmgInThisUnit + skill.allDmgInThisGame, 0);
  EXPECT_EQ(skill.alltrueShangHai + skill.alltrueZhiLiao + skill.longHouMaxAbsorbDmg + skill.longHouNowAbsorbDmg, 0);
  EXPECT_EQ(skill.oldUseFrame, -9999);
  EXPECT_EQ(skill.tempEft_actorCamp, -1);
  EXPECT_EQ(skill.tempEft_enemyCamp, -1);
  EXPECT_EQ(skill.longHouXiShouAbsPfb, 0);
  EXPECT_TRUE(skill.remDmgLongHou.empty());
  // The effect rows go too, although the row that names 501 stays, and the reset does not look
  // them up again. A skill that has been cleared has no effects until its list is filled anew.
  EXPECT_TRUE(skill.skiEffectVos.empty());
  // Left alone:
  EXPECT_TRUE(skill.ifMainSkill);
  EXPECT_EQ(skill.useNumForFengNu, 4);
  EXPECT_EQ(skill.couldFengNuFrame, 77);
  EXPECT_EQ(skill.battleJudgeLv, 5);
  EXPECT_EQ(skill.staticSkillVo, marker);
  EXPECT_EQ(skill.shaShaRemList, std::vector<BaseActive*>{a});
  EXPECT_EQ(skill.kstdRemList, std::vector<BaseActive*>{b});
}

TEST(BeiDongVo, PassiveFromARowSharesTheRowsParameterList) {
  auto skill = std::make_shared<BattleSkillVo>();
  // The first number is the passive's type and the rest are its parameters, so this entry has type
  // 1024 and the list 3, 50.
  PasSkiEftVo entry("1024|3|50");
  BeiDongVo passive(skill, entry);
  EXPECT_EQ(passive.fromSkiVo, skill);
  EXPECT_EQ(passive.beiDongType, 1024);
  // Compares the pointers: the passive shares the entry's list and does not copy it. The 60
  // written through the entry therefore appears in the passive, and a change made through either
  // one reaches both.
  EXPECT_EQ(passive.skiParms, entry.skiParms);
  (*entry.skiParms)[1] = 60;
  EXPECT_EQ(*passive.skiParms, (std::vector<double>{3, 60}));
  EXPECT_EQ(passive.useCiShu, 0);
  EXPECT_EQ(passive.oldTakeEftTime, -9999);
  EXPECT_EQ(passive.cdFrame, 0);

  // A passive can also be made from a type and a list alone. It then has no skill behind it but
  // shares the list in the same way.
  auto list = std::make_shared<std::vector<double>>(std::vector<double>{1.5});
  BeiDongVo loose(1122, list);
  EXPECT_EQ(loose.fromSkiVo, nullptr);
  EXPECT_EQ(loose.beiDongType, 1122);
  EXPECT_EQ(loose.skiParms, list);
  EXPECT_EQ(loose.oldTakeEftTime, -9999);
}

// Clearing drops the skill, the type, the parameter list and the use count, and sets the last
// trigger back to -9999. cdFrame keeps its 90, so whoever reuses a cleared passive must set the
// cooldown again.
TEST(BeiDongVo, OnClearKeepsTheCooldown) {
  BeiDongVo passive(std::make_shared<BattleSkillVo>(), PasSkiEftVo("1030|2"));
  passive.useCiShu = 4;
  passive.oldTakeEftTime = 120;
  passive.cdFrame = 90;
  passive.OnClear();
  EXPECT_EQ(passive.fromSkiVo, nullptr);
  EXPECT_EQ(passive.beiDongType, 0);
  EXPECT_EQ(passive.skiParms, nullptr);
  EXPECT_EQ(passive.useCiShu, 0);
  EXPECT_EQ(passive.oldTakeEftTime, -9999);
  EXPECT_EQ(passive.cdFrame, 90);

  // A passive made without arguments has no parameter list at all, so the pointer must be checked
  // before it is read.
  BeiDongVo blank;
  EXPECT_EQ(blank.skiParms, nullptr);
  EXPECT_EQ(blank.oldTakeEftTime, -9999);
  KuiLeiVo puppet;
  EXPECT_EQ(puppet.model, "");
  EXPECT_EQ(puppet.puGongId, 0);
}

}  // namespace
}  // namespace Veyrun
