/*
 * Checks the tables that place things on exploration maps: NPCs, enemies, resources, buildings and
 * teleports, plus follow talks and map events. Row and NpcRow build lines with harmless default
 * cells, and a test overrides just the columns it is about. The placed objects share the base
 * StaticTanSuoItemVo, which carries the kind of object and the cell worked out from its real
 * position. Separators and the treatment of empty or zero pieces differ from column to column, so
 * the tests state them one by one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using Tables::IntTriple;
using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// `n` cells of "0" with the given ones replaced, as one row line.
std::string Row(size_t n, std::vector<std::pair<size_t, std::string>> set) {
  // A cell of 0 suits number columns but not lists, texts and pairs, so callers must override
  // those themselves, with an empty text or 0|0.
  std::vector<std::string> cells(n, "0");
  for (auto& [at, text] : set) cells[at] = text;
  std::string line;
  for (size_t i = 0; i < n; ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// An NPC row: 25 cells, the empty ones where a table leaves them empty.
std::string NpcRow(std::vector<std::pair<size_t, std::string>> set) {
  std::vector<std::pair<size_t, std::string>> base{{0, "1"}, {12, ""},    {13, ""}, {15, ""},
                                                   {18, ""}, {20, "0|0"}, {23, ""}, {24, ""}};
  // The caller's cells go after the defaults because Row applies them in order and the last write
  // wins. Inserted in front, an id or a talk given by a test would be overwritten by the default.
  base.insert(base.end(), set.begin(), set.end());
  return Row(25, base);
}

// Cells are 32 by 42 and the division truncates toward zero: 95 / 32 is 2 and 100 / 42 is 2.
// Negative positions show the difference from rounding down, as -1 lands in cell 0 and -33 in cell
// -1, not in -1 and -2.
TEST(MapCellTables, PositionsToCells) {
  struct Case {
    int32_t realX, realY, x, y;
  };
  const Case cases[] = {{95, 100, 2, 2},    {-1, 0, 0, 0},  {0, 41, 0, 0}, {0, 42, 0, 1},
                        {-33, -42, -1, -1}, {31, 83, 0, 1}, {32, 84, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.realX) + ", " + std::to_string(c.realY));
    TableReport report("Config/TanSuoEnemy");
    auto pool = LoadPool<StaticTanSuoEnemyPool>(Row(28, {{2, std::to_string(c.realX)},
                                                         {3, std::to_string(c.realY)},
                                                         {11, ""},
                                                         {14, ""},
                                                         {25, ""},
                                                         {26, "0|0"},
                                                         {27, ""}}),
                                                report);
    ASSERT_EQ(pool->datapool.size(), 1u) << Describe(report);
    const StaticTanSuoEnemyVo& vo = pool->datapool[0];
    EXPECT_EQ(vo.x, c.x);
    EXPECT_EQ(vo.y, c.y);
    // An enemy's origin starts as the cell it stands in. An NPC instead reads its origin from
    // columns of its own.
    EXPECT_EQ(vo.originX, c.x);
    EXPECT_EQ(vo.originY, c.y);
    EXPECT_EQ(vo.type, StaticTanSuoItemVo::kEnemy);
    EXPECT_EQ(vo.miaoshaZhanLi, 0);  // column 28 missing
  }
}

// The first row fills the optional cells, the second tests alternative spellings and a separate
// start position, and the third leaves the defaults in place.
TEST(MapCellTables, ReadsAnNpc) {
  TableReport report("Config/TanSuoNPC");
  auto pool = LoadPool<StaticTanSuoNPCPool>(
      NpcRow({{1, "9"},
              {2, "64"},
              {3, "84"},
              {7, "3#4"},
              {12, "2@你好"},
              {13, "1|2|1#-1|0|1"},
              {14, "1"},
              {16, "0"},
              {17, "0"},
              {18, "1|2|3|4"},
              {20, "5|6"},
              {21, "0#12#0#15"},
              {23, "7||8"},
              {24, "glow"}}) +
          NpcRow({{0, "2"}, {1, "9"}, {12, "1@a@b"}, {14, "TRUE"}, {16, "95"}, {17, "100"}}) +
          NpcRow({{0, "3"}, {1, "8"}, {21, "0"}}),
      report);
  ASSERT_EQ(pool->datapool.size(), 3u) << Describe(report);
  const StaticTanSuoNPCVo& npc = *pool->GetStaticDataVo(1);
  EXPECT_EQ(npc.type, StaticTanSuoItemVo::kNpc);
  EXPECT_EQ(npc.x, 2);
  EXPECT_EQ(npc.y, 2);
  // The NPC stands at 64, 84, which is cell 2, 2, but columns 16 and 17 hold 0, so its origin is
  // cell 0, 0.
  EXPECT_EQ(npc.originX, 0);
  EXPECT_EQ(npc.originY, 0);
  EXPECT_EQ(npc.disappearId, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(npc.defaultTalkType, 2);
  EXPECT_EQ(npc.defaultTalk, "你好");
  EXPECT_EQ(npc.defaultTalk2, "");
  // Each block is three numbers, and negative ones are allowed. Parts are split at | and blocks at
  // #.
  EXPECT_EQ(npc.blocks, (std::vector<IntTriple>{{1, 2, 1}, {-1, 0, 1}}));
  EXPECT_TRUE(npc.block);
  EXPECT_EQ(npc.modelEdge, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(npc.openPosition, (Tables::IntPair{5, 6}));
  // Zeros are skipped in the task list, so 0#12#0#15 leaves 12 and 15; the third row's single 0
  // gives an empty list.
  EXPECT_EQ(npc.taskId, (std::vector<int32_t>{12, 15}));
  // This list is split at | rather than #, and the empty piece in 7||8 is skipped.
  EXPECT_EQ(npc.chuansong, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(npc.eft, "glow");

  const StaticTanSuoNPCVo& second = *pool->GetStaticDataVo(2);
  EXPECT_EQ(second.defaultTalk2, "b");
  EXPECT_FALSE(second.block);  // only "1" blocks
  EXPECT_EQ(second.originX, 2);
  EXPECT_EQ(second.originY, 2);
  // The raw position is kept beside the cell made from it: 95 stays 95 here, while originX is 95 /
  // 32 = 2.
  EXPECT_EQ(second.originRealX, 95);

  const StaticTanSuoNPCVo& plain = *pool->GetStaticDataVo(3);
  EXPECT_EQ(plain.defaultTalkType, 0);
  EXPECT_EQ(plain.defaultTalk, "");
  EXPECT_TRUE(plain.taskId.empty());
  EXPECT_TRUE(plain.blocks.empty());
  // An empty edge cell means four zeros, but a cell with three numbers is an error, as the
  // malformed rows below show.
  EXPECT_EQ(plain.modelEdge, (std::array<int32_t, 4>{}));

  EXPECT_EQ(pool->GetStaticDataVoByMapId(9).size(), 2u);
  EXPECT_EQ(pool->GetStaticDataVo(4), nullptr);
}

TEST(MapCellTables, ResourcesAndEnemiesByDroppedItem) {
  TableReport report("Config/TanSuoResource");
  auto resources = LoadPool<StaticTanSuoResourcePool>(
      Row(18, {{0, "1"}, {4, "1"}, {8, ""}, {9, "6|7|1"}, {11, "箱"}, {13, "0|0"}, {15, "2|5##3|6"}, {16, ""}}) +
          Row(18, {{0, "2"},
                   {4, "2"},
                   {8, ""},
                   {9, "1|1|10#5|7|2"},
                   {11, ""},
                   {13, "0|0"},
                   {15, ""},
                   {16, "4"},
                   {17, "1"}}),
      report);
  ASSERT_EQ(resources->datapool.size(), 2u) << Describe(report);
  const StaticTanSuoResourceVo& box = *resources->GetStaticDataVo(1);
  EXPECT_EQ(box.type, 1);
  // The resource declares a `type` of its own that hides the base member, so the base value is
  // reachable only by the qualified name. Code that holds a base reference reads 0 here, not 1.
  EXPECT_EQ(box.StaticTanSuoItemVo::type, 0);
  // The empty piece in 2|5##3|6 is skipped, leaving two enemies.
  EXPECT_EQ(box.enemies, (std::vector<StaticTanSuoResourceVo::EnemyInfo>{{2, 5}, {3, 6}}));
  // Row 1 comes first and also drops id 7, but as type 6, which does not count as a bag item. Row
  // 2 matches through 5|7|2, the second reward in its cell, so the search has to go past the first
  // one.
  EXPECT_EQ(resources->GetStaticDataVoByItem(7), resources->GetStaticDataVo(2));
  EXPECT_TRUE(resources->GetStaticDataVo(2)->forceShow);

  TableReport enemyReport("Config/TanSuoEnemy");
  auto enemies = LoadPool<StaticTanSuoEnemyPool>(
      Row(29, {{0, "1"}, {11, ""}, {14, "6|7|1"}, {22, "4#5"}, {25, ""}, {26, "0|0"}, {27, ""}, {28, "-1"}}),
      enemyReport);
  ASSERT_EQ(enemies->datapool.size(), 1u) << Describe(enemyReport);
  EXPECT_EQ(enemies->GetStaticDataVoByItem(7), nullptr);  // type 6 is no bag item
  EXPECT_EQ(enemies->datapool[0].eventIdAfterFailBattle, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(enemies->datapool[0].miaoshaZhanLi, -1);
}

TEST(MapCellTables, BuildingsAndTeleports) {
  TableReport report("Config/TanSuoBuilding");
  auto buildings = LoadPool<StaticTanSuoBuildingPool>(
      Row(16, {{0, "1"}, {1, "3"}, {4, "2"}, {5, "3"}, {6, "1#2"}, {7, "100#5"}, {9, "塔"}, {10, ""}, {15, "4"}}),
      report);
  ASSERT_EQ(buildings->datapool.size(), 1u) << Describe(report);
  const StaticTanSuoBuildingVo& tower = *buildings->GetStaticDataVo(1);
  EXPECT_EQ(tower.width, 2);
  EXPECT_EQ(tower.height, 3);
  EXPECT_EQ(tower.type, 4);
  // As with resources, the building's own `type`, read from column 15, hides the base member,
  // which stays 0.
  EXPECT_EQ(tower.StaticTanSuoItemVo::type, 0);
  EXPECT_EQ(tower.conditionParam, (std::vector<int32_t>{100, 5}));
  EXPECT_EQ(buildings->GetStaticDataVoByMapId(3).size(), 1u);

  TableReport teleportReport("Config/TanSuoChuanSong");
  // The second row has x in column 5, so it is reported and dropped while the first gate is kept.
  auto teleports = LoadPool<StaticTanSuoChuanSongPool>("8,3,64,0,640,320,900\r\n9,4,0,0,1,x,9\r\n", teleportReport);
  ASSERT_EQ(teleports->datapool.size(), 1u);
  EXPECT_EQ(teleportReport.issues()[0].column, 5);
  const StaticTanSuoChuanSongVo& gate = teleports->datapool[0];
  EXPECT_EQ(gate.type, StaticTanSuoItemVo::kChuanSong);
  EXPECT_EQ(gate.x, 2);
  // The target is built from two separate cells and keeps its real coordinates, unlike the gate's
  // own position, where 64 becomes cell 2.
  EXPECT_EQ(gate.wrapPos, (Tables::IntPair{640, 320}));
  EXPECT_EQ(gate.openDistance, 900);
  EXPECT_EQ(teleports->GetStaticDataVoByMapId(3).size(), 1u);
}

// In the talk cell # separates speakers, @ separates id, lines and audio names, and | separates
// the single lines and names. The result is three parallel lists, so the id 7 is repeated for each
// of its two lines and one index fits all three.
TEST(MapCellTables, FollowTalkGroups) {
  TableReport report("Config/TanSuoFollow");
  auto pool = LoadPool<StaticTanSuoFollowPool>(
      "1,10,5,7@走吧|快点@a1|a2#8@好@b1,3,20\r\n"
      "2,10,5,,3,20,来@了\r\n"
      "3,10,5,,4,20,,站\r\n",
      report);
  ASSERT_EQ(pool->datapool.size(), 3u) << Describe(report);
  const StaticTanSuoFollowVo& vo = pool->datapool[0];
  EXPECT_EQ(vo.followTalkIds, (std::vector<int32_t>{7, 7, 8}));
  EXPECT_EQ(vo.followTalks, (std::vector<std::string>{"走吧", "快点", "好"}));
  EXPECT_EQ(vo.followTalkAudios, (std::vector<std::string>{"a1", "a2", "b1"}));
  EXPECT_EQ(vo.followInitTalks, "");
  // The @ has no special meaning in this cell, so the text is kept whole.
  EXPECT_EQ(pool->datapool[1].followInitTalks, "来@了");
  EXPECT_EQ(pool->datapool[1].followStandTalk, "");
  EXPECT_EQ(pool->datapool[2].followStandTalk, "站");
  // Rows 1 and 2 have 3 in column 4. A lookup by row id would have found row 3 alone.
  EXPECT_EQ(pool->GetStaticDataVo(3).size(), 2u);  // by map id
}

TEST(MapCellTables, MapEventTracksKeepEmptyParts) {
  TableReport report("Config/TanSuoMapEvent");
  auto pool = LoadPool<StaticTanSuoMapEventPool>(
      "4,1#2,0,0,tl/a,1,a##c,1,,0,,6,1,0\r\n5,,0,0,tl/b,0,Main,2,x,3,y,6,0,1\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 2u) << Describe(report);
  // Unlike the reward and enemy lists, this one keeps the empty piece of a##c, so c stays at index
  // 2 and later names do not move up.
  EXPECT_EQ(pool->GetStaticDataVo(4)->trackNames, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(pool->GetStaticDataVo(4)->ifLoop);
  EXPECT_TRUE(pool->GetStaticDataVo(5)->npcId.empty());
  EXPECT_TRUE(pool->GetStaticDataVo(5)->copyPosAndVec);
  EXPECT_EQ(pool->GetStaticDataVoList(6).size(), 2u);
}

TEST(MapCellTables, MalformedCellRowsAreReported) {
  struct Case {
    const char* name;
    std::string row;
    int32_t column;
  };
  // The NPC rows have their full 25 cells and one bad cell each, so the expected column is that
  // cell. The last case is one cell short and is blamed on column 24, the first missing index.
  const Case cases[] = {
      {"block of two numbers", NpcRow({{13, "1|2"}}), 13},
      {"block not a number", NpcRow({{13, "1|2|x"}}), 13},
      {"talk kind not a number", NpcRow({{12, "hi@there"}}), 12},
      {"edges of three numbers", NpcRow({{18, "1|2|3"}}), 18},
      {"start not a number", NpcRow({{17, "y"}}), 17},
      {"position not a number", NpcRow({{2, "1.5"}}), 2},
      {"open position of one number", NpcRow({{20, "5"}}), 20},
      {"24 cells", Row(24, {}), 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/TanSuoNPC");
    auto pool = LoadPool<StaticTanSuoNPCPool>(c.row, report);
    EXPECT_TRUE(pool->datapool.empty());
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
  TableReport report("Config/TanSuoFollow");
  // The first row has two lines but one audio name, the second has no audio part. Either would
  // leave the parallel lists with different lengths, so both rows are rejected.
  auto follow = LoadPool<StaticTanSuoFollowPool>("1,10,5,7@a|b@s1,3,20\r\n2,10,5,7@a,3,20\r\n", report);
  EXPECT_TRUE(follow->datapool.empty());
  EXPECT_EQ(report.total(), 2u);
  TableReport resourceReport("Config/TanSuoResource");
  // An enemy entry needs two numbers; the single 2 in column 15 rejects the whole row, whereas an
  // empty cell there is accepted as no enemies.
  auto resources = LoadPool<StaticTanSuoResourcePool>(
      Row(18, {{8, ""}, {9, ""}, {11, ""}, {13, "0|0"}, {15, "2"}, {16, ""}}), resourceReport);
  EXPECT_TRUE(resources->datapool.empty());
  EXPECT_EQ(resourceReport.issues()[0].column, 15);
}

}  // namespace
}  // namespace Veyrun
