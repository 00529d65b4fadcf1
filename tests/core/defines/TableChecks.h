#pragma once
// Helpers shared by the constant-table tests: which numbers a table names, which it should,
// and whether the levels of one thing ("Name1", "Name2", ...) take consecutive ids.

#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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

inline std::set<int32_t> Codes(std::span<const NamedCode> table) {
  std::set<int32_t> codes;
  for (const auto& entry : table) codes.insert(entry.code);
  return codes;
}

// A named constant, the number it must carry and the list that must hold it under its name.
struct Listed {
  std::span<const NamedCode> table;
  int32_t constant;
  int32_t number;
  std::string_view name;
};

inline void ExpectListed(std::span<const Listed> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(c.constant, c.number);
    EXPECT_TRUE(Lists(c.table, c.number, c.name));
  }
}

// Names whose level N > 1 is not one above the id of level N - 1 (or whose level N - 1 is missing).
inline std::vector<std::string> BrokenLevels(std::span<const NamedCode> table) {
  std::vector<std::string> broken;
  for (const auto& entry : table) {
    std::size_t digits = entry.name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(entry.name[digits - 1]))) --digits;
    if (digits == entry.name.size() || digits == 0) continue;
    const int level = std::stoi(std::string(entry.name.substr(digits)));
    if (level <= 1) continue;
    const std::string previous = std::string(entry.name.substr(0, digits)) + std::to_string(level - 1);
    bool found = false;
    for (const auto& other : table) {
      if (other.name == previous) found = other.code + 1 == entry.code;
    }
    if (!found) broken.emplace_back(entry.name);
  }
  return broken;
}

}  // namespace Veyrun::TableChecks
