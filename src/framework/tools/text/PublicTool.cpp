#include "framework/tools/text/PublicTool.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

// The general format of a float with 7 significant digits, trailing zeros dropped. From 10^7 on
// the engine would switch to exponent form, which the split at "." cannot read; the integer
// digits are written out instead.
std::string GeneralFormat(float value) {
  char buffer[64];
  if (std::fabs(value) >= 1e7f)
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
  else
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

struct Parts {
  std::string integer;
  std::string fraction;  // empty without a fractional part
};

Parts Split(const std::string& text) {
  size_t dot = text.find('.');
  if (dot == std::string::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// Code units of one UTF-8 sequence at `at`: 1 or 2 (BMP), 2 (outside it), 0 when invalid.
int Utf16Units(std::string_view s, size_t at, size_t* length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  size_t need;
  uint32_t code;
  if (lead < 0x80) {
    *length = 1;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + need >= s.size()) return 0;
  for (size_t i = 1; i <= need; ++i) {
    unsigned char c = byte(at + i);
    if ((c & 0xC0) != 0x80) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and codes past U+10FFFF are not characters.
  if ((need == 2 && code < 0x800) || (need == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
      code > 0x10FFFF)
    return 0;
  *length = need + 1;
  return code >= 0x10000 ? 2 : 1;
}

}  // namespace

bool PublicTool::IsChina(std::string_view CString) {
  VEYRUN_HOTFIX(&PublicTool::IsChina, CString);
  // Every byte of a non-ASCII character (and every invalid byte) is 0x80 or more.
  for (char c : CString)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

int32_t PublicTool::StringByteLength(std::string_view CString) {
  VEYRUN_HOTFIX(&PublicTool::StringByteLength, CString);
  int32_t total = 0;
  bool invalid = false;
  for (size_t at = 0; at < CString.size();) {
    size_t length = 1;
    int units = Utf16Units(CString, at, &length);
    if (units == 0) {
      invalid = true;
      total += 2;
      at += 1;
      continue;
    }
    total += static_cast<unsigned char>(CString[at]) < 0x80 ? 1 : 2 * units;
    at += length;
  }
  if (invalid) Engine::Debug::LogError("PublicTool.StringByteLength: the text is not valid UTF-8");
  return total;
}

int32_t PublicTool::Utf16Length(std::string_view CString) {
  VEYRUN_HOTFIX(&PublicTool::Utf16Length, CString);
  int32_t total = 0;
  for (size_t at = 0; at < CString.size();) {
    size_t length = 1;
    const int units = Utf16Units(CString, at, &length);
    total += units == 0 ? 1 : units;
    at += units == 0 ? 1 : length;
  }
  return total;
}

std::string PublicTool::NumToString(int64_t num) {
  VEYRUN_HOTFIX(&PublicTool::NumToString, num);
  if (num <= 9999) return std::to_string(num);
  const Parts q = Split(GeneralFormat(static_cast<float>(num) / 10000.0f));
  if (q.integer.size() < 5) {
    if (!q.fraction.empty() && q.integer.size() != 4) return q.integer + "." + q.fraction.substr(0, 1) + "万";
    return q.integer + "万";
  }
  // At most 15 digits here (num is below 2^63), so the integer part always reads.
  int64_t whole = 0;
  std::from_chars(q.integer.data(), q.integer.data() + q.integer.size(), whole);
  const Parts q2 = Split(GeneralFormat(static_cast<float>(whole) / 10000.0f));
  if (!q2.fraction.empty()) return q2.integer + "." + q2.fraction.substr(0, 1) + "亿";
  return q2.integer + "亿";
}

}  // namespace Veyrun
