/*
 * Answers a path query on a Map by trying a straight line first and then a best-first search over
 * grid cells. Path clears the node cache, swaps an unreachable goal cell for one nearer the start,
 * expands cells until that goal is chosen, and follows the parent links back. On request it then
 * drops cells that a straight line can skip. The pushed and taken counters are left for the caller
 * to compare, and the map is held by reference, so it must outlive this object.
 */
#pragma once
// The grid search written out step by step as its rules state it: a node cache keyed by cell, an
// open list in insertion order scanned front to back for every step, the greedy replacement goal
// in single precision. Slow on purpose; the tests compare the real search with it.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/pathfinding/Map.h"

namespace Veyrun::AStarSpace::Testing {

class ListScanSearch {
 public:
  struct Cell {
    int32_t x, y;
    bool operator==(const Cell&) const = default;
  };

  explicit ListScanSearch(const Map& map) : map_(map) {}

  // The path's cells from the first step to the goal.
  std::vector<Cell> Path(Cell s, Cell e, bool removeExtra, bool checkFog) {
    // Reset before the early returns, so a query answered without a search reports zero.
    pushed = taken = 0;
    if (s == e) return {};
    if (!map_.Inside(e.x, e.y)) return {};
    cache_.clear();
    RefNode* start = GetNode(s.x, s.y);
    RefNode* goal = GetNode(e.x, e.y);
    // The line test includes the goal cell but not the start, so a blocked goal never returns here
    // and goes on to the replacement below.
    if (!HasBarrier(*start, *goal, checkFog)) return {e};
    RefNode* end = CanGoto(*goal, checkFog) ? goal : CheckEndNode(*start, *goal, checkFog);
    // The replacement walk can end on the start itself, which leaves no step to take.
    if (start->x == end->x && start->y == end->y) return {};
    std::vector<RefNode*> open;
    // The estimate counts cells while steps cost 10 or 14, so it is small beside g and never
    // exceeds the remaining cost.
    start->h = std::abs(end->x - start->x) + std::abs(end->y - start->y);
    start->f = start->g + start->h;
    start->inOpen = true;
    open.push_back(start);
    ++pushed;
    RefNode* last = nullptr;
    while (!open.empty()) {
      size_t bestAt = 0;
      for (size_t i = 0; i < open.size(); ++i) {
        RefNode* choice = open[bestAt];
        RefNode* node = open[i];
        // Both comparisons are strict, so on equal f and h the node opened earlier stays chosen.
        if (choice->f > node->f || (choice->f == node->f && choice->h > node->h)) bestAt = i;
      }
      RefNode* best = open[bestAt];
      ++taken;
      if (best->x == end->x && best->y == end->y) {
        last = best;
        break;
      }
      best->inClose = true;
      best->inOpen = false;
      // Erasing keeps the others in insertion order, which the tie rule above depends on; swapping
      // in the last node would change paths.
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(bestAt));
      // Straight neighbours come before diagonals. This order decides who is opened first, and so
      // both ties and parents.
      static constexpr int32_t kAround[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (const auto& d : kAround) {
        RefNode* next = GetNode(best->x + d[0], best->y + d[1]);
        // An open node is not costed again, so it keeps its first parent even if a cheaper way
        // turns up.
        if (!CanGoto(*next, checkFog) || next->inOpen || next->inClose) continue;
        next->parent = best;
        next->inOpen = true;
        next->h = std::abs(end->x - next->x) + std::abs(end->y - next->y);
        next->g = best->g + (std::abs(next->x - best->x) == std::abs(next->y - best->y) ? 14 : 10);
        next->f = next->g + next->h;
        open.push_back(next);
        ++pushed;
      }
    }
    std::vector<Cell> path;
    // If the open list ran dry, last is null and the path stays empty.
    for (RefNode* node = last; node; node = node->parent)
      if (!(node->x == s.x && node->y == s.y)) path.insert(path.begin(), {node->x, node->y});
    if (removeExtra) {
      for (size_t i = 0; i + 2 < path.size(); ++i) {
        // Looks for the farthest cell in a clear line from cell i and erases those between. For
        // (1,0)(2,0)(3,0)(4,1)(4,2)(4,3)(4,4) along a wall, i = 0 reaches (4,1) and i = 1 reaches
        // (4,4), leaving three cells. Fog counts here whatever checkFog says.
        for (size_t j = path.size() - 1; j >= i + 2; --j) {
          if (!HasBarrier(RefNode{path[i].x, path[i].y}, RefNode{path[j].x, path[j].y}, true)) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       path.begin() + static_cast<std::ptrdiff_t>(j));
            break;
          }
        }
      }
    }
    return path;
  }

  // What the last search proper did: nodes appended to the open list and chosen from it; zero
  // when it ended before the search proper.
  uint32_t pushed = 0, taken = 0;

  // The path's cost in 10 and 14 steps, from `s` through `path`.
  static int64_t Cost(Cell s, const std::vector<Cell>& path) {
    int64_t cost = 0;
    for (const Cell& c : path) {
      // A step that changes both coordinates costs 14 however long it is, so the sum fits paths of
      // adjacent cells, not smoothed ones.
      cost += (c.x != s.x && c.y != s.y) ? 14 : 10;
      s = c;
    }
    return cost;
  }

 private:
  struct RefNode {
    int32_t x = 0, y = 0;
    double h = 0, g = 0, f = 0;
    RefNode* parent = nullptr;
    bool inOpen = false, inClose = false;
  };

  RefNode* GetNode(int32_t x, int32_t y) {
    // Cells outside the grid get nodes too; CanGoto turns them away later. Pointers stay valid
    // until Path clears the cache.
    auto& slot = cache_[{x, y}];
    if (!slot) slot = std::make_unique<RefNode>(RefNode{x, y});
    return slot.get();
  }

  bool CanGoto(const RefNode& n, bool checkFog) const {
    if (n.x < 0 || n.x >= map_.Width || n.y < 0 || n.y >= map_.Height) return false;
    if (map_.GetMapData(n.x, n.y) == 1) return false;
    return !checkFog || map_.GetFogData(n.x, n.y) == 0;
  }

  RefNode* CheckEndNode(const RefNode& start, RefNode& goal, bool checkFog) {
    RefNode* node = &goal;
    while (true) {
      if (node->x == start.x && node->y == start.y) return node;
      static constexpr int32_t kAround[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      RefNode* chosen = nullptr;
      float chosenDistance = 0;
      for (const auto& d : kAround) {
        RefNode* next = GetNode(node->x + d[0], node->y + d[1]);
        const float dx = static_cast<float>(next->x - start.x), dy = static_cast<float>(next->y - start.y);
        const float distance = dx * dx + dy * dy;
        // Takes the neighbour nearest the start by squared distance, the earlier one on a tie.
        // From goal (4,0) with start (0,0) that is (3,0), at 9 against 10 for (3,1).
        if (!chosen || distance < chosenDistance) {
          chosen = next;
          chosenDistance = distance;
        }
      }
      if (CanGoto(*chosen, checkFog)) return chosen;
      node = chosen;
    }
  }

  bool Blocked(int32_t x, int32_t y, bool checkFog) const {
    if (x < 0 || x >= map_.Width || y < 0 || y >= map_.Height) return true;
    return map_.GetMapData(x, y) == 1 || (checkFog && map_.GetFogData(x, y) >= 1);
  }

  bool HasBarrier(const RefNode& a, const RefNode& b, bool checkFog) const {
    const int32_t x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    float k = 0;
    if (x0 != x1) k = static_cast<float>(y0 - y1) / static_cast<float>(x0 - x1);
    const float c = static_cast<float>(y0) - k * static_cast<float>(x0);
    if (x1 != x0) {
      const int32_t sx = x1 < x0 ? -1 : 1;
      // Samples the line once per column, then once per row below, truncating to a cell. From
      // (0,0) to (4,2), k is 0.5: columns 1 to 4 give rows 0, 1, 1, 2, and rows 1 and 2 give
      // columns 2 and 4.
      for (int32_t m = 1; m <= std::abs(x1 - x0); ++m) {
        const int32_t x = x0 + m * sx;
        const int32_t y = y0 == y1 ? y0 : static_cast<int32_t>(c + k * static_cast<float>(x));
        if (Blocked(x, y, checkFog)) return true;
      }
    }
    if (y1 != y0) {
      const int32_t sy = y1 < y0 ? -1 : 1;
      for (int32_t m = 1; m <= std::abs(y1 - y0); ++m) {
        const int32_t y = y0 + m * sy;
        // A vertical line has k = 0, so its column is used directly instead of dividing by zero.
        const int32_t x = x0 == x1 ? x0 : static_cast<int32_t>((static_cast<float>(y) - c) / k);
        if (Blocked(x, y, checkFog)) return true;
      }
    }
    return false;
  }

  const Map& map_;
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<RefNode>> cache_;
};

}  // namespace Veyrun::AStarSpace::Testing
