/*
 * Checks the Bézier curve tool from two sides: points on the curve, and the integer combinatorics
 * that supply its coefficients. Small cases are compared with values worked by hand, larger ones
 * with a second calculation written here by another method, so that both would have to be wrong in
 * the same way to agree. The generated points are reproducible, which lets a failure be repeated
 * from the point count in its trace. Integer results too large for 64 bits are expected to stop at
 * the largest int64_t value instead of wrapping.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/rewards/BezierTool.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

TEST(BezierToolTest, PointsAreStartControlsInOrderThenEndCopiedFromTheCaller) {
  std::vector<Vector3> controls{{1, 0, 0}, {2, 0, 0}};
  BezierTool tool({0, 0, 0}, {9, 0, 0}, controls);
  // Changing the caller's vector after construction must not move the curve: its second point
  // still has to read (1, 0, 0).
  controls[0] = {5, 5, 5};
  ASSERT_EQ(tool.controlPoints.size(), 4u);
  EXPECT_EQ(tool.controlPoints[0], Vector3(0, 0, 0));
  EXPECT_EQ(tool.controlPoints[1], Vector3(1, 0, 0));
  EXPECT_EQ(tool.controlPoints[2], Vector3(2, 0, 0));
  EXPECT_EQ(tool.controlPoints[3], Vector3(9, 0, 0));
}

// Worked by hand. The cubic through (0,0), (0,80), (80,80), (80,0) has x = 80 t² (3 − 2t) and
// y = 240 t (1 − t). Outside 0…1 the curve is not clamped: the line runs on.
TEST(BezierToolTest, CalculateGivesTheWorkedPoints) {
  struct Case {
    Vector3 start;
    std::vector<Vector3> controls;
    Vector3 end;
    float t;
    Vector3 expected;
  };
  // The cases rise from a line through a quadratic to a cubic. For the quadratic at 0.5, the
  // middle control point has weight 2 × 0.5 × 0.5 = 0.5, so its y of 2 gives 1. For the cubic at
  // 0.25, x = 80 × 0.0625 × 2.5 = 12.5 and y = 240 × 0.25 × 0.75 = 45.
  const std::vector<Case> cases{
      {{0, 0, 0}, {}, {4, 2, -6}, 0.5f, {2, 1, -3}},
      {{0, 0, 0}, {{1, 2, 0}}, {2, 0, 0}, 0.5f, {1, 1, 0}},
      {{0, 0, 0}, {{0, 80, 0}, {80, 80, 0}}, {80, 0, 0}, 0.5f, {40, 60, 0}},
      {{0, 0, 0}, {{0, 80, 0}, {80, 80, 0}}, {80, 0, 0}, 0.25f, {12.5f, 45, 0}},
      {{0, 0, 0}, {}, {2, 0, 0}, 1.5f, {3, 0, 0}},
      {{0, 0, 0}, {}, {2, 0, 0}, -0.5f, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "controls " << c.controls.size() << " t " << c.t);
    const Vector3 p = BezierTool(c.start, c.end, c.controls).Calculate(c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4);
  }
}

// Deterministic points in [1, 100) on every axis.
std::vector<Vector3> SomePoints(size_t count, uint32_t seed) {
  // The lambda advances this function's own copy of the seed, and unsigned overflow wraps by
  // definition, so a seed gives the same points on each run. Dropping the low 8 bits leaves 24,
  // which a float holds exactly.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return 1.0f + static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 99.0f;
  };
  std::vector<Vector3> points(count);
  // Braces evaluate from left to right, so x, y and z take successive values in a fixed order.
  for (Vector3& p : points) p = {next(), next(), next()};
  return points;
}

TEST(BezierToolTest, BothEndsAreExactForEveryDegree) {
  // Two points leave the control list empty, a straight line; twenty points give degree 19. The
  // comparison is exact, so a rounding error at either end fails.
  for (size_t count = 2; count <= 20; ++count) {
    SCOPED_TRACE(count);
    std::vector<Vector3> points = SomePoints(count, static_cast<uint32_t>(count));
    const std::vector<Vector3> controls(points.begin() + 1, points.end() - 1);
    BezierTool tool(points.front(), points.back(), controls);
    EXPECT_EQ(tool.Calculate(0), points.front());
    EXPECT_EQ(tool.Calculate(1), points.back());
  }
}

// An independent reference: repeated linear interpolation in long double.
std::array<long double, 3> DeCasteljau(const std::vector<Vector3>& points, float t) {
  std::vector<std::array<long double, 3>> work;
  for (const Vector3& p : points) work.push_back({p.x, p.y, p.z});
  const long double s = t;
  // Each level blends neighbours and leaves one point fewer. At t = 0.5 the values 0, 80, 80, 0
  // become 40, 80, 40, then 60, 60, then 60. Working in place is sound because entry i + 1 is read
  // before it is overwritten. The list must not be empty, or size() - 1 would wrap round.
  for (size_t level = work.size() - 1; level > 0; --level)
    for (size_t i = 0; i < level; ++i)
      for (size_t axis = 0; axis < 3; ++axis) work[i][axis] += (work[i + 1][axis] - work[i][axis]) * s;
  return work.front();
}

// Factorials of 14 and more points overflow 32 bits; the coefficients here must not.
TEST(BezierToolTest, LongCurvesAgreeWithRepeatedInterpolation) {
  // Fourteen points make degree 13, and 13! = 6227020800 is the first factorial beyond 32 bits.
  for (size_t count = 14; count <= 20; ++count) {
    std::vector<Vector3> points = SomePoints(count, 1000u + static_cast<uint32_t>(count));
    const std::vector<Vector3> controls(points.begin() + 1, points.end() - 1);
    BezierTool tool(points.front(), points.back(), controls);
    for (int step = 0; step <= 20; ++step) {
      const float t = static_cast<float>(step) / 20.0f;
      SCOPED_TRACE(testing::Message() << count << " points, t " << t);
      const Vector3 got = tool.Calculate(t);
      const auto want = DeCasteljau(points, t);
      const float gotAxes[3] = {got.x, got.y, got.z};
      // The tolerance is relative. It stays meaningful because the points are at least 1 on each
      // axis, and for t from 0 to 1 the curve cannot leave their range, so the expected value is
      // never near zero.
      for (size_t axis = 0; axis < 3; ++axis)
        EXPECT_LE(std::fabs(static_cast<long double>(gotAxes[axis]) - want[axis]), 1e-5L * std::fabs(want[axis]));
    }
  }
}

TEST(BezierToolTest, CombinationsOfWorkedAndEdgeArguments) {
  struct Case {
    int32_t m, n;
    int64_t expected;
  };
  // The first argument is how many are chosen, the second how many there are: 2 of 4 gives 6.
  // Choosing more than there are, or a negative number, gives 0.
  const std::vector<Case> cases{
      {2, 4, 6},   {5, 4, 0},   {0, 0, 1},     {0, 7, 1},  {3, 0, 0},
      {4, 4, 1},   {1, 9, 9},   {6, 12, 924},  {9, 19, 92378},
      {-1, 3, 0},  {33, 66, 7219428434016265740},
  };
  for (const Case& c : cases) EXPECT_EQ(BezierTool::Combinations(c.m, c.n), c.expected) << c.m << " of " << c.n;
  // From 66 to 67 the middle coefficient grows by 67/34, from about 7.2e18 to 14.2e18, past the
  // int64_t limit of about 9.2e18.
  EXPECT_EQ(BezierTool::Combinations(33, 67), std::numeric_limits<int64_t>::max()) << "too large: saturated";
}

// Up to 13 points (degree 12) the factorial formula in 32 bits is exact: the coefficients must be
// its values. Beyond, Pascal's rule in 64 bits stands in, as far as the coefficients fit.
TEST(BezierToolTest, CombinationsMatchFactorialsUpToDegreeTwelveAndPascalBeyond) {
  // Plain 32-bit arithmetic is enough for arguments up to 12, as 12! = 479001600. The product of
  // the two smaller factorials never exceeds n!, so it fits as well.
  auto factorial = [](int32_t x) {
    int32_t f = 1;
    for (int32_t i = 2; i <= x; ++i) f *= i;
    return f;
  };
  for (int32_t n = 0; n <= 12; ++n)
    for (int32_t m = 0; m <= n; ++m)
      EXPECT_EQ(BezierTool::Combinations(m, n), factorial(n) / (factorial(m) * factorial(n - m))) << m << " of " << n;
  std::vector<uint64_t> row{1};
  for (int32_t n = 1; n <= 66; ++n) {
    // The new row starts as all ones, which are already right at both ends; the loop fills in only
    // the inner sums. From 1, 3, 3, 1 comes 1, 4, 6, 4, 1.
    std::vector<uint64_t> next(row.size() + 1, 1);
    for (size_t m = 1; m < row.size(); ++m) next[m] = row[m - 1] + row[m];
    row = std::move(next);
    for (int32_t m = 0; m <= n; ++m)
      ASSERT_EQ(static_cast<uint64_t>(BezierTool::Combinations(m, n)), row[static_cast<size_t>(m)]) << m << " of " << n;
  }
}

TEST(BezierToolTest, FactorialAndArrangement) {
  struct Case {
    int64_t got, expected;
  };
  const int64_t most = std::numeric_limits<int64_t>::max();
  // In the Factorial rows a nonzero first argument gives its factorial times the second argument,
  // as 4! × 3 = 72, while zero gives 1 and not the second argument. Arrangement counts ordered
  // choices: 2 of 5 is 5 × 4 = 20. 21! no longer fits in 64 bits, so both functions saturate
  // there.
  const std::vector<Case> cases{
      {BezierTool::Factorial(0, 5), 1},
      {BezierTool::Factorial(1, 5), 5},
      {BezierTool::Factorial(5, 1), 120},
      {BezierTool::Factorial(4, 3), 72},
      {BezierTool::Factorial(12, 1), 479001600},
      {BezierTool::Factorial(20, 1), 2432902008176640000},
      {BezierTool::Factorial(21, 1), most},
      {BezierTool::Arrangement(2, 5), 20},
      {BezierTool::Arrangement(5, 5), 120},
      {BezierTool::Arrangement(6, 5), 0},
      {BezierTool::Arrangement(0, 5), 1},
      {BezierTool::Arrangement(3, 0), 0},
      {BezierTool::Arrangement(21, 21), most},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

}  // namespace
}  // namespace Veyrun::Testing
