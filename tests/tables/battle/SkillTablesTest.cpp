/*
 * Feeds short in-memory skill tables to the table pools and checks the rows they build, the issues
 * they report and the lookups they answer. SkillLine and EffectLine supply a valid default row,
 * and a test overwrites just the cells it is about; LoadPool turns the text into a pool while a
 * TableReport collects rejected lines. Params, Entries and RenderSkillCell flatten parsed values
 * to text, so lists of cases can compare strings. Many lookups are compared by address with
 * elements of datapool, which shows that the pool hands out its own rows. The closing fixture
 * keeps a loaded store alive to test skill descriptions.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"
#include "core/defines/SkillDefine.h"
#include "core/services/IEntryObjects.h"
#include "core/services/IMainSkillTable.h"
#include "tables/StaticDataPool.h"
#include "tables/TablesInstall.h"
#include "tables/battle/SkillTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Cells = std::map<int, std::string>;

using Tables::Testing::LoadPool;

// Added to assertion messages, where the report may well have no issues; the empty() test keeps
// issues()[0] from reading past the end.
std::string FirstIssue(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// Ends the line with CRLF so that results can be concatenated into a table. Cells are not quoted,
// so a comma inside one would shift the columns after it.
std::string Join(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// `count` cells of a plain skill line, with `set` written over them.
std::string SkillLine(const Cells& set = {}, size_t count = 24) {
  // Holds 26 cells, two more than the default count. Cells 24 and 25 are the optional sound and
  // short description.
  std::vector<std::string> c = {"10001", "1",   "0|0", "0|0",       "name", "造成#点伤害", "icon", "1",    "0",
                                "300",   "60",  "0",   "5",         "0",    "0",           "7",    "",     "null",
                                "0",     "ani", "1",   "0|100|120", "1",    "next",        "snd",  "short"};
  // Cuts from the end: 24 drops "snd" and "short", and 23 also drops "next", which makes the line
  // too short to load.
  c.resize(count, "0");
  // at() throws when an index lies outside `count`, so a test that sets cell 24 has to ask for at
  // least 25 cells.
  for (const auto& [i, text] : set) c.at(i) = text;
  return Join(c);
}

// Works like SkillLine for the effect layout: 16 defaults are cut to the 12 required cells. Cells
// 12 to 15 are the optional sound, hit effect, hit effect stay and flight distance.
std::string EffectLine(const Cells& set = {}, size_t count = 12) {
  std::vector<std::string> c = {"501", "1",  "1",   "300",   "fx_a", "0", "3", "0",
                                "0",   "10", "0|0", "1|100", "",     "",  "0", "0"};
  c.resize(count, "0");
  for (const auto& [i, text] : set) c.at(i) = text;
  return Join(c);
}

// Renders one entry as its type followed by its parameters. std::to_string prints a double with
// six decimals, so "1001|0.5" comes out as "1001|0.500000". skiParms must point to a list, which
// may be empty, as for the entry "1002".
std::string Params(const PasSkiEftVo& e) {
  std::string s = std::to_string(e.skiLogType);
  for (double p : *e.skiParms) s += "|" + std::to_string(p);
  return s;
}

// Uses an empty result to spot the first entry. This works because Params yields at least the type
// number, so the text is no longer empty once an entry has been added.
std::string Entries(const std::vector<PasSkiEftVo>& list) {
  std::string s;
  for (const PasSkiEftVo& e : list) s += (s.empty() ? "" : "#") + Params(e);
  return s;
}

// Columns missing from the override list keep the SkillLine defaults, for example distance 300 in
// cell 9. The neighbouring numbers in cells 9 to 15 all differ, so reading one of them from the
// wrong column fails an expectation.
TEST(StaticSkillVo, ReadsEveryColumnOfAFullRow) {
  TableReport report("Config/SkillHero");
  auto pool = LoadPool<StaticSkillPool>(SkillLine({{0, "50012"},
                                                   {1, "3"},
                                                   {2, "12|100|5#13|2.5"},
                                                   {3, "1001|0.5|2#1002"},
                                                   {7, "2"},
                                                   {8, "1003"},
                                                   {10, "90"},
                                                   {11, "100"},
                                                   {13, "6"},
                                                   {14, "8"},
                                                   {16, "101|102"},
                                                   {17, "fx_fire_1"},
                                                   {18, "17"},
                                                   {20, "40"},
                                                   {22, "3"}},
                                                  26),
                                        report);
  ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
  const StaticSkillVo& vo = pool->datapool[0];
  EXPECT_EQ(vo.id, 50012);
  EXPECT_EQ(vo.level, 3);
  ASSERT_EQ(vo.atbVos.size(), 2u);
  EXPECT_EQ(vo.atbVos[0], AttributeVo(12, 100, 5));
  // The entry "13|2.5" has two parts, so the third value falls back to 0.
  EXPECT_EQ(vo.atbVos[1], AttributeVo(13, 2.5, 0));
  EXPECT_EQ(Entries(vo.eftVos), "1001|0.500000|2.000000#1002");
  EXPECT_EQ(vo.name, "name");
  EXPECT_EQ(vo.desc, "造成#点伤害");
  EXPECT_EQ(vo.icon, "icon");
  EXPECT_EQ(vo.skillType, 2);
  EXPECT_EQ(vo.relObjType, 1003);
  EXPECT_EQ(vo.skilDis, 300);
  EXPECT_EQ(vo.CD, 90);
  EXPECT_EQ(vo.skillNuQi, 100);
  EXPECT_EQ(vo.qianYaoTime, 5);
  EXPECT_EQ(vo.xuLiTime, 6);
  EXPECT_EQ(vo.yinDaoTime, 8);
  EXPECT_EQ(vo.houYaoFrame, 7);
  EXPECT_EQ(vo.skillEffectIds, (std::vector<int32_t>{101, 102}));
  // The folder is the part of the name before its first underscore: "fx_fire_1" gives "fx", not
  // "fx_fire".
  EXPECT_EQ(vo.skillFxUrl, "Effects/Skills/fx/fx_fire_1");
  EXPECT_EQ(vo.skillFxStayPos, 17);
  EXPECT_EQ(vo.aniName, "ani");
  EXPECT_EQ(vo.openLevel, 40);
  EXPECT_EQ(vo.descParam, "0|100|120");
  EXPECT_EQ(vo.effectType, 3);
  EXPECT_EQ(vo.nextDesc, "next");
  EXPECT_EQ(vo.soundEffect, "snd");
  EXPECT_EQ(vo.shotDesc, "short");
}

// One cell of a skill line and what the row makes of it, rendered as text.
struct SkillCellCase {
  int column;
  std::string text;
  std::string expected;
};

// Handles the columns that ListAndPathCells uses. A case for another column gets "?", which does
// not match its expected text until a branch is added here. Column 3 puts the entry count before
// the colon, so "0:" is an empty list and "1:0" is one entry of type 0 without parameters.
std::string RenderSkillCell(const StaticSkillVo& vo, int column) {
  switch (column) {
    case 2: {
      std::string s;
      for (const AttributeVo& a : vo.atbVos) s += "[" + std::to_string(a.attLogic) + "]";
      return s;
    }
    case 3: return std::to_string(vo.eftVos.size()) + ":" + Entries(vo.eftVos);
    case 16: {
      std::string s;
      for (int32_t id : vo.skillEffectIds) s += "[" + std::to_string(id) + "]";
      return s;
    }
    case 17: return vo.skillFxUrl;
    default: return "?";
  }
}

TEST(StaticSkillVo, ListAndPathCells) {
  // A cell that is exactly "0|0" means an empty list, but "0|0#0|0" is read as two real entries.
  // In column 3 an empty cell, or the empty piece after a trailing "#", becomes an entry of type
  // 0. For paths, a name without an underscore is its own folder, "_x" has an empty folder and so
  // a double slash, and "null" gives no path.
  const SkillCellCase cases[] = {
      {2, "0|0", ""},
      {2, "0|0#0|0", "[0][0]"},
      {2, "12|5", "[12]"},
      {3, "0|0", "0:"},
      {3, "0|0#0|0", "2:0|0.000000#0|0.000000"},
      {3, "", "1:0"},
      {3, "1001|1#", "2:1001|1.000000#0"},
      {16, "101|102", "[101][102]"},
      {16, "", ""},
      {17, "fx_fire_1", "Effects/Skills/fx/fx_fire_1"},
      {17, "abc", "Effects/Skills/abc/abc"},
      {17, "_x", "Effects/Skills//_x"},
      {17, "null", ""},
      {17, "", ""},
  };
  for (const SkillCellCase& c : cases) {
    TableReport report("Config/SkillHero");
    auto pool = LoadPool<StaticSkillPool>(SkillLine({{c.column, c.text}}), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << c.column << " \"" << c.text << "\": " << FirstIssue(report);
    EXPECT_EQ(RenderSkillCell(pool->datapool[0], c.column), c.expected) << c.column << " \"" << c.text << "\"";
  }
}

TEST(StaticSkillVo, OptionalTailCells) {
  // A line may stop after 24 cells, and a missing tail cell reads as empty text. The sound "null"
  // also becomes empty. The short description appears only when the line has all 26 cells.
  struct Case {
    size_t count;
    std::string sound;
    std::string expectedSound;
    std::string expectedShort;
  } cases[] = {
      {24, "", "", ""}, {25, "boom", "boom", ""}, {25, "null", "", ""}, {25, "", "", ""}, {26, "boom", "boom", "short"},
  };
  for (const Case& c : cases) {
    TableReport report("Config/SkillHero");
    Cells set;
    // With 24 cells there is no cell 24 to overwrite, and SkillLine would throw.
    if (c.count > 24) set[24] = c.sound;
    auto pool = LoadPool<StaticSkillPool>(SkillLine(set, c.count), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
    EXPECT_EQ(pool->datapool[0].soundEffect, c.expectedSound) << c.count << " \"" << c.sound << "\"";
    EXPECT_EQ(pool->datapool[0].shotDesc, c.expectedShort) << c.count;
  }
}

TEST(StaticSkillVo, MalformedLinesAreReportedAndSkipped) {
  // For a line that is too short, the column is the number of cells present, which is also the
  // index of the first missing one: 23 cells report column 23. The other cases report the cell
  // that failed to parse. An attribute needs at least two parts, so "12" alone is refused, and the
  // gap in "101||102" is not skipped.
  struct Case {
    std::string line;
    int32_t column;
  } cases[] = {
      {SkillLine({}, 23), 23},
      {SkillLine({{9, "far"}}), 9},
      {SkillLine({{3, "x|1"}}), 3},
      {SkillLine({{3, "1001|y"}}), 3},
      {SkillLine({{2, "12"}}), 2},
      {SkillLine({{16, "101|x"}}), 16},
      {SkillLine({{16, "101||102"}}), 16},
  };
  for (const Case& c : cases) {
    TableReport report("Config/SkillHero");
    // A good row follows the bad one, so the test also shows that loading goes on after a rejected
    // line.
    auto pool = LoadPool<StaticSkillPool>(c.line + SkillLine({{0, "10002"}}), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << c.line;
    EXPECT_EQ(pool->datapool[0].id, 10002);
    ASSERT_EQ(report.issues().size(), 1u) << c.line;
    EXPECT_EQ(report.issues()[0].line, 2);
    EXPECT_EQ(report.issues()[0].column, c.column) << FirstIssue(report);
  }
}

// This row is made in code, without a table. Its fields are checked in groups by shared value:
// five hold 9999, five hold 0, and the remaining texts and lists are empty. A field added to the
// carrier needs a place in one of these groups.
TEST(StaticSkillVo, MapSkillCarrier) {
  const StaticSkillVo vo = StaticSkillVo::MapSkillCarrier();
  EXPECT_EQ(vo.id, 29999);
  EXPECT_EQ(vo.level, 1);
  EXPECT_EQ(vo.name, "地图技能载体");
  EXPECT_EQ(vo.desc, "地图效果");
  EXPECT_EQ(vo.skillType, SkillDefine::Judge_BeiDongSkill);
  EXPECT_EQ(vo.relObjType, 1);
  for (int32_t v : {vo.skilDis, vo.CD, vo.skillNuQi, vo.openLevel, vo.effectType}) EXPECT_EQ(v, 9999);
  for (int32_t v : {vo.qianYaoTime, vo.xuLiTime, vo.yinDaoTime, vo.houYaoFrame, vo.skillFxStayPos}) EXPECT_EQ(v, 0);
  // Pointers are listed here because an initializer list of strings would copy each one.
  for (const std::string* s :
       {&vo.icon, &vo.skillFxUrl, &vo.aniName, &vo.descParam, &vo.nextDesc, &vo.soundEffect, &vo.shotDesc})
    EXPECT_EQ(*s, "");
  EXPECT_TRUE(vo.atbVos.empty());
  EXPECT_TRUE(vo.eftVos.empty());
  EXPECT_TRUE(vo.skillEffectIds.empty());
}

// The rows of 20001 are split by a row of 10001, so a lookup that assumed neighbouring rows share
// an id would fail.
TEST(StaticSkillPool, Lookups) {
  TableReport report("Config/SkillHero");
  auto pool = LoadPool<StaticSkillPool>(SkillLine({{0, "20001"}, {1, "1"}}) + SkillLine({{0, "20001"}, {1, "2"}}) +
                                            SkillLine({{0, "10001"}, {1, "1"}}) + SkillLine({{0, "20001"}, {1, "3"}}),
                                        report);
  ASSERT_EQ(pool->datapool.size(), 4u) << FirstIssue(report);
  // Without a level, the first loaded row of the id is returned, here level 1 at index 0.
  EXPECT_EQ(pool->GetStaticDataVo(20001), &pool->datapool[0]);
  EXPECT_EQ(pool->GetStaticDataVo(20001, 3), &pool->datapool[3]);
  EXPECT_EQ(pool->GetStaticDataVo(20001, 4), nullptr);
  EXPECT_EQ(pool->GetStaticDataVo(30001), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoList(20001),
            (std::vector<const StaticSkillVo*>{&pool->datapool[0], &pool->datapool[1], &pool->datapool[3]}));
  EXPECT_TRUE(pool->GetStaticDataVoList(30001).empty());
  EXPECT_EQ(pool->GetMaxLevel(20001), 3);
  // An unknown id gives 0 here, while the single-row lookup gives nullptr and the list lookup
  // gives an empty list.
  EXPECT_EQ(pool->GetMaxLevel(30001), 0);
}

// All 16 cells are present, so the optional tail is read from the line instead of being filled
// from defaults or from other cells.
TEST(StaticEffectVo, ReadsEveryColumnOfAFullRow) {
  TableReport report("Config/SkillEffect");
  auto pool = LoadPool<StaticEffectPool>(EffectLine({{0, "7"},
                                                     {1, "2"},
                                                     {2, "1001"},
                                                     {3, "450"},
                                                     {4, "fx_bolt"},
                                                     {5, "13"},
                                                     {6, "4"},
                                                     {7, "9"},
                                                     {8, "25"},
                                                     {9, "60"},
                                                     {10, "3|10|2"},
                                                     {11, "1|100#5|2001"},
                                                     {12, "hit.wav"},
                                                     {13, "boom_2"},
                                                     {14, "7"},
                                                     {15, "900"}},
                                                    16),
                                         report);
  ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
  const StaticEffectVo& vo = pool->datapool[0];
  EXPECT_EQ(vo.id, 7);
  EXPECT_EQ(vo.eftType, 2);
  EXPECT_EQ(vo.targetType, 1001);
  EXPECT_EQ(vo.findTargetDis, 450);
  EXPECT_EQ(vo.eftFxUrl, "Effects/Skills/fx/fx_bolt");
  EXPECT_EQ(vo.eftFxPos, 13);
  EXPECT_EQ(vo.yanChiTime, 4);
  EXPECT_EQ(vo.shuaXinTime, 9);
  EXPECT_EQ(vo.flySpeed, 25);
  EXPECT_EQ(vo.eftAllTime, 60);
  // Cell 10 holds at most one entry, kept as an optional, whereas cell 11 holds a list separated
  // by "#".
  ASSERT_TRUE(vo.findParm.has_value());
  EXPECT_EQ(Params(*vo.findParm), "3|10.000000|2.000000");
  EXPECT_EQ(Entries(vo.eftsParms), "1|100.000000#5|2001.000000");
  EXPECT_EQ(vo.soundEffect, "hit.wav");
  EXPECT_EQ(vo.baoDianFxUrl, "Effects/Skills/boom/boom_2");
  EXPECT_EQ(vo.baoDianFxStay, 7);
  // Cell 15 wins over the 450 in cell 3, which serves as the flight distance when the line ends
  // earlier.
  EXPECT_EQ(vo.maxFlightDis, 900);
}

TEST(StaticEffectVo, TargetFindingAndEffectEntries) {
  // Only the exact text "0|0" leaves the target entry absent; an empty cell 10 still gives an
  // entry of type 0. In cell 11, empty pieces and "0|0" pieces are dropped wherever they stand, so
  // "0|0#5|1#0|0" keeps just "5|1". This differs from cell 3 of a skill line, where such pieces
  // become entries. "0|0|0" is a real entry in both cells.
  struct Case {
    std::string cell10;
    std::string cell11;
    std::string expectedFind;  // "none" when absent
    std::string expectedEffects;
  } cases[] = {
      {"0|0", "0|0", "none", ""},
      {"3|10", "#3|1.5#", "3|10.000000", "3|1.500000"},
      {"", "0|0#5|1#0|0", "0", "5|1.000000"},
      {"0|0|0", "0|0|0", "0|0.000000|0.000000", "0|0.000000|0.000000"},
  };
  for (const Case& c : cases) {
    TableReport report("Config/SkillEffect");
    auto pool = LoadPool<StaticEffectPool>(EffectLine({{10, c.cell10}, {11, c.cell11}}), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
    const StaticEffectVo& vo = pool->datapool[0];
    EXPECT_EQ(vo.findParm ? Params(*vo.findParm) : "none", c.expectedFind) << c.cell10;
    EXPECT_EQ(Entries(vo.eftsParms), c.expectedEffects) << c.cell11;
  }
}

TEST(StaticEffectVo, OptionalTailAndHitEffect) {
  // The flight distance is cell 15 if the line has it, otherwise cell 3, and a result of zero or
  // less becomes 2000. So 16 cells with "0" in cell 15 give 2000, although cell 3 holds 300. When
  // cell 5 is 17 or 18 and no hit effect is named, the path of cell 4 is reused with a stay of 11,
  // even if cell 14 says 7. A named hit effect keeps its own stay, and 16 in cell 5 triggers no
  // reuse.
  struct Case {
    size_t count;
    Cells set;
    std::string sound;
    std::string hitUrl;
    int32_t hitStay;
    int32_t maxFlight;
  } cases[] = {
      {12, {}, "", "", 0, 300},
      {13, {{12, "null"}}, "", "", 0, 300},
      {13, {{12, "s.wav"}}, "s.wav", "", 0, 300},
      {14, {{13, "hit_a"}}, "", "Effects/Skills/hit/hit_a", 0, 300},
      {14, {{3, "0"}}, "", "", 0, 2000},
      {14, {{3, "-5"}}, "", "", 0, 2000},
      {15, {{14, "7"}}, "", "", 7, 300},
      {16, {{15, "0"}}, "", "", 0, 2000},
      {16, {{15, "-1"}}, "", "", 0, 2000},
      {16, {{3, "0"}, {15, "450"}}, "", "", 0, 450},
      {12, {{5, "17"}}, "", "Effects/Skills/fx/fx_a", 11, 300},
      {14, {{5, "17"}, {13, "null"}}, "", "Effects/Skills/fx/fx_a", 11, 300},
      {15, {{5, "18"}, {14, "7"}}, "", "Effects/Skills/fx/fx_a", 11, 300},
      {15, {{5, "17"}, {13, "hit_b"}, {14, "7"}}, "", "Effects/Skills/hit/hit_b", 7, 300},
      {15, {{5, "16"}, {14, "7"}}, "", "", 7, 300},
      {12, {{5, "16"}}, "", "", 0, 300},
  };
  for (const Case& c : cases) {
    TableReport report("Config/SkillEffect");
    // Kept in a variable so that a failure message can show the exact line that was loaded.
    const std::string line = EffectLine(c.set, c.count);
    auto pool = LoadPool<StaticEffectPool>(line, report);
    ASSERT_EQ(pool->datapool.size(), 1u) << line << FirstIssue(report);
    const StaticEffectVo& vo = pool->datapool[0];
    EXPECT_EQ(vo.soundEffect, c.sound) << line;
    EXPECT_EQ(vo.baoDianFxUrl, c.hitUrl) << line;
    EXPECT_EQ(vo.baoDianFxStay, c.hitStay) << line;
    EXPECT_EQ(vo.maxFlightDis, c.maxFlight) << line;
  }
}

TEST(StaticEffectVo, MalformedLinesAreReportedAndSkipped) {
  // The last two cases lengthen the line to 15 and 16 cells so that the broken cell exists.
  // Optional cells may be missing, but once present they must parse.
  struct Case {
    std::string line;
    int32_t column;
  } cases[] = {
      {EffectLine({}, 11), 11},
      {EffectLine({{8, "fast"}}), 8},
      {EffectLine({{10, "a|1"}}), 10},
      {EffectLine({{10, "0|0#0|0"}}), 10},  // one entry, not a list: "0#0" is no parameter
      {EffectLine({{11, "1|x"}}), 11},
      {EffectLine({{14, "x"}}, 15), 14},
      {EffectLine({{15, "x"}}, 16), 15},
  };
  for (const Case& c : cases) {
    TableReport report("Config/SkillEffect");
    auto pool = LoadPool<StaticEffectPool>(c.line + EffectLine({{0, "502"}}), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << c.line;
    EXPECT_EQ(pool->datapool[0].id, 502);
    ASSERT_EQ(report.issues().size(), 1u) << c.line;
    EXPECT_EQ(report.issues()[0].column, c.column) << FirstIssue(report);
  }
}

TEST(StaticEffectPool, LookupAndProjectileSpeedWrite) {
  TableReport report("Config/SkillEffect");
  auto pool = LoadPool<StaticEffectPool>(EffectLine({{0, "501"}}) + EffectLine({{0, "502"}, {8, "12"}}), report);
  ASSERT_EQ(pool->datapool.size(), 2u) << FirstIssue(report);
  EXPECT_EQ(pool->GetStaticDataVo(502), &pool->datapool[1]);
  EXPECT_EQ(pool->GetStaticDataVo(503), nullptr);
  const StaticEffectVo* vo = pool->GetStaticDataVo(501);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->flySpeed, 0);
  // The lookup returns a pointer to const, yet this call changes the speed in the pool's own row.
  // Treat flySpeed as shared state that can change after loading, unlike a plain table value.
  vo->SetFlySpeed(30);
  // Every reader shares the row, so later lookups see the written speed.
  EXPECT_EQ(pool->GetStaticDataVo(501)->flySpeed, 30);
  // The write stays within row 501; row 502 keeps the 12 from its cell 8.
  EXPECT_EQ(pool->GetStaticDataVo(502)->flySpeed, 12);
}

// Main skill `id` at levels first..last, each opening at 10 × level unless `open` is given.
std::string MainSkillLines(int32_t id, int32_t first, int32_t last, int32_t open = -1) {
  std::string text;
  // MainSkillLines(60001, 1, 10) opens its levels at 10, 20 and so on up to 100. An `open` of 0
  // counts as given, since only a negative value selects the formula.
  for (int32_t lv = first; lv <= last; ++lv)
    text +=
        SkillLine({{0, std::to_string(id)}, {1, std::to_string(lv)}, {20, std::to_string(open >= 0 ? open : 10 * lv)}});
  return text;
}

TEST(StaticMainSkillPool, GroupsAndLookups) {
  TableReport report("Config/SkillMain");
  // The rows of 60002 arrive in two pieces and must end up in one group, which keeps the place of
  // its first row. Skill 60004 opens level 1 at 20 but level 2 at 10, so the lookups by open level
  // cannot rely on rising values.
  auto pool = LoadPool<StaticMainSkillPool>(MainSkillLines(60002, 1, 1, 5) + MainSkillLines(60001, 1, 10) +
                                                MainSkillLines(60002, 2, 2, 5) + MainSkillLines(60003, 1, 1, 7) +
                                                SkillLine({{0, "60004"}, {1, "1"}, {20, "20"}}) +
                                                SkillLine({{0, "60004"}, {1, "2"}, {20, "10"}}),
                                            report);
  EXPECT_TRUE(report.empty()) << FirstIssue(report);
  ASSERT_EQ(pool->datapool.size(), 4u);
  std::vector<int32_t> keys;
  for (const auto& group : pool->datapool) keys.push_back(group.key);
  EXPECT_EQ(keys, (std::vector<int32_t>{60002, 60001, 60003, 60004}));

  const std::vector<StaticSkillVo>* rows = pool->GetStaticDataVoList(60002);
  // An unknown id gives nullptr from this pool, not an empty list as from StaticSkillPool, so
  // callers have to test the pointer.
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows, &pool->datapool[0].rows);  // the pool's own list
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].level, 2);
  EXPECT_EQ(pool->GetStaticDataVoList(60009), nullptr);

  // A level the skill lacks gives its last row: both 99 and 0 return level 10 of 60001. Only an
  // unknown id gives nullptr.
  struct LevelCase {
    int32_t id;
    int32_t level;
    int32_t expectedLevel;  // 0: no row
  } levels[] = {{60001, 3, 3}, {60001, 99, 10}, {60001, 0, 10}, {60002, 1, 1}, {60009, 1, 0}};
  for (const LevelCase& c : levels) {
    const StaticSkillVo* vo = pool->GetStaticDataVo(c.id, c.level);
    EXPECT_EQ(vo ? vo->level : 0, c.expectedLevel) << c.id << " at " << c.level;
    if (vo) {
      EXPECT_EQ(vo->id, c.id);
    }
  }

  // Returns the first row whose open level is not above the given one, or the group's first row if
  // none qualifies. For 60004, 15 skips level 1, which opens at 20, and takes level 2, which opens
  // at 10; 25 already accepts level 1; 0 accepts neither and falls back to level 1.
  struct OpenCase {
    int32_t id;
    int32_t openlevel;
    int32_t expectedLevel;
  } opens[] = {{60001, 5, 1}, {60001, 35, 1}, {60004, 15, 2}, {60004, 25, 1}, {60004, 0, 1}, {60009, 50, 0}};
  for (const OpenCase& c : opens) {
    const StaticSkillVo* vo = pool->GetStaticDataVoByIdAndOpenLv(c.id, c.openlevel);
    EXPECT_EQ(vo ? vo->level : 0, c.expectedLevel) << c.id << " open " << c.openlevel;
  }

  // Looks for an exact match on the first row of a group. 20 finds 60004 and passes over 60001,
  // whose level 2 opens at 20, and 30 finds nothing although level 3 of 60001 opens there.
  struct FirstOpenCase {
    int32_t openlevel;
    int32_t expectedId;  // 0: no row
  } firstOpens[] = {{5, 60002}, {10, 60001}, {7, 60003}, {20, 60004}, {30, 0}};
  for (const FirstOpenCase& c : firstOpens) {
    const StaticSkillVo* vo = pool->GetStaticDataVoByOpenLevel(c.openlevel);
    EXPECT_EQ(vo ? vo->id : 0, c.expectedId) << c.openlevel;
    if (vo) {
      EXPECT_EQ(vo->level, 1);
    }
  }
}

TEST(StaticMainSkillCostPool, Lookups) {
  TableReport report("Config/SkillCost");
  std::string text;
  const int32_t lLevels[] = {1, 1, 2, 2};
  // Levels 1 to 4 get the lLevel and sLevel pairs 1/1, 1/2, 2/1 and 2/2. Level 3 therefore has
  // upgradeLevel 9, lLevel 2, sLevel 1 and an amount of 300 in its first resource.
  for (int32_t lv = 1; lv <= 4; ++lv)
    text += Join({"60001", "desc", std::to_string(lv), std::to_string(lv * 3), std::to_string(lLevels[lv - 1]),
                  std::to_string((lv - 1) % 2 + 1), "1|0|" + std::to_string(100 * lv) + "#5|301|2", "0", "0"});
  text += Join({"60002", "d", "1", "0", "1", "1", "0|0", "0", "0"});
  auto pool = LoadPool<StaticMainSkillCostPool>(text, report);
  ASSERT_EQ(pool->datapool.size(), 5u) << FirstIssue(report);
  const StaticMainSkillCostVo& third = pool->datapool[2];
  EXPECT_EQ(third.upgradeLevel, 9);
  EXPECT_EQ(third.lLevel, 2);
  EXPECT_EQ(third.sLevel, 1);
  ASSERT_EQ(third.needResources.size(), 2u);
  EXPECT_EQ(third.needResources[0].itemType, 1);
  EXPECT_EQ(third.needResources[0].itemNum, 300);
  EXPECT_EQ(third.needResources[1].itemId, 301);
  // A cost cell of "0|0" means that nothing is needed, so no resource entry is made.
  EXPECT_TRUE(pool->datapool[4].needResources.empty());

  EXPECT_EQ(pool->GetStaticDataVoList(60001).size(), 4u);
  // Each further argument narrows the list: lLevel 2 keeps levels 3 and 4, and adding sLevel 2
  // leaves level 4.
  EXPECT_EQ(pool->GetStaticDataVoList(60001, 2),
            (std::vector<const StaticMainSkillCostVo*>{&pool->datapool[2], &pool->datapool[3]}));
  EXPECT_EQ(pool->GetStaticDataVoList(60001, 2, 2), (std::vector<const StaticMainSkillCostVo*>{&pool->datapool[3]}));
  EXPECT_TRUE(pool->GetStaticDataVoList(60009).empty());
  // This lookup goes by the level in cell 2, not by lLevel or sLevel, so 2 finds the second row.
  EXPECT_EQ(pool->GetStaticDataVoByLevel(60001, 2), &pool->datapool[1]);
  EXPECT_EQ(pool->GetStaticDataVoByLevel(60001, 5), nullptr);
  EXPECT_EQ(pool->GetSkillMaxLv(60001), 4);
  EXPECT_EQ(pool->GetSkillMaxLv(60009), 0);
}

TEST(StaticSkillPreviewPool, GroupsInFirstSeenOrder) {
  TableReport report("Config/SkillMainPreview");
  auto pool = LoadPool<StaticSkillPreviewPool>(Join({"60001", "2", "1", "a[]"}) + Join({"60002", "1", "1", "x"}) +
                                                   Join({"60001", "1", "3", "b"}) + Join({"60001", "2", "5", "c"}),
                                               report);
  ASSERT_EQ(pool->datapool.size(), 4u) << FirstIssue(report);
  // Groups are built for the asked id in the order their effect ids first appear, so 2 comes
  // before 1. They hold pointers to rows in datapool and must not outlive the pool.
  const std::vector<StaticSkillPreviewGroup> groups = pool->GetStaticDataVo(60001);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].effectId, 2);
  EXPECT_EQ(groups[0].rows, (std::vector<const StaticSkillPreviewVo*>{&pool->datapool[0], &pool->datapool[3]}));
  EXPECT_EQ(groups[1].effectId, 1);
  EXPECT_EQ(groups[1].rows, (std::vector<const StaticSkillPreviewVo*>{&pool->datapool[2]}));
  EXPECT_TRUE(pool->GetStaticDataVo(60009).empty());
  // With an effect id as well, the overload returns the rows themselves instead of groups.
  EXPECT_EQ(pool->GetStaticDataVo(60001, 2).size(), 2u);
  EXPECT_TRUE(pool->GetStaticDataVo(60001, 3).empty());
  EXPECT_EQ(pool->datapool[0].desc, "a[]");
  EXPECT_EQ(pool->datapool[3].level, 5);
}

TEST(SkillTables, ShortLinesAreReportedAndSkipped) {
  struct Case {
    const char* asset;
    // Hides the pool type behind one signature, so four pools can share the loop. The pool is a
    // temporary that is gone once RowCount has returned, which is why only the count leaves the
    // function.
    std::function<size_t(const std::string&, TableReport&)> load;
    // One cell below the least the table accepts: 23 of 24, 11 of 12, 8 of 9 and 3 of 4.
    std::string shortLine;
    std::string goodLine;
  } cases[] = {
      {"Config/SkillMain",
       [](const std::string& t, TableReport& r) { return LoadPool<StaticMainSkillPool>(t, r)->RowCount(); },
       SkillLine({}, 23), SkillLine()},
      {"Config/SkillEffect",
       [](const std::string& t, TableReport& r) { return LoadPool<StaticEffectPool>(t, r)->RowCount(); },
       EffectLine({}, 11), EffectLine()},
      {"Config/SkillCost",
       [](const std::string& t, TableReport& r) { return LoadPool<StaticMainSkillCostPool>(t, r)->RowCount(); },
       Join({"1", "d", "1", "0", "1", "1", "0|0", "0"}), Join({"1", "d", "1", "0", "1", "1", "0|0", "0", "0"})},
      {"Config/SkillMainPreview",
       [](const std::string& t, TableReport& r) { return LoadPool<StaticSkillPreviewPool>(t, r)->RowCount(); },
       Join({"1", "2", "3"}), Join({"1", "2", "3", "d"})},
  };
  for (const Case& c : cases) {
    TableReport report(c.asset);
    EXPECT_EQ(c.load(c.shortLine + c.goodLine, report), 1u) << c.asset;
    ASSERT_EQ(report.issues().size(), 1u) << c.asset;
    EXPECT_EQ(report.issues()[0].line, 2) << c.asset;
  }
}

// Descriptions read from a loaded main-skill table through the installed table layer.
class SkillDescTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the new store is made, so that TearDown can put back whatever was there.
    previousStore_ = StaticDataPool::instance;
    tables_ = Tables::Install();
    store_ = std::make_unique<StaticDataPool>();
    TableReport report("Config/SkillMain");
    // The two levels carry different parameter texts, so a description shows which row it came
    // from: "0|100|120" prints plain numbers, and "1|20|25" prints percentages.
    store_->staticMainSkillPool = LoadPool<StaticMainSkillPool>(
        SkillLine({{0, "60001"}, {1, "1"}, {21, "0|100|120"}}) + SkillLine({{0, "60001"}, {1, "2"}, {21, "1|20|25"}}),
        report);
    // A fatal failure in SetUp skips the test body but still runs TearDown.
    ASSERT_TRUE(report.empty()) << FirstIssue(report);
    TableReport heroReport("Config/SkillHero");
    // This pool stays outside the store. Its id 10001 is missing from the main-skill table, which
    // the test for unknown ids needs.
    heroSkills_ = LoadPool<StaticSkillPool>(SkillLine({{0, "10001"}, {21, "0|100|120"}}), heroReport);
    ASSERT_TRUE(heroReport.empty()) << FirstIssue(heroReport);
  }
  void TearDown() override {
    // The store goes first, because the instance is expected to be null once its store is
    // destroyed. Putting the old pointer back before that could lose it.
    store_.reset();
    StaticDataPool::instance = previousStore_;
    tables_.End();
  }
  // Refers to a row inside the store's pool, so it is valid only while that pool lives. The lookup
  // result is dereferenced unchecked, which is fine for 60001 as long as the pool is loaded.
  const StaticSkillVo& MainRow(int32_t level) { return *store_->staticMainSkillPool->GetStaticDataVo(60001, level); }

  std::unique_ptr<StaticDataPool> store_;
  std::shared_ptr<StaticSkillPool> heroSkills_;
  StaticDataPool* previousStore_ = nullptr;
  InstallScope tables_;
};

TEST_F(SkillDescTest, PlainAndUpgradeViews) {
  // The "#" of the description is replaced by the last number of the parameter text, wrapped in
  // the second colour, while the first colour wraps the whole sentence.
  const std::string plain = "[ffffff]造成[00ff00]120[-]点伤害[-]";
  // Built from "1|20|25" of level 2: the upgrade view shows both numbers, and the leading 1 adds
  // the percent signs.
  const std::string upgrade = "[ffffff]造成[00ff00](20%)→(25%)[-]点伤害[-]";
  struct Case {
    const StaticSkillVo* skill;
    bool showUpgrade;
    std::string expected;
  } cases[] = {
      {&MainRow(1), false, plain},
      {&MainRow(1), true, upgrade},  // the next level's row
      {&MainRow(2), true, upgrade},  // the highest level shows its own last row
      {&MainRow(2), false, "[ffffff]造成[00ff00]25%[-]点伤害[-]"},
      {&heroSkills_->datapool[0], true, plain},  // an id the main-skill table lacks
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkillDefine::GetSkillDesc(*c.skill, c.showUpgrade, "ffffff", "00ff00"), c.expected)
        << c.skill->id << " level " << c.skill->level << " upgrade " << c.showUpgrade;
}

TEST_F(SkillDescTest, WithoutStoreOrPoolTheUpgradeViewFallsBackToPlain) {
  // A copy is needed because the next step destroys the pool that owns the row.
  const StaticSkillVo row = MainRow(1);
  store_->staticMainSkillPool.reset();
  // The store still exists here, but its main-skill pool is gone. Empty colours leave out the
  // colour tags altogether.
  EXPECT_EQ(SkillDefine::GetSkillDesc(row, true, "", ""), "造成120点伤害");
  store_.reset();
  // Makes sure that the last expectation really runs without a store, and not with one left over
  // from elsewhere.
  ASSERT_EQ(StaticDataPool::instance, nullptr);
  EXPECT_EQ(SkillDefine::GetSkillDesc(row, true, "", ""), "造成120点伤害");
}

}  // namespace
}  // namespace Veyrun
