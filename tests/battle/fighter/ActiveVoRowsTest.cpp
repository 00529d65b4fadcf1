// The battle's fighter record with its rows: the template row's name, model, colour and boss bar,
// the passive, a copy, and the replay model's fighters as battle records.

#include "ActiveVoFixture.h"
#include "base/InstallScope.h"

namespace Veyrun {
namespace {

// The cases cross template ids with the boss flag. bossShowHp is the enemy row's 7777777 where the
// flag is 1 and the template is an enemy's; in the other cases it falls back to inithp, here 500.
// An id without a row leaves both texts empty and the colour at -1, yet the read still succeeds.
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
    obj["inithp"] = 500;
    BattleRoleVo vo;
    // Stale values, so that the checks below prove that the read replaces or clears them and do
    // not merely see the defaults of a fresh record.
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
    EXPECT_EQ(logs.Contains("template 5555 of fighter 4 is in neither"), c.templateId == kNoTemplate);
  }
}

TEST_F(ActiveVoTest, APassiveTakesTheLastSkillOnItsRowAndNoneWhenThereIsNone) {
  Json obj = Golden();
  // Id 20001 stands at positions 0 and 1, and 12345 has no table row, so linking a passive to its
  // skill meets both a duplicate and a dead end.
  obj["skiVos"] = Json::parse(R"([{"a":20001,"b":1},{"a":20001,"b":2},{"a":12345,"b":7}])");
  obj["bdVos"] = Json::parse(R"([{"a":20001,"b":1,"c":[]},{"a":99999,"b":2,"c":[1]},
                                 {"a":20001,"b":3,"c":[2]},{"a":12345,"b":4,"c":[]},{"a":0,"b":5,"c":[]}])");
  BattleRoleVo vo;
  ASSERT_TRUE(vo.CreateByJsonData(obj));
  ASSERT_EQ(vo.battleSkillVos.size(), 3u);
  ASSERT_EQ(vo.beiDongEfts.size(), 5u);
  // Both passives naming 20001 link to position 1, the later duplicate. Pointers are compared
  // because the link must be the object in battleSkillVos itself.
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
  // An id that matched no skill is not kept: 99999 came in and 0 goes out.
  EXPECT_EQ(written["bdVos"][1]["a"], 0);
}

TEST_F(ActiveVoTest, ACopyGetsItsSkillsPassiveRowsAndKeepsItsOwnPuppetAndSecondBossMarks) {
  BattleRoleVo source;
  ASSERT_TRUE(source.CreateByJsonData([&] {
    Json obj = Golden();
    obj["skiVos"].push_back({{"a", 12345}, {"b", 7}});
    return obj;
  }()));
  // These edits set the source apart from a freshly read record, so the checks can tell what a
  // copy takes over from what it starts anew. Of them, zhanli is the one that carries over.
  source.battleSkillVos[0]->allUseNum = 5;
  source.beiDongEfts.push_back(std::make_shared<BeiDongVo>(1000, std::make_shared<const std::vector<double>>()));
  source.zhanli = 4242;
  source.ifFuBoss = true;
  source.allloseHp = 99;
  source.tempLoseHpBiLi = 0.5;

  BattleRoleVo copy;
  // Both values sit on the destination before the copy. The mark must survive, while the passive
  // must be gone, because the passive list is built anew.
  copy.ifKLZHW = true;
  copy.beiDongEfts.push_back(std::make_shared<BeiDongVo>());
  copy.InitActiveVo(source);

  ASSERT_EQ(copy.battleSkillVos.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Skill objects are separate, so a use counted on one record does not show on the other; the
    // table row behind them is shared. For position 3 that row is null on both sides.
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
  // Erasing position 4 twice drops the fifth and the sixth passive, because the later one moves up
  // after the first call. The four that come from the skill rows remain.
  expectedForm["bdVos"].erase(4);
  expectedForm["bdVos"].erase(4);
  EXPECT_EQ(copy.GetJsonData().dump(), expectedForm.dump());
  EXPECT_EQ(copy.zhanli, 4242);
  EXPECT_NE(copy.initPosV2, source.initPosV2);
  EXPECT_TRUE(copy.ifKLZHW);
  EXPECT_FALSE(copy.ifFuBoss);
  EXPECT_EQ(copy.allloseHp, 0);
  EXPECT_EQ(copy.tempLoseHpBiLi, 1.0);
  EXPECT_EQ(copy.bossShowHp, 7777777);
  EXPECT_EQ(copy.heroName, "狼王");
  EXPECT_EQ(std::pair(copy.now_camp, copy.enemy_camp), std::pair(2, 1));
}

// A replay side of the model, with its fighters in replay form.
Json Side(std::vector<Json> fighters) {
  Json side = {{"a", 30001},         {"b", "side"},        {"c", 55}, {"d", "r-1"}, {"e", 9}, {"f", {0, 6}},
               {"g", Json::array()}, {"j", Json::array()}, {"k", 0},  {"l", 0},     {"m", 0}};
  for (Json& f : fighters) side["g"].push_back(std::move(f));
  return side;
}

// Side A goes under "d" and side B under "f", which is why the log text for a bad fighter in side
// B names "f".
Json ReplayRecord(Json sideA, Json sideB) {
  return {{"a", 7},   {"b", 99},
          {"c", 1},   {"d", std::move(sideA)},
          {"e", 0.0}, {"f", std::move(sideB)},
          {"g", 0.0}, {"h", ""},
          {"i", ""},  {"j", 0},
          {"n", ""}};
}

TEST_F(ActiveVoTest, TheReplayModelReadsAndWritesItsFightersAsBattleRecords) {
  InstallScope fighters;
  InstallReplayFighters(fighters);
  BatVideoRoleVo side;
  ASSERT_TRUE(side.Update(Side({Golden(), Golden()})));
  ASSERT_EQ(side.heros.size(), 2u);
  std::shared_ptr<BattleRoleVo> vo = ReplayFighter::RecordOf(side.heros[1]);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->bossShowHp, 7777777);
  EXPECT_EQ(side.GetJsonData()["g"][0].dump(), Golden().dump());
}

TEST_F(ActiveVoTest, AFighterTheBattleCannotReadIsLeftOutOfItsSideAndTheRestOfTheReplayReads) {
  InstallScope fighters;
  InstallReplayFighters(fighters);
  BattleVideoModel model;
  ASSERT_TRUE(model.UpdateResult(ReplayRecord(Side({Golden()}), Side({Golden()}))));
  // Holding the old side keeps it alive, so the new one cannot be allocated at its address and the
  // pointer comparison below is reliable.
  const std::shared_ptr<BatVideoRoleVo> heldB = model.roleVo_B;

  Json bad = Golden();
  // One unreadable field drops the whole fighter, but neither the side nor the replay: the call
  // returns true and side B keeps the other of its two.
  bad["index"] = 1.5;
  Engine::LogRecorder logs;
  EXPECT_TRUE(model.UpdateResult(ReplayRecord(Side({Golden()}), Side({Golden(), bad}))));
  EXPECT_NE(model.roleVo_B, heldB) << "a new side";
  EXPECT_EQ(model.roleVo_B->heros.size(), 1u);
  EXPECT_TRUE(logs.Contains("BattleVideoModel.UpdateResult: response 1011: key \"f\": key \"g\" element 1 skipped: "
                            "key \"index\": not a 32-bit integer; the rest applied"))
      << (logs.Lines().empty() ? "" : logs.Lines().back().text);
}

}  // namespace
}  // namespace Veyrun
