#pragma once
// A number paired with the name the client's code gives it; the constant tables use it for logs
// and to let tests walk every entry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Veyrun {

struct NamedCode {
  int32_t code;
  std::string_view name;
};

namespace NamedCodes {

// Lookup bisects, so a table must stay in value order; a shared number keeps its listed order.
constexpr bool InValueOrder(std::span<const NamedCode> table) {
  return std::ranges::is_sorted(table, {}, &NamedCode::code);
}

// The same constant listed twice would pass the order check, so guard against it separately.
constexpr bool NamesDistinct(std::span<const NamedCode> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (table[i].name == table[j].name) return false;
    }
  }
  return true;
}

// First listed name for the number, or "" when nothing uses it.
constexpr std::string_view FirstName(std::span<const NamedCode> table, int32_t code) {
  const auto it = std::ranges::lower_bound(table, code, {}, &NamedCode::code);
  return it != table.end() && it->code == code ? it->name : std::string_view{};
}

}  // namespace NamedCodes
}  // namespace Veyrun
