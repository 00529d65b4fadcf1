#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/GridText.h"
#include "framework/pathfinding/ListScanSearch.h"
#include "framework/pathfinding/SearchScratch.h"

namespace Veyrun::AStarSpace {
namespace {

using Testing::At;
using Testing::DrawMap;
using Cell = Testing::ListScanSearch::Cell;

std::vector<Cell> Cells(const NodeList& path) {
  std::vector<Cell> cells;
  for (const Node& node : path) cells.push_back({node.X, node.Y});
  return cells;
}

std::string Text(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& c : cells) text += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  return text;
}

NodeList Search(AStarPath& astar, Cell from, Cell to, bool removeExtra, bool checkFog) {
  auto lock = astar.Lock();
  return astar.GetPathList(At(from.x, from.y), At(to.x, to.y), removeExtra, checkFog);
}

TEST(AStarPathSearchTest, SmallMaps) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::string fog;
    Cell from, to;
    bool removeExtra, checkFog;
    std::vector<Cell> path;
  } cases[] = {
      {"same cell", {"...", "..."}, "", {1, 1}, {1, 1}, false, false, {}},
      {"goal outside", {"...", "..."}, "", {1, 1}, {3, 1}, false, false, {}},
      {"clear line: the goal alone", {".....", ".....", "....."}, "", {0, 0}, {4, 2}, false, false, {{4, 2}}},
      {"blocked goal: its neighbour toward the start",
       {"....#"},
       "",
       {0, 0},
       {4, 0},
       false,
       false,
       {{1, 0}, {2, 0}, {3, 0}}},
      {"walled goal: empty", {"..#..", "..#..", "..#.."}, "", {0, 1}, {4, 1}, false, false, {}},
      {"fog goal replaced with checkFog", {"....."}, "2|4|0", {0, 0}, {4, 0}, false, true, {{1, 0}, {2, 0}, {3, 0}}},
      {"fog goal reached without", {"....."}, "2|4|0", {0, 0}, {4, 0}, false, false, {{4, 0}}},
      {"fog blocks the way with checkFog", {"...", "...", "..."}, "1|1|0#1|1|1#1|1|2", {0, 1}, {2, 1}, false, true, {}},
      {"a diagonal between two blocks", {".#", "#.", "#."}, "", {0, 0}, {1, 2}, false, false, {{1, 1}, {1, 2}}},
      // From (0, 1) the two f-13 nodes and then (1, 2) and (1, 0), both f 16 h 2: the earlier
      // discovered (1, 2) leads.
      {"equal F and H: the earlier discovered",
       {"...", ".#.", "..."},
       "",
       {0, 1},
       {2, 1},
       false,
       false,
       {{1, 2}, {2, 1}}},
      {"smoothing one corner keeps first step, corner, goal",
       {".....", "####.", "####.", "####.", "####."},
       "",
       {0, 0},
       {4, 4},
       true,
       false,
       {{1, 0}, {4, 1}, {4, 4}}},
      {"smoothing honours fog whatever the search used",
       {".....", "####.", "####.", "####.", "####."},
       "5|4|2",
       {0, 0},
       {4, 4},
       true,
       false,
       {{1, 0}, {4, 1}, {4, 2}, {4, 4}}},
  };
  for (const auto& c : cases) {
    auto map = DrawMap(c.rows, c.fog);
    AStarPath astar(map);
    const NodeList path = Search(astar, c.from, c.to, c.removeExtra, c.checkFog);
    EXPECT_EQ(Text(Cells(path)), Text(c.path)) << c.what;
    Testing::ListScanSearch reference(*map);
    EXPECT_EQ(Text(Cells(path)), Text(reference.Path(c.from, c.to, c.removeExtra, c.checkFog))) << c.what;
  }
}

// Worked by hand: straight steps 10, diagonals 14, H the cells still to go; every node but the
// goal closed, the goal still open when the search stopped at it.
TEST(AStarPathSearchTest, PathNodesCarryTheirCellValueAndCosts) {
  auto map = DrawMap({"2..", "##.", "3.."});
  AStarPath astar(map);
  const NodeList path = Search(astar, {0, 0}, {0, 2}, false, false);
  ASSERT_EQ(Text(Cells(path)), "(1,0)(2,1)(1,2)(0,2)");
  const struct {
    double g, h, f;
    int32_t mapInfo;
    bool inOpen, inClose;
  } expected[] = {{10, 3, 13, 0, false, true}, {24, 3, 27, 0, false, true}, {38, 1, 39, 0, false, true},
                  {48, 0, 48, 3, true, false}};
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_EQ(path[i].G, expected[i].g) << i;
    EXPECT_EQ(path[i].H, expected[i].h) << i;
    EXPECT_EQ(path[i].F, expected[i].f) << i;
    EXPECT_EQ(path[i].mapInfo, expected[i].mapInfo) << i;
    EXPECT_EQ(path[i].inOpen, expected[i].inOpen) << i;
    EXPECT_EQ(path[i].inClose, expected[i].inClose) << i;
    EXPECT_EQ(path[i].Paraent, Node::kNoParent) << "a path's order is its parents";
  }
  ASSERT_NE(astar.aStarPathWriteData.lastNode, nullptr);
  EXPECT_EQ(astar.aStarPathWriteData.lastNode->X, 0);
  EXPECT_EQ(astar.aStarPathWriteData.lastNode->Y, 2);
  EXPECT_EQ(astar.aStarPathWriteData.lastNode->G, 48);
}

// A path is the caller's alone: later searches, smoothing of another answer and the end of the
// search object that made it leave it as it was, and the search state keeps no share of it.
TEST(AStarPathSearchTest, APathOutlivesItsSearchObjectUnchanged) {
  auto map = DrawMap({".....", "####.", "####.", "####.", "####."});
  NodeList path, smoothed;
  std::string pathText;
  {
    AStarPath astar(map);
    path = Search(astar, {0, 0}, {4, 4}, false, false);
    pathText = Text(Cells(path));
    EXPECT_TRUE(astar.aStarPathWriteData.moveList.empty());
    smoothed = Search(astar, {0, 0}, {4, 4}, true, false);
    Search(astar, {4, 4}, {0, 0}, false, false);
  }
  EXPECT_EQ(pathText, "(1,0)(2,0)(3,0)(4,1)(4,2)(4,3)(4,4)");
  EXPECT_EQ(Text(Cells(path)), pathText);
  EXPECT_EQ(path.back().G, 74);
  EXPECT_EQ(Text(Cells(smoothed)), "(1,0)(4,1)(4,4)");
}

// A serpentine of 1024 × 1024 cells whose one path runs about half a million cells: the nodes
// are let go without a call per parent, which would run out of stack.
TEST(AStarPathSearchTest, APathOfHalfAMillionCellsIsLetGo) {
  constexpr int32_t side = 1024;
  std::string walk(static_cast<size_t>(side) * side, '0');
  for (int32_t y = 1; y < side; y += 2)
    for (int32_t x = 0; x < side; ++x)
      if (x != ((y / 2) % 2 == 0 ? side - 1 : 0)) walk[static_cast<size_t>(y) * side + x] = '1';
  auto map = std::make_shared<Map>(side, side, 10, 10, walk, "", "", false);
  AStarPath astar(map);
  {
    const NodeList path = Search(astar, {0, 0}, {0, side - 1}, false, false);
    EXPECT_GT(path.size(), 500000u);
  }
  // The next search proper lets go of the search state's hold: a wall goal replaced by (4, 0).
  EXPECT_EQ(Text(Cells(Search(astar, {0, 0}, {5, 1}, false, false))), "(1,0)(2,0)(3,0)(4,0)");
}

TEST(AStarPathSearchTest, AWalledGoalStaysEmptyAfterASuccess) {
  auto map = DrawMap({"..#..", "..#..", "..#.."});
  AStarPath astar(map);
  EXPECT_EQ(Search(astar, {0, 0}, {1, 2}, false, false).size(), 1u);
  EXPECT_EQ(Text(Cells(Search(astar, {0, 2}, {1, 0}, false, false))), "(1,0)");
  EXPECT_TRUE(Search(astar, {0, 1}, {4, 1}, false, false).empty());
  EXPECT_EQ(astar.aStarPathWriteData.lastNode, nullptr);
  EXPECT_TRUE(Search(astar, {0, 1}, {4, 1}, true, false).empty());
}

TEST(AStarPathSearchTest, AStartOutsideTheGridStillSearches) {
  auto map = DrawMap({"...", ".#.", "..."});
  AStarPath astar(map);
  auto lock = astar.Lock();
  // One cell left of the grid: the search steps in from there.
  const NodeList near = astar.GetPathList({-15, 15, 0}, At(2, 1), false, false);
  EXPECT_EQ(Text(Cells(near)), "(0,1)(1,2)(2,1)");
  EXPECT_EQ(Text(Cells(near)), Text(Testing::ListScanSearch(*map).Path({-1, 1}, {2, 1}, false, false)));
  // Far outside: nothing is reachable, and neither the straight test nor the replacement walk
  // counts its way across the distance.
  EXPECT_TRUE(astar.GetPathList({-3e9f, 15, 0}, At(2, 1), false, false).empty());
  EXPECT_TRUE(astar.GetPathList({std::nanf(""), 15, 0}, At(2, 1), false, false).empty());
  map->SetMapData(2, 1, 1);
  EXPECT_TRUE(astar.GetPathList({-3e9f, 15, 0}, At(2, 1), false, false).empty());
}

TEST(AStarPathSearchTest, AnInterruptStopsTheRunningSearchButNotTheNextOne) {
  auto map = DrawMap({".....", ".###.", "....."});
  AStarPath astar(map);
  // Raised once the search has begun: its straight test is where the interrupt lands.
  VEYRUN_HOTFIX_FILL(&AStarPath::HasBarrier, [](const AStarPath* self, const Node&, const Node&, bool) {
    const_cast<AStarPath*>(self)->Interrapt();
    return true;
  });
  EXPECT_TRUE(Search(astar, {0, 1}, {4, 1}, false, false).empty());
  EXPECT_TRUE(astar.interrapted.load());
  VEYRUN_HOTFIX_FILL(&AStarPath::HasBarrier, nullptr);

  astar.Interrapt();
  EXPECT_EQ(Search(astar, {0, 1}, {4, 1}, false, false).size(), 4u) << "a flag raised before is cleared";
  EXPECT_FALSE(astar.interrapted.load());
}

// The benchmark's measure of work: cells put in the open set and taken from it, the start and
// the goal included, counted by hand; a query answered without a search counts nothing.
TEST(AStarPathSearchTest, TheLastSearchCountsTheCellsItOpenedAndTook) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    Cell from, to;
    uint32_t pushed, taken;
  } cases[] = {
      // Start, (0,0), (0,2), (1,2), (1,0), (2,2), (2,0), then the goal (2,1) at F 28.
      {"the open set runs empty with the goal", {"...", ".#.", "..."}, {0, 1}, {2, 1}, 8, 8},
      // (2,2) and (2,0) at F 25 also open (3,2), (3,1) and (3,0), still open when the goal is taken.
      {"three cells left open", {"....", ".#..", "...."}, {0, 1}, {2, 1}, 11, 8},
      {"the straight line", {"...", ".#.", "..."}, {0, 0}, {2, 0}, 0, 0},
      {"the start's cell", {"...", ".#.", "..."}, {0, 1}, {0, 1}, 0, 0},
  };
  for (const auto& c : cases) {
    auto map = DrawMap(c.rows);
    AStarPath astar(map);
    // A search before leaves counts that the next query must not show.
    ASSERT_FALSE(Search(astar, {0, 1}, {2, 1}, false, false).empty());
    Search(astar, c.from, c.to, false, false);
    EXPECT_EQ(astar.aStarPathWriteData.scratch->last.pushed, c.pushed) << c.what;
    EXPECT_EQ(astar.aStarPathWriteData.scratch->last.taken, c.taken) << c.what;
  }
}

// The real search against the rules written out literally, node for node, on seeded grids with
// blocks, run-time values, fog and goals of every kind.
TEST(AStarPathSearchTest, AgreesWithTheListScanOnSeededGrids) {
  std::mt19937 random(20261229);
  int compared = 0, nonEmpty = 0;
  for (int grid = 0; grid < 60; ++grid) {
    const int w = 4 + static_cast<int>(random() % 24), h = 4 + static_cast<int>(random() % 24);
    const int percent = static_cast<int>(random() % 45);
    std::string walk, fog;
    for (int i = 0; i < w * h; ++i)
      walk += random() % 100 < static_cast<unsigned>(percent) ? '1' : "0023"[random() % 4];
    for (int i = 0; i < w * h / 10; ++i)
      fog += std::to_string(1 + random() % 3) + "|" + std::to_string(random() % w) + "|" +
             std::to_string(random() % h) + "#";
    auto map = std::make_shared<Map>(w, h, 10, 10, walk, fog, "", false);
    ASSERT_TRUE(map->IsLoadFinish());
    if (grid % 3 == 0) map->UpdateFog(2);
    AStarPath astar(map);
    Testing::ListScanSearch reference(*map);
    for (int query = 0; query < 25; ++query) {
      const Cell from{static_cast<int32_t>(random() % w), static_cast<int32_t>(random() % h)};
      const Cell to{static_cast<int32_t>(random() % w), static_cast<int32_t>(random() % h)};
      const bool removeExtra = random() % 2, checkFog = random() % 2;
      const auto expected = reference.Path(from, to, removeExtra, checkFog);
      EXPECT_EQ(Text(Cells(Search(astar, from, to, removeExtra, checkFog))), Text(expected))
          << "grid " << grid << " from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
      // The same work, too: the benchmark's expansion counts stand for the rules' own.
      EXPECT_EQ(astar.aStarPathWriteData.scratch->last.pushed, reference.pushed) << "grid " << grid;
      EXPECT_EQ(astar.aStarPathWriteData.scratch->last.taken, reference.taken) << "grid " << grid;
      ++compared;
      nonEmpty += expected.size() > 1;
    }
  }
  EXPECT_GT(nonEmpty, compared / 4) << "the seeded grids must exercise real searches";
}

// Rows wider than a word of the search's bit layers, and run-time edits between searches: blocks
// set and cleared cell by cell, whole resets, fog regions opened.
TEST(AStarPathSearchTest, AgreesWithTheListScanOnWideGridsEditedBetweenSearches) {
  std::mt19937 random(77);
  for (int w : {62, 63, 64, 65, 130}) {
    const int h = 5 + static_cast<int>(random() % 20);
    std::string walk, fog;
    for (int i = 0; i < w * h; ++i) walk += random() % 100 < 25 ? '1' : '0';
    for (int i = 0; i < w * h / 8; ++i)
      fog += std::to_string(1 + random() % 4) + "|" + std::to_string(random() % w) + "|" +
             std::to_string(random() % h) + "#";
    auto map = std::make_shared<Map>(w, h, 10, 10, walk, fog, "", false);
    AStarPath astar(map);
    Testing::ListScanSearch reference(*map);
    for (int query = 0; query < 40; ++query) {
      for (int edit = 0; edit < 10; ++edit) {
        const Cell c{static_cast<int32_t>(random() % w), static_cast<int32_t>(random() % h)};
        if (random() % 2)
          astar.AddBlock(c.x, c.y, static_cast<int32_t>(random() % 3));
        else
          astar.RemoveBlock(c.x, c.y);
      }
      if (query % 13 == 12) astar.ResetMapData();
      if (query % 10 == 9) map->UpdateFog(1 + query / 10);
      const Cell from{static_cast<int32_t>(random() % w), static_cast<int32_t>(random() % h)};
      const Cell to{static_cast<int32_t>(random() % w), static_cast<int32_t>(random() % h)};
      const bool checkFog = random() % 2;
      EXPECT_EQ(Text(Cells(Search(astar, from, to, false, checkFog))), Text(reference.Path(from, to, false, checkFog)))
          << "width " << w << " query " << query;
    }
  }
}

}  // namespace
}  // namespace Veyrun::AStarSpace
