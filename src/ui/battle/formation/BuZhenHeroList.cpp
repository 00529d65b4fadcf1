/*
 * Filters and sorts the heroes on offer, packs them into rows of five and hands each row to an
 * endless scroll view, whose row scripts pass the heroes on to their cells. A redraw rebuilds the
 * rows from the stored hero list and the two filter codes, so a change of filter, race limit or
 * sorting ends in ShowView. Taps travel the other way: cell, row callback, ClickHeroCell, then a
 * global event. Placed marks and the sort order both read the edited formation in the shared
 * model, which this code never writes. Start must run before a race limit can take hold.
 */
#include "ui/battle/formation/BuZhenHeroList.h"

#include <algorithm>
#include <cmath>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

constexpr const char* kTipAllyFixed = "当前角色不可下阵";
constexpr float kCellPitch = 130;

// A fixed ally of this battle stands for the hero's template.
bool FixedAlly(const HeroVo& hero) {
  // The match is by template, not by hero index, so if an ally's row names template 7, each owned
  // hero of template 7 counts as fixed. Without the model, the ally data or the table the answer
  // is false, and the hero stays tappable.
  const BuZhenModel* model = BuZhenSteps::Formations();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!model || !model->allyVo || !tables || !tables->staticEnemyShuXingPool) return false;
  for (const EnemyBuZhenVo& unit : model->allyVo->buZhenVos)
    if (const StaticEnemyShuXingVo* row = tables->staticEnemyShuXingPool->GetStaticDataVo(unit.enemyHeroId))
      if (row->heroId == hero.templateId) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BuZhenHeroListCell

bool BuZhenHeroListCell::Placed(const HeroVo& hero) {
  // With no model or no edited formation every hero counts as not placed, so the list still draws,
  // without marks and sorted by the remaining keys.
  VEYRUN_HOTFIX(&BuZhenHeroListCell::Placed, hero);
  const BuZhenModel* model = BuZhenSteps::Formations();
  return model && model->nowTempBuZhenVo && model->nowTempBuZhenVo->GetPosByHero(hero.index);
}

void BuZhenHeroListCell::Start() {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::Start, this);
  // The handler holds a tracked reference and checks it on each click rather than capturing a raw
  // pointer, so a click that arrives when the cell is gone does nothing.
  Engine::Ref<BuZhenHeroListCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (BuZhenHeroListCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void BuZhenHeroListCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::BtnClick, this, btn);
  if (btn != gameObject()) return;
  // This check comes before the callback, so tapping a fixed ally only shows the tip and the
  // formation screen never hears of it. allyUp is the value from the last ShowView.
  if (allyUp) {
    BuZhenSteps::Tip(kTipAllyFixed);
    return;
  }
  if (heroVo && callBack) callBack(Payload::Of(heroVo));
}

void BuZhenHeroListCell::Create(std::shared_ptr<HeroVo> hero, CallBackFunctionWithObject onTap) {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::Create, this, hero, onTap);
  heroVo = std::move(hero);
  callBack = std::move(onTap);
  ShowView();
}

void BuZhenHeroListCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::ShowView, this);
  if (!heroVo) {
    // A cell can be given a hero first and null later. staticHeroVo points at data obtained
    // through the hero, so it is cleared along with allyUp and no state of the previous hero stays
    // behind.
    staticHeroVo = nullptr;
    allyUp = false;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  staticHeroVo = heroVo->staticHeroVo();
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(heroVo.get());
  allyUp = FixedAlly(*heroVo);
  // A fixed ally carries the placed mark even when the edited formation does not hold that hero's
  // index.
  ShowObject(objSelect, Placed(*heroVo) || allyUp);
}

std::vector<Prefab::Node> BuZhenHeroListCell::Parts() {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::Parts);
  using namespace Prefab;
  using C = BuZhenHeroListCell;
  return {
      Node("HeroIcon")
          .Add(Widget().Size(110, 110), &HeroIcon::widget)
          .Add(Script<HeroIcon>(), &C::heroIcon)
          .Children({
              Node("imgColorBg").Add(Sprite().Size(110, 110), &HeroIcon::imgColorBg),
              Node("imgIcon").Add(Texture().Size(100, 100), &HeroIcon::imgIcon),
              Node("txtName").At(0, -40).Add(Label().Size(100, 24), &HeroIcon::txtName),
              Node("txtStar").At(0, 40).Add(Label().Size(100, 24), &HeroIcon::txtStar),
              Node("imgWeiJie")
                  .At(-40, 40)
                  .Add(Sprite().Size(30, 30), &HeroIcon::imgWeiJie)
                  .Children({Node("txtWeiJie").Add(Label().Size(30, 24), &HeroIcon::txtWeiJie)}),
          }),
      Node("objSelect").At(40, -40).Add(Sprite().Size(30, 30)).Bind(&C::objSelect),
  };
}

Prefab::BoxCollider BuZhenHeroListCell::Collider() {
  VEYRUN_HOTFIX(&BuZhenHeroListCell::Collider);
  return Prefab::BoxCollider({120, 120, 0});
}

// ---------------------------------------------------------------------------------------------
// BuZhenHeroListBar

void BuZhenHeroListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&BuZhenHeroListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const BuZhenHeroRow* row = data.As<BuZhenHeroRow>();
  // A wrong payload does not return early: the loop below still runs and gives every cell a null
  // hero, which hides whatever the cells showed before. A short row works the same way: with two
  // heroes, cells 2 to 4 are hidden.
  if (!row) Engine::Debug::LogError("BuZhenHeroListBar: row data that is no row of heroes; the row is empty");
  const Engine::Ref<BuZhenHeroListCell>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (int k = 0; k < BuZhenHeroRow::kPerRow; ++k)
    if (BuZhenHeroListCell* cell = cells[k]->Get())
      cell->Create(row ? row->heroes[k] : nullptr, row ? row->callBack : CallBackFunctionWithObject{});
}

Prefab::Node BuZhenHeroListBar::Row(const std::string& name) {
  VEYRUN_HOTFIX(&BuZhenHeroListBar::Row, name);
  using namespace Prefab;
  return Node(name).Add(Widget().Size(660, 130), &EndlessScrollBar::widget).Add(Script<BuZhenHeroListBar>());
}

float BuZhenHeroListBar::CellX(int i) {
  VEYRUN_HOTFIX(&BuZhenHeroListBar::CellX, i);
  // The integer half of five is 2, which centres the row on cell 2: cells 0 to 4 stand at x =
  // -260, -130, 0, 130 and 260. The pitch of 130 leaves a gap of 10 between the 120 wide
  // colliders.
  return kCellPitch * static_cast<float>(i - BuZhenHeroRow::kPerRow / 2);
}

// ---------------------------------------------------------------------------------------------
// BuZhenHeroList

const char* BuZhenHeroList::RowTemplate(int32_t type) {
  VEYRUN_HOTFIX(&BuZhenHeroList::RowTemplate, type);
  switch (type) {
    case BattleTypeDefine::XUEZHAN:
      return "UI/BuZhenPanel/XueZhanBuZhen/BuZhenHeroListXueZhanBar";
    case BattleTypeDefine::WEIMIANZHANYUXUAN:
      return "UI/BuZhenPanel/WeiMianZhanBuZhen/BuZhenHeroListWeiMianZhanBar";
    case BattleTypeDefine::SHENYUAN:
      return "UI/BuZhenPanel/ShenYuanBuZhen/BuZhenHeroListShenYuanBar";
    case BattleTypeDefine::JINJIESHILIAN:
      return "UI/BuZhenPanel/JinJieShiLianBuZhen/BuZhenHeroJinJieShiLianBar";
    // Every battle type without a case of its own gets the plain row, so a new mode with its own
    // cell class needs a case here.
    default:
      return BuZhenHeroListBar::kPrefabPath;
  }
}

// Stretches the scroll view's clip to the distance between the two marker points, measured in the
// list's own space. It is meant for one run, from Start: a second run would find the old height
// equal to the new one and move the view back to y = 0.
void BuZhenHeroList::Fit() {
  VEYRUN_HOTFIX(&BuZhenHeroList::Fit, this);
  EndlessScrollView* list = scrollView.Get();
  const Engine::Transform* top = topPoint.Get();
  const Engine::Transform* bottom = bottomPoint.Get();
  Ui::Panel* clip = list ? list->panel.Get() : nullptr;
  if (!clip || !top || !bottom) return;
  const Engine::Transform* own = transform();
  const float height =
      std::trunc(own->InverseTransformPoint(top->position()).y - own->InverseTransformPoint(bottom->position()).y);
  Ui::ClipRegion region = clip->baseClipRegion();
  const float old = region.height;
  region.height = height;
  clip->SetBaseClipRegion(region);
  // Half the height difference keeps the top edge in place and lets the clip grow downwards. As
  // authored, the points at 80 and -170 give a height of 250 against the old 200, so the view
  // moves to y = -25 and its top edge stays at 100.
  list->transform()->SetLocalPosition({0, (old - height) / 2, 0});
  list->Resize();
}

void BuZhenHeroList::Start() {
  VEYRUN_HOTFIX(&BuZhenHeroList::Start, this);
  Fit();
  HeroFilter::Bind(this);
  SelfCheckBox* box = checkAll.Get();
  if (box) box->SetSelected(true);
  // Set before the first draw below. Until then ShowView skips the race limit, because the filter
  // controls are not bound yet.
  started_ = true;
  if (limitZhongZu < 0) {
    OnCheck(box);
    if (SelectGroup* races = selectGroupZhongZu.Get()) races->SetIndex(-1);
    if (SelectGroup* classes = selectGroupZhiYe.Get()) classes->SetIndex(-1);
  } else {
    LimitZhongZu();
  }
  ShowTip();
}

void BuZhenHeroList::UpdateView(bool sortNow) {
  VEYRUN_HOTFIX(&BuZhenHeroList::UpdateView, this, sortNow);
  // The flag persists, so later redraws from the filter buttons use it too. Passing false keeps
  // the order the hero list already has, including that of an earlier sort.
  sort = sortNow;
  ShowView();
}

void BuZhenHeroList::ClickHeroCell(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenHeroList::ClickHeroCell, this, obj);
  // Nothing is redrawn here. The marks and the order change only when a later redraw reads the
  // formation again.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, obj);
}

int32_t BuZhenHeroList::SortHero(const HeroVo& h1, const HeroVo& h2) {
  VEYRUN_HOTFIX(&BuZhenHeroList::SortHero, h1, h2);
  const bool up1 = BuZhenHeroListCell::Placed(h1);
  const bool up2 = BuZhenHeroListCell::Placed(h2);
  // Being placed outranks every other key: a placed hero of level 1 comes before an unplaced one
  // of level 50. After that the higher value wins, in the order of the keys below, and a missing
  // table row counts as colour 0.
  if (up1 != up2) return up1 ? -1 : 1;
  const StaticHeroVo* row1 = h1.staticHeroVo();
  const StaticHeroVo* row2 = h2.staticHeroVo();
  const int32_t color1 = row1 ? row1->color : 0;
  const int32_t color2 = row2 ? row2->color : 0;
  const int32_t keys1[] = {color1, h1.level, h1.shouhuxing, h1.xing};
  const int32_t keys2[] = {color2, h2.level, h2.shouhuxing, h2.xing};
  for (size_t i = 0; i < std::size(keys1); ++i)
    if (keys1[i] != keys2[i]) return keys1[i] > keys2[i] ? -1 : 1;
  return 0;
}

void BuZhenHeroList::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&BuZhenHeroList::OnCheck, this, box);
  if (HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) ShowView();
}

void BuZhenHeroList::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenHeroList::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  ShowView();
}

void BuZhenHeroList::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenHeroList::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  ShowView();
}

void BuZhenHeroList::LimitZhongZu() {
  VEYRUN_HOTFIX(&BuZhenHeroList::LimitZhongZu, this);
  // Recorded before the redraw at the end of this method. ShowView calls back into here while the
  // two values differ, so setting it later would make the two call each other without end.
  frozenZhongZu_ = limitZhongZu;
  HeroFilter::Lock(checkAll.Get(), selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), limitZhongZu, nowZhongZu,
                   nowZhiYe);
  OnSelectZongZu(limitZhongZu);
}

void BuZhenHeroList::ShowTip() {
  VEYRUN_HOTFIX(&BuZhenHeroList::ShowTip, this);
  Ui::Label* label = txtTip.Get();
  if (!label) return;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // No role counts as level 0 and gets the first tip. Levels 12 to 21 get the second one, and from
  // 22 on the label is empty.
  const int32_t level = role ? role->level : 0;
  label->text = level < 12 ? kTipSixth : level < 22 ? kTipSeventh : "";
}

std::vector<BuZhenHeroRow> BuZhenHeroList::Rows() const {
  VEYRUN_HOTFIX(&BuZhenHeroList::Rows, this);
  std::vector<BuZhenHeroRow> rows;
  size_t k = 0;
  for (const std::shared_ptr<HeroVo>& hero : heroList) {
    if (!hero) continue;
    if (!HeroFilter::Passes(*hero, nowZhongZu, nowZhiYe)) continue;
    // k counts only the heroes that pass, so filtered ones leave no gaps. A row is opened just
    // before its first hero, which keeps rows.back() valid and gives no rows when nothing passes.
    // Seven passing heroes make two rows, the second with slots 2 to 4 null.
    if (k % BuZhenHeroRow::kPerRow == 0) rows.emplace_back();
    rows.back().heroes[k % BuZhenHeroRow::kPerRow] = hero;
    ++k;
  }
  return rows;
}

void BuZhenHeroList::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroList::ShowView, this);
  // A mode that sets the limit after the list started still gets it (LimitZhongZu redraws).
  if (started_ && limitZhongZu >= 0 && limitZhongZu != frozenZhongZu_) return LimitZhongZu();
  ShowObject(objXianDingZhaoMu, battleType == BattleTypeDefine::XIANDINGZHAOMU);
  if (heroList.empty())
    if (HeroModel* heroes = ModelOf(&ModelSet::heroModel)) heroList = heroes->heros;
  // The comparator below dereferences both pointers, so nulls must go before the sort.
  std::erase(heroList, nullptr);
  if (sort)
    std::sort(heroList.begin(), heroList.end(),
              [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) { return SortHero(*a, *b) < 0; });
  ++views;
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the view and restored after the new rows are in, so a redraw keeps
  // the player's scroll position.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  const std::string path = RowTemplate(battleType);
  std::vector<BuZhenHeroRow> rows = Rows();
  const CallBackFunctionWithObject onTap = CallBackFunctionWithObject::Make(this, &BuZhenHeroList::ClickHeroCell);
  for (BuZhenHeroRow& row : rows) {
    // Rows leaves the callback unset. It has to be filled in before the row is moved into its
    // payload, or taps on its cells would do nothing.
    row.callBack = onTap;
    list->AddChild(path, Payload::Of(std::move(row)));
  }
  list->MoveToOffset(offset);
}

Prefab::Node BuZhenHeroList::Body(Prefab::Node node) {
  VEYRUN_HOTFIX(&BuZhenHeroList::Body, node);
  using namespace Prefab;
  using L = BuZhenHeroList;
  node.Children(HeroFilter::Describe<L>(-360, 160, 110));
  return std::move(node.Children({
      Node("objXianDingZhaoMu").At(300, 160).Add(Sprite().Size(120, 40)).Bind(&L::objXianDingZhaoMu),
      Node("txtTip").At(0, -190).Add(Label().Size(500, 30), &L::txtTip),
      Node("topPoint").At(0, 80).Bind(&L::topPoint),
      Node("bottomPoint").At(0, -170).Bind(&L::bottomPoint),
      Node("scrollView")
          .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
            panel.SetAuthoredDepth(1);
            panel.clipping = Ui::Panel::Clipping::SoftClip;
            // The height of 200 is only the starting value that Fit replaces. Content sits at y =
            // 100, the top edge of this region.
            panel.SetBaseClipRegion({0, 0, 680, 200});
          }))
          .Add(ScrollView())
          .Add(Script<EndlessScrollView>(), &L::scrollView)
          .Children({Node("Content").At(0, 100).Bind(&EndlessScrollView::dragObject)}),
  }));
}

}  // namespace Veyrun
