#pragma once
// The benchmark grids and their queries, made from fixed seeds so every program of a run sees
// the same: open ground, 20 % random blocks, rooms joined by doors and a maze, each at 100² and
// about 512² (random blocks also at 256² and 1024²), and goals walled in. Written to text files
// for the peer finder: "grids.txt" lists the names in order; each "NAME.grid" holds a line
// "name width height", one line of "0" and "1" per row, then "queries n" and n lines "sx sy ex ey".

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
