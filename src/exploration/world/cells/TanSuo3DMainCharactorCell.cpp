/*
 * Specialises the NPC cell for an avatar that has neither an item row nor an NPC row. Life cycle,
 * click, node change and model loading run the NPC version unchanged, so their row-dependent steps
 * fall away through the null checks there. CreateMain supplies the path, the map row, the node
 * callback and the scene that the inherited code reads later. Show and the two map-data overrides
 * stop the base behaviour instead of extending it.
 */
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DMainCharactorCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::Start, this);
  TanSuo3DNPCCell::Start();
}

void TanSuo3DMainCharactorCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnDestroy, this);
  TanSuo3DNPCCell::OnDestroy();
}

void TanSuo3DMainCharactorCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::BtnClick, this, btn);
  TanSuo3DNPCCell::BtnClick(btn);
}

void TanSuo3DMainCharactorCell::AddMapData() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::AddMapData, this); }

void TanSuo3DMainCharactorCell::RemoveMapData() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::RemoveMapData, this); }

void TanSuo3DMainCharactorCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::Show, this, forceShow_);
  // The base Show is not called: just these two flags change, so repeated calls leave the same
  // result.
  forceShow = forceShow_;
  showed = true;
}

void TanSuo3DMainCharactorCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ChangeState, this, node);
  TanSuo3DNPCCell::ChangeState(node);
}

void TanSuo3DMainCharactorCell::OnResponseMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnResponseMainTask, this, obj);
}

void TanSuo3DMainCharactorCell::StopNow() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::StopNow, this); }

void TanSuo3DMainCharactorCell::CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                           std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                           NodeChangeCallBack changeStateCallBack_, TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::CreateMain, this, aStarPath_, staticTanSuoMapVo_, changeStateCallBack_,
                tansuoMap_);
  // The arguments are moved only after the macro line has read them; moved any earlier, it would
  // see emptied pointers and an empty callback.
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  changeStateCallBack = std::move(changeStateCallBack_);
  tansuoMap = tansuoMap_;
}

void TanSuo3DMainCharactorCell::ShowChuanSongEffect(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ShowChuanSongEffect, this, obj);
}

void TanSuo3DMainCharactorCell::ChangeFootPrint(int32_t index) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ChangeFootPrint, this, index);
}

void TanSuo3DMainCharactorCell::CheckNowSpeed() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::CheckNowSpeed, this); }

void TanSuo3DMainCharactorCell::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnTriggerEnter, this, other);
}

void TanSuo3DMainCharactorCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnModelLoaded, this, model);
  // Without an NPC row the inherited code turns the model to startRotate and skips the portal
  // lock, the opening bubble and the row's effect.
  TanSuo3DNPCCell::OnModelLoaded(model);
}

}  // namespace Veyrun
