#pragma once
// A cell as a path search sees it, and the path a search answers: a list of nodes in walking
// order (the start cell not in it; empty means stay). Each node of a result carries the walk
// value its cell had when the path was made (`mapInfo`).
//
// A path is one block of node values that its holder owns: copying the list copies the nodes,
// and nothing in it points anywhere. A node's parent is an index into the nodes its search works
// over (the region graph's list), so it can name a wrong node at worst, never freed memory; the
// nodes of a path have none, since the path's own order already runs from each node's parent.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace {

class Map;

class Node {
 public:
  static constexpr int32_t kNoParent = -1;

  Node() = default;
  Node(int32_t x, int32_t y) : X(x), Y(y) {}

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
  // The node the search reached this one from, as its index among the nodes that search works
  // over; kNoParent for none.
  int32_t Paraent = kNoParent;
  int32_t mapInfo = 0;
  bool inOpen = false;
  bool inClose = false;
};

using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<Node>;

// `node`'s values without its parent, for a list of its own.
Node Detached(const Node& node);

// The first walkable cell on the greedy line from `goal` toward `start`, or the start's cell.
NodePtr ReplacementGoal(const Map& map, const Node& start, const Node& goal, bool checkFog);

// Drops what a straight walk skips: from each anchor, front first, the farthest later node in
// clear line of it (closed fog always blocks) removes the nodes between them. The first node
// stays. Each node is moved once, however much is dropped.
void SmoothPath(const Map& map, NodeList& path);

}  // namespace Veyrun::AStarSpace
