#include "core/defines/SkillDefine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/Seam.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

class SkillDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HotFix::Registry::Instance().ClearAll();
    StandIns::ResetAll();
    Seams::UseStandIns();
  }
  void TearDown() override { StandIns::ResetAll(); }
};

TEST_F(SkillDescriptionTest, FillsAndColoursTheValues) {
  struct Case {
    std::string name;
    StaticSkillVoBase skill;
    std::vector<StaticSkillVoBase> mainSkills;
    bool showUpgrade;
    std::string colour1, colour2;
    std::string text;
  };
  const std::vector<StaticSkillVoBase> table = {
      {1001, 1, "造成#点伤害", "0|100|120"},
      {1001, 2, "造成#点伤害", "1|20|25"},
      {2002, 1, "甲#乙", "0|1|2"},
      {2002, 3, "攻击#次", "0|2|3"},
  };
  // With "0|100|120" the plain view shows 120; kind 1 adds a percent sign, so "1|20|25" shows 25%.
  // The upgrade view of 1001 level 1 takes text and values from the level 2 row and shows both
  // numbers, (20%)→(25%). Skill 2002 has no level 4, so level 3 shows its own row. The first
  // colour wraps the whole text, the second each value.
  const Case cases[] = {
      {"plain number",
       {1001, 1, "造成#点伤害", "0|100|120"},
       {},
       false,
       "ffffff",
       "00ff00",
       "[ffffff]造成[00ff00]120[-]点伤害[-]"},
      {"plain percentage",
       {1001, 1, "造成#点伤害", "1|20|25"},
       {},
       false,
       "ffffff",
       "00ff00",
       "[ffffff]造成[00ff00]25%[-]点伤害[-]"},
      {"upgrade view of the next row",
       {1001, 1, "旧#文", "0|100|120"},
       table,
       true,
       "ffffff",
       "00ff00",
       "[ffffff]造成[00ff00](20%)→(25%)[-]点伤害[-]"},
      {"upgrade view of a plain number", {1001, 0, "旧#文", ""}, table, true, "", "", "造成(100)→(120)点伤害"},
      {"highest level shows the last row", {2002, 3, "攻击#次", "0|2|3"}, table, true, "", "", "攻击(2)→(3)次"},
      {"id missing from the main table",
       {3003, 1, "治疗#点", "0|7|8"},
       table,
       true,
       "ffffff",
       "00ff00",
       "[ffffff]治疗[00ff00]8[-]点[-]"},
      {"plain view ignores the main table", {1001, 1, "治疗#点", "0|7|8"}, table, false, "", "", "治疗8点"},
      {"no colours, no tags", {1001, 1, "造成#点伤害", "0|100|120"}, {}, false, "", "", "造成120点伤害"},
      {"last segment never gets a value", {1, 1, "A#B", "0|1|2#0|3|4"}, {}, false, "", "", "A2B"},
      {"single segment gets no value", {1, 1, "A", "0|1|2"}, {}, false, "", "", "A"},
      {"empty entry skips its segment", {1, 1, "A#B#C#D", "0|1|2##0|5|6"}, {}, false, "", "", "A2BC6D"},
      {"fewer entries than segments", {1, 1, "A#B#C", "0|1|2"}, {}, false, "", "", "A2BC"},
      {"no values", {1, 1, "A#B", ""}, {}, false, "ffffff", "00ff00", "[ffffff]AB[-]"},
      {"no text", {1, 1, "", "0|1|2"}, {}, false, "ffffff", "00ff00", "[ffffff][-]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainSkillTableSeam::standIn().rows = c.mainSkills;
    EXPECT_EQ(SkillDefine::GetSkillDesc(c.skill, c.showUpgrade, c.colour1, c.colour2), c.text);
  }
}

TEST_F(SkillDescriptionTest, ShortEntryLeavesItsSegmentWithoutAValueAndIsLogged) {
  Engine::LogRecorder log;
  // "0|5" has two fields instead of three, so A gets no value, but the entry still uses up its
  // place: "1|2|3" goes to B and gives 3%.
  StaticSkillVoBase skill{4004, 6, "A#B#C", "0|5#1|2|3"};
  EXPECT_EQ(SkillDefine::GetSkillDesc(skill, false, "", "c0c0c0"), "AB[c0c0c0]3%[-]C");
  ASSERT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("skill 4004 level 6"));
  EXPECT_TRUE(log.Contains("\"0|5\""));
}

TEST_F(SkillDescriptionTest, ShortEntryOfTheNextRowNamesThatRow) {
  // The passed skill has a complete entry, "0|1|2", and only the level 7 row is short. The log
  // must name level 7, where the bad data is, not the level asked for.
  MainSkillTableSeam::standIn().rows = {{4004, 7, "A#B", "1|9"}};
  Engine::LogRecorder log;
  EXPECT_EQ(SkillDefine::GetSkillDesc({4004, 6, "A#B", "0|1|2"}, true, "", ""), "AB");
  EXPECT_TRUE(log.Contains("skill 4004 level 7"));
}

TEST_F(SkillDescriptionTest, SkillTypesHaveNamesAndIcons) {
  struct Case {
    int32_t type;
    std::string name, icon;
  };
  // The icon number is the type plus 12, so 1 gives 13 and 14 gives 26. Types outside 1 to 14,
  // such as 0 and 15, give empty strings.
  const Case cases[] = {
      {1, "单伤", "ZHUOJUEJINENG_13"},
      {4, "群体治疗", "ZHUOJUEJINENG_16"},
      {7, "群体加速", "ZHUOJUEJINENG_19"},
      {11, "防大", "ZHUOJUEJINENG_23"},
      {13, "驱散", "ZHUOJUEJINENG_25"},
      {14, "加速", "ZHUOJUEJINENG_26"},
      {15, "", ""},
      {0, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(SkillDefine::GetSkillTypeName(c.type), c.name);
    EXPECT_EQ(SkillDefine::GetSkillTypeIcon(c.type), c.icon);
  }
}

// SetUp cleared the script registry, so these calls find no script and must return an empty
// string.
TEST_F(SkillDescriptionTest, ScriptTextsAreEmptyWithoutAScript) {
  const StaticSkillVoBase vo{1, 1, "A", ""};
  EXPECT_EQ(SkillDefine::GetEftString({1, 2}, 3, 4), "");
  EXPECT_EQ(SkillDefine::GetOtherEftBuffString(vo, 1), "");
  EXPECT_EQ(SkillDefine::GetOtherEftString(vo, 1), "");
  EXPECT_EQ(SkillDefine::GetTargetString(1, 2), "");
}

}  // namespace
}  // namespace Veyrun
