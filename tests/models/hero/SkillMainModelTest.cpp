/*
 * Checks how server messages merge into the held main skills by id, and how the skills' table rows
 * turn into power, alone and within the hero model's total. The fixture loads a small table of
 * three rows through the real reader before each test. The tests then send messages to the pool's
 * model and read back its skills, its power and the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/SkillMainModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

// A main-skill row of the given attributes (code 12 weighs 1 in the power).
std::string MainSkillLine(int32_t id, int32_t level, const std::string& attributes) {
  // Just the id, level and attributes vary; the other columns are fixed filler that the reader
  // accepts. The closing line break lets rows be joined by plain concatenation.
  return std::to_string(id) + "," + std::to_string(level) + "," + attributes +
         ",0|0,name,desc,icon,1,0,300,60,0,5,0,0,7,,null,0,ani,1,0|100|120,1,next\r\n";
}

class SkillMainModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    store->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    Tables::TableReport report("Config/SkillMain");
    store->staticMainSkillPool->AddData(StaticDataPool::LoadData("h\r\n" + MainSkillLine(60001, 1, "12|100") +
                                                                     MainSkillLine(60001, 2, "12|250") +
                                                                     MainSkillLine(60002, 1, "12|40#20|1"),
                                                                 &report));
    // A row the reader rejects stops the test here, before it can show up as a wrong power. The
    // streamed text is evaluated only on failure, so the first issue is read only when there is
    // one.
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
  }
  void TearDown() override {
    store.reset();
    ModelsTest::TearDown();
  }
  SkillMainModel& model() { return *pool->models->skillMainModel; }

  std::unique_ptr<StaticDataPool> store;
};

TEST_F(SkillMainModelTest, SkillsMergeByIdAndOnlyLearnedOnesCount) {
  ASSERT_TRUE(model().Update({{"a", Json::array({{{"a", 60001}, {"b", 0}}, {{"a", 60002}, {"b", 1}}})}}));
  const SkillMainModel::Skill first = model().GetSkillVo(60001);
  ASSERT_TRUE(first);
  // A skill at level 0 is already flagged open, yet GetOpenSkillVos below leaves it out.
  EXPECT_TRUE(first->open);
  ASSERT_NE(first->GetStaticSkillVo(), nullptr);
  EXPECT_EQ(first->GetStaticSkillVo()->level, 1) << "level 0 reads the level-1 row";
  ASSERT_EQ(model().GetOpenSkillVos().size(), 1u);
  EXPECT_EQ(model().GetOpenSkillVos()[0]->templateId, 60002);
  // Skill 60002 gives 40 from code 12 and 198 from one point of code 20; skill 60001 at level 0
  // adds nothing.
  EXPECT_EQ(model().GetZhanLi(), 40 + 198);

  // A skill without its id is skipped; one without its level keeps the default (a new skill) or
  // its level (a held one); a message without the list changes nothing, one that is no object is
  // refused.
  Engine::LogRecorder log;
  ASSERT_TRUE(model().Update(
      {{"a", Json::array({{{"a", 60001}, {"b", 2}}, {{"a", 60003}}, {{"b", 4}}, {{"a", 60002}, {"b", "3"}}})}}));
  EXPECT_TRUE(log.Contains("SkillMainModel.Update: response 1208: skill 1: key \"b\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains("SkillMainModel.Update: response 1208: skill 2 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("skill 3: key \"b\": not a 32-bit integer; the rest applied"));
  // The held object is updated in place, so pointers taken earlier see the new level.
  EXPECT_EQ(model().GetSkillVo(60001), first);
  EXPECT_EQ(first->level, 2);
  EXPECT_EQ(model().GetSkillVo(60002)->level, 1) << "a held skill keeps what the message cannot give";
  ASSERT_NE(model().GetSkillVo(60003), nullptr);
  EXPECT_EQ(model().GetSkillVo(60003)->level, 0);
  EXPECT_EQ(model().skills.size(), 3u);
  // Skill 60001 now reads its level-2 row for 250, 60002 still gives 40 + 198, and 60003 at level
  // 0 adds nothing.
  EXPECT_EQ(model().GetZhanLi(), 250 + 238);
  EXPECT_TRUE(model().Update({{"b", 1}}));
  EXPECT_FALSE(model().Update(Json::array()));
  EXPECT_EQ(model().skills.size(), 3u);
}

TEST_F(SkillMainModelTest, ALearnedSkillWithoutRowsAddsNothingAndIsLoggedOnce) {
  ASSERT_TRUE(model().Update({{"a", Json::array({{{"a", 69999}, {"b", 3}}, {{"a", 60001}, {"b", 1}}})}}));
  Engine::LogRecorder log;
  EXPECT_EQ(model().GetZhanLi(), 100);
  // The second call must give the same sum without logging the lacking row again.
  EXPECT_EQ(model().GetZhanLi(), 100);
  EXPECT_EQ(log.Count("main skill 69999 level 3 has no row"), 1u);
}

TEST_F(SkillMainModelTest, ThePlayersPowerIncludesTheMainSkills) {
  HeroModel& heroes = *pool->models->heroModel;
  // Measuring before the skill arrives keeps other sources of power out of the comparison. The
  // factor of 21 applies although this test adds no heroes.
  const int64_t without = heroes.GetAllZhanLi();
  ASSERT_TRUE(model().Update({{"a", Json::array({{{"a", 60001}, {"b", 2}}})}}));
  EXPECT_EQ(heroes.GetAllZhanLi(), without + 21 * 250) << "counted once for each of the top heroes";
}

}  // namespace
}  // namespace Veyrun
