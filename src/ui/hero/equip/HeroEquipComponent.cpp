/*
 * Shows the three equipment cells of a hero on one page and keeps them current. Create stores the
 * hero and runs ShowView, which passes the hero to each cell, centres the cells and ends with the
 * red dots. Hero list events repeat the whole redraw, while the other two events go straight to
 * the red dots.
 */
#include "ui/hero/equip/HeroEquipComponent.h"

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/UITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"

namespace Veyrun {
namespace {

using P = HeroEquipComponent;

// Start and OnDestroy pass this same table, so a handler added here is both subscribed and
// unsubscribed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateRedpoint},
    {Opcodes::RESPONSE_PACKAGE, &P::UpdateRedpoint},
};

}  // namespace

Prefab::Node HeroEquipComponent::Describe() {
  VEYRUN_HOTFIX(&HeroEquipComponent::Describe);
  using namespace Prefab;
  return Node("HeroEquipComponent")
      .Add(Script<P>())
      .Children({
          Node("equipWidget")
              .At(0, -300)
              .Add(Prefab::Widget().Size(640, 240), &P::equipWidget)
              .Children({
                  HeroEquipBodyCell::Describe("equipBodyCell0", 1),
                  HeroEquipBodyCell::Describe("equipBodyCell1", 2),
                  HeroEquipBodyCell::Describe("equipBodyCell2", 3),
              }),
      })
      .BindAt("equipWidget/equipBodyCell0", &P::equipBodyCells)
      .BindAt("equipWidget/equipBodyCell1", &P::equipBodyCells)
      .BindAt("equipWidget/equipBodyCell2", &P::equipBodyCells);
}

void HeroEquipComponent::Start() {
  VEYRUN_HOTFIX(&HeroEquipComponent::Start, this);
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  // Set after subscribing and cleared in OnDestroy, so the handlers are not added twice or removed
  // without having been added.
  subscribed_ = true;
}

void HeroEquipComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroEquipComponent::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

// The hero is stored even while the page is inactive, but ShowView then returns without touching
// the cells. Activate the page before this call if it is to be drawn.
void HeroEquipComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroEquipComponent::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  ShowStatic();
  ShowView({});
}

void HeroEquipComponent::ShowStatic() { VEYRUN_HOTFIX(&HeroEquipComponent::ShowStatic, this); }

void HeroEquipComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipComponent::ShowView, this, unused);
  // A hidden page is redrawn by the detail screen's next Create.
  if (!gameObject()->activeSelf()) return;
  UITool::Widgets row;
  for (size_t i = 0; i < equipBodyCells.size(); ++i) {
    HeroEquipBodyCell* cell = equipBodyCells[i].Get();
    if (!cell) continue;
    cell->Create(heroVo);
    // The first two keep their places; the third joins only when it has a row.
    if (i < 2 || cell->staticEquipVo)
      if (Ui::Widget* w = cell->widget.Get()) row.push_back(w);
  }
  if (Ui::Widget* box = equipWidget.Get()) UITool::SetWidgetCenter(box, row, true, 0);
  // Comes last because each cell judges its dot by the hero its own Create has just stored.
  UpdateRedpoint({});
}

// Has no check for a hidden page, unlike ShowView: the cells' dots are updated either way, for the
// hero each cell last received.
void HeroEquipComponent::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipComponent::UpdateRedpoint, this, unused);
  for (const Engine::Ref<HeroEquipBodyCell>& ref : equipBodyCells)
    if (HeroEquipBodyCell* cell = ref.Get()) cell->UpdateRedpoint();
}

void HeroEquipComponent::BtnClick(Engine::GameObject* btn) { VEYRUN_HOTFIX(&HeroEquipComponent::BtnClick, this, btn); }

}  // namespace Veyrun
