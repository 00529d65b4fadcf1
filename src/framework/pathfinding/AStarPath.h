#pragma once
// The grid's query and search object, one per map scene, built once its map has finished loading.
//
// Queries: positions are 3D vectors whose x and y are planar world units (z ignored); the cell of
// a point is trunc(x / cellWidth), trunc(y / cellHeight) in single precision. Outside the grid
// nothing is walkable, value queries answer -1 and edits are ignored.
//
// Search (`GetPathList`): an A* over 8 neighbours, straight steps 10 and diagonal 14, heuristic
// one per cell; a straight-line shortcut; a replacement goal toward the start when the goal cannot
// be walked; optional smoothing. The open node is always the one of lowest F, then lowest H, then
// earliest discovered; a node keeps the costs of its first discovery and diagonals ignore
// corners. One search at a time: the caller holds `Lock()` for the whole call, on any thread.
//
// Threaded entry: at most 3 requests run at once on the object's own workers; another is logged
// "thread out of range" and dropped. `Interrapt` stops the running search, which then answers
// empty; every search clears the flag as it begins.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace {

class WorkerPool;
struct SearchScratch;

// The state of the one search an AStarPath runs at a time.
struct AStarPathWriteData {
  AStarPathWriteData();
  ~AStarPathWriteData();

  std::mutex mutex;
  NodePtr startNode;
  NodePtr endNode;
  // A copy of the goal node once the search took it; none when it ended without it.
  NodePtr lastNode;
  // The path while the search builds it; GetPathList hands it to the caller, which leaves it empty.
  NodeList moveList;
  // Per-cell costs and the open heap, stamped per search instead of cleared.
  std::unique_ptr<SearchScratch> scratch;
  // Searches running now and the times one began while another ran (never, under the lock).
  std::atomic<int32_t> searching{0};
  std::atomic<int32_t> overlaps{0};
};

class AStarPath {
 public:
  static constexpr int32_t kMaxWorkers = 3;

  explicit AStarPath(std::shared_ptr<Map> mapData);
  // Interrupts and joins its workers.
  ~AStarPath();
  AStarPath(const AStarPath&) = delete;
  AStarPath& operator=(const AStarPath&) = delete;

  // The cell of a position, y divided by `heightMultiply` first; not clamped.
  NodePtr GetPosNode(Engine::Vector3 position, float heightMultiply) const;
  // The same written into `nowNode`, clamped to the grid.
  void GetPosNode(Node& nowNode, Engine::Vector3 position, float heightMultiply) const;
  bool IsSamePoint(Engine::Vector3 nowPos, Engine::Vector3 targetPos) const;
  // The position's cell lies inside the grid.
  bool CheckOpenPoint(Engine::Vector3 targetPos) const;
  // Inside, not blocked, not under closed fog.
  bool CanMove(Engine::Vector3 position) const;
  bool CanMove(float x, float y) const;
  // The same with the cell by integer division: x / cellWidth, z / cellHeight.
  bool CanMove(int32_t x, int32_t z) const;
  // Inside and not blocked as loaded; run-time blocks and fog do not count.
  bool CanInitMove(Engine::Vector3 position) const;
  bool IsCanGoto(const Node& node, bool checkFog) const;
  int32_t GetPositionInfo(const Node& node) const;
  int32_t GetPositionInitInfo(const Node& node) const;
  // The fog region id, -1 outside the fog layer.
  int32_t GetFogID(const Node& node) const;
  // Blocks the position's cell.
  void AddData(Engine::Vector3 position);
  void AddBlock(int32_t x, int32_t y, int32_t data);
  // Back to the loaded value.
  void RemoveBlock(int32_t x, int32_t y);
  void ResetMapData();
  // A walkable point near `hitPoint` (world units), the candidate nearest `targetPoint`.
  Engine::Vector3 GetCanMovePoint(Engine::Vector3 hitPoint, Engine::Vector3 targetPoint) const;
  // A free neighbour facing most away from `direction`, pushed `width` cells out along X; none
  // when no neighbour is free.
  NodePtr GetNearestNode(const Node& node, Engine::Vector2 direction, int32_t width, bool checkFog) const;

  std::unique_lock<std::mutex> Lock() { return std::unique_lock(aStarPathWriteData.mutex); }
  // The route between two planar positions; the caller holds Lock().
  NodeList GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool removeExtra, bool checkFog);
  // The straight-line test between two cells.
  bool HasBarrier(const Node& startN, const Node& endN, bool checkFog) const;
  // The replacement for a goal that cannot be walked.
  NodePtr CheckEndNode(const Node& startNode, const Node& node, bool checkFog) const;
  void Interrapt();
  // Smoothed, fog honoured, on a worker; the callback runs there, under the grid lock.
  void GetPathListAsync(Engine::Vector3 nowPos, Engine::Vector3 targetPos, PathCallback callBack);
  // Searches on the workers now; a search's callback has run before it stops counting.
  int32_t RunningSearches() const;

  std::shared_ptr<Map> map;
  int32_t xNum = 0;
  int32_t yNum = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  AStarPathWriteData aStarPathWriteData;
  std::atomic<bool> interrapted{false};

 private:
  void Cell(Engine::Vector3 position, float heightMultiply, int32_t& x, int32_t& y) const;
  void Find(const NodePtr& start, const NodePtr& goal, bool removeExtra, bool checkFog);

  std::unique_ptr<WorkerPool> threadList;
};

}  // namespace Veyrun::AStarSpace
