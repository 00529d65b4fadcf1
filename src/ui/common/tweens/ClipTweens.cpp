/*
 * Moves a list's content, a panel's clip offset or a camera's field of view from one value to
 * another along a curve. The scroll tween reads the real-time clock and gets its steps from
 * Update, FixedUpdate or a frame dispatcher joined in Start. The other two share a game-time base
 * that joins the dispatcher when played and leaves it at the end or on destruction. In both
 * designs `start` gates the stepping, and the final step writes the exact end value before it runs
 * onFinished.
 */
#include "ui/common/tweens/ClipTweens.h"

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"

namespace Veyrun {
namespace {

FrameCenterManager* DispatcherOf(bool fixed) {
  return fixed ? FrameCenterManager::fixInstance : FrameCenterManager::instance;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TweenScrollView

void TweenScrollView::PlayForward() {
  VEYRUN_HOTFIX(&TweenScrollView::PlayForward, this);
  startPosition = transform()->localPosition();
  if (Ui::Panel* panel = pn.Get()) panel->SetClipOffset(from);
  // The content moves against the clip offset, so this is from minus to: an offset going from y 0
  // to y 100 gives a delta of y -100.
  delta = {from.x - to.x, from.y - to.y, 0};
  startTime = Engine::Time::realtimeSinceStartup();
  lastProgress = 0;
  start = true;
}

Engine::Vector2 TweenScrollView::Stop() {
  VEYRUN_HOTFIX(&TweenScrollView::Stop, this);
  start = false;
  Ui::Panel* panel = pn.Get();
  // With `to` at y 100 and the panel at y 30 this returns y 70. Without a panel it returns `to`
  // itself.
  return panel ? to - panel->clipOffset() : to;
}

void TweenScrollView::ResetToBeginning() {
  VEYRUN_HOTFIX(&TweenScrollView::ResetToBeginning, this);
  start = false;
  if (Ui::Panel* panel = pn.Get()) {
    panel->SetClipOffset(from);
    panel->transform()->SetLocalPosition({-from.x, -from.y, 0});
  }
}

void TweenScrollView::DoUpdate() {
  VEYRUN_HOTFIX(&TweenScrollView::DoUpdate, this);
  if (!start) return;
  float now = Engine::Time::realtimeSinceStartup();
  // A duration of 0 fails this test on the first step and goes straight to the end, so the
  // division below never sees 0.
  if (now < startTime + duration) {
    float p = animationCurve.Evaluate((now - startTime) / duration);
    // MoveRelative takes a shift, so only the progress gained since the last step is applied. With
    // delta y -100, curve values 0.25 and then 0.5 move the content by -25 twice.
    if (Ui::ScrollView* view = scrollView.Get()) view->MoveRelative(delta * (p - lastProgress));
    lastProgress = p;
    return;
  }
  if (Ui::Panel* panel = pn.Get()) {
    panel->SetClipOffset(to);
    Engine::Vector3 p = startPosition;
    // The end position is worked out from startPosition rather than from the summed steps, so
    // their rounding does not remain.
    panel->transform()->SetLocalPosition({p.x - (to.x - from.x), p.y - (to.y - from.y), p.z});
  }
  // Cleared before the callback, so a callback may call PlayForward and the new run stays on. The
  // callback is copied first because it may replace onFinished while it runs.
  start = false;
  if (auto callback = onFinished) callback();
}

void TweenScrollView::Start() {
  VEYRUN_HOTFIX(&TweenScrollView::Start, this);
  if (!useFrameCenter) return;
  FrameCenterManager* d = DispatcherOf(useFixedUpdate);
  if (!d) {
    Engine::Debug::LogError("TweenScrollView: no frame dispatcher; the tween will not run");
    return;
  }
  hooked_ = true;
  // Remembers which dispatcher was joined, so that OnDestroy leaves the same one even if
  // useFixedUpdate has changed since.
  hookFixed_ = useFixedUpdate;
  d->AddListener(this, FrameAction::Make(this, &TweenScrollView::FrameCenterUpdate));
}

void TweenScrollView::Update() {
  if (!useFrameCenter && !useFixedUpdate) DoUpdate();
}

void TweenScrollView::FixedUpdate() {
  if (!useFrameCenter && useFixedUpdate) DoUpdate();
}

void TweenScrollView::OnDestroy() {
  VEYRUN_HOTFIX(&TweenScrollView::OnDestroy, this);
  if (!hooked_) return;
  if (FrameCenterManager* d = DispatcherOf(hookFixed_))
    d->RemoveListener(this, FrameAction::Make(this, &TweenScrollView::FrameCenterUpdate));
}

// ---------------------------------------------------------------------------------------------
// Clip offset and field of view

void GameTimeTween::PlayForward() {
  VEYRUN_HOTFIX(&GameTimeTween::PlayForward, this);
  ApplyFrom();
  startTime = Engine::Time::time();
  start = true;
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->AddListener(gameObject(), FrameAction::Make(this, &GameTimeTween::Step));
}

void GameTimeTween::ResetToBeginning() {
  VEYRUN_HOTFIX(&GameTimeTween::ResetToBeginning, this);
  start = false;
  ApplyFrom();
}

void GameTimeTween::Step() {
  // Stop and ResetToBeginning only clear `start` and leave the listener in place, so steps can
  // still arrive on a stopped tween.
  if (!start || useFixedUpdate) return;
  float now = Engine::Time::time();
  if (now < startTime + duration) {
    ApplyProgress(curve.Evaluate((now - startTime) / duration));
    return;
  }
  // The listener goes before the callback runs; in the other order a callback that replays the
  // tween would lose the listener it had just added.
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->RemoveListener(gameObject(), FrameAction::Make(this, &GameTimeTween::Step));
  ApplyTo();
  start = false;
  if (auto callback = onFinished) callback();
}

void GameTimeTween::OnDestroy() {
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->RemoveListener(gameObject(), FrameAction::Make(this, &GameTimeTween::Step));
}

void TweenOffset::ApplyFrom() {
  delta = to - from;
  if (Ui::Panel* panel = pn.Get()) panel->SetClipOffset(from);
}

void TweenOffset::ApplyProgress(float p) {
  if (Ui::Panel* panel = pn.Get()) panel->SetClipOffset(from + delta * p);
}

void TweenOffset::ApplyTo() {
  if (Ui::Panel* panel = pn.Get()) panel->SetClipOffset(to);
}

void TweenCameraView::ApplyFrom() {
  // Taken anew at each play or reset, so ApplyProgress needs ApplyFrom first. From 60 to 40 gives
  // -20, and progress 0.5 then sets 50.
  delta = to - from;
  if (Engine::Camera* c = cam.Get()) c->fieldOfView = from;
}

void TweenCameraView::ApplyProgress(float p) {
  if (Engine::Camera* c = cam.Get()) c->fieldOfView = from + delta * p;
}

void TweenCameraView::ApplyTo() {
  if (Engine::Camera* c = cam.Get()) c->fieldOfView = to;
}

}  // namespace Veyrun
