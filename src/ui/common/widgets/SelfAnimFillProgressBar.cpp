/*
 * Plays a gain as a chain of bar fills driven by the frame centre. Init stores the numbers and
 * callbacks, Play hooks FrameStep and loads the first bar, and FrameStep draws until nextTime,
 * then loads the next bar or ends. nowIndex is advanced as soon as a bar is loaded, so while a bar
 * runs it already points at the one after it. Init has to come before Play, because valid_ starts
 * as false.
 */
#include "ui/common/widgets/SelfAnimFillProgressBar.h"

#include <algorithm>
#include <string>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Adding and removing both build the hook here, so they name the same object and method.
FrameAction Hook(SelfAnimFillProgressBar* bar) { return FrameAction::Make(bar, &SelfAnimFillProgressBar::FrameStep); }

}  // namespace

void SelfAnimFillProgressBar::Init(int64_t start, int64_t add, std::vector<int64_t> maxima,
                                   std::function<void(int32_t)> progress, std::function<void()> finish) {
  VEYRUN_HOTFIX(&SelfAnimFillProgressBar::Init, this, start, add, maxima, progress, finish);
  startNum = start;
  addNum = add;
  maxNums = std::move(maxima);
  onProgress = std::move(progress);
  onFinish = std::move(finish);
  // Each maximum is later a divisor, hence the check for values above 0; an empty list would also
  // make maxNums[0] below invalid.
  valid_ = !maxNums.empty() && std::all_of(maxNums.begin(), maxNums.end(), [](int64_t m) { return m > 0; });
  if (!valid_) {
    Engine::Debug::LogError("SelfAnimFillProgressBar: refused " + std::to_string(maxNums.size()) +
                            " bar maxima (none, or one not above 0)");
    return;
  }
  if (Ui::Sprite* fill = imgProgress.Get())
    fill->fillAmount = static_cast<float>(static_cast<double>(startNum) / static_cast<double>(maxNums[0]));
}

void SelfAnimFillProgressBar::Play() {
  VEYRUN_HOTFIX(&SelfAnimFillProgressBar::Play, this);
  if (!valid_ || nowIndex >= static_cast<int32_t>(maxNums.size())) {
    if (valid_) Engine::Debug::LogError("SelfAnimFillProgressBar: played again after its last bar; finished at once");
    // End still calls onFinish, so a caller that waits for it is not left hanging.
    End();
    return;
  }
  if (FrameCenterManager* d = FrameCenterManager::instance) d->AddListener(gameObject(), Hook(this));
  ResetSingle(startNum);
}

void SelfAnimFillProgressBar::ResetSingle(int64_t from) {
  VEYRUN_HOTFIX(&SelfAnimFillProgressBar::ResetSingle, this, from);
  if (nowIndex < 0 || nowIndex >= static_cast<int32_t>(maxNums.size())) return;
  nowNum = from;
  nowMaxNum = maxNums[static_cast<size_t>(nowIndex)];
  nowToNum = from + addNum;
  // What does not fit is carried to the next bar. Start 80, add 50 and maxima 100 and 200: the
  // first bar runs 80 to 100 and leaves 30, the second runs 0 to 30.
  if (nowToNum > nowMaxNum) {
    nowToNum = nowMaxNum;
    addNum = from + addNum - nowMaxNum;
  }
  // The time is scaled by the share of the bar to be filled: 80 to 100 of 100 at 0.3 s per full
  // bar takes 0.06 s.
  nextTime =
      Engine::Time::time() + eachFillDuration * static_cast<float>(nowToNum - nowNum) / static_cast<float>(nowMaxNum);
  nowIndex += 1;
}

void SelfAnimFillProgressBar::FrameStep() {
  VEYRUN_HOTFIX(&SelfAnimFillProgressBar::FrameStep, this);
  float now = Engine::Time::time();
  if (now < nextTime) {
    float max = static_cast<float>(nowMaxNum);
    float a = static_cast<float>(nowNum) / max;
    float b = static_cast<float>(nowToNum) / max;
    float f =
        eachFillDuration > 0 ? std::clamp((eachFillDuration - (nextTime - now)) / eachFillDuration, 0.0f, 1.0f) : 1.0f;
    float fill = a + f * (b - a);
    if (Ui::Sprite* sprite = imgProgress.Get()) sprite->fillAmount = fill;
    if (Ui::Label* text = txtProgress.Get())
      text->text = std::to_string(static_cast<int64_t>(fill * max)) + "/" + std::to_string(nowMaxNum);
    return;
  }
  if (nowIndex < static_cast<int32_t>(maxNums.size())) {
    // nowIndex is here the count of bars finished, 1 after the first. The local copy keeps the
    // function alive if the callback replaces onProgress.
    if (auto progress = onProgress) progress(nowIndex);
    ResetSingle(0);
    return;
  }
  End();
}

void SelfAnimFillProgressBar::End() {
  // Unhooked before the callback, so no further frame step follows a finished run.
  if (FrameCenterManager* d = FrameCenterManager::instance) d->RemoveListener(gameObject(), Hook(this));
  if (auto finish = onFinish) finish();
}

void SelfAnimFillProgressBar::OnDestroy() {
  VEYRUN_HOTFIX(&SelfAnimFillProgressBar::OnDestroy, this);
  if (FrameCenterManager* d = FrameCenterManager::instance) d->RemoveListener(gameObject(), Hook(this));
}

}  // namespace Veyrun
