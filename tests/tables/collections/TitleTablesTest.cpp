/*
 * Checks the title, achievement and hymn tables from short CSV texts that LoadPool turns into a
 * pool, with a TableReport collecting the lines that fail. Titles, achievements and categories are
 * looked up in their own pool alone. A hymn set holds only ids, and its heros and skills calls
 * find the stage rows through the global StaticDataPool::instance. The HymnTables fixture
 * therefore sets up a store with both stage tables before a set is asked for them, and puts the
 * former instance back afterwards.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::LoadPool;

// Turns row pointers into ids so that a failed comparison prints readable numbers, with the order
// of the rows kept.
std::vector<int32_t> IdsOf(const std::vector<const StaticChengJiuVo*>& rows) {
  std::vector<int32_t> ids;
  for (const StaticChengJiuVo* vo : rows) ids.push_back(vo->id);
  return ids;
}

// The empty test guards the index, since a message can be wanted when no issue was recorded.
std::string FirstIssue(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

TEST(StaticChengHaoPool, ReadsATitleLine) {
  TableReport report("Config/ChengHao");
  auto pool =
      LoadPool<StaticChengHaoPool>("7,10|100#12|5|1,ch_7,Hero,Brave,kuang7,1,2,5,9000000000,Level up,19\r\n", report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  const StaticChengHaoVo* vo = pool->GetStaticDataVo(7);
  ASSERT_NE(vo, nullptr);
  ASSERT_EQ(vo->atts.size(), 2u);
  EXPECT_EQ(vo->atts[1].attLogic, 12);
  EXPECT_EQ(vo->atts[1].addValue, 1.0);
  EXPECT_EQ(vo->icon, "ch_7");
  EXPECT_EQ(vo->name, "Hero");
  EXPECT_EQ(vo->desc, "Brave");
  EXPECT_EQ(vo->duihuakuang, "kuang7");
  EXPECT_TRUE(vo->ifShow);
  EXPECT_EQ(vo->groupId, 2);
  EXPECT_EQ(vo->levelMax, 5);
  EXPECT_EQ(vo->limitTime, 9000000000LL);
  EXPECT_EQ(vo->descLevelUp, "Level up");
  EXPECT_EQ(vo->chengJiuGroupId, 19);
  EXPECT_EQ(pool->GetStaticDataVo(8), nullptr);
}

TEST(StaticChengHaoPool, ShowFlagIsOnlyAnExactOne) {
  // The flag is compared as text, so " 1" with its leading space is false, and so is "true". An
  // unrecognised cell gives false and does not cost the row: the title is found in every case.
  const struct {
    const char* cell;
    bool ifShow;
  } cases[] = {{"1", true}, {"true", false}, {"TRUE", false}, {"0", false}, {"", false}, {" 1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/ChengHao");
    auto pool = LoadPool<StaticChengHaoPool>(std::string("1,,i,n,d,k,") + c.cell + ",1,1,0,,3\r\n", report);
    ASSERT_NE(pool->GetStaticDataVo(1), nullptr) << FirstIssue(report);
    EXPECT_EQ(pool->GetStaticDataVo(1)->ifShow, c.ifShow);
  }
}

TEST(StaticChengHaoPool, TabListAndMissingAchievementGroup) {
  TableReport report("Config/ChengHao");
  auto pool = LoadPool<StaticChengHaoPool>(
      "1,,i,a,d,k,1,2,1,0,\r\n"  // no cell 11: no achievement group
      "2,,i,b,d,k,1,3,1,0,,4\r\n"
      "3,,i,c,d,k,1,2,1,0,,0\r\n"
      "4,,i,d,d,k,1,x,1,0,,0\r\n"  // a bad tab number
      "5,,i,e,d,k,1,2,1,0\r\n",    // too short
      report);
  // Only titles 4 and 5 count as issues. Title 1 ends after the empty cell 10 and still loads,
  // because cell 11 is optional and its absence is stored as -1; title 5 stops at cell 9 and is
  // dropped.
  EXPECT_EQ(report.total(), 2u);
  ASSERT_NE(pool->GetStaticDataVo(1), nullptr);
  EXPECT_EQ(pool->GetStaticDataVo(1)->chengJiuGroupId, -1);
  std::vector<int32_t> tab2;
  for (const StaticChengHaoVo* vo : pool->GetStaticDataVoByType(2)) tab2.push_back(vo->id);
  EXPECT_EQ(tab2, (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(pool->GetStaticDataVoByType(9).empty());
}

// id, groupId, type, param|target, reward, name, desc, icon, titleId
TEST(StaticChengJiuPool, GroupsByTypeAndTakesTheCategoryOfEachGroupsFirstRow) {
  TableReport report("Config/ChengJiu");
  auto pool = LoadPool<StaticChengJiuPool>(
      "101,3,7,0|10,1|2|100,A,a,ia,0\r\n"
      "201,4,8,5|1,,B,b,ib,0\r\n"
      "102,5,7,0|20,,C,c,ic,0\r\n"  // type 7 with another category: still category 3
      "301,3,9,2|3,,D,d,id,12\r\n"
      "202,3,8,0|2,,E,e,ie,0\r\n",  // type 8 belongs to category 4
      report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);

  const struct {
    int32_t group;
    std::vector<int32_t> types;
    std::vector<int32_t> rows;
  } cases[] = {
      {3, {7, 9}, {101, 102, 301}},
      {4, {8}, {201, 202}},
      {5, {}, {}},
      {6, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    std::vector<int32_t> types;
    // A type's group comes into being with its first row, so front() has a row to return.
    for (const auto* g : pool->GetStaticDataVoByGroup(c.group)) types.push_back(g->front().type);
    // Types come in the order in which the file first shows them, and the rows of a category
    // follow type by type: 102 stands before 301 because type 7 is finished before type 9 starts.
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(IdsOf(pool->GetStaticDataVoListByGroup(c.group)), c.rows);
  }

  const StaticChengJiuPool::TypeGroup* type7 = pool->GetStaticDataVoByType(7);
  ASSERT_NE(type7, nullptr);
  // Equal addresses on two calls show that the group is not rebuilt for each caller.
  EXPECT_EQ(type7, pool->GetStaticDataVoByType(7));  // the pool's own list
  ASSERT_EQ(type7->size(), 2u);
  EXPECT_EQ((*type7)[1].id, 102);
  EXPECT_EQ(pool->GetStaticDataVoByType(42), nullptr);

  const StaticChengJiuVo* vo = pool->GetStaticDataVo(101);
  ASSERT_NE(vo, nullptr);
  // Cell 3 holds two numbers split by a bar: 0|10 gives parameter 0 and target 10, and 2|3 in row
  // 301 gives parameter 2.
  EXPECT_EQ(vo->targetNum, 10);
  ASSERT_EQ(vo->reward.size(), 1u);
  EXPECT_EQ(vo->reward[0].itemNum, 100);
  EXPECT_EQ(pool->GetStaticDataVo(301)->param1, 2);
  EXPECT_EQ(pool->GetStaticDataVo(301)->titleId, 12);
  EXPECT_EQ(pool->GetStaticDataVo(999), nullptr);
}

TEST(StaticChengJiuPool, FirstIdSearchesTypesInFirstSeenOrder) {
  TableReport report("Config/ChengJiu");
  // Id 5 stands in type 2 (seen second) before it stands in type 1 in the file.
  auto pool = LoadPool<StaticChengJiuPool>(
      "1,1,1,0|1,,a,,,0\r\n"
      "5,1,2,0|2,,b,,,0\r\n"
      "5,1,1,0|3,,c,,,0\r\n",
      report);
  ASSERT_NE(pool->GetStaticDataVo(5), nullptr);
  // Type 1 is searched first and holds ids 1 and 5, the latter named c. The walk ends there, so
  // the row named b is not reached although it comes earlier in the file.
  EXPECT_EQ(pool->GetStaticDataVo(5)->name, "c");
}

TEST(StaticChengJiuPool, MalformedLinesAreReportedAndSkipped) {
  const struct {
    const char* name;
    std::string line;
    int32_t column;
  } cases[] = {
      {"target without bar", "1,1,1,10,,a,d,i,0", 3}, {"bad target", "1,1,1,0|x,,a,d,i,0", 3},
      {"bad param", "1,1,1,y|1,,a,d,i,0", 3},         {"short line", "1,1,1,0|1,,a,d", 7},
      {"bad reward", "1,1,1,0|1,1|x|1,a,d,i,0", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/ChengJiu");
    auto pool = LoadPool<StaticChengJiuPool>(c.line + "\r\n2,1,1,0|1,,b,d,i,0\r\n", report);
    // Each broken line gives one issue, and the good line after it still loads, so a failure stays
    // within its own line.
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column);
    EXPECT_EQ(pool->RowCount(), 1u);
    EXPECT_EQ(pool->GetStaticDataVo(1), nullptr);
  }
}

TEST(StaticChengJiuZongLanPool, FindsTheCategory) {
  TableReport report("Config/ChengJiuZongLan");
  auto pool = LoadPool<StaticChengJiuZongLanPool>("3,zl_3,Battle\r\n4,zl_4,Growth\r\n", report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  ASSERT_NE(pool->GetStaticDataVo(4), nullptr);
  EXPECT_EQ(pool->GetStaticDataVo(4)->name, "Growth");
  EXPECT_EQ(pool->GetStaticDataVo(4)->icon, "zl_4");
  EXPECT_EQ(pool->GetStaticDataVo(5), nullptr);
}

// Provides a store with the hero and skill stage tables for the sets to look into. Nothing here
// assigns the global instance after saving it: constructing the store is what makes it current,
// and the stage counts in the tests depend on that. A fatal failure in SetUp skips the test body
// but still runs TearDown.
class HymnTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the store is made, or the pointer saved would be the new store itself.
    previous_ = StaticDataPool::instance;
    store_ = std::make_unique<StaticDataPool>();
    TableReport report("Config/QunXingZanGe");
    // id, level, atts, needResources, icon, desc, needLevel[, name]
    store_->staticQunXingZanGeHeroPool = LoadPool<StaticQunXingZanGeHeroPool>(
        "2001,1,10|100,1|3|50,h1,d1,0\r\n"
        "2003,1,,1|3|60,h3,d3,0\r\n"
        "2001,2,10|200,,h1,d1,0\r\n",
        report);
    store_->staticQunXingZanGeSkillPool = LoadPool<StaticQunXingZanGeSkillPool>(
        "501,1,11|5,1|3|10,s,sd,0,Song\r\n501,2,11|9,1|3|20,s,sd,4,Song\r\n", report);
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
  }
  void TearDown() override {
    // The store goes first and the old pointer is written last, so the saved value stands whatever
    // the destructor does to the global.
    store_.reset();
    StaticDataPool::instance = previous_;
  }

  std::unique_ptr<StaticDataPool> store_;
  StaticDataPool* previous_ = nullptr;
};

TEST_F(HymnTables, StageListsPerHeroAndSkill) {
  auto heroes = store_->staticQunXingZanGeHeroPool->GetStaticDataVo(2001);
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1]->level, 2);
  EXPECT_EQ(heroes[1]->atts[0].attValue, 200.0);
  // The second stage leaves its cost cell empty, which loads as an empty list and not as an error.
  EXPECT_TRUE(heroes[1]->needResources.empty());
  EXPECT_TRUE(store_->staticQunXingZanGeHeroPool->GetStaticDataVo(2002).empty());
  auto levels = store_->staticQunXingZanGeSkillPool->GetStaticDataVo(501);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1]->needLevel, 4);
  EXPECT_EQ(levels[1]->name, "Song");
  EXPECT_EQ(levels[1]->needResources[0].itemNum, 20);
}

TEST_F(HymnTables, SetListsItsHeroesAndSkillsWithTheirRows) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<int32_t> heroes;
    std::vector<size_t> heroStages;
    std::vector<int32_t> skills;
    size_t issues;
  };
  // Cells 1 to 5 are heroes and cells 6 to 9 skills, with 0 for an unused place. In the third case
  // hero 2001 and skill 501 are each repeated once: that makes two issues, yet the set is kept
  // with the first mention of each.
  const Case cases[] = {
      {"zero cells left out", "1,2001,0,2003,0,0,0,0,0,0,pic,Set", {2001, 2003}, {2, 1}, {}, 0},
      {"hero without stages", "1,2002,2001,0,0,0,501,0,0,0,pic,Set", {2002, 2001}, {0, 2}, {501}, 0},
      {"repeated id kept once", "1,2001,2003,2001,0,0,501,501,0,0,pic,Set", {2001, 2003}, {2, 1}, {501}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/QunXingZanGeZuHe");
    auto pool = LoadPool<StaticQunXingZanGePool>(c.line + "\r\n", report);
    EXPECT_EQ(report.total(), c.issues);
    const StaticQunXingZanGeVo* set = pool->GetStaticDataVo(1);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->heroId, c.heroes);
    EXPECT_EQ(set->skillId, c.skills);
    EXPECT_EQ(set->icon, "pic");
    EXPECT_EQ(set->desc, "Set");

    std::vector<int32_t> keys;
    std::vector<size_t> stages;
    // The result keeps the order of the cells, not of the ids: 2002 comes before 2001 in the
    // second case. Hero 2002 has no row in the stage table but keeps its entry, with an empty
    // list.
    for (const auto& [id, rows] : set->heros()) {
      keys.push_back(id);
      stages.push_back(rows.size());
      for (const StaticQunXingZanGeHeroVo* row : rows) EXPECT_EQ(row->id, id);
    }
    EXPECT_EQ(keys, c.heroes);
    EXPECT_EQ(stages, c.heroStages);
    std::vector<int32_t> skillKeys;
    for (const auto& entry : set->skills()) skillKeys.push_back(entry.first);
    EXPECT_EQ(skillKeys, c.skills);
  }
}

TEST_F(HymnTables, MalformedSetLinesAreReportedAndSkipped) {
  const struct {
    const char* name;
    std::string line;
    int32_t column;
  } cases[] = {
      {"bad hero cell", "1,20x1,0,0,0,0,0,0,0,0,pic,Set", 1},
      {"empty skill cell", "1,2001,0,0,0,0,,0,0,0,pic,Set", 6},
      {"short line", "1,2001,0,0,0,0,0,0,0,0,pic", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/QunXingZanGeZuHe");
    auto pool = LoadPool<StaticQunXingZanGePool>(c.line + "\r\n", report);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column);
    EXPECT_EQ(pool->GetStaticDataVo(1), nullptr);
  }
}

TEST(StaticQunXingZanGeVo, WithoutAStoreEveryHeroHasNoStages) {
  StaticDataPool* previous = StaticDataPool::instance;
  // The set itself loads without a store, because only heros and skills need one. With none they
  // still name each id of the set and pair it with an empty list.
  StaticDataPool::instance = nullptr;
  TableReport report("Config/QunXingZanGeZuHe");
  auto pool = LoadPool<StaticQunXingZanGePool>("1,2001,0,0,0,0,501,0,0,0,pic,Set\r\n", report);
  const StaticQunXingZanGeVo* set = pool->GetStaticDataVo(1);
  ASSERT_NE(set, nullptr);
  auto heroes = set->heros();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_TRUE(heroes[0].second.empty());
  ASSERT_EQ(set->skills().size(), 1u);
  EXPECT_TRUE(set->skills()[0].second.empty());
  StaticDataPool::instance = previous;
}

}  // namespace
}  // namespace Veyrun
