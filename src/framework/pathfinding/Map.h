#pragma once
// The walkable model of one 3D map: for every cell whether it can be walked (as loaded and as
// edited at run time), which fog region covers it and whether that region is still closed, and
// the footprint decal the avatar leaves on it.
//
// Cells are (X, Y): X the column, Y the row. Walk value 1 blocks; any other value is walkable.
// The fog layers carry an 8-cell margin on every side, so fog may lie up to 8 cells outside the
// walk grid. Layers are dense row-major arrays; the run-time layers (walk and fog state) are
// relaxed atomic cells, because worker searches read them while the main thread edits them.
//
// A map built with `async` fills its layers on a worker it owns and joins; `IsLoadFinish` is the
// publication flag (release store, acquire load), and nothing else may be read before it is true.
// A map whose text cannot be read (sizes out of range, a short walk or footprint line) publishes
// `IsLoadFailed` instead and answers every query as an empty grid.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Veyrun::AStarSpace {

// The cell of a planar coordinate already divided by the cell size: truncated toward zero. NaN,
// infinities and values beyond ±2^30 land far outside every grid instead of being undefined.
int32_t TruncCell(float quotient);

class Map {
 public:
  static constexpr int32_t kFogMargin = 8;
  static constexpr int32_t kMaxSide = 4096;
  static constexpr int64_t kMaxCells = int64_t{1} << 22;

  // Builds the layers from the walk, fog and footprint lines of a parsed map text; with `async`
  // on a worker of its own, returning at once.
  Map(int32_t xNum, int32_t yNum, int32_t cellWidth, int32_t cellHeight, std::string mapData, std::string fogData,
      std::string footPrintData, bool async);
  // Stops a fill still running and joins its worker.
  ~Map();
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;

  bool IsLoadFinish() const { return loadFinish.load(std::memory_order_acquire); }
  bool IsLoadFailed() const { return loadFailed.load(std::memory_order_acquire); }

  // Opens fog region `id`: every fog cell carrying it gets fog state 0.
  void UpdateFog(int32_t id);
  // Whether some entry of the fog layer carries region `id` (0 is also every entry no piece
  // names); false before the load has finished. One look-up in the region index.
  bool HasFogRegion(int32_t id) const;

  bool Inside(int32_t x, int32_t y) const {
    return static_cast<uint32_t>(x) < static_cast<uint32_t>(Width) &&
           static_cast<uint32_t>(y) < static_cast<uint32_t>(Height);
  }
  bool InFogLayer(int32_t x, int32_t y) const {
    return static_cast<uint32_t>(x + kFogMargin) < static_cast<uint32_t>(fogWidth_) &&
           static_cast<uint32_t>(y + kFogMargin) < static_cast<uint32_t>(fogHeight_);
  }
  // Layer reads and writes at a cell known to be inside the grid (fog: inside the fog layer).
  int32_t GetMapData(int32_t x, int32_t y) const { return walk_[Index(x, y)].load(std::memory_order_relaxed); }
  void SetMapData(int32_t x, int32_t y, int32_t value) {
    walk_[Index(x, y)].store(value, std::memory_order_relaxed);
    SetBit(blockBits_.get(), BitIndex(x, y), value == 1);
  }
  int32_t GetInitData(int32_t x, int32_t y) const { return initData_[Index(x, y)]; }
  int32_t GetFootPrint(int32_t x, int32_t y) const { return footPrint_[Index(x, y)]; }
  int32_t GetFogId(int32_t x, int32_t y) const { return fogId_[FogIndex(x, y)]; }
  int32_t GetFogData(int32_t x, int32_t y) const { return fog_[FogIndex(x, y)].load(std::memory_order_relaxed); }
  // The same reads by layer index, for the searches' inner loops.
  size_t CellIndex(int32_t x, int32_t y) const { return Index(x, y); }
  size_t FogCellIndex(int32_t x, int32_t y) const { return FogIndex(x, y); }
  int32_t WalkAt(size_t index) const { return walk_[index].load(std::memory_order_relaxed); }
  int32_t FogAt(size_t fogIndex) const { return fog_[fogIndex].load(std::memory_order_relaxed); }
  const std::atomic<int32_t>* WalkCells() const { return walk_.get(); }
  const std::atomic<uint8_t>* FogCells() const { return fog_.get(); }
  // Every walk cell back to its loaded value.
  void ResetMapData();

  // The searches' view of the grid, one bit per cell, set where a search may not step: blocked,
  // with `checkFog` also under closed fog. Rows of `BitRowWords()` words carry a border of set
  // bits one cell wide on every side, so a cell inside the grid has all eight neighbours in the
  // rows; cell (x, y) is bit `BitIndex(x, y)`. One spare word at the end allows eight-byte reads.
  size_t BitRowWords() const { return bitRowWords_; }
  size_t BitIndex(int32_t x, int32_t y) const {
    return (static_cast<size_t>(y) + 1) * bitRowWords_ * 64 + static_cast<size_t>(x) + 1;
  }
  void CopyStepBits(std::vector<uint64_t>& out, bool checkFog) const;

  // Inside, not blocked, and with `checkFog` not under a closed region.
  bool CanGoto(int32_t x, int32_t y, bool checkFog) const {
    if (!Inside(x, y) || GetMapData(x, y) == 1) return false;
    return !checkFog || GetFogData(x, y) == 0;
  }
  // The straight-line test between two cells, in single precision; cells outside the grid block.
  bool HasBarrier(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool checkFog) const;
  // The replacement goal: the first walkable cell on the greedy line from (gx, gy) toward the
  // start, or the start itself.
  void WalkTowardStart(int32_t& gx, int32_t& gy, int32_t sx, int32_t sy, bool checkFog) const;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * static_cast<size_t>(Width) + x; }
  size_t FogIndex(int32_t x, int32_t y) const {
    return static_cast<size_t>(y + kFogMargin) * static_cast<size_t>(fogWidth_) + (x + kFogMargin);
  }
  static void SetBit(std::atomic<uint64_t>* bits, size_t bit, bool on) {
    const uint64_t mask = uint64_t{1} << (bit & 63);
    if (on)
      bits[bit >> 6].fetch_or(mask, std::memory_order_relaxed);
    else
      bits[bit >> 6].fetch_and(~mask, std::memory_order_relaxed);
  }
  // The walk layer and its bits from the loaded values.
  void StoreLoadedWalk();
  // Writes the `span` bits of `value` into the block bits from `bit` on.
  void StoreBits(size_t bit, uint64_t span, uint64_t value);
  void Fill(std::stop_token stop, const std::string& mapData, const std::string& fogData,
            const std::string& footPrintData);
  void Fail(const std::string& reason);

  std::atomic<bool> loadFinish{false};
  std::atomic<bool> loadFailed{false};
  int32_t fogWidth_ = 0;
  int32_t fogHeight_ = 0;
  std::vector<int32_t> initData_;
  std::unique_ptr<std::atomic<int32_t>[]> walk_;
  std::vector<int32_t> footPrint_;
  std::vector<int32_t> fogId_;
  std::unique_ptr<std::atomic<uint8_t>[]> fog_;
  // Bit layers of the searches: blocked walk cells, closed fog over grid cells.
  size_t bitRowWords_ = 0;
  size_t bitWords_ = 0;
  std::unique_ptr<std::atomic<uint64_t>[]> blockBits_;
  std::unique_ptr<std::atomic<uint64_t>[]> fogBits_;
  // Fog region id → its fog cells (fog-layer indices), so opening one touches only its cells.
  std::vector<std::pair<int32_t, std::vector<uint32_t>>> regions_;
  bool unnamedFogCells_ = false;  // some fog-layer entry no piece names (its id is 0)
  std::jthread filler_;
};

}  // namespace Veyrun::AStarSpace
