/*
 * StartPlay shows the object and schedules DelayPlay on the TimeLine, which drops the effect and
 * hides the object again; Destroy cancels a call still pending.
 */
#include "framework/effects/WithEffect.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/effects/IBattleViewReads.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

TimeLineCall DelayCall(WithEffect* light) { return TimeLineCall::Make(light, &WithEffect::DelayPlay); }

}  // namespace

void WithEffect::Start() {
  VEYRUN_HOTFIX(&WithEffect::Start, this);
  gameObject()->SetActive(false);
}

void WithEffect::StartPlay() {
  VEYRUN_HOTFIX(&WithEffect::StartPlay, this);
  gameObject()->SetActive(true);
  TimeLine* timeline = TimeLine::GetInstance();
  if (!timeline) return;
  // Removing first makes a second StartPlay during the delay restart the wait, rather than leave
  // two calls that would drop the effect twice.
  timeline->RemoveTimeEvent(DelayCall(this));
  timeline->AddTimeEvent(DelayCall(this), delayTime, {}, gameObject());
}

void WithEffect::StopPlay() { VEYRUN_HOTFIX(&WithEffect::StopPlay, this); }

void WithEffect::DelayPlay(const Payload& obj) {
  VEYRUN_HOTFIX(&WithEffect::DelayPlay, this, obj);
  if (const Engine::GameObject* effect = withEffect.Get()) {
    Engine::Transform* root = BattleViewReadsSeam::Get().EffectRoot();
    const Engine::Vector3 world = transform()->position();
    // The position handed over is local to the root: with an unrotated, unscaled root at x 10 and
    // this object at x 12, it is 2. Without a root the world position serves as it is.
    Engine::Instantiate(effect, root, root ? root->InverseTransformPoint(world) : world);
  }
  gameObject()->SetActive(false);
}

void WithEffect::EndPlay(const Payload& obj) { VEYRUN_HOTFIX(&WithEffect::EndPlay, this, obj); }

void WithEffect::Destroy() {
  VEYRUN_HOTFIX(&WithEffect::Destroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEvent(DelayCall(this));
}

}  // namespace Veyrun
