#pragma once
// Number-from-text reads of outside text (table cells, reward strings): decimal, an optional
// leading "+" or "-", white space (space, tab, CR, LF, VT, FF) before and after. Integers must fit their width;
// decimals use "." and must be finite (no NaN, no infinities). Float reads go straight to single precision, never
// through double, so a cell gives the value its author typed.
//
// On failure `reason` (when given) says why: "empty", "not a whole number", "out of the 32-bit
// range", "not a number"…

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::NumberParse {

bool Int32(std::string_view text, int32_t& out, std::string* reason = nullptr);
bool Int64(std::string_view text, int64_t& out, std::string* reason = nullptr);
bool Float(std::string_view text, float& out, std::string* reason = nullptr);
bool Double(std::string_view text, double& out, std::string* reason = nullptr);

}  // namespace Veyrun::NumberParse
