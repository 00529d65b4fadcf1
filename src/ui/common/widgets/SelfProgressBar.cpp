/*
 * Shows a fill bar with evenly spaced step marks that light up once progress reaches them.
 * InitStep rebuilds the marks through stepBuilder and resets the bar to 0, so it has to run before
 * a progress is set. SetProgress and TweenToProgress then pass the same value to each mark, which
 * compares it with its own place on the bar.
 */
#include "ui/common/widgets/SelfProgressBar.h"

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/tools/Tools.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void SelfProgressStepCell::Init(int32_t stepNo, float at, float multiply, const std::string& desc) {
  VEYRUN_HOTFIX(&SelfProgressStepCell::Init, this, stepNo, at, multiply, desc);
  step = stepNo;
  progress = at;
  // Each '^' in desc is replaced by step times multiply: step 3 with multiply 10 turns "^ pts"
  // into "30 pts".
  const std::string value = NumberFormat::General(static_cast<float>(stepNo) * multiply);
  std::string text;
  for (char c : desc)
    if (c == '^')
      text += value;
    else
      text += c;
  if (Ui::Label* lit = txtStep.Get()) lit->text = text;
  if (Ui::Label* unlit = txtStepDisabled.Get()) unlit->text = text;
  SetEnabled(false);
}

void SelfProgressStepCell::SetProgress(float nowProgress) {
  VEYRUN_HOTFIX(&SelfProgressStepCell::SetProgress, this, nowProgress);
  // A mark is lit at exactly its own place: the second of four stands at 0.5 and lights at 0.5.
  SetEnabled(nowProgress >= progress);
}

void SelfProgressStepCell::SetEnabled(bool bl) {
  VEYRUN_HOTFIX(&SelfProgressStepCell::SetEnabled, this, bl);
  if (Engine::GameObject* lit = objEnabled.Get()) lit->SetActive(bl);
  if (Ui::Label* t = txtStep.Get()) t->gameObject()->SetActive(bl);
  if (Ui::Label* t = txtStepDisabled.Get()) t->gameObject()->SetActive(!bl);
}

void SelfProgressBar::Awake() {
  VEYRUN_HOTFIX(&SelfProgressBar::Awake, this);
  if (SelfProgressStepCell* model = templateStepCell.Get()) model->gameObject()->SetActive(false);
}

void SelfProgressBar::InitStep(int32_t allStep, int32_t multiply, const std::string& addString) {
  VEYRUN_HOTFIX(&SelfProgressBar::InitStep, this, allStep, multiply, addString);
  // A count of 0 or less leaves the present marks untouched.
  if (allStep <= 0) return;
  Ui::Widget* box = stepContainer.Get();
  if (!box) return;
  Tools::ClearTransFormChild(box->transform());
  if (SelfProgressStepCell* model = templateStepCell.Get()) model->gameObject()->SetActive(false);
  stepCells.clear();
  for (int32_t i = 1; i <= allStep; ++i) {
    Engine::GameObject* copy = stepBuilder ? stepBuilder(box->transform()) : nullptr;
    auto* cell = copy ? copy->GetComponent<SelfProgressStepCell>() : nullptr;
    // Without a builder, or with a copy that lacks the cell component, the step is left out while
    // the others keep their places.
    if (!cell) continue;
    const float at = static_cast<float>(i) / static_cast<float>(allStep);
    // Four steps on a box 400 wide stand at 100, 200, 300 and 400; the last is at full progress
    // and none stands at 0.
    copy->transform()->SetLocalPosition({at * static_cast<float>(box->width), 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    cell->Init(i, at, static_cast<float>(multiply), addString);
    stepCells.emplace_back(cell);
  }
  SetProgress(0);
}

void SelfProgressBar::SetProgress(float progress) {
  VEYRUN_HOTFIX(&SelfProgressBar::SetProgress, this, progress);
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = progress;
  for (const auto& ref : stepCells)
    if (SelfProgressStepCell* cell = ref.Get()) cell->SetProgress(progress);
}

void SelfProgressBar::TweenToProgress(float progress) {
  VEYRUN_HOTFIX(&SelfProgressBar::TweenToProgress, this, progress);
  if (Ui::TweenFill* tween = tweenFill.Get()) {
    // Starts from the fill now shown, so a new target set halfway through a tween causes no jump.
    tween->from = imgProgress.Get() ? imgProgress.Get()->fillAmount : 0;
    tween->to = progress;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  // The marks take the target at once; they do not wait for the moving fill.
  for (const auto& ref : stepCells)
    if (SelfProgressStepCell* cell = ref.Get()) cell->SetProgress(progress);
}

}  // namespace Veyrun
