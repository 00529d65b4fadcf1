/*
 * Lists the goods of one shop on two pages: plain items cut into rows, and exhibits grouped by
 * their set behind a filter. Start fits the lists, subscribes and connects the tabs; from then on
 * a tab change or a shop response rebuilds the lists from the static table. The selected page, the
 * selected filter and the scroll-to-top flag are fields, and the last two have to be set before a
 * rebuild, which reads them. ShopGoods is the common source of both pages, and IsExhibit divides
 * it between them.
 */
#include "features/economy/shop/ShopDaTiePanel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ShopDefine.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopCell.h"
#include "features/economy/shop/ShopChenLiePinRows.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun {
namespace {

using P = ShopDaTiePanel;

// Used for both subscribing and unsubscribing, so an entry added here is also removed again.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_SHOP, &P::OnShop},
    {Opcodes::RESPONSE_ROLE_INFO, &P::OnRoleInfo},
};

// The filter tabs: every category, then the sort categories of the sets.
constexpr const char* kFilterCaptions[] = {"全部", "一", "二", "三", "四"};

// The shop's goods in table order, without those priced in a currency the shops do not know.
std::vector<const StaticShopVo*> ShopGoods() {
  const StaticDataPool* t = StaticDataPool::instance;
  std::vector<const StaticShopVo*> goods;
  // A missing table is logged and gives an empty list, so a rebuild empties the pages rather than
  // leaving old rows.
  if (!t || !t->staticShopPool) {
    Engine::Debug::LogError("ShopDaTiePanel: no shop table; the smithing-coin shop lists nothing");
    return goods;
  }
  for (const StaticShopVo* good : t->staticShopPool->GetStaticDataVoByType(ShopDefine::DATIEShop)) {
    if (ShopDefine::IsShopCurrency(good->costType)) {
      goods.push_back(good);
      continue;
    }
    Engine::Debug::LogError("ShopDaTiePanel: Config/Shop good " + std::to_string(good->id) + " has cost type " +
                            std::to_string(good->costType) + ", no shop currency; not listed");
  }
  return goods;
}

// The item page takes the goods that fail this and the exhibit page looks only at those that pass,
// so no good is on both.
bool IsExhibit(const StaticShopVo& good) { return good.item.itemType == DropItem::kExhibitType; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// ShopDaTieItemBar

Prefab::Node ShopDaTieItemBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShopDaTieItemBar::Describe, name);
  using namespace Prefab;
  using B = ShopDaTieItemBar;
  Engine::Ref<ShopCell> B::*cells[] = {&B::shopCell0, &B::shopCell1, &B::shopCell2, &B::shopCell3};
  Node bar(name);
  bar.Add(Script<B>());
  std::vector<Node> children;
  for (int i = 0; i < kCells; ++i) {
    const std::string cell = "shopCell" + std::to_string(i);
    // Spaced 160 apart around the middle: -240, -80, 80 and 240. The name doubles as the path for
    // BindAt below, so both have to use the same string.
    children.push_back(ShopCell::Describe(cell).At(160.0f * (static_cast<float>(i) - 1.5f), 0));
    bar.BindAt(cell, cells[i]);
  }
  bar.Children(std::move(children));
  return bar;
}

void ShopDaTieItemBar::Create(int32_t type, const std::vector<const StaticShopVo*>& shopList) {
  VEYRUN_HOTFIX(&ShopDaTieItemBar::Create, this, type, shopList);
  const Engine::Ref<ShopCell>* cells[] = {&shopCell0, &shopCell1, &shopCell2, &shopCell3};
  // Cells past the end of the list get null and hide: three goods leave the fourth cell empty.
  // Goods past the fourth are not shown.
  for (size_t i = 0; i < std::size(cells); ++i)
    if (ShopCell* cell = cells[i]->Get()) cell->Create(type, i < shopList.size() ? shopList[i] : nullptr);
}

// ---------------------------------------------------------------------------------------------
// ShopDaTiePanel

Prefab::Node ShopDaTiePanel::Describe() {
  VEYRUN_HOTFIX(&ShopDaTiePanel::Describe);
  using namespace Prefab;
  std::vector<Node> filters;
  // The index given to a tab is the value OnSelect later compares with a set's sort category, so
  // the order of the captions matters. The tabs stand at -260, -130, 0, 130 and 260.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kFilterCaptions)); ++i)
    filters.push_back(
        SelectTabNode("btn" + std::to_string(i), i, -260.0f + 130.0f * static_cast<float>(i), "", kFilterCaptions[i]));
  return Node("ShopDaTiePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShopDaTiePanel";
        panel.intPanelId = PANEL_ID::ShopDaTiePanel;
      }))
      .BindAt("groupItem/scrollViewItem", &P::scrollViewItem)
      .BindAt("groupChenLiePin/scrollView", &P::scrollView)
      .BindAt("groupItem/shopBar", &P::shopBar)
      .Children({
          Node("BtnClose").At(300, 580).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroupType")
              .At(0, 520)
              .Add(Script<SelectGroup>(), &P::selectGroupType)
              .Children({
                  SelectTabNode("btnItem", 0, -90, "", "道具"),
                  SelectTabNode("btnChenLiePin", 1, 90, "", "陈列品"),
              }),
          Node("groupItem")
              .Bind(&P::groupItem)
              .Children({
                  Node("topPoint").At(0, 460).Bind(&P::topPointItem),
                  Node("btmPoint").At(0, -600).Bind(&P::btmPointItem),
                  EndlessListNode("scrollViewItem", 680, 1060),
                  ShopDaTieItemBar::Describe("shopBar").Inactive(),
              }),
          Node("groupChenLiePin")
              .Bind(&P::groupChenLiePin)
              .Children({
                  Node("selectGroup")
                      .At(0, 450)
                      .Add(Script<SelectGroup>(), &P::selectGroup)
                      .Children(std::move(filters)),
                  Node("topPoint").At(0, 400).Bind(&P::topPoint),
                  Node("btmPoint").At(0, -600).Bind(&P::btmPoint),
                  EndlessListNode("scrollView", 680, 1000),
              }),
      });
}

void ShopDaTiePanel::InitType(int32_t nowSelect_) {
  VEYRUN_HOTFIX(&ShopDaTiePanel::InitType, this, nowSelect_);
  // Only stored: Start applies it to the filter tab and the list, so it has to come before Start.
  // It picks the filter, not the page.
  nowSelect = nowSelect_;
}

void ShopDaTiePanel::Start() {
  VEYRUN_HOTFIX(&ShopDaTiePanel::Start, this);
  BasePanel::Start();
  const float notch = static_cast<float>(NotichFit::GetHeight());
  ShopGoodLook::FitList(scrollViewItem.Get(), topPointItem.Get(), btmPointItem.Get(), notch);
  ShopGoodLook::FitList(scrollView.Get(), topPoint.Get(), btmPoint.Get(), notch);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  // The tab groups keep these callbacks, so they hold a Ref and check it instead of relying on the
  // panel's lifetime.
  Engine::Ref<P> self(this);
  if (SelectGroup* filter = selectGroup.Get()) {
    filter->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    filter->SetIndex(nowSelect);
  }
  // Called directly as well, so the filter is applied even when there is no tab group to report
  // it.
  OnSelect(nowSelect);
  if (SelectGroup* pages = selectGroupType.Get()) {
    pages->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelectType(index);
    };
    pages->SetIndex(nowtype);
  }
  // Shows one group and hides the other, whichever the layout left active.
  OnSelectType(nowtype);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void ShopDaTiePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShopDaTiePanel::OnDestroy, this);
  // A panel destroyed before Start has neither subscriptions nor a hide event to undo, so it sends
  // no unmatched false.
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  }
  BasePanel::OnDestroy();
}

void ShopDaTiePanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ShopDaTiePanel::OnSelect, this, index);
  nowSelect = index;
  // Raised only for this rebuild: a new filter starts its list at the top, while a shop response
  // later rebuilds with the flag down.
  moveToTop = true;
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
  ShowChenLiePinList();
  moveToTop = false;
}

void ShopDaTiePanel::OnSelectType(int32_t index) {
  VEYRUN_HOTFIX(&ShopDaTiePanel::OnSelectType, this, index);
  nowtype = index;
  // Index 0 is the item page and any other the exhibits. The group is switched before its list is
  // refilled, so the filling happens on an active group.
  const bool plain = index == 0;
  if (Engine::GameObject* group = groupItem.Get()) group->SetActive(plain);
  if (Engine::GameObject* group = groupChenLiePin.Get()) group->SetActive(!plain);
  if (plain)
    ShowItemList();
  else
    ShowChenLiePinList();
}

void ShopDaTiePanel::ShowItemList() {
  VEYRUN_HOTFIX(&ShopDaTiePanel::ShowItemList, this);
  std::vector<const StaticShopVo*> goods;
  for (const StaticShopVo* good : ShopGoods())
    if (!IsExhibit(*good)) goods.push_back(good);
  std::vector<Payload> rows;
  for (const ShopRow& row : ShopRow::Cut(goods, ShopDefine::DATIEShop)) rows.push_back(Payload::Of(row));
  ShopGoodLook::Refill(scrollViewItem.Get(), ShopBar::kPrefabPath, std::move(rows), moveToTop);
}

void ShopDaTiePanel::ShowChenLiePinList() {
  VEYRUN_HOTFIX(&ShopDaTiePanel::ShowChenLiePinList, this);
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* sets = t ? t->staticChenLiePinTaoZhuangPool.get() : nullptr;
  std::vector<ShopChenLiePinRow> rows;
  for (const StaticShopVo* good : ShopGoods()) {
    if (!IsExhibit(*good)) continue;
    const StaticChenLiePinTaoZhuangVo* set = sets ? sets->GetStaticDataVoByItemId(good->item.itemId) : nullptr;
    if (!set) {
      Engine::Debug::LogWarning("ShopDaTiePanel: good " + std::to_string(good->id) + " sells exhibit " +
                                std::to_string(good->item.itemId) + ", which belongs to no set; not listed");
      continue;
    }
    // Filter 0 lets every set through; filter 2 keeps only sets with sort category 2.
    if (nowSelect != 0 && set->sortType != nowSelect) continue;
    // Sets in the table order of their first good, goods in table order.
    auto row = std::find_if(rows.begin(), rows.end(),
                            [set](const ShopChenLiePinRow& r) { return r.set->taozhuangId == set->taozhuangId; });
    // Goods of sets A, B, A in table order give two rows: A with two goods, then B with one.
    if (row == rows.end()) {
      // Set and good are copied, so a row in the list does not point into a table that may be
      // reloaded.
      rows.push_back({std::make_shared<const StaticChenLiePinTaoZhuangVo>(*set), ShopDefine::DATIEShop, {}});
      // Taken again after push_back, which makes the end iterator invalid.
      row = std::prev(rows.end());
    }
    row->goods.push_back(std::make_shared<const StaticShopVo>(*good));
  }
  std::vector<Payload> payloads;
  for (ShopChenLiePinRow& row : rows) payloads.push_back(Payload::Of(std::move(row)));
  ShopGoodLook::Refill(scrollView.Get(), ShopChenLiePinBar::kPrefabPath, std::move(payloads), moveToTop);
}

void ShopDaTiePanel::OnShop(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopDaTiePanel::OnShop, this, unused);
  // Both lists are rebuilt, the hidden one too, so neither page keeps the counts from before the
  // response.
  ShowChenLiePinList();
  ShowItemList();
}

void ShopDaTiePanel::OnRoleInfo(const Payload& unused) { VEYRUN_HOTFIX(&ShopDaTiePanel::OnRoleInfo, this, unused); }

}  // namespace Veyrun
