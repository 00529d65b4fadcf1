// Path finding: the grid search (no smoothing, fog off) and the heap finder on the benchmark
// grids, the path tool's route, a 1024² map fill and opening 500 fog regions.
//
//   veyrun-bench-pathfinding [benchmark flags]          grids made in memory
//   VEYRUN_PATH_GRIDS=DIR veyrun-bench-pathfinding …    grids read from DIR
//   veyrun-bench-pathfinding --write-grids DIR          writes the grids and queries
//   veyrun-bench-pathfinding --costs DIR OUT            path costs per query as JSON (10 straight,
//                                                       14 diagonal; -1 none), with the list scan's up to 256²

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Grids.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/BinaryHeapsAStar.h"
#include "framework/pathfinding/ListScanSearch.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/pathfinding/SearchScratch.h"

namespace Veyrun::Bench {
namespace {

using namespace AStarSpace;

// Cell (3, 4) becomes (3.5, 4.5, 0), half a unit from the edges it shares with its neighbours.
Engine::Vector3 Centre(int32_t x, int32_t y) { return {x + 0.5f, y + 0.5f, 0}; }

std::shared_ptr<Map> BuildMap(const PathGrid& g) {
  return std::make_shared<Map>(g.width, g.height, 1, 1, g.WalkLine(), "", "", false);
}

// Meant for neighbouring cells: the length of a step is not looked at. (3, 3) to (4, 4) costs 14,
// (3, 3) to (4, 3) costs 10.
int64_t StepCost(int32_t x0, int32_t y0, int32_t x1, int32_t y1) { return x0 != x1 && y0 != y1 ? 14 : 10; }

// Starts from the query's own start cell, so the step to the first node is counted. The list is
// expected to begin after the start; a start node in it would add 10. An empty list means no path.
int64_t GridCost(const PathQuery& q, const NodeList& path) {
  if (path.empty()) return -1;
  int64_t cost = 0;
  int32_t x = q.sx, y = q.sy;
  for (const Node& n : path) {
    cost += StepCost(x, y, n.X, n.Y);
    x = n.X;
    y = n.Y;
  }
  return cost;
}

// Unlike GridCost, this counts only steps between nodes of the path, so the start has to be among
// them. No value gives -1, while a path of a single node costs 0.
int64_t HeapCost(const std::optional<std::vector<AStarNode*>>& path) {
  if (!path) return -1;
  int64_t cost = 0;
  for (size_t i = 1; i < path->size(); ++i)
    cost += StepCost((*path)[i - 1]->x, (*path)[i - 1]->y, (*path)[i]->x, (*path)[i]->y);
  return cost;
}

// With the variable set, a folder without a readable index makes ReadGrids throw before any
// benchmark is registered.
std::vector<PathGrid> Grids() {
  const char* dir = std::getenv("VEYRUN_PATH_GRIDS");
  return dir ? ReadGrids(dir) : MakeGrids();
}

// One pass over the queries, each path let go: the cells taken from the open set per search. A
// function of its own so that callgrind can count exactly one pass of every query
// (--toggle-collect='*CountedPass*').
[[gnu::noinline]] double CountedPass(AStarPath& astar, const PathGrid& g) {
  double taken = 0;
  for (const PathQuery& q : g.queries) {
    astar.GetPathList(Centre(q.sx, q.sy), Centre(q.ex, q.ey), false, false);
    // Read after each search and averaged below: 16 queries that take 32000 cells in total give
    // 2000. The grid needs at least one query, as the division would otherwise be 0 / 0.
    taken += astar.aStarPathWriteData.scratch->last.taken;
  }
  return taken / static_cast<double>(g.queries.size());
}

void GridSearch(benchmark::State& state, const PathGrid* g) {
  AStarPath astar(BuildMap(*g));
  // Held for the whole benchmark, so the timed searches do not include taking the lock.
  auto lock = astar.Lock();
  // Runs before the timed loop, so the counting pass adds nothing to the measured time.
  state.counters["expanded"] = CountedPass(astar, *g);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    // Goes round the queries in order: with 16 of them, the 17th iteration asks the first again.
    // The path is released inside the iteration, so freeing it is timed too.
    const PathQuery& q = g->queries[i++ % g->queries.size()];
    const NodeList path = astar.GetPathList(Centre(q.sx, q.sy), Centre(q.ex, q.ey), false, false);
    found += !path.empty();
    benchmark::DoNotOptimize(path.data());
  }
  // Divided by the iterations, this is the share of searches that found a path: 1 when all did, 0
  // when none did.
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void HeapSearch(benchmark::State& state, const PathGrid* g) {
  BinaryHeapsAStar astar(g->HeapText());
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const PathQuery& q = g->queries[i++ % g->queries.size()];
    // This finder takes y before x: a query from (3, 7) to (9, 2) is passed as 7, 3, 2, 9.
    // StepCost treats both axes alike, so HeapCost does not depend on which is which.
    const auto path = astar.wayfinding(q.sy, q.sx, q.ey, q.ex);
    found += path.has_value();
    benchmark::DoNotOptimize(path);
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

// The rooms grid with one waypoint per room centre linked to its four neighbours: the threaded
// route, request to callback.
void PathToolRoute(benchmark::State& state, const PathGrid* g) {
  auto map = BuildMap(*g);
  std::string mesh;
  for (int32_t ry = 0; ry < 32; ++ry)
    for (int32_t rx = 0; rx < 32; ++rx) {
      // Ids run from 1 along each row. Room rx = 2, ry = 1 is 35 and gives "39|23|35|34|36|3|67#":
      // its centre cell, its id, then its left, right, upper and lower neighbours.
      const int32_t id = ry * 32 + rx + 1;
      mesh += std::to_string(rx * 16 + 7) + "|" + std::to_string(ry * 16 + 7) + "|" + std::to_string(id);
      // The edge tests keep links inside the 32 by 32 rooms. Without this one, room 33 at the
      // start of the second row would be linked to room 32 at the far end of the first.
      if (rx > 0) mesh += "|" + std::to_string(id - 1);
      if (rx < 31) mesh += "|" + std::to_string(id + 1);
      if (ry > 0) mesh += "|" + std::to_string(id - 32);
      if (ry < 31) mesh += "|" + std::to_string(id + 32);
      mesh += "#";
    }
  auto astar = std::make_shared<AStarPath>(map);
  PathTool tool(astar, std::make_shared<MeshNavigation>(mesh, map));
  std::mutex mutex;
  std::condition_variable done;
  size_t answered = 0, i = 0, steps = 0;
  for (auto _ : state) {
    const PathQuery& q = g->queries[i++ % g->queries.size()];
    // The mutex is not held while asking, because the callback takes it. It guards `steps` and
    // `answered`, which the callback changes and this thread reads.
    tool.GetPathListAsync(
        Centre(q.sx, q.sy), Centre(q.ex, q.ey),
        [&](const Payload& payload) {
          std::lock_guard lock(mutex);
          steps += (*payload.As<std::shared_ptr<AsyncPathInfo>>())->path.size();
          ++answered;
          done.notify_one();
        },
        false);
    std::unique_lock lock(mutex);
    // i has already moved on, so answered == i means that this request is done and only one is
    // under way at a time. The condition also covers an answer that comes before the wait begins.
    done.wait(lock, [&] { return answered == i; });
  }
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

void MapFill(benchmark::State& state) {
  constexpr int32_t size = 1024;
  std::mt19937 random(8);
  std::string walk(size * size, '0'), foot(size * size, '0'), fog;
  // Three of the four characters are '0', so about a quarter of the cells get '1'.
  for (char& c : walk) c = "0001"[random() % 4];
  for (char& c : foot) c = "0123"[random() % 4];
  // Entries have the form "region|number|number#"; 20000 of them over regions 1 to 500 make 40
  // each.
  for (int i = 0; i < 20000; ++i)
    fog += std::to_string(1 + i % 500) + "|" + std::to_string(random() % size) + "|" + std::to_string(random() % size) +
           "#";
  for (auto _ : state) {
    // The map is built and destroyed in each iteration, so both are timed. Reading one cell keeps
    // the work from being optimised away.
    Map map(size, size, 10, 10, walk, fog, foot, false);
    benchmark::DoNotOptimize(map.GetMapData(5, 5));
  }
  // Counts the input text, not the finished map: 2 * 1024 * 1024 characters of cells plus the fog
  // entries.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(walk.size() + foot.size() + fog.size()));
}

void UpdateFog500(benchmark::State& state) {
  constexpr int32_t size = 1024;
  std::mt19937 random(9);
  std::string fog;
  // 500 regions of 100 cells each.
  for (int region = 1; region <= 500; ++region)
    for (int i = 0; i < 100; ++i)
      fog +=
          std::to_string(region) + "|" + std::to_string(random() % size) + "|" + std::to_string(random() % size) + "#";
  // Built once, outside the timing, and kept from one pass to the next. One iteration is 500
  // UpdateFog calls, so the reported time covers all the regions together.
  Map map(size, size, 10, 10, std::string(size * size, '0'), fog, "", false);
  for (auto _ : state) {
    for (int region = 1; region <= 500; ++region) map.UpdateFog(region);
    benchmark::ClobberMemory();
  }
}

// Runs each query of the stored grids through the finders and writes their costs side by side. The
// JSON is put together by hand and grid names are not escaped, so they must hold no quotes or
// backslashes.
int WriteCosts(const std::string& dir, const std::string& out) {
  std::ofstream json(out);
  json << "{";
  bool firstGrid = true;
  for (const PathGrid& g : ReadGrids(dir)) {
    auto map = BuildMap(g);
    AStarPath astar(map);
    BinaryHeapsAStar heap(g.HeapText());
    Testing::ListScanSearch listScan(*map);
    json << (firstGrid ? "" : ",") << "\n  \"" << g.name << "\": [";
    firstGrid = false;
    for (size_t i = 0; i < g.queries.size(); ++i) {
      const PathQuery& q = g.queries[i];
      NodeList path;
      {
        auto lock = astar.Lock();
        path = astar.GetPathList(Centre(q.sx, q.sy), Centre(q.ex, q.ey), false, false);
      }
      json << (i ? ", " : "") << "{\"grid\": " << GridCost(q, path)
           << ", \"heap\": " << HeapCost(heap.wayfinding(q.sy, q.sx, q.ey, q.ex));
      // Wider grids get no "listScan" key at all, so a reader must treat it as optional; -1 is
      // kept for a search that found nothing.
      if (g.width <= 256) {
        const auto cells = listScan.Path({q.sx, q.sy}, {q.ex, q.ey}, false, false);
        json << ", \"listScan\": " << (cells.empty() ? -1 : Testing::ListScanSearch::Cost({q.sx, q.sy}, cells));
      }
      json << "}";
    }
    json << "]";
  }
  json << "\n}\n";
  // A file that did not open or a failed write leaves the stream in a failed state, which becomes
  // exit code 1.
  return json ? 0 : 1;
}

}  // namespace
}  // namespace Veyrun::Bench

int main(int argc, char** argv) {
  using namespace Veyrun::Bench;
  // Both file modes are handled before the benchmark library sees the arguments, which would
  // otherwise be reported as unrecognized.
  if (argc == 3 && std::strcmp(argv[1], "--write-grids") == 0) {
    WriteGrids(MakeGrids(), argv[2]);
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--costs") == 0) return WriteCosts(argv[2], argv[3]);
  // The registered benchmarks keep pointers to these elements until they run, so the vector must
  // stay alive and unchanged after the loop below.
  static const std::vector<PathGrid> grids = Grids();
  for (const PathGrid& g : grids) {
    benchmark::RegisterBenchmark(("GridSearch/" + g.name).c_str(), GridSearch, &g)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("HeapSearch/" + g.name).c_str(), HeapSearch, &g)->Unit(benchmark::kMicrosecond);
    if (g.name == "rooms512")
      benchmark::RegisterBenchmark("PathToolRoute/rooms512", PathToolRoute, &g)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("MapFill/1024", MapFill)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("UpdateFog/500regions", UpdateFog500)->Unit(benchmark::kMicrosecond);
  // Initialize removes the flags it knows from argv; whatever is left is an error and ends the
  // program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
