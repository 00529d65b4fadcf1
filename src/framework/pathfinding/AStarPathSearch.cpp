#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// The steps by the 3 × 3 neighbourhood bit they enter (row-major from (-1, -1), the centre
// bit 4): for each pattern of open neighbourhood bits, the open steps as a mask in step order.
constexpr std::array<uint8_t, 512> kOpenSteps = [] {
  std::array<uint8_t, 512> table{};
  for (uint32_t pattern = 0; pattern < 512; ++pattern)
    for (uint32_t i = 0; i < 8; ++i)
      if (pattern >> ((kSteps[i].dy + 1) * 3 + kSteps[i].dx + 1) & 1) table[pattern] |= uint8_t(1u << i);
  return table;
}();

// Three bits of `bits` from bit `at` on.
inline uint32_t ThreeBits(const uint64_t* bits, size_t at) {
  uint64_t word;
  std::memcpy(&word, reinterpret_cast<const unsigned char*>(bits) + (at >> 3), sizeof word);
  return static_cast<uint32_t>(word >> (at & 7)) & 7u;
}

// The A* proper. Returns the goal's bit index and sets `cost` to its G, or returns -1 when the
// open set ran empty or the interrupt was seen; `scratch.step` then holds, by bit index, the
// step that reached each expanded cell. The start may lie outside the grid: it is expanded
// without a cell.
int64_t Search(const Map& map, SearchScratch& scratch, const std::atomic<bool>& interrapted, bool checkFog, int32_t sx,
               int32_t sy, int32_t ex, int32_t ey, int64_t& cost) {
  if (interrapted.load(std::memory_order_relaxed)) return -1;
  // A snapshot of what blocks: an edit made while the search runs may be seen or not.
  map.CopyStepBits(scratch.closed, checkFog);
  uint64_t* const closed = scratch.closed.data();
  uint8_t* const stepOf = scratch.step.data();
  auto& wheel = scratch.wheel;
  const size_t rowBits = map.BitRowWords() * 64;
  int64_t bitOffsets[8];
  for (int i = 0; i < 8; ++i) bitOffsets[i] = kSteps[i].dy * static_cast<int64_t>(rowBits) + kSteps[i].dx;
  // The open set is what was pushed and not yet taken. The start counts as pushed and taken, as
  // in an open list that begins with it; the goal counts as taken.
  uint32_t pushed = 1, taken = 1;
  const auto done = [&](int64_t result) {
    scratch.last = {pushed, taken};
    return result;
  };
  // The buckets that hold entries, bit (F mod 32), so that the walk jumps over empty ones; and
  // per bucket the runs that hold entries.
  uint32_t occupied = 0;
  uint8_t runsOf[32] = {};
  const auto close = [closed](size_t bit) { closed[bit >> 6] |= uint64_t{1} << (bit & 63); };
  const auto push = [&](int64_t parentF, uint32_t g, int32_t nx, int32_t ny, uint32_t step) {
    const uint32_t h = static_cast<uint32_t>(std::abs(ex - nx) + std::abs(ey - ny));
    const int64_t f = int64_t{g} + h;
    const uint32_t run = SearchScratch::kRunOf[f - parentF - SearchScratch::kLeastRise];
    const uint32_t slot = static_cast<uint32_t>(f & 31);
    occupied |= uint32_t{1} << slot;
    runsOf[slot] |= static_cast<uint8_t>(1u << run);
    wheel[slot][run].push_back(
        {static_cast<uint16_t>(nx), static_cast<uint16_t>(ny), static_cast<uint16_t>(h), static_cast<uint8_t>(step), 0});
    ++pushed;
  };

  // The start's neighbours: bounds checked, since the start may lie outside.
  const int64_t startF = std::abs(int64_t{ex} - sx) + std::abs(int64_t{ey} - sy);
  if (map.Inside(sx, sy)) close(map.BitIndex(sx, sy));
  for (uint32_t i = 0; i < 8; ++i) {
    const int64_t nx = int64_t{sx} + kSteps[i].dx, ny = int64_t{sy} + kSteps[i].dy;
    if (nx < 0 || ny < 0 || nx >= map.Width || ny >= map.Height) continue;
    const size_t bit = map.BitIndex(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
    if (closed[bit >> 6] >> (bit & 63) & 1) continue;
    close(bit);
    push(startF, static_cast<uint32_t>(kSteps[i].cost), static_cast<int32_t>(nx), static_cast<int32_t>(ny),
         SearchScratch::kNoParent);
  }
  if (pushed == taken) return done(-1);

  int64_t found = -1;
  bool stopped = false;
  // Every child lands 9 to 16 buckets ahead of its parent, never in the bucket being walked, so
  // every open entry lies within 16 buckets after the one being walked: the next bucket is the
  // next occupied one around the wheel. A walked bucket is left empty.
  for (int64_t f = startF; occupied != 0 && !stopped;) {
    f += 1 + std::countr_zero(std::rotr(occupied, static_cast<int>((f + 1) & 31)));
    const size_t slot = static_cast<size_t>(f & 31);
    occupied &= ~(uint32_t{1} << slot);
    const uint32_t runs = std::exchange(runsOf[slot], 0);
    SearchScratch::Merge(wheel[slot], runs, [&](const SearchScratch::OpenEntry& best) {
      if (interrapted.load(std::memory_order_relaxed)) {
        stopped = true;
        return false;
      }
      ++taken;
      // Inside the grid, so all eight neighbours lie in the bit rows.
      const size_t bit = (best.y + size_t{1}) * rowBits + best.x + 1;
      stepOf[bit] = best.step;
      // The goal is the one cell whose estimate is 0.
      if (best.h == 0) {
        found = static_cast<int64_t>(bit);
        cost = f;
        stopped = true;
        return false;
      }
      const uint32_t g = static_cast<uint32_t>(f - best.h);
      const uint32_t around = ThreeBits(closed, bit - rowBits - 1) | ThreeBits(closed, bit - 1) << 3 |
                              ThreeBits(closed, bit + rowBits - 1) << 6;
      for (uint32_t steps = kOpenSteps[~around & 511u]; steps; steps &= steps - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(steps));
        close(static_cast<size_t>(static_cast<int64_t>(bit) + bitOffsets[i]));
        push(f, g + static_cast<uint32_t>(kSteps[i].cost), best.x + kSteps[i].dx, best.y + kSteps[i].dy, i);
      }
      return true;
    });
  }
  return done(found);
}

// The path of a search that took the goal (ex, ey) at bit `last` with G `cost`, into `path`: from
// the goal back along the step each expanded cell was reached by, to a neighbour of the start
// (reached by no step). Costs are read backwards from the goal's.
void BuildPath(const Map& map, const SearchScratch& scratch, int32_t ex, int32_t ey, int64_t last, int64_t cost,
               NodeList& path) {
  const uint8_t* const stepOf = scratch.step.data();
  const int64_t rowBits = static_cast<int64_t>(map.BitRowWords()) * 64;
  int64_t back[8];
  for (int i = 0; i < 8; ++i) back[i] = kSteps[i].dy * rowBits + kSteps[i].dx;
  size_t count = 1;
  for (int64_t bit = last; stepOf[bit] != SearchScratch::kNoParent; ++count) bit -= back[stepOf[bit]];
  path.resize(count);
  int32_t x = ex, y = ey;
  int64_t bit = last, g = cost;
  for (size_t at = count; at-- > 0;) {
    Node& node = path[at];
    node.X = x;
    node.Y = y;
    node.mapInfo = map.GetMapData(x, y);
    node.G = static_cast<double>(g);
    node.H = std::abs(ex - x) + std::abs(ey - y);
    node.F = node.G + node.H;
    // Taken from the open set and closed, all but the goal, which the search stops at.
    node.inClose = at + 1 < count;
    node.inOpen = at + 1 == count;
    const uint32_t step = stepOf[bit];
    if (step == SearchScratch::kNoParent) break;
    bit -= back[step];
    x -= kSteps[step].dx;
    y -= kSteps[step].dy;
    g -= kSteps[step].cost;
  }
}

}  // namespace

NodeList AStarPath::GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool removeExtra, bool checkFog) {
  VEYRUN_HOTFIX(&AStarPath::GetPathList, this, nowPos, targetPos, removeExtra, checkFog);
  SearchProbe probe(aStarPathWriteData);
  AStarPathWriteData& data = aStarPathWriteData;
  data.moveList = NodeList();
  data.scratch->last = {};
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
    return NodeList{*goal};
  }
  Find(start, goal, removeExtra, checkFog);
  // Handed over whole: the search state keeps no share of it.
  return std::move(data.moveList);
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
  scratch.Begin(map->BitRowWords() * 64 * (static_cast<size_t>(map->Height) + 2));
  int64_t cost = 0;
  const int64_t last = Search(*map, scratch, interrapted, checkFog, start->X, start->Y, ex, ey, cost);
  if (last < 0) return;
  BuildPath(*map, scratch, ex, ey, last, cost, data.moveList);
  data.lastNode = std::make_shared<Node>(data.moveList.back());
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
