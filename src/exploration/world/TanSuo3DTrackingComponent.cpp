/*
 * Steers a direction pointer and a pop effect on the avatar, and finishes an NPC's task when the
 * avatar touches a tracking point. SetTracking stores a route and aims at its first node; Update
 * then turns the pointer toward nowPos and steps nowIndex on arrival, hiding the pointer once the
 * index passes the last node. SetTracking works with the mainPos, nowTime and mainRotate that
 * Update last wrote. ShowEft leaves changeType set for the next SetTracking, so it must come first
 * if a new target is to snap the pointer round.
 */
#include "exploration/world/TanSuo3DTrackingComponent.h"

#include <algorithm>

#include "base/HotFix.h"
#include "exploration/world/RoutePoints.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

// The turn toward a new node, and how near a node must be to move on to the next.
constexpr float kTurnSeconds = 0.3f;
constexpr float kReachDistance = 200;

void ShowPointer(const Engine::Ref<Engine::Transform>& pointer, bool show) {
  if (Engine::Transform* t = pointer.Get()) t->gameObject()->SetActive(show);
}

}  // namespace

// ---- The tracking effect.

void TanSuo3DTrackingComponent::ShowEft(int32_t type, int32_t id, bool forcePlay) {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::ShowEft, this, type, id, forcePlay);
  // A forced pop skips the comparison and leaves lastType, lastId and changeType as they were, so
  // it does not count as a new target.
  if (!forcePlay) {
    if (type == lastType && id == lastId) return;
    changeType = true;
    lastType = type;
    lastId = id;
  }
  if (Ui::TweenScale* pop = tweenScale.Get()) {
    pop->ResetToBeginning();
    pop->PlayForward();
  }
}

// ---- The pointer.

TanSuo3DScene* TanSuo3DTrackingComponent::Scene() {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::Scene, this);
  if (TanSuo3DScene* scene = tanSuoMap.Get()) return scene;
  const TanSuo3DMainCharactorCell* avatar = gameObject()->GetComponent<TanSuo3DMainCharactorCell>();
  return avatar ? avatar->tansuoMap.Get() : nullptr;
}

void TanSuo3DTrackingComponent::SetNowPos() {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::SetNowPos, this);
  // Past the last node, or with no grid, nowPos keeps its old value; callers must check nowIndex
  // before trusting it.
  if (nowIndex < 0 || static_cast<size_t>(nowIndex) >= nodes.size()) return;
  const TanSuo3DScene* scene = Scene();
  const AStarSpace::AStarPath* grid = scene ? scene->astar.get() : nullptr;
  if (!grid) return;
  const Engine::Vector3 point =
      RoutePoints::NodePoint(nodes[static_cast<size_t>(nowIndex)], grid->cellWidth, grid->cellHeight);
  const Engine::Transform* layer = transform()->parent();
  nowPos = layer ? layer->TransformPoint(point) : point;
}

void TanSuo3DTrackingComponent::SetTracking(const std::vector<AStarSpace::Node>& nodes_) {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::SetTracking, this, nodes_);
  nodes = nodes_;
  nowIndex = 0;
  // A new target snaps the pointer round; the same target's new route turns it.
  if (changeType) {
    changeType = false;
    // An end time of now makes t at least 1 in the next Update, so the pointer jumps straight to
    // its angle.
    lerpEndTime = nowTime;
  } else {
    lerpEndTime = nowTime + kTurnSeconds;
  }
  lastAngle = mainRotate;
  SetNowPos();
  // Just one node is skipped here; further near nodes are passed one per Update. A route of a
  // single near node is finished at once.
  if (!nodes.empty() && (nowPos - mainPos).magnitude() < kReachDistance) {
    ++nowIndex;
    SetNowPos();
  }
}

void TanSuo3DTrackingComponent::FitAngle(float& nowAngle) {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::FitAngle, this, nowAngle);
  // With lastAngle 350 and nowAngle 10 the gap is 340, so nowAngle becomes 370 and the pointer
  // turns 20 degrees forward instead of 340 back.
  if (lastAngle - nowAngle > 180) nowAngle += 360;
  if (lastAngle - nowAngle < -180) nowAngle -= 360;
}

void TanSuo3DTrackingComponent::Start() {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::Start, this);
  ShowPointer(rotateTrans, false);
}

void TanSuo3DTrackingComponent::Update() {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::Update, this);
  // Refreshed before the route check, so SetTracking finds current values even after a time
  // without a route.
  mainPos = transform()->position();
  nowTime = Engine::Time::time();
  if (nowIndex < 0 || static_cast<size_t>(nowIndex) >= nodes.size()) {
    ShowPointer(rotateTrans, false);
    return;
  }
  ShowPointer(rotateTrans, true);
  const Engine::Vector3 d = nowPos - mainPos;
  float angle = RoutePoints::YawTo(d);
  // Stored before FitAngle, so added full turns do not pile up from one node to the next.
  mainRotate = angle;
  FitAngle(angle);
  // t is 0 at kTurnSeconds before lerpEndTime and 1 from lerpEndTime on. Turning from 350 to 370,
  // the pointer stands at 360 when 0.15 seconds remain.
  const float t = std::clamp((nowTime - lerpEndTime + kTurnSeconds) / kTurnSeconds, 0.0f, 1.0f);
  if (Engine::Transform* pointer = rotateTrans.Get())
    pointer->SetLocalRotation(Engine::Quaternion::Euler(0, lastAngle + t * (angle - lastAngle), 0));
  if (d.magnitude() < kReachDistance) {
    ++nowIndex;
    SetNowPos();
    lerpEndTime = nowTime + kTurnSeconds;
    lastAngle = mainRotate;
  }
  if (static_cast<size_t>(nowIndex) >= nodes.size()) ShowPointer(rotateTrans, false);
}

// ---- Tracking points.

void TrackingComponent::Start() {
  VEYRUN_HOTFIX(&TrackingComponent::Start, this);
  gameObject()->SetTag(kTag);
}

void TrackingComponent::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&TrackingComponent::OnTriggerEnter, this, other);
  // The object goes at the end of the frame: a second contact before then must not finish twice.
  if (fired_ || !other) return;
  const Engine::GameObject* body = other->gameObject();
  // Other bodies leave fired_ unset, so the point stays ready for the avatar.
  if (!body || !body->CompareTag(kAvatarTag)) return;
  fired_ = true;
  // The search starts at the point's own object and stops at the nearest NPC upward; with none
  // found the point is still destroyed.
  for (Engine::Transform* t = transform(); t; t = t->parent())
    if (TanSuo3DNPCCell* npc = t->gameObject()->GetComponent<TanSuo3DNPCCell>()) {
      npc->FinishTask();
      break;
    }
  Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
