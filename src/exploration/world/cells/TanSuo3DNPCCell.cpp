#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuo3DNPCCell::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Awake, this);
  TanSuo3DBaseCell::Awake();
}

void TanSuo3DNPCCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Start, this);
  TanSuo3DBaseCell::Start();
}

void TanSuo3DNPCCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnDestroy, this);
  TanSuo3DBaseCell::OnDestroy();
}

void TanSuo3DNPCCell::OnEnable() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnEnable, this);
}

void TanSuo3DNPCCell::OnDisable() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnDisable, this);
}

void TanSuo3DNPCCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_, TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                           tansuoMap_);
}

void TanSuo3DNPCCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Show, this, forceShow_);
  TanSuo3DBaseCell::Show(forceShow_);
}

void TanSuo3DNPCCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Hide, this);
  TanSuo3DBaseCell::Hide();
}

void TanSuo3DNPCCell::ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
  using Sig = void (TanSuo3DNPCCell::*)(int32_t, int32_t, int32_t, int32_t);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ChangeTaskState), "TanSuo3DNPCCell.ChangeTaskState", this, state, subtype, level, miaoshaZhanLi);
  TanSuo3DBaseCell::ChangeTaskState(state, subtype, level, miaoshaZhanLi);
}

void TanSuo3DNPCCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Remove, this);
  TanSuo3DBaseCell::Remove();
}

void TanSuo3DNPCCell::StartPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StartPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StartPlayAnim(ifLoop);
}

void TanSuo3DNPCCell::StopPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StopPlayAnim(ifLoop);
}

void TanSuo3DNPCCell::CheckTaskState() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckTaskState, this);
  TanSuo3DBaseCell::CheckTaskState();
}

void TanSuo3DNPCCell::GetCollider() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::GetCollider, this);
  TanSuo3DBaseCell::GetCollider();
}

void TanSuo3DNPCCell::OnResponseMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnResponseMainTask, this, obj);
}

void TanSuo3DNPCCell::Init(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Init, this, staticTanSuoNPCVo_);
  staticTanSuoNPCVo = std::move(staticTanSuoNPCVo_);
}

void TanSuo3DNPCCell::ChangeTaskState(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_,
                                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo_) {
  using Sig = void (TanSuo3DNPCCell::*)(std::shared_ptr<const StaticTanSuoTaskVo>, std::shared_ptr<TanSuoTaskVo>);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ChangeTaskState), "TanSuo3DNPCCell.ChangeTaskState", this, staticTanSuoTaskVo_, tanSuoTaskVo_);
}

void TanSuo3DNPCCell::FinishTask() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::FinishTask, this);
}

Engine::GameObject* TanSuo3DNPCCell::GetCharactorObj() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::GetCharactorObj, this);
  return charactorObj.Get();
}

void TanSuo3DNPCCell::OnFrameFinishTask() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnFrameFinishTask, this);
}

void TanSuo3DNPCCell::ShowEft() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ShowEft, this);
}

void TanSuo3DNPCCell::CheckChuanSongMen() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckChuanSongMen, this);
}

bool TanSuo3DNPCCell::IsNPCCell() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::IsNPCCell, this);
  return true;
}

const StaticTanSuoTaskVo* TanSuo3DNPCCell::MiaoShaTaskRow() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MiaoShaTaskRow, this);
  return staticTanSuoTaskVo.get();
}

void TanSuo3DNPCCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnModelLoaded, this, model);
  TanSuo3DBaseCell::OnModelLoaded(model);
}

}  // namespace Veyrun
