/*
 * Counts a number from an old value to a new one and then closes the popup. Create sets two
 * real-time deadlines, one for the end of the count and one for closing, and starts loading an
 * effect. FixedUpdate compares the clock with both: it shows CountAt's value up to the first, the
 * exact target up to the second, and then asks for the close. Calling Create again on an open
 * popup restarts all of this.
 */
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Toward zero, saturating where a 64-bit integer ends (the engine's cast leaves that undefined).
int64_t CutToInt64(float value) {
  // Has to come first: comparisons with NaN are false, so it would pass both limits below and
  // reach the cast.
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 9.22337203685477581e18f;  // 2^63
  // The largest 64-bit integer, 2^63 - 1, has no exact float, so the test is against 2^63 itself
  // and includes equality.
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

Prefab::Node HeroZhanLiUpPanel::Describe() {
  VEYRUN_HOTFIX(&HeroZhanLiUpPanel::Describe);
  using namespace Prefab;
  using P = HeroZhanLiUpPanel;
  return Node("HeroZhanLiUpPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroZhanLiUpPanel";
        panel.intPanelId = PANEL_ID::HeroZhanLiUpPanel;
        // Together these give 1.5 s of counting followed by 1.5 s with the final value standing.
        panel.deleteTime = 3;
        panel.stopTime = 1.5f;
      }))
      .Children({
          Node("tsEffect").Bind(&P::tsEffect),
          Node("imgZhanLi").At(-90, 0).Add(Sprite().Size(80, 40)),
          Node("txtZhanLi").At(-40, 0).Add(Label().Size(240, 40).FontSize(32).Pivot(Ui::Pivot::Left), &P::txtZhanLi),
      });
}

void HeroZhanLiUpPanel::Create(int32_t oldZhanLi, int32_t newZhanLi) {
  // Create is overloaded, so the cast is needed to say which of the two is meant.
  VEYRUN_HOTFIX_AS(static_cast<void (HeroZhanLiUpPanel::*)(int32_t, int32_t)>(&HeroZhanLiUpPanel::Create),
                   "HeroZhanLiUpPanel.Create", this, oldZhanLi, newZhanLi);
  Create(static_cast<int64_t>(oldZhanLi), static_cast<int64_t>(newZhanLi));
}

void HeroZhanLiUpPanel::Create(int64_t now, int64_t target) {
  VEYRUN_HOTFIX_AS(static_cast<void (HeroZhanLiUpPanel::*)(int64_t, int64_t)>(&HeroZhanLiUpPanel::Create),
                   "HeroZhanLiUpPanel.Create", this, now, target);
  nowZhanLi = now;
  targetZhanLi = target;
  closing_ = false;
  // Read once, so both deadlines are measured from the same instant.
  const float t0 = Engine::Time::realtimeSinceStartup();
  deleteTargetTime = t0 + deleteTime;
  stopTargetTime = t0 + stopTime;
  if (Ui::Label* text = txtZhanLi.Get()) text->text = std::to_string(now);
  Engine::Transform* holder = tsEffect.Get();
  // Only the effect needs the holder. The deadlines and first text are already set, so the count
  // and the close work without it.
  if (!holder) return;
  // Each rise adds an effect; its handle stays with the popup.
  Engine::Ref<HeroZhanLiUpPanel> self(this);
  Tools::CreateGameObjectAsync2(kEffect, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  // The load may finish after the popup is gone. The handle is
                                  // then released at once, since no panel is left to keep it; a
                                  // load without a handle leaves nothing to store.
                                  if (!handle) return;
                                  if (HeroZhanLiUpPanel* panel = self.Get())
                                    panel->assetHandles.push_back(std::move(handle));
                                  else
                                    handle->Release();
                                });
}

int64_t HeroZhanLiUpPanel::CountAt(float realTime) const {
  VEYRUN_HOTFIX(&HeroZhanLiUpPanel::CountAt, this, realTime);
  // Progress is one minus the share of time left. From 1000 to 2000 with 0.75 s of 1.5 s left, p
  // is 0.5 and the count shows 1500. A falling value works too, as the span is then negative. The
  // clamp keeps the count between the two ends. A stopTime of zero never gets here from
  // FixedUpdate, because the deadline has then already passed.
  const float p = std::clamp(1.0f - (stopTargetTime - realTime) / stopTime, 0.0f, 1.0f);
  // Above 16777216 a float no longer holds every integer, so running values of that size can be
  // slightly off; the final one is not taken from here.
  const float from = static_cast<float>(nowZhanLi);
  const float span = static_cast<float>(targetZhanLi) - from;
  // Two statements: a fused multiply-add would give other digits than the single-precision steps.
  const float part = span * p;
  return CutToInt64(part + from);
}

void HeroZhanLiUpPanel::FixedUpdate() {
  VEYRUN_HOTFIX(&HeroZhanLiUpPanel::FixedUpdate, this);
  const float now = Engine::Time::realtimeSinceStartup();
  // Tested before the label is looked up, so a popup without its label still closes.
  if (now >= deleteTargetTime) {
    // Updates may go on after the close is requested; the flag makes the request happen once,
    // until Create clears it.
    if (closing_) return;
    closing_ = true;
    // Only while the manager holds this popup: a closing one must not close its successor.
    UIManager* ui = UIManager::Instance();
    if (ui && ui->GetPanelByIntId(PANEL_ID::HeroZhanLiUpPanel) == gameObject())
      ui->Destroy(PANEL_ID::HeroZhanLiUpPanel);
    else if (!ui)
      Engine::Object::Destroy(gameObject());
    return;
  }
  Ui::Label* text = txtZhanLi.Get();
  if (!text) return;
  // From the stop time on, the stored integer is written directly, which gives the exact target
  // free of float rounding.
  text->text = std::to_string(now < stopTargetTime ? CountAt(now) : targetZhanLi);
}

}  // namespace Veyrun
