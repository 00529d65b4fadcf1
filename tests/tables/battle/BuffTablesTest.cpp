/*
 * Feeds hand-made table text to the buff, map buff and summon pools and checks the rows they keep,
 * the issues they report and the rows their lookups return. The cell builders give one good line
 * per table, With and Cut alter a copy of it, Join turns the cells into text, and Load adds a
 * header and fills the pool. Cases run in a loop get their own pool and report, so no row or issue
 * carries over to the next case.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

// Text of the first issue only. An empty report gives an empty string, so this can be streamed
// into any assertion without indexing an empty issue list.
std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// Cells are not quoted, so a comma inside a cell would split it and shift every later column.
std::string Join(const std::vector<std::string>& cells) {
  std::string line;
  // The comma goes before each cell but the first, so "a", "", "b" become "a,,b" and an empty cell
  // keeps its place.
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line;
}

// Good lines of each table (a buff line of 15 cells); cases change or cut their cells.
std::vector<std::string> BuffCells() {
  // Cells count from 0, as in With and in the reported columns: 3 is the effect, 4 and 13 are
  // flags that start false, 8 is the stack limit and 14 the sound.
  return {"101", "灼烧", "7", "Fx/burn", "0", "1", "1", "1", "5", "1", "0", "2", "UI/burn", "0", "Audio/burn"};
}

std::vector<std::string> MapBuffCells() {
  // Both cell 2 and cell 9 contain "|", but only cell 2 is split into a list; cell 9 is read as
  // one string.
  return {"501", "13", "5|0.5", "战旗", "icon_flag", "攻击提升", "1", "Fx/flag", "1", "使用|确定", "1"};
}

std::vector<std::string> SummonCells() {
  // Nineteen cells: 12 holds the skills, 17 the four critical values and 18 the last flag.
  return {"9001", "12000",           "800", "300", "250", "50",         "10",          "5", "120", "3", "1",
          "2",    "30001|2#30002|3", "1",   "0",   "1",   "Model/wolf", "10|20|30|40", "1"};
}

// Takes the cells by value, so the caller's list stays whole. A count above the current size would
// add empty cells instead of cutting.
std::vector<std::string> Cut(std::vector<std::string> cells, size_t count) {
  cells.resize(count);
  return cells;
}

// Replaces a cell but never adds one: the index must be below the size, since operator[] does not
// check it.
std::vector<std::string> With(std::vector<std::string> cells, size_t cell, const std::string& text) {
  cells[cell] = text;
  return cells;
}

// A template because the three pools are separate types; each takes the result of LoadData through
// its own AddData. Issues land in the caller's report, which the test reads after loading.
template <class Pool>
void Load(Pool& pool, TableReport& report, const std::vector<std::string>& lines) {
  std::string text = "header\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  pool.AddData(StaticDataPool::LoadData(text, &report));
}

TEST(BuffTables, ReadsEveryColumnOfABuff) {
  TableReport report("Config/Buff");
  StaticBuffPool pool;
  Load(pool, report, {Join(BuffCells())});
  // Must be an ASSERT: if the line was dropped, datapool[0] below would index an empty pool. The
  // streamed text then tells why the line was refused.
  ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
  const StaticBuffVo& vo = pool.datapool[0];
  EXPECT_EQ(vo.buffId, 101);
  EXPECT_EQ(vo.name, "灼烧");
  EXPECT_EQ(vo.buffType, 7);
  EXPECT_EQ(vo.url, "Fx/burn");
  EXPECT_FALSE(vo.ifOk);
  EXPECT_TRUE(vo.ifCanQuSan);
  EXPECT_EQ(vo.buffAddType, 1);
  EXPECT_TRUE(vo.ifShuaXin);
  EXPECT_EQ(vo.maxAttch, 5);
  EXPECT_TRUE(vo.effectiveForBoss);
  EXPECT_FALSE(vo.ifKongZhi);
  EXPECT_EQ(vo.fxPosType, 2);
  EXPECT_EQ(vo.urlUI, "UI/burn");
  EXPECT_FALSE(vo.ifSurprise);
  EXPECT_EQ(vo.urlAudio, "Audio/burn");
}

TEST(BuffTables, BuffEffectAndSoundCells) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    std::string url;
    std::string urlAudio;
  };
  // The sound is the one cell a buff line may lack: 14 cells load with an empty urlAudio, while 13
  // are refused in the malformed cases below. "null" is turned into an empty effect by exact
  // match, so "Null" stays as a path.
  const Case cases[] = {
      {"fourteen cells keep the empty sound", Cut(BuffCells(), 14), "Fx/burn", ""},
      {"fifteen cells take the sound", BuffCells(), "Fx/burn", "Audio/burn"},
      {"a null effect is no effect", With(BuffCells(), 3, "null"), "", "Audio/burn"},
      {"an empty effect", With(BuffCells(), 3, ""), "", "Audio/burn"},
      {"only the exact null is none", With(BuffCells(), 3, "Null"), "Null", "Audio/burn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Buff");
    StaticBuffPool pool;
    Load(pool, report, {Join(c.cells)});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].url, c.url);
    EXPECT_EQ(pool.datapool[0].urlAudio, c.urlAudio);
  }
}

TEST(BuffTables, FlagsAreTrueOnlyForOne) {
  struct Case {
    const char* cell;
    bool value;
  };
  // The cell is compared as text, not parsed as a number: " 1" and "01" are false. An odd flag
  // also does not cost the row, as the size checks below show.
  const Case cases[] = {{"1", true},   {"0", false},  {"", false}, {"TRUE", false},
                        {" 1", false}, {"01", false}, {"2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.cell + "\"");
    TableReport report("Config/Buff");
    StaticBuffPool pool;
    // Both flags are "0" in the good line, so the "1" case proves that each is read from its own
    // cell.
    Load(pool, report, {Join(With(With(BuffCells(), 4, c.cell), 13, c.cell))});
    TableReport mapReport("Config/MapBuff");
    StaticBattleBuffPool mapPool;
    Load(mapPool, mapReport, {Join(With(MapBuffCells(), 10, c.cell))});
    TableReport summonReport("Config/ZhaoHuanWu");
    StaticZhaoHuanPool summonPool;
    Load(summonPool, summonReport, {Join(With(SummonCells(), 18, c.cell))});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    ASSERT_EQ(mapPool.datapool.size(), 1u) << Describe(mapReport);
    ASSERT_EQ(summonPool.datapool.size(), 1u) << Describe(summonReport);
    EXPECT_EQ(pool.datapool[0].ifOk, c.value);
    EXPECT_EQ(pool.datapool[0].ifSurprise, c.value);
    EXPECT_EQ(mapPool.datapool[0].ifShowInUI, c.value);
    EXPECT_EQ(summonPool.datapool[0].ifCanGetZhiLiao, c.value);
  }
}

TEST(BuffTables, ReadsEveryColumnOfAMapBuff) {
  TableReport report("Config/MapBuff");
  StaticBattleBuffPool pool;
  Load(pool, report, {Join(MapBuffCells())});
  ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
  const StaticBattleBuffVo& vo = pool.datapool[0];
  EXPECT_EQ(vo.id, 501);
  EXPECT_EQ(vo.buffType, 13);
  EXPECT_EQ(vo.buffParams, (std::vector<double>{5, 0.5}));
  EXPECT_EQ(vo.name, "战旗");
  EXPECT_EQ(vo.icon, "icon_flag");
  EXPECT_EQ(vo.desc, "攻击提升");
  EXPECT_EQ(vo.camp, 1);
  EXPECT_EQ(vo.fxUrl, "Fx/flag");
  EXPECT_TRUE(vo.canUse);
  EXPECT_EQ(vo.useDesc, "使用|确定");
  EXPECT_TRUE(vo.ifShowInUI);
}

TEST(BuffTables, MapBuffParameters) {
  struct Case {
    const char* cell;
    std::vector<double> params;
  };
  // An empty cell is a valid empty list, unlike an empty piece between two others, which drops the
  // row. For 0.1, which binary cannot hold exactly, the reader must round to the same double as
  // the compiler.
  const Case cases[] = {
      {"", {}},
      {"5|0.5", {5, 0.5}},
      {"-3", {-3}},
      {"1001|0.1|2", {1001, 0.1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/MapBuff");
    StaticBattleBuffPool pool;
    Load(pool, report, {Join(With(MapBuffCells(), 2, c.cell))});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].buffParams, c.params);
  }
}

TEST(BuffTables, OnlyCampOneIsThePlayersSide) {
  struct Case {
    const char* camp;
    bool player;
  };
  // 0 and -1 are valid numbers, so their rows load; they just do not count as the player's camp.
  const Case cases[] = {{"1", true}, {"2", false}, {"0", false}, {"-1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camp);
    TableReport report("Config/MapBuff");
    StaticBattleBuffPool pool;
    Load(pool, report, {Join(With(MapBuffCells(), 6, c.camp))});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].IsPlayerCamp(), c.player);
  }
}

TEST(BuffTables, MapBuffEffectHasItsOwnParameters) {
  TableReport report("Config/MapBuff");
  StaticBattleBuffPool pool;
  Load(pool, report, {Join(With(MapBuffCells(), 1, "1007"))});
  ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
  // The row's buffType becomes the effect's code and its buffParams the effect's parameters.
  PasSkiEftVo effect = pool.datapool[0].ToPasSkiEftVo();
  EXPECT_EQ(effect.skiLogType, 1007);
  EXPECT_EQ(*effect.skiParms, (std::vector<double>{5, 0.5}));
  // Copies of a PasSkiEftVo share their list, so the row has to hand out a new one. Were it
  // shared, this push would change the table row for every later reader; instead the row and the
  // next effect still have two values.
  effect.skiParms->push_back(9);
  EXPECT_EQ(pool.datapool[0].buffParams, (std::vector<double>{5, 0.5}));
  EXPECT_EQ(pool.datapool[0].ToPasSkiEftVo().skiParms->size(), 2u);
}

TEST(BuffTables, ReadsEveryColumnOfASummon) {
  TableReport report("Config/ZhaoHuanWu");
  StaticZhaoHuanPool pool;
  Load(pool, report, {Join(SummonCells())});
  ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
  const StaticZhaoHuanVo& vo = pool.datapool[0];
  EXPECT_EQ(vo.zhaoHuanId, 9001);
  EXPECT_EQ(vo.maxHp, 12000);
  EXPECT_EQ(vo.attack, 800);
  EXPECT_EQ(vo.phyDef, 300);
  EXPECT_EQ(vo.magDef, 250);
  EXPECT_EQ(vo.nuQiAtFirst, 50);
  EXPECT_EQ(vo.huiNuPuGong, 10);
  EXPECT_EQ(vo.huiNuShouJi, 5);
  EXPECT_EQ(vo.speed, 120);
  EXPECT_EQ(vo.zhongZu, 3);
  EXPECT_EQ(vo.xingBie, 1);
  EXPECT_EQ(vo.zhiYe, 2);
  // The cell "30001|2#30002|3" is split at "#" into skills and at "|" into id and level. The two
  // lists run in parallel: index 1 gives skill 30002 at level 3.
  EXPECT_EQ(vo.skillIds, (std::vector<int32_t>{30001, 30002}));
  EXPECT_EQ(vo.skillLeves, (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(vo.ifWuDi);
  EXPECT_FALSE(vo.ifZhanGeZi);
  EXPECT_TRUE(vo.ifCouldMove);
  EXPECT_EQ(vo.url, "Model/wolf");
  EXPECT_EQ(vo.zhwBaoJi, 10);
  EXPECT_EQ(vo.zhwBaoShang, 20);
  EXPECT_EQ(vo.zhwKangBao, 30);
  EXPECT_EQ(vo.zhwBaoShangDiKang, 40);
  EXPECT_TRUE(vo.ifCanGetZhiLiao);
}

TEST(BuffTables, SummonCriticalValuesNeedFourPieces) {
  struct Case {
    const char* cell;
    int32_t values[4];
  };
  // With fewer than four pieces all four values stay 0 and the row is kept, so "10|20|30" does not
  // give 10, 20, 30. From four pieces on, the first four are read and the rest ignored, even
  // "junk". Text that is not a number drops the row only when it is among those four, as with
  // "10|x|30|40" in the malformed cases.
  const Case cases[] = {
      {"10|20|30", {0, 0, 0, 0}},
      {"10|20|30|40|50", {10, 20, 30, 40}},
      {"0|15|0|-5", {0, 15, 0, -5}},
      {"", {0, 0, 0, 0}},
      {"0", {0, 0, 0, 0}},
      {"x|y|z", {0, 0, 0, 0}},  // too short to be read at all
      {"1|2|3|4|junk", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/ZhaoHuanWu");
    StaticZhaoHuanPool pool;
    Load(pool, report, {Join(With(SummonCells(), 17, c.cell))});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    const StaticZhaoHuanVo& vo = pool.datapool[0];
    EXPECT_EQ(vo.zhwBaoJi, c.values[0]);
    EXPECT_EQ(vo.zhwBaoShang, c.values[1]);
    EXPECT_EQ(vo.zhwKangBao, c.values[2]);
    EXPECT_EQ(vo.zhwBaoShangDiKang, c.values[3]);
  }
}

TEST(BuffTables, SummonSkills) {
  struct Case {
    const char* cell;
    std::vector<int32_t> ids;
    std::vector<int32_t> levels;
  };
  // Pieces after the level are ignored: "30001|2|7" is skill 30001 at level 2.
  const Case cases[] = {
      {"30001|2#30002|3", {30001, 30002}, {2, 3}},
      {"30005|1", {30005}, {1}},
      {"30001|2|7", {30001}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/ZhaoHuanWu");
    StaticZhaoHuanPool pool;
    Load(pool, report, {Join(With(SummonCells(), 12, c.cell))});
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].skillIds, c.ids);
    EXPECT_EQ(pool.datapool[0].skillLeves, c.levels);
  }
}

// Each bad line stands between two good ones: it alone is dropped, and reported at its column.
TEST(BuffTables, MalformedLinesAreSkippedAndReported) {
  // Picks the pool at run time, since Load needs its type at compile time.
  enum Table { kBuff, kMapBuff, kSummon };
  struct Case {
    const char* name;
    Table table;
    std::vector<std::string> cells;
    int32_t column;
  };
  // A line that is too short is reported at its cell count, which is the index of the first absent
  // cell: 13 cells fill 0 to 12, so column 13. Other faults are reported at the cell that holds
  // them. One bad skill drops the whole summon, not just that skill, and 2147483648 is one more
  // than a 32-bit integer can hold.
  const Case cases[] = {
      {"buff of thirteen cells", kBuff, Cut(BuffCells(), 13), 13},
      {"buff id not a number", kBuff, With(BuffCells(), 0, "10a"), 0},
      {"buff stack limit empty", kBuff, With(BuffCells(), 8, ""), 8},
      {"map buff of ten cells", kMapBuff, Cut(MapBuffCells(), 10), 10},
      {"map buff parameter not a number", kMapBuff, With(MapBuffCells(), 2, "5|x"), 2},
      {"map buff empty parameter between two", kMapBuff, With(MapBuffCells(), 2, "5||0.5"), 2},
      {"map buff camp not a number", kMapBuff, With(MapBuffCells(), 6, "enemy"), 6},
      {"summon of eighteen cells", kSummon, Cut(SummonCells(), 18), 18},
      {"summon skill without its level", kSummon, With(SummonCells(), 12, "30001|2#30002"), 12},
      {"summon without skills", kSummon, With(SummonCells(), 12, ""), 12},
      {"summon skill list ending in #", kSummon, With(SummonCells(), 12, "30001|2#"), 12},
      {"summon skill level not a number", kSummon, With(SummonCells(), 12, "30001|a"), 12},
      {"summon critical value not a number", kSummon, With(SummonCells(), 17, "10|x|30|40"), 17},
      {"summon hit points past 32 bits", kSummon, With(SummonCells(), 1, "2147483648"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/X");
    // Copied out of the branches because each pool ends with its own branch.
    size_t rows = 0;
    if (c.table == kBuff) {
      StaticBuffPool pool;
      Load(pool, report, {Join(BuffCells()), Join(c.cells), Join(With(BuffCells(), 0, "102"))});
      rows = pool.datapool.size();
      // The last line has a different id, so finding it proves that reading went on past the bad
      // line.
      EXPECT_NE(pool.GetStaticDataVo(102), nullptr);
    } else if (c.table == kMapBuff) {
      StaticBattleBuffPool pool;
      Load(pool, report, {Join(MapBuffCells()), Join(c.cells), Join(With(MapBuffCells(), 0, "502"))});
      rows = pool.datapool.size();
      EXPECT_NE(pool.GetStaticDataVo(502), nullptr);
    } else {
      StaticZhaoHuanPool pool;
      Load(pool, report, {Join(SummonCells()), Join(c.cells), Join(With(SummonCells(), 0, "9002"))});
      rows = pool.datapool.size();
      EXPECT_NE(pool.GetStaticDataVo(9002), nullptr);
    }
    EXPECT_EQ(rows, 2u);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 3);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

TEST(BuffTables, LookupsGiveTheFirstRowOfAnId) {
  StaticBuffPool buffs;
  StaticBattleBuffPool mapBuffs;
  StaticZhaoHuanPool summons;
  // A lookup in a pool that has not been filled gives null.
  EXPECT_EQ(buffs.GetStaticDataVo(101), nullptr);
  EXPECT_EQ(mapBuffs.GetStaticDataVo(501), nullptr);
  EXPECT_EQ(summons.GetStaticDataVo(9001), nullptr);

  TableReport report("Config/X");
  // The third row repeats id 101 under another name; it is stored too, but the lookup must keep
  // giving the first.
  Load(buffs, report, {Join(BuffCells()), Join(With(BuffCells(), 0, "102")), Join(With(BuffCells(), 1, "second 101"))});
  Load(mapBuffs, report, {Join(With(MapBuffCells(), 0, "7")), Join(MapBuffCells()), Join(MapBuffCells())});
  Load(summons, report, {Join(SummonCells()), Join(With(SummonCells(), 1, "1"))});
  // Repeated ids are not issues. An empty report also means that no row was dropped, so the
  // indexes below match the order of the lines.
  ASSERT_TRUE(report.empty()) << Describe(report);

  // Compares addresses, not contents: the lookup returns the pool's own row, which also tells
  // apart rows with equal cells.
  EXPECT_EQ(buffs.GetStaticDataVo(101), &buffs.datapool[0]);
  EXPECT_EQ(buffs.GetStaticDataVo(102), &buffs.datapool[1]);
  EXPECT_EQ(buffs.GetStaticDataVo(103), nullptr);
  EXPECT_EQ(mapBuffs.GetStaticDataVo(501), &mapBuffs.datapool[1]);
  // An id that no row has, 0 included, gives null and not a default row.
  EXPECT_EQ(mapBuffs.GetStaticDataVo(0), nullptr);
  EXPECT_EQ(summons.GetStaticDataVo(9001), &summons.datapool[0]);
}

}  // namespace
}  // namespace Veyrun
