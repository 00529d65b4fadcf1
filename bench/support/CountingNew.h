#pragma once
// A benchmark program that links CountingNew.cpp counts every heap allocation made through
// operator new, and the bytes they hold; read the count before and after the code measured.

#include <cstdint>

namespace Veyrun::Bench {

uint64_t AllocationCount();
// Bytes held by allocations through operator new not yet freed (as the allocator sized them).
int64_t LiveBytes();
// The most LiveBytes() has been since the last ResetPeakBytes().
int64_t PeakBytes();
void ResetPeakBytes();

}  // namespace Veyrun::Bench
