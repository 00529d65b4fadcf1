#include <algorithm>
#include <cstdlib>

#include "base/HotFix.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/SearchScratch.h"
#include "framework/pathfinding/WorkerPool.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {

namespace {

// The grid's neighbour order, with each step's cost.
struct Step {
  int32_t dx, dy, cost;
};
constexpr Step kSteps[8] = {{0, -1, 10},  {-1, 0, 10}, {0, 1, 10}, {1, 0, 10},
                            {-1, -1, 14}, {-1, 1, 14}, {1, 1, 14}, {1, -1, 14}};

bool Before(const SearchScratch::OpenEntry& a, const SearchScratch::OpenEntry& b) {
  return a.key != b.key ? a.key < b.key : a.order < b.order;
}
// std::*_heap keep the greatest on top.
bool After(const SearchScratch::OpenEntry& a, const SearchScratch::OpenEntry& b) { return Before(b, a); }

class SearchProbe {
 public:
  explicit SearchProbe(AStarPathWriteData& data) : data_(data) {
    if (data_.searching.fetch_add(1, std::memory_order_acq_rel) != 0)
      data_.overlaps.fetch_add(1, std::memory_order_relaxed);
  }
  ~SearchProbe() { data_.searching.fetch_sub(1, std::memory_order_acq_rel); }

 private:
  AStarPathWriteData& data_;
};

// The A* proper. Returns the goal's cell index, or -1 when the open set ran empty or the
// interrupt was seen. The start may lie outside the grid: it is expanded without a cell.
template <bool kCheckFog>
int32_t Search(const Map& map, SearchScratch& scratch, const std::atomic<bool>& interrapted, int32_t sx, int32_t sy,
               int32_t ex, int32_t ey) {
  const int32_t width = map.Width;
  const uint32_t stamp = scratch.stamp;
  auto& state = scratch.state;
  auto& open = scratch.open;
  const int32_t goal = static_cast<int32_t>(map.CellIndex(ex, ey));

  auto expand = [&](int32_t x, int32_t y, int32_t g, int32_t parent) {
    for (const Step& step : kSteps) {
      const int32_t nx = x + step.dx, ny = y + step.dy;
      if (!map.Inside(nx, ny)) continue;
      const size_t index = map.CellIndex(nx, ny);
      SearchScratch::CellState& cell = state[index];
      if (cell.stamp == stamp) continue;  // open or closed already
      if (map.WalkAt(index) == 1) continue;
      if constexpr (kCheckFog) {
        if (map.FogAt(map.FogCellIndex(nx, ny)) != 0) continue;
      }
      cell.stamp = stamp;
      cell.g = g + step.cost;
      cell.parent = parent;
      const uint32_t h = static_cast<uint32_t>(std::abs(ex - nx) + std::abs(ey - ny));
      const uint64_t f = static_cast<uint64_t>(cell.g) + h;
      open.push_back({(f << 32) | h, scratch.order++, static_cast<int32_t>(index)});
      std::push_heap(open.begin(), open.end(), After);
    }
  };

  if (interrapted.load(std::memory_order_relaxed)) return -1;
  int32_t startCell = -1;
  if (map.Inside(sx, sy)) {
    startCell = static_cast<int32_t>(map.CellIndex(sx, sy));
    state[startCell] = {stamp, 0, -1};
  }
  ++scratch.order;  // the start was the first node discovered
  expand(sx, sy, 0, -1);
  while (!open.empty()) {
    if (interrapted.load(std::memory_order_relaxed)) return -1;
    std::pop_heap(open.begin(), open.end(), After);
    const int32_t best = open.back().cell;
    open.pop_back();
    if (best == goal) return best;
    expand(best % width, best / width, state[best].g, best);
  }
  return -1;
}

}  // namespace

NodeList AStarPath::GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool removeExtra, bool checkFog) {
  VEYRUN_HOTFIX(&AStarPath::GetPathList, this, nowPos, targetPos, removeExtra, checkFog);
  SearchProbe probe(aStarPathWriteData);
  AStarPathWriteData& data = aStarPathWriteData;
  data.moveList = NodeList();
  int32_t sx, sy, ex, ey;
  Cell(nowPos, 1, sx, sy);
  Cell(targetPos, 1, ex, ey);
  if (sx == ex && sy == ey) return {};
  if (!CheckOpenPoint(targetPos)) return {};
  auto start = std::make_shared<Node>(sx, sy);
  auto goal = std::make_shared<Node>(ex, ey);
  interrapted.store(false, std::memory_order_relaxed);
  if (!HasBarrier(*start, *goal, checkFog)) {
    goal->mapInfo = map->GetMapData(ex, ey);
    data.moveList.push_back(goal);
    return data.moveList;
  }
  Find(start, goal, removeExtra, checkFog);
  return data.moveList;
}

void AStarPath::Find(const NodePtr& start, const NodePtr& goal, bool removeExtra, bool checkFog) {
  AStarPathWriteData& data = aStarPathWriteData;
  data.startNode = start;
  data.endNode = IsCanGoto(*goal, checkFog) ? goal : CheckEndNode(*start, *goal, checkFog);
  data.moveList = NodeList();
  data.lastNode = nullptr;
  if (start->SameCell(*data.endNode)) return;

  const int32_t ex = data.endNode->X, ey = data.endNode->Y;
  start->H = std::abs(ex - start->X) + std::abs(ey - start->Y);
  start->F = start->G + start->H;
  start->inClose = true;

  SearchScratch& scratch = *data.scratch;
  scratch.Begin(static_cast<size_t>(map->Width) * static_cast<size_t>(map->Height));
  const int32_t last = checkFog ? Search<true>(*map, scratch, interrapted, start->X, start->Y, ex, ey)
                                : Search<false>(*map, scratch, interrapted, start->X, start->Y, ex, ey);
  if (last < 0) return;

  // The chain from the goal back to the start's first step, then nodes in walking order.
  // The start's neighbours name no parent cell: the start is never in the chain.
  std::vector<int32_t> chain;
  for (int32_t cell = last; cell >= 0; cell = scratch.state[cell].parent) chain.push_back(cell);
  data.moveList.reserve(chain.size());
  NodePtr parent = start;
  const int32_t width = map->Width;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const int32_t cell = *it;
    auto node = std::make_shared<Node>(cell % width, cell / width);
    node->G = scratch.state[cell].g;
    node->H = std::abs(ex - node->X) + std::abs(ey - node->Y);
    node->F = node->G + node->H;
    node->Paraent = parent;
    node->mapInfo = map->WalkAt(static_cast<size_t>(cell));
    node->inClose = cell != last;
    node->inOpen = cell == last;
    data.moveList.push_back(node);
    parent = std::move(node);
  }
  data.lastNode = data.moveList.back();
  if (removeExtra) SmoothPath(*map, data.moveList);
}

void AStarPath::GetPathListAsync(Engine::Vector3 nowPos, Engine::Vector3 targetPos, PathCallback callBack) {
  VEYRUN_HOTFIX(&AStarPath::GetPathListAsync, this, nowPos, targetPos, callBack);
  const bool accepted = threadList->TryRun([this, nowPos, targetPos, callBack = std::move(callBack)] {
    auto lock = Lock();
    auto info = std::make_shared<AsyncPathInfo>();
    info->startPos = nowPos;
    info->endPos = targetPos;
    info->path = GetPathList(nowPos, targetPos, true, true);
    info->interrapt = interrapted.load(std::memory_order_relaxed);
    if (callBack) callBack(Payload::Of(info));
  });
  if (!accepted) Engine::Debug::Log("thread out of range");
}

}  // namespace Veyrun::AStarSpace
