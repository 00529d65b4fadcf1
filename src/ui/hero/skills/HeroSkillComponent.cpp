/*
 * Lays out a hero's skills as a row of HeroSkillBodyCell icons. Create stores the hero and calls
 * ShowView, which pairs the cells with kSlots by index, has each cell draw itself, and then
 * centres the ones that stayed visible. While subscribed, hero updates run the full redraw,
 * whereas role and package updates refresh only the red dot.
 */
#include "ui/hero/skills/HeroSkillComponent.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using C = HeroSkillComponent;

constexpr EventSubscription<C> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &C::UpdateRedpoint},
    {Opcodes::RESPONSE_PACKAGE, &C::UpdateRedpoint},
};

// The cells in strip order: the template's id and the kind passed on.
struct Slot {
  // A pointer to member, so that one loop can read a different id field of the template for each
  // cell.
  int32_t StaticHeroVo::*id;
  int32_t kind;
};
constexpr Slot kSlots[] = {
    {&StaticHeroVo::skillIdPuGong, SkillDisplay::kPuGong},   {&StaticHeroVo::skillIdZhuDong, SkillDisplay::kZhuDong},
    {&StaticHeroVo::skillIdBeiDong1, SkillDisplay::kBeiDong}, {&StaticHeroVo::skillIdBeiDong2, SkillDisplay::kBeiDong},
    {&StaticHeroVo::skillIdShenQi, SkillDisplay::kShenQi},
};

}  // namespace

Prefab::Node HeroSkillComponent::Describe() {
  VEYRUN_HOTFIX(&HeroSkillComponent::Describe);
  using namespace Prefab;
  std::vector<Node> cells;
  // Creates as many cells as kSlots has rows, and in the same order, because ShowView matches them
  // by index. A new slot needs a new cell here.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "cell" + std::to_string(i);
    cells.push_back(std::move(HeroSkillBodyCell::Body(name.c_str()).Add(Script<HeroSkillBodyCell>(), &C::heroSkillBodyCells)));
  }
  return std::move(Node("HeroSkillComponent")
                       .Add(Script<C>())
                       .Children({
                           Node("skillContainer")
                               .Add(Prefab::Widget().Size(0, 100), &C::skillContainer)
                               .Children(std::move(cells)),
                           Node("redpoint").At(260, 40).Add(Sprite().Size(24, 24)).Bind(&C::redpoint).Inactive(),
                       }));
}

void HeroSkillComponent::Start() {
  VEYRUN_HOTFIX(&HeroSkillComponent::Start, this);
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  // Remembered so that a second Start adds no second subscription and OnDestroy removes only an
  // existing one.
  subscribed_ = true;
}

void HeroSkillComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroSkillComponent::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

void HeroSkillComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroSkillComponent::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  // Only a hero without a template is logged; a null hero is accepted silently.
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroSkillComponent: hero " + std::to_string(hero->index) + " has no template " +
                            std::to_string(hero->templateId) + "; the strip stays empty");
  ShowView({});
}

void HeroSkillComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroSkillComponent::ShowView, this, unused);
  HeroVo* hero = heroVo.Get();
  // An inactive strip keeps its hero but draws nothing, so it needs another ShowView once it is
  // visible.
  if (!hero || !gameObject()->activeInHierarchy()) return;
  // Read again on each draw, because hero updates reach this method without passing through
  // Create.
  staticHeroVo = hero->staticHeroVo();
  UITool::Widgets widgets;
  for (size_t i = 0; i < heroSkillBodyCells.size() && i < std::size(kSlots); ++i) {
    HeroSkillBodyCell* cell = heroSkillBodyCells[i].Get();
    if (!cell) continue;
    // Without a template each id becomes 0, which makes the cells hide themselves.
    const int32_t id = staticHeroVo ? staticHeroVo->*kSlots[i].id : 0;
    cell->Create(hero, id, kSlots[i].kind);
    // A cell hidden for a missing row takes no place either.
    if ((i == 0 || id > 0) && cell->gameObject()->activeSelf() && cell->widget) widgets.push_back(cell->widget.Get());
  }
  UpdateRedpoint({});
  UITool::SetWidgetCenter(skillContainer.Get(), widgets, true, kSpace);
}

void HeroSkillComponent::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroSkillComponent::UpdateRedpoint, this, unused);
  const HeroVo* hero = heroVo.Get();
  // With no hero the dot is switched off, not left as it was.
  ShowObject(redpoint, hero && hero->shenqiTip);
}

}  // namespace Veyrun
