#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void TanSuo3DNPCCell::Move(const AStarSpace::NodeList& path) {
  using Sig = void (TanSuo3DNPCCell::*)(const AStarSpace::NodeList&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::Move), "TanSuo3DNPCCell.Move", this, path);
}

void TanSuo3DNPCCell::Move() {
  using Sig = void (TanSuo3DNPCCell::*)();
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::Move), "TanSuo3DNPCCell.Move", this);
}

void TanSuo3DNPCCell::Move(Engine::Vector3 position) {
  using Sig = void (TanSuo3DNPCCell::*)(Engine::Vector3);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::Move), "TanSuo3DNPCCell.Move", this, position);
}

bool TanSuo3DNPCCell::PlayTweenPosition(Engine::Vector3 position, const AStarSpace::Node* targetNode) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTweenPosition, this, position, targetNode);
  return false;
}

void TanSuo3DNPCCell::MovePos() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MovePos, this);
}

Engine::Vector3 TanSuo3DNPCCell::CheckBlock(Engine::Vector3 originPoint, Engine::Vector3 targetPoint, bool secondCheck) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckBlock, this, originPoint, targetPoint, secondCheck);
  return targetPoint;
}

void TanSuo3DNPCCell::ChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ChangeJoystickState, this, start);
  joystickMoving = start;
}

void TanSuo3DNPCCell::JoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::JoyStickMove, this, direction, speed);
}

void TanSuo3DNPCCell::MoveDirection(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MoveDirection, this, direction, speed);
}

void TanSuo3DNPCCell::Rush() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Rush, this);
}

void TanSuo3DNPCCell::RushDirection() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RushDirection, this);
}

void TanSuo3DNPCCell::EndRush(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::EndRush, this, obj);
}

void TanSuo3DNPCCell::Rotate(Engine::Vector3 targetDir) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Rotate, this, targetDir);
}

void TanSuo3DNPCCell::StopMove() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopMove, this);
}

void TanSuo3DNPCCell::Dead() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Dead, this);
}

void TanSuo3DNPCCell::SetRunSpeed(float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::SetRunSpeed, this, speed);
  nowSpeed = speed;
}

void TanSuo3DNPCCell::ResumeSpeed() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ResumeSpeed, this);
  nowSpeed = runSpeed;
}

void TanSuo3DNPCCell::StopNow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopNow, this);
}

void TanSuo3DNPCCell::ForceStopNow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ForceStopNow, this);
}

void TanSuo3DNPCCell::ResetPosition(float x, float y) {
  using Sig = void (TanSuo3DNPCCell::*)(float, float);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ResetPosition), "TanSuo3DNPCCell.ResetPosition", this, x, y);
  transform()->SetLocalPosition({x, 0, y});
}

void TanSuo3DNPCCell::ResetPosition(AStarSpace::Node pos) {
  using Sig = void (TanSuo3DNPCCell::*)(AStarSpace::Node);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ResetPosition), "TanSuo3DNPCCell.ResetPosition", this, pos);
}

void TanSuo3DNPCCell::StartMoveOrigin() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StartMoveOrigin, this);
}

void TanSuo3DNPCCell::CheckState() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckState, this);
  TanSuo3DBaseCell::CheckState();
}

}  // namespace Veyrun
