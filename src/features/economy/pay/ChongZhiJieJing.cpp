/*
 * Fills the crystal tab's bars from the pack table and starts a payment when one is tapped. The
 * component listens for the recharge answer and hands table rows to its bars; each bar keeps a
 * copy of its row for the tap. The tap passes through a chain of checks (pack, age rules, route,
 * order string), and a failure at any of them stops it before a payment is recorded. The order
 * string then goes to one of three helpers, which differ in whether they record the payment
 * themselves or leave that to the method screen.
 */
#include "features/economy/pay/ChongZhiJieJing.h"

#include <string>
#include <utility>

#include "account/sdk/QuickSDKManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/ChongZhiMethodPanel.h"
#include "features/economy/pay/PayOrder.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// A bar's own object: its size, and the collider a tap anywhere on it lands on.
Prefab::Node BarFrame(std::string name) {
  using namespace Prefab;
  return std::move(Node(std::move(name)).Add(Widget().Size(200, 260)).Add(BoxCollider({200, 260, 0})));
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Records no payment: the player has yet to choose a method, and ChongZhiMethodPanel adds the
// record when one is tapped. The callback copies the order string because the screen is created
// asynchronously.
void OpenMethodScreen(const std::string& ext) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("pay: no panel manager to open the payment-method screen");
    return;
  }
  ui->CreateAsync(PANEL_ID::ChongZhiMethodPanel, [ext](Engine::GameObject* panel) {
    ChongZhiMethodPanel* method = panel ? panel->GetComponent<ChongZhiMethodPanel>() : nullptr;
    if (method) method->Create(ext);
  });
}

void PayInStore(const std::string& ext) {
  // Built before AddPayment, so an order without a valid notify address leaves no payment record
  // and sends no request.
  PayOrder::Built address = PayOrder::CurrentNotifyAddress(PayOrder::kRouteStore, ext);
  if (!address) {
    Debug::LogError("pay: no store payment: " + address.error);
    return;
  }
  PayOrder::AddPayment(ext, PayOrder::kLabelStore);
  MobileMessageTool::SendMessage(MobileMessageTool::Request_IAP, address.text);
}

// Takes the pack as well as the order string, since the SDK call needs both. No notify address is
// built on this road, so there is no error to check before the payment is recorded.
void PayThroughChannel(const StaticChongZhiJieJingVo& pack, const std::string& ext) {
  PayOrder::AddPayment(ext, PayOrder::kLabelChannel);
  QuickSDKManager::Instance().Pay(pack, ext);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ChongZhiJieJingBar

std::vector<Prefab::Node> ChongZhiJieJingBar::Parts() {
  // Shared by the single bar in Describe and the repeated bars of the component, so a change to
  // the labels reaches both. The label fields are bound relative to the node that carries the bar
  // script.
  VEYRUN_HOTFIX(&ChongZhiJieJingBar::Parts);
  using namespace Prefab;
  using B = ChongZhiJieJingBar;
  std::vector<Node> parts;
  parts.push_back(Node("bg").Add(Sprite().Size(200, 260)));
  parts.push_back(Node("txtNum").At(0, 60).Add(Label().Size(180, 36), &B::txtNum));
  parts.push_back(Node("txtZengSong").At(0, 10).Add(Label().Size(180, 30), &B::txtZengSong));
  parts.push_back(Node("txtPrice").At(0, -90).Add(Label().Size(160, 36), &B::txtPrice));
  return parts;
}

Prefab::Node ChongZhiJieJingBar::Describe() {
  VEYRUN_HOTFIX(&ChongZhiJieJingBar::Describe);
  using namespace Prefab;
  return std::move(BarFrame("ChongZhiJieJingBar").Add(Script<ChongZhiJieJingBar>()).Children(Parts()));
}

void ChongZhiJieJingBar::Start() {
  VEYRUN_HOTFIX(&ChongZhiJieJingBar::Start, this);
  // The handler checks this reference on a tap, so a click that outlives the bar is dropped.
  Engine::Ref<ChongZhiJieJingBar> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ChongZhiJieJingBar* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ChongZhiJieJingBar::Create(const StaticChongZhiJieJingVo& vo) {
  VEYRUN_HOTFIX(&ChongZhiJieJingBar::Create, this, vo);
  // Keeps a copy of the row, not a pointer into the table, so the tap pays for the pack that was
  // drawn here. A later Create replaces both the copy and the labels.
  staticChongZhiJieJingVo = vo;
  SetText(txtPrice, "￥" + std::to_string(vo.rmb));
  SetText(txtNum, std::to_string(vo.jiejing));
  SetText(txtZengSong, std::to_string(vo.zensong));
}

void ChongZhiJieJingBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChongZhiJieJingBar::BtnClick, this, clicked);
  if (!staticChongZhiJieJingVo) return;
  // A local copy, so a redraw of the bar while the payment starts cannot change the pack halfway
  // through.
  const StaticChongZhiJieJingVo pack = *staticChongZhiJieJingVo;
  // A refusal has shown its own reason (or none, by the rules for a player without an age).
  if (!ModelServices::FangChenMiHelperSeam::Get().GetPayEnabe(pack.rmb)) return;
  const GameMain* main = GameMain::instance.Get();
  // The route is settled before the order is built, so a build with no payment road, or a missing
  // GameMain, ends here without making an order string.
  const PayOrder::Route route = main ? PayOrder::RouteOf(main->platId) : PayOrder::Route::None;
  if (route == PayOrder::Route::None) return;
  PayOrder::Built ext = PayOrder::CurrentExt(pack);
  if (!ext) {
    Debug::LogError("pay: no order for crystal pack " + std::to_string(pack.id) + ": " + ext.error);
    return;
  }
  switch (route) {
    case PayOrder::Route::MethodScreen: OpenMethodScreen(ext.text); break;
    case PayOrder::Route::Store: PayInStore(ext.text); break;
    case PayOrder::Route::ChannelSdk: PayThroughChannel(pack, ext.text); break;
    // Not reached, because this route has returned above; the case keeps the switch complete over
    // the enum.
    case PayOrder::Route::None: break;
  }
}

// ---------------------------------------------------------------------------------------------
// ChongZhiJieJingComponent

Prefab::Node ChongZhiJieJingComponent::Describe() {
  VEYRUN_HOTFIX(&ChongZhiJieJingComponent::Describe);
  using namespace Prefab;
  using C = ChongZhiJieJingComponent;
  // The repeated bars land in chongZhiJieJingBar in one vector, and ShowView fills it from the
  // front. kBars has to cover the id range kFirstPack to kLastPack, now 6 bars for 6 ids, or the
  // last packs find no bar.
  return std::move(Node("ChongZhiJieJingComponent")
                       .Add(Widget().Size(660, 560))
                       .Add(Script<C>())
                       .Children({
                           Node("grid")
                               .At(-220, 140)
                               .Add(Grid(220, 280, 3))
                               .Children({
                                   BarFrame("chongZhiJieJingBar")
                                       .Add(Script<ChongZhiJieJingBar>(), &C::chongZhiJieJingBar)
                                       .Children(ChongZhiJieJingBar::Parts())
                                       .Repeat(kBars),
                               }),
                       }));
}

void ChongZhiJieJingComponent::Start() {
  VEYRUN_HOTFIX(&ChongZhiJieJingComponent::Start, this);
  // The flag keeps one registration per component even if Start runs again, and tells OnDestroy
  // whether there is anything to remove.
  if (!listening_) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI,
                                        CallBackFunctionWithObject::Make(this, &ChongZhiJieJingComponent::ShowView));
    listening_ = true;
  }
  // Fills the bars at once, without waiting for a recharge answer.
  ShowView();
}

void ChongZhiJieJingComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ChongZhiJieJingComponent::OnDestroy, this);
  if (!listening_) return;
  // The listener must name the same object and method as in Start. Left registered, it would keep
  // a pointer to a destroyed component.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI,
                                         CallBackFunctionWithObject::Make(this, &ChongZhiJieJingComponent::ShowView));
  listening_ = false;
}

void ChongZhiJieJingComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChongZhiJieJingComponent::ShowView, this, unused);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* packs = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  if (!packs) {
    Debug::LogError("ChongZhiJieJingComponent: no crystal pack table (Config/JieJingChongZhi); the bars stay");
    return;
  }
  // Counts bars used, not rows read, so skipped rows leave no gap. Example: rows with ids 7, 1, 2
  // skip 7, then put 1 in bar 0 and 2 in bar 1. Bars beyond the last matching row keep what they
  // showed; one that never got a pack ignores taps.
  size_t bar = 0;
  for (const StaticChongZhiJieJingVo& pack : packs->datapool) {
    if (bar >= chongZhiJieJingBar.size()) break;
    if (pack.id < kFirstPack || pack.id > kLastPack) continue;
    if (ChongZhiJieJingBar* row = chongZhiJieJingBar[bar].Get()) row->Create(pack);
    ++bar;
  }
}

}  // namespace Veyrun
