/*
 * Loads a map's walk, footprint and fog layers and answers line questions about them. The
 * constructor validates sizes and text lengths, then fills the layers directly or on a thread the
 * map owns; loadFinish is published last, once everything is in place. Walk and fog states are
 * held twice, as one atomic per cell and as packed bits, and the writers here update both.
 * Searches copy the packed bits, while the line checks read single cells. Fog is cleared a region
 * at a time through an index sorted by id.
 */
#include "framework/pathfinding/Map.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/OffThread.h"

namespace Veyrun::AStarSpace {

namespace {

// Stands for a cell far off in either direction, yet leaves room in int32_t for small offsets to
// be added.
constexpr int32_t kFar = int32_t{1} << 30;

// The steps t in [1, count] at which v0 + s * min(t, d) lies in [lo, hi): one interval, since the
// walk is monotone. Empty when first > last.
void StepsInRange(int64_t v0, int64_t s, int64_t d, int64_t count, int64_t lo, int64_t hi, int64_t& first,
                  int64_t& last) {
  // With v0 = 5, s = -1, d = 3, count = 4 and the range [0, 4), the steps land on 4, 3, 2, 2, so
  // first is 2 and last is 4.
  auto at = [&](int64_t t) { return v0 + s * std::min(t, d); };
  auto inside = [&](int64_t t) { return at(t) >= lo && at(t) < hi; };
  // Below the range for s >= 0 (above it for s < 0) before the interval, past it after.
  auto before = [&](int64_t t) { return s >= 0 ? at(t) < lo : at(t) >= hi; };
  // The upper bound is one past the last step, so a walk that never reaches the range gives first
  // = count + 1.
  int64_t a = 1, b = count + 1;
  while (a < b) {
    int64_t m = a + (b - a) / 2;
    if (before(m))
      a = m + 1;
    else
      b = m;
  }
  first = a;
  // From first on, the steps are inside until they leave for good. If first itself is outside,
  // last becomes first - 1, which marks the interval empty.
  a = first, b = count + 1;
  while (a < b) {
    int64_t m = a + (b - a) / 2;
    if (inside(m))
      a = m + 1;
    else
      b = m;
  }
  last = a - 1;
}

}  // namespace

int32_t TruncCell(float quotient) {
  // Converting a float beyond int32_t's range is undefined, so the limits are applied before the
  // cast. NaN fails the comparison and gives -kFar.
  if (!std::isfinite(quotient)) return quotient > 0 ? kFar : -kFar;
  if (quotient >= static_cast<float>(kFar)) return kFar;
  if (quotient <= -static_cast<float>(kFar)) return -kFar;
  return static_cast<int32_t>(quotient);
}

Map::Map(int32_t xNum, int32_t yNum, int32_t cellWidth_, int32_t cellHeight_, std::string mapData, std::string fogData,
         std::string footPrintData, bool async)
    : cellWidth(cellWidth_), cellHeight(cellHeight_) {
  if (xNum <= 0 || yNum <= 0 || xNum > kMaxSide || yNum > kMaxSide || int64_t{xNum} * yNum > kMaxCells) {
    Fail("size " + std::to_string(xNum) + " x " + std::to_string(yNum) + " is out of range");
    return;
  }
  if (cellWidth <= 0 || cellHeight <= 0) {
    Fail("cell size " + std::to_string(cellWidth) + " x " + std::to_string(cellHeight) + " is out of range");
    return;
  }
  const size_t cells = static_cast<size_t>(xNum) * static_cast<size_t>(yNum);
  // An empty footprint line is allowed and leaves that layer at zero; characters beyond the last
  // cell are ignored.
  if (mapData.size() < cells || (!footPrintData.empty() && footPrintData.size() < cells)) {
    Fail(std::string(mapData.size() < cells ? "walk" : "footprint") + " line is shorter than " + std::to_string(cells) +
         " cells");
    return;
  }
  // Fill reads both sizes, so they must be set before the thread starts.
  Width = xNum;
  Height = yNum;
  if (async) {
    // Called before the thread exists, so it comes ahead of the matching Ended, which runs whether
    // Fill completes or stops early.
    Engine::OffThread::Began();
    // The texts are moved into the thread because the parameters die with the constructor. It also
    // holds this, so the map must stay at its address while filling.
    filler_ = std::jthread([this, walk = std::move(mapData), fog = std::move(fogData),
                            foot = std::move(footPrintData)](std::stop_token stop) {
      Fill(stop, walk, fog, foot);
      Engine::OffThread::Ended();
    });
  } else {
    Fill({}, mapData, fogData, footPrintData);
  }
}

Map::~Map() {
  // The thread writes into the members, so it must be finished before any of them is destroyed.
  // Fill notices the stop request at the next row or fog piece.
  if (filler_.joinable()) {
    filler_.request_stop();
    filler_.join();
  }
}

void Map::Fail(const std::string& reason) {
  // The sizes are zeroed before the release store, so a thread that sees the flag through an
  // acquire load also sees an empty grid.
  Width = Height = 0;
  Engine::Debug::LogError("map grid not loaded: " + reason);
  loadFailed.store(true, std::memory_order_release);
}

void Map::Fill(std::stop_token stop, const std::string& mapData, const std::string& fogData,
               const std::string& footPrintData) {
  const size_t cells = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  fogWidth_ = Width + 2 * kFogMargin;
  fogHeight_ = Height + 2 * kFogMargin;
  const size_t fogCells = static_cast<size_t>(fogWidth_) * static_cast<size_t>(fogHeight_);
  initData_.assign(cells, 0);
  walk_ = std::make_unique<std::atomic<int32_t>[]>(cells);
  footPrint_.assign(cells, 0);
  fogId_.assign(fogCells, 0);
  fog_ = std::make_unique<std::atomic<uint8_t>[]>(fogCells);
  // Each row has a border cell at both ends and is rounded up to whole words: a Width of 62 needs
  // one word, 63 needs two.
  bitRowWords_ = (static_cast<size_t>(Width) + 2 + 63) / 64;
  bitWords_ = bitRowWords_ * (static_cast<size_t>(Height) + 2) + 1;
  blockBits_ = std::make_unique<std::atomic<uint64_t>[]>(bitWords_);
  fogBits_ = std::make_unique<std::atomic<uint64_t>[]>(bitWords_);
  for (size_t w = 0; w < bitWords_; ++w) {
    // Everything starts blocked. The border stays that way, so a step off the grid reads as
    // blocked without a bounds test.
    blockBits_[w].store(~uint64_t{0}, std::memory_order_relaxed);
    fogBits_[w].store(0, std::memory_order_relaxed);
  }

  // The lines are row-major like the layers, so index i is cell (i % Width, i / Width).
  auto readDigits = [&](const std::string& line, std::vector<int32_t>& into, int32_t fallback, const char* what) {
    size_t bad = 0, firstBad = 0;
    for (size_t row = 0; row < static_cast<size_t>(Height); ++row) {
      if (stop.stop_requested()) return false;
      for (size_t i = row * Width, end = i + Width; i < end; ++i) {
        // A character below '0' wraps to a huge unsigned value, so one comparison rejects both
        // sides of the digit range.
        const unsigned digit = static_cast<unsigned char>(line[i]) - '0';
        if (digit <= 9) {
          into[i] = static_cast<int32_t>(digit);
        } else {
          if (bad++ == 0) firstBad = i;
          into[i] = fallback;
        }
      }
    }
    if (bad)
      Engine::Debug::LogWarning(std::string("map grid: ") + std::to_string(bad) + " " + what +
                                " cell(s) not a digit, first at index " + std::to_string(firstBad));
    return true;
  };
  // After a stop the layers are only partly filled, and loadFinish stays unset.
  if (!readDigits(mapData, initData_, 1, "walk")) return;
  StoreLoadedWalk();
  if (!footPrintData.empty() && !readDigits(footPrintData, footPrint_, 0, "footprint")) return;

  // Fog pieces "id|x|y" joined by "#"; a bad piece is skipped.
  std::vector<uint32_t> listed;
  size_t badPieces = 0, firstBadPiece = 0, pieceIndex = 0;
  std::string badReason;
  std::string_view rest = fogData;
  while (!rest.empty()) {
    if (stop.stop_requested()) return;
    const size_t hash = rest.find('#');
    const std::string_view piece = rest.substr(0, hash);
    rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash + 1);
    if (piece.empty()) continue;
    const size_t index = pieceIndex++;
    // Region id, x, y; fields after the third are not read.
    int32_t values[3] = {0, 0, 0};
    std::string reason;
    std::string_view fields = piece;
    for (int i = 0; i < 3 && reason.empty(); ++i) {
      // A null view means that the previous field had no bar after it. "7|3" ends up here on the
      // third turn, whereas "7|3|" has an empty third field that goes to the number parse.
      if (fields.data() == nullptr) {
        reason = "fewer than three fields";
        break;
      }
      const size_t bar = fields.find('|');
      NumberParse::Int32(fields.substr(0, bar), values[i], &reason);
      fields = bar == std::string_view::npos ? std::string_view{} : fields.substr(bar + 1);
    }
    const int32_t x = values[1], y = values[2];
    // FogIndex is used only after this test, because a cell outside the layer has no slot.
    if (reason.empty() && !InFogLayer(x, y)) {
      reason = "cell beyond the fog margin";
    }
    if (!reason.empty()) {
      if (badPieces++ == 0) {
        firstBadPiece = index;
        badReason = reason;
      }
      continue;
    }
    const size_t f = FogIndex(x, y);
    // A cell listed twice keeps the later id: after "3|5|5#4|5|5" it belongs to region 4 only.
    // That is why the index is built after all pieces are read.
    fogId_[f] = values[0];
    fog_[f].store(1, std::memory_order_relaxed);
    // Margin cells exist only in the fog layer and have no step bit of their own.
    if (Inside(x, y)) SetBit(fogBits_.get(), BitIndex(x, y), true);
    listed.push_back(static_cast<uint32_t>(f));
  }
  if (badPieces)
    Engine::Debug::LogWarning("map grid: " + std::to_string(badPieces) + " fog piece(s) skipped, first piece " +
                              std::to_string(firstBadPiece) + ": " + badReason);

  // The region index: each listed cell under the id it kept.
  std::sort(listed.begin(), listed.end());
  listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  std::vector<std::pair<int32_t, uint32_t>> byId;
  byId.reserve(listed.size());
  for (uint32_t f : listed) byId.emplace_back(fogId_[f], f);
  // Sorting by id brings each region's cells together and leaves regions_ in the ascending order
  // that the binary searches need.
  std::sort(byId.begin(), byId.end());
  for (size_t i = 0; i < byId.size();) {
    auto& region = regions_.emplace_back(byId[i].first, std::vector<uint32_t>{});
    for (; i < byId.size() && byId[i].first == region.first; ++i) region.second.push_back(byId[i].second);
  }
  // Cells no piece named keep id 0 from the initial fill, so region 0 can exist without being
  // listed.
  unnamedFogCells_ = listed.size() < fogCells;
  // The release store comes last, so a thread that reads true with acquire order sees every layer
  // and the region index complete.
  loadFinish.store(true, std::memory_order_release);
}

bool Map::HasFogRegion(int32_t id) const {
  VEYRUN_HOTFIX(&Map::HasFogRegion, this, id);
  if (!IsLoadFinish()) return false;
  if (id == 0 && unnamedFogCells_) return true;
  auto it = std::lower_bound(regions_.begin(), regions_.end(), id,
                             [](const auto& region, int32_t key) { return region.first < key; });
  return it != regions_.end() && it->first == id;
}

// Reads regions_ without a lock, so it must not run while Fill is still building it.
void Map::UpdateFog(int32_t id) {
  VEYRUN_HOTFIX(&Map::UpdateFog, this, id);
  auto it = std::lower_bound(regions_.begin(), regions_.end(), id,
                             [](const auto& region, int32_t key) { return region.first < key; });
  if (it == regions_.end() || it->first != id) return;
  for (uint32_t f : it->second) {
    fog_[f].store(0, std::memory_order_relaxed);
    // Undoes the layer's layout, in which index 0 is the cell at -kFogMargin in both directions.
    const int32_t x = static_cast<int32_t>(f % static_cast<uint32_t>(fogWidth_)) - kFogMargin;
    const int32_t y = static_cast<int32_t>(f / static_cast<uint32_t>(fogWidth_)) - kFogMargin;
    if (Inside(x, y)) SetBit(fogBits_.get(), BitIndex(x, y), false);
  }
}

void Map::ResetMapData() {
  VEYRUN_HOTFIX(&Map::ResetMapData, this);
  StoreLoadedWalk();
}

void Map::StoreLoadedWalk() {
  const size_t cells = initData_.size();
  for (size_t i = 0; i < cells; ++i) walk_[i].store(initData_[i], std::memory_order_relaxed);
  // Up to 64 cells of a row at a time; the border bits are never written.
  for (int32_t y = 0; y < Height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(Width);
    for (int32_t x0 = 0; x0 < Width; x0 += 64) {
      // Cells x0..x0+63 of the row start at bit BitIndex(x0, y), which is not word aligned.
      const int32_t count = std::min(64, Width - x0);
      uint64_t blocked = 0;
      // Only the value 1 blocks a step; digits 2 to 9 stay in walk_ but leave the bit clear.
      for (int32_t k = 0; k < count; ++k) blocked |= uint64_t{initData_[row + x0 + k] == 1} << k;
      const size_t bit = BitIndex(x0, y);
      // Shifting by 64 is undefined, so a full run gets its mask directly. A run of 5 cells gives
      // 31.
      const uint64_t span = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
      StoreBits(bit, span, blocked);
    }
  }
}

void Map::StoreBits(size_t bit, uint64_t span, uint64_t value) {
  const size_t word = bit >> 6;
  const unsigned shift = bit & 63;
  // One exchange per word: a search copying the bits meanwhile sees each word before or after.
  auto put = [&](size_t w, uint64_t mask, uint64_t v) {
    if (mask == 0) return;
    uint64_t old = blockBits_[w].load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop needs no body, and bits outside the mask keep
    // whatever another writer stored.
    while (!blockBits_[w].compare_exchange_weak(old, (old & ~mask) | (v & mask), std::memory_order_relaxed)) {
    }
  };
  put(word, span << shift, value << shift);
  // The part that spills into the next word. For bit 70 and a full span, shift is 6: 58 bits go
  // into word 1 and 6 into word 2. At shift 0 nothing spills, and a shift by 64 would be
  // undefined.
  if (shift) put(word + 1, span >> (64 - shift), value >> (64 - shift));
}

// The copy is consistent word by word, not as a whole: a change made meanwhile may show in some
// words and not in others.
void Map::CopyStepBits(std::vector<uint64_t>& out, bool checkFog) const {
  out.resize(bitWords_);
  if (checkFog) {
    for (size_t w = 0; w < bitWords_; ++w)
      out[w] = blockBits_[w].load(std::memory_order_relaxed) | fogBits_[w].load(std::memory_order_relaxed);
  } else {
    for (size_t w = 0; w < bitWords_; ++w) out[w] = blockBits_[w].load(std::memory_order_relaxed);
  }
}

bool Map::HasBarrier(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool checkFog) const {
  auto blocked = [&](int32_t x, int32_t y) {
    if (!Inside(x, y)) return true;
    return GetMapData(x, y) == 1 || (checkFog && GetFogData(x, y) >= 1);
  };
  // The line is y = k * x + c. A vertical line has no slope, so k is 0 and the row pass uses x0
  // instead of dividing by it.
  const float k = x0 == x1 ? 0.0f : static_cast<float>(y0 - y1) / static_cast<float>(x0 - x1);
  const float c = static_cast<float>(y0) - k * static_cast<float>(x0);
  if (x1 != x0) {
    const int32_t sx = x1 < x0 ? -1 : 1;
    const int64_t n = std::abs(int64_t{x1} - x0);
    // Counting from 1 leaves the start cell untested, while the end cell is tested. From (0,0) to
    // (4,2) this pass checks (1,0), (2,1), (3,1) and (4,2).
    for (int64_t m = 1; m <= n; ++m) {
      const int32_t x = static_cast<int32_t>(x0 + m * sx);
      const int32_t y = y0 == y1 ? y0 : TruncCell(c + k * static_cast<float>(x));
      if (blocked(x, y)) return true;
    }
  }
  // The second pass goes row by row, because on a steep line the column pass skips rows.
  if (y1 != y0) {
    const int32_t sy = y1 < y0 ? -1 : 1;
    const int64_t n = std::abs(int64_t{y1} - y0);
    for (int64_t m = 1; m <= n; ++m) {
      const int32_t y = static_cast<int32_t>(y0 + m * sy);
      const int32_t x = x0 == x1 ? x0 : TruncCell((static_cast<float>(y) - c) / k);
      if (blocked(x, y)) return true;
    }
  }
  return false;
}

void Map::WalkTowardStart(int32_t& gx, int32_t& gy, int32_t sx, int32_t sy, bool checkFog) const {
  // Each greedy step to the neighbour nearest the start moves each coordinate one cell toward
  // it, so the line is x + sign(dx) * min(t, |dx|), likewise y; only the steps inside the grid
  // can stop it, and those form one interval.
  const int64_t dx = int64_t{sx} - gx, dy = int64_t{sy} - gy;
  const int64_t count = std::max(std::abs(dx), std::abs(dy));
  const int32_t stepX = static_cast<int32_t>(std::clamp<int64_t>(dx, -1, 1));
  const int32_t stepY = static_cast<int32_t>(std::clamp<int64_t>(dy, -1, 1));
  int64_t fx, lx, fy, ly;
  // Limiting the steps to those inside the grid matters for a goal at kFar, which would otherwise
  // cost about a billion iterations.
  StepsInRange(gx, stepX, std::abs(dx), count, 0, Width, fx, lx);
  StepsInRange(gy, stepY, std::abs(dy), count, 0, Height, fy, ly);
  const int64_t first = std::max(fx, fy), last = std::min(lx, ly);
  // Neither the goal nor the start is tested. From goal (9,2) to start (5,0) the candidates are
  // (8,1), (7,0) and (6,0).
  for (int64_t t = first; t <= last && t < count; ++t) {
    const int32_t x = static_cast<int32_t>(gx + stepX * std::min(t, std::abs(dx)));
    const int32_t y = static_cast<int32_t>(gy + stepY * std::min(t, std::abs(dy)));
    if (CanGoto(x, y, checkFog)) {
      gx = x;
      gy = y;
      return;
    }
  }
  // With no usable cell on the way, the goal becomes the start itself.
  gx = sx;
  gy = sy;
}

}  // namespace Veyrun::AStarSpace
