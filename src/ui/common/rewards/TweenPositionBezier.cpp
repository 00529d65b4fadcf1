/*
 * Runs a timed move along a curve. Play stamps the clock, puts the object on its starting end and
 * builds the curve; Step then places it by elapsed time until End. `bezierTool` doubles as the
 * running flag: Play sets it, End drops it, and Step does nothing without it. Update and
 * FixedUpdate share Step, with `useFixedUpdate` letting one of them through.
 */
#include "ui/common/rewards/TweenPositionBezier.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "ui/common/rewards/BezierTool.h"

namespace Veyrun {

float TweenPositionBezier::Clock() const {
  VEYRUN_HOTFIX(&TweenPositionBezier::Clock, this);
  return useFixedUpdate ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

void TweenPositionBezier::PlayForward() {
  VEYRUN_HOTFIX(&TweenPositionBezier::PlayForward, this);
  Play(false);
}

void TweenPositionBezier::PlayReverse() {
  VEYRUN_HOTFIX(&TweenPositionBezier::PlayReverse, this);
  Play(true);
}

void TweenPositionBezier::Play(bool reverse) {
  VEYRUN_HOTFIX(&TweenPositionBezier::Play, this, reverse);
  startTime = Clock();
  transform()->SetLocalPosition(reverse ? to : from);
  // Needed because ResetToBeginning and Finish leave the component disabled, and Step refuses to
  // run then.
  SetEnabled(true);
  control.clear();
  // Controls whose object is gone are skipped, so the curve is built from fewer points.
  for (const auto& trans : controlTrans)
    if (Engine::Transform* t = trans.Get()) control.push_back(t->localPosition());
  // A reverse play follows the same curve backwards.
  bezierTool = std::make_shared<BezierTool>(from, to, control);
  ifReverse = reverse;
  ifCb = false;
  points.clear();
}

void TweenPositionBezier::ResetToBeginning() {
  VEYRUN_HOTFIX(&TweenPositionBezier::ResetToBeginning, this);
  SetEnabled(false);
  End(from, true);
}

void TweenPositionBezier::Finish() {
  VEYRUN_HOTFIX(&TweenPositionBezier::Finish, this);
  SetEnabled(false);
  End(to, true);
}

void TweenPositionBezier::SetOnFinish(OnBezierCallBack callback) {
  VEYRUN_HOTFIX(&TweenPositionBezier::SetOnFinish, this, callback);
  cb = std::move(callback);
}

void TweenPositionBezier::ChangeTargateRealTime(Engine::Vector3 target) {
  VEYRUN_HOTFIX(&TweenPositionBezier::ChangeTargateRealTime, this, target);
  if (!points.empty()) points.back() = target;
}

void TweenPositionBezier::Update() {
  VEYRUN_HOTFIX(&TweenPositionBezier::Update, this);
  if (!useFixedUpdate) Step();
}

void TweenPositionBezier::FixedUpdate() {
  VEYRUN_HOTFIX(&TweenPositionBezier::FixedUpdate, this);
  if (useFixedUpdate) Step();
}

void TweenPositionBezier::Step() {
  VEYRUN_HOTFIX(&TweenPositionBezier::Step, this);
  if (!enabled() || !bezierTool) return;
  const float remaining = startTime + duration - Clock();
  // With a duration of 2 s, 0.5 s after the start 1.5 s remain, so `p` is 0.25 forwards and 0.75
  // in reverse. A clock that reads before the start leaves more than `duration` and ends the run
  // too.
  if (remaining > 0 && remaining <= duration) {
    const float p = ifReverse ? remaining / duration : 1 - remaining / duration;
    transform()->SetLocalPosition(bezierTool->Calculate(curve.Evaluate(p)));
    return;
  }
  End(ifReverse ? from : to, false);
}

void TweenPositionBezier::End(Engine::Vector3 at, bool always) {
  VEYRUN_HOTFIX(&TweenPositionBezier::End, this, at, always);
  // Dropped before the callback: a callback that calls PlayForward builds a new curve, which a
  // later reset would destroy.
  bezierTool.reset();
  transform()->SetLocalPosition(at);
  if (!always && ifCb) return;
  // Marked first, so a callback that starts a new run keeps that run's callback; called on a
  // copy, as it may replace itself.
  ifCb = true;
  if (auto callback = cb) callback();
}

}  // namespace Veyrun
