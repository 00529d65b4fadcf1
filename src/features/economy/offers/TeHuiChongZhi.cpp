/*
 * Runs a tabbed screen whose tab 0 shows a separate group and whose tabs 1 to 3 share one list of
 * packs. The panel's OnSelect passes the tab index to the component's Create as the period, so tab
 * indices, period types and the table's shiJianXianGou values must stay the same numbers. The
 * component filters the recharge table in Packs and rebuilds its rows in ShowView. Panel and
 * component each listen for RESPONSE_CHONGZHI from Start to OnDestroy, and each redraws its own
 * part when it arrives.
 */
#include "features/economy/offers/TeHuiChongZhi.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/economy/offers/MeiRiChongZhi.h"
#include "features/economy/offers/TeHuiChongZhiCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using C = TeHuiChongZhiComponent;
using P = TeHuiChongZhiPanel;

// Up to this rank tier the packs of rank row 1 are offered.
constexpr int32_t kFirstRowTiers = 2;
// Compared with a pack's openLv, which is the id of a rank row and not a tier.
constexpr int32_t kFirstRankRow = 1;

// The title and reset note of each period; the bracketed codes colour the hour.
struct PeriodTexts {
  int32_t type;
  const char* title;
  const char* note;
};
// This table also decides which periods exist: Packs lists nothing for a type that has no entry
// here.
constexpr PeriodTexts kPeriods[] = {
    {1, "每日特惠礼包", "每日[99FF4F]0点[FFFFFF]重置礼包"},
    {2, "每周特惠礼包", "每周一[99FF4F]0点[FFFFFF]重置礼包"},
    {3, "每月特惠礼包", "每月一号[99FF4F]0点[FFFFFF]重置礼包"},
};

// Gives null for any type outside the table, such as the 0 a component holds before its first
// Create.
const PeriodTexts* PeriodOf(int32_t type) {
  for (const PeriodTexts& period : kPeriods)
    if (period.type == type) return &period;
  return nullptr;
}

// Each tab's red dot and the flag it shows.
struct TabDot {
  // Pointers to members let one constant table serve whichever panel and manager ShowView applies
  // it to.
  Engine::Ref<Engine::GameObject> P::*dot;
  bool RedPointManager::*flag;
};
constexpr TabDot kDots[] = {
    {&P::meiRiChongZhiPt, &RedPointManager::blMeiRiChongZhi},
    {&P::teHuiRiLiBaoPt, &RedPointManager::blTeHuiRiChongZhi},
    {&P::teHuiZhouLiBaoPt, &RedPointManager::blTeHuiZhouChongZhi},
    {&P::teHuiYuePt, &RedPointManager::blTeHuiYueChongZhi},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> C::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(300, 32), field));
}

// The dot is a child of its tab, so it disappears with the tab when ShowTab hides it. It starts
// inactive and waits for ShowView to read its flag.
Prefab::Node Tab(const char* name, int32_t index, float x, const char* text, const char* dot,
                 Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return SelectTabNode(name, index, x, "", text)
      .Children({
          Node(dot).At(62, 22).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(field),
      });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TeHuiChongZhiComponent

Prefab::Node TeHuiChongZhiComponent::Describe() {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::Describe);
  using namespace Prefab;
  // BindAt refers to the list by node name, so "scrollView" must match the name given to
  // EndlessListNode below. The authored height of 880 is provisional: FitList replaces the clip
  // height with the distance between the two points.
  return Node("thCZComponent")
      .Add(Script<C>())
      .BindAt("scrollView", &C::scrollView)
      .Children({
          Text("txtTypeTiple", 0, 420, &C::txtTypeTiple),
          Text("txtShowTime", 0, 380, &C::txtShowTime),
          Text("txtJieJingNum", -160, 340, &C::txtJieJingNum),
          Text("txtZuanShiNum", 160, 340, &C::txtZuanShiNum),
          Node("topPoint").At(0, 310).Bind(&C::topPoint),
          Node("btmPoint").At(0, -580).Bind(&C::btmPoint),
          EndlessListNode("scrollView", 680, 880),
      });
}

void TeHuiChongZhiComponent::Start() {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::Start, this);
  FitList();
  // The flag keeps a repeated start from registering twice, which would rebuild the list twice for
  // one answer.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI,
                                        CallBackFunctionWithObject::Make(this, &C::ShowView));
  }
}

void TeHuiChongZhiComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  // Removal is given a newly made callback, so it has to name the same object and method as the
  // one added in Start.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI,
                                         CallBackFunctionWithObject::Make(this, &C::ShowView));
}

// Sets the clip height and the list's centre from the two anchors. With the authored points at 310
// and -580 the height is 890 and the centre lies at -580 + 445 = -135. If the list or an anchor is
// missing, everything stays as authored.
void TeHuiChongZhiComponent::FitList() {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::FitList, this);
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  if (!list || !top || !bottom) return;
  // Adds the parent's offset, so anchors under different parents can be compared. Only one level
  // is counted; a deeper offset would be missed.
  auto heightOf = [](Engine::Transform* anchor) {
    Engine::Transform* parent = anchor->parent();
    return anchor->localPosition().y + (parent ? parent->localPosition().y : 0.0f);
  };
  // Anchors the wrong way round leave an empty list, not a negative clip.
  scrollHight = std::max(0.0f, heightOf(top) - heightOf(bottom));
  if (Ui::Panel* clip = list->panel.Get()) {
    // Starts from the present region, so that only the height changes and the other values
    // survive.
    Ui::ClipRegion region = clip->baseClipRegion();
    region.height = scrollHight;
    clip->SetBaseClipRegion(region);
  }
  const Engine::Vector3 at = list->transform()->localPosition();
  // Uses the bottom anchor's own local position without its parent's, which fits as long as list
  // and anchor are siblings, as they are in Describe.
  list->transform()->SetLocalPosition({at.x, bottom->localPosition().y + scrollHight / 2, at.z});
  // Comes last, after both the clip and the position have their new values.
  list->Resize();
}

void TeHuiChongZhiComponent::Create(int32_t thlbType) {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::Create, this, thlbType);
  thType = thlbType;
  ShowView();
}

// The pointers lead into the table's own pool and are owned by it; ShowView copies the rows before
// it stores them in the list.
std::vector<const StaticChongZhiVo*> TeHuiChongZhiComponent::Packs() {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::Packs, this);
  std::vector<const StaticChongZhiVo*> packs;
  // Only the three periods have packs; other rows of the table are sold elsewhere.
  if (!PeriodOf(thType)) return packs;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* items = tables ? tables->staticChongZhiPool.get() : nullptr;
  if (!items) {
    Engine::Debug::LogError("TeHuiChongZhiComponent: no recharge table (Config/ChongZhi); no packs listed");
    return packs;
  }
  // Without the rank table every priced pack of the period is logged and left out, while free ones
  // are still listed.
  const StaticZhuJueWeiJiePool* ranks = tables->staticZhuJueWeiJiePool.get();
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // A missing role or rank counts as tier 0, which falls into the range that is offered the packs
  // of rank row 1.
  const int32_t tier = role && role->weijie ? role->weijie->lLevel : 0;
  for (const StaticChongZhiVo& row : items->datapool) {
    if (row.shiJianXianGou != thType) continue;
    // Free packs are taken before the rank lookup, so their openLv is not looked at and may name a
    // missing row.
    if (row.rmb == 0) {
      packs.push_back(&row);
      continue;
    }
    const StaticZhuJueWeiJieVo* rank = ranks ? ranks->GetStaticDataVo(row.openLv) : nullptr;
    if (!rank) {
      // The insert succeeds only the first time an id is seen. Packs runs on each redraw, so the
      // same bad row would otherwise fill the log.
      if (loggedPacks_.insert(row.id).second)
        Engine::Debug::LogError("TeHuiChongZhiComponent: Config/ChongZhi pack " + std::to_string(row.id) +
                                " opens at rank row " + std::to_string(row.openLv) +
                                ", which Config/ZhuJueWeiJie does not hold; listed for no tier");
      continue;
    }
    // At tier 2 a pack with openLv 1 passes by the first test, whatever level that rank row has.
    // At tier 3 that test fails, and only packs whose rank row has lLevel 3 remain.
    if ((tier <= kFirstRowTiers && row.openLv == kFirstRankRow) || rank->lLevel == tier) packs.push_back(&row);
  }
  return packs;
}

// Serves both as a direct call and as the event listener; the payload is not read, since
// everything shown comes from the tables and the models.
void TeHuiChongZhiComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&TeHuiChongZhiComponent::ShowView, this, unused);
  std::vector<Payload> rows;
  const std::vector<const StaticChongZhiVo*> packs = Packs();
  // Cuts the packs into rows of three: 7 packs start rows at 0, 3 and 6, and the last row holds
  // one pack and two null slots, which the cells show as hidden.
  for (size_t start = 0; start < packs.size(); start += 3) {
    TeHuiChongZhiRow row;
    for (size_t k = 0; k < 3 && start + k < packs.size(); ++k)
      row.packs[k] = std::make_shared<const StaticChongZhiVo>(*packs[start + k]);
    rows.push_back(Payload::Of(std::move(row)));
  }
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    // The offset is read before Remove and restored after the rows are back, so a purchase far
    // down the list does not throw the player to the top.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const Payload& row : rows) list->AddChild(TeHuiChongZhiBar::kPrefabPath, row);
    list->MoveToOffset(offset);
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  SetText(txtJieJingNum, std::to_string(role ? role->weimianjiejing : 0));
  SetText(txtZuanShiNum, std::to_string(role ? role->zuanshi : 0));
  // An unknown period leaves both texts as they were, though its list is empty.
  if (const PeriodTexts* period = PeriodOf(thType)) {
    SetText(txtTypeTiple, period->title);
    SetText(txtShowTime, period->note);
  }
}

// ---------------------------------------------------------------------------------------------
// TeHuiChongZhiPanel

Prefab::Node TeHuiChongZhiPanel::Describe() {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::Describe);
  using namespace Prefab;
  // The group of tab 0 starts visible and the list component inactive, which agrees with the
  // starting nowIndex of 0.
  return Node("TeHuiChongZhiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TeHuiChongZhiPanel";
        panel.intPanelId = PANEL_ID::TeHuiChongZhiPanel;
      }))
      .BindAt("thCZComponent", &P::thCZComponent)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("btnClose").At(310, 590).Add(Sprite().Size(60, 60).Depth(3)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup")
              .At(0, 500)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({
                  Tab("tabMeiRiChongZhi", kTabMeiRiChongZhi, -240, "每日充值", "meiRiChongZhiPt", &P::meiRiChongZhiPt),
                  Tab("tabRi", kTabDay, -80, "每日礼包", "teHuiRiLiBaoPt", &P::teHuiRiLiBaoPt),
                  Tab("tabZhou", kTabWeek, 80, "每周礼包", "teHuiZhouLiBaoPt", &P::teHuiZhouLiBaoPt),
                  Tab("tabYue", kTabMonth, 240, "每月礼包", "teHuiYuePt", &P::teHuiYuePt),
              }),
          Node("groupMeiRiChongZhi").Bind(&P::groupMeiRiChongZhi).Children({MeiRiChongZhiComponent::Describe()}),
          TeHuiChongZhiComponent::Describe().Inactive(),
      });
}

// Stores the index for Start, then applies it at once, so it works on a screen that has already
// started too.
void TeHuiChongZhiPanel::Create(int32_t index) {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::Create, this, index);
  nowIndex = index;
  OnSelect(index);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(index);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // A missing pay model counts as offers switched off. The tabs hidden below stay hidden, because
  // ShowView returns before touching them in that same state.
  if (pay && pay->ifOpenTeHuiLiBao) return;
  for (int32_t tab = kTabDay; tab <= kTabMonth; ++tab) ShowTab(tab, false);
}

void TeHuiChongZhiPanel::Start() {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  Listen(true);
  ShowView();
  OnSelect(nowIndex);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowIndex);
}

void TeHuiChongZhiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

void TeHuiChongZhiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::Listen, this, on);
  // Makes repeated calls with the same value do nothing, and keeps adding and removing paired.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void TeHuiChongZhiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::ShowView, this, unused);
  const RedPointManager& dots = RedPointManager::Instance();
  for (const TabDot& tab : kDots) ShowObject(this->*tab.dot, dots.*tab.flag);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // With the offers off the tabs are left as they are, but the red dots above are still refreshed.
  if (!pay || !pay->ifOpenTeHuiLiBao) return;
  // The totals are tested again on each answer, so a tab can appear while the screen is open. A
  // total of 30 shows the weekly tab, 99 still hides the monthly one, and 100 shows both.
  ShowTab(kTabWeek, pay->rmb >= type2OpenLv);
  ShowTab(kTabMonth, pay->rmb >= type3OpenLv);
}

void TeHuiChongZhiPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::OnSelect, this, index);
  TeHuiChongZhiComponent* list = thCZComponent.Get();
  if (index == kTabMeiRiChongZhi) {
    ShowObject(groupMeiRiChongZhi, true);
    if (list) list->gameObject()->SetActive(false);
    return;
  }
  // Rejects other indices before anything is hidden, so the current view stays up.
  if (index < kTabDay || index > kTabMonth) return;
  ShowObject(groupMeiRiChongZhi, false);
  if (!list) return;
  list->gameObject()->SetActive(true);
  // The index is passed on unchanged as the period: tab 2 lists the packs whose shiJianXianGou is
  // 2.
  list->Create(index);
}

void TeHuiChongZhiPanel::ShowTab(int32_t index, bool shown) {
  VEYRUN_HOTFIX(&TeHuiChongZhiPanel::ShowTab, this, index, shown);
  SelectGroup* tabs = selectGroup.Get();
  if (!tabs) return;
  // Finds the tab by its own index and not by its place in the list, so the order of the tabs does
  // not matter. Only the tab's visibility changes, not the selection.
  for (const Engine::Ref<SelectBtn>& ref : tabs->selects)
    if (SelectBtn* tab = ref.Get(); tab && tab->index == index) tab->gameObject()->SetActive(shown);
}

}  // namespace Veyrun
