/*
 * Reads a map text into a grid of nodes and runs A* searches over it. Each search advances a stamp
 * instead of clearing the grid, and a node is reset when the search first touches it. The main
 * loop takes the cheapest open node, closes it and offers its neighbours to nodeLogic, which opens
 * them or lowers their cost. Heap moves keep every open node's heapIndex in step with its slot,
 * which is how a re-costed node is found. Returned routes point into the node array, so Cleanup
 * invalidates them and the next search may rewrite their costs and parents.
 */
#include "framework/pathfinding/BinaryHeapsAStar.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {

namespace {

// Slot and heapIndex are written together because siftUp trusts heapIndex to locate a node.
void Place(std::vector<AStarNode*>& arr, size_t index, AStarNode* node) {
  arr[index] = node;
  node->heapIndex = static_cast<int32_t>(index);
}

// Heap positions from 1.
void SiftUpFrom(std::vector<AStarNode*>& arr, size_t position) {
  // The node is held aside while costlier parents slide down into the gap, then written once where
  // it ends up. From position 5 the parents are positions 2 and 1, list indexes 1 and 0.
  AStarNode* node = arr[position - 1];
  while (position != 1) {
    const size_t parent = position / 2;
    if (!(node->f < arr[parent - 1]->f)) break;
    Place(arr, position - 1, arr[parent - 1]);
    position = parent;
  }
  Place(arr, position - 1, node);
}

}  // namespace

void AStarNode::reset() {
  VEYRUN_HOTFIX(&AStarNode::reset, this);
  inList = 0;
  parentNode = nullptr;
  g = h = f = 0;
  heapIndex = -1;
}

void BinaryHeaps::addNewNode(std::vector<AStarNode*>& arr, AStarNode* node) {
  arr.push_back(node);
  SiftUpFrom(arr, arr.size());
}

void BinaryHeaps::siftUp(std::vector<AStarNode*>& arr, AStarNode* node) {
  // An index in range is not enough: the slot must hold this very node, so a node that is not in
  // this heap is ignored.
  if (node->heapIndex < 0 || static_cast<size_t>(node->heapIndex) >= arr.size() || arr[node->heapIndex] != node) return;
  SiftUpFrom(arr, static_cast<size_t>(node->heapIndex) + 1);
}

AStarNode* BinaryHeaps::removeFirstNode(std::vector<AStarNode*>& arr) {
  if (arr.empty()) return nullptr;
  AStarNode* first = arr.front();
  first->heapIndex = -1;
  // With one or two nodes, at most one is left after the removal, so there is nothing to sift.
  if (arr.size() < 3) {
    arr.erase(arr.begin());
    if (!arr.empty()) arr.front()->heapIndex = 0;
    return first;
  }
  // The last node fills the root, which keeps the list free of gaps, and then sinks to its place.
  Place(arr, 0, arr.back());
  arr.pop_back();
  const size_t n = arr.size();
  size_t p = 1;
  while (true) {
    AStarNode* node = arr[p - 1];
    size_t child;
    // Position p has children 2p and 2p + 1. With n = 4 and p = 2 only the left child exists, at
    // list index 3.
    if (2 * p + 1 > n) {
      if (2 * p > n) break;
      if (node->f < arr[2 * p - 1]->f) break;
      child = 2 * p;
    } else {
      AStarNode* left = arr[2 * p - 1];
      AStarNode* right = arr[2 * p];
      // Both comparisons are strict, so a node equal to its smaller child still moves below it.
      if (node->f < left->f && node->f < right->f) break;
      child = right->f < left->f ? 2 * p + 1 : 2 * p;
    }
    Place(arr, p - 1, arr[child - 1]);
    Place(arr, child - 1, node);
    // Without a right child, the left child just swapped was the last node, so nothing lies below
    // the new position.
    if (2 * p + 1 > n) break;
    p = child;
  }
  return first;
}

BinaryHeapsAStar::BinaryHeapsAStar(const std::string& str) {
  // Every failure is found before the grid is filled, and Cleanup leaves zero rows and columns,
  // which makes all later bounds tests fail.
  auto fail = [&](const std::string& reason) {
    Engine::Debug::LogError("heap path map not read: " + reason);
    Cleanup();
  };
  std::string_view line = str;
  line = line.substr(0, line.find_first_of("\r\n"));
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    fail("no \":\"");
    return;
  }
  std::string_view body = line.substr(colon + 1);
  body = body.substr(0, body.find(':'));
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t hash = body.find('#');
    if (!body.substr(0, hash).empty()) pieces.push_back(body.substr(0, hash));
    if (hash == std::string_view::npos) break;
    body = body.substr(hash + 1);
  }
  if (pieces.size() < 5) {
    fail(std::to_string(pieces.size()) + " pieces, five needed");
    return;
  }
  int32_t sizes[4];
  for (int i = 0; i < 4; ++i)
    if (!NumberParse::Int32(pieces[i], sizes[i]) || sizes[i] <= 0) {
      fail("size \"" + std::string(pieces[i]) + "\" is not a positive integer");
      return;
    }
  const int32_t columns = sizes[0], rows = sizes[1];
  // The product is taken in 64 bits so that it cannot overflow before it is compared.
  if (columns > Map::kMaxSide || rows > Map::kMaxSide || int64_t{columns} * rows > Map::kMaxCells) {
    fail("size " + std::to_string(columns) + " x " + std::to_string(rows) + " is out of range");
    return;
  }
  const std::string_view cells = pieces[4];
  const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  // Characters beyond the last cell are accepted and ignored.
  if (cells.size() < count) {
    fail("cells shorter than " + std::to_string(count));
    return;
  }
  col = columns;
  row = rows;
  cellWid = sizes[2];
  cellHeight = sizes[3];
  mapArr.resize(count);
  astarMapArr.reserve(count);
  initAstarMapArr.reserve(count);
  for (int32_t i = 0; i < row; ++i) {
    for (int32_t j = 0; j < col; ++j) {
      const size_t index = static_cast<size_t>(i) * col + j;
      const int32_t type = cells[j + static_cast<size_t>(col) * i] == '0' ? 0 : 1;
      mapArr[index] = type;
      astarMapArr.emplace_back(j, i, type);
      initAstarMapArr.emplace_back(j, i, type);
    }
  }
}

AStarNode* BinaryHeapsAStar::NodeAt(int32_t r, int32_t c) {
  if (r < 0 || r >= row || c < 0 || c >= col) return nullptr;
  return &astarMapArr[static_cast<size_t>(r) * col + c];
}

// The cell numbers are written even when the position is outside and the answer is false; only a
// cell size that is not positive leaves them untouched. With cellWid 10, an x of 25 gives column
// 2.
bool BinaryHeapsAStar::Cell(Engine::Vector3 position, int32_t& r, int32_t& c) const {
  if (cellWid <= 0 || cellHeight <= 0) return false;
  c = TruncCell(position.x / static_cast<float>(cellWid));
  r = TruncCell(position.z / static_cast<float>(cellHeight));
  return r >= 0 && r < row && c >= 0 && c < col;
}

AStarNode& BinaryHeapsAStar::Fresh(AStarNode& node) {
  // Search code must pass a node through here before reading its list state or costs, which may
  // otherwise belong to an earlier search.
  if (node.searchStamp != stamp_) {
    node.reset();
    node.searchStamp = stamp_;
  }
  return node;
}

void BinaryHeapsAStar::reset() {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::reset, this);
  openList.clear();
  closeList.clear();
  // Stamp 0 is kept for nodes no search has touched. When the counter wraps, all stamps are
  // cleared, since an old one could equal a new search's number and pass for current.
  if (++stamp_ == 0) {
    for (AStarNode& node : astarMapArr) node.searchStamp = 0;
    stamp_ = 1;
  }
}

void BinaryHeapsAStar::Cleanup() {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::Cleanup, this);
  astarMapArr = {};
  initAstarMapArr = {};
  mapArr = {};
  openList = {};
  closeList = {};
  // These pointed into the node array released above.
  startNode = endNode = nowNode = nullptr;
  row = col = 0;
}

std::optional<std::vector<AStarNode*>> BinaryHeapsAStar::GetPathList(Engine::Vector3 nowPos,
                                                                     Engine::Vector3 targetPos) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::GetPathList, this, nowPos, targetPos);
  if (!CheckOpenPoint(targetPos)) return std::nullopt;
  int32_t sr = 0, sc = 0, er = 0, ec = 0;
  if (!Cell(nowPos, sr, sc)) return std::nullopt;
  // The result can be ignored because CheckOpenPoint has already found the target inside the grid.
  Cell(targetPos, er, ec);
  return wayfinding(sr, sc, er, ec);
}

std::optional<std::vector<AStarNode*>> BinaryHeapsAStar::wayfinding(int32_t startY, int32_t startX, int32_t endY,
                                                                    int32_t endX) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::wayfinding, this, startY, startX, endY, endX);
  reset();
  startNode = NodeAt(startY, startX);
  endNode = NodeAt(endY, endX);
  if (!startNode || !endNode || startNode->type != 0 || endNode->type != 0) return std::nullopt;
  // The loop condition reads the goal's list state before the search may have reached it; a
  // leftover 2 from an earlier search would end the loop at once.
  Fresh(*startNode);
  Fresh(*endNode);
  BinaryHeaps::addNewNode(openList, startNode);
  // The search stops when the goal is closed, not when it is first opened, so a cheaper way found
  // in between still counts.
  while (endNode->inList != 2 && !openList.empty()) {
    nowNode = BinaryHeaps::removeFirstNode(openList);
    nowNode->inList = 2;
    closeList.push_back(nowNode);
    getAroundNode(*nowNode, true);
  }
  if (endNode->inList != 2) return std::nullopt;
  std::vector<AStarNode*> path;
  // Parents lead from goal to start, hence the reversal below. When both are the same cell the
  // route is that single node.
  for (AStarNode* node = endNode; node; node = node == startNode ? nullptr : node->parentNode) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

bool BinaryHeapsAStar::CanMove(Engine::Vector3 nowPos) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::CanMove, this, nowPos);
  int32_t r, c;
  return Cell(nowPos, r, c) && astarMapArr[static_cast<size_t>(r) * col + c].type == 0;
}

bool BinaryHeapsAStar::CanInitMove(Engine::Vector3 nowPos) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::CanInitMove, this, nowPos);
  int32_t r, c;
  return Cell(nowPos, r, c) && astarMapArr[static_cast<size_t>(r) * col + c].type == 0;
}

bool BinaryHeapsAStar::CanGo(const AStarNode& node) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::CanGo, this, node);
  // The bounds are tested on the node's own coordinates, and the type comes from the current grid,
  // so a node copied earlier gets today's answer.
  if (node.y < 0 || node.y >= row || node.x < 0 || node.x >= col) return false;
  return astarMapArr[static_cast<size_t>(node.y) * col + node.x].type == 0;
}

bool BinaryHeapsAStar::IsSamePoint(Engine::Vector3 nowPos, Engine::Vector3 targetPos) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::IsSamePoint, this, nowPos, targetPos);
  // Cell's results are ignored, so positions outside the grid are compared by cell number too. If
  // the cell size was never set, both stay at 0 and count as the same.
  int32_t r0 = 0, c0 = 0, r1 = 0, c1 = 0;
  Cell(nowPos, r0, c0);
  Cell(targetPos, r1, c1);
  return r0 == r1 && c0 == c1;
}

bool BinaryHeapsAStar::CheckOpenPoint(Engine::Vector3 targetPos) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::CheckOpenPoint, this, targetPos);
  return CanMove(targetPos);
}

void BinaryHeapsAStar::AddData(Engine::Vector3 nowPos) { VEYRUN_HOTFIX(&BinaryHeapsAStar::AddData, this, nowPos); }

void BinaryHeapsAStar::RemoveData(Engine::Vector3 nowPos) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::RemoveData, this, nowPos);
  int32_t r, c;
  if (!Cell(nowPos, r, c)) return;
  const size_t index = static_cast<size_t>(r) * col + c;
  if (initAstarMapArr[index].type == 0) astarMapArr[index].type = 0;
}

void BinaryHeapsAStar::UpdateMapData(Engine::Vector3 nowPos, Engine::Vector3 targetPos) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::UpdateMapData, this, nowPos, targetPos);
  RemoveData(nowPos);
}

// Reads endNode, so a search must have set it. A goal 3 columns and 2 rows away gives 50.
int32_t BinaryHeapsAStar::getH(const AStarNode& node) const {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::getH, this, node);
  return (std::abs(endNode->x - node.x) + std::abs(endNode->y - node.y)) * 10;
}

void BinaryHeapsAStar::nodeLogic(AStarNode& node, AStarNode& centerNode, int32_t addG) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::nodeLogic, this, node, centerNode, addG);
  Fresh(node);
  // A closed node is final and is never reopened.
  if (node.inList == 2) return;
  const int32_t g = centerNode.g + addG;
  if (node.inList == 0) {
    node.inList = 1;
    node.parentNode = &centerNode;
    node.g = g;
    node.h = (std::abs(endNode->x - node.x) + std::abs(endNode->y - node.y)) * 10;
    node.f = node.g + node.h;
    // The heap orders by f, so the costs must be in place before the node is added.
    BinaryHeaps::addNewNode(openList, &node);
  } else if (g < node.g) {
    // h stays as it is because the goal does not change during a search. f can only have dropped,
    // so sifting up is enough.
    node.g = g;
    node.f = node.g + node.h;
    node.parentNode = &centerNode;
    BinaryHeaps::siftUp(openList, &node);
  }
}

void BinaryHeapsAStar::getAroundNode(AStarNode& centerNode, bool aspect) {
  VEYRUN_HOTFIX(&BinaryHeapsAStar::getAroundNode, this, centerNode, aspect);
  const int32_t x = centerNode.x, y = centerNode.y;
  auto at = [&](int32_t cx, int32_t cy) -> AStarNode& { return astarMapArr[static_cast<size_t>(cy) * col + cx]; };
  auto straight = [&](bool inside, int32_t cx, int32_t cy) {
    // The inside test comes first because the lookup itself checks no bounds.
    if (!inside || at(cx, cy).type != 0) return false;
    nodeLogic(at(cx, cy), centerNode, 10);
    // True means the side cell is walkable, even if nodeLogic left it unchanged; the diagonals
    // depend on that meaning.
    return true;
  };
  const bool up = straight(y >= 1, x, y - 1);
  const bool down = straight(y < row - 1, x, y + 1);
  const bool left = straight(x >= 1, x - 1, y);
  const bool right = straight(x < col - 1, x + 1, y);
  if (!aspect) return;
  // Both adjoining sides being open also proves that the corner cell is inside the grid, so no
  // further bounds test is needed.
  auto diagonal = [&](bool open, int32_t cx, int32_t cy) {
    if (open && at(cx, cy).type == 0) nodeLogic(at(cx, cy), centerNode, 14);
  };
  diagonal(up && left, x - 1, y - 1);
  diagonal(up && right, x + 1, y - 1);
  diagonal(down && left, x - 1, y + 1);
  diagonal(down && right, x + 1, y + 1);
}

}  // namespace Veyrun::AStarSpace
