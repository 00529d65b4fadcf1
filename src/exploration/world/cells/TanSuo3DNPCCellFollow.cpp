// An NPC in the avatar's follower chain, and the lines it speaks in talk bubbles.
#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void TanSuo3DNPCCell::CheckFollow(Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckFollow, this, localPosition);
}

bool TanSuo3DNPCCell::PlayTweenPositionFollow(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTweenPositionFollow, this, position);
  return false;
}

void TanSuo3DNPCCell::AddFollow(TanSuo3DNPCCell* cell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::AddFollow, this, cell, staticTanSuoFollowVo_);
}

bool TanSuo3DNPCCell::CheckIfFollow(int32_t npcId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckIfFollow, this, npcId);
  return false;
}

void TanSuo3DNPCCell::RemoveFollow(int32_t npcId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RemoveFollow, this, npcId);
}

void TanSuo3DNPCCell::RemoveAllFollow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RemoveAllFollow, this);
}

void TanSuo3DNPCCell::ResetFollowCharactorPos(AStarSpace::Node newNode) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ResetFollowCharactorPos, this, newNode);
}

void TanSuo3DNPCCell::InitFollow(TanSuo3DNPCCell* targetCell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::InitFollow, this, targetCell, staticTanSuoFollowVo_);
}

void TanSuo3DNPCCell::PlayDefaultTalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayDefaultTalk, this);
}

void TanSuo3DNPCCell::PlayTaskBubble() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTaskBubble, this);
}

void TanSuo3DNPCCell::PlayFollowTalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayFollowTalk, this);
}

void TanSuo3DNPCCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ChangeState, this, node);
  TanSuo3DBaseCell::ChangeState(node);
}

void TanSuo3DNPCCell::ClearDefaultTalk(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClearDefaultTalk, this, obj);
}

void TanSuo3DNPCCell::OnTanSuoTaskBubbleStart(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnTanSuoTaskBubbleStart, this, obj);
}

void TanSuo3DNPCCell::ClearFollowQueue() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClearFollowQueue, this); }

void TanSuo3DNPCCell::AddFollowQueue(Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::AddFollowQueue, this, localPosition);
}

// Runs on a path worker: no hot-fix slot (scripts run on the main thread only).
void TanSuo3DNPCCell::GetFollowPathListAsync(const Payload&) {}

void TanSuo3DNPCCell::UpdateFollowPath() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::UpdateFollowPath, this); }

void TanSuo3DNPCCell::MovePosFollow() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::MovePosFollow, this); }

void TanSuo3DNPCCell::NextFollowPos() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::NextFollowPos, this); }

}  // namespace Veyrun
