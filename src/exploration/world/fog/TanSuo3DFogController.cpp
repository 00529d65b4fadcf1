#include "exploration/world/fog/TanSuo3DFogController.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/pathfinding/Map.h"
#include "models/exploration/TanSuoMapVo.h"

namespace Veyrun {

void TanSuo3DFogController::ResetWalkedOpen() { VEYRUN_HOTFIX(&TanSuo3DFogController::ResetWalkedOpen, this); }

void TanSuo3DFogController::Init(std::shared_ptr<TanSuoMapVo> mapVo, std::shared_ptr<AStarSpace::Map> mapData,
                                 TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::Init, this, mapVo, mapData, scene);
}

void TanSuo3DFogController::CheckInScreen() { VEYRUN_HOTFIX(&TanSuo3DFogController::CheckInScreen, this); }

bool TanSuo3DFogController::GetNodeOpen(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::GetNodeOpen, this, node);
  return true;
}

void TanSuo3DFogController::SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>* list) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::SetPos, this, pos, list);
}

}  // namespace Veyrun
