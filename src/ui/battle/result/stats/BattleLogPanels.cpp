/*
 * Shows the fighters of a battle as ranked bars under three statistic tabs, and opens a detail
 * screen for a tapped fighter. The chosen tab is kept in nowType, which filtering, sorting and the
 * maximum all read, so it has to be set before ShowView runs. ShowView collects records from the
 * battle model, sorts them and passes them to a scroll list along with the value the bars are
 * measured against. A BattleLogBar unpacks its row data, draws itself and handles its own tap. The
 * second panel, present only in developer builds, splits the fighters into two lists by camp.
 */
#include "ui/battle/result/stats/BattleLogPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/stats/BattleLogShowDmgPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

namespace {

using BattleLog::SetFill;
using BattleLog::SetText;
using Engine::Debug;

constexpr const char* kMainName = "主角技能";
// The place in this array is the statistic number used throughout: damage dealt is 0, damage taken
// 1, healing 2. A tab button reports it, nowType stores it, and kTabLooks and BattleLog::Value are
// indexed by it, so the orders must stay the same.
constexpr const char* kTabNames[BattleLog::kTabs] = {"输出", "承伤", "治疗"};

// Bar sprite, statistic icon and value colour of each tab.
struct TabLook {
  const char* bar;
  const char* icon;
  // A pointer to member, so the table names which colour field to use and the bar being drawn
  // supplies the colour itself.
  Engine::Color BattleLogBar::*color;
};
constexpr TabLook kTabLooks[BattleLog::kTabs] = {
    {"TY_SHXQ06", "TY_SHXQ03", &BattleLogBar::color1},
    {"TY_SHXQ07", "TY_SHXQ04", &BattleLogBar::color2},
    {"TY_SHXQ05", "TY_SHXQ02", &BattleLogBar::color3},
};

// -1 when `a` goes first: larger keys lead.
template <class T>
int Descending(T a, T b) {
  // Descending(7, 3) is -1, so 7 comes first. Comparing instead of subtracting avoids overflow and
  // the narrowing of a 64-bit difference to int; equal values give 0, so neither leads.
  if (a > b) return -1;
  return a < b ? 1 : 0;
}

// The order comes from the panel's own Sort, which depends on its nowType. Testing for < 0 makes
// equal records compare false both ways, as std::stable_sort requires.
template <class P>
void SortBy(const P& panel, std::vector<BattleRoleInfoPtr>& list) {
  // Stable: equal values keep the model's order.
  std::stable_sort(list.begin(), list.end(),
                   [&panel](const BattleRoleInfoPtr& a, const BattleRoleInfoPtr& b) { return panel.Sort(*a, *b) < 0; });
}

// A tab group reporting to `onSelect`, with `nowType` marked without a callback.
template <class P>
void BindTabs(P& panel) {
  SelectGroup* group = panel.selectGroup.Get();
  if (!group) return;
  Engine::Ref<P> self(&panel);
  // The callback holds a reference it checks on use, so a tab reporting after the panel is gone
  // does nothing.
  group->callBack = [self](int32_t index) {
    if (P* p = self.Get()) p->OnSelect(index);
  };
  // Since this raises no callback, Create has to call ShowView itself to fill the list for the
  // first time.
  group->SetIndex(panel.nowType);
}

// The records of the model, those on the damage-taken tab without the player's main character.
std::vector<BattleRoleInfoPtr> Listed(const BattleModel* model, int32_t type, const char* who) {
  std::vector<BattleRoleInfoPtr> out;
  if (!model) {
    Debug::LogError(std::string(who) + ": no battle model; the list is empty");
    return out;
  }
  // Records are moved out of the list below, which relies on heroInfos() returning a list of its
  // own and not a reference to the one inside the model.
  for (BattleRoleInfoPtr& info : model->heroInfos()) {
    if (!info) continue;
    // Dropping the record here also keeps it out of the maximum, so the remaining bars are
    // measured against each other. The enemy's main character stays in.
    if (type == BattleLog::kTakenTab && info->index == BattleLog::kOwnMainIndex) continue;
    out.push_back(std::move(info));
  }
  return out;
}

// Like the other setters here, this quietly skips a widget that is not bound, so a layout lacking
// one still shows the rest.
void SetColor(const Engine::Ref<Ui::Label>& label, Engine::Color color) {
  if (Ui::Label* l = label.Get()) l->color = color;
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
template <class W>
void ShowWidget(const Engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.Get()) w->gameObject()->SetActive(shown);
}

template <class P>
Prefab::Node Tabs() {
  using namespace Prefab;
  // The buttons are 120 wide and 130 apart, at x 0, 130 and 260 within the group. The index given
  // to each button is the value OnSelect later receives.
  Node tabs = Node("selectGroup").At(-200, 250).Add(Script<SelectGroup>(), &P::selectGroup);
  for (int32_t i = 0; i < BattleLog::kTabs; ++i)
    tabs.Children({Node("tab" + std::to_string(i))
                       .At(130.0f * static_cast<float>(i), 0)
                       .Add(Sprite().Size(120, 50))
                       .Add(Button())
                       .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)
                       .Children({Node("Label").Add(Label(kTabNames[i]).Size(110, 40))})});
  return tabs;
}

// Content is bound to a field of EndlessScrollView, but that script is not added here: the caller
// must add it to the returned node, which also lets it choose the panel field the list is bound
// to.
Prefab::Node List(const char* name, float x, float width) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -20)
                       .Children({Node("Content").Bind(&EndlessScrollView::dragObject)})
                       .Add(Script<Ui::Panel>([width](Ui::Panel& panel) {
                         panel.SetAuthoredDepth(1);
                         panel.clipping = Ui::Panel::Clipping::SoftClip;
                         panel.SetBaseClipRegion({0, 0, width, 440});
                       }))
                       .Add(ScrollView()));
}

// The frame, close button and tabs every log panel has.
template <class P>
Prefab::Node LogPanelFrame(const char* name, int32_t id, float width) {
  using namespace Prefab;
  // The width drives the layout: 600 gives a background 660 wide and a close button at x 310.
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<P>([name, id](P& panel) {
                         panel.panelIdString = name;
                         panel.intPanelId = id;
                       }))
                       .Children({
                           Node("bg").Add(Sprite().Size(width + 60, 620)),
                           Node("btnClose")
                               .At(width / 2 + 10, 290)
                               .Add(Sprite().Size(60, 60))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                       })
                       .Children({Tabs<P>()}));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared steps

int64_t BattleLog::Value(const BattleRoleInfo& info, int32_t type) {
  // A number that is no tab counts as 0 and never reaches GetNumByType, so callers may pass an
  // unchecked type.
  if (type < 0 || type >= kTabs) return 0;
  return info.GetNumByType(type);
}

// Main characters of both sides are told apart by index alone. BattleLogBar relies on this to skip
// the hero table for them.
bool BattleLog::IsMain(const BattleRoleInfo& info) {
  return info.index == kOwnMainIndex || info.index == kEnemyMainIndex;
}

// Missing tables, a missing hero pool and a missing row all end in null with the same log line, so
// callers must test the result. The row is borrowed, not owned by the caller.
const StaticHeroVo* BattleLog::HeroRow(const BattleRoleInfo& info, const char* who) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* row =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(info.heroId) : nullptr;
  if (!row)
    Debug::LogError(std::string(who) + ": hero " + std::to_string(info.heroId) + " of fighter " +
                    std::to_string(info.index) + " has no row in \"Config/Hero\"; no name or portrait");
  return row;
}

void BattleLog::SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void BattleLog::SetFill(const Engine::Ref<Ui::Sprite>& sprite, float fill) {
  if (Ui::Sprite* s = sprite.Get()) s->fillAmount = fill;
}

void BattleLog::LoadPanelTexture(BasePanel* panel, const std::string& path, Engine::Ref<Ui::Texture> target) {
  // The old picture goes before the load starts, so a slow or failed load leaves the texture blank
  // instead of showing the previous hero.
  if (Ui::Texture* texture = target.Get()) texture->mainTexture.clear();
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [target, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = target.Get(); texture && asset) texture->mainTexture = path;
  });
}

float BattleLog::BarFill(int64_t part, int64_t total) {
  // Guards the division; otherwise 50 of 200 gives 0.25. Both numbers are cast before dividing,
  // because integer division would turn that into 0.
  if (total == 0) return 0;
  // A record whose part exceeds its total (or is negative) fills no more than the bar.
  return std::clamp(static_cast<float>(part) / static_cast<float>(total), 0.0f, 1.0f);
}

void BattleLog::FillList(EndlessScrollView* list, const char* rowPath, const std::vector<BattleRoleInfoPtr>& records,
                         int32_t type, int64_t maxNum, int32_t battleType) {
  if (!list) return;
  // Old rows are removed before new ones are added, so changing tabs replaces the list instead of
  // extending it. Init comes last, after the final AddChild.
  list->Remove();
  for (const BattleRoleInfoPtr& record : records)
    list->AddChild(rowPath, Payload::Of(BattleLogRow{type, record, maxNum, battleType}));
  list->Init();
}

// ---------------------------------------------------------------------------------------------
// BattleLogPanel

Prefab::Node BattleLogPanel::Describe() {
  VEYRUN_HOTFIX(&BattleLogPanel::Describe);
  using namespace Prefab;
  using P = BattleLogPanel;
  return std::move(LogPanelFrame<P>("BattleLogPanel", PANEL_ID::BattleLogPanel, 600)
                       .Children({List("scrollView", 0, 600).Add(Script<EndlessScrollView>(), &P::scrollView)}));
}

void BattleLogPanel::Create(std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&BattleLogPanel::Create, this, batModel);
  // Holding the shared pointer keeps the model alive while the panel exists, since each tab change
  // reads the records again.
  battleModel = std::move(batModel);
  BindTabs(*this);
  ShowView();
}

void BattleLogPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&BattleLogPanel::OnSelect, this, index);
  nowType = index;
  ShowView();
}

int BattleLogPanel::Sort(const BattleRoleInfo& a, const BattleRoleInfo& b) const {
  VEYRUN_HOTFIX(&BattleLogPanel::Sort, this, a, b);
  // Damage dealt is weighted by the kill percentage: 1000 at 0.5 counts as 500 and ranks below 600
  // at 1. The first row therefore need not have the largest damage.
  if (nowType == 0)
    return Descending(static_cast<float>(BattleLog::Value(a, 0)) * a.GetKillPercent(),
                      static_cast<float>(BattleLog::Value(b, 0)) * b.GetKillPercent());
  return Descending(BattleLog::Value(a, nowType), BattleLog::Value(b, nowType));
}

void BattleLogPanel::ShowView() {
  VEYRUN_HOTFIX(&BattleLogPanel::ShowView, this);
  shown.clear();
  for (BattleRoleInfoPtr& info : Listed(battleModel.get(), nowType, "BattleLogPanel"))
    if (info->initCamp == BattleLog::kOwnCamp) shown.push_back(std::move(info));
  SortBy(*this, shown);
  // The maximum is searched over all rows and not taken from the first, because the weighted order
  // of the damage tab can put a smaller value on top.
  maxNum = 0;
  for (const BattleRoleInfoPtr& info : shown) maxNum = std::max(maxNum, BattleLog::Value(*info, nowType));
  // The -1 stands in when there is no model; the list is empty then as well, so no row receives
  // it.
  BattleLog::FillList(scrollView.Get(), BattleLogBar::kPrefabPath, shown, nowType, maxNum,
                      battleModel ? battleModel->battleType : -1);
}

// ---------------------------------------------------------------------------------------------
// BattleCeShiLogPanel

#if VEYRUN_DEV_TOOLS

Prefab::Node BattleCeShiLogPanel::Describe() {
  VEYRUN_HOTFIX(&BattleCeShiLogPanel::Describe);
  using namespace Prefab;
  using P = BattleCeShiLogPanel;
  // Two lists 490 wide at x -250 and 250 share the 1000-wide frame, leaving a gap of 10 between
  // them.
  return std::move(LogPanelFrame<P>("BattleCeShiLogPanel", PANEL_ID::BattleCeShiLogPanel, 1000)
                       .Children({
                           List("scrollViewA", -250, 490).Add(Script<EndlessScrollView>(), &P::scrollViewA),
                           List("scrollViewB", 250, 490).Add(Script<EndlessScrollView>(), &P::scrollViewB),
                       }));
}

void BattleCeShiLogPanel::Create(std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&BattleCeShiLogPanel::Create, this, batModel);
  battleModel = std::move(batModel);
  BindTabs(*this);
  ShowView();
}

void BattleCeShiLogPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&BattleCeShiLogPanel::OnSelect, this, index);
  nowType = index;
  ShowView();
}

int BattleCeShiLogPanel::Sort(const BattleRoleInfo& a, const BattleRoleInfo& b) const {
  VEYRUN_HOTFIX(&BattleCeShiLogPanel::Sort, this, a, b);
  // Compares plain values on every tab, without the kill weighting of BattleLogPanel. ShowView
  // depends on this when it takes the first record as the maximum.
  return Descending(BattleLog::Value(a, nowType), BattleLog::Value(b, nowType));
}

void BattleCeShiLogPanel::ShowView() {
  VEYRUN_HOTFIX(&BattleCeShiLogPanel::ShowView, this);
  shownA.clear();
  shownB.clear();
  // Any camp other than the own one goes to the second list, so no listed record is left out.
  for (BattleRoleInfoPtr& info : Listed(battleModel.get(), nowType, "BattleCeShiLogPanel"))
    (info->initCamp == BattleLog::kOwnCamp ? shownA : shownB).push_back(std::move(info));
  const int32_t battleType = battleModel ? battleModel->battleType : -1;
  // The pairs hold pointers so that the loop sorts the panel's own vectors and not copies.
  const std::pair<std::vector<BattleRoleInfoPtr>*, EndlessScrollView*> lists[] = {{&shownA, scrollViewA.Get()},
                                                                                  {&shownB, scrollViewB.Get()}};
  for (const auto& [records, view] : lists) {
    SortBy(*this, *records);
    // After sorting, the first record has the largest value; the empty check is needed because
    // front() on an empty vector is undefined. Each list has its own maximum, so equal bar lengths
    // in the two lists do not mean equal values.
    const int64_t max = records->empty() ? 0 : BattleLog::Value(*records->front(), nowType);
    BattleLog::FillList(view, BattleLogBar::kCeShiPrefabPath, *records, nowType, max, battleType);
  }
}

#endif

// ---------------------------------------------------------------------------------------------
// BattleLogBar

Prefab::Node BattleLogBar::Describe(const char* name) {
  VEYRUN_HOTFIX(&BattleLogBar::Describe, name);
  using namespace Prefab;
  using B = BattleLogBar;
  return Node(name)
      .Add(Widget().Size(480, 90), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("imgColor").At(-190, 0).Add(Sprite().Size(84, 84), &B::imgColor),
          Node("imgIconHero").At(-190, 0).Add(Texture().Size(76, 76), &B::imgIconHero),
          Node("objIconSkill").At(-190, 0).Inactive().Add(Sprite().Size(76, 76)).Bind(&B::objIconSkill),
          Node("txtKill").At(-190, -30).Add(Label().Size(70, 24), &B::txtKill),
          Node("txtName").At(-40, 20).Add(Label().Size(200, 30), &B::txtName),
          Node("imgType").At(-120, -18).Add(Sprite().Size(30, 30), &B::imgType),
          Node("imgBar").At(10, -18).Add(Sprite().Size(220, 18), &B::imgBar),
          Node("txtDamage").At(180, -18).Add(Label().Size(100, 30), &B::txtDamage),
      });
}

void BattleLogBar::Start() {
  VEYRUN_HOTFIX(&BattleLogBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<BattleLogBar> self(this);
  // The whole row is the button, and the checked reference makes a tap on a destroyed row do
  // nothing.
  BindClick(gameObject(), [self](Engine::GameObject* tapped) {
    if (BattleLogBar* bar = self.Get()) bar->CeShiBtnClick(tapped);
  });
}

void BattleLogBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleLogBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  const BattleLogRow* row = obj.As<BattleLogRow>();
  // Fields are assigned only after this check, so roleInfo is never replaced by null here, and
  // ShowView, which dereferences it untested, runs only with a record.
  if (!row || !row->roleInfo) {
    Debug::LogError("BattleLogBar: row data without a fighter record; the row is left as it was");
    return;
  }
  type = row->type;
  roleInfo = row->roleInfo;
  maxNum = row->maxNum;
  battleType = row->battleType;
  ShowView();
}

void BattleLogBar::ShowView() {
  VEYRUN_HOTFIX(&BattleLogBar::ShowView, this);
  const BattleRoleInfo& info = *roleInfo;
  assetHandles.NewShow();
  // Cleared up front because a main character, or a hero without a table row, loads no new icon
  // that would replace the old one.
  if (Ui::Texture* icon = imgIconHero.Get()) icon->mainTexture.clear();
  const bool main = BattleLog::IsMain(info);
  // Main characters are not looked up, since a failed lookup would log an error. That leaves three
  // cases: a main character with fixed name and rarity, a hero drawn from its row, and a hero
  // without a row, shown with a blank name in white.
  const StaticHeroVo* hero = main ? nullptr : BattleLog::HeroRow(info, "BattleLogBar");
  ShowWidget(imgIconHero, !main);
  ShowObject(objIconSkill, main);
  if (main || hero) {
    const int32_t rare = main ? kMainRare : hero->color;
    SetText(txtName, main ? kMainName : hero->name);
    SetColor(txtName, AITool::GetRareColorLight(rare));
    SetSprite(imgColor, AITool::GetRareIcon(rare));
  } else {
    SetText(txtName, "");
    SetColor(txtName, Engine::Color{1, 1, 1, 1});
    SetSprite(imgColor, "");
  }
  if (hero) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), imgIconHero);

  // A fighter without kills has the label hidden, so its old text can stay; three kills read "3杀".
  ShowWidget(txtKill, info.hero_killNum >= 1);
  if (info.hero_killNum >= 1) SetText(txtKill, std::to_string(info.hero_killNum) + "杀");

  if (type >= 0 && type < BattleLog::kTabs) {
    const TabLook& look = kTabLooks[type];
    SetSprite(imgBar, look.bar);
    SetSprite(imgType, look.icon);
    SetColor(txtDamage, this->*look.color);
  } else {
    Debug::LogError("BattleLogBar: statistic " + std::to_string(type) + " is no tab; shown as 0");
  }
  const int64_t value = BattleLog::Value(info, type);
  // A maximum of 0, as when nobody healed, would divide by zero below, so the row shows a plain 0
  // and an empty bar.
  if (maxNum == 0) {
    SetText(txtDamage, "0");
    SetFill(imgBar, 0);
  } else {
    SetText(txtDamage, AITool::ZipNumber(value));
    // With a value of 300 and a maximum of 600 the fill is 0.5 / kBarScale, so the top row reaches
    // 1 / kBarScale. The list's maximum is used here, not a total as in BarFill.
    SetFill(imgBar, static_cast<float>(value) / (static_cast<float>(maxNum) * kBarScale));
  }
}

namespace {

template <class P>
void OpenDetail(int32_t panelId, BattleRoleInfoPtr record) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The screen opens asynchronously, so the callback keeps its own copy of the record pointer and
  // nothing of the row, which may be gone by then. The record must not be null, as both outcomes
  // dereference it.
  ui->CreateAsync(panelId, [panelId, record](Engine::GameObject* go) {
    // Covers both a screen that failed to open and one that opened without the expected detail
    // script.
    P* detail = go ? go->GetComponent<P>() : nullptr;
    if (!detail) {
      Debug::LogError("BattleLogBar: screen " + std::to_string(panelId) + " did not open as a detail; fighter " +
                      std::to_string(record->index) + " is not shown");
      return;
    }
    detail->ShowView(*record);
  });
}

}  // namespace

void BattleLogBar::CeShiBtnClick(Engine::GameObject* tapped) {
  VEYRUN_HOTFIX(&BattleLogBar::CeShiBtnClick, this, tapped);
  // The null test covers a tap on a row that never accepted any data. The player's own main
  // character has no detail, while the enemy's does open one.
  if (!roleInfo || roleInfo->index == BattleLog::kOwnMainIndex) return;
  // The battle type passed down from the panel picks the detail screen; any type other than the
  // test one gets the ordinary screen.
  if (battleType != kCeShiBattleType) {
    OpenDetail<BattleLogShowDmgPanel>(PANEL_ID::BattleLogShowDmgPanel, roleInfo);
    return;
  }
#if VEYRUN_DEV_TOOLS
  OpenDetail<BattleCeShiShowDmgPanel>(PANEL_ID::BattleCeShiShowDmgPanel, roleInfo);
#else
  Debug::LogError("BattleLogBar: a test battle's detail exists only in developer builds");
#endif
}

}  // namespace Veyrun
