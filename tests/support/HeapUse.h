#pragma once
// The heap's bytes in use as the allocator counts them, for tests that show a loop leaves the
// heap flat: the sanitizer's allocator in the sanitizer builds (freed blocks are not counted),
// glibc's arenas and mapped blocks otherwise (blocks parked in the per-thread caches count as in
// use).

#include <cstddef>
#include <cstdint>

namespace Veyrun::Testing {

size_t HeapBytesInUse();

// The heap over the rounds of a loop: the least reading of the five rounds after the warm-up and
// the least of the last five (a least reading leaves out what the allocator's caches happen to
// hold), and the growth from the one to the other.
class HeapRounds {
 public:
  static constexpr int kWindow = 5;

  HeapRounds(int rounds, int warmUp) : rounds_(rounds), warmUp_(warmUp) {}
  // After round `round` (from 1).
  void AfterRound(int round);
  int64_t Growth() const { return last_ - warm_; }

 private:
  int rounds_;
  int warmUp_;
  int64_t warm_ = INT64_MAX;
  int64_t last_ = INT64_MAX;
};

}  // namespace Veyrun::Testing
