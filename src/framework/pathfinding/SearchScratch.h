#pragma once
// The grid search's working state, reused by every search of one AStarPath: nothing in it is
// cleared between searches, only overwritten.
//
// The open set picks the node of lowest F, then lowest H, then earliest discovered, as a scan of
// an insertion-ordered open list would, since open costs never change. A step costs 10 or 14 and
// moves H by one per axis, so a child's F exceeds its parent's by D = 9 or 11 (straight) or 12, 14
// or 16 (diagonal): each D has a single change of H. The open set is a wheel of 32 buckets by F;
// a bucket keeps one run per D, and a bucket's nodes are expanded in H order, so each run is
// already in H order and in discovery order among equal H. Runs of larger D were filled by
// earlier buckets, so a bucket's turn merges its five runs by H, the larger D first on a tie.
// Since F mod 32 and D name a run, run r of a bucket is filled only by the one bucket D_r before it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun::AStarSpace {

struct SearchScratch {
  static constexpr uint32_t kNoParent = 8;
  static constexpr int kRuns = 5;

  struct OpenEntry {
    uint16_t x, y;
    uint16_t h;
    uint8_t step;  // the step index that reached it, kNoParent for the start's neighbours
    uint8_t unused;
  };

  // One run of a bucket: entries in order, with room for one more past the end at all times,
  // where a merge puts its sentinel.
  class Run {
   public:
    Run() { Grow(16); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    size_t size() const { return static_cast<size_t>(end_ - data_); }
    bool empty() const { return end_ == data_; }
    void clear() { end_ = data_; }
    OpenEntry* begin() { return data_; }
    OpenEntry* end() { return end_; }
    const OpenEntry& operator[](size_t i) const { return data_[i]; }
    const OpenEntry& back() const { return end_[-1]; }
    void push_back(OpenEntry entry) {
      *end_++ = entry;
      if (end_ == limit_) Grow(2 * (size() + 1));
    }
    // The entry after the last, always writable.
    OpenEntry* Spare() { return end_; }

   private:
    void Grow(size_t capacity) {
      auto storage = std::make_unique<OpenEntry[]>(capacity);
      const size_t held = data_ ? size() : 0;
      for (size_t i = 0; i < held; ++i) storage[i] = data_[i];
      storage_ = std::move(storage);
      data_ = storage_.get();
      end_ = data_ + held;
      limit_ = data_ + capacity - 1;
    }

    std::unique_ptr<OpenEntry[]> storage_;
    OpenEntry* data_ = nullptr;
    OpenEntry* end_ = nullptr;
    OpenEntry* limit_ = nullptr;
  };
  using Bucket = std::array<Run, kRuns>;

  // The run of a child whose F exceeds its parent's by D, at D - kLeastRise; D = 16 runs first.
  static constexpr int64_t kLeastRise = 9;
  static constexpr uint8_t kRunOf[8] = {4, 0xff, 3, 2, 0xff, 1, 0xff, 0};
  // Each run's D.
  static constexpr uint32_t kRiseOf[kRuns] = {16, 14, 12, 11, 9};

  SearchScratch() {
    for (uint32_t slot = 0; slot < 32; ++slot)
      for (uint32_t r = 0; r < kRuns; ++r) childRuns[slot][r] = &wheel[(slot + kRiseOf[r]) & 31][r];
  }
  SearchScratch(const SearchScratch&) = delete;
  SearchScratch& operator=(const SearchScratch&) = delete;

  // Makes room for `cells` step marks.
  void Begin(size_t cells) {
    if (step.size() != cells) step.assign(cells, 0);
    for (Bucket& bucket : wheel)
      for (auto& run : bucket) run.clear();
  }

  // Calls `visit(entry)` for the bucket's entries in H order, the earlier run first on equal H;
  // stops when `visit` returns false. The runs are emptied. `runs` has bit r set for each run r
  // that holds entries; `visit` may add to other buckets, never to this one.
  template <class Visit>
  static bool Merge(Bucket& bucket, uint32_t runs, Visit&& visit) {
    if ((runs & (runs - 1)) == 0) {
      // One run alone is in order already.
      if (runs == 0) return true;
      Run& run = bucket[static_cast<size_t>(std::countr_zero(runs))];
      bool all = true;
      for (const OpenEntry *at = run.begin(), *end = run.end(); at != end && all; ++at) all = visit(*at);
      run.clear();
      return all;
    }
    size_t total = 0;
    for (const auto& run : bucket) total += run.size();
    const OpenEntry* at[kRuns];
    // A sentinel after each run, so that the pick needs no end tests.
    for (auto& run : bucket) *run.Spare() = {0, 0, UINT16_MAX, 0, 0};
    for (int r = 0; r < kRuns; ++r) at[r] = bucket[static_cast<size_t>(r)].begin();
    bool all = true;
    for (; total > 0; --total) {
      // The lowest H, the earlier run on a tie: selects, not branches, since the winner is random.
      const OpenEntry* best = at[0];
      int bestRun = 0;
      for (int r = 1; r < kRuns; ++r) {
        const bool lower = at[r]->h < best->h;
        best = lower ? at[r] : best;
        bestRun = lower ? r : bestRun;
      }
      ++at[bestRun];
      if (!visit(*best)) {
        all = false;
        break;
      }
    }
    for (auto& run : bucket) run.clear();
    return all;
  }
  template <class Visit>
  static bool Merge(Bucket& bucket, Visit&& visit) {
    uint32_t runs = 0;
    for (int r = 0; r < kRuns; ++r) runs |= uint32_t{!bucket[static_cast<size_t>(r)].empty()} << r;
    return Merge(bucket, runs, visit);
  }

  // Per search: the cells a step may not enter (blocked, or already reached), as the map's bits.
  std::vector<uint64_t> closed;
  // Per expanded cell, by its bit index: the step index it was reached by; read only along the
  // found path.
  std::vector<uint8_t> step;
  // Per search, by column and then by row: where the goal lies, as the search's cases count them.
  std::vector<uint8_t> sides;
  // The steps of the last path, goal first.
  std::vector<uint8_t> pathSteps;
  std::array<Bucket, 32> wheel;
  // The runs that the children of bucket F mod 32 go to, by run.
  Run* childRuns[32][kRuns];
  // What the last search proper did, for the benchmark: cells put in the open set and taken from
  // it, the start and the goal included. Zero when the last query was answered without a search.
  struct Counts {
    uint32_t pushed = 0;
    uint32_t taken = 0;
  } last;
};

}  // namespace Veyrun::AStarSpace
