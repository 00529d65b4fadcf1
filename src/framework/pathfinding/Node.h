#pragma once
// A cell as a path search sees it, and the path a search answers: a list of nodes in walking
// order (the start cell not in it; empty means stay). Each node of a result carries the walk
// value its cell had when the path was made (`mapInfo`).
//
// The nodes of a path the grid search made share one allocation: holding any of them keeps the
// whole path alive, and `Paraent` inside the path is a pointer that owns nothing (the first
// node's owns the start). So walk parents from a node you hold; a parent pointer copied out
// alone does not keep its node.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MathTypes.h"

namespace Veyrun::AStarSpace {

class Map;

class Node {
 public:
  Node() = default;
  Node(int32_t x, int32_t y) : X(x), Y(y) {}
  virtual ~Node() = default;

  // x = X * width (+ width / 2 centred), y = Y * height * heightMultiply (the row's lower edge
  // even when centred), z = 0.
  Engine::Vector3 GetCellPosition(int32_t width, int32_t height, bool center, float heightMultiply) const;
  // |X difference| + |Y difference|.
  int32_t GetDistance(const Node& node) const;

  bool SameCell(const Node& other) const { return X == other.X && Y == other.Y; }

  int32_t X = 0;
  int32_t Y = 0;
  double H = 0;
  double G = 0;
  double F = 0;
  std::shared_ptr<Node> Paraent;
  int32_t mapInfo = 0;
  bool inOpen = false;
  bool inClose = false;
};

using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr>;

// A copy of `path` whose nodes belong to it alone (values copied, no parents).
NodeList CopyPath(const NodeList& path);

// The first walkable cell on the greedy line from `goal` toward `start`, or the start's cell.
NodePtr ReplacementGoal(const Map& map, const Node& start, const Node& goal, bool checkFog);

// Drops what a straight walk skips: from each anchor, front first, the farthest later node in
// clear line of it (closed fog always blocks) removes the nodes between them. The first node stays.
void SmoothPath(const Map& map, NodeList& path);

}  // namespace Veyrun::AStarSpace
