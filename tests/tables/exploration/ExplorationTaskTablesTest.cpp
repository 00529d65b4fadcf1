/*
 * Checks how exploration tasks and their companion tables are parsed: nested lists inside a cell,
 * trailing columns that older-style short rows leave out, and lookups by chain, map, task or
 * chapter. TaskRow builds a valid row of a chosen length, and a test replaces just the cells it is
 * about, so a failure points at those cells. Each table is loaded with its own TableReport, and
 * the lookups are compared by row pointer, which proves both which rows are returned and their
 * order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "platform/engine/Debug.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// A task row of `n` cells (22 to 26): id 1, NPC 7, map 3, the given cells replaced.
std::string TaskRow(size_t n, std::vector<std::pair<size_t, std::string>> set = {}) {
  // There are 26 default cells, indexes 0 to 25, which is the longest form of a row. A cell's
  // position in this list is its column number in the tests and reports.
  std::vector<std::string> cells{"1",  "7",   "1|2001|3", "找到草药。#第二句",
                                 "1",  "",    "0",        "2#3",
                                 "",   "0",   "",         "0",
                                 "0",  "0",   "",         "",
                                 "2",  "0#0", "",         "",
                                 "",   "3",   "1",        "x",
                                 "44", "-1"};
  // Cutting happens before the replacements, so an index in `set` must be below n; a larger one
  // would write past the end of the vector.
  cells.resize(n);
  for (auto& [at, text] : set) cells[at] = text;
  std::string line;
  for (size_t i = 0; i < n; ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// A condition is type|id|amount with an optional description as a fourth part. The amount
// 9000000000 does not fit in 32 bits, so num has to stay a 64-bit field.
TEST(TaskConditions, ReadTheConditionText) {
  StaticTanSuoTaskCondition c("1|2001|3");
  EXPECT_EQ(c.type, 1);
  EXPECT_EQ(c.id, 2001);
  EXPECT_EQ(c.num, 3);
  EXPECT_EQ(c.desc, "");
  EXPECT_EQ(StaticTanSuoTaskCondition("2|5|9000000000|收集").desc, "收集");
  EXPECT_EQ(StaticTanSuoTaskCondition("2|5|9000000000").num, 9000000000);

  // Empty pieces between or after # are skipped without a message, so this text with four pieces
  // gives two conditions.
  std::vector<StaticTanSuoTaskCondition> list = StaticTanSuoTaskCondition::GetList("1|2|3##4|5|6#");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].type, 4);
  EXPECT_TRUE(StaticTanSuoTaskCondition::GetList("").empty());

  // The recorder must exist before the call whose message it counts. Parsed directly, a malformed
  // condition is logged and left out while its neighbour 3|4|5 is kept; inside a task row the same
  // text rejects the whole row, as MalformedTasksAreReported shows.
  Engine::LogRecorder log;
  EXPECT_EQ(StaticTanSuoTaskCondition::GetList("1|2#3|4|5").size(), 1u);
  EXPECT_EQ(log.Count("\"1|2\" is not type|id|amount"), 1u);
}

// The four rows have 23, 25, 26 and 22 cells, so each one ends at a different optional column and
// shows the default of those it lacks.
TEST(TaskTables, ReadsATask) {
  TableReport report("Config/TanSuoTask");
  auto pool = LoadPool<StaticTanSuoTaskPool>(
      TaskRow(23,
              {{5, "2@你好@再见"}, {13, "3|map2"}, {15, "1|7#2|9@3|4"}, {18, "8#9"}, {19, "1#2"}, {20, "50#60#70"}}) +
          TaskRow(25, {{0, "2"}, {13, "4"}, {17, "0#5"}, {11, "1"}}) + TaskRow(26, {{0, "3"}}) +
          TaskRow(22, {{0, "4"}, {11, "2"}, {12, "9"}}),
      report);
  ASSERT_EQ(pool->datapool.size(), 4u) << Describe(report);
  const StaticTanSuoTaskVo& task = *pool->GetStaticDataVo(1);
  ASSERT_EQ(task.condition.size(), 1u);
  EXPECT_EQ(task.condition[0].id, 2001);
  EXPECT_EQ(task.desc, (std::vector<std::string>{"找到草药。", "第二句"}));
  EXPECT_EQ(task.talksType, 2);
  EXPECT_EQ(task.talks2, "再见");
  EXPECT_EQ(task.nextTaskId, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(task.finishType, 3);
  EXPECT_EQ(task.finishParam, "map2");
  ASSERT_EQ(task.secondTarget.size(), 2u);
  // Column 15 has three levels: @ separates groups, # separates items and | separates the two
  // numbers of an item. 1|7#2|9@3|4 thus becomes a group of two items and a group of one.
  EXPECT_EQ(task.secondTarget[0], (std::vector<StaticTanSuoItemType>{{1, 7}, {2, 9}}));
  EXPECT_EQ(task.secondTarget[1], (std::vector<StaticTanSuoItemType>{{3, 4}}));
  // The default cell is 0#0, which counts as no condition. The second row's 0#5 keeps its zero, so
  // zeros are not simply filtered out piece by piece.
  EXPECT_TRUE(task.conditionTaskId.empty());
  // The list starts with the NPC from column 1 and continues with column 18. The icon and info
  // lists are matched to it by position.
  EXPECT_EQ(task.npcId2, (std::vector<int32_t>{7, 8, 9}));
  // NPC 9 is third in the list but there are just two icons, so it gets -1, the same answer as for
  // NPC 6, which is not in the task at all. Its info id does exist: the third entry, 70.
  EXPECT_EQ(task.GetStateIcon(9), -1);
  EXPECT_EQ(task.GetStateIcon(8), 2);
  EXPECT_EQ(task.GetStateIcon(7), 1);
  EXPECT_EQ(task.GetStateIcon(6), -1);
  EXPECT_EQ(task.GetInfoTaskVoId(9), 70);
  EXPECT_EQ(task.taskType, 2);
  EXPECT_TRUE(task.showInList);
  // 23 cells: column 22 only.
  EXPECT_EQ(task.againestId, 0);
  EXPECT_EQ(task.miaoshaZhanLi, 0);

  const StaticTanSuoTaskVo& second = *pool->GetStaticDataVo(2);
  EXPECT_EQ(second.conditionTaskId, (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(second.finishParam, "");
  EXPECT_EQ(second.npcId2, (std::vector<int32_t>{7}));
  // With 25 cells the row reaches column 24, which holds 44, but not column 25, so the next value
  // stays 0. The 26-cell row below reads its -1.
  EXPECT_EQ(second.againestId, 44);
  EXPECT_EQ(second.miaoshaZhanLi, 0);
  EXPECT_EQ(pool->GetStaticDataVo(3)->miaoshaZhanLi, -1);
  EXPECT_TRUE(pool->GetStaticDataVo(4)->showInList);  // column 22 missing

  // Chain and step must both match. Row 2 does have step 1, but in chain 0, so asking for step 1
  // of chain 9 finds nothing.
  EXPECT_EQ(pool->GetStaticDataVoByChain(9, 2), pool->GetStaticDataVo(4));
  EXPECT_EQ(pool->GetStaticDataVoByChain(9, 1), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoByMap(3).size(), 4u);
}

// Apart from the 21-cell row, each case is a full 22-cell row with one damaged cell, so the
// reported column can come from nothing else.
TEST(TaskTables, MalformedTasksAreReported) {
  struct Case {
    const char* name;
    std::string row;
    int32_t column;
  };
  const Case cases[] = {
      {"condition of two parts", TaskRow(22, {{2, "1|2"}}), 2}, {"target of one part", TaskRow(22, {{15, "1"}}), 15},
      {"talk kind not a number", TaskRow(22, {{5, "a@b"}}), 5}, {"finish kind empty", TaskRow(22, {{13, ""}}), 13},
      {"NPC id not a number", TaskRow(22, {{18, "8#x"}}), 18},  {"21 cells", TaskRow(21), 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/TanSuoTask");
    auto pool = LoadPool<StaticTanSuoTaskPool>(c.row, report);
    EXPECT_TRUE(pool->datapool.empty());
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

TEST(TaskTables, SelfTalkProgressAndReview) {
  TableReport report("Config/TanSuoSelfTalk");
  auto talks = LoadPool<StaticTanSuoSelfTalkPool>(
      "1,5,100,嗯,3,a,1\r\n2,5,100,好,3,a,3,p\r\n3,5,100,走,3,a,0\r\n4,6,100,哦,3,a,3\r\n", report);
  ASSERT_EQ(talks->datapool.size(), 4u) << Describe(report);
  // The seventh cell decides the list: rows with 1 or 0 come back here, rows with 3 from the
  // finish-task lookup. Row 4 also has 3 but belongs to task 6.
  EXPECT_EQ(talks->GetStaticDataVos(5),
            (std::vector<const StaticTanSuoSelfTalkVo*>{&talks->datapool[0], &talks->datapool[2]}));
  EXPECT_EQ(talks->GetStaticDataVosFinishTask(5), (std::vector<const StaticTanSuoSelfTalkVo*>{&talks->datapool[1]}));
  EXPECT_EQ(talks->datapool[1].param, "p");
  EXPECT_EQ(talks->datapool[0].param, "");

  TableReport progressReport("Config/TanSuoProgress");
  auto progress = LoadPool<StaticTanSuoProgressPool>(
      "1,3,1,0|12|0,,10,d,i,1,g,1#2\r\n2,3,99,300,1|1|5,0,d,i,1,g,\r\n3,3,2,7,,5,d,i,2,g,\r\n4,4,1,8,,5,d,i,2,g,\r\n",
      progressReport);
  ASSERT_EQ(progress->datapool.size(), 4u) << Describe(progressReport);
  // The zeros in 0|12|0 are dropped, leaving 12 alone.
  EXPECT_EQ(progress->GetStaticDataVo(1)->param, (std::vector<int32_t>{12}));
  EXPECT_EQ(progress->GetStaticDataVo(1)->fogIds, (std::vector<int32_t>{1, 2}));
  auto tasks = progress->GetTaskDataList(3);
  // Row 2 has 99 in its third cell and is found by the box lookup instead, while
  // GetStaticDataVoList returns both sorts together. The order is that of the file: row 1, then
  // row 3.
  EXPECT_EQ(tasks,
            (std::vector<const StaticTanSuoProgressVo*>{progress->GetStaticDataVo(1), progress->GetStaticDataVo(3)}));
  EXPECT_EQ(progress->GetBoxDataList(3, 99),
            (std::vector<const StaticTanSuoProgressVo*>{progress->GetStaticDataVo(2)}));
  EXPECT_EQ(progress->GetStaticDataVoList(3).size(), 3u);

  TableReport reviewReport("Config/TanSuoHuiGu");
  auto review = LoadPool<StaticTanSuoTaskHuiGuPool>("1,3,第一章,d,1#2#3\r\n2,4,第二章,d,4\r\n", reviewReport);
  ASSERT_EQ(review->datapool.size(), 2u) << Describe(reviewReport);
  ASSERT_EQ(review->GetStaticDataVoList(3).size(), 1u);
  EXPECT_EQ(review->GetStaticDataVoList(3)[0]->taskId, (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace Veyrun
