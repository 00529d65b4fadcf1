/*
 * Checks the exhibit tables by feeding small in-memory CSV texts to each pool and asserting on the
 * rows, the look-up answers and the reported issue columns. Load puts a header line before the
 * rows and passes the text through StaticDataPool::LoadData into the pool's AddData; SuitRow
 * builds the long suit lines so that a test spells out only the cells it varies. Look-up answers
 * are compared by address with elements of datapool, so they must point at the pool's own rows,
 * and rows must be loaded before those addresses are taken.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

// Gives only the first issue. The empty check matters because a size assertion can fail while the
// report holds nothing, and issues()[0] would then read past the end.
std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

template <class Pool>
void Load(Pool& pool, const std::string& rows, TableReport* report = nullptr) {
  // The header line is not read as data, so the first line of rows becomes datapool[0]. Calling
  // Load again on the same pool appends.
  pool.AddData(StaticDataPool::LoadData("header\r\n" + rows, report));
}

TEST(ExhibitTables, DamagePercentWithoutBandsIsNeutral) {
  StaticChenLiePinDianPool pool;
  // INT_MIN belongs here because it has no positive counterpart in 32 bits, so a plain negation to
  // get its size would overflow.
  for (int32_t dif : {0, 15, -15, 1000000, INT_MIN, INT_MAX}) EXPECT_EQ(pool.GetStaticValueByDif(dif), 100) << dif;
}

TEST(ExhibitTables, DamagePercentWalksTheBands) {
  struct Case {
    const char* name;
    std::string bands;
    int32_t dif;
    int32_t percent;
  };
  // The walk for a difference of 15: the first band is full and adds 10 * 1.0, the remaining 5
  // falls in the second and adds 5 * 2.0, giving 120. At 20 the second band is full too and adds
  // its whole upper bound, 20 * 2.0, which is why the result jumps from 128 at 19 to 150. A
  // negative difference mirrors this below 100, so -15 gives 80.
  const std::string two = "1,0,10,1.0\r\n2,10,20,2.0\r\n";
  // The negative remainder case runs 15 - 10 - 12 = -7, and the third band adds that -7: 10 + 12 -
  // 7 = 15, hence 115. The last three sums fit rounding to hundredths before the fraction is
  // dropped: 150.996 becomes 151.00 and gives 151, while 150.994 becomes 150.99 and gives 150.
  const Case cases[] = {
      {"no difference", two, 0, 100},
      {"inside the second band", two, 15, 120},
      {"negative difference", two, -15, 80},
      {"just below the top", two, 19, 128},
      {"top of the last band", two, 20, 150},
      {"past the last band the remainder is dropped", two, 25, 150},
      {"far below", two, -25, 50},
      {"lowest difference", two, INT_MIN, 50},
      // A full band takes its upper bound off the remainder, not its width.
      {"full band takes maxDif", "1,5,10,1.0\r\n2,10,20,2.0\r\n", 15, 120},
      {"remainder may go negative", "1,0,10,1\r\n2,0,12,1\r\n3,0,30,1\r\n", 15, 115},
      {"band above the difference adds nothing", "1,20,30,5\r\n2,0,40,1\r\n", 10, 110},
      // Sums: 100 plus the band value for a difference of 1.
      {"sum 250 clamps to 180", "1,0,1000,150\r\n", 1, 180},
      {"sum 5 clamps to 20", "1,0,1000,-95\r\n", 1, 20},
      {"sum 150.996", "1,0,1000,50.996\r\n", 1, 151},
      {"sum 150.994", "1,0,1000,50.994\r\n", 1, 150},
      {"sum 150.5 keeps whole points", "1,0,1000,50.5\r\n", 1, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/ChenLiePinDian");
    StaticChenLiePinDianPool pool;
    Load(pool, c.bands, &report);
    // A mistyped band row would be skipped and change the sum, so the test stops here before a
    // wrong percentage can mislead.
    ASSERT_TRUE(report.empty()) << Describe(report);
    EXPECT_EQ(pool.GetStaticValueByDif(c.dif), c.percent);
  }
}

TEST(ExhibitTables, BandsOfAbsurdSizeGiveNoNaN) {
  StaticChenLiePinDianPool pool;
  // In double arithmetic 10 * 1e308 already overflows to infinity, and adding a negative infinity
  // from the second band would make NaN. NaN fails every ordered comparison, so a clamp may let it
  // through, and converting it to an integer is undefined. The test asks only that the result
  // stays within 20 to 180.
  Load(pool, "1,0,10,1e308\r\n2,0,2147483647,-1e308\r\n3,0,2147483647,1e308\r\n");
  ASSERT_EQ(pool.datapool.size(), 3u);
  const int32_t percent = pool.GetStaticValueByDif(2147483647);
  EXPECT_GE(percent, 20);
  EXPECT_LE(percent, 180);
  EXPECT_EQ(pool.GetStaticDataVo(2), &pool.datapool[1]);
}

// A suit line: set id, the eight piece cells, then cells 9 and up as given.
std::string SuitRow(int32_t set, const std::string& pieces, const std::string& rest) {
  // Cells 9 to 12 are fixed here, so rest begins at cell 13 with the name. An empty rest still
  // leaves a trailing comma, which makes a 14-cell line with an empty name.
  return std::to_string(set) + "," + pieces + ",4,3,2,10|5#12|3," + rest;
}
const std::string kPieces = "1001,0,1003,0,0,0,0,0";

TEST(ExhibitTables, SuitPiecesSkipOnlyTheZeroCells) {
  struct Case {
    std::string pieces;
    std::vector<int32_t> ids;
  };
  // The last case shows that the cell's text decides, not its number: 00 and -0 are parsed and
  // kept as 0, while the plain 0 cells are left out.
  const Case cases[] = {
      {kPieces, {1001, 1003}},
      {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"0,0,0,0,0,0,0,0", {}},
      {"00,-0,0,0,0,0,0,9", {0, 0, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pieces);
    TableReport report("Config/ChenLiePinSuit");
    StaticChenLiePinTaoZhuangPool pool;
    Load(pool, SuitRow(5, c.pieces, "套装,pic,3"), &report);
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].ids, c.ids);
  }
}

TEST(ExhibitTables, SuitLineLengthsAndTheNameRule) {
  struct Case {
    const char* name;
    std::string rest;     // cells 13 and up
    int32_t errorColumn;  // -2: the row loads
    std::string icon;
    int32_t color;
    std::string shotDesc, desc, specAttDesc, specDaZaoDesc;
    int32_t sortType;
  };
  // The name in cell 13 decides how much must follow. With a name, cells 14 and 15 are required
  // and the color must parse; without one they are ignored, so even an x as color loads. Cells 16
  // and 17 come as a pair: a 17-cell line has the first without the second and is reported at
  // column 17, named or not. A missing cell is reported at the first absent index. Cell 20 may be
  // empty and then gives 0, but text that is no number drops the row.
  const Case cases[] = {
      {"named, 16 cells", "套装,pic,3", -2, "pic", 3, "", "", "", "", 0},
      {"unnamed, 14 cells", "", -2, "", 0, "", "", "", "", 0},
      {"unnamed ignores icon and color", ",pic,x", -2, "", 0, "", "", "", "", 0},
      {"named, 15 cells", "套装,pic", 15, "", 0, "", "", "", "", 0},
      {"named, 14 cells", "套装", 14, "", 0, "", "", "", "", 0},
      {"17 cells", "套装,pic,3,short", 17, "", 0, "", "", "", "", 0},
      {"unnamed, 17 cells", ",,,short", 17, "", 0, "", "", "", "", 0},
      {"18 cells", "套装,pic,3,short,long", -2, "pic", 3, "short", "long", "", "", 0},
      {"19 cells", "套装,pic,3,s,l,special", -2, "pic", 3, "s", "l", "special", "", 0},
      {"20 cells", "套装,pic,3,s,l,special,forge", -2, "pic", 3, "s", "l", "special", "forge", 0},
      {"21 cells, empty sort", "套装,pic,3,s,l,,forge,", -2, "pic", 3, "s", "l", "", "forge", 0},
      {"21 cells", "套装,pic,3,s,l,,,2", -2, "pic", 3, "s", "l", "", "", 2},
      {"cells past 20 ignored", "套装,pic,3,s,l,,,2,junk", -2, "pic", 3, "s", "l", "", "", 2},
      {"bad sort type", "套装,pic,3,s,l,,,two", 20, "", 0, "", "", "", "", 0},
      {"bad named color", "套装,pic,red", 15, "", 0, "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/ChenLiePinSuit");
    StaticChenLiePinTaoZhuangPool pool;
    Load(pool, SuitRow(5, kPieces, c.rest), &report);
    if (c.errorColumn != -2) {
      EXPECT_TRUE(pool.datapool.empty());
      ASSERT_EQ(report.total(), 1u);
      EXPECT_EQ(report.issues()[0].column, c.errorColumn) << Describe(report);
      // A dropped row leaves no element to inspect, so the field checks below must not run.
      continue;
    }
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    const StaticChenLiePinTaoZhuangVo& vo = pool.datapool[0];
    EXPECT_EQ(vo.icon, c.icon);
    EXPECT_EQ(vo.color, c.color);
    EXPECT_EQ(vo.shotDesc, c.shotDesc);
    EXPECT_EQ(vo.desc, c.desc);
    EXPECT_EQ(vo.specAttDesc, c.specAttDesc);
    EXPECT_EQ(vo.specDaZaoDesc, c.specDaZaoDesc);
    EXPECT_EQ(vo.sortType, c.sortType);
  }
}

TEST(ExhibitTables, SuitTierColumns) {
  StaticChenLiePinTaoZhuangPool pool;
  Load(pool, SuitRow(5, kPieces, "套装,pic,3"));
  ASSERT_EQ(pool.datapool.size(), 1u);
  const StaticChenLiePinTaoZhuangVo& vo = pool.datapool[0];
  EXPECT_EQ(vo.num, 4);
  EXPECT_EQ(vo.xingLevel, 3);
  EXPECT_EQ(vo.xing, 2);
  // In the attribute cell # separates entries and | separates the parts of one entry, so 10|5#12|3
  // gives two attributes.
  EXPECT_EQ(vo.atts, (std::vector<AttributeVo>{{10, 5}, {12, 3}}));
  EXPECT_EQ(vo.name, "套装");
}

TEST(ExhibitTables, SuitLookupsAndTheListOfSets) {
  StaticChenLiePinTaoZhuangPool pool;
  Load(pool, SuitRow(5, "1001,0,0,0,0,0,0,0", ",,") + "\r\n" + SuitRow(5, "1001,0,0,0,0,0,0,0", ",,") + "\r\n" +
                 SuitRow(6, "2001,1001,0,0,0,0,0,0", ",,") + "\r\n" + SuitRow(6, "2001,0,0,0,0,0,0,0", ",,") + "\r\n" +
                 SuitRow(5, "1001,0,0,0,0,0,0,0", ",,") + "\r\n");
  ASSERT_EQ(pool.datapool.size(), 5u);
  const auto& rows = pool.datapool;
  // GetTotalList takes the first row of each run of equal set ids, not each distinct id once. The
  // ids run 5, 5, 6, 6, 5, so set 5 is listed twice, through rows 0 and 4.
  EXPECT_EQ(pool.GetTotalList(), (std::vector<const StaticChenLiePinTaoZhuangVo*>{&rows[0], &rows[2], &rows[4]}));
  EXPECT_EQ(pool.GetStaticDataVo(6), &rows[2]);
  EXPECT_EQ(pool.GetStaticDataVo(7), nullptr);
  // Item 1001 also stands in row 2; the earliest row in the file wins.
  EXPECT_EQ(pool.GetStaticDataVoByItemId(1001), &rows[0]);
  EXPECT_EQ(pool.GetStaticDataVoByItemId(2001), &rows[2]);
  // Zero cells never enter a row's ids, so item 0 finds nothing although these rows are full of
  // zeros.
  EXPECT_EQ(pool.GetStaticDataVoByItemId(0), nullptr);
  EXPECT_EQ(pool.GetAttrAddTypeTaoZhuangList(5),
            (std::vector<const StaticChenLiePinTaoZhuangVo*>{&rows[0], &rows[1], &rows[4]}));
  EXPECT_TRUE(pool.GetAttrAddTypeTaoZhuangList(7).empty());
}

TEST(ExhibitTables, ALeadingRunOfSetZeroIsNotListed) {
  StaticChenLiePinTaoZhuangPool pool;
  Load(pool, SuitRow(0, kPieces, ",,") + "\r\n" + SuitRow(0, kPieces, ",,") + "\r\n" + SuitRow(8, kPieces, ",,") +
                 "\r\n" + SuitRow(0, kPieces, ",,"));
  ASSERT_EQ(pool.datapool.size(), 4u);
  // The run comparison behaves as if the id before the first row were 0. The two leading zero rows
  // therefore start no new run, while the zero row after set 8 does.
  EXPECT_EQ(pool.GetTotalList(),
            (std::vector<const StaticChenLiePinTaoZhuangVo*>{&pool.datapool[2], &pool.datapool[3]}));
}

TEST(ExhibitTables, ExhibitRowsAndLookups) {
  TableReport report("Config/ChenLiePin");
  StaticChenLiePinPool pool;
  Load(pool,
       "11,4,50,10,9011,9000,71#72,镜子,jingzi,5,1\r\n"
       "12,3,50,10,9012,9000,73,花瓶,huaping,5,2\r\n"
       "13,3,50,10,9013,9000,,空,kong,5,3\r\n"
       "14,3,50,10,9014,9000,1##2,空,kong,5,3\r\n"
       "15,1,50,10,9015,9000,74,杯,bei,6,1\r\n",
       &report);
  ASSERT_EQ(pool.datapool.size(), 3u);
  // Cell 6 is a list separated by #, and each part must be a number. An empty cell and the empty
  // middle part of 1##2 both cost the row, so exhibits 13 and 14 are gone and 15 moves up to index
  // 2.
  ASSERT_EQ(report.total(), 2u);
  EXPECT_EQ(report.issues()[0].column, 6);
  EXPECT_EQ(report.issues()[1].column, 6);
  const StaticChenLiePinVo& first = pool.datapool[0];
  EXPECT_EQ(first.color, 4);
  EXPECT_EQ(first.jueXingTaskId, (std::vector<int32_t>{71, 72}));
  EXPECT_EQ(first.name, "镜子");
  EXPECT_EQ(first.icon, "jingzi");
  EXPECT_EQ(first.part, 1);
  EXPECT_EQ(pool.GetStaticDataVo(12), &pool.datapool[1]);
  EXPECT_EQ(pool.GetStaticDataVoBySuiPianID(9015), &pool.datapool[2]);
  // 9000 stands in the cell after the searched one in each row, so a hit here would mean that the
  // wrong column is compared.
  EXPECT_EQ(pool.GetStaticDataVoBySuiPianID(9000), nullptr);
  EXPECT_EQ(pool.GetStaticDataVoList(5),
            (std::vector<const StaticChenLiePinVo*>{&pool.datapool[0], &pool.datapool[1]}));
  EXPECT_TRUE(pool.GetStaticDataVoList(9).empty());
}

TEST(ExhibitTables, StarLevelsOfAnExhibit) {
  StaticChenLiePinStarPool pool;
  Load(pool,
       "11,0,0,0,10|100,0,5|9011|10\r\n"
       "11,1,1,1,10|200,0,5|9011|20\r\n"
       "12,0,0,0,10|50,0,0|0\r\n"
       "11,2,0,2,10|300,0,\r\n");
  ASSERT_EQ(pool.datapool.size(), 4u);
  const auto& rows = pool.datapool;
  EXPECT_EQ(pool.GetStaticDataVo(11, 1), &rows[1]);
  EXPECT_EQ(pool.GetStaticDataVo(11, 3), nullptr);
  // The rows of exhibit 11 are not adjacent; the list still gathers them in file order, past the
  // row of exhibit 12.
  EXPECT_EQ(pool.GetStaticDataVoList(11), (std::vector<const StaticChenLiePinStarVo*>{&rows[0], &rows[1], &rows[3]}));
  EXPECT_EQ(pool.GetStaticDataVoList(11, 2), (std::vector<const StaticChenLiePinStarVo*>{&rows[3]}));
  EXPECT_TRUE(pool.GetStaticDataVoList(13).empty());
  EXPECT_EQ(rows[1].needResources.at(0).itemNum, 20);
  EXPECT_TRUE(rows[2].needResources.empty());
  // Rows added after a look-up are found too, and a copy answers with its own rows.
  Load(pool, "13,0,0,0,10|10,0,0|0\r\n");
  // The look-ups above came before this load, so an index built on first use has to take in the
  // new row. Answers are fetched afresh because growing the row storage can move the rows.
  EXPECT_EQ(pool.GetStaticDataVoList(13), (std::vector<const StaticChenLiePinStarVo*>{&pool.datapool[4]}));
  EXPECT_EQ(pool.GetStaticDataVoList(11).size(), 3u);
  const StaticChenLiePinStarPool copy = pool;
  // The expected address lies in the copy. An index of pointers copied along unchanged would
  // answer with rows of the source pool.
  EXPECT_EQ(copy.GetStaticDataVoList(13), (std::vector<const StaticChenLiePinStarVo*>{&copy.datapool[4]}));
}

TEST(ExhibitTables, AwakeningIsKeyedByIdAlone) {
  StaticChenLiePinJueXingPool pool;
  Load(pool, "11,2,10|5,1,3|0|50\r\n11,1,10|3,1,3|0|40\r\n");
  ASSERT_EQ(pool.datapool.size(), 2u);
  // Both rows have id 11 and differ in the next cell, 2 then 1. The first in the file is returned,
  // not the lower one.
  EXPECT_EQ(pool.GetStaticDataVo(11), &pool.datapool[0]);
  EXPECT_EQ(pool.GetStaticDataVo(12), nullptr);
}

}  // namespace
}  // namespace Veyrun
