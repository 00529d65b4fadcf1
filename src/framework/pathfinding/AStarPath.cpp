/*
 * Answers questions about the walking grid, edits its blocks and owns the workers that search it.
 * World positions pass through Cell to become cell indices, and the shared Map then decides on
 * bounds, blocks and fog. The map has two layers: the loaded data, which is only read here, and
 * the live data, which the edits change. None of these methods takes the search lock, so a running
 * search may overlap with an edit; Interrapt relies on this to reach a search whose caller holds
 * the lock.
 */
#include "framework/pathfinding/AStarPath.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "framework/pathfinding/SearchScratch.h"
#include "framework/pathfinding/WorkerPool.h"

namespace Veyrun::AStarSpace {

// Constructor and destructor are defined here because the header only declares SearchScratch, and
// unique_ptr needs the complete type to delete it.
AStarPathWriteData::AStarPathWriteData() : scratch(std::make_unique<SearchScratch>()) {}
AStarPathWriteData::~AStarPathWriteData() = default;

// `mapData` must not be null. The sizes are read through `map`, which is declared before them and
// so initialised first; `mapData` is already moved from.
AStarPath::AStarPath(std::shared_ptr<Map> mapData)
    : map(std::move(mapData)),
      xNum(map->Width),
      yNum(map->Height),
      cellWidth(map->cellWidth),
      cellHeight(map->cellHeight),
      threadList(std::make_unique<WorkerPool>(kMaxWorkers, "AStarPath")) {}

AStarPath::~AStarPath() {
  // A worker's next search would clear the flag again: keep raising it until they are done.
  threadList->RequestStop();
  // The caller must not hold Lock() here: a worker waiting for it could not finish, and this loop
  // would not end. For the same reason a path callback must not destroy the object.
  while (threadList->Running() > 0) {
    Interrapt();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The jobs captured `this`, so the pool goes while the map and the search state still exist.
  threadList.reset();
}

int32_t AStarPath::RunningSearches() const { return threadList->Running(); }

// With cellWidth 64, x = 130 gives 2.03 and so cell 2. Truncation goes toward zero, so x = -30
// gives cell 0, not -1. `heightMultiply` divides y first and must not be 0.
void AStarPath::Cell(Engine::Vector3 position, float heightMultiply, int32_t& x, int32_t& y) const {
  x = TruncCell(position.x / static_cast<float>(cellWidth));
  y = TruncCell((position.y / heightMultiply) / static_cast<float>(cellHeight));
}

NodePtr AStarPath::GetPosNode(Engine::Vector3 position, float heightMultiply) const {
  using Sig = NodePtr (AStarPath::*)(Engine::Vector3, float) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AStarPath::GetPosNode), "AStarPath.GetPosNode", this, position, heightMultiply);
  auto node = std::make_shared<Node>();
  Cell(position, heightMultiply, node->X, node->Y);
  return node;
}

void AStarPath::GetPosNode(Node& nowNode, Engine::Vector3 position, float heightMultiply) const {
  using Sig = void (AStarPath::*)(Node&, Engine::Vector3, float) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AStarPath::GetPosNode), "AStarPath.GetPosNodeInto", this, nowNode, position,
                   heightMultiply);
  int32_t x, y;
  Cell(position, heightMultiply, x, y);
  // The inner max keeps the upper bound at 0 or more on an empty map; std::clamp is undefined when
  // the upper bound is below the lower.
  nowNode.X = std::clamp(x, 0, std::max(0, map->Width - 1));
  nowNode.Y = std::clamp(y, 0, std::max(0, map->Height - 1));
}

bool AStarPath::IsSamePoint(Engine::Vector3 nowPos, Engine::Vector3 targetPos) const {
  VEYRUN_HOTFIX(&AStarPath::IsSamePoint, this, nowPos, targetPos);
  int32_t x0, y0, x1, y1;
  Cell(nowPos, 1, x0, y0);
  Cell(targetPos, 1, x1, y1);
  return x0 == x1 && y0 == y1;
}

// Tests bounds only: a blocked or fogged cell inside the grid still passes.
bool AStarPath::CheckOpenPoint(Engine::Vector3 targetPos) const {
  VEYRUN_HOTFIX(&AStarPath::CheckOpenPoint, this, targetPos);
  int32_t x, y;
  Cell(targetPos, 1, x, y);
  return x >= 0 && x < xNum && y >= 0 && y < yNum;
}

bool AStarPath::CanMove(Engine::Vector3 position) const {
  using Sig = bool (AStarPath::*)(Engine::Vector3) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AStarPath::CanMove), "AStarPath.CanMove", this, position);
  int32_t x, y;
  Cell(position, 1, x, y);
  return map->CanGoto(x, y, true);
}

bool AStarPath::CanMove(float x, float y) const {
  using Sig = bool (AStarPath::*)(float, float) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AStarPath::CanMove), "AStarPath.CanMoveXY", this, x, y);
  return CanMove(Engine::Vector3(x, y, 0));
}

bool AStarPath::CanMove(int32_t x, int32_t z) const {
  using Sig = bool (AStarPath::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AStarPath::CanMove), "AStarPath.CanMoveInt", this, x, z);
  // Integer division by zero is undefined, unlike the float division in Cell.
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  return map->CanGoto(x / cellWidth, z / cellHeight, true);
}

bool AStarPath::CanInitMove(Engine::Vector3 position) const {
  VEYRUN_HOTFIX(&AStarPath::CanInitMove, this, position);
  int32_t x, y;
  Cell(position, 1, x, y);
  return map->Inside(x, y) && map->GetInitData(x, y) != 1;
}

bool AStarPath::IsCanGoto(const Node& node, bool checkFog) const {
  VEYRUN_HOTFIX(&AStarPath::IsCanGoto, this, node, checkFog);
  return map->CanGoto(node.X, node.Y, checkFog);
}

int32_t AStarPath::GetPositionInfo(const Node& node) const {
  VEYRUN_HOTFIX(&AStarPath::GetPositionInfo, this, node);
  return map->Inside(node.X, node.Y) ? map->GetMapData(node.X, node.Y) : -1;
}

int32_t AStarPath::GetPositionInitInfo(const Node& node) const {
  VEYRUN_HOTFIX(&AStarPath::GetPositionInitInfo, this, node);
  return map->Inside(node.X, node.Y) ? map->GetInitData(node.X, node.Y) : -1;
}

int32_t AStarPath::GetFogID(const Node& node) const {
  VEYRUN_HOTFIX(&AStarPath::GetFogID, this, node);
  return map->InFogLayer(node.X, node.Y) ? map->GetFogId(node.X, node.Y) : -1;
}

void AStarPath::AddData(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&AStarPath::AddData, this, position);
  int32_t x, y;
  Cell(position, 1, x, y);
  if (map->Inside(x, y)) map->SetMapData(x, y, 1);
}

void AStarPath::AddBlock(int32_t x, int32_t y, int32_t data) {
  VEYRUN_HOTFIX(&AStarPath::AddBlock, this, x, y, data);
  if (map->Inside(x, y)) map->SetMapData(x, y, data);
}

// Restores the loaded value instead of writing 0, so a cell that was blocked as loaded stays
// blocked.
void AStarPath::RemoveBlock(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&AStarPath::RemoveBlock, this, x, y);
  if (map->Inside(x, y)) map->SetMapData(x, y, map->GetInitData(x, y));
}

void AStarPath::ResetMapData() {
  VEYRUN_HOTFIX(&AStarPath::ResetMapData, this);
  map->ResetMapData();
}

Engine::Vector3 AStarPath::GetCanMovePoint(Engine::Vector3 hitPoint, Engine::Vector3 targetPoint) const {
  VEYRUN_HOTFIX(&AStarPath::GetCanMovePoint, this, hitPoint, targetPoint);
  const int32_t hx = TruncCell(hitPoint.x), hy = TruncCell(hitPoint.y);
  if (CanMove(hx, hy)) return hitPoint;
  // Candidates are world points cellWidth apart on both axes; one beyond 32 bits is not walkable.
  auto walkable = [&](int64_t x, int64_t y) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return x >= lo && x <= hi && y >= lo && y <= hi && CanMove(static_cast<int32_t>(x), static_cast<int32_t>(y));
  };
  struct Candidate {
    int64_t x, y;
  };
  Candidate found[8];
  int count = 0;
  for (int r = 1; r <= 3 && count < 8; ++r) {
    for (int dy = -r; dy <= r && count < 8; ++dy) {
      for (int dx = -r; dx <= r && count < 8; ++dx) {
        // Computed in 64 bits because a hit point near the int32 limit plus three cell widths
        // would overflow; `walkable` then rejects it.
        const int64_t x = hx + int64_t{dx} * cellWidth, y = hy + int64_t{dy} * cellWidth;
        if (walkable(x, y)) found[count++] = {x, y};
      }
    }
  }
  // The point returned here is not walkable, and the caller gets no other sign of that.
  if (count == 0) return hitPoint;
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    // The z part is the same for every candidate, so it lengthens all distances without changing
    // which is nearest.
    const Engine::Vector3 offset(static_cast<float>(found[i].x) - targetPoint.x,
                                 static_cast<float>(found[i].y) - targetPoint.y, -targetPoint.z);
    const float distance = offset.magnitude();
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return {static_cast<float>(found[best].x), static_cast<float>(found[best].y), hitPoint.z};
}

// For direction (1, 0) the left neighbour scores 180 degrees, the left diagonals 135 and the
// vertical ones 90. Ties keep the earlier entry of kAround; a zero direction scores 0 everywhere,
// so the first free neighbour wins.
NodePtr AStarPath::GetNearestNode(const Node& node, Engine::Vector2 direction, int32_t width, bool checkFog) const {
  VEYRUN_HOTFIX(&AStarPath::GetNearestNode, this, node, direction, width, checkFog);
  static constexpr int32_t kAround[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  const float directionLength = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  NodePtr kept;
  float keptAngle = 0;
  for (const auto& offset : kAround) {
    auto neighbour = std::make_shared<Node>(node.X + offset[0], node.Y + offset[1]);
    const float ox = static_cast<float>(offset[0]), oy = static_cast<float>(offset[1]);
    const float lengths = directionLength * std::sqrt(ox * ox + oy * oy);
    float angle = 0;
    if (lengths >= 1e-15f) {
      // Rounding can push the cosine slightly past 1, where acos would give NaN.
      const float cosine = std::clamp((direction.x * ox + direction.y * oy) / lengths, -1.0f, 1.0f);
      angle = std::acos(cosine) * 57.29578f;
    }
    if (!IsCanGoto(*neighbour, checkFog)) continue;
    if (!kept || angle > keptAngle) {
      kept = std::move(neighbour);
      keptAngle = angle;
    }
  }
  if (!kept) return nullptr;
  // With node.X 10 and width 3, a left neighbour becomes X 7; a right one, or one in the same
  // column, becomes 13. Y stays the neighbour's.
  kept->X = kept->X < node.X ? node.X - width : node.X + width;
  return kept;
}

bool AStarPath::HasBarrier(const Node& startN, const Node& endN, bool checkFog) const {
  VEYRUN_HOTFIX(&AStarPath::HasBarrier, this, startN, endN, checkFog);
  return map->HasBarrier(startN.X, startN.Y, endN.X, endN.Y, checkFog);
}

NodePtr AStarPath::CheckEndNode(const Node& startNode, const Node& node, bool checkFog) const {
  VEYRUN_HOTFIX(&AStarPath::CheckEndNode, this, startNode, node, checkFog);
  return ReplacementGoal(*map, startNode, node, checkFog);
}

// Affects only a search already under way, since GetPathList clears the flag before it searches.
// Relaxed order is enough because the flag publishes no other data.
void AStarPath::Interrapt() {
  VEYRUN_HOTFIX(&AStarPath::Interrapt, this);
  interrapted.store(true, std::memory_order_relaxed);
}

}  // namespace Veyrun::AStarSpace
