/*
 * Fills attribute rows from an attribute code and its numbers, taking names and icons from AITool
 * and writing numbers through ShuXingValueText. The single row lays its value out behind its name
 * and opens a description panel when clicked. The delta row stores its input in Create and draws
 * from those fields in ShowView, where the value after the upgrade is the current one plus the
 * delta. Labels, icons and containers that aren't bound are skipped, so a row can be built with
 * fewer parts.
 */
#include "ui/hero/CommonShuXingComponent.h"

#include <cstdio>
#include <cstdlib>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {

std::string ShuXingValueText(double value) {
  // Rounded to 15 significant digits first, so sums such as 0.1 + 0.2 read "0.3".
  char buffer[40];
  // The longest result is a sign, 15 digits, a point and an exponent such as e+308, about 22
  // characters, so 40 leaves room.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return NumberFormat::General(std::strtod(buffer, nullptr));
}

// Only the two labels are bound here. The icon, uiwidget and widgetList stay empty unless a screen
// sets them, and Create then skips the icon and the centring.
Prefab::Node CommonShuXingComponent::Describe() {
  VEYRUN_HOTFIX(&CommonShuXingComponent::Describe);
  using namespace Prefab;
  using C = CommonShuXingComponent;
  return Node("CommonShuXingComponent")
      .Add(Widget().Size(300, 30))
      .Add(BoxCollider())
      .Add(Script<C>())
      .Children({
          Node("txtAtt").At(-150, 0).Add(Label().Size(120, 30).Pivot(Ui::Pivot::Left), &C::txtAtt),
          Node("txtValue").At(-20, 0).Add(Label().Size(120, 30).Pivot(Ui::Pivot::Left), &C::txtValue),
      });
}

void CommonShuXingComponent::OnEnable() {
  VEYRUN_HOTFIX(&CommonShuXingComponent::OnEnable, this);
  // A row can be enabled many times as its screen hides and shows it; the flag limits the binding
  // to the first time.
  if (bound_) return;
  bound_ = true;
  Engine::Ref<CommonShuXingComponent> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (CommonShuXingComponent* row = self.Get()) row->BtnClick(clicked);
  };
}

// Can be called again to reuse the row for another attribute: it overwrites the type, both texts
// and the icon, then redoes the layout. A type's text is put together as attBegin, description,
// descEnd, with valueBegin going in front of the number.
void CommonShuXingComponent::Create(int32_t type, double value, const std::string& descEnd,
                                    const std::string& valueBegin, const std::string& attBegin) {
  VEYRUN_HOTFIX(&CommonShuXingComponent::Create, this, type, value, descEnd, valueBegin, attBegin);
  attType = type;
  Ui::Label* name = txtAtt.Get();
  Ui::Label* shown = txtValue.Get();
  if (name) name->text = attBegin + AITool::GetAttributeDesc(type) + descEnd;
  if (shown) shown->text = valueBegin + ShuXingValueText(value);
  if (name && shown) {
    const Engine::Vector3 at = name->transform()->localPosition();
    const Engine::Vector3 old = shown->transform()->localPosition();
    // The value starts one gap behind the name: x -150, width 120 and space 10 put it at -20,
    // which is also its place in Describe. The width is read after the text is set, which matters
    // for a label that sizes itself to its text.
    shown->transform()->SetLocalPosition({at.x + static_cast<float>(name->width + space), old.y, old.z});
  }
  if (Ui::Sprite* sprite = icon.Get()) sprite->spriteName = AITool::GetAttributeIcon(type);
  if (Ui::Widget* container = uiwidget.Get()) {
    // Centring comes last because it has to see the value label where the step above put it. Dead
    // entries of widgetList are left out.
    UITool::Widgets widgets;
    for (const Engine::Ref<Ui::Widget>& w : widgetList)
      if (Ui::Widget* widget = w.Get()) widgets.push_back(widget);
    UITool::SetWidgetCenter(container, widgets, true, 0);
  }
}

void CommonShuXingComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CommonShuXingComponent::BtnClick, this, btn);
  if (btn != gameObject()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel opens later, so the code is copied now: the panel shows the attribute that was
  // clicked even if the row has been refilled or destroyed by then.
  const int32_t logic = attType;
  ui->CreateAsync(kShuXingDescPanel, [logic](Engine::GameObject* panel) {
    if (!panel) return;
    if (auto* target = panel->GetComponentInChildren<IAttributeDescTarget>(true)) target->Create(logic);
  });
}

// Laid out from left to right as icon, name, current value, arrow, next value. objNext is bound as
// a game object and not as a sprite, since ShowView only switches it on and off.
Prefab::Node CommonShuXingDeltaComponent::Describe() {
  VEYRUN_HOTFIX(&CommonShuXingDeltaComponent::Describe);
  using namespace Prefab;
  using C = CommonShuXingDeltaComponent;
  return Node("CommonShuXingDeltaComponent")
      .Add(Script<C>())
      .Children({
          Node("imgAtt").At(-170, 0).Add(Sprite().Size(30, 30), &C::imgAtt),
          Node("txtAtt").At(-150, 0).Add(Label().Size(100, 30).Pivot(Ui::Pivot::Left), &C::txtAtt),
          Node("txtNow").At(-40, 0).Add(Label().Size(80, 30).Pivot(Ui::Pivot::Left), &C::txtNow),
          Node("objNext").At(50, 0).Add(Sprite().Size(30, 20)).Bind(&C::objNext),
          Node("txtNext").At(70, 0).Add(Label().Size(120, 30).Pivot(Ui::Pivot::Left), &C::txtNext),
      });
}

void CommonShuXingDeltaComponent::Create(const HeroVo* heroVo, const AttributeVo& delta, bool max) {
  VEYRUN_HOTFIX_AS(static_cast<void (CommonShuXingDeltaComponent::*)(const HeroVo*, const AttributeVo&, bool)>(
                       &CommonShuXingDeltaComponent::Create),
                   "CommonShuXingDeltaComponent.Create", this, heroVo, delta, max);
  if (heroVo)
    nowAtt = heroVo->atts;
  else
    nowAtt.clear();
  deltaAtt = delta;
  ifMax = max;
  ShowView();
}

void CommonShuXingDeltaComponent::Create(const std::vector<AttributeVo>& now, const AttributeVo& delta, bool max,
                                         const std::string& prefix) {
  VEYRUN_HOTFIX_AS(static_cast<void (CommonShuXingDeltaComponent::*)(const std::vector<AttributeVo>&,
                                                                     const AttributeVo&, bool, const std::string&)>(
                       &CommonShuXingDeltaComponent::Create),
                   "CommonShuXingDeltaComponent.Create", this, now, delta, max, prefix);
  // List and delta are copied, so the caller's data need not outlive this call and ShowView can be
  // run again on its own.
  nowAtt = now;
  deltaAtt = delta;
  ifMax = max;
  replaceString = prefix;
  ShowView();
}

void CommonShuXingDeltaComponent::ShowView() {
  VEYRUN_HOTFIX(&CommonShuXingDeltaComponent::ShowView, this);
  const int32_t logic = deltaAtt.attLogic;
  if (Ui::Label* name = txtAtt.Get()) name->text = AITool::GetAttributeDesc(logic) + ":";
  if (Ui::Sprite* sprite = imgAtt.Get()) sprite->spriteName = AITool::GetAttributeIcon(logic);
  // An attribute not in the list counts as 0, so a newly gained one reads from 0 to the delta.
  double now = 0;
  for (const AttributeVo& att : nowAtt)
    if (att.attLogic == logic) {
      now = att.attValue;  // the first entry of a code counts
      break;
    }
  const std::string nowText = ShuXingValueText(now);
  // With a current value of 120, a delta of 15 and the prefix "+", the row reads "+120" and
  // "(+135)".
  const std::string nextText = ShuXingValueText(now + deltaAtt.attValue);
  if (Ui::Label* label = txtNow.Get()) label->text = replaceString + nowText;
  Ui::Label* next = txtNext.Get();
  Engine::GameObject* arrow = objNext.Get();
  // At the top level there is no next value, so a fixed text replaces it and the delta is ignored.
  // Both objects are switched on explicitly because an earlier call may have hidden them.
  if (ifMax) {
    if (arrow) arrow->SetActive(true);
    if (next) {
      next->gameObject()->SetActive(true);
      next->text = "(已升满)";
    }
    return;
  }
  if (next) next->text = "(" + replaceString + nextText + ")";
  // The written texts are compared, not the doubles, so a change too small to appear in 15 digits
  // hides the arrow instead of showing the same number twice.
  const bool changes = nowText != nextText;
  if (arrow) arrow->SetActive(changes);
  if (next) next->gameObject()->SetActive(changes);
}

}  // namespace Veyrun
