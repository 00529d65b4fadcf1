/*
 * Checks a proposed role name and returns the message to show, or an empty string when it passes.
 * Text is decoded from UTF-8, and lengths and word positions are counted in UTF-16 units, with
 * byte offsets kept so that pieces can be cut from the original. The blocked words are supplied by
 * the caller.
 */
#include "framework/tools/text/RoleNameRule.h"

#include <algorithm>

#include "core/packets/BasePacket.h"

namespace Veyrun::RoleNameRule {
namespace {

// Lies above the last Unicode code point, so it cannot clash with a decoded character, and Allowed
// refuses it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point starting at `at` and its byte length; kInvalid and 1 for a byte that starts
// no valid sequence (overlong forms, surrogates and values past U+10FFFF included).
char32_t Decode(std::string_view text, size_t at, size_t* length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  *length = 1;
  unsigned char lead = byte(at);
  if (lead < 0x80) return lead;
  size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (n == 0 || (lead >= 0xF5) || at + n > text.size()) return kInvalid;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. The bytes E4 BD
  // A0 start with 4 and end as U+4F60.
  char32_t c = lead & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return kInvalid;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
    return kInvalid;
  *length = n;
  return c;
}

// The byte offset of every text-unit boundary; npos inside a surrogate pair.
std::vector<size_t> UnitOffsets(std::string_view text) {
  std::vector<size_t> offsets;
  size_t at = 0;
  while (at < text.size()) {
    offsets.push_back(at);
    size_t length = 1;
    char32_t c = Decode(text, at, &length);
    // A code point from U+10000 up takes two units, and the second has no byte position of its
    // own. "a" followed by a four-byte character gives 0, 1, npos, 5.
    if (c != kInvalid && c >= 0x10000) offsets.push_back(std::string_view::npos);
    at += length;
  }
  // The end is stored too, so n units have n + 1 entries and empty text has a length of 0.
  offsets.push_back(text.size());
  return offsets;
}

bool Allowed(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FA5) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

}  // namespace

size_t Length(std::string_view text) { return UnitOffsets(text).size() - 1; }

std::string FindBlockedWord(std::string_view name, const std::vector<std::string>& words) {
  const std::vector<size_t> offsets = UnitOffsets(name);
  const size_t n = offsets.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    for (size_t length = n - i; length >= i + 1 && length > 0; --length) {
      const size_t from = offsets[i];
      const size_t to = offsets[i + length];
      // A piece may not begin or end inside a surrogate pair; npos as a start would also make
      // substr throw.
      if (from == std::string_view::npos || to == std::string_view::npos) continue;
      const std::string_view piece = name.substr(from, to - from);
      // The comparison is exact and case-sensitive, byte for byte.
      if (std::find(words.begin(), words.end(), piece) != words.end()) return std::string(piece);
    }
  }
  return {};
}

bool CharactersAllowed(std::string_view name) {
  if (name.ends_with('\n')) name.remove_suffix(1);
  if (name.empty()) return false;
  for (size_t at = 0; at < name.size();) {
    size_t length = 1;
    if (!Allowed(Decode(name, at, &length))) return false;
    // Decode reports at least one byte, so the loop ends for any input.
    at += length;
  }
  return true;
}

bool IsVisitorName(std::string_view userName) { return BasePacket::IsVisitorName(userName); }

const char* Refusal(std::string_view name, const std::vector<std::string>& words) {
  // The first rule that fails decides the message, so the order of these checks is visible to the
  // player.
  if (name.empty()) return "用户名不能为空。";
  if (Length(name) > kMaxLength) return "用户名长度不能超过6。";
  if (!FindBlockedWord(name, words).empty()) return "含有敏感字符，请修改。";
  if (!CharactersAllowed(name)) return "昵称只能输入中文、英文、数字、下划线。";
  return "";
}

}  // namespace Veyrun::RoleNameRule
