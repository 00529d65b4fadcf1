/*
 * Feeds small text maps to the heap-based path search and compares the routes, the parsed sizes,
 * the log and the heap order with values worked out by hand. MapText turns drawn rows into the
 * search's input format, At gives the centre of a cell, and Text flattens an answer into one
 * string to compare. Most tests go through GetPathList, while the re-costing and heap tests drive
 * nodeLogic and BinaryHeaps directly to reach states that a route alone would not show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pathfinding/BinaryHeapsAStar.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {
namespace {

// The map text of `rows` ("." walkable, "#" blocked) with 10-unit cells.
std::string MapText(const std::vector<std::string>& rows) {
  // The width comes from the first row, so rows must not be empty and all need the same length.
  // The tail after the line break makes the tests that use this helper also show that text behind
  // the cells does no harm.
  std::string cells;
  for (const std::string& r : rows)
    for (char c : r) cells += c == '.' ? '0' : '1';
  return "grid:" + std::to_string(rows.front().size()) + "#" + std::to_string(rows.size()) + "#10#10#" + cells +
         "\r\nignored";
}

// Columns run along x and rows along z, with y unused: At(2, 1) is (25, 0, 15).
Engine::Vector3 At(int32_t column, int32_t row) { return {column * 10.0f + 5, 0, row * 10.0f + 5}; }

std::string Text(const std::optional<std::vector<AStarNode*>>& path) {
  // No answer prints as "none" and an empty path as "", so a test can tell the two apart.
  if (!path) return "none";
  std::string text;
  for (const AStarNode* node : *path) text += "(" + std::to_string(node->x) + "," + std::to_string(node->y) + ")";
  return text;
}

TEST(BinaryHeapsAStarTest, ReadsTheFifthPieceAsTheCells) {
  BinaryHeapsAStar astar("label:3#2#10#10#000010");
  EXPECT_EQ(astar.col, 3);
  EXPECT_EQ(astar.row, 2);
  EXPECT_EQ(astar.cellWid, 10);
  EXPECT_EQ(astar.cellHeight, 10);
  // Cells are stored row by row: the 1 in "000010" has index 4 = 1 * 3 + 1, which is column 1 of
  // row 1.
  EXPECT_FALSE(astar.CanMove(At(1, 1)));
  for (Engine::Vector3 p : {At(0, 0), At(1, 0), At(2, 0), At(0, 1), At(2, 1)}) EXPECT_TRUE(astar.CanMove(p));
  EXPECT_FALSE(astar.CanMove(At(3, 0)));
  // A z of -15 is one and a half cells before row 0, so it is outside whether the division
  // truncates or rounds down.
  EXPECT_FALSE(astar.CanMove({5, 0, -15}));
  BinaryHeapsAStar trailing("a:3##2#10#10#000010:more");
  EXPECT_EQ(trailing.col, 3) << "empty pieces dropped, a second \":\" ends the part";
  EXPECT_FALSE(trailing.CanMove(At(1, 1)));
}

TEST(BinaryHeapsAStarTest, UnreadableTextGivesNoPath) {
  const struct {
    const char* text;
    const char* log;
  } cases[] = {
      {"3#2#10#10#000000", "no \":\""},
      {"a:3#2#10#000000", "4 pieces, five needed"},
      {"a:3#2#10#10#00000", "cells shorter than 6"},
      {"a:3#x#10#10#000000", "size \"x\" is not a positive integer"},
      {"a:3#2#0#10#000000", "size \"0\" is not a positive integer"},
  };
  for (const auto& c : cases) {
    // Must exist before the search object, because the complaint is logged while the constructor
    // reads the text.
    Engine::LogRecorder log;
    BinaryHeapsAStar astar(c.text);
    EXPECT_TRUE(log.Contains(c.log)) << c.text;
    EXPECT_EQ(Text(astar.GetPathList(At(0, 0), At(1, 0))), "none") << c.text;
    EXPECT_FALSE(astar.CanMove(At(0, 0)));
  }
}

TEST(BinaryHeapsAStarTest, Routes) {
  // Routes include the start cell, so a goal in the start's own cell gives one node: (19, 0, 11)
  // falls in column 1, row 1, like the start.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    Engine::Vector3 from, to;
    const char* route;
  } cases[] = {
      {"goal in the start cell", {"...", "..."}, At(1, 1), {19, 0, 11}, "(1,1)"},
      {"straight neighbours first: down before right", {"...", "..."}, At(0, 0), At(1, 1), "(0,0)(1,1)"},
      {"no corner cut", {".#", ".."}, At(0, 0), At(1, 1), "(0,0)(0,1)(1,1)"},
      {"no diagonal between two blocks", {".#", "#."}, At(0, 0), At(1, 1), "none"},
      {"blocked goal", {"..#"}, At(0, 0), At(2, 0), "none"},
      {"blocked start", {"#.."}, At(0, 0), At(2, 0), "none"},
      {"goal outside", {"..."}, At(0, 0), At(3, 0), "none"},
      {"start outside", {"..."}, At(-2, 0), At(2, 0), "none"},
      {"unreachable", {"..#..", "..#.."}, At(0, 0), At(4, 1), "none"},
      {"around a wall, never past its corners",
       {".....", ".###.", "....."},
       At(0, 1),
       At(4, 1),
       "(0,1)(0,0)(1,0)(2,0)(3,0)(4,0)(4,1)"},
  };
  for (const auto& c : cases) {
    BinaryHeapsAStar astar(MapText(c.rows));
    EXPECT_EQ(Text(astar.GetPathList(c.from, c.to)), c.route) << c.what;
  }
}

TEST(BinaryHeapsAStarTest, TheGoalMayBeTheLastOpenNode) {
  // A corridor: every step opens exactly one node, so the heap is empty once the goal closes.
  BinaryHeapsAStar astar(MapText({"....", "###.", "...."}));
  EXPECT_EQ(Text(astar.GetPathList(At(0, 0), At(0, 2))), "(0,0)(1,0)(2,0)(3,0)(3,1)(3,2)(2,2)(1,2)(0,2)");
  EXPECT_TRUE(astar.openList.empty());
  // The goal is closed before the search ends, so an empty heap at that moment must not be taken
  // for failure.
  EXPECT_EQ(astar.closeList.back(), astar.endNode);
}

TEST(BinaryHeapsAStarTest, AReCostedNodeKeepsTheCheaperParentAndItsHeapPlace) {
  BinaryHeapsAStar astar(MapText({"....", "....", "...."}));
  astar.reset();
  // The row comes first: on this map of 4 columns and 3 rows, (0, 3) is the last cell of the top
  // row.
  astar.endNode = astar.NodeAt(0, 3);
  AStarNode& far = *astar.NodeAt(2, 0);
  AStarNode& near = *astar.NodeAt(1, 1);
  AStarNode& node = *astar.NodeAt(1, 2);
  far.g = 50;
  near.g = 10;
  astar.nodeLogic(*astar.NodeAt(0, 0), far, 5);  // some other open nodes
  astar.nodeLogic(*astar.NodeAt(0, 1), far, 6);
  astar.nodeLogic(node, far, 14);
  // The parent's 50 plus the step of 14.
  EXPECT_EQ(node.g, 64);
  EXPECT_EQ(node.parentNode, &far);
  EXPECT_EQ(astar.openList.back(), &node);
  // The cheaper parent gives g = 10 + 14 = 24. The goal is one row and one column away, an
  // estimate of 20, so f drops from 84 to 44 and the node has to move up from the back of the
  // heap.
  astar.nodeLogic(node, near, 14);
  EXPECT_EQ(node.g, 24);
  EXPECT_EQ(node.f, 24 + 20);
  EXPECT_EQ(node.parentNode, &near);
  EXPECT_EQ(BinaryHeaps::removeFirstNode(astar.openList), &node) << "sifted up to the top";
  astar.nodeLogic(node, far, 1);  // no longer open: closed nodes are ignored, open ones only cheaper
  EXPECT_EQ(node.parentNode, &near);

  // Ends where the cheaper route leads: (2, 0) through (1, 1), not the first discovery.
  BinaryHeapsAStar search(MapText({"...", ".#.", "..."}));
  EXPECT_EQ(Text(search.GetPathList(At(0, 2), At(2, 0))), "(0,2)(0,1)(0,0)(1,0)(2,0)");
}

TEST(BinaryHeapsAStarTest, HeapTiesKeepTheParentAboveAndTakeTheLeftChild) {
  std::vector<AStarNode> nodes;
  // The heap holds pointers into this vector, so all nodes are added before the first address is
  // taken; growing it later would leave those pointers dangling.
  for (int i = 0; i < 6; ++i) nodes.emplace_back(i, 0, 0);
  const int f[] = {5, 7, 7, 9, 9, 5};
  for (int i = 0; i < 6; ++i) nodes[i].f = f[i];
  std::vector<AStarNode*> heap;
  for (AStarNode& node : nodes) BinaryHeaps::addNewNode(heap, &node);
  EXPECT_EQ(heap[0], &nodes[0]) << "an equal f does not rise above its parent";
  // nodes[5] (f 5) enters at index 5, swaps with its parent nodes[2] (f 7) at index 2, and stops
  // below nodes[0], whose f is equal.
  EXPECT_EQ(heap[2], &nodes[5]);
  EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), &nodes[0]);
  // The last node (f 7, nodes[2]) moves to the top; children nodes[1] (7) and nodes[5] (5).
  EXPECT_EQ(heap[0], &nodes[5]);
  EXPECT_EQ(BinaryHeaps::removeFirstNode(heap), &nodes[5]);
  // nodes[4] (9) moved to the top had children nodes[1] and nodes[2], both 7: the left one rose;
  // below it, an only child equal to it (nodes[3], 9) is swapped up too.
  EXPECT_EQ(heap[0], &nodes[1]);
  EXPECT_EQ(heap[1], &nodes[3]);
  EXPECT_EQ(heap[3], &nodes[4]);
  // Drains the heap until removeFirstNode returns null for an empty one.
  std::vector<int> rest;
  while (AStarNode* node = BinaryHeaps::removeFirstNode(heap)) rest.push_back(node->f);
  EXPECT_EQ(rest, (std::vector<int>{7, 7, 9, 9}));
}

TEST(BinaryHeapsAStarTest, RemoveDataOnlyRestoresCellsWalkableAsRead) {
  BinaryHeapsAStar astar(MapText({"..#"}));
  // Blocks column 1 by hand although it was read as walkable. This is what makes the first query
  // fail, since AddData leaves column 0 walkable.
  astar.astarMapArr[1].type = 1;
  astar.AddData(At(0, 0));
  EXPECT_TRUE(astar.CanMove(At(0, 0)));
  EXPECT_EQ(Text(astar.GetPathList(At(0, 0), At(1, 0))), "none");
  astar.UpdateMapData(At(1, 0), At(0, 0));
  EXPECT_EQ(Text(astar.GetPathList(At(0, 0), At(1, 0))), "(0,0)(1,0)");
  // Column 2 was "#" in the text, so removing data there must not open it.
  astar.RemoveData(At(2, 0));
  EXPECT_FALSE(astar.CanMove(At(2, 0)));
  astar.RemoveData(At(9, 9));
  astar.Cleanup();
  EXPECT_EQ(Text(astar.GetPathList(At(0, 0), At(1, 0))), "none");
}

}  // namespace
}  // namespace Veyrun::AStarSpace
