#include "battle/core/DetMath.h"

#include <bit>
#include <cstdint>

namespace Veyrun::DetMath {
namespace {

#ifdef __FAST_MATH__
#error "battle logic must not be built with fast-math"
#endif

// atan of 0.5, 1, 1.5 and infinity, each as a high part and the rest.
constexpr double kAtanHi[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01, 9.82793723247329054082e-01,
                              1.57079632679489655800e+00};
constexpr double kAtanLo[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17,
                              6.12323399573676603587e-17};
constexpr double kAT[] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
                          -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                          6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
                          -3.65315727442169155270e-02, 1.62858201153657823623e-02};

// Cosine and sine polynomials on [−π/4, π/4], by their bits.
constexpr double kC1 = std::bit_cast<double>(0x3FA555555555554Cull);
constexpr double kC2 = std::bit_cast<double>(0xBF56C16C16C15177ull);
constexpr double kC3 = std::bit_cast<double>(0x3EFA01A019CB1590ull);
constexpr double kC4 = std::bit_cast<double>(0xBE927E4F809C52ADull);
constexpr double kC5 = std::bit_cast<double>(0x3E21EE9EBDB4B1C4ull);
constexpr double kC6 = std::bit_cast<double>(0xBDA8FAE9BE8838D4ull);
constexpr double kS1 = std::bit_cast<double>(0xBFC5555555555549ull);
constexpr double kS2 = std::bit_cast<double>(0x3F8111111110F8A6ull);
constexpr double kS3 = std::bit_cast<double>(0xBF2A01A019C161D5ull);
constexpr double kS4 = std::bit_cast<double>(0x3EC71DE357B1FE7Dull);
constexpr double kS5 = std::bit_cast<double>(0xBE5AE5E68A2B9CEBull);
constexpr double kS6 = std::bit_cast<double>(0x3DE5D93A5ACFD57Cull);

// The first 320 bits of 2/π after the binary point, most significant first.
constexpr uint64_t kTwoOverPi[] = {0xA2F9836E4E441529ull, 0xFC2757D1F534DDC0ull, 0xDB6295993C439041ull,
                                   0xFE5163ABDEBBC561ull, 0xB7246E3A424DD2E0ull};
// π/4 × 2^64, rounded: π/2 in units of 2^−63.
constexpr uint64_t kPiOver4Fixed = 0xC90FDAA22168C235ull;

constexpr double kPi = 3.1415926535897931160e+00;
constexpr double kPiLo = 1.2246467991473531772e-16;
constexpr double kPiOver2 = 1.5707963267948965580e+00;
constexpr double kPiOver4 = 7.8539816339744827900e-01;

uint32_t HighWord(double x) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(x) >> 32); }
uint32_t LowWord(double x) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(x)); }
bool Negative(double x) { return (HighWord(x) & 0x80000000u) != 0; }
double Abs(double x) { return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63)); }

// 2^k for k in the normal range, from its bits.
double Pow2(int k) { return std::bit_cast<double>(static_cast<uint64_t>(k + 1023) << 52); }

// cos(x + y) for |x| <= π/4, y a tail below x's last place.
double KernelCos(double x, double y) {
  const double z = x * x;
  const double w = z * z;
  const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
  const double hz = 0.5 * z;
  const double one_minus = 1.0 - hz;
  return one_minus + (((1.0 - one_minus) - hz) + (z * r - x * y));
}

// sin(x + y) for |x| <= π/4, y a tail below x's last place.
double KernelSin(double x, double y) {
  const double z = x * x;
  const double w = z * z;
  const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
  const double v = z * x;
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// a × b as a 128-bit product: high and low words.
void Multiply(uint64_t a, uint64_t b, uint64_t& high, uint64_t& low) {
  const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  low = (middle << 32) | (p00 & 0xFFFFFFFFu);
  high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// A finite float |x| >= π/4 as x = n × π/2 + (hi + lo), |hi + lo| <= π/4; answers n mod 4.
// x × 2/π is formed exactly enough in integers: the float's 24-bit significand times the
// 192 bits of 2/π that matter at its exponent (the earlier bits give multiples of 4).
int ReduceQuarterTurns(float x, double& hi, double& lo) {
  const uint32_t bits = std::bit_cast<uint32_t>(x) & 0x7FFFFFFFu;
  const uint32_t significand = (bits & 0x7FFFFFu) | 0x800000u;  // |x| >= π/4: normal
  const int exponent = static_cast<int>(bits >> 23) - 150;      // |x| = significand × 2^exponent
  const int start = exponent >= 2 ? exponent - 1 : 1;           // first bit of 2/π used (1-based)
  const int fraction_bits = start + 191 - exponent;

  // The 192 bits of 2/π from bit `start`, as six 32-bit words, least significant first.
  uint32_t window[6];
  for (int i = 0; i < 6; ++i) {
    const int first = start - 1 + 32 * (5 - i);  // 0-based index of the word's leading bit
    const int word = first / 64, shift = first % 64;
    uint64_t value = kTwoOverPi[word] << shift;
    if (shift > 32) value |= kTwoOverPi[word + 1] >> (64 - shift);
    window[i] = static_cast<uint32_t>(value >> 32);
  }
  // product = significand × window: 216 bits in seven words.
  uint32_t product[7];
  uint64_t carry = 0;
  for (int i = 0; i < 6; ++i) {
    const uint64_t part = static_cast<uint64_t>(window[i]) * significand + carry;
    product[i] = static_cast<uint32_t>(part);
    carry = part >> 32;
  }
  product[6] = static_cast<uint32_t>(carry);
  auto bit = [&product](int index) { return (product[index / 32] >> (index % 32)) & 1u; };

  // Round to the nearest quarter turn: the rest becomes a signed fraction of at most a half.
  int quadrant = static_cast<int>(bit(fraction_bits) | (bit(fraction_bits + 1) << 1));
  const bool past_half = bit(fraction_bits - 1) != 0;
  // Clear the whole part, then take the magnitude of the rest.
  for (int index = fraction_bits; index < 7 * 32; ++index) product[index / 32] &= ~(1u << (index % 32));
  if (past_half) {
    quadrant = (quadrant + 1) & 3;
    // 2^fraction_bits − rest, in two's complement over the fraction's words.
    uint64_t borrow = 0;
    for (uint32_t& word : product) {
      const uint64_t difference = static_cast<uint64_t>(0) - word - borrow;
      word = static_cast<uint32_t>(difference);
      borrow = (difference >> 32) & 1u;
    }
    for (int index = fraction_bits; index < 7 * 32; ++index) product[index / 32] &= ~(1u << (index % 32));
  }
  int top = -1;
  for (int index = fraction_bits - 1; index >= 0 && top < 0; --index)
    if (bit(index)) top = index;
  if (top < 0) {  // cannot happen for a float and π irrational; a zero rest is exact
    hi = 0;
    lo = 0;
    return quadrant;
  }
  // The rest's 64 leading bits: rest ≈ leading × 2^(top − 63 − fraction_bits) quarter turns.
  uint64_t leading = 0;
  for (int i = 0; i < 64; ++i) {
    const int index = top - i;
    leading = (leading << 1) | (index >= 0 ? bit(index) : 0u);
  }
  uint64_t high, low;
  Multiply(leading, kPiOver4Fixed, high, low);
  int scale = top - 63 - fraction_bits - 63 + 64;  // of `high`
  if ((high >> 63) == 0) {
    high = (high << 1) | (low >> 63);
    --scale;
  }
  // The leading 53 bits exactly, the next 11 as the tail.
  hi = static_cast<double>(high & ~uint64_t{0x7FF}) * Pow2(scale);
  lo = static_cast<double>(high & 0x7FF) * Pow2(scale);
  if (past_half) {
    hi = -hi;
    lo = -lo;
  }
  return quadrant;
}

}  // namespace

double Atan(double x) {
  const uint32_t ix = HighWord(x) & 0x7fffffffu;
  const bool negative = Negative(x);
  if (ix >= 0x44100000u) {  // |x| >= 2^66, or not a number
    if (ix > 0x7ff00000u || (ix == 0x7ff00000u && LowWord(x) != 0)) return x + x;
    return negative ? -kAtanHi[3] - kAtanLo[3] : kAtanHi[3] + kAtanLo[3];
  }
  int id;
  if (ix < 0x3fdc0000u) {            // |x| < 0.4375
    if (ix < 0x3e200000u) return x;  // |x| < 2^-29: atan(x) rounds to x
    id = -1;
  } else {
    x = Abs(x);
    if (ix < 0x3ff30000u) {    // |x| < 1.1875
      if (ix < 0x3fe60000u) {  // 7/16 <= |x| < 11/16
        id = 0;
        x = (2.0 * x - 1.0) / (2.0 + x);
      } else {  // 11/16 <= |x| < 19/16
        id = 1;
        x = (x - 1.0) / (x + 1.0);
      }
    } else if (ix < 0x40038000u) {  // |x| < 2.4375
      id = 2;
      x = (x - 1.5) / (1.0 + 1.5 * x);
    } else {  // 2.4375 <= |x| < 2^66
      id = 3;
      x = -1.0 / x;
    }
  }
  const double z = x * x;
  const double w = z * z;
  // Odd and even terms apart, as two short Horner chains.
  const double s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
  const double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  const double r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
  return negative ? -r : r;
}

double Atan2(double y, double x) {
  const uint32_t hx = HighWord(x), lx = LowWord(x), hy = HighWord(y), ly = LowWord(y);
  const uint32_t ix = hx & 0x7fffffffu, iy = hy & 0x7fffffffu;
  if (ix > 0x7ff00000u || (ix == 0x7ff00000u && lx != 0) || iy > 0x7ff00000u || (iy == 0x7ff00000u && ly != 0))
    return x + y;                                    // not a number
  if (hx == 0x3ff00000u && lx == 0) return Atan(y);  // x = 1
  // 2 × sign of x + sign of y
  const int m = static_cast<int>((hy >> 31) & 1u) | static_cast<int>((hx >> 30) & 2u);
  if ((iy | ly) == 0) {  // y = 0
    switch (m) {
      case 0:
      case 1: return y;
      case 2: return kPi;
      default: return -kPi;
    }
  }
  if ((ix | lx) == 0) return Negative(y) ? -kPiOver2 : kPiOver2;  // x = 0
  if (ix == 0x7ff00000u) {                                        // x infinite
    if (iy == 0x7ff00000u) {
      switch (m) {
        case 0: return kPiOver4;
        case 1: return -kPiOver4;
        case 2: return 3.0 * kPiOver4;
        default: return -3.0 * kPiOver4;
      }
    }
    switch (m) {
      case 0: return 0.0;
      case 1: return -0.0;
      case 2: return kPi;
      default: return -kPi;
    }
  }
  if (iy == 0x7ff00000u) return Negative(y) ? -kPiOver2 : kPiOver2;  // y infinite
  const int k = (static_cast<int>(iy) - static_cast<int>(ix)) >> 20;
  double z;
  if (k > 60) {
    z = kPiOver2 + 0.5 * kPiLo;  // |y / x| > 2^60
  } else if (Negative(x) && k < -60) {
    z = 0.0;  // |y| / x < -2^60
  } else {
    z = Atan(Abs(y / x));
  }
  switch (m) {
    case 0: return z;
    case 1: return -z;
    case 2: return kPi - (z - kPiLo);
    default: return (z - kPiLo) - kPi;
  }
}

float Atan2f(float y, float x) { return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x))); }

float Cosf(float x) {
  const uint32_t bits = std::bit_cast<uint32_t>(x) & 0x7FFFFFFFu;
  if (bits >= 0x7F800000u) return x - x;  // not a number, or infinite
  if (bits <= 0x3F490FDAu) {              // |x| < π/4
    return static_cast<float>(KernelCos(static_cast<double>(x), 0.0));
  }
  double hi, lo;
  switch (ReduceQuarterTurns(x, hi, lo)) {
    case 0: return static_cast<float>(KernelCos(hi, lo));
    case 1: return static_cast<float>(-KernelSin(hi, lo));
    case 2: return static_cast<float>(-KernelCos(hi, lo));
    default: return static_cast<float>(KernelSin(hi, lo));
  }
}

}  // namespace Veyrun::DetMath
