#pragma once
// Byte scans over the short pieces of outside text (table cells, reward and attribute items): a
// plain loop, which beats a library call on the few bytes of a cell.

#include <cstddef>
#include <string_view>

namespace Veyrun::TextScan {

// The first `c` at or after `from`, or npos.
inline size_t Find(std::string_view s, char c, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] == c) return i;
  return std::string_view::npos;
}

inline size_t Count(std::string_view s, char c) {
  size_t n = 0;
  for (char x : s) n += x == c;
  return n;
}

}  // namespace Veyrun::TextScan
