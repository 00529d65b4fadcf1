#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

using Tables::Testing::LoadPool;

// Nothing is quoted or escaped, so a comma inside a cell would shift the cells after it.
std::string Join(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// A template line of 20 cells; `formation` fills cells 1 and up.
std::string TemplateLine(int32_t id, const std::vector<std::string>& formation, const std::string& cell19 = "",
                         const std::string& buffs = "") {
  std::vector<std::string> c(20, "");
  c[0] = std::to_string(id);
  // Fills at most ten cells, 1 to 10, so a longer formation cannot overwrite the columns from 11
  // on. Cells that are not given stay empty.
  for (size_t i = 0; i < formation.size() && i < 10; ++i) c[1 + i] = formation[i];
  c[11] = "3";
  c[12] = "0.35";
  c[13] = "52000";
  c[14] = "shamo";
  c[15] = "7";
  c[16] = "9";
  c[17] = buffs;
  c[18] = "zhandou2";
  c[19] = cell19;
  return Join(c);
}

// An enemy line of 24 cells.
std::string EnemyLine(int32_t id, const std::string& skills = "10001#50001#20001#20002#40001",
                      const std::string& jingYing = "1", const std::string& heroId = "") {
  // Cell 3 is larger than a 32-bit integer can hold, cell 16 lists the skills, cell 18 is the
  // grade and cell 22 the hero id.
  std::vector<std::string> c = {std::to_string(id),
                                "Wolf",
                                "4",
                                "6000000000",
                                "800",
                                "300",
                                "200",
                                "15",
                                "12",
                                "95",
                                "50",
                                "100",
                                "80",
                                "3",
                                "2",
                                "1",
                                skills,
                                "wolf_model",
                                jingYing,
                                "999999",
                                "wolf_icon",
                                "2",
                                heroId,
                                "Wf"};
  return Join(c);
}

std::string FirstIssue(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// Position id and grid place together, with a defaulted comparison so that a whole formation can
// be checked in one assertion.
struct Pos {
  int32_t posId, x, y;
  bool operator==(const Pos&) const = default;
};

std::vector<Pos> Positions(const StaticBattleEnemyVo& vo) {
  std::vector<Pos> out;
  for (const EnemyBuZhenVo& c : vo.buZhenVos) out.push_back({c.posId, c.x, c.y});
  return out;
}

TEST(EnemyBuZhenVo, ReadsSixAndSevenPieceCells) {
  struct Case {
    const char* cell;
    EnemyBuZhenVo want;
  };
  // Takes the expected fields in a fixed order with the grid place spelled out. The grid is five
  // wide: x is `posId % 5` and y is `posId / 5`, so 44 lands at x 4, y 8.
  auto vo = [](int32_t posId, int32_t x, int32_t y, int32_t enemy, float q, int32_t jn, int32_t wj, int32_t sq,
               int32_t zl) {
    EnemyBuZhenVo v;
    v.posId = posId, v.x = x, v.y = y, v.enemyHeroId = enemy, v.QiangHuaXiShu = q, v.jiNengLv = jn, v.weijie = wj,
    v.shenQiLv = sq, v.zhanli = zl;
    return v;
  };
  const Case cases[] = {
      {"7|1001|1.5|3|40|9000", vo(7, 2, 1, 1001, 1.5f, 3, 40, 0, 9000)},
      {"0|1002|0.1|2|10|5|7000", vo(0, 0, 0, 1002, 0.1f, 2, 10, 5, 7000)},
      {"44|1003|2|1|1|6|8000|junk|x", vo(44, 4, 8, 1003, 2.0f, 1, 1, 6, 8000)},
  };
  // With six pieces the last is `zhanli` and `shenQiLv` stays 0. With seven or more, the sixth is
  // `shenQiLv` and the seventh `zhanli`, and anything beyond is ignored, even text that is no
  // number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EnemyBuZhenVo got;
    std::string reason;
    ASSERT_TRUE(EnemyBuZhenVo::TryParse(c.cell, got, &reason)) << reason;
    EXPECT_EQ(got.posId, c.want.posId);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.enemyHeroId, c.want.enemyHeroId);
    EXPECT_EQ(got.QiangHuaXiShu, c.want.QiangHuaXiShu);  // exact single precision
    EXPECT_EQ(got.jiNengLv, c.want.jiNengLv);
    EXPECT_EQ(got.weijie, c.want.weijie);
    EXPECT_EQ(got.shenQiLv, c.want.shenQiLv);
    EXPECT_EQ(got.zhanli, c.want.zhanli);
  }
}

TEST(EnemyBuZhenVo, RejectsShortMalformedAndOffGridCells) {
  // Covers too few pieces, bad numbers, a trailing empty piece and a negative position. In the
  // "oops" cell the first six pieces would pass alone, but a bad seventh rejects the cell rather
  // than falling back to the shorter form.
  for (const char* cell : {"7|1001|1.5|3|40", "7", "x|1001|1.5|3|40|9000", "7|1001|1.5f|3|40|9000", "7|1001|1.5|3|40|",
                           "7|1001|1.5|3|40|5|oops", "-1|1001|1.5|3|40|9000"}) {
    SCOPED_TRACE(cell);
    EnemyBuZhenVo got;
    // A marker value, so that a parser writing its fields before it has checked all the pieces is
    // caught.
    got.zhanli = 123;
    std::string reason;
    EXPECT_FALSE(EnemyBuZhenVo::TryParse(cell, got, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(got.zhanli, 123);  // untouched on failure
  }
}

TEST(EnemyBuZhenVo, ParameterlessFormHasNoPosition) {
  EnemyBuZhenVo vo;
  // -1 keeps "no position" apart from position 0, which is a real place at x 0, y 0.
  EXPECT_EQ(vo.posId, -1);
  EXPECT_EQ(vo.x, 0);
  EXPECT_EQ(vo.y, 0);
  EXPECT_EQ(vo.enemyHeroId, 0);
  EXPECT_EQ(vo.QiangHuaXiShu, 0.0f);
  EXPECT_EQ(vo.zhanli, 0);
}

TEST(StaticBattleEnemyVo, ReadsEveryColumnAndKeepsDefaultsUnparsed) {
  // A row that never went through the parser, so these are the member defaults and not values read
  // from a table.
  StaticBattleEnemyVo fresh;
  EXPECT_EQ(fresh.tempLateId, -1);
  EXPECT_EQ(fresh.nianYaXiShu, 1.0f);
  EXPECT_EQ(fresh.zhanli, 1000);
  EXPECT_EQ(fresh.mapDataId, 1);
  EXPECT_EQ(fresh.mapName, "xuedi");
  EXPECT_EQ(fresh.bgm, "shenhaizhizhan");

  TableReport report("Config/Battle");
  auto pool = LoadPool<StaticBattleEnemyPool>(
      TemplateLine(301, {"", "7|1001|1.5|3|40|9000", "", "0|1002|0.5|2|10|5|7000"}, "11|12|13|14", "3#5"), report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  const StaticBattleEnemyVo* vo = pool->GetStaticDataVoById(301);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(Positions(*vo), (std::vector<Pos>{{7, 2, 1}, {0, 0, 0}}));  // cell order, empties skipped
  EXPECT_EQ(vo->buZhenVos[1].shenQiLv, 5);
  // The formation reaches only row 1, so nothing is moved and the positions above are the plain
  // ones.
  EXPECT_FALSE(vo->tempIfChaoChu);
  EXPECT_EQ(vo->nianYaLv, 3);
  // The parsed value must equal the `float` literal exactly; a comparison with the double 0.35
  // would fail.
  EXPECT_EQ(vo->nianYaXiShu, 0.35f);
  EXPECT_EQ(vo->zhanli, 52000);
  EXPECT_EQ(vo->mapName, "shamo");
  EXPECT_EQ(vo->MapModelAsset(), "Model/BattleMap/shamo");
  EXPECT_EQ(vo->mapDataId, 7);
  EXPECT_EQ(vo->weiJie, 9);
  EXPECT_EQ(vo->battleBuffIds, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(vo->bgm, "zhandou2");
  EXPECT_EQ(vo->BgmAsset(), "bgm/zhandou2");
  // The four pieces fill the physical and magic penetration first, then the physical and magic
  // toughness.
  EXPECT_EQ(vo->b_Phy_Pr, 11);
  EXPECT_EQ(vo->b_Mag_Pr, 12);
  EXPECT_EQ(vo->b_Phy_Rx, 13);
  EXPECT_EQ(vo->b_Mag_Rx, 14);
}

// Position 42 is row 42 / 5 = 8, which sets the flag and moves the whole formation up by one, so
// 12 goes from row 2 to row 1. Only y changes; `posId` keeps the number from the table. Position
// 39 is still row 7 and moves nothing.
TEST(StaticBattleEnemyVo, FormationReachingRowEightMovesUpOneRow) {
  struct Case {
    const char* name;
    std::vector<std::string> formation;
    bool shifted;
    std::vector<Pos> want;
  };
  const Case cases[] = {
      {"rows 8 and 2 become 7 and 1", {"42|1|1|1|1|1", "12|1|1|1|1|1"}, true, {{42, 2, 7}, {12, 2, 1}}},
      {"row 7 at most stays", {"39|1|1|1|1|1", "0|1|1|1|1|1"}, false, {{39, 4, 7}, {0, 0, 0}}},
      {"row 9 in the last cell",
       {"5|1|1|1|1|1", "", "", "", "", "", "", "", "", "49|1|1|1|1|1"},
       true,
       {{5, 0, 0}, {49, 4, 8}}},
  };
  // In the last case the first cell is moved because of the tenth, so the shift can only be
  // settled once all the formation cells have been read.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Battle");
    auto pool = LoadPool<StaticBattleEnemyPool>(TemplateLine(1, c.formation), report);
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->datapool[0].tempIfChaoChu, c.shifted);
    EXPECT_EQ(Positions(pool->datapool[0]), c.want);
  }
}

// Position 40 in row 8 forces the shift, and position 3 in row 0 would then land in row -1, so
// template 1 is dropped as a whole. In template 2 the lowest position is 5, whose row 1 becomes 0,
// so it loads.
TEST(StaticBattleEnemyVo, FormationThatWouldLeaveTheGridIsReportedAndSkipped) {
  TableReport report("Config/Battle");
  auto pool = LoadPool<StaticBattleEnemyPool>(
      TemplateLine(1, {"40|1|1|1|1|1", "", "3|1|1|1|1|1"}) + TemplateLine(2, {"40|1|1|1|1|1", "5|1|1|1|1|1"}), report);
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].line, 2);
  EXPECT_EQ(report.issues()[0].column, 3);  // the row-0 cell
  ASSERT_EQ(pool->datapool.size(), 1u);
  EXPECT_EQ(Positions(pool->datapool[0]), (std::vector<Pos>{{40, 0, 7}, {5, 0, 0}}));
}

// A cell with another number of pieces is not an error but leaves the four values at 0.
TEST(StaticBattleEnemyVo, PenetrationNeedsExactlyFourPieces) {
  struct Case {
    const char* cell;
    std::vector<int32_t> want;  // physical and magic penetration, physical and magic toughness
  };
  const Case cases[] = {
      {"1|2|3|4", {1, 2, 3, 4}}, {"1|2|3", {0, 0, 0, 0}}, {"1|2|3|4|5", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},        {"7", {0, 0, 0, 0}},     {"1|x|3", {0, 0, 0, 0}},
  };
  // The count is checked before the numbers: "1|x|3" has three pieces and passes unreported, while
  // a bad number among exactly four pieces is an error, as the malformed lines below show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/Battle");
    auto pool = LoadPool<StaticBattleEnemyPool>(TemplateLine(1, {}, c.cell), report);
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
    ASSERT_EQ(pool->datapool.size(), 1u);
    const StaticBattleEnemyVo& vo = pool->datapool[0];
    EXPECT_EQ((std::vector<int32_t>{vo.b_Phy_Pr, vo.b_Mag_Pr, vo.b_Phy_Rx, vo.b_Mag_Rx}), c.want);
  }
}

TEST(StaticBattleEnemyVo, MalformedLinesAreReportedAndSkipped) {
  struct Case {
    const char* name;
    std::string line;
    int32_t column;
  };
  std::string nineteen = TemplateLine(9, {});
  // Erasing from the last comma also takes the line ending, which has to be put back so that the
  // next line stays separate. The missing cell is then reported as column 19.
  nineteen.erase(nineteen.rfind(','));  // drop cell 19
  nineteen += "\r\n";
  const Case cases[] = {
      {"19 cells", nineteen, 19},
      {"formation of five pieces", TemplateLine(9, {"", "", "7|1|1|1|1"}), 3},
      {"bad strength factor", TemplateLine(9, {"7|1|fast|1|1|1"}), 1},
      {"bad buff id", TemplateLine(9, {}, "", "3#x"), 17},
      {"empty buff piece", TemplateLine(9, {}, "", "3##5"), 17},
      {"bad penetration", TemplateLine(9, {}, "1|2|x|4"), 19},
      {"bad unread level",
       [] {
         std::string l = TemplateLine(9, {});
         // Replaces cells 15 and 16 together; the run ",7,9," is what locates them in the line, so
         // changing those two defaults in `TemplateLine` breaks this case.
         return l.replace(l.find(",7,9,"), 5, ",7,q,");
       }(),
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Battle");
    // Template 10 follows each bad line and must be the only row left.
    auto pool = LoadPool<StaticBattleEnemyPool>(c.line + TemplateLine(10, {}), report);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 2);
    EXPECT_EQ(report.issues()[0].column, c.column);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->datapool[0].tempLateId, 10);
  }
}

// Id 5 appears twice with different buffs, and the lookup must give the earlier row. The later one
// is no error, as the empty report shows.
TEST(StaticBattleEnemyPool, LooksUpTheFirstTemplateOfAnId) {
  TableReport report("Config/BattleWuJin");
  auto pool = LoadPool<StaticBattleEnemyPool>(
      TemplateLine(5, {}, "", "1") + TemplateLine(6, {}) + TemplateLine(5, {}, "", "2"), report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  ASSERT_NE(pool->GetStaticDataVoById(5), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoById(5)->battleBuffIds, (std::vector<int32_t>{1}));
  // Comparing addresses shows that the lookup returns the stored row itself, not a copy.
  EXPECT_EQ(pool->GetStaticDataVoById(6), &pool->datapool[1]);
  EXPECT_EQ(pool->GetStaticDataVoById(7), nullptr);
  EXPECT_EQ(&pool->put_datapool(), &pool->datapool);
  EXPECT_TRUE(pool->GetStaticDataVoById(6)->battleBuffIds.empty());
}

// The skill cell has an empty piece that must be skipped without leaving a gap, so 50001 is still
// the second skill.
TEST(StaticEnemyShuXingVo, ReadsEveryColumn) {
  TableReport report("Config/EnemyShuXing");
  auto pool =
      LoadPool<StaticEnemyShuXingPool>(EnemyLine(2001, "10001##50001#20001#20002#40001#30001", "2", "1305"), report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  const StaticEnemyShuXingVo* vo = pool->GetStaticDataVo(2001);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->name, "Wolf");
  EXPECT_EQ(vo->color, 4);
  // Six billion does not fit in 32 bits, so a narrower field or parser would show up here.
  EXPECT_EQ(vo->initHp, 6000000000);
  EXPECT_EQ(vo->gongJi, 800);
  EXPECT_EQ(vo->wuFang, 300);
  EXPECT_EQ(vo->faFang, 200);
  EXPECT_EQ(vo->wuliZengShang, 15);
  // One cell feeds both the physical and the magic field: 15 is in the line once for the damage
  // bonus, and likewise 12 for the reduction below.
  EXPECT_EQ(vo->moFaZengShang, 15);
  EXPECT_EQ(vo->wuLiJianShang, 12);
  EXPECT_EQ(vo->moFaJianShang, 12);
  EXPECT_EQ(vo->suDu, 95);
  EXPECT_EQ(vo->ChuShiNuQi, 50);
  EXPECT_EQ(vo->PuGongHuiNu, 100);
  EXPECT_EQ(vo->ShouJiHuiNu, 80);
  EXPECT_EQ(vo->ZhongZu, 3);
  EXPECT_EQ(vo->duty, 2);
  EXPECT_EQ(vo->gender, 1);
  // The first five ids also fill the named skill fields; the sixth, 30001, is found only in the
  // list.
  EXPECT_EQ(vo->skillIds, (std::vector<int32_t>{10001, 50001, 20001, 20002, 40001, 30001}));
  EXPECT_EQ(vo->pugongSkillId, 10001);
  EXPECT_EQ(vo->dazhaoSkillId, 50001);
  EXPECT_EQ(vo->xiaozhaoSkillId1, 20001);
  EXPECT_EQ(vo->xiaozhaoSkillId2, 20002);
  EXPECT_EQ(vo->shenqiSkillId, 40001);
  EXPECT_EQ(vo->icon, "wolf_model");
  EXPECT_EQ(vo->JingYingType, 2);
  EXPECT_TRUE(vo->ifBoss);
  EXPECT_EQ(vo->showBossHp, 999999);
  EXPECT_EQ(vo->icon2, "wolf_icon");
  EXPECT_EQ(vo->modelRadiu, 2);
  EXPECT_EQ(vo->heroId, 1305);
  EXPECT_EQ(vo->shotName, "Wf");
  EXPECT_EQ(&pool->GetAllEnemyShuXing(), &pool->datapool);
  EXPECT_EQ(pool->GetStaticDataVo(2002), nullptr);
}

TEST(StaticEnemyShuXingVo, OnlyGradeTwoIsABossAndAnEmptyHeroIsZero) {
  struct Case {
    const char* grade;
    bool boss;
  };
  // Grade 3 is included so that a test for "2 or higher" instead of "exactly 2" would fail.
  for (const Case& c : {Case{"1", false}, Case{"2", true}, Case{"3", false}, Case{"0", false}}) {
    SCOPED_TRACE(c.grade);
    TableReport report("Config/EnemyShuXing");
    auto pool = LoadPool<StaticEnemyShuXingPool>(EnemyLine(1, "1#2#3#4#5", c.grade, ""), report);
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->datapool[0].ifBoss, c.boss);
    // An empty hero cell is accepted as 0, whereas text that is no number is reported in column
    // 22.
    EXPECT_EQ(pool->datapool[0].heroId, 0);
  }
}

// At least five skills are needed after empty pieces are dropped: "1#2##4#5" splits into five
// pieces but has only four ids, so it fails like "1#2#3#4".
TEST(StaticEnemyShuXingVo, MalformedLinesAreReportedAndSkipped) {
  struct Case {
    const char* name;
    std::string line;
    int32_t column;
  };
  std::string short23 = EnemyLine(9);
  // Cuts off the last cell together with the line ending, then restores the ending.
  short23.erase(short23.rfind(','));
  short23 += "\r\n";
  const Case cases[] = {
      {"23 cells", short23, 23},
      {"four skills", EnemyLine(9, "1#2#3#4"), 16},
      {"five pieces, one empty", EnemyLine(9, "1#2##4#5"), 16},
      {"bad skill id", EnemyLine(9, "1#2#3#4#x"), 16},
      {"bad hero id", EnemyLine(9, "1#2#3#4#5", "1", "hero"), 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/EnemyShuXing");
    auto pool = LoadPool<StaticEnemyShuXingPool>(c.line + EnemyLine(10), report);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 2);
    EXPECT_EQ(report.issues()[0].column, c.column);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->datapool[0].id, 10);
  }
}

// Grid place and `throughId` as one comparable value, used both for map cells and for single
// `FloorPosVo` objects.
struct Cell {
  int32_t x, y, through;
  bool operator==(const Cell&) const = default;
};

std::vector<Cell> CellsOf(const StaticGameMapVo& vo) {
  std::vector<Cell> out;
  for (const FloorPosVo& p : vo.listPos) out.push_back({p.pos_x, p.pos_y, p.throughId});
  return out;
}

// Width, height and grid are cells 4, 5 and 6, the columns the malformed cases expect. They are
// passed as text so that bad numbers can be given too.
std::string MapLine(int32_t id, const std::string& w, const std::string& h, const std::string& grid) {
  return Join({std::to_string(id), "fol", "desc", "0", w, h, grid});
}

// The text runs row by row, but the cells are listed column by column. In the 3 x 2 grid the cell
// at x 0, y 1 reads character 1 * 3 + 0 = 3 and comes second in the list.
TEST(StaticGameMapVo, ReadsTheGridColumnByColumn) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<Cell> want;
  };
  const Case cases[] = {
      {"3 x 2", MapLine(1, "3", "2", "012345"), {{0, 0, 0}, {0, 1, 3}, {1, 0, 1}, {1, 1, 4}, {2, 0, 2}, {2, 1, 5}}},
      {"characters beyond ignored", MapLine(1, "1", "2", "90xyz"), {{0, 0, 9}, {0, 1, 0}}},
      {"empty grid", MapLine(1, "0", "4", ""), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/GameMap");
    auto pool = LoadPool<StaticGameMapPool>(c.line, report);
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
    const StaticGameMapVo* vo = pool->GetStaticDataVoBuyId(1);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(CellsOf(*vo), c.want);
  }
}

TEST(StaticGameMapVo, MalformedGridsAreReportedAndSkipped) {
  struct Case {
    const char* name;
    std::string line;
    int32_t column;
  };
  // The cases above the cap supply a grid long enough for their size, so only the limit on the
  // side can reject them, not a short grid.
  const int32_t cap = StaticGameMapVo::kMaxSide;
  const Case cases[] = {
      {"short grid", MapLine(9, "3", "2", "01234"), 6},
      {"letter in grid", MapLine(9, "3", "2", "01a345"), 6},
      {"sign in grid", MapLine(9, "2", "1", "-1"), 6},
      {"negative width", MapLine(9, "-3", "2", "012345"), 4},
      {"negative height", MapLine(9, "3", "-2", "012345"), 5},
      {"width above the cap", MapLine(9, std::to_string(cap + 1), "1", std::string(cap + 1, '0')), 4},
      {"height above the cap", MapLine(9, "1", std::to_string(cap + 1), std::string(cap + 1, '0')), 5},
      {"no grid cell", Join({"9", "fol", "desc", "0", "1", "1"}), 6},
  };
  for (const Case& c : cases) {
    // The "-1" grid has the two characters that 2 x 1 needs, so it fails because each character
    // must be a digit, not because of its length.
    SCOPED_TRACE(c.name);
    TableReport report("Config/GameMap");
    auto pool = LoadPool<StaticGameMapPool>(c.line + MapLine(10, "1", "1", "7"), report);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->GetStaticDataVoBuyId(9), nullptr);
    ASSERT_NE(pool->GetStaticDataVoBuyId(10), nullptr);
  }
}

TEST(StaticGameMapVo, TheLargestGridLoads) {
  const int32_t cap = StaticGameMapVo::kMaxSide;
  // The cast comes before the multiplication, so the product is computed as `size_t` rather than
  // as a 32-bit integer.
  std::string grid(static_cast<size_t>(cap) * cap, '1');
  // A different last digit shows that the final cell reads the final character and not one of its
  // neighbours.
  grid.back() = '8';
  TableReport report("Config/GameMap");
  auto pool = LoadPool<StaticGameMapPool>(MapLine(1, std::to_string(cap), std::to_string(cap), grid), report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  ASSERT_EQ(pool->datapool.size(), 1u);
  const std::vector<FloorPosVo>& cells = pool->datapool[0].listPos;
  ASSERT_EQ(cells.size(), grid.size());
  EXPECT_EQ(cells.back().pos_x, cap - 1);
  EXPECT_EQ(cells.back().pos_y, cap - 1);
  EXPECT_EQ(cells.back().throughId, 8);
}

TEST(FloorPosVo, BuildsFromNumbersOrText) {
  FloorPosVo a(3, 4, 5);
  EXPECT_EQ((Cell{a.pos_x, a.pos_y, a.throughId}), (Cell{3, 4, 5}));
  FloorPosVo b("6|7|1");
  EXPECT_EQ((Cell{b.pos_x, b.pos_y, b.throughId}), (Cell{6, 7, 1}));

  for (const char* text : {"6|7", "", "6|x|1", "6|7|"}) {
    SCOPED_TRACE(text);
    // Created inside the loop, so each text is checked for exactly one error of its own.
    Engine::LogRecorder log;
    FloorPosVo bad(text);
    // One bad piece resets all three fields: "6|x|1" must not leave the 6 behind.
    EXPECT_EQ((Cell{bad.pos_x, bad.pos_y, bad.throughId}), (Cell{0, 0, 0}));
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
}

TEST(StaticFuBenPool, EmptyPoolHasNoDungeonAndRowsAreFiledByType) {
  StaticFuBenPool empty;
  // The negative type shows that the lookup handles numbers below the valid range as well as those
  // not filed.
  for (int32_t type : {0, 1, -1}) EXPECT_EQ(empty.GetStaticDataVoByType(type), nullptr);

  TableReport report("Config/FuBen");
  // Cell 1 is the type. Rows 1 and 3 share type 2 with a type 3 row between them, so the group
  // must collect rows that are not adjacent and keep their table order.
  auto pool = LoadPool<StaticFuBenPool>(Join({"1", "2", "a", "301", "1|1|100", "5", "6", "1", "i"}) +
                                            Join({"2", "3", "b", "302", "", "5", "6", "1", "i"}) +
                                            Join({"3", "2", "c", "303", "", "5", "6", "2", "i"}),
                                        report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  const std::vector<StaticFuBenVo>* two = pool->GetStaticDataVoByType(2);
  ASSERT_NE(two, nullptr);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[0].id, 1);
  EXPECT_EQ((*two)[1].id, 3);
  EXPECT_EQ((*two)[0].drops.size(), 1u);
  // Type 4 lies just above the highest type loaded and gives null, not an empty list.
  EXPECT_EQ(pool->GetStaticDataVoByType(4), nullptr);
}

}  // namespace
}  // namespace Veyrun
