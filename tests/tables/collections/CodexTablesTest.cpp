/*
 * Loads small codex tables from text and checks how reward cells are parsed, which rows are
 * rejected and what the lookups by id and level return. Rows pass through StaticDataPool::LoadData
 * into a pool's AddData, and a rejected row is noted in the TableReport and stays out of datapool.
 * Pools that behave alike share one set of checks: a typed test covers the hero level pools, and a
 * function template covers the two exhibit level pools.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

// Gives failure messages the first issue, or empty text when there is none to index.
std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// Puts a header line in front, so `rows` holds data lines only. Without a report, a rejected row
// shows up just as a smaller datapool.
template <class Pool>
void Load(Pool& pool, const std::string& rows, TableReport* report = nullptr) {
  pool.AddData(StaticDataPool::LoadData("header\r\n" + rows, report));
}

// The reward cell is read by the parser that rewardType names; shown on the hero rank layout.
TEST(CodexTables, RewardTypeChoosesTheRewardParser) {
  struct Case {
    const char* name;
    // Covers two cells, columns 2 and 3, joined by a comma. That is why a bad type is reported at
    // column 2 and a bad reward at column 3.
    std::string typeAndReward;
    int32_t errorColumn;  // -2: the row loads
    std::vector<AttributeVo> atts;
    std::vector<DropVo> items;
  };
  // The marker for no reward depends on the type: "0" for attributes and "0|0" for items. Types 0
  // and 3 skip both parsers, so text that neither could read still loads. An item has three parts,
  // so "3|0|50" is type 3, id 0, amount 50.
  const Case cases[] = {
      {"attributes", "1,10|500#12|30", -2, {{10, 500}, {12, 30}}, {}},
      {"attribute marker", "1,0", -2, {}, {}},
      {"items", "2,5|1001|2#3|0|50", -2, {}, {{5, 1001, 2}, {3, 0, 50}}},
      {"item marker", "2,0|0", -2, {}, {}},
      {"type 0 leaves the cell unread", "0,not a reward", -2, {}, {}},
      {"type 3 leaves the cell unread", "3,10|500", -2, {}, {}},
      {"attributes the parser rejects", "1,10", 3, {}, {}},
      {"items the parser rejects", "2,5|x|1", 3, {}, {}},
      {"type not a number", "x,10|5", 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/TuJianHeroClass");
    StaticTuJianHeroWeiJiePool pool;
    Load(pool, "1001,1," + c.typeAndReward + ",说明\r\n", &report);
    if (c.errorColumn != -2) {
      EXPECT_TRUE(pool.datapool.empty());
      ASSERT_EQ(report.total(), 1u);
      EXPECT_EQ(report.issues()[0].column, c.errorColumn) << Describe(report);
      // A rejected row leaves datapool empty, so the checks below would have no element to read.
      continue;
    }
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    const StaticTuJianHeroWeiJieVo& vo = pool.datapool[0];
    EXPECT_EQ(vo.rewardAtts, c.atts);
    // Must be fatal, since the loop indexes rewardItems by the expected size. Items are compared
    // field by field, while the attributes above are compared as whole lists.
    ASSERT_EQ(vo.rewardItems.size(), c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(vo.rewardItems[i].itemType, c.items[i].itemType);
      EXPECT_EQ(vo.rewardItems[i].itemId, c.items[i].itemId);
      EXPECT_EQ(vo.rewardItems[i].itemNum, c.items[i].itemNum);
    }
    EXPECT_EQ(vo.desc, "说明");
  }
}

// The five hero level pools share a layout and differ only in the name of the single-row lookup.
template <class P, class V, auto kByLevel>
struct HeroLevel {
  using Pool = P;
  using Row = V;
  // kByLevel is a pointer to a member function given as a template argument, so the typed test can
  // call the lookup by one name whatever the pool calls it.
  static const Row* ByLevel(const Pool& pool, int32_t heroId, int32_t level) { return (pool.*kByLevel)(heroId, level); }
};
using HeroLevelPools = ::testing::Types<HeroLevel<StaticTuJianHeroWeiJiePool, StaticTuJianHeroWeiJieVo,
                                                  &StaticTuJianHeroWeiJiePool::GetStaticDataVoByWeiJie>,
                                        HeroLevel<StaticTuJianHeroXingJiPool, StaticTuJianHeroXingJiVo,
                                                  &StaticTuJianHeroXingJiPool::GetStaticDataVoByXingJi>,
                                        HeroLevel<StaticTuJianHeroZhuangBeiPool, StaticTuJianHeroZhuangBeiVo,
                                                  &StaticTuJianHeroZhuangBeiPool::GetStaticDataVoByLevel>,
                                        HeroLevel<StaticTuJianHeroShenHuaPool, StaticTuJianHeroShenHuaVo,
                                                  &StaticTuJianHeroShenHuaPool::GetStaticDataVoByLevel>,
                                        HeroLevel<StaticTuJianHeroShouHuXingPool, StaticTuJianHeroShouHuXingVo,
                                                  &StaticTuJianHeroShouHuXingPool::GetStaticDataVoByLevel>>;

// Needs no state of its own. The suite runs once for each entry of HeroLevelPools, and TypeParam
// supplies the pool type, the row type and ByLevel.
template <class T>
class CodexHeroLevelTables : public ::testing::Test {};
TYPED_TEST_SUITE(CodexHeroLevelTables, HeroLevelPools);

TYPED_TEST(CodexHeroLevelTables, ListAndSingleRowLookups) {
  typename TypeParam::Pool pool;
  TableReport report("Config/TuJian");
  // The rows of hero 1001 are split by one of 1002, so the list lookup has to filter by id. The
  // last line has four cells and lacks the description, hence the single issue at column 4.
  Load(pool,
       "1001,1,1,10|500,a\r\n"
       "1002,1,2,3|0|50,b\r\n"
       "1001,2,0,,c\r\n"
       "1001,2,1,12|5,d\r\n"
       "1001,3,1,12|5\r\n",
       &report);
  ASSERT_EQ(pool.datapool.size(), 4u);
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].column, 4);
  const auto& rows = pool.datapool;
  EXPECT_EQ(rows[2].desc, "c");
  EXPECT_EQ(rows[0].level, 1);
  // A row without a reward is still listed.
  EXPECT_EQ(pool.GetStaticDataVo(1001), (std::vector<const typename TypeParam::Row*>{&rows[0], &rows[2], &rows[3]}));
  EXPECT_TRUE(pool.GetStaticDataVo(1003).empty());
  EXPECT_EQ(TypeParam::ByLevel(pool, 1001, 2), &rows[2]);
  EXPECT_EQ(TypeParam::ByLevel(pool, 1002, 1), &rows[1]);
  // Level 2 exists for hero 1001 but not for 1002, so both keys have to match, and no nearby level
  // is returned instead.
  EXPECT_EQ(TypeParam::ByLevel(pool, 1002, 2), nullptr);
  EXPECT_EQ(TypeParam::ByLevel(pool, 1003, 1), nullptr);
}

TEST(CodexTables, ObtainEntries) {
  StaticTuJianHeroPool heroes;
  // These rows have no level cell, so the type is in column 1. Hero 1001 appears twice, and the
  // lookup returns the earlier row.
  Load(heroes, "1001,1,10|500,获得\r\n1002,0,,无\r\n1001,2,3|0|1,again\r\n");
  ASSERT_EQ(heroes.datapool.size(), 3u);
  EXPECT_EQ(heroes.GetStaticDataVo(1001), &heroes.datapool[0]);
  EXPECT_EQ(heroes.datapool[0].rewardAtts, (std::vector<AttributeVo>{{10, 500}}));
  EXPECT_EQ(heroes.datapool[0].desc, "获得");
  EXPECT_EQ(heroes.GetStaticDataVo(1002), &heroes.datapool[1]);
  EXPECT_EQ(heroes.GetStaticDataVo(7), nullptr);

  StaticTuJianChenLiePinPool exhibits;
  TableReport report("Config/TuJianNewChenLiePin");
  // Exhibit 12 lacks its description cell, so the row is rejected and the later lookup finds
  // nothing.
  Load(exhibits, "11,2,3|0|100,镜子\r\n12,2,3|0|100\r\n", &report);
  ASSERT_EQ(exhibits.datapool.size(), 1u);
  EXPECT_EQ(report.total(), 1u);
  EXPECT_EQ(exhibits.GetStaticDataVo(11), &exhibits.datapool[0]);
  EXPECT_EQ(exhibits.datapool[0].rewardItems.at(0).itemNum, 100);
  EXPECT_EQ(exhibits.GetStaticDataVo(12), nullptr);
}

// These rows hold an id, a level, a type and a reward, with no description. The third line stops
// after three cells and is rejected at column 3, the missing reward. The fourth loads because type
// 3 leaves its "x" unread, so it becomes datapool[2].
template <class Pool>
void CheckExhibitLevels() {
  Pool pool;
  TableReport report("Config/TuJianChenLiePin");
  Load(pool, "11,1,1,10|5\r\n12,1,2,3|0|5\r\n11,2,0\r\n11,2,3,x\r\n", &report);
  ASSERT_EQ(pool.datapool.size(), 3u);
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].column, 3);
  EXPECT_EQ(pool.GetStaticDataVo(11).size(), 2u);
  // at() throws if the list is too short, so a wrong lookup fails the test instead of reading past
  // the end.
  EXPECT_EQ(pool.GetStaticDataVo(11).at(1), &pool.datapool[2]);
  EXPECT_EQ(pool.GetStaticDataVo(12).at(0)->level, 1);
  EXPECT_TRUE(pool.GetStaticDataVo(13).empty());
}

TEST(CodexTables, ExhibitLevelEntriesListOnlyTheAskedExhibit) {
  {
    // Both calls fail at the same lines of the shared function, so the trace tells which pool was
    // being checked. Each trace ends with its own block.
    SCOPED_TRACE("star");
    CheckExhibitLevels<StaticTuJianChenLiePinShengXingPool>();
  }
  {
    SCOPED_TRACE("awakening");
    CheckExhibitLevels<StaticTuJianChenLiePinJueXingPool>();
  }
}

}  // namespace
}  // namespace Veyrun
