// The normalised linear interpolation of rotations.

#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
namespace {

void ExpectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(QuaternionLerpTest, TurnsPartWayAndClampsItsParameter) {
  const Quaternion quarter = Quaternion::Euler(0, 90, 0);
  const float half = 0.70710678f;
  // Half-way between no turn and a quarter turn about y is an eighth turn, of unit length.
  const Quaternion eighth = Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f);
  EXPECT_NEAR(Quaternion::Dot(eighth, eighth), 1, 1e-6f);
  ExpectNear(eighth.Rotate({0, 0, 1}), {half, 0, half});
  ExpectNear(Quaternion::Lerp(Quaternion::identity(), quarter, 3).Rotate({0, 0, 1}), {1, 0, 0});
  ExpectNear(Quaternion::Lerp(Quaternion::identity(), quarter, -1).Rotate({0, 0, 1}), {0, 0, 1});
}

TEST(QuaternionLerpTest, OppositeSignsCancelToZeroWithoutTakingTheShortWay) {
  const Quaternion turned{0, 0, 0, -1};  // the identity rotation, written with the other sign
  EXPECT_EQ(Quaternion::Lerp(Quaternion::identity(), turned, 0.5f), (Quaternion{0, 0, 0, 0}));
  const Quaternion nan{0, 0, 0, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_EQ(Quaternion::Lerp(Quaternion::identity(), nan, 0.5f), (Quaternion{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Veyrun::Engine
