// Touch, joystick and camera of the exploration scene.
#include "base/HotFix.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TanSuo3DAnimCell.h"
#include "exploration/world/TanSuo3DBuildingCell.h"
#include "exploration/world/TanSuo3DChuanSongCell.h"
#include "exploration/world/TanSuo3DEnemyCell.h"
#include "exploration/world/TanSuo3DFogController.h"
#include "exploration/world/TanSuo3DMainCharactorCell.h"
#include "exploration/world/TanSuo3DResourceCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/TrackingStepComponent.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void TanSuo3DScene::OnTouchStart(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTouchStart, this, pos);
}

void TanSuo3DScene::OnTouchEnd(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTouchEnd, this, pos);
}

void TanSuo3DScene::OnDragStart(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragStart, this, pos);
}

void TanSuo3DScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDrag, this, delta);
}

void TanSuo3DScene::OnDragEnd(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragEnd, this, pos);
}

void TanSuo3DScene::OnClick(Engine::GameObject* obj, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnClick, this, obj, hit);
}

void TanSuo3DScene::OnJoyStickShow() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickShow, this);
}

void TanSuo3DScene::OnJoyStickHide() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickHide, this);
}

void TanSuo3DScene::OnJoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickMove, this, direction, speed);
}

void TanSuo3DScene::OnChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnChangeJoystickState, this, start);
}

void TanSuo3DScene::SetClickable(bool b) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetClickable, this, b);
}

void TanSuo3DScene::ClearClickCell(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ClearClickCell, this, obj);
}

void TanSuo3DScene::SetChoose(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetChoose, this, cell);
}

void TanSuo3DScene::StartFocus(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::StartFocus, this, cell);
}

void TanSuo3DScene::SetCameraPos(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetCameraPos, this, pos);
}

void TanSuo3DScene::SetAngleScale() {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetAngleScale, this);
}

Engine::Vector3 TanSuo3DScene::GetOffsetResult(Engine::Vector3 t) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetOffsetResult, this, t);
  return t;
}

void TanSuo3DScene::OnFrameFollowCharactor() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnFrameFollowCharactor, this);
}

void TanSuo3DScene::OnDragSpring() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragSpring, this);
}

void TanSuo3DScene::OnUpdatePos() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnUpdatePos, this);
}

void TanSuo3DScene::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckInScreen, this);
}

void TanSuo3DScene::CheckItemClick() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckItemClick, this);
}

void TanSuo3DScene::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnPnOpen, this, obj);
}

void TanSuo3DScene::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnPnClose, this, obj);
}

void TanSuo3DScene::OnTanSuoLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoLockView, this, obj);
}

void TanSuo3DScene::OnTanSuoTaskStateClick(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoTaskStateClick, this, obj);
}

Engine::Vector3 TanSuo3DScene::GetInputPos() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetInputPos, this);
  return Engine::Vector3::zero();
}

void TanSuo3DScene::LateUpdate() {
  VEYRUN_HOTFIX(&TanSuo3DScene::LateUpdate, this);
}

}  // namespace Veyrun
