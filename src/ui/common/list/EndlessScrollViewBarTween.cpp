/*
 * Drives a row's enter animation: Awake switches the tweeners off and saves the authored start,
 * Init fits the motion to the row's current position and rewinds, then PlayForward runs it or
 * Finish skips to the end. Init depends on the offset Awake saved.
 */
#include "ui/common/list/EndlessScrollViewBarTween.h"

#include "base/HotFix.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

void EndlessScrollViewBarTween::Awake() {
  VEYRUN_HOTFIX(&EndlessScrollViewBarTween::Awake, this);
  for (const Engine::Ref<Ui::Tweener>& ref : tweens)
    if (Ui::Tweener* t = ref.Get()) t->SetEnabled(false);
  if (Ui::TweenPosition* move = tp.Get()) {
    move->SetEnabled(false);
    // Saved before Init overwrites `from`, so repeated Init calls on a reused row still start from
    // the authored value.
    tpOffset = move->from;
  }
}

void EndlessScrollViewBarTween::Init() {
  VEYRUN_HOTFIX(&EndlessScrollViewBarTween::Init, this);
  if (Ui::TweenPosition* move = tp.Get()) {
    // Read live, so the row must already stand at its resting place.
    Engine::Vector3 rest = transform()->localPosition();
    move->from = rest - tpOffset;
    move->to = rest;
    move->Stop();
    move->ResetToBeginning();
  }
  for (const Engine::Ref<Ui::Tweener>& ref : tweens) {
    if (Ui::Tweener* t = ref.Get()) {
      t->Stop();
      t->ResetToBeginning();
    }
  }
}

void EndlessScrollViewBarTween::PlayForward() {
  VEYRUN_HOTFIX(&EndlessScrollViewBarTween::PlayForward, this);
  if (Ui::TweenPosition* move = tp.Get()) move->PlayForward();
  for (const Engine::Ref<Ui::Tweener>& ref : tweens)
    if (Ui::Tweener* t = ref.Get()) t->PlayForward();
}

void EndlessScrollViewBarTween::Finish() {
  VEYRUN_HOTFIX(&EndlessScrollViewBarTween::Finish, this);
  // Forward comes first, so the end reached is the forward one.
  auto finish = [](Ui::Tweener* t) {
    t->PlayForward();
    t->Finish();
    t->Stop();
  };
  if (Ui::TweenPosition* move = tp.Get()) finish(move);
  for (const Engine::Ref<Ui::Tweener>& ref : tweens)
    if (Ui::Tweener* t = ref.Get()) finish(t);
}

}  // namespace Veyrun
