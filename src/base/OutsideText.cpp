/*
 * Validates UTF-8 and rewrites text for logs and URLs. The validator steps from one well-formed
 * sequence to the next and stops at the first that fails. The two escapers take bytes of any kind,
 * valid UTF-8 or not, and build a new string.
 */
#include "base/OutsideText.h"

#include <cstdint>

namespace Veyrun {
namespace {

// Length of the well-formed sequence starting at `i`, 0 when there is none.
size_t SequenceAt(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // These bound the second byte only; the leads E0, ED, F0 and F4 narrow them, while later bytes
  // need only be 80..BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Keeps the reads below inside the text: one that ends in E4 B8 fails at the E4.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

// Highest digit first: 0x1b with two digits shifts by 4, then by 0, and gives 1b after the
// backslash and `kind`.
void AppendHexEscape(std::string& out, unsigned value, int digits, char kind) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('\\');
  out.push_back(kind);
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kHex[(value >> shift) & 0xF]);
}

}  // namespace

size_t FirstInvalidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t n = SequenceAt(text, i);
    // A length of 0 must leave the loop, as i would never advance.
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

std::string EscapeForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHexEscape(out, c, 2, 'x');
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // After a C2 lead the second byte equals the code point: C2 85 is U+0085. The ++i consumes
      // it.
      AppendHexEscape(out, static_cast<unsigned char>(text[++i]), 4, 'u');  // U+0080..U+009F
    } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      // For E2 80 A8 this is 0x2000 | 0x28, which prints as 2028.
      AppendHexEscape(out, 0x2000u | (static_cast<unsigned char>(text[i + 2]) - 0x80u), 4, 'u');  // U+2028, U+2029
      i += 2;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string EscapeForUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      // Escapes bytes, not characters: a space gives %20, and é (C3 A9) gives %C3%A9.
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

}  // namespace Veyrun
