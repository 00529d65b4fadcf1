#pragma once
// The benchmark grids and their queries, made from fixed seeds so every program of a run sees
// the same: an open grid, 20 % random blocks at three sizes, rooms joined by doors, a maze, and
// goals walled in. Written to text files for the peer finder: a line "name width height", one
// line of "0" and "1" per row, then "queries n" and n lines "sx sy ex ey".

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun::Bench {

struct PathQuery {
  int32_t sx, sy, ex, ey;
};

struct PathGrid {
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> blocked;  // row-major, 1 blocked
  std::vector<PathQuery> queries;

  std::string WalkLine() const;
  // The heap finder's map text.
  std::string HeapText() const;
};

std::vector<PathGrid> MakeGrids();
void WriteGrids(const std::vector<PathGrid>& grids, const std::string& dir);
std::vector<PathGrid> ReadGrids(const std::string& dir);

}  // namespace Veyrun::Bench
