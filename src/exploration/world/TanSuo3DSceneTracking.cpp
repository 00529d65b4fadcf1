// The exploration scene's task tracking: the tracked task and its cell, second targets, the route
// to it, the avatar's followers, auto-tracking and the nearest-cell queries.
#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DScene::CheckFollow() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckFollow, this); }

void TanSuo3DScene::SeekTracking() { VEYRUN_HOTFIX(&TanSuo3DScene::SeekTracking, this); }

void TanSuo3DScene::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoTrackingTask, this, obj);
}

void TanSuo3DScene::OnTanSuoAutoTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoAutoTracking, this, obj);
}

void TanSuo3DScene::GetTrackingRoute() { VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingRoute, this); }

int32_t TanSuo3DScene::SortTask(const TanSuoTaskVo& a, const TanSuoTaskVo& b) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SortTask, a, b);
  return 0;
}

TanSuo3DBaseCell* TanSuo3DScene::GetTrackingCell(const StaticTanSuoTaskVo& s, TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingCell, this, s, v);
  return nullptr;
}

void TanSuo3DScene::GetSecondTarget() {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DScene::*)()>(&TanSuo3DScene::GetSecondTarget), "TanSuo3DScene.GetSecondTarget",
                   this);
}

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetSecondTarget(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX_AS(static_cast<std::shared_ptr<const StaticTanSuoItemVo> (TanSuo3DScene::*)(const TanSuoTaskVo&)>(
                       &TanSuo3DScene::GetSecondTarget),
                   "TanSuo3DScene.GetSecondTargetOfTask", this, v);
  return nullptr;
}

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetTrackingVo(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingVo, this, v);
  return nullptr;
}

std::shared_ptr<const StaticTanSuoItemVo> TanSuo3DScene::GetTanSuoTrackingTaskVo(const TanSuoTaskVo& v) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetTanSuoTrackingTaskVo, this, v);
  return nullptr;
}

void TanSuo3DScene::StartAutoTracking() { VEYRUN_HOTFIX(&TanSuo3DScene::StartAutoTracking, this); }

TanSuo3DNPCCell* TanSuo3DScene::GetNearestNpcById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestNpcById, this, id);
  return nullptr;
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyByEnemyId(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyByEnemyId, this, id);
  return nullptr;
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyByItemId(int32_t itemId) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyByItemId, this, itemId);
  return nullptr;
}

TanSuo3DEnemyCell* TanSuo3DScene::GetLowLevelEnemy() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetLowLevelEnemy, this);
  return nullptr;
}

TanSuo3DEnemyCell* TanSuo3DScene::GetNearestEnemyById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestEnemyById, this, id);
  return nullptr;
}

TanSuo3DResourceCell* TanSuo3DScene::GetNearestResourceById(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestResourceById, this, id);
  return nullptr;
}

TanSuo3DResourceCell* TanSuo3DScene::GetNearestResourceByItemId(int32_t id, int32_t itemType, bool exceptBox,
                                                               bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestResourceByItemId, this, id, itemType, exceptBox, checkFog);
  return nullptr;
}

int32_t TanSuo3DScene::GetRemainEnemyMap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetRemainEnemyMap, this);
  return -1;
}

}  // namespace Veyrun
