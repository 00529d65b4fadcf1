/*
 * Builds a temporary hero at its highest levels from a static template and hands it to the display
 * components. Create is the entry point: it stores the template and calls ShowView, which looks up
 * the maximum levels, fills a new HeroVo and passes it to the attribute list and the skill cells,
 * while the header and portrait read the template itself. Start only wires the biography button,
 * so the panel has no hero to show until Create is called. Missing tables lower the affected
 * levels to 0 instead of stopping the display.
 */
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"
#include "ui/hero/rank/HeroShuXingListComponent.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"

namespace Veyrun {
namespace {

using P = DravikCCCHeroInfoPanel;

// The five skill cells: the template's skill and the type each is shown as.
struct SkillCell {
  // A pointer to member, so that one loop can read a different skill field of the template for
  // each cell.
  int32_t StaticHeroVo::*skill;
  int32_t type;
};
// The order is the order of the cells on screen and must match heroSkillBodyCells, since ShowView
// uses one index for both. The first entry is special: its cell is shown even when the template
// has no id for it.
constexpr SkillCell kSkillCells[] = {
    {&StaticHeroVo::skillIdPuGong, 3}, {&StaticHeroVo::skillIdZhuDong, 0}, {&StaticHeroVo::skillIdBeiDong1, 1},
    {&StaticHeroVo::skillIdBeiDong2, 1}, {&StaticHeroVo::skillIdShenQi, 2},
};

// Grades above this one grow artifact, deification and guardian star.
constexpr int32_t kPlainColor = 2;

}  // namespace

Prefab::Node DravikCCCHeroInfoPanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCHeroInfoPanel::Describe);
  using namespace Prefab;
  // Each cell in a holder of its own name; the holder is what a missing skill hides.
  std::vector<Node> named;
  // Holders are made in table order, skill0 to skill4, and each binds its cell into the same
  // vector. That is what lets ShowView pair cell i with entry i.
  for (size_t i = 0; i < std::size(kSkillCells); ++i) {
    Node holder("skill" + std::to_string(i));
    holder.BindAt("HeroSkillBodyCell", &P::heroSkillBodyCells);
    // The cell has to stay a direct child of its holder, because ShowView hides the cell's parent.
    // A node put between the two would be hidden in the holder's place.
    holder.Children({HeroSkillBodyCell::Describe()});
    named.push_back(std::move(holder));
  }
  Node root = std::move(Node("DravikCCCHeroInfoPanel")
                            .Add(Panel(0))
                            .Add(Script<P>([](P& panel) {
                              panel.panelIdString = "DravikCCCHeroInfoPanel";
                              panel.intPanelId = PANEL_ID::DravikCCCHeroInfoPanel;
                            }))
                            .Children({
                                Node("bg").Add(Sprite().Size(640, 1000)).Add(BoxCollider({640, 1000, 0})),
                                Node("BtnClose")
                                    .At(290, 470)
                                    .Add(Sprite().Size(60, 60))
                                    .Add(BoxCollider({60, 60, 0}))
                                    .Add(Button())
                                    .Bind(&BasePanel::btnCloseBgs),
                                HeroStaticInfoComponent::Describe().At(60, 400),
                                BattleResultParts::HeroIconNode("heroIcon", &P::heroIcon).At(-220, 400),
                                HeroShuXingListComponent::Describe().At(0, 20),
                                Node("skillContainer").At(0, -380).Add(Widget().Size(540, 100), &P::skillContainer).Children(
                                    std::move(named)),
                                Node("btnZhuanJi")
                                    .At(220, 300)
                                    .Add(Sprite().Size(120, 50))
                                    .Add(BoxCollider({120, 50, 0}))
                                    .Add(Button())
                                    .Bind(&P::btnZhuanJi),
                            }));
  // These two components describe their own nodes, so their fields are bound afterwards by node
  // name from the finished root. Renaming either node means changing the name here as well.
  root.BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent);
  root.BindAt("HeroShuXingListComponent", &P::heroShuXingListComponent);
  return root;
}

void DravikCCCHeroInfoPanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCHeroInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnZhuanJi.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void DravikCCCHeroInfoPanel::Create(const StaticHeroVo& hero) {
  VEYRUN_HOTFIX(&DravikCCCHeroInfoPanel::Create, this, hero);
  // The template is copied, so the caller's object need not outlive this call. The components
  // receive pointers to this copy, and ShowView reads only the copy, so it must be assigned first.
  staticHeroVo = hero;
  ShowView();
}

void DravikCCCHeroInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&DravikCCCHeroInfoPanel::ShowView, this);
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo& s = staticHeroVo;
  // These stay 0 for plain grades and when the tables are not loaded. A hero of color 2 gets 0 for
  // all three, while one of color 3 gets the highest level each pool offers.
  int32_t shenqi = 0, shenhua = 0, shouhuxing = 0;
  if (s.color > kPlainColor && t) {
    shenqi = t->staticHeroShenQiUpPool ? t->staticHeroShenQiUpPool->GetStaticHeroShenQiMaxLevel() : 0;
    shenhua = t->staticShenHuaPool ? t->staticShenHuaPool->GetStaticShenHuaMaxLevel() : 0;
    shouhuxing = t->staticHeroShouHuXingLevelPool ? t->staticHeroShouHuXingLevelPool->GetStaticShouHuXingMaxLevel() : 0;
  }
  const StaticEquipPool* equip = t ? t->staticEquipPool.get() : nullptr;
  // Without the equipment table each piece counts as level 0, so the hero is still built.
  const auto equipMax = [equip](int32_t id) { return equip ? equip->GetStaticEquipMaxLv(id) : 0; };
  // Every call builds a new hero, so nothing from a previously shown template remains. The member
  // owns it, while the components below are given a raw pointer; it therefore has to be a field
  // and not a local.
  heroVo = std::make_shared<HeroVo>();
  heroVo->InitStaticData(s.id, 0, s.maxLevel, kStar, shenqi, shenhua, shouhuxing, equipMax(s.wuqiId),
                         equipMax(s.yifuId), equipMax(s.shipinId));
  const StaticSkillPool* skills = t ? t->staticSkillPool.get() : nullptr;
  const auto skillMax = [skills](int32_t id) { return skills ? skills->GetMaxLevel(id) : 0; };
  // Only four levels are passed although five cells are drawn; the first cell's skill gets none
  // here. Both Init calls come before any component is handed the hero.
  heroVo->InitStaticSkill(skillMax(s.skillIdZhuDong), skillMax(s.skillIdBeiDong1), skillMax(s.skillIdBeiDong2),
                          skillMax(s.skillIdShenQi));
  if (HeroShuXingListComponent* list = heroShuXingListComponent.Get()) list->Create(heroVo.get(), &staticHeroVo, 0);
  UITool::Widgets shown;
  // Bounded by the shorter of the two lists, so a cell that was not bound cannot cause a read past
  // the end.
  for (size_t i = 0; i < heroSkillBodyCells.size() && i < std::size(kSkillCells); ++i) {
    HeroSkillBodyCell* cell = heroSkillBodyCells[i].Get();
    if (!cell) continue;
    const int32_t id = s.*(kSkillCells[i].skill);
    // An id below 1 means the hero lacks that skill. If the fourth entry's id is 0, its holder is
    // hidden and the other four remain; the first cell ignores this test.
    const bool show = i == 0 || id >= 1;
    cell->gameObject()->transform()->parent()->gameObject()->SetActive(show);
    cell->Create(heroVo.get(), id, kSkillCells[i].type);
    // Hidden cells are left out of the list, so the row is centred over the visible ones alone and
    // has no gap where a skill is missing.
    if (show && cell->widget.Get()) shown.push_back(cell->widget.Get());
  }
  UITool::SetWidgetCenter(skillContainer.Get(), shown, true, kSkillSpace);
  // The header and portrait take the template, not the grown hero, so the levels worked out above
  // do not reach them.
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(&staticHeroVo);
  if (HeroIcon* icon = heroIcon.Get()) icon->CreateStatic(&staticHeroVo);
}

void DravikCCCHeroInfoPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DravikCCCHeroInfoPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnZhuanJi.Get()) return;
  // The biography keeps the table's own row.
  const StaticDataPool* t = StaticDataPool::instance;
  // Looked up again by id because the callback below captures the bare pointer. A pointer to
  // staticHeroVo would be tied to this panel, which may be closed while the biography is still
  // open.
  const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(staticHeroVo.id) : nullptr;
  if (!row) {
    Engine::Debug::LogError("DravikCCCHeroInfoPanel: Config/Hero has no hero " + std::to_string(staticHeroVo.id) +
                            "; no biography to open");
    return;
  }
  // The biography is filled from the callback, which receives the opened panel object. If that
  // object lacks the expected component, the failure is logged and the screen is left as it is.
  BattleResultParts::Open(PANEL_ID::HeroZhuanJiPanel, [row](Engine::GameObject& panel) {
    if (auto* page = panel.GetComponent<HeroZhuanJiPanel>())
      page->Create(row);
    else
      Engine::Debug::LogError("DravikCCCHeroInfoPanel: screen 6 is no biography; it stays empty");
  });
}

}  // namespace Veyrun
