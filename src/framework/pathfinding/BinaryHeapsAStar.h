#pragma once
// A second, self-contained grid path finder that no scene builds: it reads its own one-line map
// text, keeps one node per cell for its whole life, and runs an A* whose open set is a binary
// min-heap on integer costs (10 straight, 14 diagonal, Manhattan estimate times 10). Open nodes
// are re-costed when a cheaper route reaches them; diagonals never cut a blocked corner; the
// result runs from the start to the goal, both included. No fog, no replacement goal, no threads.
//
// Map text: the first line, its part after the first ":" (up to any second ":"), split on "#"
// with empty pieces dropped: columns, rows, cell width, cell height, then the cells, row by row,
// "0" walkable and anything else blocked. Text that cannot be read leaves an empty grid (logged):
// no position is walkable and every search answers none.
//
// Positions are on the ground plane: the column is trunc(x / cellWid), the row trunc(z / cellHeight).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace {

class AStarNode {
 public:
  AStarNode(int32_t _x, int32_t _y, int32_t t) : x(_x), y(_y), type(t) {}
  // No set, no parent, costs 0.
  void reset();

  int32_t x = 0;
  int32_t y = 0;
  int32_t type = 0;    // 0 walkable, 1 blocked
  int32_t inList = 0;  // 0 none, 1 open, 2 closed
  AStarNode* parentNode = nullptr;
  int32_t g = 0;
  int32_t h = 0;
  int32_t f = 0;
  // The node's list index while it is in a heap.
  int32_t heapIndex = -1;
  // The search that last reset the node; a node of an older search reads as reset.
  uint32_t searchStamp = 0;
};

// A list used as a binary min-heap on `f`; heap position p is list index p - 1.
class BinaryHeaps {
 public:
  // Appends and sifts up; a node equal to its parent stays below it.
  static void addNewNode(std::vector<AStarNode*>& arr, AStarNode* node);
  // Removes and returns the smallest; the left child wins a tie when sifting down. Null when empty.
  static AStarNode* removeFirstNode(std::vector<AStarNode*>& arr);
  // Restores the heap after `node`'s f dropped.
  static void siftUp(std::vector<AStarNode*>& arr, AStarNode* node);
};

class BinaryHeapsAStar {
 public:
  explicit BinaryHeapsAStar(const std::string& str);

  // The route between the two positions' cells, start and goal included; none when the goal is
  // outside or blocked, the start blocked or outside, or the goal unreachable.
  std::optional<std::vector<AStarNode*>> GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos);
  std::optional<std::vector<AStarNode*>> wayfinding(int32_t startY, int32_t startX, int32_t endY, int32_t endX);
  bool CanMove(Engine::Vector3 nowPos) const;
  bool CanInitMove(Engine::Vector3 nowPos) const;
  bool CanGo(const AStarNode& node) const;
  bool IsSamePoint(Engine::Vector3 nowPos, Engine::Vector3 targetPos) const;
  bool CheckOpenPoint(Engine::Vector3 targetPos) const;
  // Does nothing.
  void AddData(Engine::Vector3 nowPos);
  // Makes the cell walkable again when it was walkable as read.
  void RemoveData(Engine::Vector3 nowPos);
  void UpdateMapData(Engine::Vector3 nowPos, Engine::Vector3 targetPos);
  int32_t getH(const AStarNode& node) const;
  void nodeLogic(AStarNode& node, AStarNode& centerNode, int32_t addG);
  void getAroundNode(AStarNode& centerNode, bool aspect);
  // New empty lists; every node reads as reset (lazily, as the next search reaches it).
  void reset();
  void Cleanup();

  // The node at (row, column), or null outside the grid.
  AStarNode* NodeAt(int32_t r, int32_t c);

  int32_t row = 0;
  int32_t col = 0;
  int32_t cellWid = 0;
  int32_t cellHeight = 0;
  std::vector<int32_t> mapArr;             // row-major cell types as read
  std::vector<AStarNode> astarMapArr;      // row-major current nodes
  std::vector<AStarNode> initAstarMapArr;  // row-major nodes as read
  AStarNode* startNode = nullptr;
  AStarNode* endNode = nullptr;
  AStarNode* nowNode = nullptr;
  std::vector<AStarNode*> openList;
  std::vector<AStarNode*> closeList;

 private:
  bool Cell(Engine::Vector3 position, int32_t& r, int32_t& c) const;
  AStarNode& Fresh(AStarNode& node);

  uint32_t stamp_ = 0;
};

}  // namespace Veyrun::AStarSpace
