/*
 * Checks curves, points, lines and polygons against small hand-computed values. Two points make a
 * line, which classifies itself as horizontal, vertical, both or neither and keeps its bounding
 * edges; a polygon turns a ring of corners into lines and searches them for the place where a
 * segment leaves. A crossing and its bounds are separate questions: GetCrossPoint may return a
 * point that lies on no segment, and CheckInLine tells whether a point falls within one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/tools/geometry/Bezier.h"
#include "framework/tools/geometry/PlaneGeometry.h"
#include "framework/tools/geometry/Vector4Tool.h"

namespace Veyrun {
namespace {

using Engine::Vector3;

TEST(BezierTest, QuadraticRunsFromStartToAMovingEnd) {
  Bezier curve({0, 0, 0}, {2, 4, 0}, {4, 0, 2});
  EXPECT_EQ(curve.GetPointAtTime(0), Vector3(0, 0, 0));
  EXPECT_EQ(curve.GetPointAtTime(1), Vector3(4, 0, 2));
  // At 0.5 the three points weigh 0.25, 0.5 and 0.25, so x = 0.5 * 2 + 0.25 * 4 = 2 and z = 0.25 *
  // 2 = 0.5.
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vector3(2, 2, 0.5f));
  // At 2 the weights are 1, -4 and 4, which gives y = -4 * 4 = -16: the curve runs on past its
  // end.
  EXPECT_EQ(curve.GetPointAtTime(2), Vector3(8, -16, 8));  // not clamped
  curve.UpdateTargetPos({10, 0, 0});
  EXPECT_EQ(curve.GetPointAtTime(1), Vector3(10, 0, 0));
  EXPECT_EQ(curve.GetPointAtTime(0), Vector3(0, 0, 0));
}

TEST(BezierTest, CubicTakesEachAxisFromTheSameAxis) {
  Bezier3 curve({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0});
  // The weights are 1/8, 3/8, 3/8 and 1/8, so y = 3/8 * 3 + 3/8 * 3 = 2.25.
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vector3(1.5f, 2.25f, 0));
  EXPECT_EQ(curve.GetPointAtTime(0), Vector3(0, 0, 0));
  EXPECT_EQ(curve.GetPointAtTime(1), Vector3(3, 0, 0));
  // Only z differs from zero here, so a z computed from another axis would come out as 0 instead
  // of (1 + 6 + 9 + 4) / 8 = 2.5.
  Bezier3 lifted({0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4});
  EXPECT_EQ(lifted.GetPointAtTime(0.5f), Vector3(0, 0, 2.5f));
}

TEST(PointTest, EqualNeedsAPointWithTheSameCoordinates) {
  Point p(1.5f, -2);
  Point same(1.5f, -2);
  Point other(1.5f, 2);
  EXPECT_TRUE(p.Equal(&same));
  EXPECT_FALSE(p.Equal(&other));
  EXPECT_FALSE(p.Equal(nullptr));
  EXPECT_EQ(Point().x, 0);
  EXPECT_EQ(Point().y, 0);
}

TEST(LineTest, KindsAndEquations) {
  struct Case {
    Point start, end;
    bool horizontal, vertical;
    float a, b;
    float left, right, down, up;
  } cases[] = {
      {{5, -10}, {5, 10}, false, true, 5, 0, 5, 5, -10, 10},
      {{10, 2}, {-10, 2}, true, false, 2, 0, -10, 10, 2, 2},
      {{0, 1}, {2, 5}, false, false, 2, 1, 0, 2, 1, 5},
      {{0, 0}, {0, 0}, true, true, 0, 0, 0, 0, 0, 0},
  };
  // The slanted row lies on y = 2x + 1, since (5 - 1) / (2 - 0) = 2. The second row runs from
  // right to left, yet its edges must come out sorted. Equal ends count as horizontal and vertical
  // at once.
  for (const Case& c : cases) {
    Line line(c.start, c.end);
    SCOPED_TRACE(std::to_string(c.start.x) + "," + std::to_string(c.start.y));
    EXPECT_EQ(line.horizontal, c.horizontal);
    EXPECT_EQ(line.vertical, c.vertical);
    EXPECT_EQ(line.a, c.a);
    EXPECT_EQ(line.b, c.b);
    EXPECT_EQ(line.leftEdge, c.left);
    EXPECT_EQ(line.rightEdge, c.right);
    EXPECT_EQ(line.downEdge, c.down);
    EXPECT_EQ(line.upEdge, c.up);
  }
  Line slanted({0, 1}, {2, 5});
  EXPECT_EQ(slanted.GetY(3), 7);
  EXPECT_EQ(slanted.GetX(7), 3);
  Line vertical({5, -10}, {5, 10});
  EXPECT_EQ(vertical.GetX(123), 5);
  EXPECT_EQ(vertical.GetY(4), 4);
}

TEST(LineTest, ASinglePointKeepsTheOldSegmentUntilARealOneComes) {
  Line line({0, 1}, {2, 5});
  // Equal ends raise both flags but leave the end point, equation and edges of the earlier
  // segment, so check the flags before relying on the other fields.
  line.UpdateLine(3, 3, 3, 3);
  EXPECT_TRUE(line.horizontal);
  EXPECT_TRUE(line.vertical);
  EXPECT_EQ(line.endPoint.x, 2);
  EXPECT_EQ(line.a, 2);
  EXPECT_EQ(line.upEdge, 5);
  // The same segment as before is a real one again.
  line.UpdateLine(0, 1, 2, 5);
  EXPECT_FALSE(line.horizontal);
  EXPECT_FALSE(line.vertical);
  line.UpdateLine(-1, 4, 6, 4);
  EXPECT_TRUE(line.horizontal);
  EXPECT_FALSE(line.vertical);
  EXPECT_EQ(line.a, 4);
  EXPECT_EQ(line.leftEdge, -1);
}

TEST(LineTest, CrossPoints) {
  Line vertical({5, -10}, {5, 10});
  Line horizontal({-10, 2}, {10, 2});
  for (auto [first, second] : {std::pair{&vertical, &horizontal}, std::pair{&horizontal, &vertical}}) {
    std::optional<Point> cross = first->GetCrossPoint(*second);
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->x, 5);
    EXPECT_EQ(cross->y, 2);
    EXPECT_TRUE(first->CheckInLine(cross->x, cross->y));
    EXPECT_TRUE(second->CheckInLine(cross->x, cross->y));
  }
  // Two verticals or two horizontals give an empty result, unlike the parallel slanted pair below,
  // whose result is filled.
  EXPECT_FALSE(vertical.GetCrossPoint(Line({1, 0}, {1, 1})));
  EXPECT_FALSE(horizontal.GetCrossPoint(Line({0, 7}, {1, 7})));

  std::optional<Point> slanted = Line({0, 0}, {1, 1}).GetCrossPoint(Line({0, 2}, {2, 0}));
  ASSERT_TRUE(slanted);
  EXPECT_EQ(slanted->x, 1);
  EXPECT_EQ(slanted->y, 1);

  // Parallel slanted lines meet nowhere finite, and no box holds that.
  Line one({0, 0}, {1, 1});
  // Both slopes are 1, so solving for x divides by zero and yields a non-finite float. A filled
  // optional is therefore no proof of a usable point.
  std::optional<Point> parallel = one.GetCrossPoint(Line({0, 1}, {1, 2}));
  ASSERT_TRUE(parallel);
  EXPECT_FALSE(std::isfinite(parallel->x));
  EXPECT_FALSE(one.CheckInLine(parallel->x, parallel->y));
}

TEST(PolygonTest, FindsWhereALineFromInsideLeaves) {
  // Four corners give four lines because the last one runs back to the first corner.
  Polygon screen({{-4, -3}, {4, -3}, {4, 3}, {-4, 3}});
  ASSERT_EQ(screen.lines.size(), 4u);
  EXPECT_EQ(screen.lines[3].endPoint.x, -4);
  EXPECT_EQ(screen.lines[3].endPoint.y, -3);
  struct Case {
    Point target;
    float x, y;
  } cases[] = {{{8, 3}, 4, 1.5f}, {{0, -9}, 0, -3}, {{-8, 6}, -4, 3}, {{2, 12}, 0.5f, 3}};
  // Toward (8, 3) the slope is 3/8, so the right side x = 4 is met at y = 1.5. The target (-8, 6)
  // passes exactly through a corner, where two sides share the answer.
  for (const Case& c : cases) {
    std::optional<Point> exit = screen.GetCrossPoint(Line({0, 0}, c.target));
    ASSERT_TRUE(exit) << c.target.x << "," << c.target.y;
    EXPECT_FLOAT_EQ(exit->x, c.x);
    EXPECT_FLOAT_EQ(exit->y, c.y);
  }
  // Prolonged, this segment would reach the outline at (3, 3), so the crossing must also lie
  // within the segment itself.
  EXPECT_FALSE(screen.GetCrossPoint(Line({0, 0}, {1, 1})));  // ends inside
  EXPECT_FALSE(Polygon(std::vector<Point>{}).GetCrossPoint(Line({0, 0}, {9, 9})));
}

TEST(Vector4ToolTest, HoldsTwoIntegersAndTwoDoubles) {
  Vector4Tool zero;
  EXPECT_EQ(zero.x, 0);
  EXPECT_EQ(zero.w, 0.0);
  // Both doubles are compared exactly: 0.1 would change in single precision, and 1e300 would not
  // fit there.
  Vector4Tool v(1, -2, 0.1, 1e300);
  EXPECT_EQ(v.y, -2);
  EXPECT_EQ(v.z, 0.1);
  EXPECT_EQ(v.w, 1e300);
}

}  // namespace
}  // namespace Veyrun
