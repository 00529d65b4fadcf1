#pragma once
// Bytes as upper-case hex pairs separated by spaces ("06 00 7B"), for comparing wire formats.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Veyrun::Testing {

inline std::string HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

inline std::string HexText(std::string_view bytes) {
  return HexText(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace Veyrun::Testing
