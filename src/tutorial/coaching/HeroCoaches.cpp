/*
 * Works out, from the screens open at the moment, the next control to point at for the hero growth
 * coaches. The shared GetNextStep leads from the defeat panel to the heroes tab and a marked hero
 * in the list, then hands over to the coach's own PageStep once the hero screen is open.
 * CheckGuide tells whether a formation hero still passes the coach's test, and the pages ask it
 * again before moving on. StartGuide fills waitHero, which some pages read to decide whether to go
 * on, so it must run before the first step. An empty step means the coach has nothing more to
 * show.
 */
#include "tutorial/coaching/HeroCoaches.h"

#include <algorithm>
#include <array>

#include "base/HotFix.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tutorial/coaching/CoachReads.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/unlock/HeroSystemOpenCards.h"
#include "ui/hero/unlock/HeroSystemOpenPanel.h"

namespace Veyrun {

using namespace CoachReads;

namespace {

// Position of the equipment page in the hero screen's tab group; it is compared with nowIndex and
// also used to pick the tab to tap.
constexpr int32_t kEquipPage = 1;
// Upper bound on the list rows searched for a hero. With three cells to a row, at most nine heroes
// are looked at.
constexpr size_t kScannedRows = 3;

}  // namespace

// ---- the shared road ----

bool BFGHero::CheckGuide() {
  VEYRUN_HOTFIX(&BFGHero::CheckGuide, this);
  // The first hero that passes settles the answer, because Opens does not depend on the hero. An
  // empty formation gives false.
  for (const auto& hero : FormationHeroes())
    if (Passes(*hero)) return Opens();
  return false;
}

// Appends without clearing, so a second call would queue the same heroes twice; Forget removes
// every copy of a hero at once.
void BFGHero::StartGuide() {
  VEYRUN_HOTFIX(&BFGHero::StartGuide, this);
  for (const auto& hero : FormationHeroes())
    if (Passes(*hero)) waitHero.push_back(hero);
}

// The checks run from the outermost screen inwards, and nothing is remembered between calls. If
// the player wanders off, the next call simply resumes from wherever they are now.
CoachStep BFGHero::GetNextStep() {
  VEYRUN_HOTFIX(&BFGHero::GetNextStep, this);
  if (Open(PANEL_ID::BattleFailPanel)) return AtTarget(kDefeatHeroButton, "培养伙伴");
  if (MainTabNow() != kHeroes) return TargetOrClose(kHeroesTab, "点击伙伴");
  HeroPanel* screen = PanelOf<HeroPanel>(PANEL_ID::HeroPanel);
  if (!screen) {
    HeroListPanel* list = PanelOf<HeroListPanel>(PANEL_ID::HeroListPanel);
    EndlessScrollView* rows = list ? list->scrollView.Get() : nullptr;
    if (!rows) return std::nullopt;
    // The view may hold fewer bars than the limit: with 2 bars only 2 rows are read, with 10 only
    // the first 3.
    const size_t count = std::min(rows->bars.size(), kScannedRows);
    for (size_t i = 0; i < count; ++i) {
      auto* bar = dynamic_cast<HeroListBar*>(rows->bars[i].Get());
      if (!bar) continue;
      for (HeroListCell* cell : {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get()})
        if (cell && cell->heroVo && Passes(*cell->heroVo)) return At(cell->gameObject(), "选择伙伴");
    }
    // No cell in the scanned rows passes, so the coach ends here instead of asking the player to
    // scroll.
    return std::nullopt;
  }
  return PageStep(*screen, screen->heroVo);
}

// Matches by address, not by hero data. A null hero removes nothing, since StartGuide queues only
// heroes it has dereferenced; pages may therefore call this before testing their hero.
void BFGHero::Forget(const HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHero::Forget, this, hero);
  std::erase_if(waitHero, [hero](const std::shared_ptr<HeroVo>& h) { return h.get() == hero; });
}

CoachStep BFGHero::NextHero(HeroPanel& screen) {
  VEYRUN_HOTFIX(&BFGHero::NextHero, screen);
  return At(screen.btnRight.Get(), "切换伙伴");
}

CoachStep BFGHero::Tab(HeroPanel& screen, int32_t index, const char* desc) {
  VEYRUN_HOTFIX(&BFGHero::Tab, screen, index, desc);
  SelectGroup* group = screen.selectGroup.Get();
  // An index outside the group gives an empty step instead of reading past the end: index 1 needs
  // at least two tabs.
  if (!group || index < 0 || static_cast<size_t>(index) >= group->selects.size()) return std::nullopt;
  return At(ObjectOf(group->selects[static_cast<size_t>(index)]), desc);
}

bool BFGHero::TabDotShown(HeroPanel& screen, int32_t index) {
  VEYRUN_HOTFIX(&BFGHero::TabDotShown, screen, index);
  // The range test comes first and guards the element access; an index without a dot counts as not
  // shown.
  return index >= 0 && static_cast<size_t>(index) < screen.pagePts.size() &&
         Shown(screen.pagePts[static_cast<size_t>(index)].Get());
}

// ---- rank ----

bool BFGHeroLevel::Passes(const HeroVo& hero) const {
  VEYRUN_HOTFIX(&BFGHeroLevel::Passes, this, hero);
  return hero.weiJieTip;
}

bool BFGHeroLevel::Opens() const {
  VEYRUN_HOTFIX(&BFGHeroLevel::Opens, this);
  return SystemOpen(PANEL_ID::HeroPanel);
}

// Result, confirmation and unlock panels are asked about before the page itself, so while one of
// them is open the step stays on it and the hero's own button is not considered.
CoachStep BFGHeroLevel::PageStep(HeroPanel& screen, HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHeroLevel::PageStep, this, screen, hero);
  if (auto* result = PanelOf<HeroJinJieResultPanel>(PANEL_ID::HeroJinJieResultPanel))
    return At(result->btnSkip.Get(), "");
  if (auto* confirm = PanelOf<HeroJinJieConfirmPanel>(PANEL_ID::HeroJinJieConfirmPanel)) {
    CoachStep step = At(confirm->btnTuPo.Get(), "点击强化");
    // At may give an empty step, and writing through an empty optional is undefined, hence the
    // test before the flag is set.
    if (step) step->checkEventHero = true;
    return step;
  }
  if (auto* unlock = PanelOf<HeroSystemOpenPanel>(PANEL_ID::HeroSystemOpenPanel)) {
    const std::array<HeroSystemOpenCard*, 4> cards = {
        unlock->heroSystemOpenComponent.Get(), unlock->heroSystemOpenEquipComponent.Get(),
        unlock->heroSystemOpenSkillOpenComponent.Get(), unlock->heroSystemOpenSkillUpgradeComponent.Get()};
    // The first shown card in this order wins. An open unlock panel with no shown card ends the
    // coach.
    for (HeroSystemOpenCard* card : cards)
      if (card && Shown(card->gameObject())) return At(card->btnOK.Get(), "点击关闭");
    return std::nullopt;
  }
  HeroShuXingComponent* page = screen.shuXingComponent.Get();
  if (hero && hero->weiJieTip && page && Shown(page->btnTiSheng.Get())) {
    // The hero leaves the queue as soon as the button is pointed at, whether or not the player
    // then presses it.
    Forget(hero);
    return LongPress(page->btnTiSheng.Get(), "长按强化");
  }
  // Reached when this hero has nothing to press. CheckGuide looks at the whole formation again, so
  // the coach goes on only while some hero still has the notice.
  if (!CheckGuide()) return std::nullopt;
  if (Open(PANEL_ID::ItemGetMethodPanel)) return At(FirstCloseOf(PANEL_ID::ItemGetMethodPanel), "点击关闭");
  return NextHero(screen);
}

// ---- equipment ----

bool BFGHeroEquip::Passes(const HeroVo& hero) const {
  VEYRUN_HOTFIX(&BFGHeroEquip::Passes, this, hero);
  return hero.equipTip;
}

bool BFGHeroEquip::Opens() const {
  VEYRUN_HOTFIX(&BFGHeroEquip::Opens, this);
  return SystemOpen(PANEL_ID::EquipPanel);
}

CoachStep BFGHeroEquip::PageStep(HeroPanel& screen, HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHeroEquip::PageStep, this, screen, hero);
  if (screen.nowIndex != kEquipPage) {
    // On another page, a panel lying over the hero screen is closed first; only then is the tab
    // pointed at.
    BasePanel* top = TopPanel();
    if (top && top != &screen) return CloseStep();
    return Tab(screen, kEquipPage, "选择装备");
  }
  if (EquipPanel* equip = PanelOf<EquipPanel>(PANEL_ID::EquipPanel)) {
    if (auto* result = PanelOf<HeroJinJieResultPanel>(PANEL_ID::HeroJinJieResultPanel))
      return At(result->btnSkip.Get(), "");
    if (auto* confirm = PanelOf<HeroEquipJinJieConfirmPanel>(PANEL_ID::HeroEquipJinJieConfirmPanel)) {
      CoachStep step = At(confirm->btnTuPo.Get(), "点击强化");
      if (step) step->checkEventHero = true;
      return step;
    }
    // Only the first three items are considered, and the first one with a visible red point
    // decides. If its button is hidden the coach ends, and later items are not tried.
    for (size_t i = 0; i < std::min<size_t>(equip->equipInfoItemLst.size(), 3); ++i) {
      EquipInfoItem* item = equip->equipInfoItemLst[i].Get();
      if (!item || !ShownInHierarchy(item->redpoint.Get())) continue;
      if (ShownInHierarchy(item->btnShengJi.Get())) return LongPress(item->btnShengJi.Get(), "长按强化");
      return std::nullopt;
    }
    return At(FirstClose(equip), "点击关闭");
  }
  // Runs before the notice is tested, so a hero leaves the queue on reaching this point even when
  // there is no equipment to improve.
  Forget(hero);
  if (hero && hero->equipTip) {
    HeroEquipComponent* page = screen.equipComponent.Get();
    if (!page || page->equipBodyCells.empty()) return std::nullopt;
    // The first body cell serves as the way into the equipment panel; the loop above then finds
    // the marked item there.
    return At(ObjectOf(page->equipBodyCells.front()), "选择装备");
  }
  if (!CheckGuide()) return std::nullopt;
  return NextHero(screen);
}

// ---- artifact ----

bool BFGHeroShenQi::Passes(const HeroVo& hero) const {
  VEYRUN_HOTFIX(&BFGHeroShenQi::Passes, this, hero);
  // The notice alone is not enough: a hero with shenqiTip set but shenqi at 0 is passed over.
  return hero.shenqiTip && hero.shenqi >= 1;
}

CoachStep BFGHeroShenQi::PageStep(HeroPanel& screen, HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHeroShenQi::PageStep, this, screen, hero);
  if (screen.nowIndex != HeroPanel::kShenQiPage) {
    if (TabDotShown(screen, HeroPanel::kShenQiPage) && hero && hero->shenqi >= 1)
      return Tab(screen, HeroPanel::kShenQiPage, "选择神器");
    // Away from the artifact page the queue decides whether to go on. With two heroes queued,
    // reaching the first one's button leaves one, so the arrow to the next hero is offered; after
    // the second the queue is empty and the coach ends.
    if (waitHero.empty()) return std::nullopt;
    return NextHero(screen);
  }
  if (auto* confirm = PanelOf<HeroShenQiJinJieConfirmPanel>(PANEL_ID::HeroShenQiJinJieConfirmPanel)) {
    CoachStep step = At(confirm->btnTuPo.Get(), "点击强化");
    if (step) step->checkEventHero = true;
    return step;
  }
  HeroShenQiComponent* page = screen.shenQiComponent.Get();
  if (page && Shown(page->ptTiSheng.Get())) {
    Forget(hero);
    if (!ShownInHierarchy(page->btnShengJi.Get())) return std::nullopt;
    return LongPress(page->btnShengJie.Get(), "长按强化");
  }
  // On the artifact page itself the heroes' current notices decide, not the queue, so a hero
  // already forgotten can still keep the coach going.
  if (!CheckGuide()) return std::nullopt;
  if (Open(PANEL_ID::ItemGetMethodPanel)) return At(FirstCloseOf(PANEL_ID::ItemGetMethodPanel), "点击关闭");
  return NextHero(screen);
}

// ---- divine rank ----

bool BFGHeroShenGe::Passes(const HeroVo& hero) const {
  VEYRUN_HOTFIX(&BFGHeroShenGe::Passes, this, hero);
  return hero.shouhuxingTip;
}

CoachStep BFGHeroShenGe::PageStep(HeroPanel& screen, HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHeroShenGe::PageStep, this, screen, hero);
  if (screen.nowIndex != HeroPanel::kShenGePage) {
    if (TabDotShown(screen, HeroPanel::kShenGePage)) return Tab(screen, HeroPanel::kShenGePage, "选择神格");
    if (waitHero.empty()) return std::nullopt;
    return NextHero(screen);
  }
  if (auto* confirm = PanelOf<HeroShouHuXingConfirmPanel>(PANEL_ID::HeroShouHuXingConfirmPanel)) {
    // An item panel opened on top of the confirmation is closed before the confirmation gets a
    // step of its own.
    if (Open(PANEL_ID::ItemGetMethodPanel)) return At(FirstCloseOf(PANEL_ID::ItemGetMethodPanel), "点击关闭");
    if (ShownInHierarchy(confirm->btnShengJi.Get())) return LongPress(confirm->btnTuPo.Get(), "长按强化");
    return At(FirstClose(confirm), "点击关闭");
  }
  if (Open(PANEL_ID::HeroShouHuXingTuPoSuccessPanel))
    return At(FirstCloseOf(PANEL_ID::HeroShouHuXingTuPoSuccessPanel), "");
  HeroShouHuXingComponent* page = screen.shenGeComponent.Get();
  if (page && Shown(page->redpoint.Get())) {
    Forget(hero);
    // The level-up button has priority over the breakthrough one. If neither is visible the coach
    // ends, with the hero already off the queue.
    if (ShownInHierarchy(page->btnShengJi.Get())) return At(page->btnShengJi.Get(), "点击强化");
    if (ShownInHierarchy(page->btnTuPo.Get())) return At(page->btnTuPo.Get(), "点击强化");
    return std::nullopt;
  }
  if (!CheckGuide()) return std::nullopt;
  return NextHero(screen);
}

// ---- deification ----

bool BFGHeroShenHua::Passes(const HeroVo& hero) const {
  VEYRUN_HOTFIX(&BFGHeroShenHua::Passes, this, hero);
  return hero.shenhuaTip;
}

// Follows the same pattern as the artifact page: the tab's dot or the queue decides while another
// page is shown, then the confirmation panel, then the page's red point, and last the formation's
// remaining notices.
CoachStep BFGHeroShenHua::PageStep(HeroPanel& screen, HeroVo* hero) {
  VEYRUN_HOTFIX(&BFGHeroShenHua::PageStep, this, screen, hero);
  if (screen.nowIndex != HeroPanel::kShenHuaPage) {
    if (TabDotShown(screen, HeroPanel::kShenHuaPage)) return Tab(screen, HeroPanel::kShenHuaPage, "选择神化");
    if (waitHero.empty()) return std::nullopt;
    return NextHero(screen);
  }
  if (auto* confirm = PanelOf<HeroShenHuaJinJieConfirmPanel>(PANEL_ID::HeroShenHuaJinJieConfirmPanel)) {
    CoachStep step = At(confirm->btnTuPo.Get(), "点击强化");
    if (step) step->checkEventHero = true;
    return step;
  }
  HeroShenHuaComponent* page = screen.shenHuaComponent.Get();
  if (page && Shown(page->redpoint.Get())) {
    Forget(hero);
    // A red point without a visible button ends the coach instead of moving to the next hero.
    if (!ShownInHierarchy(page->btnShengJi.Get())) return std::nullopt;
    return LongPress(page->btnShengJi.Get(), "长按强化");
  }
  if (!CheckGuide()) return std::nullopt;
  if (Open(PANEL_ID::ItemGetMethodPanel)) return At(FirstCloseOf(PANEL_ID::ItemGetMethodPanel), "点击关闭");
  return NextHero(screen);
}

}  // namespace Veyrun
