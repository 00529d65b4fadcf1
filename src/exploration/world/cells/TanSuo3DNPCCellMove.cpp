// How an NPC cell moves: paths in timed straight segments on the fixed step, a straight walk to a
// point, joystick steps with wall sliding, the rush, turning, stopping and being put down. The
// avatar walks with the same machinery.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

namespace {

// Compared with squared lengths, so it stands for a distance of 1e-5 and needs no square root.
constexpr float kSamePointSqr = 1e-10f;
constexpr const char* kDashEffect = "Effects/3DEft/TanSuoScene/Fx_Dash";
constexpr const char* kBlockerTag = "blocker";
// A rush step is a handful of joystick steps; a template speed near zero must not make it endless.
constexpr int32_t kMaxRushSteps = 1000;

bool SamePoint(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < kSamePointSqr; }

// The dispatcher may be null, so callers can pass the static instance unchecked.
void Unhook(FrameCenterManager* dispatcher, Engine::Object* owner, const FrameAction& action) {
  if (dispatcher) dispatcher->RemoveListener(owner, action);
}

}  // namespace

// ---- Helpers of TanSuo3DNPCCellMove.cpp.

TanSuo3DBaseCell* TanSuo3DNPCCell::CellOf(Engine::GameObject* go) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CellOf, go);
  // Climbs from the object towards the root, so a collider on a child object is matched to the
  // nearest cell above it. A null object skips the loop and gives null.
  for (Engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (auto* cell = t->gameObject()->GetComponent<TanSuo3DBaseCell>()) return cell;
  return nullptr;
}

// Adding and removing the hook each build the action from the same cell and method, so both sides
// go through here to name the same listener.
FrameAction TanSuo3DNPCCell::MovePosAction() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MovePosAction, this);
  return FrameAction::Make(this, &TanSuo3DNPCCell::MovePos);
}

void TanSuo3DNPCCell::SetWalk(float wkSpeed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::SetWalk, this, wkSpeed);
  if (HeroAnimator* animator = heroAnimator.Get()) animator->Walk(wkSpeed);
}

// The flat map's y becomes the world's z, with the depth scale already applied by GetCellPosition;
// the height is 0.
Engine::Vector3 TanSuo3DNPCCell::StandingPoint(AStarSpace::Node node) const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StandingPoint, this, node);
  const AStarSpace::AStarPath* path = aStarPath.get();
  const Engine::Vector3 p =
      node.GetCellPosition(path ? path->cellWidth : 0, path ? path->cellHeight : 0, true, kDepthScale);
  return {p.x, 0, p.y};
}

bool TanSuo3DNPCCell::Walkable(Engine::Vector3 position) const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Walkable, this, position);
  // Undoes the depth scale before asking the map, the inverse of what StandingPoint applies.
  // Without a path map nothing is walkable.
  return aStarPath && aStarPath->CanMove(position.x, position.z / kDepthScale);
}

// Unlike StopMove, this neither puts the cell back into the map data nor raises the finish event.
// The finish action stays set, but with MovePos unhooked it is not run.
void TanSuo3DNPCCell::HaltWalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::HaltWalk, this);
  StopCheckState();
  Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
  nowPath.reset();
  SetWalk(kWalkStand);
  moving = false;
}

void TanSuo3DNPCCell::RaiseFinishMove() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RaiseFinishMove, this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(this)));
}

// ---- Walking a path.

void TanSuo3DNPCCell::Move(const AStarSpace::NodeList& path) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DNPCCell::*)(const AStarSpace::NodeList&)>(&TanSuo3DNPCCell::Move),
                   "TanSuo3DNPCCell.Move", this, path);
  // The cell leaves the map data while it walks; StopMove puts it back unless the cell is
  // following.
  RemoveMapData();
  // The walk keeps its own copy, so the caller's list may change or go away meanwhile.
  nowPath = std::make_shared<AStarSpace::NodeList>(path);
  // Move() advances the index before reading a node, so -1 makes node 0 the first target. With
  // three nodes it reads 0, 1 and 2, and index 3 ends the walk.
  nowNodeIndex = -1;
  // Each finished segment comes back to Move() for the next node.
  finishAction = [this] { Move(); };
  Move();
}

void TanSuo3DNPCCell::Move() {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DNPCCell::*)()>(&TanSuo3DNPCCell::Move), "TanSuo3DNPCCell.Move", this);
  // Nodes that need no walking are skipped here, one after the other, rather than by calling
  // again: the check is started only for a segment that really runs, so a path that ends while
  // skipping leaves no node check behind.
  while (nowPath) {
    moving = true;
    ++nowNodeIndex;
    // An empty path ends here on the first pass, with the same StopMove as a path walked to its
    // end.
    if (nowNodeIndex < 0 || static_cast<size_t>(nowNodeIndex) >= nowPath->size()) {
      StopCheckState();
      StopMove();
      return;
    }
    nowTargetNode = (*nowPath)[static_cast<size_t>(nowNodeIndex)];
    // The last node is walked to even when the cell stands on it.
    const bool last = static_cast<size_t>(nowNodeIndex) + 1 == nowPath->size();
    const AStarSpace::Node target = nowTargetNode;
    // A null node turns off the same-cell test, so the last stretch to the exact standing point is
    // walked. It is still skipped when the cell is within 1e-5 of that point.
    if (PlayTweenPosition(StandingPoint(target), last ? nullptr : &target)) {
      StartCheckState(false);
      return;
    }
  }
}

void TanSuo3DNPCCell::Move(Engine::Vector3 position) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DNPCCell::*)(Engine::Vector3)>(&TanSuo3DNPCCell::Move),
                   "TanSuo3DNPCCell.Move", this, position);
  RemoveMapData();
  moving = true;
  // This walk has one segment, so finishing the segment ends the walk.
  finishAction = [this] {
    StopCheckState();
    StopMove();
  };
  if (!PlayTweenPosition(position, nullptr)) {
    // Already there: the walk ends at once, standing, with no check left running.
    StopCheckState();
    StopMove();
    return;
  }
  SetWalk(kWalkNormal);
  StartCheckState(false);
}

// Starts one timed segment. False means there was nothing to walk: no hook was added and the
// finish action will not run, so the caller has to go on or end the walk itself.
bool TanSuo3DNPCCell::PlayTweenPosition(Engine::Vector3 position, const AStarSpace::Node* targetNode) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTweenPosition, this, position, targetNode);
  // nowNode is the cell's node as CheckState or PutDown last set it.
  if (targetNode && targetNode->SameCell(nowNode)) return false;
  fromPos = transform()->localPosition();
  toPos = position;
  if (SamePoint(fromPos, toPos)) return false;
  Rotate(toPos - fromPos);
  nowTime = 0;
  duration = WalkerSteps::SegmentDuration(fromPos, toPos, nowSpeed, "TanSuo3DNPCCell " + gameObject()->name());
  SetWalk(kWalkNormal);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) {
    // A new walk may begin while another still runs; removing first leaves a single hook, so a
    // step does not advance the segment twice.
    fixed->RemoveListener(gameObject(), MovePosAction());
    fixed->AddListener(gameObject(), MovePosAction());
  }
  return true;
}

void TanSuo3DNPCCell::MovePos() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MovePos, this);
  // Cleared before the step, so a blocker found below belongs to this step and not to an earlier
  // one.
  blockObj = nullptr;
  const WalkerSteps::SegmentStep step =
      WalkerSteps::StepSegment(*transform(), fromPos, toPos, nowTime, duration,
                               [this](Engine::Vector3 from, Engine::Vector3 to) { return CheckBlock(from, to, false); });
  if (step == WalkerSteps::SegmentStep::Moved) return;
  if (step == WalkerSteps::SegmentStep::Finished) {
    // Unhooked before the finish action runs, because that action may hook the next segment and a
    // later removal would take that hook away.
    Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
    if (finishAction) {
      // Called through a copy, since replacing finishAction during its own call would destroy the
      // function that is running.
      const std::function<void()> finish = finishAction;  // it may set another
      finish();
    }
    return;
  }
  // The way is blocked. The walk stops without its finish action, so the remaining nodes are
  // dropped.
  StopNow();
  TanSuo3DScene* scene = tansuoMap.Get();
  Engine::GameObject* blocker = blockObj.Get();
  if (!scene || !blocker) return;
  TanSuo3DBaseCell* clicked = scene->nowClickedCell.Get();
  // Bumping into the very cell that was clicked counts as arriving, so the finish event is raised
  // although the path's end was not reached.
  if (clicked && CellOf(blocker) == clicked) RaiseFinishMove();
}

Engine::Vector3 TanSuo3DNPCCell::CheckBlock(Engine::Vector3 originPoint, Engine::Vector3 targetPoint,
                                            bool secondCheck) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckBlock, this, originPoint, targetPoint, secondCheck);
  // Gives back the target itself when the way is clear, and leaves the object that was hit in
  // blockObj for MovePos to read.
  return WalkerSteps::CheckBlock(originPoint, targetPoint, secondCheck, kBlockerTag, blockObj);
}

// ---- The joystick.

void TanSuo3DNPCCell::ChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ChangeJoystickState, this, start);
  joystickMoving = start;
}

void TanSuo3DNPCCell::JoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::JoyStickMove, this, direction, speed);
  // During a rush the steps come from RushDirection, which calls MoveDirection directly and so
  // passes by this test.
  if (rushing) return;
  MoveDirection(direction, speed);
}

void TanSuo3DNPCCell::MoveDirection(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MoveDirection, this, direction, speed);
  const float s = upSpeed * speed;
  // Both must be zero. A direction with zero speed goes on and still turns the cell on the spot.
  if (s == 0 && direction.sqrMagnitude() < kSamePointSqr) {
    // The stick was let go.
    StopCheckState();
    if (!rushing) SetWalk(kWalkStand);
    Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
    return;
  }
  Engine::Transform* t = transform();
  const Engine::Vector3 position = t->localPosition();
  const float dx = direction.x * s;
  const float dz = direction.z * kDepthScale * s;
  const Engine::Vector3 diagonal{position.x + dx, position.y, position.z + dz};
  if (Walkable(diagonal)) {
    // A free stick step takes over from a running walk; otherwise MovePos would pull the cell back
    // onto its segment.
    if (moving) {
      moving = false;
      nowPath.reset();
      Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
    }
    if (!rushing) SetWalk(kWalkNormal);
    // The first check may give back another point than the one asked for, so the way to that point
    // is checked again from the same start.
    const Engine::Vector3 first = CheckBlock(position, diagonal, false);
    t->SetLocalPosition(CheckBlock(position, first, false));
  } else {
    const Engine::Vector3 alongX{position.x + dx, position.y, position.z};
    const Engine::Vector3 alongZ{position.x, position.y, position.z + dz};
    const bool xFree = Walkable(alongX);
    const bool zFree = Walkable(alongZ);
    // When the cell's own point is not walkable either, it goes on: the candidate below is
    // refused, so the cell turns but does not move.
    if (!xFree && !zFree && Walkable(position)) return;  // a corner: still and unturned
    // With the diagonal closed the cell slides along one axis, x first when both are free.
    const Engine::Vector3 candidate = xFree ? alongX : alongZ;
    nowPath.reset();
    Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
    SetWalk(kWalkNormal);
    // A slide is all or nothing: if a blocker would shorten or bend it, the cell stays where it
    // is.
    if (SamePoint(CheckBlock(position, candidate, false), candidate) && Walkable(candidate))
      t->SetLocalPosition(candidate);
  }
  // The cell faces where the stick points, even while it slides along a wall.
  Rotate(direction);
  StartCheckState(false);
}

// ---- The rush.

void TanSuo3DNPCCell::Rush() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Rush, this);
  if (rushing) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoNPCRush,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(this)));
  // A turn in progress is completed at once, because the rush runs along the cell's facing.
  WalkerSteps::FinishIfPlaying(tweenRotation.Get());
  // The effect callback holds a checked reference instead of the cell, so it can run after the
  // transform is gone.
  Engine::Ref<Engine::Transform> turning = rotationTransform;
  LoadEffect(kDashEffect, transform(), Engine::Vector3::zero(), [turning](Engine::GameObject* effect) {
    if (Engine::Transform* r = turning.Get()) effect->transform()->SetLocalRotation(r->localRotation());
  });
  rushing = true;
  SetWalk(kWalkRush);
  if (moving && nowPath) {
    // Only the goal is kept, not the nodes left: the rush leads off the old path, and EndRush asks
    // for a move to this node.
    if (!nowPath->empty()) targetNodeBeforeRush = nowPath->back();
    moving = false;
    nowPath.reset();
    Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
  }
  if (TanSuo3DScene* scene = tansuoMap.Get())
    if (scene->mainCharactor.Get() == this) scene->StartFocus(this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DNPCCell::RushDirection));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &TanSuo3DNPCCell::EndRush), rushTime, Payload(), gameObject());
}

void TanSuo3DNPCCell::RushDirection() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RushDirection, this);
  // The rush speed is expressed in joystick steps, so each small step gets its own wall and
  // blocker checks. With rushSpeedUp 1 and upSpeed 0.3, n is about 3.33 and four steps run per
  // fixed step. An upSpeed of 0 gives no finite n and no steps.
  const float n = rushSpeedUp / upSpeed;
  int32_t steps = 0;
  if (n > 0 && std::isfinite(n)) {
    // Capped while still a float, since converting a value too large for int32_t is undefined.
    steps = static_cast<int32_t>(std::min<float>(std::ceil(n), kMaxRushSteps));
    // The flag keeps the warning from repeating on every fixed step.
    if (std::ceil(n) > kMaxRushSteps && !rushStepsCapped_) {
      rushStepsCapped_ = true;
      Engine::Debug::LogWarning("TanSuo3DNPCCell: a rush of " + gameObject()->name() + " would take " +
                                std::to_string(n) + " steps; it takes " + std::to_string(kMaxRushSteps));
    }
  }
  Engine::Transform* turning = rotationTransform ? rotationTransform.Get() : transform();
  const float speed = tansuoMap ? tansuoMap->joyStickMoveSpeed : 0;
  // The facing is read again for each step. Without a scene the speed is 0 and the cell stays in
  // place.
  for (int32_t i = 0; i < steps; ++i) MoveDirection(turning->rotation().Rotate({0, 0, 1}), speed);
}

void TanSuo3DNPCCell::EndRush(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::EndRush, this, obj);
  if (!rushing) return;
  rushing = false;
  // Matters when the rush ends before its time: a leftover event would cut the next rush short.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &TanSuo3DNPCCell::EndRush));
  Unhook(FrameCenterManager::fixInstance, gameObject(), FrameAction::Make(this, &TanSuo3DNPCCell::RushDirection));
  if (targetNodeBeforeRush) {
    SetWalk(kWalkAfterRush);
    const AStarSpace::Node target = *targetNodeBeforeRush;
    // Forgotten before the move is asked for, so a later rush without a path does not return to
    // this goal.
    targetNodeBeforeRush.reset();
    if (TanSuo3DScene* scene = tansuoMap.Get()) scene->OnTanSuoMapMove(StandingPoint(target), false);
  } else if (!joystickMoving) {
    // No goal and no held stick, so the cell stands and reports its stop. With the stick held, the
    // next stick step carries on instead.
    StopNow();
    RaiseFinishMove();
  }
}

// ---- Turning.

void TanSuo3DNPCCell::Rotate(Engine::Vector3 targetDir) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Rotate, this, targetDir);
  WalkerSteps::Turn(rotationTransform.Get(), tweenRotation.Get(), targetDir, turnAngle, turnDuration);
}

// ---- Stopping.

void TanSuo3DNPCCell::StopMove() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopMove, this);
  // Entered before the finish event, so listeners find the cell in the map data. A follower does
  // neither.
  if (!ifFollow) AddMapData();
  SetWalk(kWalkStand);
  moving = false;
  if (!ifFollow) RaiseFinishMove();
}

void TanSuo3DNPCCell::StopNow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopNow, this);
  // While an event plays, the walk goes on; ForceStopNow stops it regardless.
  if (playingEvent) return;
  HaltWalk();
}

void TanSuo3DNPCCell::ForceStopNow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ForceStopNow, this);
  HaltWalk();
}

// ---- Speed and death.

void TanSuo3DNPCCell::SetRunSpeed(float speed) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::SetRunSpeed, this, speed);
  // A segment already running keeps its duration; the new speed counts from the next one.
  nowSpeed = speed;
}

void TanSuo3DNPCCell::ResumeSpeed() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ResumeSpeed, this);
  nowSpeed = runSpeed;
}

void TanSuo3DNPCCell::Dead() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Dead, this);
  if (HeroAnimator* animator = heroAnimator.Get()) animator->Dead();
}

// ---- Placing.

void TanSuo3DNPCCell::ResetPosition(float x, float y) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DNPCCell::*)(float, float)>(&TanSuo3DNPCCell::ResetPosition),
                   "TanSuo3DNPCCell.ResetPosition", this, x, y);
  PutDown({x, 0, y});
}

void TanSuo3DNPCCell::ResetPosition(AStarSpace::Node pos) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DNPCCell::*)(AStarSpace::Node)>(&TanSuo3DNPCCell::ResetPosition),
                   "TanSuo3DNPCCell.ResetPosition", this, pos);
  PutDown(StandingPoint(pos));
  // PutDown works the node out from the position; the node asked for replaces that result.
  nowNode = pos;
}

void TanSuo3DNPCCell::PutDown(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PutDown, this, position);
  Unhook(FrameCenterManager::fixInstance, gameObject(), MovePosAction());
  // Finished before the position is set, since a completed tween puts its own end value on the
  // cell.
  WalkerSteps::FinishIfPlaying(tweenPosition.Get());
  WalkerSteps::FinishIfPlaying(tweenRotation.Get());
  SetWalk(kWalkStand);
  nowPath.reset();
  transform()->SetLocalPosition(position);
  lastPosition = position;
  // CheckFollow is given this point, so after a jump the follower is not sent to where the leader
  // stood before.
  lastFollowPosition = position;
  nowNode = NodeOfPosition(position);
}

void TanSuo3DNPCCell::StartMoveOrigin() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StartMoveOrigin, this);
  const StaticTanSuoNPCVo* row = staticTanSuoNPCVo.get();
  // An inactive cell returns without being marked, so a later call can still start the walk.
  if (!row || movedOrigin || !gameObject()->activeInHierarchy()) return;
  if (row->originRealX != row->realX || row->originRealY != row->realY) {
    // A single node is also the last one, so it is walked to even from within the same cell.
    Move(AStarSpace::NodeList{AStarSpace::Node(row->x, row->y)});
    Show(false);
  }
  movedOrigin = true;
}

// ---- The node check.

void TanSuo3DNPCCell::CheckState() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckState, this);
  const Engine::Vector3 position = transform()->localPosition();
  nowNode = NodeOfPosition(position);
  // The rest runs only on entering another cell, or the first time, when no last node is known.
  if (lastNode && lastNode->SameCell(nowNode)) return;
  if (TanSuo3DNPCCell* follower = followedCharactors.Get(); follower && !followStandTalkCallBack) {
    if (checkFollowIndex == 0) {
      // The follower is sent to the point noted at the previous check, and only then is the
      // present one noted, which keeps it trailing behind the leader.
      CheckFollow(lastFollowPosition);
      lastFollowPosition = position;
    }
    // Counts entered cells. With a followIndex of 3 the follower is sent on the first, fourth and
    // seventh; with 1 or less, on each.
    if (++checkFollowIndex >= follower->followIndex) checkFollowIndex = 0;
  }
  lastPosition = position;
  // The base's check from here: the node taken, the node reaction, the fog.
  TanSuo3DBaseCell::CheckState();
}

}  // namespace Veyrun
