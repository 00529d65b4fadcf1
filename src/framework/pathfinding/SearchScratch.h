#pragma once
// The grid search's working state, reused by every search of one AStarPath. A cell belongs to
// the running search when its stamp is the current one (it was opened, and perhaps closed, by
// it); nothing is cleared between searches.
//
// The open set picks the node of lowest F, then lowest H, then earliest discovered, as a scan of
// an insertion-ordered open list would, since open costs never change. A step costs 10 or 14 and
// moves H by at most 1 per axis, so a node's children have F between its own + 9 and + 16: the
// open set is a wheel of 32 buckets by F, each filled in discovery order and never added to
// once its turn has come; its turn sorts it by H, stably. A bucket is filled in runs, one per
// bucket whose nodes discovered its entries; those went in H order, so each run is nearly sorted
// already and the turn sorts the runs and merges them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Veyrun::AStarSpace {

struct SearchScratch {
  static constexpr uint32_t kNoParent = 8;

  // Per cell: the search that last reached it (one byte, so the hot test stays in cache), and
  // G << 4 | the step index it was reached by (kNoParent for the start's neighbours).
  struct OpenEntry {
    uint32_t cell;
    uint16_t x, y;
  };

  // Makes room for `cells` and starts a new search stamp.
  void Begin(size_t cells) {
    if (mark.size() != cells) {
      mark.assign(cells, 0);
      gAndStep.assign(cells, 0);
      stamp = 0;
    }
    if (++stamp == 0) {
      std::fill(mark.begin(), mark.end(), uint8_t{0});
      stamp = 1;
    }
    for (auto& bucket : wheel) bucket.clear();
    for (auto& starts : runs) starts.clear();
    runSource.fill(kNoRun);
  }

  static constexpr uint32_t kNoRun = 0xffffffffu;

  // Orders a bucket by H, keeping discovery order among equal H.
  void SortByH(std::vector<OpenEntry>& bucket, std::vector<uint32_t>& starts, int32_t ex, int32_t ey);

  std::vector<uint8_t> mark;
  std::vector<uint32_t> gAndStep;
  std::array<std::vector<OpenEntry>, 32> wheel;
  // Per bucket: where each run begins, and the bucket that discovered the last run.
  std::array<std::vector<uint32_t>, 32> runs;
  std::array<uint32_t, 32> runSource{};
  std::vector<uint64_t> keys;
  std::vector<OpenEntry> sorted;
  uint8_t stamp = 0;
};

}  // namespace Veyrun::AStarSpace
