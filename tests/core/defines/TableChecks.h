#pragma once
// Helpers shared by the constant-table tests: which numbers a table names, which it should.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "core/defines/NamedCode.h"

namespace Veyrun::TableChecks {

using Lookup = std::function<std::string_view(int32_t)>;

// Numbers in [first, last] for which the lookup answers with a name.
inline std::set<int32_t> NamedByLookup(const Lookup& lookup, int32_t first, int32_t last) {
  std::set<int32_t> named;
  for (int32_t n = first; n <= last; ++n) {
    if (!lookup(n).empty()) named.insert(n);
  }
  return named;
}

// [first, last] without the given closed gaps.
inline std::set<int32_t> RangeWithout(int32_t first, int32_t last,
                                      std::initializer_list<std::pair<int32_t, int32_t>> gaps) {
  std::set<int32_t> numbers;
  for (int32_t n = first; n <= last; ++n) numbers.insert(n);
  for (const auto& [from, to] : gaps) {
    for (int32_t n = from; n <= to; ++n) numbers.erase(n);
  }
  return numbers;
}

inline std::set<std::string_view> DistinctNames(std::span<const NamedCode> table) {
  std::set<std::string_view> names;
  for (const auto& entry : table) names.insert(entry.name);
  return names;
}

// Numbers that more than one name shares.
inline std::set<int32_t> SharedNumbers(std::span<const NamedCode> table) {
  std::set<int32_t> seen, shared;
  for (const auto& entry : table) {
    if (!seen.insert(entry.code).second) shared.insert(entry.code);
  }
  return shared;
}

inline bool Lists(std::span<const NamedCode> table, int32_t code, std::string_view name) {
  for (const auto& entry : table) {
    if (entry.code == code && entry.name == name) return true;
  }
  return false;
}

}  // namespace Veyrun::TableChecks
