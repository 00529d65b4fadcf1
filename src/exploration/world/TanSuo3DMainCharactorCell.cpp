#include "exploration/world/TanSuo3DMainCharactorCell.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DMainCharactorCell::CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                           std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                           NodeChangeCallBack changeStateCallBack_, TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::CreateMain, this, aStarPath_, staticTanSuoMapVo_, changeStateCallBack_,
                tansuoMap_);
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  changeStateCallBack = std::move(changeStateCallBack_);
  tansuoMap = tansuoMap_;
}

void TanSuo3DMainCharactorCell::JoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::JoyStickMove, this, direction, speed);
}

void TanSuo3DMainCharactorCell::MoveDirection(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::MoveDirection, this, direction, speed);
}

void TanSuo3DMainCharactorCell::ChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ChangeJoystickState, this, start);
}

}  // namespace Veyrun
