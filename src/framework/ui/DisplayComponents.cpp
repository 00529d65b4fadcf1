/*
 * Animates two number displays. TweenNumber derives a time per unit from the span in Create, and
 * Update adds as many units as the elapsed game time covers. RateBar keeps the last value and
 * total; every change passes through Store, which writes the label and returns the fill, and the
 * fill is then tweened or set at once.
 */
#include "framework/ui/DisplayComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Keeps a 64-bit sum within the int32 range instead of letting it wrap.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// --- TweenNumber

TweenNumber* TweenNumber::Begin(Ui::Label* txtLabel, int32_t stNumber, int32_t enNumber) {
  VEYRUN_HOTFIX(&TweenNumber::Begin, txtLabel, stNumber, enNumber);
  if (!txtLabel) return nullptr;
  TweenNumber* tween = txtLabel->gameObject()->GetComponent<TweenNumber>();
  if (!tween) tween = txtLabel->gameObject()->AddComponent<TweenNumber>();
  tween->Create(txtLabel, stNumber, enNumber);
  return tween;
}

void TweenNumber::Create(Ui::Label* txtLabel, int32_t stNumber, int32_t enNumber) {
  VEYRUN_HOTFIX(&TweenNumber::Create, this, txtLabel, stNumber, enNumber);
  txtNumber = txtLabel;
  startNumber = stNumber;
  endNumber = enNumber;
  if (txtLabel) txtLabel->text = std::to_string(stNumber);
  const int64_t span = static_cast<int64_t>(enNumber) - stNumber;
  // Counting from 0 to 100 gives 0.015 s per unit. Equal numbers get an infinite wait, which
  // avoids a division by zero and keeps Update from ever acting.
  cdTime = span == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(1.5 / static_cast<double>(span));
  lastTime = Engine::Time::time();
}

void TweenNumber::Update() {
  VEYRUN_HOTFIX(&TweenNumber::Update, this);
  const float now = Engine::Time::time();
  if (!(now >= lastTime + cdTime)) return;
  if (startNumber < endNumber) {
    // A frame can cover several units: 0.05 s at 0.015 s each adds 3. The count is capped before
    // the cast, because converting a double that does not fit the integer type is undefined.
    const double periods = std::floor(static_cast<double>(now - lastTime) / cdTime);
    const int64_t step = periods >= static_cast<double>(std::numeric_limits<int32_t>::max())
                             ? std::numeric_limits<int32_t>::max()
                             : static_cast<int64_t>(periods);
    // The sum is taken in 64 bits and limited to endNumber, so a long frame cannot overshoot or
    // overflow.
    startNumber = static_cast<int32_t>(std::min<int64_t>(endNumber, static_cast<int64_t>(startNumber) + step));
    if (Ui::Label* label = txtNumber.Get()) label->text = "+" + std::to_string(startNumber);
  }
  lastTime = now;
}

// --- RateBar

float RateBar::Store(int32_t nowValue, int32_t totalValue) {
  VEYRUN_HOTFIX(&RateBar::Store, this, nowValue, totalValue);
  // A total of at least 1 rules out a division by zero; 0 of 0 is shown as "0/1".
  total = std::max(totalValue, 1);
  now = nowValue;
  if (Ui::Label* label = txt.Get()) label->text = std::to_string(now) + "/" + std::to_string(total);
  // Only the fill is clamped: 15 of 10 fills the bar to 1 while the label still reads "15/10".
  return std::clamp(static_cast<float>(static_cast<double>(now) / total), 0.0f, 1.0f);
}

void RateBar::SetFillNow(float fill) {
  VEYRUN_HOTFIX(&RateBar::SetFillNow, this, fill);
  // A tween still running would write over it.
  if (Ui::TweenFill* tween = tf.Get()) tween->SetEnabled(false);
  if (Ui::Sprite* sprite = bar.Get()) sprite->fillAmount = fill;
}

void RateBar::UpdateView(int32_t nowValue, int32_t totalValue) {
  VEYRUN_HOTFIX(&RateBar::UpdateView, this, nowValue, totalValue);
  const float fill = Store(nowValue, totalValue);
  Ui::TweenFill* tween = tf.Get();
  Ui::Sprite* sprite = bar.Get();
  if (nowValue == 0 || !tween || !sprite) {
    SetFillNow(nowValue == 0 ? 0.0f : fill);
    return;
  }
  // Starting from the fill now on screen lets a change in the middle of a tween continue without a
  // jump.
  tween->from = sprite->fillAmount;
  tween->to = fill;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void RateBar::UpdateViewNow(int32_t nowValue, int32_t totalValue) {
  VEYRUN_HOTFIX(&RateBar::UpdateViewNow, this, nowValue, totalValue);
  SetFillNow(Store(nowValue, totalValue));
}

void RateBar::Add(int32_t iValue) {
  VEYRUN_HOTFIX(&RateBar::Add, this, iValue);
  // The stored value may pass the total or drop below zero; only the int32 range limits it.
  UpdateView(Saturate(static_cast<int64_t>(now) + iValue), total);
}

void RateBar::Delete(int32_t iValue) {
  VEYRUN_HOTFIX(&RateBar::Delete, this, iValue);
  UpdateView(Saturate(static_cast<int64_t>(now) - iValue), total);
}

}  // namespace Veyrun
