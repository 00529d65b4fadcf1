/*
 * Extends the walking character into the player's avatar. CreateMain starts the model load, binds
 * the grid and scene, and sets the walk speed; the model arrives later, and OnModelLoaded then
 * connects the animator, the material changer and the footprints. While the avatar moves,
 * ChangeState passes its grid node on to the stored callback. A trigger contact with the cell
 * chosen in the scene steps the avatar back, stops it and raises an event.
 */
#include "scenes/walkable/Normal3DMainCharactorCell.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/MainFootPrint.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/MatPropChanger.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {

namespace {
// The avatar's model is authored at the scale of the hero models.
constexpr float kModelScale = 100;
}  // namespace

void Normal3DMainCharactorCell::Start() {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::Start, this);
  Normal3DNPCCell::Start();
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->Init();
}

void Normal3DMainCharactorCell::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::OnDestroy, this);
  Normal3DNPCCell::OnDestroy();
}

void Normal3DMainCharactorCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::BtnClick, this, btn);
  Normal3DNPCCell::BtnClick(btn);
}

void Normal3DMainCharactorCell::CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                           NodeChanged changeStateCallBack_, Normal3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::CreateMain, this, aStarPath_, changeStateCallBack_, tansuoMap_);
  modelPath = kModelPath;
  if (!charactorObj && !modelRequested_) {
    modelRequested_ = true;
    // The load can finish after the avatar is gone, so the callback holds a Ref and does nothing
    // once it is empty.
    Engine::Ref<Normal3DMainCharactorCell> self(this);
    WalkerSteps::LoadInstance(*this, assetHandles, "Normal3DMainCharactorCell", modelPath,
                              charactorTrans ? charactorTrans.Get() : transform(), Engine::Vector3::zero(),
                              {kModelScale, kModelScale, kModelScale}, [self](Engine::GameObject* model) {
                                if (Normal3DMainCharactorCell* avatar = self.Get()) avatar->OnModelLoaded(model);
                              });
  }
  // Create sets nowSpeed to the plain runSpeed, so CheckNowSpeed has to come after it or the bonus
  // would be overwritten.
  Create(std::move(aStarPath_), tansuoMap_);
  changeStateCallBack = std::move(changeStateCallBack_);
  CheckNowSpeed();
}

void Normal3DMainCharactorCell::CheckNowSpeed() {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::CheckNowSpeed, this);
  // The attribute acts as a factor: a result of 1.25 would turn the default runSpeed of 64 into
  // 80.
  nowSpeed = runSpeed * ChenLiePinAttTool::GetPercent(kSpeedAttribute);
}

void Normal3DMainCharactorCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::OnModelLoaded, this, model);
  charactorObj = model;
  GetCollider();
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
  footPrint = model->GetComponentInChildren<MainFootPrint>(true);
  if (MainFootPrint* prints = footPrint.Get()) prints->Init(this, kFootPrintGround, kFootPrintEffect);
}

void Normal3DMainCharactorCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::ChangeState, this, node);
  Normal3DNPCCell::ChangeState(node);
  if (changeStateCallBack) changeStateCallBack(node);
}

void Normal3DMainCharactorCell::StopNow() {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::StopNow, this);
  // The base has the same guard, but it must also be tested here, or an event would see the avatar
  // moved back and the arrows cleared.
  if (playingEvent) return;
  // MovePos and MoveDirection store lastPosition before they move the avatar, so going back to it
  // undoes the step that made the contact.
  transform()->SetLocalPosition(lastPosition);
  Normal3DNPCCell::StopNow();
  if (Normal3DScene* scene = tansuoMap.Get())
    if (RouteArrow3DComponent* arrows = scene->routeArrowComponent.Get()) arrows->Clear(true, true);
}

void Normal3DMainCharactorCell::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&Normal3DMainCharactorCell::OnTriggerEnter, this, other);
  Normal3DBaseCell* cell = other ? CellOf(other->gameObject()) : nullptr;
  Normal3DScene* scene = tansuoMap.Get();
  if (!cell || !scene || scene->nowClickedCell.Get() != cell) return;
  // Stopping comes first, so listeners of the event find the avatar already halted at its earlier
  // position.
  StopNow();
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalMainTriggerEnter,
                                    Payload::Of(Engine::Ref<Normal3DBaseCell>(cell)));
}

}  // namespace Veyrun
