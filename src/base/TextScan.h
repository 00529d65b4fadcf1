#pragma once
// Byte scans over the short pieces of outside text (table cells, reward and attribute items): a
// plain loop, which beats a library call on the few bytes of a cell.

#include <cstddef>
#include <string_view>
#include <vector>

namespace Veyrun::TextScan {

// The first `c` at or after `from`, or npos.
inline size_t Find(std::string_view s, char c, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] == c) return i;
  return std::string_view::npos;
}

// Every piece between separators, empty ones included: "a||b" gives "a", "", "b".
inline std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at; (at = Find(s, separator, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(s.substr(start, at - start));
  parts.push_back(s.substr(start));
  return parts;
}

inline size_t Count(std::string_view s, char c) {
  size_t n = 0;
  for (char x : s) n += x == c;
  return n;
}

// The "#"-separated entries of an item list, for one-pass readers: skips empty pieces (and
// pieces that are exactly "0" when `skipZero`) and calls `entry(p, end)` at each other one,
// which reads it and leaves `p` after it. False when an entry fails or stops short of the "#".
template <class Entry>
bool EachEntry(std::string_view list, bool skipZero, Entry&& entry) {
  const char* p = list.data();
  const char* const end = p + list.size();
  while (p != end) {
    if (*p == '#' || (skipZero && *p == '0' && (p + 1 == end || p[1] == '#'))) {
      ++p;
      continue;
    }
    if (!entry(p, end) || (p != end && *p != '#')) return false;
  }
  return true;
}

}  // namespace Veyrun::TextScan
