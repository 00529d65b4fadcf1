/*
 * Turns short text lines into a Map and checks what the map and an AStarPath built on it answer
 * about cells and world positions. Walk and footprint text holds one digit per cell in row order,
 * while fog text lists id|x|y pieces that may also name cells in a margin of eight around the
 * grid. A loaded map keeps its walk layer as read beside a run-time layer, so blocks can be placed
 * and taken back. With the last constructor argument true the fill runs on a worker, and cell data
 * is then read only after IsLoadFinish has answered true.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/GridText.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {
namespace {

using Testing::DrawMap;

// The text index is y * width + x, so in "0100" on a 2 × 2 grid the 1 at index 1 is cell (1, 0). A
// transposed reading would block (0, 1) instead, which the checks on the other three cells rule
// out.
TEST(MapTest, WalkLineFillsBothLayersAndOnlyOneBlocks) {
  Map map(2, 2, 10, 10, "0100", "", "", false);
  ASSERT_TRUE(map.IsLoadFinish());
  AStarPath astar(std::make_shared<Map>(2, 2, 10, 10, "0100", "", "", false));
  EXPECT_FALSE(astar.IsCanGoto(Node(1, 0), false));
  EXPECT_TRUE(astar.IsCanGoto(Node(0, 0), false));
  EXPECT_TRUE(astar.IsCanGoto(Node(0, 1), false));
  EXPECT_TRUE(astar.IsCanGoto(Node(1, 1), false));
  // GetInitData reads the layer as loaded, GetMapData the one that run-time blocks change; a fresh
  // map has the same value in both.
  EXPECT_EQ(map.GetInitData(1, 0), 1);
  EXPECT_EQ(map.GetMapData(1, 0), 1);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(map.GetFootPrint(x, y), 0) << "an empty footprint line leaves zeros";
}

// Fog data is 1 while a cell is covered and 0 once it is open. UpdateFog takes a region id, not a
// cell, so a single call with 7 opens both (0, 1) and (1, 1) and leaves region 3 shut. The empty
// piece between the two # signs is passed over.
TEST(MapTest, FogRegionsOpenTogetherAndTheMarginHoldsEightCells) {
  // Region 7 on both cells of row 1; region 3 in the margin's corner.
  Map map(2, 2, 10, 10, "0000", "7|0|1#7|1|1##3|-8|-8", "", false);
  ASSERT_TRUE(map.IsLoadFinish());
  // On a 2 × 2 grid the margin makes indices from -8 to 9 legal on both axes, so this is the
  // lowest corner of the fog layer.
  EXPECT_EQ(map.GetFogId(-8, -8), 3);
  EXPECT_EQ(map.GetFogData(-8, -8), 1);
  EXPECT_EQ(map.GetFogData(0, 1), 1);
  EXPECT_EQ(map.GetFogData(1, 1), 1);
  map.UpdateFog(99);
  EXPECT_EQ(map.GetFogData(0, 1), 1) << "an id no cell carries changes nothing";
  EXPECT_EQ(map.GetFogData(-8, -8), 1);
  map.UpdateFog(7);
  EXPECT_EQ(map.GetFogData(0, 1), 0);
  EXPECT_EQ(map.GetFogData(1, 1), 0);
  EXPECT_EQ(map.GetFogData(-8, -8), 1);
  EXPECT_EQ(map.GetFogId(0, 1), 7) << "opening keeps the region id";
}

TEST(MapTest, ACellListedTwiceKeepsItsLastRegion) {
  Map map(2, 1, 10, 10, "00", "4|0|0#5|0|0", "", false);
  // The second piece has replaced the first, so region 4 has no cell left and opening it does
  // nothing. If the first piece won, the fog would already read 0 here.
  map.UpdateFog(4);
  EXPECT_EQ(map.GetFogData(0, 0), 1);
  map.UpdateFog(5);
  EXPECT_EQ(map.GetFogData(0, 0), 0);
}

// The region index answers what a scan of the whole fog layer answers: whether some entry
// carries the id (0 being also every entry no piece names).
TEST(MapTest, TheRegionIndexFindsARegionWhereAScanOfTheLayerWould) {
  std::string everyEntry;  // a 1 × 1 map's whole fog layer, 17 × 17 entries
  for (int y = -8; y <= 8; ++y)
    for (int x = -8; x <= 8; ++x) everyEntry += "5|" + std::to_string(x) + "|" + std::to_string(y) + "#";
  struct Case {
    const char* name;
    int32_t width;
    std::string fog;
  };
  // The height is 1 in each case, so fog rows run from -8 to 8, and at width 2 columns run from -8
  // to 9: 9|9|8 is the far corner. The two full-layer cases settle id 0. With all 289 entries set
  // to 5 no entry is 0, and the trailing 0|8|8 puts exactly one back.
  const Case cases[] = {
      {"regions inside and in the margin", 2, "7|0|1#7|1|1##3|-8|-8#9|9|8"},
      {"a cell listed twice keeps its last region", 2, "4|0|0#5|0|0"},
      {"an explicit region 0 beside the unnamed entries", 2, "0|1|1#6|0|0"},
      {"every entry named", 1, everyEntry},
      {"every entry named, one of them 0", 1, everyEntry + "0|8|8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Map map(c.width, 1, 10, 10, std::string(static_cast<size_t>(c.width), '0'), c.fog, "", false);
    ASSERT_TRUE(map.IsLoadFinish());
    for (int32_t id : {0, 3, 4, 5, 6, 7, 9, 99}) {
      bool scanned = false;
      // The scan has to cover the margin as well: with one row in the grid, regions 3, 7 and 9 of
      // the first case lie entirely outside it.
      for (int32_t y = -8; y < 1 + 8; ++y)
        for (int32_t x = -8; x < c.width + 8; ++x) scanned = scanned || map.GetFogId(x, y) == id;
      EXPECT_EQ(map.HasFogRegion(id), scanned) << "region " << id;
    }
  }
  // Nothing is known before the grid is filled, nor of a grid that failed.
  EXPECT_FALSE(Map(2, 1, 10, 10, "0", "7|0|0", "", false).HasFogRegion(7));
}

TEST(MapTest, FootprintDigitsAreRead) {
  Map map(3, 1, 10, 10, "000", "", "102", false);
  EXPECT_EQ(map.GetFootPrint(0, 0), 1);
  EXPECT_EQ(map.GetFootPrint(1, 0), 0);
  EXPECT_EQ(map.GetFootPrint(2, 0), 2);
}

// Bad input comes in two grades. A wrong size or a short line fails the whole map, while a bad
// character or fog piece costs only itself and is counted in one log line per kind.
TEST(MapTest, MalformedTextFailsOrSkipsWithALogLine) {
  const struct {
    int32_t w, h, cw, ch;
    const char* walk;
    const char* foot;
    const char* log;
  } failing[] = {
      {0, 2, 10, 10, "", "", "size 0 x 2"},
      {2, -1, 10, 10, "", "", "size 2 x -1"},
      {5000, 1, 10, 10, "", "", "size 5000 x 1"},
      {2048, 4096, 10, 10, "", "", "size 2048 x 4096"},  // over the cell cap
      {2, 2, 0, 10, "0000", "", "cell size 0 x 10"},
      {2, 2, 10, 10, "000", "", "walk line is shorter"},
      {2, 2, 10, 10, "0000", "01", "footprint line is shorter"},
  };
  for (const auto& c : failing) {
    Engine::LogRecorder log;
    // The fill is requested on a worker, yet the failure is read at once without waiting, so these
    // checks must be settled before the constructor returns.
    Map map(c.w, c.h, c.cw, c.ch, c.walk, "", c.foot, true);
    EXPECT_TRUE(map.IsLoadFailed()) << c.log;
    EXPECT_FALSE(map.IsLoadFinish()) << c.log;
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
    EXPECT_FALSE(map.Inside(0, 0)) << "a failed map is an empty grid";
  }

  Engine::LogRecorder log;
  // Positions in the messages count from 0: index 1 is the x of the walk line and the ? of the
  // footprint line, and piece 1 is "5|1". The grid has one row, so fog rows up to 8 are legal and
  // row 9 is the first one beyond.
  Map map(3, 1, 10, 10, "0x-", "5|1|0#5|1#a|0|0#6|0|9#7|0|-8#6|2|0|99", "2?0", false);
  ASSERT_TRUE(map.IsLoadFinish());
  EXPECT_EQ(map.GetMapData(1, 0), 1) << "a non-digit walk cell blocks";
  EXPECT_EQ(map.GetMapData(2, 0), 1);
  EXPECT_EQ(map.GetFootPrint(1, 0), 0) << "a non-digit footprint cell is 0";
  EXPECT_EQ(log.Count("2 walk cell(s) not a digit, first at index 1"), 1u);
  EXPECT_EQ(log.Count("1 footprint cell(s) not a digit, first at index 1"), 1u);
  // "5|1" is short, "a|0|0" not an integer, (0, 9) beyond the margin; (0, -8) is legal and the
  // fourth field of the last piece is not read.
  EXPECT_EQ(log.Count("3 fog piece(s) skipped, first piece 1"), 1u);
  EXPECT_EQ(map.GetFogId(1, 0), 5);
  EXPECT_EQ(map.GetFogId(0, -8), 7);
  EXPECT_EQ(map.GetFogId(2, 0), 6);
}

TEST(MapTest, AnAsynchronousFillIsPublishedByLoadFinish) {
  auto map = std::make_shared<Map>(512, 512, 10, 10, std::string(512 * 512, '0'), "1|3|3", "", true);
  // Waits in steps of 1 ms, 10000 at most. The grid must not be read earlier, because the worker
  // may still be writing it.
  for (int i = 0; i < 10000 && !map->IsLoadFinish(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(map->IsLoadFinish());
  EXPECT_EQ(map->Width, 512);
  EXPECT_EQ(map->GetFogData(3, 3), 1);
  EXPECT_EQ(map->GetMapData(511, 511), 0);
}

TEST(MapTest, AMapDestroyedMidFillStopsAndJoinsItsWorker) {
  // The largest grid the cap allows; destroyed at once, it must neither crash nor outlive its map.
  for (int i = 0; i < 3; ++i) {
    // About 4.2 million cells, so the destructor at the end of each pass is likely to meet a
    // worker that is still filling.
    Map map(2048, 2048, 10, 10, std::string(2048 * 2048, '0'), "", std::string(2048 * 2048, '1'), true);
  }
  // Getting here is the result: a crash, or a join that never returns, would stop the test
  // earlier.
  SUCCEED();
}

TEST(MapTest, CellPositionsAndPointCells) {
  // The flag adds half a cell to x only: x is 2 * 10 + 5 = 25, while y is 3 * 10 * 1.3054 = 39.162
  // with no half cell.
  const Engine::Vector3 p = Node(2, 3).GetCellPosition(10, 10, true, 1.3054f);
  EXPECT_FLOAT_EQ(p.x, 25);
  EXPECT_FLOAT_EQ(p.y, 39.162f);
  EXPECT_EQ(p.z, 0);
  EXPECT_FLOAT_EQ(Node(2, 3).GetCellPosition(10, 10, false, 1).x, 20);
  // Distance is the sum of both axis differences: 3 + 4 = 7.
  EXPECT_EQ(Node(1, 5).GetDistance(Node(4, 1)), 7);

  AStarPath astar(DrawMap({"....", "....", "....", "...."}));
  // The quotient is cut toward zero, so -0.05 becomes column 0 and a strip of less than one cell
  // before the grid still counts as its first column. At x = -10.5 the column is -1, which is
  // outside.
  const NodePtr cell = astar.GetPosNode({-0.5f, 3, 0}, 1);
  EXPECT_EQ(cell->X, 0);
  EXPECT_EQ(cell->Y, 0);
  EXPECT_TRUE(astar.CheckOpenPoint({-0.5f, 3, 0}));
  EXPECT_FALSE(astar.CheckOpenPoint({-10.5f, 3, 0}));
  EXPECT_EQ(astar.GetPosNode({25, 26.108f, 0}, 1.3054f)->Y, 2) << "y divided by the multiply first";

  Node clamped;
  // This overload writes into the caller's node and clamps it to the grid: column -10 is held at 0
  // and row 90 at 3. The overload that returns a node leaves it outside, which the next test
  // relies on.
  astar.GetPosNode(clamped, {-100, 900, 0}, 1);
  EXPECT_EQ(clamped.X, 0);
  EXPECT_EQ(clamped.Y, 3);
}

TEST(MapTest, NonFinitePositionsAreOutside) {
  AStarPath astar(DrawMap({"..", ".."}));
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // 3e38 is finite, but divided by the cell size it is still far beyond a 32-bit integer.
  // Converting such a float, a NaN or an infinity to an integer is undefined in C++, so these
  // values have to be caught before the conversion and end up on a cell outside the grid.
  for (Engine::Vector3 p : {Engine::Vector3(nan, 5, 0), Engine::Vector3(5, inf, 0), Engine::Vector3(-inf, 5, 0),
                            Engine::Vector3(3e38f, 5, 0)}) {
    EXPECT_FALSE(astar.CheckOpenPoint(p));
    EXPECT_FALSE(astar.CanMove(p));
    EXPECT_FALSE(astar.CanInitMove(p));
    EXPECT_EQ(astar.GetPositionInfo(*astar.GetPosNode(p, 1)), -1);
  }
}

TEST(MapTest, RunTimeBlocksFogAndQueries) {
  auto map = DrawMap({"..#", "..."}, "4|0|1");
  AStarPath astar(map);
  astar.AddBlock(0, 0, 2);
  EXPECT_TRUE(astar.IsCanGoto(Node(0, 0), true)) << "only 1 blocks";
  EXPECT_EQ(astar.GetPositionInfo(Node(0, 0)), 2);
  astar.RemoveBlock(0, 0);
  EXPECT_EQ(astar.GetPositionInfo(Node(0, 0)), 0);
  // A value of 0 opens a loaded wall for the time being; RemoveBlock then restores the loaded
  // value rather than writing 0.
  astar.AddBlock(2, 0, 0);
  EXPECT_TRUE(astar.CanMove(Engine::Vector3(25, 5, 0)));
  astar.RemoveBlock(2, 0);
  EXPECT_EQ(astar.GetPositionInfo(Node(2, 0)), 1) << "the loaded block comes back";
  // Position (15, 5) lies in cell (1, 0). The block goes into the run-time layer alone, so
  // CanInitMove, which reads the loaded one, still says yes until ResetMapData makes both agree.
  astar.AddData({15, 5, 0});
  EXPECT_FALSE(astar.CanMove(Engine::Vector3(15, 5, 0)));
  EXPECT_TRUE(astar.CanInitMove({15, 5, 0})) << "run-time blocks do not count";
  astar.ResetMapData();
  EXPECT_TRUE(astar.CanMove(Engine::Vector3(15, 5, 0)));
  astar.AddBlock(-1, 0, 1);
  astar.AddBlock(3, 0, 1);  // ignored outside
  astar.RemoveBlock(5, 5);

  EXPECT_FALSE(astar.CanMove(Engine::Vector3(5, 15, 0))) << "closed fog";
  EXPECT_FALSE(astar.CanMove(5.0f, 15.0f));
  EXPECT_FALSE(astar.CanMove(9, 19));
  EXPECT_TRUE(astar.IsCanGoto(Node(0, 1), false));
  EXPECT_FALSE(astar.IsCanGoto(Node(0, 1), true));
  EXPECT_FALSE(astar.CanInitMove({25, 5, 0}));
  EXPECT_EQ(astar.GetFogID(Node(0, 1)), 4);
  // The grid has two rows, so row 9 is the last one of the margin. Zero means a legal entry
  // without a region, -1 an entry outside the layer.
  EXPECT_EQ(astar.GetFogID(Node(-8, 9)), 0);
  EXPECT_EQ(astar.GetFogID(Node(-9, 0)), -1);
  EXPECT_EQ(astar.GetPositionInitInfo(Node(2, 0)), 1);
  EXPECT_EQ(astar.GetPositionInitInfo(Node(3, 0)), -1);
  // Two points are the same when they fall in one cell; z plays no part.
  EXPECT_TRUE(astar.IsSamePoint({1, 1, 0}, {9, 9, 50}));
  EXPECT_FALSE(astar.IsSamePoint({1, 1, 0}, {11, 9, 0}));
  map->UpdateFog(4);
  EXPECT_TRUE(astar.CanMove(Engine::Vector3(5, 15, 0)));
}

TEST(MapTest, CanMovePointScansSquaresForTheCandidateNearestTheTarget) {
  // Cells of 10: the hit point (15, 15) lies in blocked cell (1, 1).
  AStarPath astar(DrawMap({"#....", "##...", "#....", "#....", "#...."}));
  const Engine::Vector3 free{35, 35, 7};
  EXPECT_EQ(astar.GetCanMovePoint(free, {0, 0, 0}), free) << "a walkable hit point stays";
  // Radius 1 collects (15,5) (25,5) (25,15) (15,25) (25,25); radius 2 starts on row y = -5, which
  // integer division puts in row 0: (15,-5) (25,-5) (35,-5) make 8.
  const Engine::Vector3 hit{15, 15, 7};
  // Of the eight candidates (35, -5) is closest, 65 away in x against 75 for the column at 25.
  const Engine::Vector3 got = astar.GetCanMovePoint(hit, {100, 0, 0});
  EXPECT_EQ(got.z, 7) << "keeps the hit point's z";
  EXPECT_FLOAT_EQ(got.x, 35);
  EXPECT_FLOAT_EQ(got.y, -5) << "nearest of the first 8 candidates to (100, 0)";

  AStarPath walled(DrawMap({"#########", "#########", "#########", "#########", "#########", "#########", "#########",
                            "#########", "#########"}));
  // When the search finds no walkable candidate, the hit point comes back unchanged although its
  // cell is blocked.
  EXPECT_EQ(walled.GetCanMovePoint({45, 45, 1}, {0, 0, 0}), Engine::Vector3(45, 45, 1));
}

TEST(MapTest, NearestNodeFacesAwayFromTheDirectionAndStepsOutByWidth) {
  AStarPath astar(DrawMap({".....", ".....", ".....", ".....", "....."}));
  // Coming from the right (direction +x): the free neighbour facing away is (1, 2), moved to X - 2.
  const NodePtr node = astar.GetNearestNode(Node(2, 2), {1, 0}, 2, true);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->X, 0);
  EXPECT_EQ(node->Y, 2);
  // A neighbour to the right or in the same column goes to X + width.
  const NodePtr up = astar.GetNearestNode(Node(2, 2), {0, 1}, 1, true);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->X, 3);
  EXPECT_EQ(up->Y, 1);

  AStarPath closed(DrawMap({"###", "#.#", "###"}));
  // With all eight neighbours blocked there is no cell to step out from, and the result is null.
  EXPECT_EQ(closed.GetNearestNode(Node(1, 1), {1, 0}, 1, true), nullptr);
}

}  // namespace
}  // namespace Veyrun::AStarSpace
