#pragma once
// The small walkable map's scene headless, for its benchmarks: the engine with one empty scene,
// the asset manager over a package holding the map texts, the scene object with its click
// listener and the camera under its parent on a 720 × 1280 screen, an avatar cell, and a map
// built through the scene's own `InitMap` (the loader completes within the call).
//
// The fixture maps (S × S cells of 32 × 24, S a multiple of 16): rooms of 15 × 15 cells inside
// walls, each with a door two cells wide in its right and lower wall at a place of a fixed seed;
// every seventh room (a pattern that leaves no two of them side by side) under a closed fog
// region; and a mesh line with a waypoint at every room's centre and every door, each door linked
// both ways to the centres of the rooms it joins (or, for the worst case, an empty mesh line: the
// combined finder then searches the grid alone). Walks go from the first room to the last, far
// corner to far corner.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {
class Normal3DBaseCell;
}

namespace Veyrun::Bench {

struct WalkableMap {
  int32_t side = 0;
  std::string text;  // the six lines of the map data text
  AStarSpace::Node start;
  AStarSpace::Node goal;
  int32_t waypoints = 0;
  int32_t links = 0;  // one-way links written
  int32_t fogRooms = 0;
};

WalkableMap MakeWalkableMap(int32_t side, bool regions);

// The avatar keeps the routes it is given for the benchmark to check, instead of walking them.
class BenchAvatar : public Normal3DMainCharactorCell {
 public:
  size_t lastRouteSize = 0;
  AStarSpace::Node lastRouteEnd;
  int32_t routes = 0;

  void Move(const AStarSpace::NodeList& path) override;
};

class WalkableWorld {
 public:
  static constexpr int32_t kCellWidth = 32;
  static constexpr int32_t kCellHeight = 24;

  // The map of `side` (with its regions or an empty mesh line) built in the scene, the avatar at
  // its start.
  explicit WalkableWorld(int32_t side, bool regions = true);
  ~WalkableWorld();
  WalkableWorld(const WalkableWorld&) = delete;
  WalkableWorld& operator=(const WalkableWorld&) = delete;

  bool built() const { return error_.empty(); }
  // Whether the world stands; when not, the benchmark is skipped with the reason.
  bool Stands(benchmark::State& state) const;

  // A cell standing on grid cell `node`, bound to the map and the scene (not yet in its list).
  Normal3DBaseCell* AddCell(AStarSpace::Node node);
  // The middle of grid cell `node` as the scene gives points to the path finders (x, z / 1.3054).
  static Engine::Vector3 GridPoint(AStarSpace::Node node);

  WalkableMap map;
  Normal3DScene* scene = nullptr;
  BenchAvatar* avatar = nullptr;

 private:
  std::string error_;
};

}  // namespace Veyrun::Bench
