#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/MainFootPrint.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoSpeedSetting.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/pathfinding/AStarPath.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {

namespace {

constexpr const char* kArrivalEffect = "Effects/3DEft/TanSuoScene/Fx_chuansong_end";
// The exhibit attribute that speeds the avatar up.
constexpr int32_t kMoveSpeedUpAttribute = 108;
// How far the avatar steps back from the tapped cell it touched.
constexpr float kTriggerStepBack = 10;

CallBackFunctionWithObject ChuanSongListener(TanSuo3DMainCharactorCell* cell) {
  return CallBackFunctionWithObject::Make(cell, &TanSuo3DMainCharactorCell::ShowChuanSongEffect);
}

}  // namespace

void TanSuo3DMainCharactorCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::Start, this);
  TanSuo3DNPCCell::Start();
  EventCenter::instance().AddListener(GameEventTypeDefine::ShowChuanSongEffect, ChuanSongListener(this));
}

void TanSuo3DMainCharactorCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnDestroy, this);
  TanSuo3DNPCCell::OnDestroy();
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShowChuanSongEffect, ChuanSongListener(this));
}

void TanSuo3DMainCharactorCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::BtnClick, this, btn);
  TanSuo3DNPCCell::BtnClick(btn);
}

void TanSuo3DMainCharactorCell::AddMapData() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::AddMapData, this); }

void TanSuo3DMainCharactorCell::RemoveMapData() { VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::RemoveMapData, this); }

void TanSuo3DMainCharactorCell::CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                           std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                           NodeChangeCallBack changeStateCallBack_, TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::CreateMain, this, aStarPath_, staticTanSuoMapVo_, changeStateCallBack_,
                tansuoMap_);
  auto row = std::make_shared<StaticTanSuoNPCVo>();
  if (aStarPath_) {
    const TanSuoModel* model =
        DataPool::instance && DataPool::instance->models ? DataPool::instance->models->tanSuoModel.get() : nullptr;
    const Tables::IntPair saved = model ? model->nowPos : Tables::IntPair{};
    const Engine::Vector3 point{static_cast<float>(saved.x),
                                static_cast<float>(saved.y) + static_cast<float>(aStarPath_->cellHeight) / 2, 0};
    AStarSpace::Node node;
    aStarPath_->GetPosNode(node, point, kDepthScale);
    const AStarSpace::NodePtr unclamped = aStarPath_->GetPosNode(point, kDepthScale);
    if (unclamped && !unclamped->SameCell(node))
      Engine::Debug::LogWarning("TanSuo3DMainCharactorCell: saved position " + std::to_string(saved.x) + "|" +
                                std::to_string(saved.y) + " lies outside the grid; node " + std::to_string(node.X) +
                                "|" + std::to_string(node.Y) + " is used");
    row->x = node.X;
    row->y = node.Y;
  }
  row->trackName = kTrackName;
  modelPath = kModelPath;
  Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), row, tansuoMap_);
  changeStateCallBack = std::move(changeStateCallBack_);
}

void TanSuo3DMainCharactorCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::Show, this, forceShow_);
  forceShow = forceShow_;
  if (showed && !forceShow_) return;
  if (Engine::GameObject* model = charactorObj.Get()) {
    model->SetActive(true);
    CheckTaskState();
  } else if (!showed) {
    LoadModel();
  }
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->Init();
  showed = true;
}

void TanSuo3DMainCharactorCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnModelLoaded, this, model);
  charactorObj = model;
  GetCollider();
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
  footPrint = model->GetComponentInChildren<MainFootPrint>(true);
  if (MainFootPrint* prints = footPrint.Get()) {
    static const std::vector<std::string> kNone;
    const StaticTanSuoMapVo* map = staticTanSuoMapVo.get();
    prints->Init(this, map ? map->footprintList : kNone, map ? map->footYinXiaoList : kNone);
  }
  model->SetActive(true);
  CheckTaskState();
}

void TanSuo3DMainCharactorCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ChangeState, this, node);
  TanSuo3DNPCCell::ChangeState(node);
  if (changeStateCallBack) changeStateCallBack(node);
}

void TanSuo3DMainCharactorCell::OnResponseMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnResponseMainTask, this, obj);
}

void TanSuo3DMainCharactorCell::StopNow() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::StopNow, this);
  if (playingEvent) return;
  transform()->SetLocalPosition(lastPosition);
  TanSuo3DNPCCell::StopNow();
  if (TanSuo3DScene* scene = tansuoMap.Get())
    if (RouteArrow3DComponent* arrows = scene->routeArrowComponent.Get()) arrows->Clear(true, true);
}

void TanSuo3DMainCharactorCell::ShowChuanSongEffect(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ShowChuanSongEffect, this, obj);
  LoadEffect(kArrivalEffect, transform()->parent(), transform()->localPosition());
}

void TanSuo3DMainCharactorCell::ChangeFootPrint(int32_t index) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::ChangeFootPrint, this, index);
  if (MainFootPrint* prints = footPrint.Get()) prints->ChangeResourcePath(index);
}

void TanSuo3DMainCharactorCell::CheckNowSpeed() {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::CheckNowSpeed, this);
  const int32_t level = TanSuoSpeedSetting::Read();
  const float factor = ChenLiePinAttTool::GetPercent(kMoveSpeedUpAttribute);
  upSpeed = (factor + defaultUpSpeed) * static_cast<float>(level);
  nowSpeed = runSpeed * upSpeed;
  if (TanSuo3DNPCCell* follower = followedCharactors.Get()) follower->SetRunSpeed(nowSpeed);
}

void TanSuo3DMainCharactorCell::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&TanSuo3DMainCharactorCell::OnTriggerEnter, this, other);
  TanSuo3DBaseCell* cell = other ? CellOf(other->gameObject()) : nullptr;
  TanSuo3DScene* scene = tansuoMap.Get();
  if (!cell || !scene || scene->nowClickedCell.Get() != cell) return;
  // A cell with an open position is reached by walking to it, not by touching it.
  const StaticTanSuoItemVo* row = cell->staticTanSuoItemVo.get();
  if (!row || !(row->openPosition == Tables::IntPair{})) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMainTriggerEnter,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)));
  const Engine::Vector3 position = transform()->localPosition();
  const Engine::Vector3 back = lastPosition - position;
  lastPosition = back.sqrMagnitude() < 1e-10f ? position : position + back.normalized() * kTriggerStepBack;
  StopNow();
}

}  // namespace Veyrun
