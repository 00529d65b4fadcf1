/*
 * Builds the tabbed shop screen and keeps its goods list in step with the shop model. A tab click,
 * a jump through Choose on a started screen and the first Start lead to OnSelect, which stores the
 * shop id, switches header group and limit bonus, and has ShowView rebuild the list. Shop
 * responses enter at ShowView directly and so redraw the current tab at its scroll position. The
 * refresh button goes through OnFlesh, which checks count and diamonds and may ask first, to
 * Flesh, which only sends the request; the goods change when the response arrives.
 */
#include "features/economy/shop/ShopPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ShopDefine.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopLimits.h"
#include "features/economy/shop/ShopXianGouMenuBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/economy/ShopModel.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// The refresh ladder: refresh numbers up to `upTo` cost `price` diamonds; past the last row 500.
struct RefreshStep {
  // Rows must stay in ascending order, because RefreshPrice takes the first row that the number
  // does not exceed.
  int32_t upTo;
  int32_t price;
};
constexpr RefreshStep kRefreshSteps[] = {{10, 0}, {12, 5}, {14, 10}, {17, 20}, {20, 50}, {25, 100}, {30, 200}};
// Charged from refresh 31 on, which needs an exhibit bonus, since kShuaXinNum alone ends the day
// at 30. The price label already shows it once 30 refreshes are done.
constexpr int32_t kRefreshPriceAfter = 500;

// Each tab: its shop, the header group shown and whether the exhibit bonus raises its limits.
struct Tab {
  // The same id is the tab button's index, the key into the shop table and the value held in
  // nowSelect.
  int32_t shopId;
  // A member pointer lets this one constant table serve whichever panel instance applies it with
  // `this->*`.
  Engine::Ref<Engine::GameObject> ShopPanel::*group;
  bool bonus;
};
// Describe lays the buttons out in this order, and TabOf searches the same rows. A further shop
// needs its row here and a header group of its own in Describe.
constexpr Tab kTabs[] = {
    {ShopDefine::DayShop, &ShopPanel::groupNormal, false},
    {ShopDefine::PVPShop, &ShopPanel::groupPVP, true},
    {ShopDefine::GongHuiShop, &ShopPanel::groupGongHui, false},
    {ShopDefine::ShenYuanShop, &ShopPanel::groupShenYuan, true},
    {ShopDefine::BAOSHIShop, &ShopPanel::groupBaoShi, false},
};

// The result points into the constant table and stays valid; null means that the shop has no tab,
// which the callers test for.
const Tab* TabOf(int32_t shopId) {
  for (const Tab& tab : kTabs)
    if (tab.shopId == shopId) return &tab;
  return nullptr;
}

// Null while either the table pool or its shop table is absent. ShopGoods then lists nothing and
// GuideGood names no good.
const StaticShopPool* Goods() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticShopPool.get() : nullptr;
}

RoleVo* Role() {
  ModelSet* models = ModelSet::Current();
  return models ? models->roleVo.get() : nullptr;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The goal guide's good when it names a row of the shop table.
const StaticShopVo* GuideGood() {
  const int32_t id = MuBiaoGuidePanel::GetParam(ShopPanel::kGoalGuide, 1);
  const StaticShopPool* pool = Goods();
  // Ids below 1 count as no good named, so the table is not searched for them.
  return id >= 1 && pool ? pool->GetStaticDataVo(id) : nullptr;
}

// Whether the good can be offered: a price in a currency the shops do not know cannot be.
bool Offered(const StaticShopVo& good) {
  if (ShopDefine::IsShopCurrency(good.costType)) return true;
  Debug::LogError("ShopPanel: Config/Shop good " + std::to_string(good.id) + " of shop " + std::to_string(good.shopId) +
                  " has cost type " + std::to_string(good.costType) + ", no shop currency; not listed");
  return false;
}

// The goods of a shop that can be offered, in table order.
std::vector<const StaticShopVo*> ShopGoods(int32_t shopId) {
  std::vector<const StaticShopVo*> goods;
  const StaticShopPool* pool = Goods();
  if (!pool) {
    Debug::LogError("ShopPanel: no shop table; shop " + std::to_string(shopId) + " lists nothing");
    return goods;
  }
  for (const StaticShopVo* good : pool->GetStaticDataVoByType(shopId))
    if (Offered(*good)) goods.push_back(good);
  return goods;
}

// A list without a clip panel gives a zero offset.
Engine::Vector2 ClipOffsetOf(const EndlessScrollView& list) {
  const Ui::Panel* clip = list.panel.Get();
  return clip ? clip->clipOffset() : Engine::Vector2{};
}

Prefab::Node TabButton(int32_t shopId, float x) {
  using namespace Prefab;
  // The button carries the shop id, not its position in the row, so the group's callback hands
  // OnSelect a value that TabOf can look up.
  return std::move(Node("btn" + std::to_string(shopId))
                       .At(x, 0)
                       .Add(Sprite().Size(110, 60))
                       .Add(BoxCollider({110, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([shopId](SelectBtn& b) { b.index = shopId; }), &SelectGroup::selects));
}

Prefab::Node Currency(const char* name, float x, Engine::Ref<Ui::Label> ShopPanel::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, 560).Add(Label().Size(130, 30), field));
}

}  // namespace

// Refresh 10 is still free, 11 and 12 cost 5, 13 costs 10 and 30 costs 200; 31 passes every row
// and costs kRefreshPriceAfter.
int32_t ShopPanel::RefreshPrice(int32_t n) {
  VEYRUN_HOTFIX(&ShopPanel::RefreshPrice, n);
  for (const RefreshStep& step : kRefreshSteps)
    if (n <= step.upTo) return step.price;
  return kRefreshPriceAfter;
}

// The two questions have separate keys, so an answer remembered for the free refresh does not let
// a later paid one through unasked. The account prefix keeps accounts on one device apart.
std::string ShopPanel::FleshKey(bool free) {
  VEYRUN_HOTFIX(&ShopPanel::FleshKey, free);
  return GameMain::AccountServerKey() + (free ? kFreeFleshKey : kFleshKey);
}

bool ShopPanel::HasShop(int32_t shopId) {
  VEYRUN_HOTFIX(&ShopPanel::HasShop, shopId);
  return TabOf(shopId) != nullptr;
}

Prefab::Node ShopPanel::Describe() {
  VEYRUN_HOTFIX(&ShopPanel::Describe);
  using namespace Prefab;
  using P = ShopPanel;
  std::vector<Node> tabs;
  // Five tabs 120 apart starting at -240 end at 240, which centres the row. Another tab needs a
  // new start value to stay centred.
  float x = -240;
  for (const Tab& tab : kTabs) {
    tabs.push_back(TabButton(tab.shopId, x));
    x += 120;
  }
  const auto group = [](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(0, 420).Add(Widget().Size(660, 60)).Bind(field));
  };
  return Node("ShopPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShopPanel";
        panel.intPanelId = PANEL_ID::ShopPanel;
      }))
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnCloseBgs),
          Currency("txtJinBi", -240, &P::txtJinBi),
          Currency("txtZuanShi", -80, &P::txtZuanShi),
          Currency("txtJingJiBi", 80, &P::txtJingJiBi),
          Currency("txtShenYuanBi", 240, &P::txtShenYuanBi),
          Node("selectGroup").At(0, 490).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          std::move(group("groupNormal", &P::groupNormal)
                        .Children({
                            Node("txtFleshNum").At(-200, 0).Add(Label().Size(220, 30), &P::txtFleshNum),
                            Node("txtFreshPrice").At(80, 0).Add(Label().Size(80, 30), &P::txtFreshPrice),
                            Node("btnFlesh")
                                .At(230, 0)
                                .Add(Sprite().Size(140, 56))
                                .Add(BoxCollider({140, 56, 0}))
                                .Add(Button())
                                .Bind(&P::btnFlesh),
                        })),
          group("groupPVP", &P::groupPVP),
          group("groupGongHui", &P::groupGongHui),
          group("groupShenYuan", &P::groupShenYuan),
          group("groupBaoShi", &P::groupBaoShi),
          Node("topPoint").At(0, 380).Bind(&P::topPoint),
          Node("btmPoint").At(0, -620).Bind(&P::btmPoint),
          Node("scrollView")
              .At(0, -120)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // The height of 900 is only a starting value: Fit replaces it with the distance
                // between topPoint and btmPoint.
                panel.SetBaseClipRegion({0, 0, 680, 900});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").At(0, 450).Bind(&EndlessScrollView::dragObject)}),
      });
}

// Common path of InitType and Init; `who` only names the caller in the log. Before Start it merely
// stores the shop, which Start then shows.
void ShopPanel::Choose(int32_t shopId, const char* who) {
  VEYRUN_HOTFIX(&ShopPanel::Choose, this, shopId, who);
  if (!HasShop(shopId)) {
    Debug::LogError(std::string("ShopPanel.") + who + ": shop " + std::to_string(shopId) +
                    " has no tab here; the daily shop is shown");
    shopId = ShopDefine::DayShop;
  }
  nowSelect = shopId;
  // A jump to a tab of the screen already open switches the tab it shows.
  if (!started_) return;
  // OnSelect is called directly as well as setting the index, so the list is rebuilt even when the
  // tab group is missing.
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowSelect);
  OnSelect(nowSelect);
}

void ShopPanel::InitType(int32_t shopId) {
  VEYRUN_HOTFIX(&ShopPanel::InitType, this, shopId);
  Choose(shopId, "InitType");
}

void ShopPanel::Init(int32_t shopId) {
  VEYRUN_HOTFIX(&ShopPanel::Init, this, shopId);
  Choose(shopId, "Init");
}

// Stretches the clip window between the two markers and centres the list there. With the authored
// points at 380 and -620 the height is 1000 and the centre -620 + 500 = -120.
void ShopPanel::Fit() {
  VEYRUN_HOTFIX(&ShopPanel::Fit, this);
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  if (!list) return;
  if (top && bottom) {
    const float height = top->localPosition().y - bottom->localPosition().y;
    // Markers that coincide or stand in reverse order give no positive height, and the authored
    // window is then kept.
    if (Ui::Panel* clip = list->panel.Get(); clip && height > 0) {
      Ui::ClipRegion region = clip->baseClipRegion();
      region.height = height;
      clip->SetBaseClipRegion(region);
      const Engine::Vector3 at = list->transform()->localPosition();
      list->transform()->SetLocalPosition({at.x, bottom->localPosition().y + height / 2, at.z});
    }
  }
  // Runs after the clip region is set, so that the list measures the final window; it also runs
  // when the markers are missing.
  list->Resize();
}

// The order matters: the list is fitted and the daily refresh limit computed before OnSelect draws
// the first goods and the refresh counter. The started flag makes later calls of Choose switch
// tabs at once.
void ShopPanel::Start() {
  VEYRUN_HOTFIX(&ShopPanel::Start, this);
  BasePanel::Start();
  started_ = true;
  Fit();
  // The exhibit bonus is read once here, so a bonus gained while the screen is open counts from
  // the next opening.
  todayShuaXinNum =
      kShuaXinNum + static_cast<int32_t>(ChenLiePinAttTool::GetValue(AttributeDefine::Shop_JinBiShuaXin_Count));
  // The callbacks hold this reference and test it on each call, because a click or a dialog answer
  // may come after the panel is gone.
  Engine::Ref<ShopPanel> self(this);
  BindClick(btnFlesh.Get(), [self](Engine::GameObject* clicked) {
    if (ShopPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(true);
  SelectGroup* tabs = selectGroup.Get();
  if (tabs) {
    tabs->callBack = [self](int32_t index) {
      if (ShopPanel* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->callBackDisable = [](int32_t) { Tip("主角黄金1阶开放宝石商店"); };
  }
  if (const StaticShopVo* good = GuideGood()) {
    // The goal guide takes precedence over the shop chosen through InitType or Init, provided its
    // good belongs to a shop with a tab.
    if (HasShop(good->shopId))
      nowSelect = good->shopId;
    else
      Debug::LogError("ShopPanel: the goal guide's good " + std::to_string(good->id) + " is of shop " +
                      std::to_string(good->shopId) + ", which has no tab here; shop " + std::to_string(nowSelect) +
                      " is shown");
  }
  if (tabs) tabs->SetIndex(nowSelect);
  OnSelect(nowSelect);
  OnRoleInfo();
  // Paired with the `false` event in OnDestroy; one without the other would leave listeners with
  // the wrong state of the home city.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  const RoleVo* role = Role();
  // A missing role counts as not having reached the level, so the gem tab is disabled.
  const bool gemOpen = role && role->level >= HeroModel::baoShiOpenLevel;
  if (tabs)
    for (const Engine::Ref<SelectBtn>& ref : tabs->selects)
      if (SelectBtn* btn = ref.Get(); btn && btn->index == ShopDefine::BAOSHIShop) btn->SetEnable(gemOpen);
}

void ShopPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShopPanel::OnDestroy, this);
  // Listeners hold a plain `this`, so they must be removed before the panel goes away.
  Listen(false);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  BasePanel::OnDestroy();
  ShopLimits::xianGouNumUp = 0;
}

void ShopPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShopPanel::Listen, this, on);
  // Makes repeated calls harmless: a second Listen(true) adds no duplicate, and Listen(false)
  // without a prior registration does nothing.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // Adding and removing build their listeners from the same rows, so an event added here is also
  // removed on destroy.
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_SHOP, CallBackFunctionWithObject::Make(this, &ShopPanel::ShowView)},
      {Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject::Make(this, &ShopPanel::OnRoleInfo)},
  };
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

void ShopPanel::OnRoleInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopPanel::OnRoleInfo, this, unused);
  const RoleVo* role = Role();
  // Without a role the labels keep the text they had.
  if (!role) return;
  SetText(txtJinBi, AITool::ZipNumber(role->jinbi));
  SetText(txtZuanShi, AITool::ZipNumber(role->zuanshi));
  SetText(txtJingJiBi, AITool::ZipNumber(role->jingjibi));
  SetText(txtShenYuanBi, AITool::ZipNumber(role->shenyuanbi));
}

void ShopPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ShopPanel::OnSelect, this, index);
  nowSelect = index;
  // Hiding every group first means that at most one header is visible, whichever tab was open
  // before.
  for (const Tab& tab : kTabs) ShowObject(this->*tab.group, false);
  if (const Tab* tab = TabOf(index)) {
    ShowObject(this->*tab->group, true);
    // Set before ShowView runs, so the rebuilt rows already find the limit bonus of the new tab.
    ShopLimits::xianGouNumUp =
        tab->bonus ? static_cast<int32_t>(ChenLiePinAttTool::GetValue(AttributeDefine::Shop_BuyItem_Count)) : 0;
  }
  // The flag is true only during this call. A rebuild caused by a server response therefore finds
  // it false and keeps the player's scroll position.
  moveToTop = true;
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
  ShowView();
  moveToTop = false;
}

void ShopPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopPanel::ShowView, this, unused);
  if (nowSelect == ShopDefine::BAOSHIShop)
    ShowBaoShi();
  else
    ShowPlain();
}

// Puts the guide's good first even when it belongs to another shop. With the shop's goods A, B, C
// and guide good C the result is C, A, B; with a foreign good X it is X, A, B, C.
std::vector<const StaticShopVo*> ShopPanel::PlainGoods() const {
  VEYRUN_HOTFIX(&ShopPanel::PlainGoods, this);
  std::vector<const StaticShopVo*> goods = ShopGoods(nowSelect);
  const StaticShopVo* first = GuideGood();
  // Its own shop's goods have logged it already when it cannot be offered.
  if (first && !ShopDefine::IsShopCurrency(first->costType)) {
    if (first->shopId != nowSelect) Offered(*first);
    first = nullptr;
  }
  if (first) {
    // The good is taken out before it is put in front, otherwise one from this very shop would be
    // listed twice.
    goods.erase(std::remove(goods.begin(), goods.end(), first), goods.end());
    goods.insert(goods.begin(), first);
  }
  // This filter comes last and so applies to the guide's good too: in the daily shop it is shown
  // only if today's selection contains it.
  if (nowSelect == ShopDefine::DayShop) {
    const ShopModel* shop = ModelOf(&ModelSet::shopModel);
    // Stands in when there is no shop model, and the daily shop then lists nothing. It must be a
    // named local because `today` refers to it until the filter is done.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& today = shop ? shop->dayShop : none;
    std::erase_if(goods, [&today](const StaticShopVo* good) {
      return std::find(today.begin(), today.end(), good->id) == today.end();
    });
  }
  return goods;
}

void ShopPanel::ShowPlain() {
  VEYRUN_HOTFIX(&ShopPanel::ShowPlain, this);
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  // With 12 refreshes done and no bonus the counter reads 12/30, and the price shown is that of
  // refresh 13, which is 10.
  const int32_t done = shop ? shop->dayFleshTime : 0;
  SetText(txtFleshNum, "刷新次数：" + std::to_string(done) + "/" + std::to_string(todayShuaXinNum));
  // After the top of the range the next refresh costs what every refresh past the steps costs.
  SetText(txtFreshPrice, std::to_string(RefreshPrice(IntMath::SaturatingAdd(done, 1))));
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Read before Remove empties the list, so that the rebuilt list can return to the same place.
  const Engine::Vector2 offset = ClipOffsetOf(*list);
  list->Remove();
  for (ShopRow& row : ShopRow::Cut(PlainGoods(), nowSelect))
    list->AddChild(ShopBar::kPrefabPath, Payload::Of(std::move(row)));
  // A tab change starts the list anew; a redraw of the same tab goes back to the saved offset.
  if (moveToTop)
    list->Init();
  else
    list->MoveToOffset(offset);
}

// Sorts the gem goods by shuaxinType into three groups and lists each under its own header. Types
// 1 to 3 map to indices 0 to 2; goods of other types are left out.
void ShopPanel::ShowBaoShi() {
  VEYRUN_HOTFIX(&ShopPanel::ShowBaoShi, this);
  std::vector<const StaticShopVo*> groups[3];
  for (const StaticShopVo* good : ShopGoods(ShopDefine::BAOSHIShop))
    if (good->shuaxinType >= 1 && good->shuaxinType <= 3) groups[good->shuaxinType - 1].push_back(good);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Engine::Vector2 offset = ClipOffsetOf(*list);
  list->Remove();
  for (int32_t group = 1; group <= 3; ++group) {
    // The header is added even when its group has no goods, so all three titles appear. The number
    // passed is the group's menuType in ShopXianGouMenuBar.
    list->AddChild(ShopXianGouMenuBar::kPrefabPath, Payload(group));
    for (ShopRow& row : ShopRow::Cut(groups[group - 1], ShopDefine::BAOSHIShop))
      list->AddChild(ShopBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  list->MoveToOffset(offset);
}

void ShopPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShopPanel::BtnClick, this, btn);
  // The null test keeps a null click from matching a refresh button that is itself unset.
  if (btn && btn == btnFlesh.Get()) OnFlesh();
}

// Checks run from the cheapest refusal on: the day's count, then whether the question was already
// answered today, then the diamonds. Only a player who can pay is asked.
void ShopPanel::OnFlesh() {
  VEYRUN_HOTFIX(&ShopPanel::OnFlesh, this);
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  const int32_t done = shop ? shop->dayFleshTime : 0;
  // With a limit of 30, the thirtieth refresh passes with 29 done, and the next attempt stops
  // here.
  if (done >= todayShuaXinNum) {
    Tip("今日刷新次数不足。");
    return;
  }
  // Uses the same formula as the label in ShowPlain, so the price asked matches the price shown.
  // The saturating addition keeps the largest count from overflowing.
  const int32_t price = RefreshPrice(IntMath::SaturatingAdd(done, 1));
  const RoleVo* role = Role();
  // A missing role counts as too few diamonds, even when the refresh is free.
  const bool enough = role && role->zuanshi >= price;
  const std::string key = FleshKey(price == 0);
  // The question is skipped for the rest of the day under this key, but the diamond check still
  // applies.
  if (TagConfirmPanel::AskedToday(key)) {
    if (enough)
      Flesh();
    else
      Tip("钻石不足。");
    return;
  }
  if (!enough) {
    Tip("钻石不足。");
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  const std::string text =
      price == 0 ? std::string("是否免费刷新资源商店？") : "是否花费" + std::to_string(price) + "钻石刷新资源商店？";
  Engine::Ref<ShopPanel> self(this);
  // The dialog is created asynchronously, so text and key are captured by value; the locals are
  // gone when the callback runs.
  ui->CreateAsync(PANEL_ID::TagConfirmPanel, [self, text, key](Engine::GameObject* go) {
    auto* confirm = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
    if (!confirm) {
      Debug::LogError("ShopPanel: screen 103 is no day-tag question; the shop is not refreshed");
      return;
    }
    confirm->Create(
        text,
        [self] {
          if (ShopPanel* panel = self.Get()) panel->Flesh();
        },
        nullptr, key, "取消", "确认");
  });
}

// Sends the request and leaves counter, diamonds and goods untouched; they are redrawn from the
// models when the responses arrive.
void ShopPanel::Flesh(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopPanel::Flesh, this, unused);
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ShopPanel: no entry object; the refresh is not sent");
    return;
  }
  ShopPacket packet;
  packet.operate = ShopPacket::DAY_FLASH;
  main->Send(packet);
}

}  // namespace Veyrun
