/*
 * Turns numbers into text by reducing them to their shortest round-trip decimal digits and a point
 * position, then laying those out or rounding them as characters. NaN and the infinities are
 * answered before that step, since they have no digits. Float values are reduced as floats, so
 * 0.1f yields the single digit 1 and not the long tail it has as a double. Single skips the
 * reduction and lets snprintf round.
 */
#include "base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/engine/Debug.h"

namespace Veyrun::NumberFormat {
namespace {

// A finite value as sign, significant digits and the position of the decimal point:
// value = 0.d1d2d3… × 10^scale. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// Takes the parts from to_chars' scientific form: 1234.5 gives "1.2345e+03", hence digits 12345
// and scale 4. Negative zero keeps its sign here; Layout and FixedOf drop it.
template <class T>
Decimal Shortest(T value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);
  size_t e = text.find('e');
  for (size_t i = 0; i < e && i < text.size(); ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    // from_chars does not accept the leading plus that to_chars writes; left in, the exponent
    // would stay 0.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.scale = exponent + 1;
  return d;
}

const char* Special(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

std::string Layout(const Decimal& d, int precision) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  // At precision 15, 1e14 has scale 15 and is written out, while 1e15 has scale 16 and becomes
  // "1E+15". At the small end 0.0001 has scale -3 and stays plain, and 0.00001 becomes "1E-05".
  if (d.scale > std::max(count, precision) || d.scale < -3) {
    out += d.digits[0];
    if (count > 1) out.append(".").append(d.digits, 1);
    int exponent = d.scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (d.scale <= 0) {
    out.append("0.").append(static_cast<size_t>(-d.scale), '0').append(d.digits);
  } else if (d.scale >= count) {
    out.append(d.digits).append(static_cast<size_t>(d.scale - count), '0');
  } else {
    out.append(d.digits, 0, static_cast<size_t>(d.scale)).append(".").append(d.digits, static_cast<size_t>(d.scale));
  }
  return out;
}

int CheckedDecimals(int decimals) {
  if (decimals >= 0 && decimals <= 99) return decimals;
  Engine::Debug::LogError("NumberFormat: " + std::to_string(decimals) + " decimals is outside 0-99; clamped");
  return decimals < 0 ? 0 : 99;
}

// Rounds the shortest decimal digits, not the binary value: 1.005 to two decimals keeps three of
// the digits 1005, the 5 rounds up and the result is "1.01", although the stored double lies just
// below 1.005.
std::string FixedOf(Decimal d, int decimals) {
  decimals = CheckedDecimals(decimals);
  // Keep the digits down to the last decimal, rounding half away from zero.
  const int keep = d.scale + decimals;
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      int i = keep - 1;
      // Nines carry leftward: 9.99 to one decimal keeps 99, which turns to 00, gains a leading 1
      // and one more in scale, and reads "10.0".
      for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
      if (i >= 0) {
        ++d.digits[static_cast<size_t>(i)];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.scale;
      }
    }
  }
  // A value rounded away to nothing loses its sign too, so -0.004 to two decimals reads "0.00".
  if (d.digits.find_first_not_of('0') == std::string::npos) {
    d.digits.clear();
    d.negative = false;
    d.scale = 0;
  }
  // Digit i has the place value 10^(scale - 1 - i); positions outside the digits are zeros.
  auto digitAt = [&d](int index) -> char {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
  };
  std::string out = d.negative ? "-" : "";
  if (d.scale <= 0) out += '0';
  for (int i = 0; i < d.scale; ++i) out += digitAt(i);
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += digitAt(d.scale + i);
  }
  return out;
}

}  // namespace

std::string General(double value) {
  if (const char* s = Special(value)) return s;
  return Layout(Shortest(value), 15);
}

std::string General(float value) {
  if (const char* s = Special(value)) return s;
  return Layout(Shortest(value), 7);
}

// Holds to seven significant digits where General keeps as many as the float needs: 16777216 gives
// "1.677722E+07" here and "16777216" there.
std::string Single(float value) {
  if (const char* s = Special(value)) return s;
  if (value == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}

std::string Fixed(double value, int decimals) {
  if (const char* s = Special(value)) return s;
  return FixedOf(Shortest(value), decimals);
}

std::string Fixed(float value, int decimals) {
  if (const char* s = Special(value)) return s;
  return FixedOf(Shortest(value), decimals);
}

// MB is the largest unit, so 5368709120 bytes read "5120.00MB".
std::string ZipByte(int64_t totalByte) {
  if (totalByte < 1024) return std::to_string(totalByte) + "B";
  if (totalByte < 1048576) return Fixed(static_cast<double>(totalByte / 1024), 2) + "KB";
  return Fixed(static_cast<double>(totalByte / 1048576), 2) + "MB";
}

}  // namespace Veyrun::NumberFormat
