#pragma once
// The coarse stage of long routes: a graph of regions read from a map's mesh line, one waypoint
// cell per region with the ids of the regions reachable from it (links are one-way as written),
// searched by an A* over the links. It also finds the waypoint nearest a cell and tells whether a
// straight line will do.
//
// Mesh line: entries joined by "#", each "x|y|id|link|link…" of decimal integers. A line with an
// entry of fewer than three numbers, a field that is no integer, an id listed twice or a waypoint
// off the grid is rejected whole (logged): the map then has no regions and is searched by grid alone.
//
// One region search at a time: the caller holds `Lock()`. The waypoint nodes' search fields are
// overwritten by every search, so the routes handed out are copies; a waypoint's `Paraent` is
// the index in `nodes` of the region it was reached from.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace {

class MeshNode : public Node {
 public:
  MeshNode() = default;
  MeshNode(int32_t x, int32_t y) : Node(x, y) {}
  // x, y, id, then the links in order; an empty entry changes nothing. False (node unchanged)
  // when a field is no integer or there are fewer than three.
  bool Update(const std::string& data);

  int32_t id = 0;
  std::vector<int32_t> linkNodeIds;
};

struct MeshPathWriteData {
  std::mutex mutex;
  std::shared_ptr<MeshNode> startNode;
  std::shared_ptr<MeshNode> endNode;
  std::shared_ptr<MeshNode> lastNode;
  std::vector<std::shared_ptr<MeshNode>> openList;
  NodeList moveList;
  // Searches running now and the times one began while another ran (never, under the lock).
  std::atomic<int32_t> searching{0};
  std::atomic<int32_t> overlaps{0};
};

class MeshNavigation {
 public:
  MeshNavigation(const std::string& meshData, std::shared_ptr<Map> mapData);

  std::unique_lock<std::mutex> Lock() { return std::unique_lock(aStarPathWriteData.mutex); }
  // The coarse route between two planar positions: [start, goal] cells for a clear line, the
  // two waypoints when directly linked, else the region search's route (waypoints from start to
  // goal region). An empty list with fewer than two regions or no route; none for one cell, no
  // usable waypoint near an end, or both ends nearest one waypoint. The caller holds Lock().
  std::optional<NodeList> GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog,
                                      bool removeExtra);
  // The usable waypoint nearest `node` by squared cell distance, first in graph order on a tie.
  std::shared_ptr<MeshNode> GetNearestNode(const Node& node, bool checkFog) const;
  bool IsCanGoto(const Node& node, bool checkFog) const;
  bool HasBarrier(const Node& startN, const Node& endN, bool checkFog) const;
  NodePtr CheckEndNode(const Node& startNode, const Node& node, bool checkFog) const;

  std::shared_ptr<Map> mapData;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  // The graph in the order the entries were read.
  std::vector<std::shared_ptr<MeshNode>> nodes;
  MeshPathWriteData aStarPathWriteData;

 private:
  void Find(const std::shared_ptr<MeshNode>& start, const std::shared_ptr<MeshNode>& end, bool checkFog,
            bool removeExtra);
  std::shared_ptr<MeshNode> Region(int32_t id) const;

  std::unordered_map<int32_t, size_t> byId_;
};

}  // namespace Veyrun::AStarSpace
