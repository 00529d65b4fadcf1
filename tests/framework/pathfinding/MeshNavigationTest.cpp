/*
 * Checks routing over a mesh of waypoints laid on the grid, each written as x|y|id followed by the
 * ids it links to. A request picks the waypoint nearest each end and searches along the links
 * between them, with fog and walls on the grid deciding which can be used. The answer has two
 * kinds of failure, no list at all and an empty list, and the tests keep them apart. GetPathList
 * is called with the mesh lock held, since a search leaves its state in the mesh object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pathfinding/GridText.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {
namespace {

using Testing::At;
using Testing::DrawMap;
using Testing::kWalled;
const char* const kRegions = Testing::kWalledRegions;

// Prints a missing list as "none" and a present but empty one as "empty", so that the route tables
// can tell the two answers apart.
std::string Text(const std::optional<NodeList>& path) {
  if (!path) return "none";
  std::string text;
  for (const Node& node : *path) text += "(" + std::to_string(node.X) + "," + std::to_string(node.Y) + ")";
  return text.empty() ? "empty" : text;
}

std::optional<NodeList> Route(MeshNavigation& mesh, Engine::Vector3 from, Engine::Vector3 to, bool checkFog = true) {
  // The lock lives until the function returns, which covers the whole search. The last argument
  // below leaves smoothing off.
  auto lock = mesh.Lock();
  return mesh.GetPathList(from, to, checkFog, false);
}

TEST(MeshNavigationTest, Routes) {
  // Links run one way. In the row with three numbers, regions 3 and 4 lead towards region 1, but
  // region 1 names no link, so a search starting there finds nothing.
  const Testing::RouteCase cases[] = {
      {"one region: empty", "1|0|1|2", "", At(0, 0), At(0, 4), true, "empty"},
      {"one cell: none", kRegions, "", At(3, 0), At(3, 0), true, "none"},
      {"clear line: both cells, across regions", kRegions, "", At(9, 0), At(9, 4), true, "(9,0)(9,4)"},
      {"search along the links, never through the wall", kRegions, "", At(0, 0), At(0, 4), true,
       "(1,0)(9,1)(9,3)(1,4)"},
      {"directly linked nearest waypoints", kRegions, "", At(9, 0), At(8, 4), true, "(9,1)(9,3)"},
      {"a fogged link target is skipped with checkFog", kRegions, "7|9|1", At(0, 0), At(0, 4), true, "empty"},
      {"and used without", kRegions, "7|9|1", At(0, 0), At(0, 4), false, "(1,0)(9,1)(9,3)(1,4)"},
      {"the nearest waypoint", kRegions, "", At(2, 0), At(9, 4), true, "(1,0)(9,1)(9,3)"},
      // D (1, 4) is nearest once A is skipped, and D leads nowhere.
      {"a fogged waypoint is not the nearest", kRegions, "7|1|0", At(2, 0), At(9, 4), true, "empty"},
      {"no usable waypoint: none", "1|0|1|2#9|1|2", "7|1|0#7|9|1", At(0, 0), At(0, 4), true, "none"},
      {"both ends nearest one waypoint: none", "1|0|1#9|0|2", "", At(0, 1), At(0, 3), true, "none"},
      {"a region of three numbers leads nowhere", "1|0|1#9|3|3|1#1|4|4|3", "", At(0, 0), At(0, 4), true, "empty"},
      {"a blocked goal is replaced toward the start", kRegions, "", At(0, 0), At(4, 2), true, "(0,0)(3,1)"},
  };
  for (const auto& c : cases) {
    auto map = DrawMap(kWalled, c.fog);
    MeshNavigation mesh(c.mesh, map);
    EXPECT_EQ(Text(Route(mesh, c.from, c.to, c.checkFog)), c.route) << c.what;
  }
}

TEST(MeshNavigationTest, LinkedWaypointsNeedNoSearchAndAFailedSearchStaysEmpty) {
  auto map = DrawMap(kWalled);
  MeshNavigation mesh(kRegions, map);
  EXPECT_EQ(Text(Route(mesh, At(9, 0), At(8, 4))), "(9,1)(9,3)");
  EXPECT_EQ(mesh.aStarPathWriteData.endNode, nullptr) << "no region search ran";

  // A successful search runs before the failing one, so a route left over from it would show up in
  // the next answer.
  EXPECT_EQ(Text(Route(mesh, At(0, 0), At(0, 4))), "(1,0)(9,1)(9,3)(1,4)");
  map->SetMapData(9, 2, 1);  // closes the gap: B no longer sees C
  EXPECT_EQ(Text(Route(mesh, At(0, 0), At(0, 4))), "empty");
  EXPECT_EQ(mesh.aStarPathWriteData.lastNode, nullptr);
}

TEST(MeshNavigationTest, SmoothingUsesTheGridRule) {
  // A (0, 0) → B (0, 3) → C (2, 3); the start's line to the goal is blocked at (2, 2), A sees C.
  auto map = DrawMap({".....", ".....", "..#.#", "....."});
  MeshNavigation mesh("0|0|1|2#0|3|2|3#2|3|3", map);
  // Taken here because Route always passes false for smoothing; it stays held over both calls.
  auto lock = mesh.Lock();
  EXPECT_EQ(Text(mesh.GetPathList(At(0, 1), At(3, 3), true, false)), "(0,0)(0,3)(2,3)");
  EXPECT_EQ(Text(mesh.GetPathList(At(0, 1), At(3, 3), true, true)), "(0,0)(2,3)");
}

TEST(MeshNavigationTest, NodesReadTheirEntries) {
  MeshNode node;
  ASSERT_TRUE(node.Update("3|4|1|2|5"));
  EXPECT_EQ(node.X, 3);
  EXPECT_EQ(node.Y, 4);
  EXPECT_EQ(node.id, 1);
  EXPECT_EQ(node.linkNodeIds, (std::vector<int32_t>{2, 5}));
  // An empty entry counts as success and keeps the old values, unlike a short or non-numeric one,
  // which is refused.
  EXPECT_TRUE(node.Update(""));
  EXPECT_EQ(node.id, 1) << "an empty entry changes nothing";
  EXPECT_FALSE(node.Update("3|4"));
  EXPECT_FALSE(node.Update("3|x|1"));
}

TEST(MeshNavigationTest, AMalformedMeshLineIsRejectedWhole) {
  const struct {
    const char* mesh;
    const char* log;
  } cases[] = {
      {"1|0|1|2#9|1", "entry 1 (9|1): not three or more integers"},
      {"1|0|1|2#9|1|2|a", "entry 1 (9|1|2|a): not three or more integers"},
      {"1|0|1#9|1|1", "region 1 listed twice"},
      {"1|0|1#10|1|2", "waypoint off the grid"},
      {"1|0|1#1|-1|2", "waypoint off the grid"},
  };
  // The first entry is sound in each row, so an empty node list shows that one bad entry discards
  // the others too. Entries are numbered from 0 in the messages, and column 10 is just past the
  // last column, 9.
  for (const auto& c : cases) {
    Engine::LogRecorder log;
    MeshNavigation mesh(c.mesh, DrawMap(kWalled));
    EXPECT_TRUE(mesh.nodes.empty()) << c.mesh;
    EXPECT_TRUE(log.Contains(c.log)) << c.mesh;
    EXPECT_EQ(Text(Route(mesh, At(0, 0), At(0, 4))), "empty") << "the map is searched by grid alone";
  }
}

}  // namespace
}  // namespace Veyrun::AStarSpace
