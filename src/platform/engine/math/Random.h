#pragma once
// The engine's general random generator (xorshift128). Game logic that must repeat uses its
// own seeded generator; this one picks seeds and serves the presentation. Tests fix its state
// with InitState; a reset engine starts from a fixed state.

#include <cstdint>

namespace Veyrun::Engine {

class Random {
 public:
  static void InitState(int32_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; one draw even when the range is empty.
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  static float value();
};

}  // namespace Veyrun::Engine
