/*
 * Combines the region search and the grid search into whole routes, either on the calling thread
 * or as a pool job that reports through a callback. The region route is fetched first and the grid
 * search then fills in both ends, or the whole way when there are fewer than two region nodes. The
 * mesh lock is released before the grid lock is taken, so the two are never held together here.
 */
#include "framework/pathfinding/PathTool.h"

#include <chrono>
#include <thread>

#include "base/HotFix.h"
#include "framework/pathfinding/WorkerPool.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {

namespace {

Engine::Vector3 CellPosition(const AStarPath& astar, const Node& node, bool center) {
  return node.GetCellPosition(astar.cellWidth, astar.cellHeight, center, 1);
}

NodeList JoinedRoute(AStarPath& astar, MeshNavigation& mesh, Engine::Vector3 nowPos, Engine::Vector3 targetPos,
                     bool checkFog) {
  std::optional<NodeList> regions;
  {
    // Smoothing is declined here because the joined route is smoothed as a whole below.
    auto lock = mesh.Lock();
    regions = mesh.GetPathList(nowPos, targetPos, checkFog, false);
  }
  NodeList route;
  if (regions && regions->size() >= 2) {
    {
      auto lock = astar.Lock();
      NodeList first = astar.GetPathList(nowPos, CellPosition(astar, regions->front(), false), false, checkFog);
      NodeList last = astar.GetPathList(CellPosition(astar, regions->back(), true), targetPos, false, checkFog);
      route.reserve(1 + first.size() + regions->size() + last.size());
      // Grid paths leave out their start cell, so it is added by hand; SmoothPath needs it as its
      // first anchor.
      route.push_back(*astar.GetPosNode(nowPos, 1));
      route.insert(route.end(), first.begin(), first.end());
      route.insert(route.end(), regions->begin(), regions->end());
      route.insert(route.end(), last.begin(), last.end());
    }
    // Runs after the grid lock is released, as it touches only the local route and reads the map.
    SmoothPath(*astar.map, route);
    return route;
  }
  auto lock = astar.Lock();
  return astar.GetPathList(nowPos, targetPos, true, checkFog);
}

}  // namespace

PathTool::PathTool(std::shared_ptr<AStarPath> astar_, std::shared_ptr<MeshNavigation> mesh_)
    : astar(std::move(astar_)),
      mesh(std::move(mesh_)),
      threadList(std::make_unique<WorkerPool>(kMaxWorkers, "PathTool")) {}

int32_t PathTool::RunningSearches() const { return threadList->Running(); }

// Jobs use `this`, so none may outlive the tool. The interrupt is repeated every millisecond until
// no job is running, because one job can make several grid searches in a row.
PathTool::~PathTool() {
  threadList->RequestStop();
  while (threadList->Running() > 0) {
    astar->Interrapt();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  threadList.reset();
}

// Null means there is no straight walk: both positions are the same point, the target is not open,
// or something blocks the line. Callers then need a full search.
NodePtr PathTool::CheckStraight(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog) const {
  VEYRUN_HOTFIX(&PathTool::CheckStraight, this, nowPos, targetPos, checkFog);
  if (astar->IsSamePoint(nowPos, targetPos) || !astar->CheckOpenPoint(targetPos)) return nullptr;
  const NodePtr start = astar->GetPosNode(nowPos, 1);
  NodePtr target = astar->GetPosNode(targetPos, 1);
  return astar->HasBarrier(*start, *target, checkFog) ? nullptr : target;
}

bool PathTool::GetPathListAsync(Engine::Vector3 nowPos, Engine::Vector3 targetPos, PathCallback callBack,
                                bool checkFog) {
  VEYRUN_HOTFIX(&PathTool::GetPathListAsync, this, nowPos, targetPos, callBack, checkFog);
  // The job shares the searches' ownership; the tool itself is joined before it goes.
  const bool accepted = threadList->TryRun(
      [this, astar = astar, mesh = mesh, nowPos, targetPos, callBack = std::move(callBack), checkFog] {
        auto info = std::make_shared<AsyncPathInfo>();
        info->startPos = nowPos;
        info->endPos = targetPos;
        if (NodePtr straight = CheckStraight(nowPos, targetPos, checkFog))
          info->path.push_back(*straight);
        else
          info->path = JoinedRoute(*astar, *mesh, nowPos, targetPos, checkFog);
        info->interrapt = astar->interrapted.load(std::memory_order_relaxed);
        // Called from inside the job, also when the path is empty, so a callback must not assume
        // the thread that asked for the route.
        if (callBack) callBack(Payload::Of(info));
      });
  if (!accepted) Engine::Debug::Log("thread out of range");
  return accepted;
}

NodeList PathTool::GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog) {
  VEYRUN_HOTFIX(&PathTool::GetPathList, this, nowPos, targetPos, checkFog);
  std::optional<NodeList> regions;
  {
    auto lock = mesh->Lock();
    regions = mesh->GetPathList(nowPos, targetPos, checkFog, true);
  }
  auto lock = astar->Lock();
  // No region route and one that is too short are treated alike: the grid search covers the whole
  // distance.
  if (!regions || regions->size() < 2) return astar->GetPathList(nowPos, targetPos, true, checkFog);
  NodeList route = astar->GetPathList(nowPos, CellPosition(*astar, regions->front(), false), true, checkFog);
  for (const Node& waypoint : *regions) {
    // Ends the route before the first waypoint that cannot be entered, so the caller gets the part
    // up to there and no final leg.
    if (!astar->IsCanGoto(waypoint, checkFog)) return route;
    route.push_back(waypoint);
  }
  NodeList last = astar->GetPathList(CellPosition(*astar, regions->back(), true), targetPos, true, checkFog);
  route.insert(route.end(), last.begin(), last.end());
  return route;
}

}  // namespace Veyrun::AStarSpace
