/*
 * Computes bar ratios and starts fill or x-scale tweens on sprites, reusing the tween component a
 * sprite already carries.
 */
#include "ui/battle/bars/BarFill.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

template <class T>
T* TweenOn(Ui::Sprite& sprite) {
  Engine::GameObject* go = sprite.gameObject();
  auto* tween = go->GetComponent<T>();
  return tween ? tween : go->AddComponent<T>();
}

// The rewind makes a reused tween run its whole way again. A duration of 0 or less finishes at
// once, so the bar jumps to its target.
void Play(Ui::Tweener& tween, float duration) {
  tween.duration = duration;
  tween.delay = 0;
  tween.PlayForward();
  tween.ResetToBeginning();
  if (duration <= 0) tween.Finish();
}

}  // namespace

double BarFill::Ratio(int64_t part, int64_t whole) {
  VEYRUN_HOTFIX(&BarFill::Ratio, part, whole);
  if (whole <= 0 || part <= 0) return 0;
  // Divides as doubles, since integer division would give 0 for a partly filled bar: 30 of 120
  // gives 0.25, and 150 of 120 is capped at 1.
  return std::min(static_cast<double>(part) / static_cast<double>(whole), 1.0);
}

Ui::TweenFill* BarFill::Begin(Ui::Sprite* sprite, float duration, float to) {
  VEYRUN_HOTFIX(&BarFill::Begin, sprite, duration, to);
  if (!sprite) return nullptr;
  // Starting from the fill now drawn lets a new change take over from a running tween without a
  // jump.
  const float from = sprite->fillAmount;
  auto* tween = TweenOn<Ui::TweenFill>(*sprite);
  tween->from = from;
  tween->to = to;
  Play(*tween, duration);
  return tween;
}

Ui::TweenScale* BarFill::BeginScaleX(Ui::Sprite* sprite, float duration, float x) {
  VEYRUN_HOTFIX(&BarFill::BeginScaleX, sprite, duration, x);
  if (!sprite) return nullptr;
  const Engine::Vector3 scale = sprite->transform()->localScale();
  auto* tween = TweenOn<Ui::TweenScale>(*sprite);
  tween->from = scale;
  tween->to = {x, scale.y, scale.z};
  Play(*tween, duration);
  return tween;
}

}  // namespace Veyrun
