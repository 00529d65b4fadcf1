/*
 * Asks the player to confirm paying for a recharge item with crystals; two screens share one
 * template. Create stores the item, then ShowView writes the question, draws the crystal-pack bars
 * and keeps the suggested bar. On confirmation BtnClick compares the balance with the price:
 * enough sends the purchase and closes the screen, too little shows a tip and, if a bar was
 * suggested, points at it after a delay.
 */
#include "features/economy/pay/PackConfirmPanels.h"

#include <type_traits>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "features/economy/pay/CrystalPackPointer.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// As many bars as there are crystal packs on the recharge screen's crystal tab.
constexpr int kBars = 6;

// Detects the callbacks at compile time by couldOkCb alone, yet OnDestroy clears couldNoCb as
// well, so a screen that declares one must declare both.
template <class P>
constexpr bool kHasCallbacks = requires(P& panel) {
  panel.couldOkCb;
};

// Every type other than SpecialCZConfirmPanel gets the second name, so a further screen needs its
// own branch here.
template <class P>
const char* NameOf() {
  return std::is_same_v<P, SpecialCZConfirmPanel> ? "SpecialCZConfirmPanel" : "ShouChongLiBaoConfirmPanel";
}

template <class P>
Prefab::Node ConfirmNode(const char* name) {
  using namespace Prefab;
  // Six columns of 150 put the last bar 750 from the first, and "bars" sits at -375, so the row is
  // centred. A change to kBars or the column width needs a new offset.
  Node grid = Node("grid").Add(Grid(150, 180, kBars));
  grid.Children({Node("bar").Add(Sprite().Size(140, 170)).Bind(&P::barList).Repeat(kBars)});
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<P>([name](P& panel) {
                         // name is captured as a bare pointer, so callers must pass text that
                         // outlives the node, as the string literals below do.
                         panel.panelIdString = name;
                         panel.intPanelId = P::kPanelId;
                         panel.useDestroyTween = false;
                       }))
                       .Children({
                           Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
                           Node("bg").Add(Sprite().Size(960, 560)),
                           Node("txtDesc").At(0, 180).Add(Label().Size(800, 80).FontSize(26), &P::txtDesc),
                           // The pointer's position is worked out from a bar's grandparent, so the grid sits
                           // at the origin of "bars".
                           Node("bars").At(-375, 0).Children({std::move(grid)}),
                           Node("btnOK")
                               .At(0, -200)
                               .Add(Sprite().Size(200, 64))
                               .Add(BoxCollider({200, 64, 0}))
                               .Add(Button())
                               .Bind(&P::btnOK),
                       }));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared screen

template <class Self>
void PackConfirmPanel<Self>::Start() {
  VEYRUN_HOTFIX_OF(Self, &PackConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<PackConfirmPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (PackConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

template <class Self>
void PackConfirmPanel<Self>::OnDestroy() {
  VEYRUN_HOTFIX_OF(Self, &PackConfirmPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Drops a ShowGuide still waiting on its delay, which would otherwise fire for a destroyed
  // screen.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if constexpr (kHasCallbacks<Self>) {
    Self& self = static_cast<Self&>(*this);
    self.couldOkCb = {};
    self.couldNoCb = {};
  }
}

template <class Self>
void PackConfirmPanel<Self>::ShowView(const std::string& strDescOk) {
  VEYRUN_HOTFIX_OF(Self, &PackConfirmPanel::ShowView, this, strDescOk);
  // Cleared before the early return, so that a tap can't point at a bar suggested for an earlier
  // item.
  nowStaticChongZhiJieJingVo.reset();
  nowChongZhiCellTrans = nullptr;
  if (!nowStaticChongZhiVo) {
    for (const Engine::Ref<Engine::GameObject>& bar : barList) ShowObject(bar, false);
    return;
  }
  // strDescOk replaces the standard tail and is not added to it: a price of 60 with an empty text
  // reads "是否消耗60" followed by kPackTail.
  const int32_t price = nowStaticChongZhiVo->rmb;
  if (Ui::Label* desc = txtDesc.Get())
    desc->text = "是否消耗" + std::to_string(price) + (strDescOk.empty() ? std::string(kPackTail) : strDescOk);
  // One call both fills the bars and picks the suggestion, using the balance at this moment.
  CrystalPackPointer::Suggestion suggestion =
      CrystalPackPointer::ShowBars(barList, price, CrystalSpend::Balance(), NameOf<Self>());
  nowStaticChongZhiJieJingVo = std::move(suggestion.pack);
  nowChongZhiCellTrans = suggestion.bar;
}

template <class Self>
void PackConfirmPanel<Self>::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX_OF(Self, &PackConfirmPanel::BtnClick, this, btn);
  if (!nowStaticChongZhiVo) return;
  UIManager* ui = UIManager::Instance();
  // The balance is read again because it may have changed since the bars were drawn. An exact
  // match is enough: at a price of 60, a balance of 60 buys and 59 brings the tip.
  if (CrystalSpend::Balance() < nowStaticChongZhiVo->rmb) {
    if (ui) ui->CreateTipsPanel(kShortageTip);
    // Without a suggestion there is nothing to point at: the tip is all.
    if (!nowChongZhiCellTrans) return;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &PackConfirmPanel::ShowGuide), kPointerDelay, {}, gameObject());
    return;
  }
  if constexpr (kHasCallbacks<Self>) {
    // Called through a local copy, so the callback stays whole even if it replaces or clears
    // couldOkCb while running. It runs before the purchase is sent.
    CallBackFunctionWithObject ok = static_cast<Self&>(*this).couldOkCb;
    if (ok) ok(Payload());
  }
  // The id comes from the item this screen holds, so the screen is closed last.
  CrystalSpend::SendPurchase(nowStaticChongZhiVo->id);
  ClosePanel(this);
}

template <class Self>
void PackConfirmPanel<Self>::ShowGuide(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &PackConfirmPanel::ShowGuide, this, unused);
  CrystalPackPointer::PointAt(nowChongZhiCellTrans, NameOf<Self>());
}

// The template's members are defined in this source file, so other files can link only to the
// instantiations listed here; another screen needs its own line.
template class PackConfirmPanel<SpecialCZConfirmPanel>;
template class PackConfirmPanel<ShouChongLiBaoConfirmPanel>;

// ---------------------------------------------------------------------------------------------
// The two screens

Prefab::Node SpecialCZConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&SpecialCZConfirmPanel::Describe);
  return ConfirmNode<SpecialCZConfirmPanel>("SpecialCZConfirmPanel");
}

void SpecialCZConfirmPanel::Create(const StaticChongZhiVo& item, const std::string& strDescOk,
                                   CallBackFunctionWithObject okCb, CallBackFunctionWithObject noCb) {
  // The hook comes first, while okCb and noCb still hold their values; they are moved from below.
  VEYRUN_HOTFIX(&SpecialCZConfirmPanel::Create, this, item, strDescOk, okCb, noCb);
  // The item is copied, so the caller's reference need not outlive this call. It must be set
  // before ShowView, which hides every bar when there is no item.
  nowStaticChongZhiVo = std::make_shared<const StaticChongZhiVo>(item);
  couldOkCb = std::move(okCb);
  couldNoCb = std::move(noCb);
  ShowView(strDescOk);
}

Prefab::Node ShouChongLiBaoConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ShouChongLiBaoConfirmPanel::Describe);
  return ConfirmNode<ShouChongLiBaoConfirmPanel>("ShouChongLiBaoConfirmPanel");
}

void ShouChongLiBaoConfirmPanel::Create(const StaticChongZhiVo& item) {
  VEYRUN_HOTFIX(&ShouChongLiBaoConfirmPanel::Create, this, item);
  nowStaticChongZhiVo = std::make_shared<const StaticChongZhiVo>(item);
  // The newbie packs always ask with the pack tail.
  ShowView("");
}

}  // namespace Veyrun
