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

constexpr double kPi = 3.1415926535897931160e+00;
constexpr double kPiLo = 1.2246467991473531772e-16;
constexpr double kPiOver2 = 1.5707963267948965580e+00;
constexpr double kPiOver4 = 7.8539816339744827900e-01;

uint32_t HighWord(double x) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(x) >> 32); }
uint32_t LowWord(double x) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(x)); }
bool Negative(double x) { return (HighWord(x) & 0x80000000u) != 0; }
double Abs(double x) { return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63)); }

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
      case 1:
        return y;
      case 2:
        return kPi;
      default:
        return -kPi;
    }
  }
  if ((ix | lx) == 0) return Negative(y) ? -kPiOver2 : kPiOver2;  // x = 0
  if (ix == 0x7ff00000u) {                                        // x infinite
    if (iy == 0x7ff00000u) {
      switch (m) {
        case 0:
          return kPiOver4;
        case 1:
          return -kPiOver4;
        case 2:
          return 3.0 * kPiOver4;
        default:
          return -3.0 * kPiOver4;
      }
    }
    switch (m) {
      case 0:
        return 0.0;
      case 1:
        return -0.0;
      case 2:
        return kPi;
      default:
        return -kPi;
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
    case 0:
      return z;
    case 1:
      return -z;
    case 2:
      return kPi - (z - kPiLo);
    default:
      return (z - kPiLo) - kPi;
  }
}

}  // namespace Veyrun::DetMath
