#pragma once
// One cell of the battle grid as a node of the path search, and the path a search answers:
// a chain of cells from the mover's cell to its target's.

#include <cstdint>
#include <memory>

namespace Veyrun {

class BattleV2;

class AstarNode {
 public:
  AstarNode(int32_t x, int32_t y);

  int32_t f() const { return g + h; }
  // Forgets the occupancy and the search values; a hole stays a hole.
  void Clear();
  // Lower f first; at equal f the node with the lower g. Equal f and g count as greater, so a
  // walk that replaces its best whenever best > q ends on the later of two equal nodes.
  bool operator>(const AstarNode& other) const;
  bool operator<(const AstarNode& other) const;
  // Octile distance with steps of 10 and 14.
  int32_t Distance(const AstarNode& other) const;
  // The same toward a cell; the differences are taken in single precision and truncated.
  int32_t Distance(const BattleV2& v) const;

  int32_t x = 0;
  int32_t y = 0;
  // Camp standing on the cell after the last occupancy pass; 0 = free.
  int32_t tempCamp = 0;
  // The fighter standing here is an assassin (never set for the extra cells of a big body).
  bool ifTuXi = false;
  // Hole: nobody stands on it or passes through it.
  bool ifDong = false;
  int32_t g = 0;
  int32_t h = 0;
  // Cost of the step into this node from the node being expanded: 10 straight, 14 diagonal.
  int32_t j = 0;
  // Predecessor on the best path found; a node of the same mesh, or null.
  AstarNode* lastNode = nullptr;
};

struct PathNode {
  PathNode(int32_t x, int32_t y) : x(x), y(y) {}

  int32_t x = 0;
  int32_t y = 0;
  std::unique_ptr<PathNode> next;
};

struct NavPath {
  // The mover's own cell; `next` leads cell by cell to the goal.
  std::unique_ptr<PathNode> start;
};

}  // namespace Veyrun
