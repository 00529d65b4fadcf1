// The battle's fighter record: written as the golden form and read back, empty lists, each key by
// its kind and the required keys.

#include "ActiveVoFixture.h"

namespace Veyrun {
namespace {

// Goes the whole way round: record to JSON, JSON to a new record, and that record to JSON again.
// The last step covers the fields that are not compared one by one.
TEST_F(ActiveVoTest, ARecordIsWrittenAsTheGoldenFormAndReadsBackToTheSameForm) {
  const BattleRoleVo full = FullRecord();
  const Json written = full.GetJsonData();
  const Json golden = Golden();
  // Stops the test if a key was added or lost, before the long text comparison.
  ASSERT_EQ(Keys(written).size(), 40u);
  EXPECT_EQ(Keys(written), Keys(golden));
  // Text, not values: a whole number written as a real would compare equal as a value.
  EXPECT_EQ(written.dump(), golden.dump());

  BattleRoleVo read;
  // Set before reading, to show that a missing zhanli leaves the field alone instead of resetting
  // it.
  read.zhanli = 77;
  ASSERT_TRUE(read.CreateByJsonData(written));
  EXPECT_EQ(read.GetJsonData().dump(), golden.dump());
  EXPECT_EQ(read.zhanli, 77);  // never written, so the reader's own value stays
  // Compared as a whole number, since a detour through a double would lose the final 3.
  EXPECT_EQ(read.initHp, 9007199254740993);
  EXPECT_EQ(read.atbVoList, full.atbVoList);
  EXPECT_EQ(read.initPosV2->x, 3.0f);
  EXPECT_EQ(read.initPosV2->y, 6.0f);
  EXPECT_TRUE(read.ifPlayer);
  EXPECT_FALSE(read.ifCanMove);
  ASSERT_EQ(read.beiDongEfts.size(), 5u);
  // Pointers are compared: the passive must refer to the skill object in the record just read, not
  // to a second copy of it.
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

  // The reader takes null and an empty array alike. The record starts with filled lists, so an
  // empty result means that the old entries were cleared and not merely that nothing was added.
  for (const Json& none : {Json(nullptr), Json::array()}) {
    BattleRoleVo vo = FullRecord();
    Json obj = Golden();
    obj["atbs"] = obj["skiVos"] = obj["bdVos"] = none;
    ASSERT_TRUE(vo.CreateByJsonData(obj)) << none.dump();
    EXPECT_TRUE(vo.atbVoList.empty());
    EXPECT_TRUE(vo.battleSkillVos.empty());
    EXPECT_TRUE(vo.beiDongEfts.empty());
  }
}

// One key of the golden form is replaced at a time, so the outcome depends on that value alone. A
// refusal has to name the key and leave the record as it was.
TEST_F(ActiveVoTest, EachKeyIsReadByItsKind) {
  struct Case {
    const char* key;
    Json value;
    bool ok;
    std::function<void(const BattleRoleVo&)> check;
  };
  auto none = [](const BattleRoleVo&) {};
  // Whole-number keys refuse 2.0 as well as 2.5, and index stops at the 32-bit limit: −2147483648
  // fits, 2147483648 is one too many. Real keys accept whole numbers too, but refuse 3000000000,
  // which is past that limit. h is a number, where 1 is true, 2 and −1 are false, and a JSON true
  // is refused. camp also sets the opposing camp, 0 giving 1 and 1 giving 2. The largest inithp
  // values are parsed from text, as 9223372036854775808 does not fit a signed 64-bit literal.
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
    obj[c.key] = c.value;
    BattleRoleVo vo;
    // A mark that a refused read must not touch.
    vo.heroName = "before";
    std::string reason;
    ASSERT_EQ(vo.CreateByJsonData(obj, &reason), c.ok) << reason;
    if (c.ok) {
      c.check(vo);
    } else {
      // rfind with position 0 matches only at the start, so the reason must begin with the key.
      // For a bad entry inside a list, that is the key of the list.
      EXPECT_EQ(reason.rfind(std::string("key \"") + c.key + "\"", 0), 0u) << reason;
      EXPECT_EQ(vo.heroName, "before");  // a rejected fighter changes nothing
      // The value of a new record, although the golden form has a valid templateId. Nothing may be
      // stored before the whole object has been checked.
      EXPECT_EQ(vo.templateId, -1);
    }
  }
}

// The keys come from the golden form, which has no zhanli because the writer leaves it out. The
// other 40 are removed in turn, and the reason has to name exactly the missing one.
TEST_F(ActiveVoTest, EveryKeyButZhanliIsRequired) {
  const Json golden = Golden();
  for (const std::string& key : Keys(golden)) {
    Json obj = golden;
    obj.erase(key);
    BattleRoleVo vo;
    std::string reason;
    EXPECT_FALSE(vo.CreateByJsonData(obj, &reason)) << key;
    EXPECT_EQ(reason, "key \"" + key + "\" missing");
  }
  BattleRoleVo vo;
  // This call passes no reason string, so the message is looked for in the log. The recorder has
  // to be there before the call.
  Engine::LogRecorder logs;
  EXPECT_FALSE(vo.CreateByJsonData(Json::array()));
  EXPECT_TRUE(logs.Contains("ActiveVo.CreateByJsonData: a fighter is not a JSON object"));
}

}  // namespace
}  // namespace Veyrun
