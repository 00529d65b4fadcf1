#pragma once
// Character-width and number texts of the screens. Strings are UTF-8; widths count UTF-16 code
// units as the screens' text fields do (a character outside the BMP is two of them).

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun {

class PublicTool {
 public:
  // True when any character has a code of 128 or more.
  static bool IsChina(std::string_view CString);
  // 1 per code unit below 128, 2 per other code unit; an invalid byte counts 2 (logged once).
  static int32_t StringByteLength(std::string_view CString);
  // The text's length in UTF-16 code units; an invalid byte counts one, as its replacement
  // character would.
  static int32_t Utf16Length(std::string_view CString);
  // Up to 9999 as is; then "<q>万" or "<q>亿" with at most one cut fractional digit, from the
  // single-precision quotient written with up to 7 significant digits.
  static std::string NumToString(int64_t num);
};

}  // namespace Veyrun
