/*
 * Plays a list of toolkit tweens together by passing one operation to each live entry, and works
 * out how long the group lasts. It also holds a tween that changes only y, and a starter that sets
 * up the toolkit's own position tween on an object and plays it at once.
 */
#include "ui/common/tweens/TweenGroup.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void TweenController::Awake() {
  VEYRUN_HOTFIX(&TweenController::Awake, this);
  // An authored 0.5 with a tween of delay 0.2 and length 0.6 gives 0.8. This is worked out once,
  // so tweens added or changed later do not alter the group's length.
  for (const auto& ref : tws)
    if (const Ui::Tweener* t = ref.Get()) duration = std::max(duration, t->delay + t->duration);
}

void TweenController::Each(void (Ui::Tweener::*operation)()) {
  // A copy: an operation may run finish callbacks that change the list.
  auto list = tws;
  // Get is asked at each turn, so an entry that has become null through an earlier tween's
  // callback is skipped.
  for (const auto& ref : list)
    if (Ui::Tweener* t = ref.Get()) (t->*operation)();
}

void TweenController::PlayForward() {
  VEYRUN_HOTFIX(&TweenController::PlayForward, this);
  Each(&Ui::Tweener::PlayForward);
}

void TweenController::PlayReverse() {
  VEYRUN_HOTFIX(&TweenController::PlayReverse, this);
  Each(&Ui::Tweener::PlayReverse);
}

void TweenController::Finish() {
  VEYRUN_HOTFIX(&TweenController::Finish, this);
  Each(&Ui::Tweener::Finish);
}

void TweenController::ResetToBeginning() {
  VEYRUN_HOTFIX(&TweenController::ResetToBeginning, this);
  Each(&Ui::Tweener::ResetToBeginning);
}

Engine::Vector3 TweenPositionY::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

// The toolkit here has no anchors: every rect is moved directly.
void TweenPositionY::SetValue(Engine::Vector3 position) {
  if (worldSpace) {
    transform()->SetPosition(position);
  } else {
    transform()->SetLocalPosition(position);
  }
}

void TweenPositionY::SetCurrentValueToStart() {
  // Read in the same space that SetValue writes, so x and z go back unchanged.
  Engine::Vector3 p = value();
  SetValue({p.x, from, p.z});
}

void TweenPositionY::SetCurrentValueToEnd() {
  Engine::Vector3 p = value();
  SetValue({p.x, to, p.z});
}

void TweenPositionY::OnUpdate(float factor) {
  Engine::Vector3 local = transform()->localPosition();
  Engine::Vector3 next{local.x, from * (1 - factor) + to * factor, local.z};
  if (auto callback = UpdateDelegate) callback(next);
  SetValue(next);
}

Ui::TweenPosition* TweenPositionY::Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos) {
  return Begin(go, duration, pos, false);
}

Ui::TweenPosition* TweenPositionY::Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, bool worldSpace) {
  if (!go) return nullptr;
  auto* tween = go->GetComponent<Ui::TweenPosition>();
  // An existing tween is reused, so a second Begin redirects it. Its fields are therefore set
  // again before playing, including the delay, which could be left over from an earlier use.
  if (!tween) tween = go->AddComponent<Ui::TweenPosition>();
  tween->worldSpace = worldSpace;
  tween->from = worldSpace ? go->transform()->position() : go->transform()->localPosition();
  tween->to = pos;
  tween->duration = duration;
  tween->delay = 0;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (duration <= 0) tween->Finish();
  return tween;
}

}  // namespace Veyrun
