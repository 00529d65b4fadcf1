/*
 * Shows the bonds of a hero in a fixed column of cells. Create looks up the hero's bond row once
 * and keeps it, then ShowView fetches the activated bonds and fills the cells. The same ShowView
 * is the handler for RESPONSE_QINGYI, so a server answer redraws everything from the stored hero
 * and row.
 */
#include "ui/hero/info/HeroQingYiPanel.h"

#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/hero/HeroVo.h"
#include "models/hero/QingYiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/info/HeroQingYiCell.h"

namespace Veyrun {
namespace {

using P = HeroQingYiPanel;

// Start and OnDestroy both use this table, so whatever is subscribed is also unsubscribed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_QINGYI, &P::ShowView},
};

}  // namespace

Prefab::Node HeroQingYiPanel::Describe() {
  VEYRUN_HOTFIX(&HeroQingYiPanel::Describe);
  using namespace Prefab;
  std::vector<Node> rows;
  // The rows stand at y 240, 80, -80 and -240, which leaves 20 units between cells whose
  // background is 140 high.
  for (int i = 0; i < kCells; ++i) {
    std::string name = "cell" + std::to_string(i);
    rows.push_back(std::move(HeroQingYiCell::Describe(name.c_str()).At(0, 240 - i * 160.0f)));
  }
  std::vector<Node> children;
  children.push_back(
      std::move(Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs)));
  children.push_back(std::move(Node("bg").Add(Sprite().Size(1000, 700))));
  children.push_back(std::move(Node("cells").Children(std::move(rows))));
  Node root("HeroQingYiPanel");
  root.Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "HeroQingYiPanel";
    panel.intPanelId = PANEL_ID::HeroQingYiPanel;
  }));
  // Bound in index order, because ShowView gives bond i to cells[i].
  for (int i = 0; i < kCells; ++i) root.BindAt("cells/cell" + std::to_string(i), &P::cells);
  return std::move(root.Children(std::move(children)));
}

// Subscribes only: the base start step is left out on purpose.
void HeroQingYiPanel::Start() {
  VEYRUN_HOTFIX(&HeroQingYiPanel::Start, this);
  // The flag prevents a second subscription and lets OnDestroy skip the removal if Start never
  // ran.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroQingYiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroQingYiPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroQingYiPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroQingYiPanel::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  // Cleared before the lookup, so a hero without a bond row does not keep the bonds of the
  // previous one.
  staticHeroQingYiVo.reset();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroQingYiPool* bonds = tables ? tables->staticHeroQingYiPool.get() : nullptr;
  // The row is kept in a shared pointer because later redraws read it again without another
  // lookup.
  if (hero && bonds) staticHeroQingYiVo = bonds->Hold(bonds->GetStaticDataVo(hero->templateId));
  if (hero && !staticHeroQingYiVo)
    Engine::Debug::Log("HeroQingYiPanel: hero template " + std::to_string(hero->templateId) + " has no bond row");
  ShowStatic();
  ShowView({});
}

void HeroQingYiPanel::ShowStatic() { VEYRUN_HOTFIX(&HeroQingYiPanel::ShowStatic, this); }

void HeroQingYiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroQingYiPanel::ShowView, this, unused);
  HeroVo* hero = heroVo.Get();
  const QingYiModel* activated = ModelOf(&ModelSet::qingYiModel);
  // Fetched anew on each redraw, so bonds activated since the last one are seen.
  qingyiVo = hero && activated ? activated->GetQingYiVo(hero->templateId) : nullptr;
  // Hides all cells before the early return, so a missing hero or bond row leaves none of them
  // visible.
  for (const Engine::Ref<HeroQingYiCell>& cell : cells)
    if (HeroQingYiCell* c = cell.Get()) c->gameObject()->SetActive(false);
  if (!hero || !staticHeroQingYiVo) return;
  const std::vector<StaticHeroQingYiChildVo>& bonds = staticHeroQingYiVo->atts;
  // The shorter list sets the limit: two bonds use two cells, and of six bonds the first four are
  // shown.
  for (size_t i = 0; i < cells.size() && i < bonds.size(); ++i) {
    HeroQingYiCell* cell = cells[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    // The pointer leads into the held row; the cell makes its own copy of the bond.
    cell->Create(hero, qingyiVo, &bonds[i]);
  }
}

}  // namespace Veyrun
