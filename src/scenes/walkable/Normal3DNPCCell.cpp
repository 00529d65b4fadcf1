// How a character of a small walkable map moves: paths in timed straight segments on the fixed
// step, a straight walk to a point, free steps with wall sliding, the rush, turning and stopping.
#include "scenes/walkable/Normal3DNPCCell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {

namespace {

// Compared with a squared length, so two points count as the same when they are less than 1e-5
// units apart.
constexpr float kSamePointSqr = 1e-10f;
// A rush forgets the walk it interrupted once it passed this close (grid steps) to its goal.
constexpr int32_t kRushGoalReach = 2;
// A rush step is a handful of free steps; a template value far off must not make it endless.
constexpr int32_t kMaxRushSteps = 1000;

bool SamePoint(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < kSamePointSqr; }

// Hooking and unhooking each build the action anew; both go through here so that they name the
// same cell and method.
FrameAction SegmentHook(Normal3DNPCCell* cell, void (Normal3DNPCCell::*step)()) { return FrameAction::Make(cell, step); }

}  // namespace

// ---- Overrides of the base.

void Normal3DNPCCell::Start() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::Start, this);
  Normal3DBaseCell::Start();
}

void Normal3DNPCCell::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::OnDestroy, this);
  // The character may be destroyed in the middle of a walk or a rush, so the fixed-step hooks and
  // the timed EndRush are all withdrawn before the base cleans up.
  UnhookSegment();
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DNPCCell::RushDirection));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &Normal3DNPCCell::EndRush));
  // Being switched off leaves blocker copies in tempCollider, and a destroyed character gets no
  // OnEnable to remove them.
  WalkerSteps::DestroyCopies(tempCollider);
  Normal3DBaseCell::OnDestroy();
}

void Normal3DNPCCell::OnEnable() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::OnEnable, this);
  WalkerSteps::DestroyCopies(tempCollider);
}

void Normal3DNPCCell::OnDisable() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::OnDisable, this);
  // The copies are kept in tempCollider so that OnEnable or OnDestroy can find them again.
  WalkerSteps::CopyBlockers(transform(), colliders, kAuthoredBlockerTag, tempCollider);
}

void Normal3DNPCCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::BtnClick, this, btn);
  Normal3DBaseCell::BtnClick(btn);
}

void Normal3DNPCCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_, Normal3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::Create, this, aStarPath_, tansuoMap_);
  Normal3DBaseCell::Create(std::move(aStarPath_), tansuoMap_);
  nowSpeed = runSpeed;
  // Gives an override of StopNow that goes back to lastPosition a valid place even before the
  // first step.
  lastPosition = transform()->localPosition();
}

AStarSpace::Node Normal3DNPCCell::GetNowNode() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::GetNowNode, this);
  return Normal3DBaseCell::GetNowNode();
}

void Normal3DNPCCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::ShowClickEvent, this);
  if (!clickable) return;
  Normal3DBaseCell::ShowClickEvent();
  ClickEvent();
}

void Normal3DNPCCell::ClickEvent() { VEYRUN_HOTFIX(&Normal3DNPCCell::ClickEvent, this); }

void Normal3DNPCCell::Remove() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::Remove, this);
  Normal3DBaseCell::Remove();
}

void Normal3DNPCCell::StartCheckState() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::StartCheckState, this);
  Normal3DBaseCell::StartCheckState();
}

void Normal3DNPCCell::StopCheckState() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::StopCheckState, this);
  Normal3DBaseCell::StopCheckState();
}

void Normal3DNPCCell::CheckState() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::CheckState, this);
  Normal3DBaseCell::CheckState();
}

void Normal3DNPCCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::ChangeState, this, node);
  Normal3DBaseCell::ChangeState(node);
}

bool Normal3DNPCCell::IsWalker() const { return true; }

bool Normal3DNPCCell::IsRushing() const { return rushing; }

// ---- Helpers.

void Normal3DNPCCell::SetWalk(float speed) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::SetWalk, this, speed);
  if (HeroAnimator* animator = heroAnimator.Get()) animator->Walk(speed);
}

void Normal3DNPCCell::UnhookSegment() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::UnhookSegment, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), SegmentHook(this, &Normal3DNPCCell::MovePos));
}

void Normal3DNPCCell::RaiseFinishMove() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::RaiseFinishMove, this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalFinishMove,
                                    Payload::Of(Engine::Ref<NormalMapCell>(this)));
}

bool Normal3DNPCCell::Walkable(Engine::Vector3 position) const {
  // Floor depth is stretched against the grid, so z is divided by kDepthScale before the test:
  // with a scale of 2, z = 100 would be tested as 50. Without a grid no point is walkable, which
  // also holds back free steps.
  return aStarPath && aStarPath->CanMove(position.x, position.z / kDepthScale);
}

Normal3DBaseCell* Normal3DNPCCell::CellOf(Engine::GameObject* go) {
  // The climb starts at the object itself and the nearest cell wins, so a collider on a child of
  // the model still leads to its cell.
  for (Engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (auto* cell = t->gameObject()->GetComponent<Normal3DBaseCell>()) return cell;
  return nullptr;
}

Engine::GameObject* Normal3DNPCCell::GetCharactorObj() const { return charactorObj.Get(); }

// ---- Walking a path.

void Normal3DNPCCell::Move(const AStarSpace::NodeList& path) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DNPCCell::*)(const AStarSpace::NodeList&)>(&Normal3DNPCCell::Move),
                   "Normal3DNPCCell.Move", this, path);
  // The path is copied, so the caller may change or drop its own list during the walk.
  nowPath = std::make_shared<AStarSpace::NodeList>(path);
  // Move() raises the index before using it, so -1 makes node 0 the first one.
  nowNodeIndex = -1;
  finishAction = [this] { Move(); };
  Move();
}

// Takes the path one node further: each finished segment comes back here through finishAction.
// With three nodes the index runs 0, 1, 2, and at 3, the path's size, the walk ends. An empty path
// ends on the first pass and still raises the finish event.
void Normal3DNPCCell::Move() {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DNPCCell::*)()>(&Normal3DNPCCell::Move), "Normal3DNPCCell.Move", this);
  // Nodes the character already stands on are skipped here, one after the other, without
  // waiting a step.
  while (nowPath) {
    moving = true;
    ++nowNodeIndex;
    if (nowNodeIndex < 0 || static_cast<size_t>(nowNodeIndex) >= nowPath->size()) {
      StopMove();
      StopCheckState();
      return;
    }
    const AStarSpace::AStarPath* grid = aStarPath.get();
    const AStarSpace::Node node = (*nowPath)[static_cast<size_t>(nowNodeIndex)];
    // Without a grid the character's own position stands in, so every node counts as reached and
    // the loop runs through to the end of the path.
    const Engine::Vector3 point = grid ? FloorPointOf(*grid, node) : transform()->localPosition();
    if (PlayTweenPosition(point)) {
      SetWalk(kWalkNormal);
      StartCheckState();
      return;
    }
  }
}

void Normal3DNPCCell::Move(Engine::Vector3 position) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DNPCCell::*)(Engine::Vector3)>(&Normal3DNPCCell::Move),
                   "Normal3DNPCCell.Move", this, position);
  moving = true;
  // Replaces the finish action of a path, so the end of this segment ends the walk instead of
  // fetching another node.
  finishAction = [this] {
    StopMove();
    StopCheckState();
  };
  // Already standing on the point is still a completed walk, so it is reported at once without
  // hooking a segment.
  if (!PlayTweenPosition(position)) {
    StopMove();
    StopCheckState();
    return;
  }
  SetWalk(kWalkNormal);
  StartCheckState();
}

bool Normal3DNPCCell::PlayTweenPosition(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::PlayTweenPosition, this, position);
  fromPos = transform()->localPosition();
  toPos = position;
  if (SamePoint(fromPos, toPos)) return false;
  Rotate(toPos - fromPos);
  nowTime = 0;
  duration = WalkerSteps::SegmentDuration(fromPos, toPos, nowSpeed, "Normal3DNPCCell " + gameObject()->name());
  SetWalk(kWalkNormal);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) {
    // Unhooking first keeps a single step hook when a new segment replaces one that is still
    // running.
    UnhookSegment();
    fixed->AddListener(gameObject(), SegmentHook(this, &Normal3DNPCCell::MovePos));
  }
  return true;
}

void Normal3DNPCCell::MovePos() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::MovePos, this);
  // Stored before the step moves the character, so that a StopNow override can go back to where
  // this step began.
  lastPosition = transform()->localPosition();
  // Cleared so that an object found here after the step was met in this step and not in an earlier
  // one.
  blockObj = nullptr;
  const WalkerSteps::SegmentStep step =
      WalkerSteps::StepSegment(*transform(), fromPos, toPos, nowTime, duration,
                               [this](Engine::Vector3 from, Engine::Vector3 to) { return CheckBlock(from, to, false); });
  if (step == WalkerSteps::SegmentStep::Moved) return;
  if (step == WalkerSteps::SegmentStep::Finished) {
    // Must come before the finish action, which may start the next segment and hook it; unhooking
    // afterwards would remove that new hook and the walk would stall.
    UnhookSegment();
    if (finishAction) {
      const std::function<void()> finish = finishAction;  // it may set another
      finish();
    }
    return;
  }
  // Unlike StopMove, StopNow raises no finish event. The checks below raise it only when the
  // blocker belongs to the chosen cell, so a walk barred by something else ends without a report.
  StopNow();
  Normal3DScene* scene = tansuoMap.Get();
  Engine::GameObject* blocker = blockObj.Get();
  if (!scene || !blocker) return;
  // Barred by the chosen cell itself: the scene takes it as reached.
  Normal3DBaseCell* chosen = scene->nowClickedCell.Get();
  if (chosen && CellOf(blocker) == chosen) RaiseFinishMove();
}

Engine::Vector3 Normal3DNPCCell::CheckBlock(Engine::Vector3 originPoint, Engine::Vector3 targetPoint,
                                            bool secondCheck) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::CheckBlock, this, originPoint, targetPoint, secondCheck);
  return WalkerSteps::CheckBlock(originPoint, targetPoint, secondCheck, kBlockerTag, blockObj);
}

// ---- Free steps.

void Normal3DNPCCell::ChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::ChangeJoystickState, this, start);
  joystickMoving = start;
}

void Normal3DNPCCell::JoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::JoyStickMove, this, direction, speed);
  if (rushing) return;
  MoveDirection(direction, speed);
}

// Tries the full step first and, where the grid forbids it, the x part and then the z part alone,
// so the character slides along the edge of the walkable area. Blockers are a separate test made
// by CheckBlock on the step that the grid allows.
void Normal3DNPCCell::MoveDirection(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::MoveDirection, this, direction, speed);
  if (speed == 0) {
    StopCheckState();
    // A rush keeps its own animation here: RushDirection passes speed 0 when there is no scene.
    if (!rushing) SetWalk(kWalkStand);
    UnhookSegment();
    return;
  }
  Engine::Transform* t = transform();
  const Engine::Vector3 position = t->localPosition();
  // Updated only after a real change of place. A character pushing against a wall keeps the
  // earlier spot, so that a step back still leads away from the wall.
  if (!SamePoint(position, lastPosition)) lastPosition = position;
  // Scaling z here matches the division in Walkable. Direction (0.6, 0, 0.8) at speed 5 gives 3 in
  // x and 4 * kDepthScale in z, which the grid test sees as a shift of 3 and 4.
  const Engine::Vector3 step{direction.x * speed, 0, direction.z * kDepthScale * speed};
  const Engine::Vector3 target = position + step;
  if (Walkable(target)) {
    // A free step takes over from a path under way; with the path and its hook left in place, both
    // would move the character.
    if (nowPath) {
      moving = false;
      nowPath.reset();
      UnhookSegment();
    }
    if (!rushing) SetWalk(kWalkNormal);
    t->SetLocalPosition(CheckBlock(position, target, false));
    Rotate(direction);
    StartCheckState();
    return;
  }
  const Engine::Vector3 alongX{position.x + step.x, position.y, position.z};
  const Engine::Vector3 alongZ{position.x, position.y, position.z + step.z};
  Engine::Vector3 chosen;
  if (Walkable(alongX)) {
    chosen = alongX;
  } else if (Walkable(alongZ)) {
    chosen = alongZ;
  } else if (Walkable(position)) {
    return;  // a corner: still and unturned
  } else {
    chosen = alongZ;  // standing on a blocked cell: the way out along z
  }
  const Engine::Vector3 reached = CheckBlock(position, chosen, false);
  if (Walkable(reached)) {
    nowPath.reset();
    UnhookSegment();
    SetWalk(kWalkNormal);
    // The slide is taken only when CheckBlock returns it unchanged. If a blocker alters it, the
    // character keeps its place and only turns.
    if (SamePoint(reached, chosen)) t->SetLocalPosition(chosen);
    StartCheckState();
  }
  Rotate(direction);
}

// ---- The rush.

void Normal3DNPCCell::Rush() {
  // Starts a forward dash that two hooks drive: RushDirection moves the character on the fixed
  // step, and EndRush is booked on the timeline after rushTime, 2 by default. A call during a rush
  // changes nothing.
  VEYRUN_HOTFIX(&Normal3DNPCCell::Rush, this);
  if (rushing) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalNPCRush, Payload::Of(Engine::Ref<NormalMapCell>(this)));
  // The rush heads where the character faces, so a turn still in progress is finished before
  // RushDirection reads the rotation.
  WalkerSteps::FinishIfPlaying(tweenRotation.Get());
  Engine::Ref<Normal3DNPCCell> self(this);
  WalkerSteps::LoadInstance(*this, assetHandles, "Normal3DNPCCell", kDashEffect, transform(), Engine::Vector3::zero(),
                            Engine::Vector3::one(), [self](Engine::GameObject* effect) {
                              Normal3DNPCCell* cell = self.Get();
                              Engine::GameObject* model = cell ? cell->charactorObj.Get() : nullptr;
                              // The effect hangs under the cell, whose rotation can differ from
                              // the model's, so it takes over the model's rotation as it is when
                              // the load finishes.
                              if (model) effect->transform()->SetLocalRotation(model->transform()->localRotation());
                            });
  rushing = true;
  SetWalk(kWalkRush);
  // A path that ran to its end leaves nowPath set but moving false, so both are tested to find a
  // walk that is really interrupted. Its last node is remembered, and EndRush sends the character
  // on to it.
  if (moving && nowPath) {
    if (!nowPath->empty()) targetNodeBeforeRush = nowPath->back();
    moving = false;
    nowPath.reset();
    UnhookSegment();
  }
  // Only the scene's main character moves the focus; other characters rush without it.
  if (Normal3DScene* scene = tansuoMap.Get())
    if (scene->mainCharactor.Get() == this) scene->StartFocus();
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &Normal3DNPCCell::RushDirection));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &Normal3DNPCCell::EndRush), rushTime, Payload(), gameObject());
  else
    Engine::Debug::LogError("Normal3DNPCCell: no timeline; the rush of " + gameObject()->name() + " ends by EndRush only");
}

void Normal3DNPCCell::RushDirection() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::RushDirection, this);
  // A rate of 4.2 rounds up to 5 steps, and 5000 is cut to 1000. Zero, negative, infinite or NaN
  // values give no step; they are sorted out before the cast, since converting a float that does
  // not fit an integer is undefined.
  const int32_t steps = rushSpeedUp > 0 && std::isfinite(rushSpeedUp)
                            ? static_cast<int32_t>(std::min<float>(std::ceil(rushSpeedUp), kMaxRushSteps))
                            : 0;
  Engine::Transform* turning = charactorTrans ? charactorTrans.Get() : transform();
  const float speed = tansuoMap ? tansuoMap->joyStickMoveSpeed : 0;
  // The heading is read anew for each step because MoveDirection may turn the character. Many
  // short steps instead of one long one let each be tested against the grid and the blockers.
  for (int32_t k = 0; k < steps; ++k) MoveDirection(turning->rotation().Rotate({0, 0, 1}), speed);
  if (targetNodeBeforeRush) {
    const AStarSpace::Node goal = *targetNodeBeforeRush;
    // Counts grid steps along both axes, in 64 bits so the differences cannot overflow. With the
    // goal at (10, 7), standing on (9, 6) gives 2 and the goal is forgotten, while (8, 6) gives 3
    // and keeps it.
    const int64_t distance = std::abs(static_cast<int64_t>(goal.X) - nowNode.X) +
                             std::abs(static_cast<int64_t>(goal.Y) - nowNode.Y);
    if (distance <= kRushGoalReach) targetNodeBeforeRush.reset();
  }
}

void Normal3DNPCCell::EndRush(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::EndRush, this, obj);
  // Both the timeline and a direct call can end a rush; whichever comes second finds rushing false
  // and does nothing.
  if (!rushing) return;
  rushing = false;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &Normal3DNPCCell::EndRush));
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DNPCCell::RushDirection));
  if (targetNodeBeforeRush) {
    SetWalk(kWalkAfterRush);
    const AStarSpace::Node goal = *targetNodeBeforeRush;
    // Cleared before the scene is called, so no goal is left over for a later rush to pick up.
    targetNodeBeforeRush.reset();
    Normal3DScene* scene = tansuoMap.Get();
    // The old path was dropped and began elsewhere, so the scene gets only the goal's floor point.
    if (scene && aStarPath) scene->OnTanSuoMapMove(FloorPointOf(*aStarPath, goal));
  } else if (!joystickMoving) {
    // With the joystick held, the rush passes straight into free steps, so the character neither
    // stops nor reports an end.
    StopNow();
    RaiseFinishMove();
  }
}

// ---- Turning.

void Normal3DNPCCell::Rotate(Engine::Vector3 targetDir) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::Rotate, this, targetDir);
  WalkerSteps::Turn(charactorTrans.Get(), tweenRotation.Get(), targetDir, turnAngle, turnDuration);
}

// ---- Stopping.

void Normal3DNPCCell::StopMove() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::StopMove, this);
  SetWalk(kWalkStand);
  moving = false;
  // Raised after moving is cleared, so that a listener starting a new walk does not have its flag
  // reset here.
  RaiseFinishMove();
}

void Normal3DNPCCell::StopNow() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::StopNow, this);
  // While an event plays, the segment hook and the path are left alone too, not just the
  // animation.
  if (playingEvent) return;
  UnhookSegment();
  nowPath.reset();
  SetWalk(kWalkStand);
  moving = false;
}

void Normal3DNPCCell::Dead() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::Dead, this);
  if (HeroAnimator* animator = heroAnimator.Get()) animator->Dead();
}

void Normal3DNPCCell::SetRunSpeed(float speed) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::SetRunSpeed, this, speed);
  // A running segment keeps the duration worked out at its start, so a new speed counts from the
  // next segment on.
  nowSpeed = speed;
}

void Normal3DNPCCell::ResumeSpeed() {
  VEYRUN_HOTFIX(&Normal3DNPCCell::ResumeSpeed, this);
  nowSpeed = runSpeed;
}

// ---- Placing.

void Normal3DNPCCell::ResetPosition(AStarSpace::Node pos) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DNPCCell::*)(AStarSpace::Node)>(&Normal3DNPCCell::ResetPosition),
                   "Normal3DNPCCell.ResetPosition", this, pos);
  // A grid node becomes a floor point only through the grid that Create supplies. The Vector2
  // overload needs no grid.
  if (!aStarPath) {
    Engine::Debug::LogError("Normal3DNPCCell: ResetPosition before Create; the character stays where it is");
    return;
  }
  PutDown(FloorPointOf(*aStarPath, pos));
}

void Normal3DNPCCell::ResetPosition(Engine::Vector2 pos) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DNPCCell::*)(Engine::Vector2)>(&Normal3DNPCCell::ResetPosition),
                   "Normal3DNPCCell.ResetPosition", this, pos);
  // The point is already in floor units: its y becomes z as it is, without kDepthScale.
  PutDown({pos.x, 0, pos.y});
}

void Normal3DNPCCell::PutDown(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&Normal3DNPCCell::PutDown, this, position);
  // A segment left hooked would pull the character back onto its line at the next fixed step.
  UnhookSegment();
  WalkerSteps::FinishIfPlaying(tweenRotation.Get());
  SetWalk(kWalkStand);
  nowPath.reset();
  transform()->SetLocalPosition(position);
  // Without this a StopNow that steps back would send the character to where it stood before it
  // was placed.
  lastPosition = position;
  nowNode = NodeOfPosition(aStarPath.get(), position, nowNode);
}

}  // namespace Veyrun
