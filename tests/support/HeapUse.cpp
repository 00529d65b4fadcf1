#include "support/HeapUse.h"

#include <malloc.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEYRUN_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VEYRUN_SANITIZER_HEAP 1
#endif
#endif

#ifdef VEYRUN_SANITIZER_HEAP
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Veyrun::Testing {

size_t HeapBytesInUse() {
#ifdef VEYRUN_SANITIZER_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

void HeapRounds::AfterRound(int round) {
  const bool warm = round > warmUp_ && round <= warmUp_ + kWindow;
  const bool last = round > rounds_ - kWindow;
  if (!warm && !last) return;
  const auto now = static_cast<int64_t>(HeapBytesInUse());
  if (warm) warm_ = std::min(warm_, now);
  if (last) last_ = std::min(last_, now);
}

}  // namespace Veyrun::Testing
