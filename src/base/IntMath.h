#pragma once
// Sums and differences of outside integers (server times and levels, table cells, counts)
// without the undefined behaviour of a signed overflow.
//
// Saturating forms stop at the type's limit: a deadline past the end of the range is the end of
// the range, a time long before the clock's start is long past. Wrapping forms give what the
// game's own integers give (two's complement wrap-around): the level after INT32_MAX is
// INT32_MIN, which no table holds, so a next-level lookup finds nothing and the level shows as
// the top. The second operand takes the type of the first.

#include <concepts>
#include <limits>
#include <type_traits>

namespace Veyrun::IntMath {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) noexcept {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) noexcept {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::signed_integral T>
constexpr T WrappingSub(T a, std::type_identity_t<T> b) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

}  // namespace Veyrun::IntMath
