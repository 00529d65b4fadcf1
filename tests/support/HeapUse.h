#pragma once
// The heap's bytes in use as the allocator counts them, for tests that show a loop leaves the
// heap flat: the sanitizer's allocator in the sanitizer builds (freed blocks are not counted),
// glibc's arenas and mapped blocks otherwise (blocks parked in the per-thread caches count as in
// use, a few kilobytes at most). Compare two readings taken after the same step of a loop, once
// the loop's caches have warmed up, and allow for such noise.

#include <cstddef>

namespace Veyrun::Testing {

size_t HeapBytesInUse();

}  // namespace Veyrun::Testing
