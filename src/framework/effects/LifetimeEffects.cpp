/*
 * Counts down the lives and delays of effect objects in several ways. Some components subtract
 * fixed steps from tempTime while ifWorking is set, two of them scaling the step by nowUseSpeed.
 * Others hand a delayed call to the frame timeline, or compare game time with a deadline. Those
 * that use the timeline take the call back in OnDestroy, with a TimeLineCall made from the same
 * object and method.
 */
#include "framework/effects/LifetimeEffects.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

// --- BaseEffect

void BaseEffect::Start() {
  VEYRUN_HOTFIX(&BaseEffect::Start, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &BaseEffect::Destroy), eftTime, {}, gameObject());
  else
    Engine::Debug::LogError("BaseEffect: no frame timeline; " + gameObject()->name() + " stays");
}

void BaseEffect::OnDestroy() {
  VEYRUN_HOTFIX(&BaseEffect::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &BaseEffect::Destroy));
}

void BaseEffect::Destroy(const Payload& obj) {
  VEYRUN_HOTFIX(&BaseEffect::Destroy, this, obj);
  Engine::Object::Destroy(gameObject());
}

// --- SimpleDeleteEft

void SimpleDeleteEft::Start() {
  VEYRUN_HOTFIX(&SimpleDeleteEft::Start, this);
  // Only an exact 0 selects the default; a negative value is kept and ends the effect on the first
  // fixed step.
  tempTime = deleteTime == 0 ? 2.0f : deleteTime;
  ifWorking = true;
}

void SimpleDeleteEft::FixedUpdate() {
  VEYRUN_HOTFIX(&SimpleDeleteEft::FixedUpdate, this);
  if (!ifWorking) return;
  tempTime -= Engine::Time::fixedDeltaTime();
  if (tempTime < 0) DestroyThis({});
}

void SimpleDeleteEft::DestroyThis(const Payload& obj) {
  VEYRUN_HOTFIX(&SimpleDeleteEft::DestroyThis, this, obj);
  ifWorking = false;
  Engine::Object::Destroy(gameObject());
}

// --- DeleteEft

void DeleteEft::Start() {
  VEYRUN_HOTFIX(&DeleteEft::Start, this);
  ChangeDeleTime();
}

void DeleteEft::ChangeDeleTime() {
  VEYRUN_HOTFIX(&DeleteEft::ChangeDeleTime, this);
  if (deleteTime == 0) deleteTime = 2;
  tempTime = deleteTime;
  // Setting this again lets an effect that ran out and was deactivated count once more.
  ifWorking = true;
}

void DeleteEft::FixedUpdate() {
  VEYRUN_HOTFIX(&DeleteEft::FixedUpdate, this);
  if (!ifWorking) return;
  // At a battle speed of 2, a step of 0.02 seconds takes 0.04 from the life.
  const float step = Engine::Time::fixedDeltaTime() * nowUseSpeed;
  tempTime -= step;
  if (tempTime < 0) {
    ifWorking = false;
    if (!oldUrl.empty())
      gameObject()->SetActive(false);
    else
      Engine::Object::Destroy(gameObject());
    return;
  }
  AdvanceDirectors(step);
}

void DeleteEft::JumpToLogEnd() {
  VEYRUN_HOTFIX(&DeleteEft::JumpToLogEnd, this);
  // The timelines skip the time cut from the countdown: with 5 seconds left and 1 to keep they
  // advance by 4. The difference has to be taken before tempTime is overwritten.
  AdvanceDirectors(tempTime - whenLogEndDelTime);
  tempTime = whenLogEndDelTime;
}

void DeleteEft::DeactivateAndDestroy() {
  VEYRUN_HOTFIX(&DeleteEft::DeactivateAndDestroy, this);
  ifWorking = false;
  gameObject()->SetActive(false);
  Engine::Object::Destroy(gameObject());
}

void DeleteEft::StopAndDestoryThisFx() {
  VEYRUN_HOTFIX(&DeleteEft::StopAndDestoryThisFx, this);
  // An effect on its own time ignores the end of the logic while either time is above 0, and lives
  // on until its countdown ends.
  if (ifUseFxOwnTime) {
    if (tempTime <= 0 && whenLogEndDelTime <= 0) DeactivateAndDestroy();
    return;
  }
  // The remaining life is only shortened here, not extended: with 1 second to keep, an effect that
  // has 0.5 left keeps its 0.5.
  if (whenLogEndDelTime == 0)
    DeactivateAndDestroy();
  else if (tempTime > whenLogEndDelTime)
    JumpToLogEnd();
}

void DeleteEft::StopFxWhenXuLiJieShu() {
  VEYRUN_HOTFIX(&DeleteEft::StopFxWhenXuLiJieShu, this);
  if (tempTime > 0) return;
  if (whenLogEndDelTime == 0) Engine::Object::Destroy(gameObject());
}

// --- DelayShow

void DelayShow::OnEnable() {
  VEYRUN_HOTFIX(&DelayShow::OnEnable, this);
  if (Engine::Behaviour* shown = showObj.Get()) shown->SetEnabled(false);
  tempTime = delay;
  ifWorking = true;
}

void DelayShow::FixedUpdate() {
  VEYRUN_HOTFIX(&DelayShow::FixedUpdate, this);
  if (!ifWorking) return;
  tempTime -= Engine::Time::fixedDeltaTime() * nowUseSpeed;
  if (tempTime > 0) return;
  if (Engine::Behaviour* shown = showObj.Get()) shown->SetEnabled(true);
  ifWorking = false;
}

// --- DelayShowAnim

void DelayShowAnim::Awake() {
  VEYRUN_HOTFIX(&DelayShowAnim::Awake, this);
  // From here the object is inactive, so the delay runs in the timeline and not in an update
  // method of this component.
  gameObject()->SetActive(false);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &DelayShowAnim::Show), delay, {}, gameObject());
  else
    Engine::Debug::LogError("DelayShowAnim: no frame timeline; " + gameObject()->name() + " stays hidden");
}

void DelayShowAnim::OnDestroy() {
  VEYRUN_HOTFIX(&DelayShowAnim::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &DelayShowAnim::Show));
}

void DelayShowAnim::Show(const Payload& obj) {
  VEYRUN_HOTFIX(&DelayShowAnim::Show, this, obj);
  gameObject()->SetActive(true);
  if (Engine::SpriteFrameAnimation* frames = anim.Get()) {
    frames->ResetToBeginning();
    frames->Play();
  }
}

// --- HideEft

void HideEft::Update() {
  VEYRUN_HOTFIX(&HideEft::Update, this);
  const float now = Engine::Time::time();
  // A set flag means the next update must fix a new deadline. It is set again on hiding, so a
  // reactivated object gets its full time: first updated at 10 with a hideTime of 2, it goes once
  // the time is past 12.
  if (hide) {
    nowTime = now + hideTime;
    hide = false;
  }
  if (now > nowTime) {
    gameObject()->SetActive(false);
    if (Engine::GameObject* other = obj.Get()) other->SetActive(false);
    hide = true;
  }
}

}  // namespace Veyrun
