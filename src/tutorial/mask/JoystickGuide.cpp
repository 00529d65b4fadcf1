/*
 * Shows the joystick hint and takes it away on the stick's first move. OnOpenSystem checks that
 * the guide is finished and calls Show, which swaps the stick's callback for a wrapper; the first
 * move runs the original handler, then OnJoyStickMove, which puts that handler back. hooked_ and
 * ownMove_ belong together: the saved handler means something only while hooked_ is true.
 */
#include "tutorial/mask/JoystickGuide.h"

#include <algorithm>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"

namespace Veyrun {
namespace {

// Both removals build the listener here, so they name the same object and method.
CallBackFunctionWithObject OpenListener(JoystickGuide* guide) {
  return CallBackFunctionWithObject::Make(guide, &JoystickGuide::OnOpenSystem);
}

bool GuideFinished(int32_t id) {
  // Without the model the guide counts as unfinished and no hint is shown.
  const OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  return open && std::find(open->openBtns.begin(), open->openBtns.end(), id) != open->openBtns.end();
}

}  // namespace

void JoystickGuide::Awake() {
  VEYRUN_HOTFIX(&JoystickGuide::Awake, this);
  if (Engine::GameObject* tip = objTip.Get()) tip->SetActive(false);
  if (SelfJoyStick* stick = joyStick.Get())
    if (Engine::GameObject* state = stick->btnState.Get()) state->SetActive(false);
}

void JoystickGuide::OnDestroy() {
  VEYRUN_HOTFIX(&JoystickGuide::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::GuideEventCommon, OpenListener(this));
  // Drops a StopListening still waiting on its timer, which would otherwise run on a destroyed
  // object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void JoystickGuide::OnOpenSystem(const Payload&) {
  VEYRUN_HOTFIX(&JoystickGuide::OnOpenSystem, this, Payload());
  if (!GuideFinished(kJoystickGuideId)) return;
  // Unsubscribing waits 0.1 seconds, so the listener isn't removed from inside its own call.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &JoystickGuide::StopListening), kUnsubscribeDelay, {},
                           gameObject());
  Show();
}

void JoystickGuide::StopListening(const Payload&) {
  VEYRUN_HOTFIX(&JoystickGuide::StopListening, this, Payload());
  EventCenter::instance().RemoveListener(GameEventTypeDefine::GuideEventCommon, OpenListener(this));
}

void JoystickGuide::Test() {
  VEYRUN_HOTFIX(&JoystickGuide::Test, this);
  Show();
}

void JoystickGuide::Show() {
  VEYRUN_HOTFIX(&JoystickGuide::Show, this);
  if (Ui::Tweener* tween = tweenAlpha.Get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (Engine::GameObject* tip = objTip.Get()) tip->SetActive(true);
  SelfJoyStick* stick = joyStick.Get();
  if (!stick) return;
  // A second Show before the first move must not wrap again: ownMove_ would then hold the wrapper
  // instead of the stick's own handler.
  if (!hooked_) {
    ownMove_ = stick->callBack;
    hooked_ = true;
    Engine::Ref<JoystickGuide> self(this);
    stick->callBack = [self, own = ownMove_](Engine::Vector3 direction, float length) {
      // Locals only: the first move replaces this very callback.
      JoystickGuide* guide = self.Get();
      SelfJoyStickCallBack ownCopy = own;
      if (ownCopy) ownCopy(direction, length);
      if (guide) guide->OnJoyStickMove(direction, length);
    };
  }
  stick->transform()->SetLocalPosition(tipPosition);
}

void JoystickGuide::OnJoyStickMove(Engine::Vector3 direction, float length) {
  VEYRUN_HOTFIX(&JoystickGuide::OnJoyStickMove, this, direction, length);
  if (Ui::Tweener* tween = tweenAlpha.Get()) tween->Stop();
  SelfJoyStick* stick = joyStick.Get();
  // The hooked_ test keeps a direct call, made with nothing wrapped, from replacing the stick's
  // handler with an empty one.
  if (stick && hooked_) stick->callBack = std::move(ownMove_);
  ownMove_ = nullptr;
  hooked_ = false;
  if (Engine::GameObject* tip = objTip.Get()) tip->SetActive(false);
  if (!stick) return;
  Engine::GameObject* state = stick->btnState.Get();
  if (state) state->SetActive(false);
  stick->BtnClick(state);
}

}  // namespace Veyrun
