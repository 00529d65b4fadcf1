/*
 * Replaces the global operator new and delete so that each block adds its malloc_usable_size to a
 * live total on allocation and takes it off again when freed. Held also raises the peak when the
 * new total passes it. The counters are relaxed atomics, so they order no other memory.
 */
#include "support/CountingNew.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> live{0};
std::atomic<int64_t> peak{0};

void Held(void* p) {
  const auto bytes = static_cast<int64_t>(malloc_usable_size(p));
  const int64_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  int64_t high = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads high, so the loop ends once this total is stored or another thread
  // has recorded one at least as large.
  while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void Freed(void* p) {
  // The size has to be read before the block is freed.
  if (p) live.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhaustion here.
  if (void* p = std::malloc(size ? size : 1)) {
    Held(p);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Freed(p); }
void operator delete(void* p, std::size_t) noexcept { Freed(p); }

namespace Veyrun::Bench {

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
int64_t LiveBytes() { return live.load(std::memory_order_relaxed); }
int64_t PeakBytes() { return peak.load(std::memory_order_relaxed); }
void ResetPeakBytes() { peak.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace Veyrun::Bench
