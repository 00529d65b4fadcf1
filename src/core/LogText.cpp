#include "core/LogText.h"

#include <array>

#include "base/Settings.h"

namespace Veyrun {
namespace {

// "b" is the signing key of response 1006; the others are never sent in the clear to the log.
constexpr std::array<std::string_view, 6> kSecretKeys = {"key", "b", "passWord", "sfz", "sfzName", "token"};

bool IsSecretName(std::string_view name) {
  for (std::string_view k : kSecretKeys)
    if (k == name) return true;
  return false;
}

size_t SkipSpaces(std::string_view s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  return i;
}

// Index just past the JSON string starting at the quote `i`, or the end when unterminated.
size_t StringEnd(std::string_view s, size_t i) {
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '"') {
      return i + 1;
    }
  }
  return s.size();
}

// Index just past a bare value (number, literal) at `i`.
size_t BareEnd(std::string_view s, size_t i) {
  while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']') ++i;
  return i;
}

}  // namespace

std::string LogExcerpt(std::string_view text) {
  // Masked on the whole text first, so a cut never leaves half a secret.
  std::string masked;
  masked.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      masked.push_back(text[i++]);
      continue;
    }
    size_t end = StringEnd(text, i);
    std::string_view token = text.substr(i, end - i);
    masked.append(token);
    i = end;
    size_t colon = SkipSpaces(text, i);
    if (colon >= text.size() || text[colon] != ':' || token.size() < 2) continue;
    if (!IsSecretName(token.substr(1, token.size() - 2))) continue;
    size_t value = SkipSpaces(text, colon + 1);
    masked.append(text.substr(i, value - i));
    i = value;
    if (value < text.size() && (text[value] == '{' || text[value] == '[')) continue;  // structures stay
    masked.append("\"").append(kHiddenText).append("\"");
    i = value < text.size() && text[value] == '"' ? StringEnd(text, value) : BareEnd(text, value);
  }
  if (masked.size() <= 80) return masked;
  // Cut on a UTF-8 boundary.
  size_t cut = 80;
  while (cut > 0 && (static_cast<unsigned char>(masked[cut]) & 0xC0) == 0x80) --cut;
  return masked.substr(0, cut) + "…";
}

}  // namespace Veyrun
