#pragma once
// A plain record of two integers and two doubles.

#include <cstdint>

namespace Veyrun {

struct Vector4Tool {
  int32_t x = 0;
  int32_t y = 0;
  double z = 0;
  double w = 0;

  Vector4Tool() = default;
  Vector4Tool(int32_t tx, int32_t ty, double tz, double tw) : x(tx), y(ty), z(tz), w(tw) {}
};

}  // namespace Veyrun
