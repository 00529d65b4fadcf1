/*
 * Reads a whole text as int32, int64, float or double by the general path, which the header's
 * inline reads take when the plain form does not match. The text is trimmed, one leading plus is
 * dropped, and std::from_chars must then use up all that is left. The output is written only on
 * success, so a failed read leaves the caller's earlier value in place.
 */
#include "base/NumberParse.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Veyrun::NumberParse {
namespace {

// Space, tab, LF, VT, FF and CR, as the runtime's number reads allow around the digits.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Quotes the text as it came, untrimmed and unescaped, and at most its first 40 bytes.
void Say(std::string* reason, std::string_view what, std::string_view text) {
  if (!reason) return;
  *reason = std::string(what);
  *reason += " \"";
  *reason += text.substr(0, 40);
  *reason += text.size() > 40 ? "…\"" : "\"";
}

// from_chars takes "-" but not "+"; a "+" may not be followed by another sign.
bool StripPlus(std::string_view& s) {
  if (s.empty() || s.front() != '+') return true;
  s.remove_prefix(1);
  // Without this check "+-5" would read as -5, as from_chars takes the minus that is left.
  return !s.empty() && s.front() != '-' && s.front() != '+';
}

template <class T>
bool Whole(std::string_view text, T& out, std::string* reason, std::string_view range) {
  std::string_view s = Trim(text);
  if (s.empty()) {
    Say(reason, "empty, not a whole number", text);
    return false;
  }
  if (!StripPlus(s)) {
    Say(reason, "not a whole number", text);
    return false;
  }
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // 3000000000 read into 32 bits lands here: it is a whole number, just too wide.
  if (ec == std::errc::result_out_of_range) {
    Say(reason, range, text);
    return false;
  }
  // from_chars reports success for "12x" and stops at the x, so only the end check catches it.
  if (ec != std::errc() || end != s.data() + s.size()) {
    Say(reason, "not a whole number", text);
    return false;
  }
  out = value;
  return true;
}

template <class T>
bool Decimal(std::string_view text, T& out, std::string* reason) {
  std::string_view s = Trim(text);
  if (s.empty()) {
    Say(reason, "empty, not a number", text);
    return false;
  }
  if (!StripPlus(s)) {
    Say(reason, "not a number", text);
    return false;
  }
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    Say(reason, "out of range", text);
    return false;
  }
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    Say(reason, "not a number", text);
    return false;
  }
  out = value;
  return true;
}

}  // namespace

namespace Detail {
bool Int32Text(std::string_view text, int32_t& out, std::string* reason) {
  return Whole(text, out, reason, "out of the 32-bit range");
}
bool Int64Text(std::string_view text, int64_t& out, std::string* reason) {
  return Whole(text, out, reason, "out of the 64-bit range");
}
bool FloatText(std::string_view text, float& out, std::string* reason) { return Decimal(text, out, reason); }
bool DoubleText(std::string_view text, double& out, std::string* reason) { return Decimal(text, out, reason); }
}  // namespace Detail

}  // namespace Veyrun::NumberParse
