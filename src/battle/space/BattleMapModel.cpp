/*
 * Checks a row of the battle-map table, builds the navigation mesh from it and passes position
 * questions on to that mesh. Both public loaders meet in Load, which tests the whole row before it
 * changes anything, then hands the cells to the mesh through the scratch list nowMapData. The mesh
 * object exists from construction, but its cells come from Load, so a map has to be loaded before
 * questions are asked. Both forms of the next-step question end in NextStep, which works in the
 * shared scratch vector putV2 and copies the result out; two threads therefore cannot ask one
 * model at the same time.
 */
#include "battle/space/BattleMapModel.h"

#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/AstarNavMesh.h"
#include "battle/space/BattleV2.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {
namespace {

constexpr const char* kMissingMap = "战斗地图数据检索错误(不允许出现的情况)";
constexpr int32_t kMapWidth = 5;

// Why the row is no battle grid, or empty when it is one: 5 columns by 8 or 9 rows, every cell
// listed exactly once.
std::string GridProblem(const StaticGameMapVo& row) {
  if (row.mapLW != kMapWidth || (row.mapLH != 8 && row.mapLH != 9))
    return "the grid is " + std::to_string(row.mapLW) + " x " + std::to_string(row.mapLH) + ", not 5 x 8 or 5 x 9";
  const size_t cells = static_cast<size_t>(row.mapLW) * static_cast<size_t>(row.mapLH);
  // The count, the range test and the duplicate test work together: 40 entries that are all inside
  // a 5 x 8 grid and all different must cover every cell, so no separate search for gaps is
  // needed.
  if (row.listPos.size() != cells)
    return "the grid lists " + std::to_string(row.listPos.size()) + " cells, not " + std::to_string(cells);
  std::array<bool, AstarNavMesh::kMaxNodes> seen{};
  for (const FloorPosVo& cell : row.listPos) {
    // This has to come before the index below: a negative coordinate cast to size_t would become a
    // huge index into `seen`.
    if (cell.pos_x < 0 || cell.pos_x >= row.mapLW || cell.pos_y < 0 || cell.pos_y >= row.mapLH)
      return "cell (" + std::to_string(cell.pos_x) + ", " + std::to_string(cell.pos_y) + ") lies outside the grid";
    // Column-major index, x times the row count plus y. In a 5 x 9 grid (1, 0) gives 9 and the
    // last cell (4, 8) gives 44, so `seen` needs room for at least 45 marks.
    bool& mark = seen[static_cast<size_t>(cell.pos_x * row.mapLH + cell.pos_y)];
    if (mark) return "cell (" + std::to_string(cell.pos_x) + ", " + std::to_string(cell.pos_y) + ") is listed twice";
    mark = true;
  }
  return {};
}

}  // namespace

// putV2 is allocated once here and then overwritten by each query that uses it, so its value means
// nothing between calls.
BattleMapModel::BattleMapModel() : navMesh(std::make_unique<AstarNavMesh>()), putV2(BattleV2::New(0.0f, 0.0f)) {}

BattleMapModel::~BattleMapModel() = default;

// Keeps a bare pointer to the mesh, so the model must outlive the hold. NextStep opens a hold of
// its own, which nests inside one its caller already has.
BattleMapModel::FightersHeld::FightersHeld(BattleMapModel& model) : mesh_(model.navMesh.get()) {
  if (mesh_) mesh_->HoldFighters();
}

BattleMapModel::FightersHeld::~FightersHeld() {
  if (mesh_) mesh_->ReleaseFighters();
}

void BattleMapModel::CreateInitMapData(int32_t mapId, BattleControl* battleControl) {
  VEYRUN_HOTFIX(&BattleMapModel::CreateInitMapData, this, mapId, battleControl);
  Load(mapId, battleControl);
}

void BattleMapModel::CreateInitBuZhenMapData(int32_t mapId) {
  VEYRUN_HOTFIX(&BattleMapModel::CreateInitBuZhenMapData, this, mapId);
  Load(mapId, nullptr);
}

void BattleMapModel::Load(int32_t mapId, BattleControl* battleControl) {
  VEYRUN_HOTFIX(&BattleMapModel::Load, this, mapId, battleControl);
  // nowUseMapId starts at -1, so the first real id gets past this test. On a repeated id the mesh
  // is not rebuilt and the battleControl passed this time is not looked at.
  if (mapId == nowUseMapId) return;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticGameMapVo* row =
      store && store->staticGameMapPool ? store->staticGameMapPool->GetStaticDataVoBuyId(mapId) : nullptr;
  // Covers three cases at once: no data store, no map pool in it, or no row for the id.
  if (!row) {
    Engine::Debug::LogError(kMissingMap);
    return;
  }
  // A row that is no whole grid counts as missing: the loaded map stays.
  if (std::string problem = GridProblem(*row); !problem.empty()) {
    Engine::Debug::LogError(std::string(kMissingMap) + " map " + std::to_string(mapId) + ": " + problem);
    return;
  }
  // From here on nothing is rejected, so id, size and mesh change together. A refused id is never
  // recorded, which means asking for it again repeats the lookup and the log entry.
  nowUseMapId = mapId;
  now_W = row->mapLW;
  now_L = row->mapLH;
  nowMapData.clear();
  for (const FloorPosVo& cell : row->listPos) nowMapData.push_back({cell.pos_x, cell.pos_y, cell.throughId});
  navMesh->Init(nowMapData, battleControl);
  // The list is only a carrier into Init. Emptying it keeps its capacity for the next load, and
  // makes ThisFloorIfOpen answer false for every cell afterwards.
  nowMapData.clear();
}

// Overwrites putV2 with the asked cell and scans the list for it. The float comparison is exact
// because grid coordinates are small whole numbers. A cell that is not listed counts as closed.
bool BattleMapModel::ThisFloorIfOpen(int32_t t_x, int32_t t_y) {
  VEYRUN_HOTFIX(&BattleMapModel::ThisFloorIfOpen, this, t_x, t_y);
  putV2->x = static_cast<float>(t_x);
  putV2->y = static_cast<float>(t_y);
  for (const auto& cell : nowMapData)
    if (static_cast<float>(cell[0]) == putV2->x && static_cast<float>(cell[1]) == putV2->y) return cell[2] != 0;
  return false;
}

// Leaves the loaded map alone: mesh, size and nowUseMapId stay, so loading the same id afterwards
// still returns early.
void BattleMapModel::OnClear() { VEYRUN_HOTFIX(&BattleMapModel::OnClear, this); }

std::shared_ptr<BattleV2> BattleMapModel::GetOkPosByTowActor(BaseActive* atk, BaseActive* target) {
  VEYRUN_HOTFIX(&BattleMapModel::GetOkPosByTowActor, this, atk, target);
  auto step = BattleV2::New();
  NextStep(atk, target, *step);
  return step;
}

void BattleMapModel::GetOkPosByTowActorInto(BaseActive* atk, BaseActive* target, BattleV2& step) {
  VEYRUN_HOTFIX(&BattleMapModel::GetOkPosByTowActorInto, this, atk, target, step);
  // NextStep would bypass a replacement installed for GetOkPosByTowActor, so when that slot is
  // filled the call goes through the replaceable method and its answer is copied into `step`.
  if (VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetOkPosByTowActor).Filled()) [[unlikely]] {
    // A replacement answering nothing leaves the mover where it stands.
    const std::shared_ptr<BattleV2> answer = GetOkPosByTowActor(atk, target);
    const BattleV2* cell = answer ? answer.get() : (atk && atk->stateVo ? atk->stateVo->nowPos.get() : nullptr);
    // The fallbacks run in order: the replacement's answer, the mover's current position, and (-1,
    // 0) when there is no mover or it has no position.
    const BattleV2& at = cell ? *cell : *BattleV2::left();
    step.x = at.x;
    step.y = at.y;
    return;
  }
  NextStep(atk, target, step);
}

// Works out one step of `atk` toward `target`. A mover at (2, 3) whose path continues at (2, 4)
// gets (2, 4) if its body fits there, and otherwise (2, 3), meaning it stays. Without a mover or
// its stateVo the result is (-1, 0).
void BattleMapModel::NextStep(BaseActive* atk, BaseActive* target, BattleV2& step) {
  VEYRUN_HOTFIX(&BattleMapModel::NextStep, this, atk, target, step);
  const BattleV2* answer = BattleV2::left().get();
  if (atk && atk->stateVo) {
    // Only the path's second cell matters, so the path itself is never built; the search and
    // the body fit see the fighters as they are now.
    const FightersHeld held(*this);
    // The order matters: NextPathCell puts the candidate cell into putV2 and the fit test then
    // reads it. When no path is found, the fit test is skipped and putV2 is not used.
    const bool moves =
        navMesh->NextPathCell(atk, target, false, *putV2) && navMesh->FindThisPosIfCouldMove(atk, *putV2);
    answer = moves ? putV2.get() : atk->stateVo->nowPos.get();
  }
  // Copies the numbers instead of handing out a pointer, because `answer` may be the scratch
  // vector, the fighter's own position or the shared left() constant, none of which a caller may
  // hold and change.
  step.x = answer->x;
  step.y = answer->y;
}

bool BattleMapModel::CouldStep(BaseActive* atk) {
  VEYRUN_HOTFIX(&BattleMapModel::CouldStep, this, atk);
  // The mesh's shortcut describes the built-in step only. If any of the three step methods is
  // replaced, the answer must be true, or callers would skip a question the replacement might
  // answer differently.
  if (VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetOkPosByTowActor).Filled() ||
      VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetOkPosByTowActorInto).Filled() ||
      VEYRUN_HOTFIX_SLOT_(&BattleMapModel::NextStep).Filled()) [[unlikely]]
    return true;
  // A missing fighter or stateVo also gives true, so the step question is still asked and reports
  // its own (-1, 0).
  return !atk || !atk->stateVo || navMesh->CouldStep(atk);
}

std::shared_ptr<BattleV2> BattleMapModel::GetOkPosByTowPosWhenNoWay(const std::shared_ptr<BattleV2>& onlyInt2,
                                                                    const BattleV2& enemyInt2) {
  VEYRUN_HOTFIX(&BattleMapModel::GetOkPosByTowPosWhenNoWay, this, onlyInt2, enemyInt2);
  return navMesh->GetNextPosWhenNoWay(onlyInt2, enemyInt2);
}

std::shared_ptr<BattleV2> BattleMapModel::GetJumpTargetByStartPos(const BattleV2& startPos, int32_t camp,
                                                                  bool ifGameStart) {
  VEYRUN_HOTFIX(&BattleMapModel::GetJumpTargetByStartPos, this, startPos, camp, ifGameStart);
  return navMesh->GetJumpPosByStartPos(startPos, camp, ifGameStart);
}

std::shared_ptr<BattleV2> BattleMapModel::GetJumpLuoDiPosByTowActor(BaseActive* atk, BaseActive* target) {
  VEYRUN_HOTFIX(&BattleMapModel::GetJumpLuoDiPosByTowActor, this, atk, target);
  // Clones the shared constant, so a caller that changes its answer does not alter left() for
  // everyone else.
  if (!atk || !target || !atk->stateVo || !target->stateVo) return BattleV2::left()->Clone();
  // Searches from the target's cell but along the attacker's nowForward. It is the same mesh query
  // as GetZhaoHuanPosByActor, with the two vectors taken from the fighters.
  return navMesh->GetZhaoHuanPosV2(*target->stateVo->nowPos, *atk->stateVo->nowForward);
}

std::shared_ptr<BattleV2> BattleMapModel::GetPosMaxNeighborNumByCamp(int32_t camp) {
  VEYRUN_HOTFIX(&BattleMapModel::GetPosMaxNeighborNumByCamp, this, camp);
  return navMesh->GetPosMaxNeighborNumCamp(camp);
}

std::shared_ptr<BattleV2> BattleMapModel::GetZhaoHuanPosByActor(const BattleV2& intV2, const BattleV2& fow) {
  VEYRUN_HOTFIX(&BattleMapModel::GetZhaoHuanPosByActor, this, intV2, fow);
  return navMesh->GetZhaoHuanPosV2(intV2, fow);
}

std::shared_ptr<BattleV2> BattleMapModel::GetGreatAOEPosByEnemyCamp(int32_t camp, const BattleV2& atkPos,
                                                                    int32_t skiDes) {
  VEYRUN_HOTFIX(&BattleMapModel::GetGreatAOEPosByEnemyCamp, this, camp, atkPos, skiDes);
  return navMesh->GetGreatAOEPosByEnemyCamp(camp, atkPos, skiDes);
}

std::shared_ptr<BattleV2> BattleMapModel::GetMinDesFreePos(const BattleV2& oldPos, const BattleV2& oldfow) {
  VEYRUN_HOTFIX(&BattleMapModel::GetMinDesFreePos, this, oldPos, oldfow);
  return navMesh->GetZuiJinKongGeByOldPos(oldPos, oldfow);
}

std::shared_ptr<BattleV2> BattleMapModel::GetOkPosByCampInLastPos(int32_t camp) {
  VEYRUN_HOTFIX(&BattleMapModel::GetOkPosByCampInLastPos, this, camp);
  return navMesh->GetLastPosByCamp(camp);
}

}  // namespace Veyrun
