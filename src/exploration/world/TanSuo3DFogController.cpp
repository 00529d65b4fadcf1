#include "exploration/world/TanSuo3DFogController.h"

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

bool TanSuo3DFogController::GetNodeOpen(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::GetNodeOpen, this, x, y);
  return true;
}

void TanSuo3DFogController::SetPos(int32_t x, int32_t y) { VEYRUN_HOTFIX(&TanSuo3DFogController::SetPos, this, x, y); }

}  // namespace Veyrun
