#pragma once
// Number-from-text reads of outside text (table cells, reward strings): decimal, an optional
// leading "+" or "-", white space (space, tab, CR, LF, VT, FF) before and after. Integers must fit their width;
// decimals use "." and must be finite (no NaN, no infinities). Float reads go straight to single precision, never
// through double, so a cell gives the value its author typed.
//
// On failure `reason` (when given) says why: "empty", "not a whole number", "out of the 32-bit
// range", "not a number"…

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::NumberParse {

// Plain forms, read at `p` up to the first byte that is not theirs; `p` then points at it.
// Digits with an optional "-", too few to overflow T:
template <class T>
inline bool PlainWholeAt(const char*& p, const char* end, T& out) {
  constexpr ptrdiff_t kSafeDigits = sizeof(T) == 4 ? 9 : 18;
  const char* q = p;
  const bool negative = q != end && *q == '-';
  q += negative;
  const char* first = q;
  uint64_t value = 0;
  for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
    value = value * 10 + digit;
  if (q == first || q - first > kSafeDigits) return false;
  out = negative ? static_cast<T>(-static_cast<int64_t>(value)) : static_cast<T>(value);
  p = q;
  return true;
}

// [-]digits[.digits] whose digits and decimals fit T exactly: one correctly rounded division
// then gives the correctly rounded value, as the general read does.
template <class T>
inline bool PlainDecimalAt(const char*& p, const char* end, T& out) {
  constexpr uint64_t kMaxDigits = sizeof(T) == 4 ? uint64_t{1} << 24 : uint64_t{1} << 53;
  constexpr ptrdiff_t kMaxDecimals = sizeof(T) == 4 ? 10 : 22;  // 10^k exact in T
  static constexpr T kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* q = p;
  const bool negative = q != end && *q == '-';
  q += negative;
  const char* first = q;
  uint64_t digits = 0;
  for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
    digits = digits * 10 + digit;
  const ptrdiff_t whole = q - first;
  ptrdiff_t decimals = 0;
  if (q != end && *q == '.') {
    const char* point = ++q;
    for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
      digits = digits * 10 + digit;
    decimals = q - point;
    if (decimals == 0) return false;
  }
  if (whole == 0 || whole + decimals > 19 || digits > kMaxDigits || decimals > kMaxDecimals) return false;
  const T value = static_cast<T>(digits) / kPowers[decimals];
  out = negative ? -value : value;
  p = q;
  return true;
}

namespace Detail {

// The whole text in a plain form (`ReadAt` one of the above): most cells, read without the
// general path, which gives the same value for them.
template <class T, bool (*ReadAt)(const char*&, const char*, T&)>
inline bool Plain(std::string_view text, T& out) {
  const char* p = text.data();
  const char* end = p + text.size();
  T value{};
  if (!ReadAt(p, end, value) || p != end) return false;
  out = value;
  return true;
}

// The general reads, for everything the plain forms leave.
bool Int32Text(std::string_view text, int32_t& out, std::string* reason);
bool Int64Text(std::string_view text, int64_t& out, std::string* reason);
bool FloatText(std::string_view text, float& out, std::string* reason);
bool DoubleText(std::string_view text, double& out, std::string* reason);

}  // namespace Detail

inline bool Int32(std::string_view text, int32_t& out, std::string* reason = nullptr) {
  return Detail::Plain<int32_t, PlainWholeAt<int32_t>>(text, out) || Detail::Int32Text(text, out, reason);
}
inline bool Int64(std::string_view text, int64_t& out, std::string* reason = nullptr) {
  return Detail::Plain<int64_t, PlainWholeAt<int64_t>>(text, out) || Detail::Int64Text(text, out, reason);
}
inline bool Float(std::string_view text, float& out, std::string* reason = nullptr) {
  return Detail::Plain<float, PlainDecimalAt<float>>(text, out) || Detail::FloatText(text, out, reason);
}
inline bool Double(std::string_view text, double& out, std::string* reason = nullptr) {
  return Detail::Plain<double, PlainDecimalAt<double>>(text, out) || Detail::DoubleText(text, out, reason);
}

}  // namespace Veyrun::NumberParse
