/*
 * Exercises the map text parser, the row readers for map, fog and art resource tables, and the
 * asynchronous loading of a map's text. Parser cases work on plain strings, and table cases send
 * rows through LoadPool with a TableReport that collects rejected cells. The loading cases run in
 * a fixture that first writes texts into a package, then starts the asset manager, then builds a
 * row pool. Completion is reached by pumping until a callback has run or mapData() is set, so
 * state checked before the pump shows what a call does at once.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "support/assets/YooAssetTestSupport.h"
#include "tables/IPlayerProgress.h"
#include "tables/TablesInstall.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// A 3×2 map: a blocked cell at (1, 0) and (2, 1), fog region 5 on (0, 0) and region 6 in the
// margin, two mesh nodes.
constexpr const char* kMap = "3#2\r\n32#24\r\n010001\r\n5|0|0##6|-8|9\r\n1|1|10|11#2|2|11\r\n012210";

// kMap declares 3 columns and 2 rows, so its walk layer holds 3 * 2 = 6 digits stored row by row.
// Cell (x, y) sits at y * 3 + x: (1, 0) is index 1 and (2, 1) is index 5, the two places where
// "010001" has a 1.
TEST(MapText, KeepsTheSixLinesOfAMap) {
  StaticTanSuoMapDataVo vo;
  std::string reason;
  ASSERT_TRUE(StaticTanSuoMapDataVo::TryParse(kMap, vo, &reason)) << reason;
  EXPECT_EQ(vo.width, 3);
  EXPECT_EQ(vo.height, 2);
  EXPECT_EQ(vo.cellWidth, 32);
  EXPECT_EQ(vo.cellHeight, 24);
  EXPECT_EQ(vo.mapData, "010001");
  // Fog, mesh and footprint lines stay as raw text in the object. Parsing checks them but does not
  // replace them with split lists.
  EXPECT_EQ(vo.fogData, "5|0|0##6|-8|9");
  EXPECT_EQ(vo.meshData, "1|1|10|11#2|2|11");
  EXPECT_EQ(vo.footPrintData, "012210");

  // Whatever follows line 6 is not read; a CR LF after it changes nothing.
  for (std::string more : {"\r\n", "\r\nmore\r\nand more", "\r\n\r\n"}) {
    StaticTanSuoMapDataVo longer;
    ASSERT_TRUE(StaticTanSuoMapDataVo::TryParse(std::string(kMap) + more, longer, &reason)) << reason;
    EXPECT_EQ(longer.footPrintData, "012210");
    EXPECT_EQ(longer.mapData, vo.mapData);
  }
  // An empty footprint line is a map (every style 0).
  StaticTanSuoMapDataVo plain;
  // The last CR LF is what opens the empty sixth line. With one CR LF fewer the same text has five
  // lines and is refused, as the "five lines" case below shows.
  ASSERT_TRUE(StaticTanSuoMapDataVo::TryParse("3#2\r\n32#24\r\n010001\r\n\r\n\r\n", plain, &reason)) << reason;
  EXPECT_EQ(plain.footPrintData, "");
  EXPECT_EQ(plain.meshData, "");
}

TEST(MapText, TextsOutsideTheLimitsAreNoMap) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const std::string walk = "010001";
  const auto map = [&](const std::string& l1, const std::string& l3, const std::string& fog, const std::string& mesh,
                       const std::string& foot) {
    return l1 + "\r\n32#24\r\n" + l3 + "\r\n" + fog + "\r\n" + mesh + "\r\n" + foot;
  };
  // The grid is checked before the walk layer: "3#-2" comes with six digits and is still refused
  // for its grid. In the cell cap case both sides are below 4096, so only the product, 2048 * 2049
  // = 4,196,352 cells, can be the cause. Fog may lie up to 8 cells outside the map, so for 3
  // columns x runs from -8 to 10 and for 2 rows y runs from -8 to 9; -9, 11 and 10 are the first
  // values beyond.
  const Case cases[] = {
      {"line feeds alone", "3#2\n32#24\n010001\n\n\n", "lines"},
      {"five lines", "3#2\r\n32#24\r\n010001\r\n\r\n", "lines"},
      {"one number", map("3", walk, "", "", ""), "line 1"},
      {"not a number", map("3#x", walk, "", "", ""), "line 1"},
      {"three numbers", map("3#2#1", walk, "", "", ""), "line 1"},
      {"cell size", "3#2\r\n32\r\n010001\r\n\r\n\r\n", "line 2"},
      {"no columns", map("0#2", "", "", "", ""), "grid"},
      {"negative rows", map("3#-2", walk, "", "", ""), "grid"},
      {"past the side cap", map("4097#1", std::string(4097, '0'), "", "", ""), "grid"},
      {"past the cell cap", map("2048#2049", std::string(2048 * 2049, '0'), "", "", ""), "grid"},
      {"walk layer short", map("3#2", "01000", "", "", ""), "walk layer"},
      {"walk layer letter", map("3#2", "01a001", "", "", ""), "walk layer"},
      {"footprint short", map("3#2", walk, "", "", "12"), "footprint"},
      {"footprint letter", map("3#2", walk, "", "", "0000x0"), "footprint"},
      {"fog of two numbers", map("3#2", walk, "5|0", "", ""), "fog entry"},
      {"fog with an empty part", map("3#2", walk, "5||0", "", ""), "fog entry"},
      {"fog left of the margin", map("3#2", walk, "5|-9|0", "", ""), "margin"},
      {"fog right of the margin", map("3#2", walk, "5|11|0", "", ""), "margin"},
      {"fog below the margin", map("3#2", walk, "5|0|10", "", ""), "margin"},
      {"mesh of two numbers", map("3#2", walk, "", "1|1", ""), "mesh entry"},
      {"mesh not a number", map("3#2", walk, "", "1|1|a", ""), "mesh entry"},
      {"mesh node twice", map("3#2", walk, "", "1|1|10#2|2|10|4", ""), "given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticTanSuoMapDataVo vo;
    // A marker that no case text contains as a width. It would be lost if a failing parse wrote
    // its results before all checks had passed.
    vo.width = 77;
    std::string reason;
    EXPECT_FALSE(StaticTanSuoMapDataVo::TryParse(c.text, vo, &reason));
    // Matching part of the reason proves that the intended check refused the text, not an earlier
    // one that happened to fail as well.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(vo.width, 77);  // untouched
  }
  // The path grid's largest side is inside, and so is the margin itself.
  StaticTanSuoMapDataVo edge;
  std::string reason;
  EXPECT_TRUE(StaticTanSuoMapDataVo::TryParse(map("4096#1", std::string(4096, '0'), "", "", ""), edge, &reason))
      << reason;
  // The outermost fog cells are x = 3 + 8 - 1 = 10, y = 2 + 8 - 1 = 9 and the corner (-8, -8).
  // Region 5 appears twice here and is accepted, whereas a mesh node number may be given only
  // once.
  EXPECT_TRUE(StaticTanSuoMapDataVo::TryParse(map("3#2", walk, "5|10|9#5|-8|-8", "", ""), edge, &reason)) << reason;

  // The recorder has to exist before the object is built, because the constructor has no reason
  // argument and reports a bad text through the log, leaving the fields at their defaults.
  Engine::LogRecorder log;
  StaticTanSuoMapDataVo broken("3#2\n32#24\n010001\n\n\n");
  EXPECT_EQ(broken.width, 0);
  EXPECT_EQ(log.Count("StaticTanSuoMapDataVo: "), 1u);
}

// Map row 1 over "forest/a" unless given.
std::string MapRow(int32_t id, const std::string& path = "forest/a",
                   const std::string& footprints = "foot|step#grass|soft", int32_t nandu = 0) {
  // A row has twenty cells. Counted from 0, the path is cell 4, the footprints cell 9 and nandu
  // cell 16; the column numbers expected from reports below use the same count.
  return std::to_string(id) + ",300,40,art," + path + ",3#4,森林,512|256,fog1," + footprints +
         ",7,xuedi,0,10,2#50,0#0," + std::to_string(nandu) + ",900,0,bg\r\n";
}

// The three rows differ in id, path, footprints and nandu only, so differences between their
// answers come from those cells.
TEST(MapTables, ReadsAMapRow) {
  TableReport report("Config/TanSuoMap");
  auto pool = LoadPool<StaticTanSuoMapPool>(MapRow(1) + MapRow(2, "b", "x|y", 1) + MapRow(3, "c", "x|y", 2), report);
  ASSERT_EQ(pool->datapool.size(), 3u) << Describe(report);
  const StaticTanSuoMapVo* vo = pool->GetStaticDataVo(1);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->taskId, 300);
  EXPECT_EQ(vo->bossId, 40);
  EXPECT_EQ(vo->MapDataAsset(), "MapData/forest/a");
  EXPECT_EQ(vo->startPos, (Tables::IntPair{3, 4}));
  EXPECT_EQ(vo->eachMapSize, (Tables::IntPair{512, 256}));
  // Each "#" entry is a pair split at "|" into two parallel lists: "foot|step#grass|soft" gives
  // foot and grass in one, step and soft in the other. Index i in both lists belongs to the same
  // entry.
  EXPECT_EQ(vo->footprintList, (std::vector<std::string>{"foot", "grass"}));
  EXPECT_EQ(vo->footYinXiaoList, (std::vector<std::string>{"step", "soft"}));
  EXPECT_EQ(vo->mapProgress1, (Tables::IntPair{2, 50}));
  EXPECT_EQ(vo->mapProgress2, (Tables::IntPair{0, 0}));
  EXPECT_EQ(vo->openWeiJie, 10);
  EXPECT_EQ(vo->finalBattleId, 900);
  EXPECT_EQ(vo->heroSceneResource, "bg");
  // Reading the row does not load the map text. The pointer stays null until an InitMapData load
  // has succeeded.
  EXPECT_EQ(vo->mapData(), nullptr);

  // Only nandu 1 has a name; 0 and 2 both give an empty string.
  EXPECT_EQ(vo->GetNanDuName(), "");
  EXPECT_EQ(pool->GetStaticDataVo(2)->GetNanDuName(), "地狱");
  EXPECT_EQ(pool->GetStaticDataVo(3)->GetNanDuName(), "");
  // The argument is a nandu, not an id: 1 selects row 2, the only row with that value. An unused
  // value gives an empty list.
  EXPECT_EQ(pool->GetStaticDataList(1), (std::vector<const StaticTanSuoMapVo*>{pool->GetStaticDataVo(2)}));
  EXPECT_TRUE(pool->GetStaticDataList(5).empty());
  EXPECT_EQ(pool->GetStaticDataVo(4), nullptr);
}

TEST(MapTables, MalformedMapRowsAreReported) {
  struct Case {
    const char* name;
    std::string row;
    int32_t column;
  };
  // A footprint entry needs both halves and the list may not be empty. A row that ends early is
  // reported at the first absent cell: nineteen cells fill 0 to 18, so the column is 19.
  const Case cases[] = {
      {"footprint without a sound", MapRow(1, "a", "foot|step#grass"), 9},
      {"no footprint", MapRow(1, "a", ""), 9},
      {"start of one number", "1,0,0,a,p,3,n,1|1,f,a|b,7,x,0,0,0#0,0#0,0,0,0,bg\r\n", 5},
      {"nineteen cells", "1,0,0,a,p,3#4,n,1|1,f,a|b,7,x,0,0,0#0,0#0,0,0,0\r\n", 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/TanSuoMap");
    auto pool = LoadPool<StaticTanSuoMapPool>(c.row, report);
    EXPECT_TRUE(pool->datapool.empty());
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

// Conditions and parameters are "#" lists matched by position. In row 6 "1#2" with "77#10" asks
// for finished task 77 and level 10 or more. Kind 0 asks for nothing, so rows 5 and 7 on map 1
// depend on level 30 alone.
TEST(FogTables, OpensWhenEveryConditionHolds) {
  TableReport report("Config/TanSuoFog");
  auto pool =
      LoadPool<StaticTanSuoFogPool>("5,1,0#2,0#30,1\r\n5,2,3,0,0\r\n6,1,1#2,77#10,x\r\n7,1,0#2,0#30#4,0\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 4u) << Describe(report);
  const StaticTanSuoFogVo* first = pool->GetStaticDataVo(5, 1);
  const StaticTanSuoFogVo* other = pool->GetStaticDataVo(5, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(first, other);  // the region id alone names no row
  EXPECT_EQ(pool->GetStaticDataVo(6, 2), nullptr);
  EXPECT_TRUE(first->walkedOpen);
  // The last cell of row 6 is "x", which reads as false and does not reject the row.
  EXPECT_FALSE(pool->GetStaticDataVo(6, 1)->walkedOpen);
  EXPECT_EQ(pool->GetStaticDataVoByMapId(1).size(), 3u);

  auto& progress = PlayerProgressSeam::standIn();
  // CanOpen reads progress through this shared object, so it is reset before use and again at the
  // end to keep the level and tasks set here from reaching another test.
  progress.Reset();
  progress.level = 30;
  EXPECT_TRUE(first->CanOpen());
  EXPECT_TRUE(pool->GetStaticDataVo(7, 1)->CanOpen());  // a spare parameter is not a condition
  progress.level = 29;
  EXPECT_FALSE(first->CanOpen());
  EXPECT_FALSE(other->CanOpen());  // kind 3 never holds

  const StaticTanSuoFogVo* task = pool->GetStaticDataVo(6, 1);
  progress.level = 10;
  // Level 10 is already enough for the second condition, so the refusal comes from the unfinished
  // task. Below, level 9 fails although the task is done.
  EXPECT_FALSE(task->CanOpen());
  progress.finishedTaskIds = {77};
  EXPECT_TRUE(task->CanOpen());
  progress.level = 9;
  EXPECT_FALSE(task->CanOpen());
  progress.Reset();
}

TEST(FogTables, ARowWithFewerParametersThanConditionsIsReported) {
  TableReport report("Config/TanSuoFog");
  // Row 5 has two conditions and one parameter, reported at the parameter cell, 3. Row 6 has no
  // condition at all, reported at cell 2. Only row 8 remains.
  auto pool = LoadPool<StaticTanSuoFogPool>("5,1,0#2,0,1\r\n6,1,,,1\r\n8,1,0,0,1\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 1u);
  EXPECT_EQ(pool->datapool[0].id, 8);
  ASSERT_EQ(report.total(), 2u);
  EXPECT_EQ(report.issues()[0].column, 3);
  EXPECT_EQ(report.issues()[1].column, 2);
}

TEST(ArtResourceTables, LooksUpById) {
  TableReport report("Config/TanSuoArtResource");
  // The second row ends with a comma, so its fifth cell is present but empty and the row is kept.
  auto pool = LoadPool<StaticTanSuoArtResourcePool>("4,npc_a,ui_a,老人,d\r\n5,npc_b,ui_b,孩子,\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 2u) << Describe(report);
  EXPECT_EQ(pool->GetStaticDataVo(5)->name, "孩子");
  EXPECT_EQ(pool->GetStaticDataVo(4)->mapResource, "npc_a");
  EXPECT_EQ(pool->GetStaticDataVo(6), nullptr);
}

// InitMapData over the asset manager, the texts in a package.
class MapDataLoadTest : public Testing::YooAssetTest {
 protected:
  InstallScope InstallLayers() override { return Tables::Install(); }

  // The package files are written before the manager is created and initialised, and the rows are
  // read last.
  void SetUp() override {
    YooAssetTest::SetUp();
    Write(Source("DefaultPackage", "1",
                 {{std::string(kDefaultRoot) + "MapData/forest/a.txt", kMap},
                  {std::string(kDefaultRoot) + "MapData/broken.txt", "3#2\n32#24\n010001\n\n\n"}}),
          ShippedDir("DefaultPackage"));
    Write(Source("HotfixPackage", "1", {}), ShippedDir("HotfixPackage"));
    CreateManager({EPlayMode::EditorSimulateMode, true, false});
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    TableReport report("Config/TanSuoMap");
    // Row 1 has a good text, row 2 has no file, and row 3 points to a text with bare line feeds.
    // Row 4 would reach row 1's file if ".." were resolved, but the name is looked up as it stands
    // and is not found.
    pool = Tables::Testing::LoadPool<StaticTanSuoMapPool>(
        MapRow(1) + MapRow(2, "missing") + MapRow(3, "broken") + MapRow(4, "../MapData/forest/a"), report);
    ASSERT_EQ(pool->datapool.size(), 4u) << Describe(report);
  }

  // Owns the rows under test. References taken from it end with the pool, which one test below
  // releases while a load is pending.
  std::shared_ptr<StaticTanSuoMapPool> pool;
};

TEST_F(MapDataLoadTest, LoadsOnceAndAnswersAtOnceAfterwards) {
  const StaticTanSuoMapVo& row = *pool->GetStaticDataVo(1);
  int calls = 0;
  row.InitMapData([&] { ++calls; });
  EXPECT_EQ(calls, 0);  // the load is asynchronous
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  // Kept to compare with the pointer after the later calls: it must still be the same object, not
  // an equal reload.
  auto data = row.mapData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->width, 3);
  EXPECT_EQ(data->footPrintData, "012210");
  EXPECT_EQ(manager->loadingCount, 0);

  row.InitMapData([&] { ++calls; });
  EXPECT_EQ(calls, 2);  // at once, no second load
  EXPECT_EQ(manager->loadingCount, 0);
  row.InitMapData();
  EXPECT_EQ(manager->loadingCount, 0);
  EXPECT_EQ(row.mapData(), data);
}

TEST_F(MapDataLoadTest, WithoutACallbackItLoadsSilently) {
  const StaticTanSuoMapVo& row = *pool->GetStaticDataVo(1);
  row.InitMapData();
  EXPECT_EQ(manager->loadingCount, 1);
  // With no callback to count, the row itself has to be polled.
  ASSERT_TRUE(PumpUntil([&] { return row.mapData() != nullptr; }));
  EXPECT_EQ(row.mapData()->height, 2);
}

// A pending load is not shared. Each call starts its own, so two are counted, and the callbacks
// run in the order of the calls.
TEST_F(MapDataLoadTest, ASecondCallWhilePendingLoadsAgainAndBothCallbacksRun) {
  const StaticTanSuoMapVo& row = *pool->GetStaticDataVo(1);
  std::vector<int> order;
  row.InitMapData([&] { order.push_back(1); });
  row.InitMapData([&] { order.push_back(2); });
  EXPECT_EQ(manager->loadingCount, 2);
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  ASSERT_NE(row.mapData(), nullptr);
  EXPECT_EQ(row.mapData()->mapData, "010001");
}

TEST_F(MapDataLoadTest, AMissingOrBrokenTextStillEndsTheWaitAndLoadsAgainLater) {
  for (int32_t id : {2, 3, 4}) {
    SCOPED_TRACE(id);
    const StaticTanSuoMapVo& row = *pool->GetStaticDataVo(id);
    // Clears what the previous id logged, so the counts below belong to this row alone.
    log->Clear();
    int calls = 0;
    row.InitMapData([&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(row.mapData(), nullptr);
    if (id == 3) {
      // Lines are split at CR LF only, so a text with bare line feeds counts as a single line.
      EXPECT_EQ(log->Count("MapData/broken is no map: has 1 lines"), 1u);
    } else {
      EXPECT_EQ(log->Count("资源不存在："), 1u);
    }
    row.InitMapData([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->loadingCount, 1);  // a new load, not an answer from memory
    // The callback refers to calls, which lives for one pass of the loop, so the second load has
    // to finish before the pass ends.
    ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  }
}

TEST_F(MapDataLoadTest, ACompletionAfterThePoolIsGoneIsHarmless) {
  bool done = false;
  pool->GetStaticDataVo(1)->InitMapData([&] { done = true; });
  // Dropped while the load is pending: the completion must not depend on the row still existing,
  // and the callback is still owed to the caller.
  pool.reset();
  ASSERT_TRUE(PumpUntil([&] { return done; }));
}

}  // namespace
}  // namespace Veyrun
