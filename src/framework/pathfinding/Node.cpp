/*
 * Supplies the cell arithmetic of nodes and the two path helpers shared by the region and grid
 * stages, both of which leave the walkability tests to Map.
 */
#include "framework/pathfinding/Node.h"

#include <cstdlib>

#include "base/HotFix.h"
#include "framework/pathfinding/Map.h"

namespace Veyrun::AStarSpace {

Engine::Vector3 Node::GetCellPosition(int32_t width, int32_t height, bool center, float heightMultiply) const {
  VEYRUN_HOTFIX(&Node::GetCellPosition, this, width, height, center, heightMultiply);
  // The half cell is an integer division: X = 3 with width 5 gives 15 + 2 = 17.
  const int32_t x = X * width + (center ? width / 2 : 0);
  return {static_cast<float>(x), static_cast<float>(Y * height) * heightMultiply, 0};
}

int32_t Node::GetDistance(const Node& node) const {
  VEYRUN_HOTFIX(&Node::GetDistance, this, node);
  return std::abs(X - node.X) + std::abs(Y - node.Y);
}

Node Detached(const Node& node) {
  Node own = node;
  own.Paraent = Node::kNoParent;
  return own;
}

NodePtr ReplacementGoal(const Map& map, const Node& start, const Node& goal, bool checkFog) {
  // Works on copies because WalkTowardStart moves the coordinates it is given.
  int32_t x = goal.X, y = goal.Y;
  map.WalkTowardStart(x, y, start.X, start.Y, checkFog);
  return std::make_shared<Node>(x, y);
}

void SmoothPath(const Map& map, NodeList& path) {
  // The list as the rule edits it is path[0..kept] followed by path[next..]: a drop moves `next`
  // on, and each anchor's successor is moved down once.
  const size_t count = path.size();
  if (count < 3) return;
  size_t kept = 0, next = 1;
  while (next + 1 < count) {
    const Node& anchor = path[kept];
    // Scans from the far end, so the first clear hit drops the most. With five nodes, where node 0
    // sees node 3 but not 4, nodes 0, 3 and 4 remain.
    for (size_t far = count - 1; far > next; --far) {
      if (!map.HasBarrier(anchor.X, anchor.Y, path[far].X, path[far].Y, true)) {
        next = far;
        break;
      }
    }
    // `kept` stays below `next`, so the write never lands on a node still to be read.
    path[++kept] = path[next++];
  }
  while (next < count) path[++kept] = path[next++];
  path.resize(kept + 1);
}

}  // namespace Veyrun::AStarSpace
