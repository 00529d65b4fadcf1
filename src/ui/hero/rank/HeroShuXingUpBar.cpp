/*
 * Runs one gain row from its first frame to its removal. Create stores the gain and the owner's
 * two callbacks, then ShowView starts the tweens, writes the text and books two time line events.
 * The first event tells the owner that the row no longer counts as rising, and the second destroys
 * the row's object. OnDestroy is the common end, also when the owner removes the script early, and
 * it reports the loss of the row exactly once.
 */
#include "ui/hero/rank/HeroShuXingUpBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/Payload.h"
#include "base/TimeLine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// The gained amount narrowed to single precision, then written as a double with at most two
// decimals: a fraction the narrowing cannot hold exactly shows two (2.3 reads "2.30", 0.1
// "0.10"), while 2.5 and 1520 read as they are. The float's own shortest text would hide that.
std::string AmountText(float amount) {
  // Widening keeps the float's rounding error visible: 2.3 becomes about 2.29999995, whose long
  // fraction selects the two-decimal form, while 2.5 is exact and stays as it is.
  const double wide = amount;
  std::string text = NumberFormat::General(wide);
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  // An exponent is cut off before the decimals are counted, so in a text such as 1.5E+20 only the
  // 5 counts and the text is returned whole.
  const size_t end = text.find('E', dot);
  std::string fraction = text.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.size() > 2 ? NumberFormat::Fixed(wide, 2) : text;
}

}  // namespace

void HeroTweenAlpha::OnUpdate(float factor) {
  VEYRUN_HOTFIX(&HeroTweenAlpha::OnUpdate, this, factor);
  Ui::Widget* widget = target.Get();
  if (!widget) widget = gameObject()->GetComponent<Ui::Widget>();
  // Linear blend that touches only alpha: from 1 to 0, a factor of 0.25 gives 0.75.
  if (widget) widget->color.a = from + (to - from) * factor;
}

Prefab::Node HeroShuXingUpBar::Describe() {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::Describe);
  using namespace Prefab;
  using B = HeroShuXingUpBar;
  // Rising for 0.8 s, gone after 1.6 s: the last 0.8 s fade out.
  return Node("HeroShuXingUpBar")
      .Add(Widget().Size(400, 44))
      .Add(Script<B>([](B& bar) {
        bar.finishTime = 0.8f;
        bar.destroyTime = 1.6f;
      }))
      .Add(TweenPosition().Duration(8).Paused(), &B::tweenPosition)
      .Add(Script<HeroTweenAlpha>([](HeroTweenAlpha& fade) {
             fade.from = 1;
             fade.to = 0;
             fade.duration = 0.8f;
             fade.delay = 0.8f;
             // Stays off until ShowView plays it, so the delay does not start running before the
             // row is filled in.
             fade.SetEnabled(false);
           }),
           &B::tweenAlpha)
      .Children({
          Node("fitWidgets")
              .Add(Widget().Size(400, 44), &B::fitWidgets)
              .Children({
                  Node("imgIcon").Add(Sprite().Size(36, 36), &B::imgIcon, &B::fitList),
                  Node("txtAtt").Add(Label().Size(300, 36).FontSize(26), &B::txtAtt, &B::fitList),
              }),
      });
}

// The row must already stand at its final start position when this is called, because ShowView
// takes the current local position as the start of the rise.
void HeroShuXingUpBar::Create(const AttributeVo& vo, std::function<void()> disappear, std::function<void()> destroyed,
                              const std::string& prefix) {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::Create, this, vo, disappear, destroyed, prefix);
  attributeVo = vo;
  onDisappear = std::move(disappear);
  onDestroy = std::move(destroyed);
  strAdd = prefix;
  ShowView();
}

void HeroShuXingUpBar::ShowView() {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::ShowView, this);
  if (Ui::TweenPosition* rise = tweenPosition.Get()) {
    const Engine::Vector3 at = transform()->localPosition();
    rise->from = at;
    // The layout spreads this distance over 8 s but the row is destroyed at 1.6 s, so at an even
    // pace it covers about 200 of the 1000 units.
    rise->to = {at.x, at.y + kRise, 0};
    rise->PlayForward();
    rise->ResetToBeginning();
  }
  if (HeroTweenAlpha* fade = tweenAlpha.Get()) {
    fade->PlayForward();
    fade->ResetToBeginning();
  }
  const int32_t code = attributeVo.attLogic;
  if (Ui::Label* text = txtAtt.Get())
    text->text = strAdd + AITool::GetAttributeDesc(code) + "+" + AmountText(static_cast<float>(attributeVo.attValue)) +
                 (AITool::CheckAttributePercent(code) ? "%" : "");
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = AITool::GetAttributeIcon(attributeVo.attLogic);
  // Done after the text and icon are set, so the centring works on the row's final content.
  // Entries whose widget is gone are left out.
  if (Ui::Widget* box = fitWidgets.Get()) {
    UITool::Widgets widgets;
    for (const Engine::Ref<Ui::Widget>& w : fitList)
      if (Ui::Widget* widget = w.Get()) widgets.push_back(widget);
    UITool::SetWidgetCenter(box, widgets, true, 0);
  }
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Both events are booked under the row's object, which is the key OnDestroy uses to cancel
    // them. finishTime has to be the shorter one: a Disappear still pending when the row is
    // destroyed is dropped.
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &HeroShuXingUpBar::Disappear), finishTime, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &HeroShuXingUpBar::DestroyRow), destroyTime, {}, gameObject());
  }
}

void HeroShuXingUpBar::Disappear(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::Disappear, this, unused);
  if (onDisappear) onDisappear();
}

void HeroShuXingUpBar::DestroyRow(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::DestroyRow, this, unused);
  // Destroys the whole object, not just this script; the owner hears of it through OnDestroy.
  Engine::Object::Destroy(gameObject());
}

// When the popup evicts a row it destroys only this script and the object lives on. Removing the
// events here then keeps Disappear and DestroyRow from being called on a dead script. onDisappear
// is dropped uncalled, as the popup has already lowered its rising count for that row.
void HeroShuXingUpBar::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShuXingUpBar::OnDestroy, this);
  // The callbacks may close the popup; they run once.
  std::function<void()> destroyed = std::move(onDestroy);
  onDestroy = nullptr;
  onDisappear = nullptr;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (destroyed) destroyed();
}

}  // namespace Veyrun
