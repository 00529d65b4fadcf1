/*
 * Checks that WuXianBossModel rebuilds its list of levels from each message while its plain
 * numbers survive a key that cannot be read. BossClear builds the record of one clear, Ladder
 * wraps an array of levels into a whole message, and Update takes the result. The tests then read
 * the levels through GetWuXianBossVo or the levels list, and the log through Engine::LogRecorder.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/bosses/WuXianBossModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// In the model "a" becomes roleName, "g" skillId and "h" makeDmg. The damage is 64-bit because the
// tests send 5000000000, which 32 bits cannot hold.
Json BossClear(const std::string& name, int64_t damage) {
  return {{"a", name},
          {"b", 30002},
          {"c", 1200},
          {"d", 88000},
          {"e", Json::array({2, 6})},
          {"f", Json::array({101, 103})},
          {"g", Json::array({60001, 60002})},
          {"h", damage}};
}

// The levels must already be a JSON array of {"a": level, "b": clear}. The model reads "a" as
// nowLevel, "b" as hadAtkNum, "e" as endTime and "f" as hadloseHp.
Json Ladder(Json levels) {
  return {{"a", 4}, {"b", 2}, {"c", std::move(levels)}, {"d", 1710000000000}, {"e", 1710600000000}, {"f", 1500000}};
}

class WuXianBossModelTest : public Testing::ModelsTest {
 protected:
  WuXianBossModel& model() { return *pool->models->wuXianBossModel; }
};

TEST_F(WuXianBossModelTest, EachResponseRebuildsTheLevels) {
  // Both limits have their values before any message arrives.
  EXPECT_EQ(model().couldAtkMaxNum, 10);
  EXPECT_EQ(model().needRoleLv, 16);
  ASSERT_TRUE(model().Update(
      Ladder(Json::array({{{"a", 1}, {"b", BossClear("Kel", 5000000000)}}, {{"a", 2}, {"b", BossClear("Ana", 10)}}}))));
  const std::shared_ptr<WuXianBossVo> one = model().GetWuXianBossVo(1);
  ASSERT_TRUE(one && one->zuiJiaInfoVo);
  EXPECT_EQ(one->zuiJiaInfoVo->makeDmg, 5000000000);
  EXPECT_EQ(one->zuiJiaInfoVo->skillId, (std::vector<int32_t>{60001, 60002}));
  EXPECT_EQ(model().nowLevel, 4);
  EXPECT_EQ(model().hadAtkNum, 2);
  EXPECT_EQ(model().endTime, 1710600000000);
  EXPECT_EQ(model().hadloseHp, 1500000);

  // Level 2 is now the first element, yet it is still found as 2: the lookup goes by the level's
  // number, not by its position.
  ASSERT_TRUE(model().Update(Ladder(Json::array({{{"a", 2}, {"b", BossClear("Ana", 20)}}}))));
  EXPECT_EQ(model().GetWuXianBossVo(1), nullptr);
  ASSERT_TRUE(model().GetWuXianBossVo(2));
  EXPECT_EQ(model().GetWuXianBossVo(2)->zuiJiaInfoVo->makeDmg, 20);

  ASSERT_TRUE(model().Update(Ladder(Json::array())));
  EXPECT_TRUE(model().levels.empty());
  for (int32_t level : {0, 1, 2}) EXPECT_EQ(model().GetWuXianBossVo(level), nullptr) << level;
}

// A ladder level is named by "a": one without it is skipped; another key that cannot be read
// keeps its value (a new level its default), with a log line; only a message that is no object is
// refused.
TEST_F(WuXianBossModelTest, APartialMessageAppliesWhatItCanRead) {
  // The damage of 9 matters below: a level 1 merged into the old record would still show 9 rather
  // than the default 0.
  ASSERT_TRUE(model().Update(Ladder(Json::array({{{"a", 1}, {"b", BossClear("Old", 9)}}}))));
  Json noDamage = BossClear("Kel", 1);
  noDamage.erase("h");
  Engine::LogRecorder log;
  ASSERT_TRUE(model().Update(Ladder(Json::array(
      {{{"a", 1}, {"b", noDamage}}, {{"b", BossClear("Nobody", 2)}}, {{"a", 2}, {"b", BossClear("Ana", 3)}}}))));
  EXPECT_TRUE(
      log.Contains("WuXianBossModel.Update: response 1017: level 0: key \"b\": key \"h\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains("WuXianBossModel.Update: response 1017: level 1 skipped: key \"a\" missing"));
  // The log counts positions in the message, while levels holds only what was accepted, so message
  // element 2 sits at index 1.
  ASSERT_EQ(model().levels.size(), 2u);
  EXPECT_EQ(model().levels[0]->zuiJiaInfoVo->roleName, "Kel");
  EXPECT_EQ(model().levels[0]->zuiJiaInfoVo->makeDmg, 0) << "a new clear keeps the default";
  EXPECT_EQ(model().levels[1]->level, 2);

  Json partial = Ladder(Json::array());
  partial["f"] = 1.5;
  partial["a"] = 5;
  // The unreadable "f" stops neither "a" from moving to 5 nor the empty "c" from clearing the
  // levels.
  EXPECT_TRUE(model().Update(partial));
  EXPECT_TRUE(log.Contains("WuXianBossModel.Update: response 1017: key \"f\": not a 64-bit integer; the rest applied"));
  EXPECT_EQ(model().hadloseHp, 1500000);
  EXPECT_EQ(model().nowLevel, 5);
  EXPECT_TRUE(model().levels.empty());
  EXPECT_FALSE(model().Update(Json::array()));
  EXPECT_EQ(model().nowLevel, 5);
}

}  // namespace
}  // namespace Veyrun
