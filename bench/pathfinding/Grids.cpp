/*
 * Builds the path-finding test grids with their start and goal queries, and moves them to and from
 * a folder of text files. Each builder begins with a blank or filled grid, opens or blocks cells
 * from a seeded generator and, except for the plain random blocks, lets AddQueries choose the
 * pairs. AddQueries tests lines on a Map made from the grid's own cells, so walls have to be in
 * place before it runs. MakeGrids fixes the order of the grids, WriteGrids keeps it in the index
 * file and ReadGrids returns it.
 */
#include "Grids.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "framework/pathfinding/Map.h"

namespace Veyrun::Bench {

namespace {

// The list of grid names in a grid folder, in benchmark order.
constexpr const char* kIndexFile = "grids.txt";

// Gives a grid with every cell walkable and no queries. The product is taken in size_t, so large
// sides do not overflow int32_t.
PathGrid Blank(std::string name, int32_t w, int32_t h) {
  PathGrid grid;
  grid.name = std::move(name);
  grid.width = w;
  grid.height = h;
  grid.blocked.assign(static_cast<size_t>(w) * h, 0);
  return grid;
}

// Does no range check: x and y must lie inside the grid, or the index falls in another row or
// outside the vector.
bool Open(const PathGrid& g, int32_t x, int32_t y) { return g.blocked[static_cast<size_t>(y) * g.width + x] == 0; }

// Pairs of walkable cells at least `minDistance` apart whose straight line is blocked, so the
// search proper runs rather than the straight-line answer. With `cut`, the cell half way along
// each pair's line is blocked to make it so (an open grid has no blocked lines).
void AddQueries(PathGrid& g, std::mt19937& random, int count, int32_t minDistance, bool cut = false) {
  // The map is a copy of the cells as they are now. With `cut`, each accepted block goes into both
  // the map and g.blocked, so the two agree for the next try.
  AStarSpace::Map map(g.width, g.height, 1, 1, g.WalkLine(), "", "", false);
  // True if a chosen query starts or ends at the cell. Cutting there would put that earlier
  // query's start or goal inside a wall.
  auto endpoint = [&](int32_t x, int32_t y) {
    for (const PathQuery& q : g.queries)
      if ((q.sx == x && q.sy == y) || (q.ex == x && q.ey == y)) return true;
    return false;
  };
  // The cap on tries ends the loop when suitable pairs are rare, so a grid can end up with fewer
  // than `count` queries.
  for (int tries = 0; static_cast<int>(g.queries.size()) < count && tries < 100000; ++tries) {
    // Braces evaluate from left to right, so the four draws come in a fixed order. Passing them as
    // function arguments would leave the order open and could change the queries made from a seed.
    PathQuery q{static_cast<int32_t>(random() % g.width), static_cast<int32_t>(random() % g.height),
                static_cast<int32_t>(random() % g.width), static_cast<int32_t>(random() % g.height)};
    if (!Open(g, q.sx, q.sy) || !Open(g, q.ex, q.ey)) continue;
    // Distance is counted along the axes: (10, 10) to (40, 20) is 40, too near for a minimum of
    // 50.
    if (std::abs(q.sx - q.ex) + std::abs(q.sy - q.ey) < minDistance) continue;
    if (cut) {
      const int32_t mx = (q.sx + q.ex) / 2, my = (q.sy + q.ey) / 2;
      if (!Open(g, mx, my) || endpoint(mx, my)) continue;
      // The cell is blocked on the map first as a trial. If the line still counts as clear, the
      // mark is undone, and g.blocked changes only once the cut has worked.
      map.SetMapData(mx, my, 1);
      if (!map.HasBarrier(q.sx, q.sy, q.ex, q.ey, false)) {
        map.SetMapData(mx, my, 0);
        continue;
      }
      g.blocked[static_cast<size_t>(my) * g.width + mx] = 1;
    } else if (!map.HasBarrier(q.sx, q.sy, q.ex, q.ey, false)) {
      continue;
    }
    g.queries.push_back(q);
  }
}

// Open ground: far pairs, each line cut by one blocked cell half way.
PathGrid OpenGrid(const std::string& name, int32_t size, uint32_t seed, int count, int32_t minDistance) {
  PathGrid g = Blank(name, size, size);
  std::mt19937 random(seed);
  AddQueries(g, random, count, minDistance, true);
  return g;
}

// Blocks about one cell in five and adds no queries; the caller does that with its own generator.
// Nothing here ensures that open cells are connected.
PathGrid RandomBlocks(const std::string& name, int32_t size, uint32_t seed) {
  PathGrid g = Blank(name, size, size);
  std::mt19937 random(seed);
  for (uint8_t& cell : g.blocked) cell = random() % 100 < 20;
  return g;
}

// Rooms of 15 by 15 cells inside walls, each wall with a door two cells wide.
PathGrid Rooms(const std::string& name, int32_t size, uint32_t seed, int count, int32_t minDistance) {
  PathGrid g = Blank(name, size, size);
  std::mt19937 random(seed);
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x)
      if (x % 16 == 15 || y % 16 == 15) g.blocked[static_cast<size_t>(y) * size + x] = 1;
  // Rounds up so that a partial room at the edge counts too: 100 cells give 7 rooms a side, the
  // last only 4 cells wide, and 512 give 32.
  const int32_t rooms = (size + 15) / 16;
  for (int32_t ry = 0; ry < rooms; ++ry) {
    for (int32_t rx = 0; rx < rooms; ++rx) {
      // Offsets 0 to 12 keep both door cells within the room's 15, clear of the wall crossings.
      // Both numbers are drawn even for a room without a lower or right wall, so skipping a wall
      // does not shift later draws.
      const int32_t doorX = rx * 16 + static_cast<int32_t>(random() % 13),
                    doorY = ry * 16 + static_cast<int32_t>(random() % 13);
      // The last partial room has no wall of its own here (6 * 16 + 15 = 111 in a grid of 100).
      // The test on doorX + d stops a door from running past the row's end into the next row.
      if (ry * 16 + 15 < size)
        for (int32_t d = 0; d < 2 && doorX + d < size; ++d)
          g.blocked[static_cast<size_t>(ry * 16 + 15) * size + doorX + d] = 0;
      if (rx * 16 + 15 < size)
        for (int32_t d = 0; d < 2 && doorY + d < size; ++d)
          g.blocked[static_cast<size_t>(doorY + d) * size + rx * 16 + 15] = 0;
    }
  }
  AddQueries(g, random, count, minDistance);
  return g;
}

// A perfect maze of `rooms` by `rooms` rooms carved by a depth-first walk.
PathGrid Maze(const std::string& name, int32_t rooms, uint32_t seed, int count, int32_t minDistance) {
  // Room (x, y) sits at cell (2x + 1, 2y + 1), with wall cells between rooms and around the
  // outside, so 50 rooms make 101 cells.
  const int32_t size = 2 * rooms + 1;
  PathGrid g = Blank(name, size, size);
  std::fill(g.blocked.begin(), g.blocked.end(), 1);
  std::mt19937 random(seed);
  std::vector<uint8_t> seen(static_cast<size_t>(rooms) * rooms, 0);
  std::vector<std::pair<int32_t, int32_t>> stack{{0, 0}};
  seen[0] = 1;
  g.blocked[static_cast<size_t>(1) * size + 1] = 0;
  // An explicit stack replaces recursion, which could go as deep as the number of rooms, 65025 for
  // 255 a side.
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    int32_t options[4][2], n = 0;
    static constexpr int32_t kDirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : kDirs) {
      const int32_t nx = x + d[0], ny = y + d[1];
      if (nx >= 0 && ny >= 0 && nx < rooms && ny < rooms && !seen[ny * rooms + nx]) {
        options[n][0] = nx;
        options[n][1] = ny;
        ++n;
      }
    }
    // A dead end steps back to the room before it. This must come before the draw below, where n =
    // 0 would divide by zero.
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const auto& next = options[random() % n];
    // Marking a room as it is entered means it is carved into once, which leaves exactly one route
    // between any two rooms.
    seen[next[1] * rooms + next[0]] = 1;
    g.blocked[static_cast<size_t>(2 * next[1] + 1) * size + 2 * next[0] + 1] = 0;
    // The wall cell between the two rooms: from (0, 0) to (1, 0) the new room is cell (3, 1) and
    // the wall opened is (2, 1).
    g.blocked[static_cast<size_t>(y + next[1] + 1) * size + x + next[0] + 1] = 0;
    stack.push_back({next[0], next[1]});
  }
  AddQueries(g, random, count, minDistance);
  return g;
}

}  // namespace

std::string PathGrid::WalkLine() const {
  std::string line(blocked.size(), '0');
  for (size_t i = 0; i < blocked.size(); ++i)
    if (blocked[i]) line[i] = '1';
  return line;
}

// For example "open100:100#100#1#1#" followed by the 10000 cell digits, row after row.
std::string PathGrid::HeapText() const {
  return name + ":" + std::to_string(width) + "#" + std::to_string(height) + "#1#1#" + WalkLine();
}

// Each grid has its own seeds, so adding or moving one leaves the others unchanged. The standard
// fixes the output of mt19937, and plain remainders are used because library distributions may
// differ between platforms.
std::vector<PathGrid> MakeGrids() {
  std::vector<PathGrid> grids;
  grids.push_back(OpenGrid("open100", 100, 11, 16, 50));
  grids.push_back(OpenGrid("open512", 512, 1, 16, 256));
  for (int32_t size : {100, 256, 512, 1024}) {
    PathGrid g = RandomBlocks("random20_" + std::to_string(size), size, 1000 + size);
    std::mt19937 random(2000 + size);
    AddQueries(g, random, 16, size / 2);
    grids.push_back(std::move(g));
  }
  grids.push_back(Rooms("rooms100", 100, 13, 16, 50));
  grids.push_back(Rooms("rooms512", 512, 3, 16, 256));
  grids.push_back(Maze("maze101", 50, 14, 16, 50));
  grids.push_back(Maze("maze511", 255, 4, 16, 256));
  {
    // Goals walled in by their eight neighbours on 20 % random blocks.
    PathGrid g = RandomBlocks("unreachable512", 512, 5);
    // Queries are chosen before the goals are walled in, since the rings are built around their
    // end cells.
    std::mt19937 random(6);
    AddQueries(g, random, 16, 256);
    for (const PathQuery& q : g.queries)
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const int32_t x = q.ex + dx, y = q.ey + dy;
          if ((dx || dy) && x >= 0 && y >= 0 && x < 512 && y < 512) g.blocked[static_cast<size_t>(y) * 512 + x] = 1;
        }
    // A ring may have covered some query's start. Starts are reopened after all rings are drawn,
    // as a later ring could close one again.
    for (const PathQuery& q : g.queries) g.blocked[static_cast<size_t>(q.sy) * 512 + q.sx] = 0;
    grids.push_back(std::move(g));
  }
  return grids;
}

void WriteGrids(const std::vector<PathGrid>& grids, const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::ofstream index(dir + "/" + kIndexFile);
  for (const PathGrid& g : grids) {
    index << g.name << '\n';
    std::ofstream out(dir + "/" + g.name + ".grid");
    out << g.name << ' ' << g.width << ' ' << g.height << '\n';
    const std::string line = g.WalkLine();
    for (int32_t y = 0; y < g.height; ++y) out << line.substr(static_cast<size_t>(y) * g.width, g.width) << '\n';
    out << "queries " << g.queries.size() << '\n';
    for (const PathQuery& q : g.queries) out << q.sx << ' ' << q.sy << ' ' << q.ex << ' ' << q.ey << '\n';
  }
}

// Throws if the index or a grid it lists cannot be opened. Blank index lines are skipped.
std::vector<PathGrid> ReadGrids(const std::string& dir) {
  std::ifstream index(dir + "/" + kIndexFile);
  if (!index) throw std::runtime_error(std::string("no ") + kIndexFile + " in " + dir);
  std::vector<PathGrid> grids;
  for (std::string name; std::getline(index, name);) {
    if (name.empty()) continue;
    std::ifstream in(dir + "/" + name + ".grid");
    if (!in) throw std::runtime_error("no grid file for " + name + " in " + dir);
    PathGrid g;
    in >> g.name >> g.width >> g.height;
    g.blocked.reserve(static_cast<size_t>(g.width) * g.height);
    for (int32_t y = 0; y < g.height; ++y) {
      std::string row;
      in >> row;
      // Only '1' blocks a cell; any other character reads as open.
      for (char c : row) g.blocked.push_back(c == '1');
    }
    std::string word;
    // Stays 0 if the stream ends before the count, which leaves the grid without queries.
    size_t n = 0;
    in >> word >> n;
    g.queries.resize(n);
    for (PathQuery& q : g.queries) in >> q.sx >> q.sy >> q.ex >> q.ey;
    grids.push_back(std::move(g));
  }
  return grids;
}

}  // namespace Veyrun::Bench
