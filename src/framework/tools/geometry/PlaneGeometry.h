#pragma once
// Plane geometry for finding where a line from the screen centre towards a target leaves the
// screen: points, segments with their line equation, and polygons of segments.

#include <optional>
#include <vector>

namespace Veyrun {

class Point {
 public:
  float x = 0;
  float y = 0;

  Point() = default;
  Point(float px, float py) : x(px), y(py) {}

  // Exactly the same coordinates; false for no point.
  bool Equal(const Point* point) const;
};

// A segment and the line through it. Slanted: y = a·x + b. Horizontal: `a` is its y.
// Vertical: `a` is its x. A segment of one point is both horizontal and vertical.
class Line {
 public:
  Point startPoint;
  Point endPoint;
  bool horizontal = false;
  bool vertical = false;
  float a = 0;
  float b = 0;
  // Bounding box of the segment.
  float leftEdge = 0;
  float rightEdge = 0;
  float downEdge = 0;
  float upEdge = 0;

  // Copies the coordinates of both points.
  Line(const Point& start, const Point& end);

  void UpdateLine(float startX, float startY, float endX, float endY);
  float GetY(float x) const;
  float GetX(float y) const;
  // Within the bounding box, edges included.
  bool CheckInLine(float x, float y) const;
  // Where the two infinite lines meet; none when both are horizontal or both vertical. Two
  // slanted parallel lines give a point without finite coordinates.
  std::optional<Point> GetCrossPoint(const Line& line) const;
};

class Polygon {
 public:
  // Edges in order, the last joining the last point to the first.
  std::vector<Line> lines;

  explicit Polygon(const std::vector<Point>& points);

  // The first edge crossing that lies within the bounding boxes of the edge and of `line`.
  std::optional<Point> GetCrossPoint(const Line& line) const;
};

}  // namespace Veyrun
