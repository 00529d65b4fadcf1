#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "base/Seam.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "tables/IPlayerProgress.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// Builds one row of eleven cells. `kinds` and `ids` are lists joined by '#' and paired by
// position; the fixed tail gives the flyId -1, showPreview, jumpId 3 and showTip off that the
// first test reads back.
std::string OpenRow(int32_t id, const std::string& kinds, const std::string& ids, int32_t panel) {
  return std::to_string(id) + "," + kinds + "," + ids + "," + std::to_string(panel) + ",功能,icon,d,-1,1,3,0\r\n";
}

class SystemOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Seams::UseStandIns();
    progress().Reset();
    tips().clear();
    store = std::make_unique<StaticDataPool>();
    TableReport report("Config/SystemOpen");
    store->staticZhuJueWeiJiePool =
        LoadPool<StaticZhuJueWeiJiePool>("10,10,9001,黄金,d,ic,2,1,3|0|100,88,,120\r\n", report);
    store->staticTanSuoTaskPool =
        LoadPool<StaticTanSuoTaskPool>("300,7,1|2|3,采。集。草药,1,,0,,,0,,0,0,0,,,1,0#0,,,,3\r\n", report);
    pool = LoadPool<StaticSystemOpenPool>(OpenRow(1, "1#2", "10#300", 501) + OpenRow(2, "3", "21", 502) +
                                              OpenRow(3, "6#4", "21#0", 503) + OpenRow(4, "4", "0", 504) +
                                              OpenRow(5, "1", "15", 505) + OpenRow(6, "1#1", "14#15", 505) +
                                              OpenRow(7, "1", "14", 506) + OpenRow(8, "1#1", "15#15", 507) +
                                              OpenRow(9, "1", "99", 508) + OpenRow(10, "2", "777", 509),
                                          report);
    // One report covers all three tables, so a bad cell in the rank or task row also stops the
    // test here and does not surface later as a wrong tip.
    ASSERT_TRUE(report.empty()) << Describe(report);
    store->staticSystemOpenPool = pool;
  }
  void TearDown() override {
    progress().Reset();
    tips().clear();
  }

  static StandIns::PlayerProgress& progress() { return PlayerProgressSeam::standIn(); }
  static std::vector<std::string>& tips() { return UIManagerSeam::standIn().tips; }
  const StaticSystemOpenVo& Row(int32_t id) { return *pool->GetStaticDataVo(id); }

  std::unique_ptr<StaticDataPool> store;
  std::shared_ptr<StaticSystemOpenPool> pool;
};

TEST_F(SystemOpenTest, ReadsTheConditionsPairwise) {
  const StaticSystemOpenVo& row = Row(1);
  ASSERT_EQ(row.condition.size(), 2u);
  EXPECT_EQ(row.condition[0].type, 1);
  EXPECT_EQ(row.condition[0].id, 10);
  EXPECT_EQ(row.condition[1].type, 2);
  EXPECT_EQ(row.condition[1].id, 300);
  // The table has no cell for a count, so `num` stays 0.
  EXPECT_EQ(row.condition[1].num, 0);
  EXPECT_EQ(row.panelId, 501);
  EXPECT_EQ(row.flyId, -1);
  EXPECT_TRUE(row.showPreview);
  EXPECT_EQ(row.jumpId, 3);
  EXPECT_FALSE(row.showTip);
}

TEST_F(SystemOpenTest, TheFirstFailingConditionGivesTheTip) {
  struct Case {
    const char* name;
    int32_t row;
    int32_t level;
    int32_t tower;
    std::vector<int32_t> finished;
    bool open;
    const char* tip;  // nullptr: none
  };
  // Kind 1 compares the level with a rank id: 9 is short of 10, and 10 itself is enough. Kind 3
  // needs tower floor 21 to be reached, yet its tip names floor 20, one less than the id. The task
  // name loses its "。" separators in the tip. Row 3 stays closed even at level 99 and floor 99, so
  // the tower floor does not satisfy kind 6, although the tip has the tower wording.
  const Case cases[] = {
      {"level held, task missing", 1, 12, 0, {}, false, "完成任务：采集草药后解锁。"},
      {"level short: the task is not looked at", 1, 9, 0, {}, false, "主角位阶达到黄金后解锁。"},
      {"both held", 1, 10, 0, {300}, true, nullptr},
      {"tower floor short", 2, 0, 20, {}, false, "通过蛮荒试炼第20关后解锁"},
      {"tower floor reached", 2, 0, 21, {}, true, nullptr},
      {"kind 6 first", 3, 99, 99, {}, false, "通过蛮荒试炼第20关后解锁"},
      {"kind 4 alone", 4, 0, 0, {}, true, nullptr},
      {"no rank row", 9, 1, 0, {}, false, nullptr},
      {"no such task", 10, 1, 0, {}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progress().level = c.level;
    progress().towerLevel = c.tower;
    progress().finishedTaskIds = c.finished;
    tips().clear();
    // Asked silently first, then aloud: the flag may change whether a tip appears but not the
    // answer.
    EXPECT_EQ(Row(c.row).CheckOpen(false), c.open);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(Row(c.row).CheckOpen(true), c.open);
    if (c.tip) {
      EXPECT_EQ(tips(), (std::vector<std::string>{c.tip}));
    } else {
      EXPECT_TRUE(tips().empty());
    }
  }
}

TEST_F(SystemOpenTest, AMissingRankOrTaskIsLoggedByRowKindAndId) {
  // The recorder must exist before the checks whose messages it counts. Row 9 is asked with tips
  // and row 10 without, so the logging does not depend on that flag.
  Engine::LogRecorder log;
  EXPECT_FALSE(Row(9).CheckOpen(true));
  EXPECT_EQ(log.Count("row 9 condition kind 1 names rank 99"), 1u);
  EXPECT_FALSE(Row(10).CheckOpen(false));
  EXPECT_EQ(log.Count("row 10 condition kind 2 names task 777"), 1u);
  store.reset();  // no store at all: still closed, never a crash
  // Row(1) is still valid here because `pool` shares ownership of the rows with the store that was
  // just dropped.
  EXPECT_FALSE(Row(1).CheckOpen(true));
  EXPECT_TRUE(tips().empty());
}

TEST_F(SystemOpenTest, Lookups) {
  std::vector<int32_t> ids;
  for (const StaticSystemOpenVo* vo : pool->GetStaticDataVoList(15)) ids.push_back(vo->id);
  // A row is listed once per matching condition: row 8 names rank 15 twice and appears twice,
  // while row 6 matches through its second condition.
  EXPECT_EQ(ids, (std::vector<int32_t>{5, 6, 8, 8}));
  EXPECT_TRUE(pool->GetStaticDataVoList(13).empty());
  // Rows 5 and 6 both name panel 505; the first in file order is returned.
  EXPECT_EQ(pool->GetStaticDataVoByPanel(505), &Row(5));
  EXPECT_EQ(pool->GetStaticDataVoByPanel(600), nullptr);
  EXPECT_EQ(pool->GetStaticDataVo(11), nullptr);
}

TEST_F(SystemOpenTest, RowsWithFewerIdsThanKindsAreReported) {
  TableReport report("Config/SystemOpen");
  auto bad = LoadPool<StaticSystemOpenPool>(
      OpenRow(1, "1#2", "5", 1) + OpenRow(2, "", "", 1) + OpenRow(3, "1#x", "5#6", 1) + OpenRow(4, "1", "5", 1),
      report);
  ASSERT_EQ(bad->datapool.size(), 1u);
  ASSERT_EQ(report.total(), 3u);
  // Row 1 has two kinds but one id, so the ids cell is blamed. Row 2 has no kinds and row 3 has
  // "x" among them, so there the kinds cell is blamed. Only row 4 is kept.
  EXPECT_EQ(report.issues()[0].column, 2);
  EXPECT_EQ(report.issues()[1].column, 1);
  EXPECT_EQ(report.issues()[2].column, 1);
}

}  // namespace
}  // namespace Veyrun
