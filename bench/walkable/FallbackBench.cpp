// The walk's main-thread fallback on the small walkable map: a grid search held past its half
// second reports itself interrupted, and the scene's next frame (`Update`) computes the route at
// once with the combined finder, fog checked (the region route joined by grid legs), and hands it
// to the avatar. Timed: one such frame, the interrupted result handed over through the scene's
// `Move` as a worker would, on the fixture maps of 128², 256² and 512² cells (walkable/WalkableWorld.h:
// rooms with doors, closed fog rooms, a waypoint per room and door) from the first room to the
// last; and, the worst case, the same maps with an empty mesh line, where the combined finder has
// no region route and searches the grid alone (second argument 0). No route arrows are placed, so
// the frame is the finder's work and the scene's hand-over.
//
// The peer, measured in the same run on the same map and points: the plain grid search with
// smoothing and fog checks, the search the worker was running when it was interrupted.
// Target: the 256² fallback within one 60 fps frame (16.7 ms) on one core.
// Instructions free of the machine's noise: run one case under valgrind --tool=callgrind
// --toggle-collect='Veyrun::Normal3DScene::Update()' (the peer: the grid search's GetPathList)
// and divide by the calls, one more than the iterations.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "walkable/WalkableWorld.h"

namespace {

using namespace Veyrun;
using Bench::WalkableWorld;

std::string Describe(const Bench::WalkableMap& map) {
  return std::to_string(map.waypoints) + " waypoints, " + std::to_string(map.links) + " links, " +
         std::to_string(map.fogRooms) + " fog rooms";
}

// Near the goal: the fallback's last leg ends on the goal cell or, smoothed, beside it.
bool EndsAt(const AStarSpace::Node& end, const AStarSpace::Node& goal) {
  return std::abs(end.X - goal.X) <= 1 && std::abs(end.Y - goal.Y) <= 1;
}

void BM_Fallback(benchmark::State& state) {
  WalkableWorld world(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  if (!world.Stands(state)) return;
  auto info = std::make_shared<AStarSpace::AsyncPathInfo>();
  info->startPos = WalkableWorld::GridPoint(world.map.start);
  info->endPos = WalkableWorld::GridPoint(world.map.goal);
  info->interrapt = true;
  const Payload handed = Payload::Of(info);
  // Once untimed: the route must reach the far room.
  world.scene->Move(handed);
  world.scene->Update();
  if (world.avatar->routes != 1 || !EndsAt(world.avatar->lastRouteEnd, world.map.goal)) {
    state.SkipWithError("the fallback found no route to the last room");
    return;
  }
  for (auto _ : state) {
    world.scene->Move(handed);
    world.scene->Update();
  }
  benchmark::DoNotOptimize(world.avatar->lastRouteSize);
  state.counters["route_nodes"] = static_cast<double>(world.avatar->lastRouteSize);
  state.SetLabel(Describe(world.map));
}
BENCHMARK(BM_Fallback)
    ->ArgsProduct({{128, 256, 512}, {1, 0}})
    ->ArgNames({"side", "regions"})
    ->Unit(benchmark::kMillisecond);

void BM_GridSearchPeer(benchmark::State& state) {
  WalkableWorld world(static_cast<int32_t>(state.range(0)));
  if (!world.Stands(state)) return;
  AStarSpace::AStarPath& astar = *world.scene->astar;
  const Engine::Vector3 from = WalkableWorld::GridPoint(world.map.start);
  const Engine::Vector3 to = WalkableWorld::GridPoint(world.map.goal);
  size_t nodes = 0;
  {
    auto lock = astar.Lock();
    const AStarSpace::NodeList route = astar.GetPathList(from, to, true, true);
    if (route.empty() || !EndsAt(route.back(), world.map.goal)) {
      state.SkipWithError("the grid search found no route to the last room");
      return;
    }
  }
  for (auto _ : state) {
    auto lock = astar.Lock();
    const AStarSpace::NodeList route = astar.GetPathList(from, to, true, true);
    nodes = route.size();
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["route_nodes"] = static_cast<double>(nodes);
  state.SetLabel(Describe(world.map));
}
BENCHMARK(BM_GridSearchPeer)->ArgName("side")->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
