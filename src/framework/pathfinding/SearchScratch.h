#pragma once
// The grid search's working state, reused by every search of one AStarPath. A cell belongs to
// the running search when its stamp is the current one (it was opened, and perhaps closed, by
// it); nothing is cleared between searches.
//
// The open set picks the node of lowest F, then lowest H, then earliest discovered, as a scan of
// an insertion-ordered open list would, since open costs never change. A step costs 10 or 14 and
// moves H by at most 1 per axis, so a node's children have F between its own + 9 and + 16: the
// open set is a wheel of 32 buckets by F, each filled in discovery order and never added to
// once its turn has come; its turn sorts it by H, stably.

#include <array>
#include <cstdint>
#include <vector>

namespace Veyrun::AStarSpace {

struct SearchScratch {
  static constexpr uint32_t kNoParent = 8;

  struct CellState {
    uint32_t stamp = 0;
    uint32_t gAndStep = 0;  // G << 4 | the step index it was reached by (kNoParent for the start's)
  };
  struct OpenEntry {
    uint32_t cell;
    uint16_t x, y;
  };

  // Makes room for `cells` and starts a new search stamp.
  void Begin(size_t cells) {
    if (state.size() != cells) {
      state.assign(cells, {});
      stamp = 0;
    }
    if (++stamp == 0) {
      for (CellState& cell : state) cell.stamp = 0;
      stamp = 1;
    }
    for (auto& bucket : wheel) bucket.clear();
  }

  // Orders a bucket by H, keeping discovery order among equal H (a counting sort over the
  // bucket's H range, or a stable sort when that range is wide).
  void SortByH(std::vector<OpenEntry>& bucket, int32_t ex, int32_t ey);

  std::vector<CellState> state;
  std::array<std::vector<OpenEntry>, 32> wheel;
  std::vector<uint32_t> counts;
  std::vector<uint64_t> keys;
  std::vector<OpenEntry> sorted;
  uint32_t stamp = 0;
};

}  // namespace Veyrun::AStarSpace
