#pragma once
// What the map scenes ask for a route: a straight walk first, else a coarse route over the region
// graph joined to grid legs at both ends, else the grid alone.
//
// Threaded requests run at once on one of the tool's 5 workers or are dropped with the log line
// "thread out of range" (no queue, no callback); the request answers whether it was taken, so a
// caller does not wait for a route that never comes. A worker takes the region lock and the grid lock
// one after the other, never one inside the other; it calls back holding neither. Destroying the
// tool interrupts the running grid searches and joins its workers.

#include <cstdint>
#include <memory>

#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "framework/pathfinding/Node.h"

namespace Veyrun::AStarSpace {

class WorkerPool;

class PathTool {
 public:
  static constexpr int32_t kMaxWorkers = 5;

  PathTool(std::shared_ptr<AStarPath> astar, std::shared_ptr<MeshNavigation> mesh);
  ~PathTool();
  PathTool(const PathTool&) = delete;
  PathTool& operator=(const PathTool&) = delete;

  // On a worker: the straight walk, else the joined route (the start cell first, then the first
  // grid leg, the waypoints and the last leg, smoothed once), else the smoothed grid route. False
  // when every worker is busy: logged, and `callBack` never runs.
  bool GetPathListAsync(Engine::Vector3 nowPos, Engine::Vector3 targetPos, PathCallback callBack, bool checkFog);
  // On the main thread: each leg smoothed by itself, cut at the first waypoint that cannot be walked.
  NodeList GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog);
  // The target cell's node when nothing lies between the two cells, else none.
  NodePtr CheckStraight(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog) const;
  // Searches on the workers now; a search's callback has run before it stops counting.
  int32_t RunningSearches() const;

  std::shared_ptr<AStarPath> astar;
  std::shared_ptr<MeshNavigation> mesh;

 private:
  std::unique_ptr<WorkerPool> threadList;
};

}  // namespace Veyrun::AStarSpace
