/*
 * Shows one attribute in a cell and pairs two such cells in a scrolling list row. The row's Create
 * unpacks a ShuXingPair from its payload, passes an attribute or null to each bound cell, then
 * centres the cells that take up room. A cell keeps its own copy of the attribute, and both its
 * drawing and its click work from that copy. A click opens the description panel, which is filled
 * in a callback once the panel has been created.
 */
#include "ui/common/widgets/CommonShuXingCell.h"

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {

void CommonShuXingCell::OnEnable() {
  VEYRUN_HOTFIX(&CommonShuXingCell::OnEnable, this);
  // The click handler is attached on the first enable only; ShowView switches the object off and
  // on, so enabling can recur.
  if (bound_) return;
  bound_ = true;
  Engine::Ref<CommonShuXingCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (CommonShuXingCell* cell = self.Get()) cell->BtnClick(clicked);
  };
}

void CommonShuXingCell::Create(const AttributeVo* attribute, std::string prefix) {
  VEYRUN_HOTFIX(&CommonShuXingCell::Create, this, attribute, prefix);
  // The value is copied, so the pointer only has to stay valid during this call. Null also clears
  // the previous attribute, which matters when a row is filled again with other data.
  if (attribute)
    att = *attribute;
  else
    att.reset();
  replaceStr = std::move(prefix);
  ShowView();
}

void CommonShuXingCell::ShowView() {
  VEYRUN_HOTFIX(&CommonShuXingCell::ShowView, this);
  if (!att) {
    gameObject()->SetActive(false);
    return;
  }
  // Needed because an earlier Create with null may have switched the object off.
  gameObject()->SetActive(true);
  if (Ui::Label* name = txtAtt.Get()) name->text = AITool::GetAttributeDesc(att->attLogic);
  // The prefix, the number and an optional percent sign are joined in that order: with prefix "+",
  // a value formatted as 15 reads "+15%" for a percent attribute and "+15" otherwise.
  if (Ui::Label* value = txtValue.Get())
    value->text = replaceStr + NumberFormat::General(static_cast<float>(att->attValue)) +
                  (AITool::CheckAttributePercent(att->attLogic) ? "%" : "");
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = AITool::GetAttributeIcon(att->attLogic);
  // Comes after both texts are set, so that the centring works on the new texts and not on those
  // of the previous attribute.
  if (Ui::Widget* inside = insideWidget.Get()) UITool::SetWidgetCenter(inside, {txtAtt.Get(), txtValue.Get()}, true, 0);
}

void CommonShuXingCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CommonShuXingCell::BtnClick, this, btn);
  if (btn != gameObject() || !att) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The attribute code and the position are copied now, because the callback may run after this
  // cell has been refilled or destroyed. It captures nothing of the cell itself.
  const int32_t logic = att->attLogic;
  const Engine::Vector3 at = transform()->position();
  ui->CreateAsync(kShuXingDescPanel, [logic, at](Engine::GameObject* panel) {
    if (!panel) return;
    // The panel is reached through an interface, so this code does not depend on its concrete
    // class. Either component may be missing, and that step is then skipped.
    if (auto* target = panel->GetComponentInChildren<IAttributeDescTarget>(true)) target->Create(logic);
    if (auto* base = panel->GetComponent<BasePanel>()) base->SetPosition(at);
  });
}

void CommonShuXingBar::Start() {
  VEYRUN_HOTFIX(&CommonShuXingBar::Start, this);
  EndlessScrollBar::Start();
}

void CommonShuXingBar::OnDestroy() {
  VEYRUN_HOTFIX(&CommonShuXingBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void CommonShuXingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&CommonShuXingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ShuXingPair* pair = data.As<ShuXingPair>();
  if (!pair) {
    Engine::Debug::LogError("CommonShuXingBar.Create: the row's data is not a pair of attributes");
    return;
  }
  // Either cell may be unbound; the loop skips it and still fills the other.
  CommonShuXingCell* cells[2] = {cell0.Get(), cell1.Get()};
  UITool::Widgets layout;
  for (size_t i = 0; i < 2; ++i) {
    CommonShuXingCell* cell = cells[i];
    if (!cell) continue;
    const auto& attribute = (*pair)[i];
    cell->Create(attribute ? &*attribute : nullptr, "+");
    // On later rows a missing attribute keeps its place, so a lone one stays in its column.
    if (index != 0 || attribute)
      if (Ui::Widget* w = cell->widget.Get()) layout.push_back(w);
  }
  if (Ui::Widget* fit = fitWidget.Get()) UITool::SetWidgetCenter(fit, layout, true, 0);
}

namespace {

// `field` says which member of the bar receives the cell's script, so one builder serves both
// columns. The two labels get no position here; ShowView hands them to SetWidgetCenter.
Prefab::Node BarCell(const char* name, float x, Engine::Ref<CommonShuXingCell> CommonShuXingBar::*field) {
  using namespace Prefab;
  using C = CommonShuXingCell;
  return std::move(Node(name)
                       .At(x, 0)
                       .Add(Prefab::Widget().Size(280, 36), &C::widget)
                       .Add(Script<C>(), field)
                       .Children({
                           Node("imgIcon").At(-120, 0).Add(Prefab::Sprite().Size(30, 30), &C::imgIcon),
                           Node("insideWidget")
                               .Add(Prefab::Widget().Size(220, 36), &C::insideWidget)
                               .Children({
                                   Node("txtAtt").Add(Prefab::Label().Size(110, 30), &C::txtAtt),
                                   Node("txtValue").Add(Prefab::Label().Size(110, 30), &C::txtValue),
                               }),
                       }));
}

}  // namespace

Prefab::Node CommonShuXingBar::Describe() {
  VEYRUN_HOTFIX(&CommonShuXingBar::Describe);
  using namespace Prefab;
  using B = CommonShuXingBar;
  // The cells are 280 wide and stand 300 apart, which leaves a gap of 20 between them.
  return Node("HeroCommonAttsBar")
      .Add(Prefab::Widget().Size(600, 40), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({Node("fitWidget")
                     .Add(Prefab::Widget().Size(600, 40), &B::fitWidget)
                     .Children({BarCell("cell0", -150, &B::cell0), BarCell("cell1", 150, &B::cell1)})});
}

}  // namespace Veyrun
