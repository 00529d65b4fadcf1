/*
 * Finds where lines and polygon edges cross. UpdateLine derives a line's equation and bounding box
 * from its two endpoints, so coordinates should change through it and not by writing the fields.
 * Line::GetCrossPoint then solves the equations of the infinite lines, and Polygon::GetCrossPoint
 * uses the boxes to keep a crossing only if it lies on both segments.
 */
#include "framework/tools/geometry/PlaneGeometry.h"

#include <algorithm>

#include "base/HotFix.h"

namespace Veyrun {

bool Point::Equal(const Point* point) const {
  VEYRUN_HOTFIX(&Point::Equal, this, point);
  return point != nullptr && point->x == x && point->y == y;
}

Line::Line(const Point& start, const Point& end) { UpdateLine(start.x, start.y, end.x, end.y); }

void Line::UpdateLine(float startX, float startY, float endX, float endY) {
  VEYRUN_HOTFIX(&Line::UpdateLine, this, startX, startY, endX, endY);
  // A single point keeps the earlier equation and box. Checked before the unchanged test, so a
  // new line of (0, 0) to (0, 0) is marked too.
  if (startX == endX && startY == endY) {
    horizontal = true;
    vertical = true;
    return;
  }
  // While marked as a single point the stored equation is stale, so the same segment again
  // must still be taken.
  bool unchanged = startX == startPoint.x && startY == startPoint.y && endX == endPoint.x && endY == endPoint.y;
  if (unchanged && !(horizontal && vertical)) return;

  horizontal = false;
  vertical = false;
  startPoint = {startX, startY};
  endPoint = {endX, endY};
  if (startX == endX) {
    vertical = true;
    a = startX;
  } else if (startY == endY) {
    horizontal = true;
    a = startY;
  } else {
    // From (2, 3) to (4, 7) this gives a = -4 / -2 = 2 and b = 3 - 2 * 2 = -1. The other two
    // branches leave `b` alone, so readers must test the flags before using it.
    a = (startY - endY) / (startX - endX);
    b = startY - startX * a;
  }
  leftEdge = std::min(startX, endX);
  rightEdge = std::max(startX, endX);
  downEdge = std::min(startY, endY);
  upEdge = std::max(startY, endY);
}

float Line::GetY(float x) const {
  VEYRUN_HOTFIX(&Line::GetY, this, x);
  if (vertical) return x;
  if (horizontal) return a;
  return a * x + b;
}

float Line::GetX(float y) const {
  VEYRUN_HOTFIX(&Line::GetX, this, y);
  if (horizontal) return y;
  if (vertical) return a;
  return (y - b) / a;
}

bool Line::CheckInLine(float x, float y) const {
  VEYRUN_HOTFIX(&Line::CheckInLine, this, x, y);
  return leftEdge <= x && x <= rightEdge && downEdge <= y && y <= upEdge;
}

std::optional<Point> Line::GetCrossPoint(const Line& line) const {
  VEYRUN_HOTFIX(&Line::GetCrossPoint, this, line);
  if ((horizontal && line.horizontal) || (vertical && line.vertical)) return std::nullopt;
  if (horizontal) return Point(line.GetX(a), a);
  if (vertical) return Point(a, line.GetY(a));
  if (line.horizontal) return Point(GetX(line.a), line.a);
  if (line.vertical) return Point(line.a, GetY(line.a));
  // Equates the two equations: y = x and y = -x + 4 give x = (0 - 4) / (-1 - 1) = 2, hence (2, 2).
  float x = (b - line.b) / (line.a - a);
  return Point(x, b + a * x);
}

Polygon::Polygon(const std::vector<Point>& points) {
  lines.reserve(points.size());
  // The modulo closes the ring; with no points the loop body never runs, so nothing is divided by
  // zero.
  for (size_t i = 0; i < points.size(); ++i) lines.emplace_back(points[i], points[(i + 1) % points.size()]);
}

std::optional<Point> Polygon::GetCrossPoint(const Line& line) const {
  VEYRUN_HOTFIX(&Polygon::GetCrossPoint, this, line);
  for (const Line& edge : lines) {
    std::optional<Point> cross = edge.GetCrossPoint(line);
    // The order of the edges decides, not the distance along `line`. Infinite or NaN coordinates
    // from parallel slanted lines fail these comparisons and are passed over.
    if (cross && edge.CheckInLine(cross->x, cross->y) && line.CheckInLine(cross->x, cross->y)) return cross;
  }
  return std::nullopt;
}

}  // namespace Veyrun
