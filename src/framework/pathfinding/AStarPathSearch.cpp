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
  const int32_t width = map.Width, height = map.Height;
  const uint8_t stamp = scratch.stamp;
  uint8_t* const mark = scratch.mark.data();
  uint32_t* const gAndStep = scratch.gAndStep.data();
  auto& wheel = scratch.wheel;
  const uint32_t goal = static_cast<uint32_t>(map.CellIndex(ex, ey));
  int32_t offsets[8];
  for (int i = 0; i < 8; ++i) offsets[i] = kSteps[i].dy * width + kSteps[i].dx;
  size_t open = 0;
  uint32_t source = SearchScratch::kNoRun - 1;  // the bucket whose nodes are being expanded
  const std::atomic<int32_t>* const walk = map.WalkCells();
  const std::atomic<uint8_t>* const fog = map.FogCells();

  auto offer = [&](int32_t nx, int32_t ny, uint32_t index, uint32_t g, uint32_t step) {
    if (mark[index] == stamp) return;  // open, closed, or seen blocked by this search
    // A cell seen blocked stays so for this search: a concurrent edit may be seen or not.
    mark[index] = stamp;
    if (walk[index].load(std::memory_order_relaxed) == 1) return;
    if constexpr (kCheckFog) {
      if (fog[map.FogCellIndex(nx, ny)].load(std::memory_order_relaxed) != 0) return;
    }
    gAndStep[index] = (g << 4) | step;
    const uint32_t f = g + static_cast<uint32_t>(std::abs(ex - nx) + std::abs(ey - ny));
    const uint32_t slot = f & 31;
    if (scratch.runSource[slot] != source) {
      scratch.runSource[slot] = source;
      scratch.runs[slot].push_back(static_cast<uint32_t>(wheel[slot].size()));
    }
    wheel[slot].push_back({index, static_cast<uint16_t>(nx), static_cast<uint16_t>(ny)});
    ++open;
  };
  // The grid's neighbours of (x, y) in neighbour order; `index` is the cell's own when inside.
  auto expand = [&](int32_t x, int32_t y, int64_t index, uint32_t g, bool fromStart) {
    const bool interior = x > 0 && y > 0 && x < width - 1 && y < height - 1;
    for (uint32_t i = 0; i < 8; ++i) {
      const int32_t nx = x + kSteps[i].dx, ny = y + kSteps[i].dy;
      if (!interior && !map.Inside(nx, ny)) continue;
      const uint32_t nIndex =
          interior ? static_cast<uint32_t>(index + offsets[i]) : static_cast<uint32_t>(map.CellIndex(nx, ny));
      offer(nx, ny, nIndex, g + static_cast<uint32_t>(kSteps[i].cost), fromStart ? SearchScratch::kNoParent : i);
    }
  };

  if (interrapted.load(std::memory_order_relaxed)) return -1;
  int64_t startIndex = -1;
  if (map.Inside(sx, sy)) {
    startIndex = static_cast<int64_t>(map.CellIndex(sx, sy));
    mark[startIndex] = stamp;
    gAndStep[startIndex] = SearchScratch::kNoParent;
  }
  expand(sx, sy, startIndex, 0, true);
  // The lowest F in the wheel: children of the start lie within 16 of its H.
  uint32_t f = static_cast<uint32_t>(std::max<int64_t>(0, std::abs(int64_t{ex} - sx) + std::abs(int64_t{ey} - sy) - 4));
  while (open > 0) {
    auto& bucket = wheel[f & 31];
    if (bucket.empty()) {
      ++f;
      continue;
    }
    const uint32_t bucketF = f;
    if (bucket.size() > 1) scratch.SortByH(bucket, scratch.runs[f & 31], ex, ey);
    scratch.runs[f & 31].clear();
    scratch.runSource[f & 31] = SearchScratch::kNoRun;
    source = bucketF;
    // New nodes land at least 9 buckets ahead, so this one stays as sorted while it is walked.
    for (size_t i = 0; i < bucket.size(); ++i) {
      if (interrapted.load(std::memory_order_relaxed)) return -1;
      const SearchScratch::OpenEntry best = bucket[i];
      --open;
      if (best.cell == goal) return static_cast<int32_t>(best.cell);
      expand(best.x, best.y, best.cell, gAndStep[best.cell] >> 4, false);
    }
    bucket.clear();
    f = bucketF + 1;
  }
  return -1;
}

}  // namespace

void SearchScratch::SortByH(std::vector<OpenEntry>& bucket, std::vector<uint32_t>& starts, int32_t ex, int32_t ey) {
  auto h = [&](const OpenEntry& e) { return static_cast<uint32_t>(std::abs(ex - e.x) + std::abs(ey - e.y)); };
  auto before = [&](const OpenEntry& a, const OpenEntry& b) { return h(a) < h(b); };
  starts.push_back(static_cast<uint32_t>(bucket.size()));
  for (size_t r = 0; r + 1 < starts.size(); ++r) {
    const auto first = bucket.begin() + starts[r], last = bucket.begin() + starts[r + 1];
    if (last - first <= 256) {
      // Nearly sorted: insertion moves few, and keeps equal H in discovery order.
      for (auto it = first + 1; it < last; ++it) {
        const OpenEntry e = *it;
        const uint32_t v = h(e);
        auto hole = it;
        for (; hole > first && h(*(hole - 1)) > v; --hole) *hole = *(hole - 1);
        *hole = e;
      }
    } else {
      // H in the high half, the position (discovery order) in the low half.
      keys.resize(static_cast<size_t>(last - first));
      for (size_t i = 0; i < keys.size(); ++i) keys[i] = (uint64_t{h(first[static_cast<std::ptrdiff_t>(i)])} << 32) | i;
      std::sort(keys.begin(), keys.end());
      sorted.assign(first, last);
      for (size_t i = 0; i < keys.size(); ++i)
        first[static_cast<std::ptrdiff_t>(i)] = sorted[static_cast<uint32_t>(keys[i])];
    }
  }
  // Earlier runs were discovered earlier: a stable merge keeps them ahead on equal H.
  for (size_t r = 1; r + 1 < starts.size(); ++r) {
    const auto begin = bucket.begin(), middle = bucket.begin() + starts[r], end = bucket.begin() + starts[r + 1];
    if (!before(*middle, *(middle - 1))) continue;  // already in order
    sorted.resize(static_cast<size_t>(end - begin));
    std::merge(begin, middle, middle, end, sorted.begin(), before);
    std::copy(sorted.begin(), sorted.end(), begin);
  }
}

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

  // The chain from the goal back to the start's first step, then nodes in walking order; each
  // cell knows the step that reached it, and the start's neighbours came from no cell.
  const int32_t width = map->Width;
  std::vector<int32_t> chain;
  for (int32_t cell = last;;) {
    chain.push_back(cell);
    const uint32_t step = scratch.gAndStep[cell] & 15;
    if (step == SearchScratch::kNoParent) break;
    cell -= kSteps[step].dy * width + kSteps[step].dx;
  }
  data.moveList.reserve(chain.size());
  NodePtr parent = start;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const int32_t cell = *it;
    auto node = std::make_shared<Node>(cell % width, cell / width);
    node->G = scratch.gAndStep[cell] >> 4;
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
