#pragma once
// The battle's number rules, in one place. The server re-runs battles, so every machine must
// get the same bits: the library compiles with -ffp-contract=off and never with fast-math, and
// float arithmetic is evaluated in its own type.
//
// Conversions of a real to an integer truncate toward zero. Where the rules would leave the
// result undefined (not-a-number, beyond the integer's range) these saturate: NaN gives 0, a
// value beyond a limit gives that limit.
//
// Integer sums, differences and products wrap around on overflow, as the rules' integers do
// (in C++ the overflow itself would be undefined).

#include <cfloat>
#include <cstdint>

#if defined(__FAST_MATH__)
#error "battle code must not be built with fast-math: results would differ from the server's"
#endif
static_assert(FLT_EVAL_METHOD == 0, "battle code needs float and double evaluated in their own type");

namespace Veyrun::BattleMath {

int32_t ToInt32(double value) noexcept;
int64_t ToInt64(double value) noexcept;

constexpr int32_t WrapAdd(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int64_t WrapAdd(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// a / b toward zero. A zero divisor, which only a wrapped-around sum or product makes, gives 0
// (the rules would throw); the lowest value divided by -1 wraps back to itself.
constexpr int64_t Div(int64_t a, int64_t b) noexcept {
  if (b == 0) return 0;
  if (b == -1) return WrapSub(int64_t{0}, a);
  return a / b;
}
constexpr int32_t Div(int32_t a, int32_t b) noexcept {
  if (b == 0) return 0;
  if (b == -1) return WrapSub(int32_t{0}, a);
  return a / b;
}

// v × p / 100, one step of a percent chain: a wrapping product, then a truncating division.
constexpr int64_t Percent(int64_t v, int64_t p) noexcept { return Div(WrapMul(v, p), int64_t{100}); }

// Half to even (the current rounding mode, which battle code never changes), then the
// conversion above.
int32_t Round32(double value) noexcept;
int64_t Round64(double value) noexcept;
// The rounded percent of x: x × 100 rounded half to even as a 32-bit integer, then / 100.
int32_t RoundedPercent(double value) noexcept;

// a * b + c as the battle computes it: a product rounded, then a sum rounded. A build that
// fuses them (one rounding) gives other results; the tests check this one.
double ProductPlus(double a, double b, double c) noexcept;
float ProductPlus(float a, float b, float c) noexcept;

}  // namespace Veyrun::BattleMath
