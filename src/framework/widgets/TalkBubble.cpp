/*
 * Places the bubble over its target after each frame and runs its life through delayed TimeLine
 * calls. Play shows the text and, with autoStop, schedules AutoStop; that leads to Stop, which
 * reverses the tween and schedules DestroyStep or CallbackStep for when the tween ends. The
 * delayed calls are registered under the bubble's game object, which is how ForceStop and
 * OnDestroy can remove them together.
 */
#include "framework/widgets/TalkBubble.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/text/PublicTool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

float TalkBubble::TweenDuration() const {
  const Ui::TweenScale* tween = ts.Get();
  // Without a tween the duration is 0, so the closing steps are scheduled with no wait.
  return tween ? tween->duration : 0.0f;
}

void TalkBubble::Init(Engine::Transform* followed, Engine::Camera* camera, Engine::Vector3 offsetValue) {
  VEYRUN_HOTFIX(&TalkBubble::Init, this, followed, camera, offsetValue);
  followedTrans = followed;
  followedCamera = camera;
  offset = offsetValue;
}

void TalkBubble::FollowTransform(Engine::Transform* followed) {
  VEYRUN_HOTFIX(&TalkBubble::FollowTransform, this, followed);
  followedTrans = followed;
}

void TalkBubble::Start() {
  VEYRUN_HOTFIX(&TalkBubble::Start, this);
  if (Ui::TweenScale* tween = ts.Get()) tween->ResetToBeginning();
}

void TalkBubble::LateUpdate() {
  VEYRUN_HOTFIX(&TalkBubble::LateUpdate, this);
  // A followed object that has gone leaves the bubble where it stands.
  Engine::Transform* followed = followedTrans.Get();
  if (!followed) return;
  Engine::Camera* camera = followedCamera.Get();
  if (!camera)
    if (_3DSceneManager* stack = _3DSceneManager::Instance.Get()) camera = stack->_3DCamera.Get();
  if (!camera) return;
  const Engine::Vector3 p = camera->WorldToScreenPoint(followed->position());
  float s = 1;
  if (UIManager* ui = UIManager::Instance()) {
    // Guards the divisions below: a scale of 0 or less would give a useless position. The flag
    // keeps the error to one log line instead of one per frame.
    if (ui->uiScreenScale > 0) {
      s = ui->uiScreenScale;
    } else if (!warnedScale_) {
      warnedScale_ = true;
      Engine::Debug::LogError("TalkBubble: uiScreenScale is not above 0; placed at scale 1");
    }
  }
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // Moves the origin from the screen corner to its centre, then converts pixels to UI units. On a
  // screen 1920 wide with p.x 1440 and s 2, x is (1440 - 960) / 2 = 240, plus offset.x.
  transform()->SetLocalPosition({(p.x - w * 0.5f) / s + offset.x, (p.y - h * 0.5f) / s + offset.y, offset.z});
}

void TalkBubble::Play(const std::string& str, bool autoStop, std::function<void()> onClosed,
                      const std::string& audioPath) {
  VEYRUN_HOTFIX(&TalkBubble::Play, this, str, autoStop, onClosed, audioPath);
  if (Ui::TweenScale* tween = ts.Get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  // Negative means that no clip length is known; the reading time is used in that case.
  float delay = -1;
  if (!audioPath.empty() && gameObject()->activeInHierarchy()) {
    AudioManager* audio = AudioManager::instance.Get();
    Engine::AudioSource* source = audio ? audio->PlayYinXiao("Talk/", audioPath, 2) : nullptr;
    audioSource = source;
    if (source && source->clip()) delay = source->clip()->length;
  }
  if (Ui::Label* label = uilabel.Get()) label->text = str;
  callback = std::move(onClosed);
  // Without autoStop nothing is scheduled here, and the bubble stays until Stop or ForceStop is
  // called.
  if (!autoStop) return;
  // At the default speed, 10 units and a tween of 0.3 seconds give 0.2 * 10 + 0.3 = 2.3 seconds.
  // The tween's time is added so that the opening does not eat into the reading time.
  if (delay < 0) delay = speed * static_cast<float>(PublicTool::Utf16Length(str)) + TweenDuration();
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &TalkBubble::AutoStop), delay, {}, gameObject());
}

void TalkBubble::AutoStop(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubble::AutoStop, this, obj);
  Stop(true);
}

void TalkBubble::Stop(bool destroy) {
  VEYRUN_HOTFIX(&TalkBubble::Stop, this, destroy);
  TimeLine* timeline = TimeLine::GetInstance();
  if (destroy) {
    if (Ui::TweenScale* tween = ts.Get()) tween->PlayReverse();
    if (timeline)
      timeline->AddTimeEvent(TimeLineCall::Make(this, &TalkBubble::DestroyStep), TweenDuration(), {}, gameObject());
  } else {
    // With destroy false the object is kept: the tween closes the bubble, the callback runs, and a
    // later Play can open it again.
    if (timeline)
      timeline->AddTimeEvent(TimeLineCall::Make(this, &TalkBubble::CallbackStep), TweenDuration(), {}, gameObject());
    if (Ui::TweenScale* tween = ts.Get()) tween->PlayReverse();
  }
}

void TalkBubble::DestroyStep(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubble::DestroyStep, this, obj);
  Engine::Object::Destroy(gameObject());
  if (callback) {
    // Runs a copy, because the callback may call Play, which assigns a new function to callback
    // while the old one is still executing.
    auto run = callback;
    run();
  }
}

void TalkBubble::CallbackStep(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubble::CallbackStep, this, obj);
  if (callback) {
    auto run = callback;
    run();
  }
}

void TalkBubble::ForceStop() {
  VEYRUN_HOTFIX(&TalkBubble::ForceStop, this);
  if (Engine::AudioSource* source = audioSource.Get(); source && source->isPlaying()) source->Stop();
  // Must come before Stop(true): the removal takes the object's pending calls, and afterwards it
  // would also take the DestroyStep that Stop schedules.
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
  Stop(true);
}

void TalkBubble::OnDestroy() {
  VEYRUN_HOTFIX(&TalkBubble::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
}

}  // namespace Veyrun
