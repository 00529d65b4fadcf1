#include "support/HeapUse.h"

#include <malloc.h>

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

}  // namespace Veyrun::Testing
