#pragma once
// One expectation for positions: each component within `tolerance` of the expected one.

#include <gtest/gtest.h>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Testing {

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Veyrun::Testing
