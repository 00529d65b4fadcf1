/*
 * Builds rows for the guide tables, loads them through LoadPool and checks the records, the
 * lookups and the reported columns. The tables differ in how they treat a bad cell: some read it
 * as 0, some keep the row but reset the fields of that cell, and others drop the row. Lookups
 * return pointers into the pool's own rows, so the pool has to stay alive while they are used.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "tables/systems/GuideTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

std::string GuideOpenRow(const std::string& id, const std::string& open, const std::string& start = "0",
                         const std::string& confirm = "0", const std::string& condition = "0") {
  // Eleven cells, with open in column 8, start in 9 and confirm in 10; the column numbers expected
  // in the reports depend on this order.
  return id + ",d,2,x,4," + condition + ",-1,1," + open + "," + start + "," + confirm + "\r\n";
}

TEST(GuideTables, GuidesInUseWithTheirPackets) {
  TableReport report("Config/GuideOpen");
  auto pool = LoadPool<StaticGuideOpenPool>(
      GuideOpenRow("1", "TRUE", "3#a|1#b|2", "0") + GuideOpenRow("2", "true") + GuideOpenRow("3", "FALSE") +
          GuideOpenRow("4", "") + GuideOpenRow("5", "TRUE", "23", "34#pos|-2", "1") + GuideOpenRow("六", "TRUE"),
      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  ASSERT_EQ(pool->datapool.size(), 3u);
  const StaticGuideOpenVo& guide = *pool->GetStaticDataVo(1);
  EXPECT_EQ(guide.desc, "d");
  EXPECT_EQ(guide.openCondition, 2);
  EXPECT_EQ(guide.openParam1, 0);  // lenient: "x" reads 0
  EXPECT_EQ(guide.openParam2, 4);
  EXPECT_EQ(guide.packetStep, -1);
  EXPECT_TRUE(guide.forceGuide);
  EXPECT_EQ(guide.injectStartPktId, 3);
  // The first part of the cell is the packet code and each further part is a key|value pair, so
  // "3#a|1#b|2" gives code 3 with a = 1 and b = 2.
  EXPECT_EQ(guide.injectStartPktParams, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(guide.injectConfirmPktId, 0);
  EXPECT_TRUE(guide.injectConfirmPktParams.empty());
  EXPECT_EQ(pool->GetStaticDataVo(2), nullptr);  // "true" is not "TRUE"
  const StaticGuideOpenVo& fifth = *pool->GetStaticDataVo(5);
  EXPECT_EQ(fifth.injectConfirmPktParams, (std::map<std::string, int32_t>{{"pos", -2}}));
  EXPECT_EQ(pool->GetStaticDataVo(0)->desc, "d");  // "六" is no number: id 0
  EXPECT_EQ(pool->GetStaticDataVoByCondition(1), (std::vector<const StaticGuideOpenVo*>{&fifth}));
  // Guide 1 and the guide with id 0 both use the default condition.
  EXPECT_EQ(pool->GetStaticDataVoByCondition(0).size(), 2u);
}

TEST(GuideTables, MalformedPacketCellsAreReported) {
  struct Case {
    const char* name;
    std::string start;
  };
  // An empty cell is a fault, while "0", the default of GuideOpenRow, is a valid code without
  // parameters.
  const Case cases[] = {
      {"no code", ""},      {"code not a number", "x#a|1"},  {"part without a value", "3#a"},
      {"empty part", "3#"}, {"value not a number", "3#a|b"}, {"a key twice", "3#a|1#a|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/GuideOpen");
    auto pool = LoadPool<StaticGuideOpenPool>(GuideOpenRow("1", "TRUE", c.start), report);
    // The guide stays and falls back to its own start record.
    ASSERT_EQ(pool->datapool.size(), 1u);
    // A faulty cell leaves nothing half read: "3#a|1#a|2" goes wrong only at its last part, yet
    // both the code and the first pair are gone.
    EXPECT_EQ(pool->datapool[0].injectStartPktId, 0);
    EXPECT_TRUE(pool->datapool[0].injectStartPktParams.empty());
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, 9) << Describe(report);
  }
  TableReport report("Config/GuideOpen");
  auto confirm = LoadPool<StaticGuideOpenPool>(GuideOpenRow("1", "TRUE", "3#a|1", "4#k"), report);
  ASSERT_EQ(confirm->datapool.size(), 1u);
  EXPECT_EQ(confirm->datapool[0].injectConfirmPktId, 0);
  EXPECT_EQ(confirm->datapool[0].injectStartPktId, 3) << "the other cell stands";
  // The two packet cells are judged separately, so a bad confirm cell in column 10 does not touch
  // start.
  EXPECT_EQ(report.issues()[0].column, 10);
}

TEST(GuideTables, StepsReadLenientlyInFileOrder) {
  TableReport report("Config/GuideStep");
  auto pool = LoadPool<StaticGuideStepPool>(
      "7,2,1,3#x#5,9,2,点这里,0,2,1.5,0,,,TRUE,true,FALSE,TRUE,\r\n"
      "7,1,a,,9,b,,c,3,d,e,i,t,,,,,\r\n"
      "8,1,1,1,1,1,,1,1,1,1,,,,,,,\r\n",
      report);
  // No row is dropped, although the second has letters where numbers belong; those read as 0.
  ASSERT_EQ(pool->datapool.size(), 3u) << Describe(report);
  std::vector<const StaticGuideStepVo*> steps = pool->GetStaticDataVo(7);
  ASSERT_EQ(steps.size(), 2u);
  // Step 2 stands before step 1 in the file and stays there: the lookup does not sort by step.
  EXPECT_EQ(steps[0]->step, 2);
  EXPECT_EQ(steps[1]->step, 1);
  EXPECT_EQ(steps[0]->openParam, (std::vector<int32_t>{3, 0, 5}));
  EXPECT_FLOAT_EQ(steps[0]->delayParam, 1.5f);
  EXPECT_TRUE(steps[0]->autoPlay);
  EXPECT_FALSE(steps[0]->continueGuide);
  EXPECT_TRUE(steps[0]->nullContinue);
  EXPECT_EQ(steps[1]->openType, 0);
  // An empty cell still counts as one item here and reads as 0, so the list is {0} and not empty.
  EXPECT_EQ(steps[1]->openParam, (std::vector<int32_t>{0}));
  EXPECT_EQ(steps[1]->param, 0);
  EXPECT_EQ(steps[1]->delayParam, 0.0f);
  EXPECT_EQ(steps[1]->flyIcon, "i");
  // An unknown id gives an empty list, so callers test for emptiness and not for null.
  EXPECT_TRUE(pool->GetStaticDataVo(9).empty());
}

// A "Config/Guide" row: 21 cells.
std::string GuideRow(int32_t id, int32_t goIndex, int32_t level, const std::string& desc = "t",
                     const std::string& tipPos = "2|1") {
  // goIndex goes to column 9, level to 12 and tipPos to 16, the columns that the strict checks
  // further down expect.
  return std::to_string(id) + ",1,2,3,btn,2," + desc + ",,1|2," + std::to_string(goIndex) + ",10,20," +
         std::to_string(level) + ",TRUE,2,0.5," + tipPos + ",0,,,FALSE\r\n";
}

TEST(GuideTables, GuideRowsByIndexAndLevel) {
  TableReport report("Config/Guide");
  auto pool = LoadPool<StaticGuidePool>(
      GuideRow(1, 0, 1) + GuideRow(1, 1, 99) + GuideRow(2, 0, 10) + GuideRow(3, 0, 20, "t", "4"), report);
  ASSERT_EQ(pool->datapool.size(), 4u) << Describe(report);
  // The id alone does not name a row: two rows have id 1, and goIndex picks between them.
  EXPECT_EQ(pool->GetStaticDataVo(1, 1), &pool->datapool[1]);
  EXPECT_EQ(pool->GetStaticDataVo(1, 2), nullptr);
  const StaticGuideVo& first = pool->datapool[0];
  EXPECT_EQ(first.param, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(first.guideTipPos, 2);
  EXPECT_EQ(first.guideTipPosAnchor, 1);
  // The anchor after the bar may be left out; "4" alone is a valid position.
  EXPECT_EQ(pool->datapool[3].guideTipPos, 4);
  EXPECT_TRUE(first.skipSend);
  EXPECT_FLOAT_EQ(first.delayParam, 0.5f);

  TableReport levelReport("Config/Guide");
  auto levels = LoadPool<StaticGuidePool>(GuideRow(1, 0, 1) + GuideRow(2, 0, 10) + GuideRow(3, 0, 20), levelReport);
  struct Case {
    int32_t level;
    int32_t id;
  };
  // A row answers for levels above its own, up to and including the next row's: 15 lies between 10
  // and 20 and gives id 2, and 10 still gives id 1. A level that fits no such range gets the last
  // row, which is why 0 gives id 3 just as 25 does.
  for (const Case& c : {Case{5, 1}, Case{15, 2}, Case{25, 3}, Case{0, 3}, Case{10, 1}}) {
    SCOPED_TRACE(c.level);
    const StaticGuideVo* vo = levels->GetStaticDataVoByLevel(c.level);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->id, c.id);
  }
  // A last row that is a later step is never the answer.
  TableReport stepReport("Config/Guide");
  auto steps = LoadPool<StaticGuidePool>(GuideRow(1, 0, 10) + GuideRow(1, 1, 20), stepReport);
  EXPECT_EQ(steps->GetStaticDataVoByLevel(5), nullptr);
  // The later step cannot be the answer itself, but its level 20 still closes the range of the
  // first row, so 15 finds that one.
  EXPECT_EQ(steps->GetStaticDataVoByLevel(15), &steps->datapool[0]);
}

TEST(GuideTables, TipTextsAreUnescaped) {
  struct Case {
    const char* cell;
    const char* shown;
  };
  // A backslash turns the full-width comma or quote after it into the ASCII one, and without it
  // they stay as they are. A backslash does not escape another: in the last cell the first one is
  // kept and the second joins with n to make a line break.
  const Case cases[] = {
      {"a\\，b", "a,b"},      {"a，b", "a，b"}, {"一\\n二", "一\n二"},
      {"\\“好\\”", "\"好\""}, {"“好”", "“好”"}, {"\\\\n", "\\\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(StaticGuideVo::Unescape(c.cell), c.shown);
  }
  TableReport report("Config/Guide");
  // An ASCII comma would end the cell, so the text carries the escaped full-width one and becomes
  // a comma only after the row is split.
  auto pool = LoadPool<StaticGuidePool>(GuideRow(1, 0, 1, "点\\，这里"), report);
  ASSERT_EQ(pool->datapool.size(), 1u) << Describe(report);
  EXPECT_EQ(pool->datapool[0].desc, "点,这里");
}

TEST(GuideTables, StrictGuideTablesReportBadNumbers) {
  TableReport report("Config/Guide");
  // The first two rows fail at the tip position, column 16, which may not be empty, and the third
  // at its level, column 12.
  auto guides = LoadPool<StaticGuidePool>(GuideRow(1, 0, 1, "t", "x") + GuideRow(2, 0, 1, "t", "") +
                                              "3,1,2,3,btn,2,t,,1|2,0,10,20,五,TRUE,2,0.5,1,0,,,FALSE\r\n",
                                          report);
  EXPECT_TRUE(guides->datapool.empty());
  ASSERT_EQ(report.total(), 3u);
  EXPECT_EQ(report.issues()[0].column, 16);
  EXPECT_EQ(report.issues()[2].column, 12);

  TableReport battleReport("Config/BattleGuide");
  auto battle = LoadPool<StaticBattleGuidePool>(
      "1,2,3||4,5,a##b,tl,1,100\r\n1,2,,5,,tl2,1,101\r\n2,2,,5,,tl3,1,100\r\n3,x,,5,,tl,1,100\r\n", battleReport);
  ASSERT_EQ(battle->datapool.size(), 3u);
  EXPECT_EQ(battleReport.issues()[0].column, 1);
  EXPECT_EQ(battle->datapool[0].triggerParam, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(battle->datapool[0].eventParam, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(battle->GetStaticDataVo(1).size(), 2u);
  EXPECT_EQ(battle->GetStaticDataVoByBattleId(1, 100).size(), 2u);
  // The first argument is not the guide id: id 2 has a row ending in 1,100, yet (2, 100) finds
  // nothing. The arguments match the last two cells, so (1, 100) above finds the rows of ids 1 and
  // 2.
  EXPECT_TRUE(battle->GetStaticDataVoByBattleId(2, 100).empty());

  TableReport buZhenReport("Config/BuZhenGuide");
  // Column 3 must hold a full pair here, so the lone "3" rejects the second row, unlike the guide
  // table's tip position, where one number is enough.
  auto buZhen = LoadPool<StaticBuZhenGuidePool>("1,2,1,3|4,1|1,0|0,5|6,拖\r\n2,2,1,3,1|1,0|0,5|6,拖\r\n", buZhenReport);
  ASSERT_EQ(buZhen->datapool.size(), 1u);
  EXPECT_EQ(buZhenReport.issues()[0].column, 3);
  EXPECT_EQ(buZhen->GetStaticDataVo(1)->endPos, (Tables::IntPair{5, 6}));

  TableReport pointerReport("Config/TanSuoGuide");
  auto pointers = LoadPool<StaticTanSuoGuidePool>("1,0,30,2,7,看这里\r\n", pointerReport);
  ASSERT_EQ(pointers->datapool.size(), 1u) << Describe(pointerReport);
  EXPECT_EQ(pointers->GetStaticDataVo(1)->cellId, 7);
  EXPECT_EQ(StaticTanSuoGuideVo().desc, "");
}

}  // namespace
}  // namespace Veyrun
