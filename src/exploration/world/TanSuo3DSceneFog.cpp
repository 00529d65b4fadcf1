// The fog regions: which open, how an opening is reported, and how opened regions reach the grid.
#include <algorithm>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/Map.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "tables/IPlayerProgress.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

// A region opens at its first condition 0 or when no condition fails; a task or level condition
// that does not hold keeps it closed, any other kind is passed over.
bool RegionOpens(const StaticTanSuoFogVo& row) {
  IPlayerProgress& progress = PlayerProgressSeam::Get();
  for (size_t i = 0; i < row.condition.size(); ++i) {
    // A condition without a matching parameter is tested against 0.
    const int32_t param = i < row.conditionParam.size() ? row.conditionParam[i] : 0;
    switch (row.condition[i]) {
      // Order matters: with level 10 listed before this kind, a level 5 player returns false
      // first; listed after it, the level is not looked at.
      case StaticTanSuoFogVo::kAlways: return true;
      case StaticTanSuoFogVo::kTaskFinished:
        if (!progress.IsTaskFinished(param)) return false;
        break;
      case StaticTanSuoFogVo::kRoleLevel:
        if (progress.RoleLevel() < param) return false;
        break;
      default: break;
    }
  }
  // A row with an empty condition list also ends here and opens.
  return true;
}

}  // namespace

void TanSuo3DScene::CheckFog() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckFog, this);
  DataPool* pool = DataPool::instance;
  TanSuoModel* model = pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoFogPool* fogs = tables ? tables->staticTanSuoFogPool.get() : nullptr;
  if (!model || !fogs || !nowMapVo) return;
  TanSuo3DFogController* controller = fog.Get();
  std::vector<int32_t> openNow;
  for (const StaticTanSuoFogVo* row : fogs->GetStaticDataVoByMapId(model->nowMapId)) {
    if (!row) continue;
    const std::vector<int32_t>& opened = nowMapVo->openFogIds;
    if (std::find(opened.begin(), opened.end(), row->id) != opened.end()) continue;
    if (!RegionOpens(*row)) continue;
    // A walked-open region is only handed to the controller, not added to openFogIds here, so
    // later checks offer it again until its id appears in that list.
    if (row->walkedOpen) {
      if (controller) controller->AddWalkedOpenFog(row->id);
    } else {
      openNow.push_back(row->id);
    }
  }
  // Each id is reported and then recorded locally at once, without waiting for an answer, so the
  // next check skips it.
  for (int32_t id : openNow) {
    SendFogRequest(nowMapVo, TanSuoPacket::OpenFogId, id);
    nowMapVo->openFogIds.push_back(id);
  }
  if (openNow.empty()) return;
  // Must follow the loop above, since it applies just the ids already appended to openFogIds.
  UnLockFog();
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (controller && avatar && !controller->mapData.empty()) {
    const AStarSpace::Node node = avatar->GetNowNode();
    controller->SetPos({node.X, node.Y});
  }
  CheckInScreen();
}

void TanSuo3DScene::OnCheckUnLockFog(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnCheckUnLockFog, this, obj);
  // Comparing lengths is enough because UnLockFog adds one updatedFog entry for each opened id it
  // handles.
  if (nowMapVo && nowMapVo->openFogIds.size() != updatedFog.size()) UnLockFog();
}

// updatedFog mirrors the front of openFogIds, and its length marks where to resume: with opened 3,
// 5, 8 and updated 3, 5, the loop starts at index 2 and handles 8 alone. This relies on openFogIds
// growing only at its end.
void TanSuo3DScene::UnLockFog(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::UnLockFog, this, obj);
  if (!nowMapVo) return;
  const std::vector<int32_t>& opened = nowMapVo->openFogIds;
  for (size_t i = updatedFog.size(); i < opened.size(); ++i) {
    const int32_t id = opened[i];
    if (map) {
      if (!map->HasFogRegion(id))
        Engine::Debug::LogWarning("TanSuo3DScene: opened fog region " + std::to_string(id) +
                                  " is not on this map; nothing opens");
      else
        map->UpdateFog(id);
    }
    // Recorded even when the map lacks the region; otherwise the lengths would stay unequal and
    // the same warning would return on every call.
    updatedFog.push_back(id);
  }
  CheckInScreen();
}

}  // namespace Veyrun
