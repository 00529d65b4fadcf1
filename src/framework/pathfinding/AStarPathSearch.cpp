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

// Where the goal lies from a cell on one axis: sign(goal - at) + 1. The case of kChildSteps is
// Side(x, ex) * 3 + Side(y, ey).
inline uint8_t Side(int32_t at, int32_t goal) { return static_cast<uint8_t>((at < goal) - (at > goal) + 1); }

// A child's entry is its parent's, with the step field cleared, plus a constant of its step and
// of the goal side: the moves on x and y, the change of H (one per axis: -1 toward the goal, +1
// away or off its line) and the step index. The change of F, the step's cost plus that of H,
// names the run the child goes to.
struct ChildSteps {
  uint64_t add[8];
  uint8_t run[8];
  // By pattern of open steps: the runs they go to, as a mask.
  uint8_t runsOfOpen[256];
};
constexpr uint64_t kCellFields = (uint64_t{1} << 48) - 1;

constexpr std::array<ChildSteps, 9> kChildSteps = [] {
  std::array<ChildSteps, 9> table{};
  for (int32_t side = 0; side < 9; ++side) {
    const int32_t sx = side / 3 - 1, sy = side % 3 - 1;
    ChildSteps& steps = table[static_cast<size_t>(side)];
    for (uint32_t i = 0; i < 8; ++i) {
      const Step& step = kSteps[i];
      const int32_t dhx = step.dx == 0 ? 0 : sx == 0 ? 1 : -sx * step.dx;
      const int32_t dhy = step.dy == 0 ? 0 : sy == 0 ? 1 : -sy * step.dy;
      const int64_t dh = dhx + dhy;
      const uint8_t run = SearchScratch::kRunOf[step.cost + dh - SearchScratch::kLeastRise];
      if (run == 0xff) throw "a change of F that names no run";  // the table would not compile
      steps.run[i] = run;
      steps.add[i] = static_cast<uint64_t>(step.dx + int64_t{step.dy} * (int64_t{1} << 16) +
                                           dh * (int64_t{1} << 32) + int64_t{i} * (int64_t{1} << 48));
    }
    for (uint32_t open = 0; open < 256; ++open)
      for (uint32_t i = 0; i < 8; ++i)
        if (open >> i & 1) steps.runsOfOpen[open] |= static_cast<uint8_t>(1u << steps.run[i]);
  }
  return table;
}();

// By mask of runs: the buckets after the parent's they lie in (bit D), and the runs as bits of
// the bytes D - 9 (the window of run masks that starts 9 buckets on).
constexpr std::array<uint32_t, 32> kRisesOfRuns = [] {
  std::array<uint32_t, 32> table{};
  for (uint32_t runs = 0; runs < 32; ++runs)
    for (uint32_t r = 0; r < SearchScratch::kRuns; ++r)
      if (runs >> r & 1) table[runs] |= uint32_t{1} << SearchScratch::kRiseOf[r];
  return table;
}();
constexpr std::array<uint64_t, 32> kRunBytesOfRuns = [] {
  std::array<uint64_t, 32> table{};
  for (uint32_t runs = 0; runs < 32; ++runs)
    for (uint32_t r = 0; r < SearchScratch::kRuns; ++r)
      if (runs >> r & 1) table[runs] |= uint64_t{1} << r << 8 * (SearchScratch::kRiseOf[r] - SearchScratch::kLeastRise);
  return table;
}();

// An entry as one number: x in the low 16 bits, then y, h and the step.
static_assert(std::endian::native == std::endian::little && sizeof(SearchScratch::OpenEntry) == 8);
inline uint64_t EntryBits(const SearchScratch::OpenEntry& entry) { return std::bit_cast<uint64_t>(entry); }
inline SearchScratch::OpenEntry Entry(uint64_t bits) { return std::bit_cast<SearchScratch::OpenEntry>(bits); }

// The A* proper. Returns the goal's bit index, or -1 when the open set ran empty or the
// interrupt was seen; `scratch.step` then holds, by bit index, the step that reached each
// expanded cell. The start may lie outside the grid: it is expanded without a cell.
int64_t Search(const Map& map, SearchScratch& scratch, const std::atomic<bool>& interrapted, bool checkFog, int32_t sx,
               int32_t sy, int32_t ex, int32_t ey) {
  if (interrapted.load(std::memory_order_relaxed)) return -1;
  // A snapshot of what blocks: an edit made while the search runs may be seen or not.
  map.CopyStepBits(scratch.closed, checkFog);
  uint64_t* const closed = scratch.closed.data();
  // Where the goal lies from each column, then from each row, for the cases of kChildSteps.
  std::vector<uint8_t>& sides = scratch.sides;
  if (sides.size() < static_cast<size_t>(map.Width) + map.Height) sides.resize(static_cast<size_t>(map.Width) + map.Height);
  for (int32_t x = 0; x < map.Width; ++x) sides[static_cast<size_t>(x)] = Side(x, ex) * 3;
  for (int32_t y = 0; y < map.Height; ++y) sides[static_cast<size_t>(map.Width) + y] = Side(y, ey);
  const uint8_t* const sideOfColumn = sides.data();
  const uint8_t* const sideOfRow = sideOfColumn + map.Width;
  uint8_t* const stepOf = scratch.step.data();
  auto& wheel = scratch.wheel;
  const size_t rowBits = map.BitRowWords() * 64;
  const size_t rowBytes = rowBits / 8;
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
  // per bucket the runs that hold entries: bucket s's are the bits of byte s and byte s + 32, so
  // that the five buckets a bucket's children go to are one window of eight bytes.
  uint32_t occupied = 0;
  uint8_t runsOf[64] = {};
  const auto close = [closed](size_t bit) { closed[bit >> 6] |= uint64_t{1} << (bit & 63); };

  // The start's neighbours: bounds checked, since the start may lie outside.
  const int64_t startF = std::abs(int64_t{ex} - sx) + std::abs(int64_t{ey} - sy);
  if (map.Inside(sx, sy)) close(map.BitIndex(sx, sy));
  for (uint32_t i = 0; i < 8; ++i) {
    const int64_t nx = int64_t{sx} + kSteps[i].dx, ny = int64_t{sy} + kSteps[i].dy;
    if (nx < 0 || ny < 0 || nx >= map.Width || ny >= map.Height) continue;
    const size_t bit = map.BitIndex(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
    if (closed[bit >> 6] >> (bit & 63) & 1) continue;
    close(bit);
    const uint32_t h = static_cast<uint32_t>(std::abs(ex - nx) + std::abs(ey - ny));
    const int64_t f = kSteps[i].cost + h;
    const uint32_t run = SearchScratch::kRunOf[f - startF - SearchScratch::kLeastRise];
    const uint32_t slot = static_cast<uint32_t>(f & 31);
    occupied |= uint32_t{1} << slot;
    runsOf[slot] |= static_cast<uint8_t>(1u << run);
    wheel[slot][run].push_back({static_cast<uint16_t>(nx), static_cast<uint16_t>(ny), static_cast<uint16_t>(h),
                                static_cast<uint8_t>(SearchScratch::kNoParent), 0});
    ++pushed;
  }
  if (pushed == taken) return done(-1);

  int64_t found = -1;
  bool stopped = false;
  // Every child lands 9 to 16 buckets ahead of its parent, never in the bucket being walked, so
  // every open entry lies within 16 buckets after the one being walked: the next bucket is the
  // next occupied one around the wheel. A walked bucket is left empty.
  for (int64_t f = startF; occupied != 0 && !stopped;) {
    f += 1 + std::countr_zero(std::rotr(occupied, static_cast<int>((f + 1) & 31)));
    const uint32_t slot = static_cast<uint32_t>(f & 31);
    occupied &= ~(uint32_t{1} << slot);
    const uint32_t runs = runsOf[slot] | runsOf[slot + 32];
    runsOf[slot] = runsOf[slot + 32] = 0;
    SearchScratch::Run* const* const childRuns = scratch.childRuns[slot];
    // The runs this bucket's children went to.
    uint32_t filled = 0;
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
        stopped = true;
        return false;
      }
      // The 3 × 3 neighbourhood, row by row from the row above: three bits of each row from the
      // same bit of an eight-byte read.
      const unsigned char* const row = reinterpret_cast<const unsigned char*>(closed) + ((bit - 1) >> 3);
      const uint32_t shift = (bit - 1) & 7;
      uint64_t above, middle, below;
      std::memcpy(&above, row - rowBytes, sizeof above);
      std::memcpy(&middle, row, sizeof middle);
      std::memcpy(&below, row + rowBytes, sizeof below);
      const uint32_t around = static_cast<uint32_t>((above >> shift & 7) | (middle >> shift & 7) << 3 |
                                                    (below >> shift & 7) << 6);
      const uint32_t open = kOpenSteps[~around & 511u];
      const ChildSteps& steps = kChildSteps[sideOfColumn[best.x] + sideOfRow[best.y]];
      filled |= steps.runsOfOpen[open];
      const uint64_t parent = EntryBits(best) & kCellFields;
      for (uint32_t left = open; left; left &= left - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(left));
        close(static_cast<size_t>(static_cast<int64_t>(bit) + bitOffsets[i]));
        childRuns[steps.run[i]]->push_back(Entry(parent + steps.add[i]));
        ++pushed;
      }
      return true;
    });
    occupied |= std::rotl(kRisesOfRuns[filled], static_cast<int>(slot));
    uint64_t window;
    std::memcpy(&window, runsOf + slot + SearchScratch::kLeastRise, sizeof window);
    window |= kRunBytesOfRuns[filled];
    std::memcpy(runsOf + slot + SearchScratch::kLeastRise, &window, sizeof window);
  }
  return done(found);
}

// The path of a search from (sx, sy) that took the goal (ex, ey) at bit `last`, into `path`: back
// from the goal along the step each expanded cell was reached by, to a neighbour of the start
// (reached by no step), then forward from there, each node written once.
void BuildPath(const Map& map, SearchScratch& scratch, int32_t sx, int32_t sy, int32_t ex, int32_t ey, int64_t last,
               NodeList& path) {
  const uint8_t* const stepOf = scratch.step.data();
  const int64_t rowBits = static_cast<int64_t>(map.BitRowWords()) * 64;
  struct Move {
    int32_t dx, dy, cost;
    int64_t bits, cells;
  } moves[8];
  for (int i = 0; i < 8; ++i)
    moves[i] = {kSteps[i].dx, kSteps[i].dy, kSteps[i].cost, kSteps[i].dy * rowBits + kSteps[i].dx,
                kSteps[i].dy * int64_t{map.Width} + kSteps[i].dx};
  // Every node of the path but the goal was expanded, each once.
  std::vector<uint8_t>& steps = scratch.pathSteps;
  if (steps.size() < scratch.last.taken) steps.resize(scratch.last.taken);
  uint8_t* const stepsBack = steps.data();
  size_t count = 0;
  int64_t bit = last;
  for (uint32_t step; count < steps.size() && (step = stepOf[bit]) != SearchScratch::kNoParent; bit -= moves[step].bits)
    stepsBack[count++] = static_cast<uint8_t>(step);
  // The first node's cell, from its bit.
  int32_t x = static_cast<int32_t>(bit % rowBits) - 1, y = static_cast<int32_t>(bit / rowBits) - 1;
  path.resize(count + 1);
  Node* node = path.data();
  size_t cell = map.CellIndex(x, y);
  int64_t g = x != sx && y != sy ? 14 : 10;
  for (size_t next = count;; --next, ++node) {
    node->X = x;
    node->Y = y;
    node->G = static_cast<double>(g);
    node->H = std::abs(ex - x) + std::abs(ey - y);
    node->F = node->G + node->H;
    node->mapInfo = map.WalkAt(cell);
    // Taken from the open set and closed, all but the goal, which the search stops at.
    node->inClose = true;
    if (next == 0) break;
    const Move& move = moves[stepsBack[next - 1]];
    x += move.dx;
    y += move.dy;
    g += move.cost;
    cell += static_cast<size_t>(move.cells);
  }
  node->inClose = false;
  node->inOpen = true;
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
  const int64_t last = Search(*map, scratch, interrapted, checkFog, start->X, start->Y, ex, ey);
  if (last < 0) return;
  BuildPath(*map, scratch, start->X, start->Y, ex, ey, last, data.moveList);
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
