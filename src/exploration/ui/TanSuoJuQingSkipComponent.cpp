/*
 * Runs a two-step skip control driven by the view-lock event. A lock shows the start button, a tap
 * on it opens the group with the skip button, and a tap on that resets the control and raises the
 * skip event. Start subscribes and OnDestroy unsubscribes; one timeline entry closes the group
 * when the player does nothing.
 */
#include "exploration/ui/TanSuoJuQingSkipComponent.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = TanSuoJuQingSkipComponent;

// The delegate is built anew from the same object and method for adding and for removing, so both
// calls have to use this helper to name the same listener.
CallBackFunctionWithObject LockViewListener(C* c) { return CallBackFunctionWithObject::Make(c, &C::OnTanSuoLockView); }
TimeLineCall DelayHideCall(C* c) { return TimeLineCall::Make(c, &C::DelayHide); }

bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

}  // namespace

void TanSuoJuQingSkipComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::Start, this);
  Engine::Ref<C> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (C* c = self.Get()) c->BtnClick(clicked);
  };
  BindClick(btnStartSkip.Get(), click);
  BindClick(btnSkip.Get(), click);
  EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoLockView, LockViewListener(this));
  // Everything begins hidden until a lock event arrives, and the direct call after it turns
  // skipping on.
  Init(false);
  OnMainTask();
}

void TanSuoJuQingSkipComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoLockView, LockViewListener(this));
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoJuQingSkipComponent::Init(bool lockView) {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::Init, this, lockView);
  // Both values of the flag close the group and hide the skip button, so a new lock begins with
  // the start button alone.
  ShowObject(btnStartSkip, lockView);
  ShowObject(groupSkip, false);
  ShowObject(btnSkip, false);
}

void TanSuoJuQingSkipComponent::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::OnMainTask, this, obj);
  canSkip = true;
}

void TanSuoJuQingSkipComponent::OnTanSuoLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::OnTanSuoLockView, this, obj);
  // The type is tested before the value is read, so another payload changes nothing.
  if (!obj.IsBool()) {
    Engine::Debug::LogError("TanSuoJuQingSkipComponent.OnTanSuoLockView: the payload is no boolean; the control stays as it is");
    return;
  }
  Init(obj.AsBool());
}

void TanSuoJuQingSkipComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnStartSkip.Get()) {
    TimeLine* timeLine = TimeLine::GetInstance();
    // The group's own visibility is the toggle state; no separate flag has to be kept in step.
    if (Shown(groupSkip)) {
      ShowObject(groupSkip, false);
      // Without this the old timer would hit a reopened group: opened at 0 s, closed at 1 s and
      // reopened at 2 s, it would shut at 3 s instead of 5 s.
      if (timeLine) timeLine->RemoveTimeEvent(DelayHideCall(this));
      return;
    }
    ShowObject(groupSkip, true);
    // While skipping is not allowed the group still opens, but without its button.
    if (canSkip) ShowObject(btnSkip, true);
    if (timeLine) timeLine->AddTimeEvent(DelayHideCall(this), kHideDelay, {}, gameObject());
  } else if (btn == btnSkip.Get()) {
    // The control is reset before the event goes out, so this reset cannot undo what a listener
    // does to it.
    Init(false);
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSkipEvent);
  }
}

void TanSuoJuQingSkipComponent::DelayHide(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoJuQingSkipComponent::DelayHide, this, obj);
  // The start button is left alone, so the player can open the group again while the view stays
  // locked.
  ShowObject(groupSkip, false);
  ShowObject(btnSkip, false);
}

}  // namespace Veyrun
