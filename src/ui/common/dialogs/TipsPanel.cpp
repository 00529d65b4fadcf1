/*
 * Shows a toast that removes itself. `Create` sets the line and fits the backdrop to it, `Start`
 * books the removal and starts the rise, and `OnDestroy` withdraws the booking in case the toast
 * goes earlier.
 */
#include "ui/common/dialogs/TipsPanel.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

std::string TipsPanel::GetTipsString(int32_t id, const std::string& desc) {
  VEYRUN_HOTFIX(&TipsPanel::GetTipsString, id, desc);
  return id == TipsId::SHOP_SUCCESS ? "购买成功" : desc;
}

void TipsPanel::Create(const std::string& desc) {
  VEYRUN_HOTFIX(&TipsPanel::Create, this, desc);
  if (!txtDesc) return;
  txtDesc->text = desc;
  // A line printed 240 wide gives a backdrop of 360.
  if (spBg) spBg->width = txtDesc->printedWidth() + kPadding;
}

void TipsPanel::Start() {
  VEYRUN_HOTFIX(&TipsPanel::Start, this);
  // The lifetime runs from `Start`, not from `Create`. Without a timeline the engine's delayed
  // destroy takes over with the same delay.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &TipsPanel::DestroyPanel), waitTime, {}, gameObject());
  else
    Engine::Object::Destroy(gameObject(), waitTime);
  if (Ui::TweenPosition* tween = tp.Get()) {
    tween->duration = kRiseTime;
    // The rise starts from wherever the toast stands when `Start` runs, so a position given
    // earlier is kept: y 200 rises to 350. With the default `waitTime` of 3 it then rests for half
    // a second.
    tween->from = transform()->localPosition();
    tween->to = tween->from + Engine::Vector3{0, kRiseHeight, 0};
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void TipsPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TipsPanel::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &TipsPanel::DestroyPanel));
}

void TipsPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&TipsPanel::DestroyPanel, this, obj);
  Engine::Object::Destroy(gameObject());
}

Prefab::Node TipsPanel::Describe() {
  VEYRUN_HOTFIX(&TipsPanel::Describe);
  using namespace Prefab;
  return Node("TipsPanel")
      .Add(Panel(0))
      .Add(Script<TipsPanel>())
      .Add(TweenPosition().Duration(kRiseTime).Paused(), &TipsPanel::tp)
      .Children({
          Node("bg").Add(Sprite().Size(100, 50), &TipsPanel::spBg),
          // Never wrapped: the backdrop follows the printed line.
          Node("lbDesc").Add(
              Script<Ui::Label>([](Ui::Label& label) { label.overflowMethod = Ui::Label::Overflow::ResizeFreely; }),
              &TipsPanel::txtDesc),
      });
}

}  // namespace Veyrun
