/*
 * Draws numbers from the four state words held in RandomData. InitState fills them, Next advances
 * them by one step, and the Range and value methods shape its 32-bit results, so one seed and one
 * order of calls give one sequence.
 */
#include "platform/engine/math/Random.h"

#include <array>

#include "platform/engine/detail/State.h"

namespace Veyrun::Engine {
namespace {

uint32_t Next() {
  auto& s = detail::RandomData().state;
  uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1];
  s[1] = s[2];
  s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

}  // namespace

void Random::InitState(int32_t seed) {
  auto& s = detail::RandomData().state;
  // The usual linear-congruential spread of one seed over four words.
  s[0] = static_cast<uint32_t>(seed);
  // Adding i keeps the state from being all zeros, from which Next would return 0 for ever: seed 0
  // gives s[1] = 1.
  for (int i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  // An empty range returns without a draw and leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span of two int32 values can exceed int32. For the range 3 to 7
  // the span is 4, and a draw of 10 gives 3 + 2 = 5.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + value() * (maxInclusive - minInclusive);
}

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float Random::value() { return static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

}  // namespace Veyrun::Engine
