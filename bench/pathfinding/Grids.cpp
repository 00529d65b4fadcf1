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

constexpr const char* kGridNames[] = {"open512",  "random20_256", "random20_512",  "random20_1024",
                                      "rooms512", "maze511",      "unreachable512"};

PathGrid Blank(std::string name, int32_t w, int32_t h) {
  PathGrid grid;
  grid.name = std::move(name);
  grid.width = w;
  grid.height = h;
  grid.blocked.assign(static_cast<size_t>(w) * h, 0);
  return grid;
}

bool Open(const PathGrid& g, int32_t x, int32_t y) { return g.blocked[static_cast<size_t>(y) * g.width + x] == 0; }

// Pairs of walkable cells at least `minDistance` apart whose straight line is blocked, so the
// search proper runs (an open grid has no such pairs: its queries are far pairs).
void AddQueries(PathGrid& g, std::mt19937& random, int count, int32_t minDistance) {
  AStarSpace::Map map(g.width, g.height, 1, 1, g.WalkLine(), "", "", false);
  const bool open = std::none_of(g.blocked.begin(), g.blocked.end(), [](uint8_t b) { return b != 0; });
  for (int tries = 0; static_cast<int>(g.queries.size()) < count && tries < 100000; ++tries) {
    PathQuery q{static_cast<int32_t>(random() % g.width), static_cast<int32_t>(random() % g.height),
                static_cast<int32_t>(random() % g.width), static_cast<int32_t>(random() % g.height)};
    if (!Open(g, q.sx, q.sy) || !Open(g, q.ex, q.ey)) continue;
    if (std::abs(q.sx - q.ex) + std::abs(q.sy - q.ey) < minDistance) continue;
    if (!open && !map.HasBarrier(q.sx, q.sy, q.ex, q.ey, false)) continue;
    g.queries.push_back(q);
  }
}

PathGrid RandomBlocks(const std::string& name, int32_t size, uint32_t seed) {
  PathGrid g = Blank(name, size, size);
  std::mt19937 random(seed);
  for (uint8_t& cell : g.blocked) cell = random() % 100 < 20;
  return g;
}

}  // namespace

std::string PathGrid::WalkLine() const {
  std::string line(blocked.size(), '0');
  for (size_t i = 0; i < blocked.size(); ++i)
    if (blocked[i]) line[i] = '1';
  return line;
}

std::string PathGrid::HeapText() const {
  return name + ":" + std::to_string(width) + "#" + std::to_string(height) + "#1#1#" + WalkLine();
}

std::vector<PathGrid> MakeGrids() {
  std::vector<PathGrid> grids;
  {
    PathGrid g = Blank("open512", 512, 512);
    std::mt19937 random(1);
    AddQueries(g, random, 16, 256);
    grids.push_back(std::move(g));
  }
  for (int32_t size : {256, 512, 1024}) {
    PathGrid g = RandomBlocks("random20_" + std::to_string(size), size, 1000 + size);
    std::mt19937 random(2000 + size);
    AddQueries(g, random, 16, size / 2);
    grids.push_back(std::move(g));
  }
  {
    // Rooms of 15 by 15 cells inside walls, each wall with a door two cells wide.
    PathGrid g = Blank("rooms512", 512, 512);
    std::mt19937 random(3);
    for (int32_t y = 0; y < 512; ++y)
      for (int32_t x = 0; x < 512; ++x)
        if (x % 16 == 15 || y % 16 == 15) g.blocked[static_cast<size_t>(y) * 512 + x] = 1;
    for (int32_t ry = 0; ry < 32; ++ry) {
      for (int32_t rx = 0; rx < 32; ++rx) {
        const int32_t doorX = rx * 16 + static_cast<int32_t>(random() % 13),
                      doorY = ry * 16 + static_cast<int32_t>(random() % 13);
        if (ry * 16 + 15 < 512)
          for (int32_t d = 0; d < 2; ++d) g.blocked[static_cast<size_t>(ry * 16 + 15) * 512 + doorX + d] = 0;
        if (rx * 16 + 15 < 512)
          for (int32_t d = 0; d < 2; ++d) g.blocked[static_cast<size_t>(doorY + d) * 512 + rx * 16 + 15] = 0;
      }
    }
    AddQueries(g, random, 16, 256);
    grids.push_back(std::move(g));
  }
  {
    // A perfect maze of 255 by 255 rooms carved by a depth-first walk.
    constexpr int32_t rooms = 255, size = 2 * rooms + 1;
    PathGrid g = Blank("maze511", size, size);
    std::fill(g.blocked.begin(), g.blocked.end(), 1);
    std::mt19937 random(4);
    std::vector<uint8_t> seen(rooms * rooms, 0);
    std::vector<std::pair<int32_t, int32_t>> stack{{0, 0}};
    seen[0] = 1;
    g.blocked[static_cast<size_t>(1) * size + 1] = 0;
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
      if (n == 0) {
        stack.pop_back();
        continue;
      }
      const auto& next = options[random() % n];
      seen[next[1] * rooms + next[0]] = 1;
      g.blocked[static_cast<size_t>(2 * next[1] + 1) * size + 2 * next[0] + 1] = 0;
      g.blocked[static_cast<size_t>(y + next[1] + 1) * size + x + next[0] + 1] = 0;
      stack.push_back({next[0], next[1]});
    }
    AddQueries(g, random, 16, 256);
    grids.push_back(std::move(g));
  }
  {
    // Goals walled in by their eight neighbours on 20 % random blocks.
    PathGrid g = RandomBlocks("unreachable512", 512, 5);
    std::mt19937 random(6);
    AddQueries(g, random, 16, 256);
    for (const PathQuery& q : g.queries)
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const int32_t x = q.ex + dx, y = q.ey + dy;
          if ((dx || dy) && x >= 0 && y >= 0 && x < 512 && y < 512) g.blocked[static_cast<size_t>(y) * 512 + x] = 1;
        }
    for (const PathQuery& q : g.queries) g.blocked[static_cast<size_t>(q.sy) * 512 + q.sx] = 0;
    grids.push_back(std::move(g));
  }
  return grids;
}

void WriteGrids(const std::vector<PathGrid>& grids, const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const PathGrid& g : grids) {
    std::ofstream out(dir + "/" + g.name + ".grid");
    out << g.name << ' ' << g.width << ' ' << g.height << '\n';
    const std::string line = g.WalkLine();
    for (int32_t y = 0; y < g.height; ++y) out << line.substr(static_cast<size_t>(y) * g.width, g.width) << '\n';
    out << "queries " << g.queries.size() << '\n';
    for (const PathQuery& q : g.queries) out << q.sx << ' ' << q.sy << ' ' << q.ex << ' ' << q.ey << '\n';
  }
}

std::vector<PathGrid> ReadGrids(const std::string& dir) {
  std::vector<PathGrid> grids;
  for (const char* name : kGridNames) {
    std::ifstream in(dir + "/" + name + ".grid");
    if (!in) throw std::runtime_error(std::string("no grid file for ") + name + " in " + dir);
    PathGrid g;
    in >> g.name >> g.width >> g.height;
    g.blocked.reserve(static_cast<size_t>(g.width) * g.height);
    for (int32_t y = 0; y < g.height; ++y) {
      std::string row;
      in >> row;
      for (char c : row) g.blocked.push_back(c == '1');
    }
    std::string word;
    size_t n = 0;
    in >> word >> n;
    g.queries.resize(n);
    for (PathQuery& q : g.queries) in >> q.sx >> q.sy >> q.ex >> q.ey;
    grids.push_back(std::move(g));
  }
  return grids;
}

}  // namespace Veyrun::Bench
