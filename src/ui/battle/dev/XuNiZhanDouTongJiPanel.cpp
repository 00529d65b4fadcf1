/*
 * Shows the totals of simulated battles as two scrolling lists, one for each camp, with the best
 * average score on top. The panel's Create sorts the records it is given and adds one payload per
 * hero, holding the record and the camp's highest damage and healing. The list hands each payload
 * to a bar, whose Create unpacks it and whose ShowView looks up the hero's name and icon and draws
 * the numbers. The maxima are shared by a whole list, so bar lengths can be compared between its
 * heroes.
 */
#include "ui/battle/dev/CeShiBalanceRuns.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using BattleLog::BarFill;
using BattleLog::SetFill;
using BattleLog::SetText;

// Gives the clipped scroll area without its list script. The caller has to add EndlessScrollView
// to the same node, because "Content" is bound to that script's dragObject.
Prefab::Node List(const char* name, float x) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -20)
                       .Children({Node("Content").Bind(&EndlessScrollView::dragObject)})
                       .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                         panel.SetAuthoredDepth(1);
                         panel.clipping = Ui::Panel::Clipping::SoftClip;
                         // The clip region is 340 wide, the same as the widget of one bar, so a
                         // bar fills the width of its list.
                         panel.SetBaseClipRegion({0, 0, 340, 900});
                       }))
                       .Add(ScrollView()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XuNiZhanDouTongJiBar

void XuNiZhanDouTongJiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // As gives null when the payload holds another type. The bar then goes on with no record, and
  // ShowView stops before it reads one.
  const XuNiZhanDouTongJiRow* row = data.As<XuNiZhanDouTongJiRow>();
  if (!row) Engine::Debug::LogError("XuNiZhanDouTongJiBar: row data that is no totals row; the row is empty");
  // The record is shared with the payload, not copied, and is const because the bar only reads it.
  dataVo = row ? row->record : nullptr;
  maxDmg = row ? row->maxDmg : 0;
  // A camp that never healed has a maximum of 0, which is no scale for a bar; kNoHealMax stands in
  // for it, also when there is no row.
  maxHeal = row && row->maxHeal != 0 ? row->maxHeal : kNoHealMax;
  ShowView();
}

void XuNiZhanDouTongJiBar::ShowView() {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiBar::ShowView, this);
  // Comes before both early returns, so every showing starts with it, even one without a record or
  // a hero row. OnDestroy makes the same call when the bar goes.
  assets_.NewShow();
  if (!dataVo) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  // The record carries only the hero's id; name and icon come from the hero table.
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(dataVo->heroId) : nullptr;
  if (!hero) {
    Engine::Debug::LogWarning("XuNiZhanDouTongJiBar: hero " + std::to_string(dataVo->heroId) +
                              " has no hero row; the row shows nothing");
    return;
  }
  const HeroCeShiBatDataVo& vo = *dataVo;
  assets_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), imgIconHero);
  SetText(txtName, hero->name);
  SetText(txtFenShu, "平均得分" + std::to_string(vo.fenShu));
  SetText(txtKillNum, "平均杀敌" + NumberFormat::General(vo.heroKill));
  SetText(txtShowDmg, "伤害" + std::to_string(vo.all_Dmg) + "/" + std::to_string(vo.allOT_Dmg));
  SetText(txtShowZhiLiao, "治疗" + std::to_string(vo.all_Heal) + "/" + std::to_string(vo.allOT_Heal));
  // Both damage bars are measured against the same maximum, as both healing bars are against
  // theirs, so the two lengths of a pair can be compared directly.
  SetFill(imgAllOTDmg, BarFill(vo.allOT_Dmg, maxDmg));
  SetFill(imgAllDmg, BarFill(vo.all_Dmg, maxDmg));
  SetFill(imgAllOTZhiLiao, BarFill(vo.allOT_Heal, maxHeal));
  SetFill(imgAllZhiLiao, BarFill(vo.all_Heal, maxHeal));
}

void XuNiZhanDouTongJiBar::OnDestroy() {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiBar::OnDestroy, this);
  assets_.NewShow();
}

Prefab::Node XuNiZhanDouTongJiBar::Describe() {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiBar::Describe);
  using namespace Prefab;
  using B = XuNiZhanDouTongJiBar;
  // The two helpers take a pointer to member, so each line below names a node, its place and the
  // field it fills; labels and bars differ in the field's type, hence one helper for each.
  auto text = [](const char* name, float x, float y, Engine::Ref<Ui::Label> B::*field) {
    return std::move(Node(name).At(x, y).Add(Label().Size(200, 26), field));
  };
  auto bar = [](const char* name, float x, float y, Engine::Ref<Ui::Sprite> B::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 12), field));
  };
  return std::move(Node("XuNiZhanDouTongJiBar")
                       .Add(Widget().Size(340, 150), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("imgIconHero").At(-120, 20).Add(Texture().Size(80, 80), &B::imgIconHero),
                           text("txtName", -120, -45, &B::txtName),
                           text("txtFenShu", 60, 55, &B::txtFenShu),
                           text("txtKillNum", 60, 28, &B::txtKillNum),
                           text("txtShowDmg", 60, 0, &B::txtShowDmg),
                           bar("imgAllOTDmg", 60, -18, &B::imgAllOTDmg),
                           bar("imgAllDmg", 60, -32, &B::imgAllDmg),
                           text("txtShowZhiLiao", 60, -50, &B::txtShowZhiLiao),
                           bar("imgAllOTZhiLiao", 60, -66, &B::imgAllOTZhiLiao),
                           bar("imgAllZhiLiao", 60, -80, &B::imgAllZhiLiao),
                       }));
}

// ---------------------------------------------------------------------------------------------
// XuNiZhanDouTongJiPanel

Prefab::Node XuNiZhanDouTongJiPanel::Describe() {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiPanel::Describe);
  using namespace Prefab;
  using P = XuNiZhanDouTongJiPanel;
  // The two lists are the same node built twice at x = -180 and 180, each bound to its own field
  // that Create fills.
  return std::move(Node("XuNiZhanDouTongJiPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "XuNiZhanDouTongJiPanel";
                         panel.intPanelId = PANEL_ID::XuNiZhanDouTongJiPanel;
                       }))
                       .Children({
                           Node("btnLeave").At(300, 560).Add(Sprite().Size(120, 56)).Add(Button()).Bind(&P::btnLeave),
                           List("scrollViewA", -180).Add(Script<EndlessScrollView>(), &P::scrollViewA),
                           List("scrollViewB", 180).Add(Script<EndlessScrollView>(), &P::scrollViewB),
                       }));
}

void XuNiZhanDouTongJiPanel::Start() {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a reference that it resolves at the time of the click, so a panel
  // destroyed by then is left alone.
  Engine::Ref<XuNiZhanDouTongJiPanel> self(this);
  if (Engine::GameObject* leave = btnLeave.Get())
    BindClick(leave, [self](Engine::GameObject*) {
      if (XuNiZhanDouTongJiPanel* panel = self.Get()) ClosePanel(panel);
    });
}

// Orders by average score, highest first: 80 against 60 gives -1 and puts the 80 in front. Equal
// scores give 0, which leaves their order to the stable sort in Create.
int32_t XuNiZhanDouTongJiPanel::Sort(const HeroCeShiBatDataVo& a, const HeroCeShiBatDataVo& b) {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiPanel::Sort, a, b);
  if (a.fenShu == b.fenShu) return 0;
  return a.fenShu > b.fenShu ? -1 : 1;
}

// Takes the records by value, so sorting reorders this call's own copies and the caller's lists
// keep their order.
void XuNiZhanDouTongJiPanel::Create(std::vector<HeroCeShiBatDataVo> batCamp1Roles,
                                    std::vector<HeroCeShiBatDataVo> batCamp2Roles, int64_t maxDmg1, int64_t maxDmg2,
                                    int64_t maxHeal1, int64_t maxHeal2) {
  VEYRUN_HOTFIX(&XuNiZhanDouTongJiPanel::Create, this, batCamp1Roles, batCamp2Roles, maxDmg1, maxDmg2, maxHeal1,
                maxHeal2);
  auto fill = [](EndlessScrollView* list, std::vector<HeroCeShiBatDataVo>& roles, int64_t maxDmg, int64_t maxHeal) {
    // Stable: equal scores keep their fighter order.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return Sort(a, b) < 0; });
    if (!list) return;
    // Empties the list first, so a second Create replaces the rows instead of adding to them. Init
    // comes last, once all the rows have been added.
    list->Remove();
    // Each record is copied into a shared pointer of its own, because the vector ends with this
    // call while the payloads stay with the list.
    for (HeroCeShiBatDataVo& role : roles)
      list->AddChild(
          XuNiZhanDouTongJiBar::kPrefabPath,
          Payload::Of(XuNiZhanDouTongJiRow{std::make_shared<const HeroCeShiBatDataVo>(role), maxDmg, maxHeal}));
    list->Init();
  };
  fill(scrollViewA.Get(), batCamp1Roles, maxDmg1, maxHeal1);
  fill(scrollViewB.Get(), batCamp2Roles, maxDmg2, maxHeal2);
}

}  // namespace Veyrun

#endif
