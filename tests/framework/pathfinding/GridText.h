#pragma once
// Small maps drawn as text for the path tests: one string per row (row 0 first), "." walkable,
// "#" blocked, a digit itself.

#include <memory>
#include <string>
#include <vector>

#include "framework/pathfinding/Map.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace::Testing {

inline std::string WalkLine(const std::vector<std::string>& rows) {
  std::string line;
  for (const std::string& row : rows)
    for (char c : row) line += c == '.' ? '0' : c == '#' ? '1' : c;
  return line;
}

// A map of 10-unit cells drawn by `rows`, filled before it returns.
inline std::shared_ptr<Map> DrawMap(const std::vector<std::string>& rows, const std::string& fog = "",
                                    int32_t cell = 10) {
  return std::make_shared<Map>(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()), cell, cell,
                               WalkLine(rows), fog, "", false);
}

// A wall across row 2 with a gap at its right end, and regions on both sides: A (1, 0) id 1,
// B (9, 1) id 2, C (9, 3) id 3, D (1, 4) id 4, E (5, 4) id 5; A → E crosses the wall.
inline const std::vector<std::string> kWalled = {
    "..........", "..........", "#########.", "..........", "..........",
};
inline const char* const kWalledRegions = "1|0|1|5|2#9|1|2|3#9|3|3|4##1|4|4#5|4|5|4";

// One row of a route table over kWalled.
struct RouteCase {
  const char* what;
  std::string mesh;
  std::string fog;
  Engine::Vector3 from, to;
  bool checkFog;
  const char* route;
};

// The planar point at the centre of cell (x, y) of 10-unit cells.
inline Engine::Vector3 At(int32_t x, int32_t y, float cell = 10) {
  return {x * cell + cell / 2, y * cell + cell / 2, 0};
}

}  // namespace Veyrun::AStarSpace::Testing
