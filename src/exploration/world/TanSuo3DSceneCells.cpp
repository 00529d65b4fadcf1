// The exploration scene's cells from the tables: the six kinds brought in line with the rows and
// the player's progress, their lookups by row id and their removals.
#include <vector>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"

namespace Veyrun {

void TanSuo3DScene::OnResponseMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnResponseMainTask, this, obj);
}

void TanSuo3DScene::CreateNPCs() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateNPCs, this); }

void TanSuo3DScene::CreateEnemies() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateEnemies, this); }

void TanSuo3DScene::CreateResources() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateResources, this); }

void TanSuo3DScene::CreateBuildings() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateBuildings, this); }

void TanSuo3DScene::CreateChuanSong() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateChuanSong, this); }

void TanSuo3DScene::CreateAnimations() { VEYRUN_HOTFIX(&TanSuo3DScene::CreateAnimations, this); }

std::vector<TanSuo3DNPCCell*> TanSuo3DScene::GetNPCByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNPCByID, this, id);
  return {};
}

std::vector<TanSuo3DEnemyCell*> TanSuo3DScene::GetEnemyByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetEnemyByID, this, id);
  return {};
}

std::vector<TanSuo3DResourceCell*> TanSuo3DScene::GetResourceByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetResourceByID, this, id);
  return {};
}

std::vector<TanSuo3DBuildingCell*> TanSuo3DScene::GetBuildingByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetBuildingByID, this, id);
  return {};
}

std::vector<TanSuo3DChuanSongCell*> TanSuo3DScene::GetChuanSongByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetChuanSongByID, this, id);
  return {};
}

std::vector<TanSuo3DAnimCell*> TanSuo3DScene::GetAnimByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetAnimByID, this, id);
  return {};
}

void TanSuo3DScene::RemoveNPC(TanSuo3DNPCCell* cell) { VEYRUN_HOTFIX(&TanSuo3DScene::RemoveNPC, this, cell); }

void TanSuo3DScene::RemoveEnemy(TanSuo3DEnemyCell* cell) { VEYRUN_HOTFIX(&TanSuo3DScene::RemoveEnemy, this, cell); }

void TanSuo3DScene::RemoveResource(TanSuo3DResourceCell* cell) { VEYRUN_HOTFIX(&TanSuo3DScene::RemoveResource, this, cell); }

void TanSuo3DScene::RemoveBuilding(TanSuo3DBuildingCell* cell) { VEYRUN_HOTFIX(&TanSuo3DScene::RemoveBuilding, this, cell); }

void TanSuo3DScene::RemoveAnim(TanSuo3DAnimCell* cell) { VEYRUN_HOTFIX(&TanSuo3DScene::RemoveAnim, this, cell); }

}  // namespace Veyrun
