#include "core/LogText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/Settings.h"
#include "core/packets/PacketDescription.h"

namespace Veyrun {
namespace {

// Keys of server texts and login-server URLs whose values no log shows, besides those the
// request classes mark (the request key, passwords, identity data, gift codes): "b" is the
// signing key of response 1006; "password", "sign" and "code" are the password, signature and
// phone code of login-server URLs, "codedata" the code step's token. Phone numbers ("phone" of
// the login reply, "MOBILE" of the phone requests) and the device's advertising and device ids
// ("oaid", "idfa" of the login request, "imei", "caid", "androidID", "deviceId" of conversion
// reports) are personal data.
constexpr std::array<std::string_view, 15> kSecretKeys = {
    "b",      "token", "access_token", "password", "sign", "code",      "codedata", "phone",
    "mobile", "oaid",  "idfa",         "imei",     "caid", "androidid", "deviceid",
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

const std::vector<std::string>& SecretNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    auto add = [&](std::string_view name) {
      std::string lower = Lower(name);
      if (std::find(list.begin(), list.end(), lower) == list.end()) list.push_back(std::move(lower));
    };
    for (std::string_view k : kSecretKeys) add(k);
    for (const Packets::Description* d : Packets::Catalogue::All())
      for (std::string_view k : d->secretKeys) add(k);
    return list;
  }();
  return names;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t SkipSpaces(std::string_view s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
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

// Index just past the array or object starting at `i`, or the end when it is cut.
size_t StructureEnd(std::string_view s, size_t i) {
  int depth = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '"') {
      i = StringEnd(s, i);
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if ((c == '}' || c == ']') && --depth == 0) return i + 1;
    ++i;
  }
  return s.size();
}

// Index just past a bare value (number, literal) at `i`.
size_t BareEnd(std::string_view s, size_t i) {
  while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && !IsSpace(s[i])) ++i;
  return i;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hexadecimal digits at `i`, or -1.
int32_t Hex4(std::string_view s, size_t i) {
  if (i + 4 > s.size()) return -1;
  int32_t v = 0;
  for (size_t k = i; k < i + 4; ++k) {
    int d = HexDigit(s[k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// The text of a JSON string body with its escapes undone; a bad escape keeps its character.
std::string UnescapeJson(std::string_view body) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 >= body.size()) {
      out.push_back(body[i]);
      continue;
    }
    char e = body[++i];
    switch (e) {
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'u': {
        int32_t cp = Hex4(body, i + 1);
        if (cp < 0) {
          out.push_back(e);
          break;
        }
        i += 4;
        if (cp >= 0xD800 && cp < 0xDC00 && i + 2 < body.size() && body[i + 1] == '\\' && body[i + 2] == 'u') {
          int32_t low = Hex4(body, i + 3);
          if (low >= 0xDC00 && low < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
          }
        }
        AppendUtf8(out, static_cast<uint32_t>(cp));
        break;
      }
      default: out.push_back(e); break;
    }
  }
  return out;
}

std::string PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

constexpr std::string_view kHiddenValue = "\"<hidden>\"";

// A text as the body of a JSON string.
std::string EscapeJsonBody(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20) {
      out += "\\u00";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// JSON carried as text inside a string value nests at most this deep before its secrets are
// looked for no further.
constexpr int kMaxNestedJson = 4;

std::string HideJsonValues(std::string_view text, int depth);

// A string value (quotes included) that carries JSON of its own: that JSON's secrets hidden,
// written back as a string. Unchanged when it holds no escaped quote or nothing to hide.
std::string HideNestedJson(std::string_view token, int depth) {
  if (depth >= kMaxNestedJson || token.size() < 2 || token.find("\\\"") == std::string_view::npos)
    return std::string(token);
  const std::string inner = UnescapeJson(token.substr(1, token.size() - 2));
  const std::string hidden = HideJsonValues(inner, depth + 1);
  if (hidden == inner) return std::string(token);
  return "\"" + EscapeJsonBody(hidden) + "\"";
}

// "name": value pairs of JSON, wherever they stand, and in JSON carried inside string values.
std::string HideJsonValues(std::string_view text, int depth) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out.push_back(text[i++]);
      continue;
    }
    size_t end = StringEnd(text, i);
    std::string_view token = text.substr(i, end - i);
    i = end;
    size_t colon = SkipSpaces(text, i);
    if (colon >= text.size() || text[colon] != ':' || token.size() < 2) {
      out.append(HideNestedJson(token, depth));
      continue;
    }
    out.append(token);
    if (!IsSecretLogKey(UnescapeJson(token.substr(1, token.size() - 2)))) continue;
    size_t value = SkipSpaces(text, colon + 1);
    out.append(text.substr(i, value - i));
    out.append(kHiddenValue);
    if (value >= text.size()) {
      i = value;
    } else if (text[value] == '"') {
      i = StringEnd(text, value);
    } else if (text[value] == '{' || text[value] == '[') {
      i = StructureEnd(text, value);
    } else {
      i = BareEnd(text, value);
    }
  }
  return out;
}

bool EndsQueryName(char c) { return c == '&' || c == '=' || c == '#' || c == '?' || c == '"' || IsSpace(c); }
bool EndsQueryValue(char c) { return c == '&' || c == '#' || c == '"' || IsSpace(c); }

// ?name=value and &name=value of URL queries, also inside JSON strings.
std::string HideQueryValues(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    out.push_back(c);
    ++i;
    if (c != '?' && c != '&') continue;
    size_t nameEnd = i;
    while (nameEnd < text.size() && !EndsQueryName(text[nameEnd])) ++nameEnd;
    if (nameEnd >= text.size() || text[nameEnd] != '=' || nameEnd == i) continue;
    if (!IsSecretLogKey(PercentDecode(text.substr(i, nameEnd - i)))) continue;
    out.append(text.substr(i, nameEnd + 1 - i));
    out.append(kHiddenText);
    i = nameEnd + 1;
    while (i < text.size() && !EndsQueryValue(text[i])) ++i;
  }
  return out;
}

}  // namespace

bool IsSecretLogKey(std::string_view name) {
  const std::string lower = Lower(name);
  const auto& names = SecretNames();
  return std::find(names.begin(), names.end(), lower) != names.end();
}

std::string HideSecrets(std::string_view text) { return HideQueryValues(HideJsonValues(text, 0)); }

std::string SafeLogText(std::string_view text) { return EscapeForLog(HideSecrets(text)); }

std::string LogExcerpt(std::string_view text) {
  std::string hidden = HideSecrets(text);
  if (hidden.size() <= 80) return EscapeForLog(hidden);
  // Cut on a UTF-8 boundary.
  size_t cut = 80;
  while (cut > 0 && (static_cast<unsigned char>(hidden[cut]) & 0xC0) == 0x80) --cut;
  return EscapeForLog(std::string_view(hidden).substr(0, cut)) + "…";
}

}  // namespace Veyrun
