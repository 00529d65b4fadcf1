#include "exploration/world/cells/TanSuo3DBaseCell.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/widgets/TalkBubble.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuo3DBaseCell::Awake() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::Awake, this); }

void TanSuo3DBaseCell::Start() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::Start, this); }

void TanSuo3DBaseCell::OnDestroy() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnDestroy, this); }

void TanSuo3DBaseCell::BtnClick(Engine::GameObject* btn) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::BtnClick, this, btn); }

void TanSuo3DBaseCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  staticTanSuoItemVo = std::move(staticTanSuoItemVo_);
  tansuoMap = tansuoMap_;
}

void TanSuo3DBaseCell::AddMapData() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::AddMapData, this); }

void TanSuo3DBaseCell::RemoveMapData() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::RemoveMapData, this); }

bool TanSuo3DBaseCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckInScreen, this);
  return true;
}

void TanSuo3DBaseCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Show, this, forceShow_);
  forceShow = forceShow_;
  showed = true;
}

void TanSuo3DBaseCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Hide, this);
  showed = false;
}

bool TanSuo3DBaseCell::CheckOutFog() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckOutFog, this);
  return false;
}

AStarSpace::Node TanSuo3DBaseCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetNowNode, this);
  return nowNode;
}

void TanSuo3DBaseCell::ShowClickEvent() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ShowClickEvent, this); }

void TanSuo3DBaseCell::ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChangeTaskState, this, state, subtype, level, miaoshaZhanLi);
}

void TanSuo3DBaseCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Remove, this);
  Engine::Object::Destroy(gameObject());
}

void TanSuo3DBaseCell::InitIconPosition() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::InitIconPosition, this); }

void TanSuo3DBaseCell::StartCheckState(bool clearFog_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::StartCheckState, this, clearFog_);
}

void TanSuo3DBaseCell::StopCheckState() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::StopCheckState, this); }

void TanSuo3DBaseCell::CheckState() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckState, this); }

void TanSuo3DBaseCell::ChangeState(AStarSpace::Node node) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChangeState, this, node); }

void TanSuo3DBaseCell::StartPlayAnim(bool ifLoop) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::StartPlayAnim, this, ifLoop); }

void TanSuo3DBaseCell::StopPlayAnim(bool ifLoop) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::StopPlayAnim, this, ifLoop); }

void TanSuo3DBaseCell::CheckTaskState() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckTaskState, this); }

void TanSuo3DBaseCell::GetCollider() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetCollider, this); }

Engine::Vector3 TanSuo3DBaseCell::GetTargetPos() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTargetPos, this);
  return {};
}

bool TanSuo3DBaseCell::GetVisiblity() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetVisiblity, this);
  return false;
}

void TanSuo3DBaseCell::ChooseCell(bool bl) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChooseCell, this, bl); }

AStarSpace::NodePtr TanSuo3DBaseCell::GetAdaptedNode(AStarSpace::Node node, Engine::Vector2 direction) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetAdaptedNode, this, node, direction);
  return nullptr;
}

void TanSuo3DBaseCell::GetBubble(AddTalkBubbleDelegate onGetTalkBubble, const std::string& bubblePath) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetBubble, this, onGetTalkBubble, bubblePath);
}

void TanSuo3DBaseCell::OnGetTalkBubble(TalkBubble* talkBubble_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnGetTalkBubble, this, talkBubble_);
}

int32_t TanSuo3DBaseCell::GetTaskState() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTaskState, this);
  return nowTaskState;
}

AStarSpace::Node TanSuo3DBaseCell::GetTargetNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTargetNode, this);
  return nowNode;
}

int32_t TanSuo3DBaseCell::GetBlockRadius() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetBlockRadius, this);
  return actionRadius;
}

AStarSpace::Node TanSuo3DBaseCell::NodeOfPosition(Engine::Vector3 localPosition) const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::NodeOfPosition, this, localPosition);
  return {};
}

bool TanSuo3DBaseCell::RegionOpen() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::RegionOpen, this);
  return true;
}

void TanSuo3DBaseCell::LoadModel() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadModel, this); }

void TanSuo3DBaseCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnModelLoaded, this, model);
}

void TanSuo3DBaseCell::LoadEffect(const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                                  std::function<void(Engine::GameObject*)> onLoaded) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadEffect, this, key, parent, localPosition, onLoaded);
}

void TanSuo3DBaseCell::SetCollidersEnabled(bool enabled) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::SetCollidersEnabled, this, enabled);
}

}  // namespace Veyrun
