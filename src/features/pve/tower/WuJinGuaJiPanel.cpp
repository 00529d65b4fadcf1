/*
 * Runs two panels for the tower's hang-up income: one shows the growing reward and claims it, the
 * other buys a speed-up with a ticket or diamonds. Income is computed here each frame from the
 * model's banked amounts plus the floor's rates; RESPONSE_WUJING makes both panels redraw. A claim
 * is a small state machine: a tap locks the buttons and opens the chest, a timer sends the
 * request, and the closing of a reward panel, a refusal, a lost connection or a timeout unlocks
 * them. The claim's timers and handlers share playing, claimSent_ and claimToken_, so a new way
 * out of a claim must reset all three.
 */
#include "features/pve/tower/WuJinGuaJiPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using G = WuJinGuaJiPanel;
using J = WuJinJiaSuPanel;
using TowerParts::SetText;

// Used for subscribing in Start and unsubscribing in OnDestroy. OnNotice and OnNetError are not in
// the table; those two are added and removed by hand, so a change to either must be made in both
// places.
constexpr EventSubscription<G> kGuaJiEvents[] = {
    {Opcodes::RESPONSE_WUJING, &G::ShowView},
    {GameEventTypeDefine::PnClose, &G::OnPnClose},
};

// The package response is here because the ticket cost depends on what the bag holds, which can
// change without a tower response.
constexpr EventSubscription<J> kJiaSuEvents[] = {
    {Opcodes::RESPONSE_WUJING, &J::ShowView},
    {Opcodes::RESPONSE_PACKAGE, &J::ShowView},
};

// The file's own button shape: sprite and collider have the same 160 by 64 size, so the tap area
// matches the picture. Unqualified ButtonNode calls below mean this one, not the template of that
// name in TowerScreenParts.
template <class T>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(160, 64)).Add(BoxCollider({160, 64, 0})).Add(Button()).Bind(field));
}

// Plays a named animation once, unlike TowerParts::PlayChest, which takes a state number and
// loops. The names used here are a state digit plus ShowUp, Open or Close.
void PlayChest(const Engine::Ref<Engine::SkeletonAnimation>& chest, const std::string& name) {
  if (Engine::SkeletonAnimation* s = chest.Get()) s->SetAnimation(0, name, false);
}

// Sends without reporting back: with no GameMain the request is dropped silently, and a claim then
// ends through its timeout.
void SendOperate(int32_t operate) {
  WuJinPacket pkt;
  pkt.operate = operate;
  pkt.showWaitingPanel = true;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

// The end time is exclusive: at exactly zskaEndTime the card no longer counts. Without the pay
// model it does not run either.
bool CardRuns() {
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return pay && TowerParts::ServerTime() < pay->zskaEndTime;
}

}  // namespace

// ---- The hang-up panel.

Prefab::Node WuJinGuaJiPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::Describe);
  using namespace Prefab;
  // Three cells, item0 to item2, to match the three drops UpdateIncome puts into dropVos.
  std::vector<Node> items;
  for (int i = 0; i < 3; ++i)
    items.push_back(std::move(DropItem::Describe("item" + std::to_string(i)).Add(Script<DropItem>(), &G::dropItems)));
  return std::move(
      Node("WuJinGuaJiPanel")
          .Add(Panel(0))
          .Add(Script<G>([](G& panel) {
            panel.panelIdString = "WuJinGuaJiPanel";
            panel.intPanelId = PANEL_ID::WuJinGuaJiPanel;
          }))
          .Children({
              Node("BtnClose")
                  .At(320, 500)
                  .Add(Sprite().Size(60, 60))
                  .Add(BoxCollider({60, 60, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("chest")
                  .At(0, 250)
                  .Add(Sprite().Size(200, 200))
                  .Add(Script<Engine::SkeletonAnimation>(), &G::skeletonAnimation),
              Node("tsEft").At(0, 250).Bind(&G::tsEft),
              Node("txtDanChouQuan").At(200, 400).Add(Label().Size(60, 30), &G::txtDanChouQuan),
              Node("txtTime").At(0, 120).Add(Label("00:00:00").Size(200, 30), &G::txtTime),
              Node("txtZhuJueJingYan").At(-200, 60).Add(Label().Size(160, 30), &G::txtZhuJueJingYan),
              Node("txtJingBi").At(0, 60).Add(Label().Size(160, 30), &G::txtJingBi),
              Node("txtChenLiePinYuanShi").At(200, 60).Add(Label().Size(160, 30), &G::txtChenLiePinYuanShi),
              Node("itemWidget").At(0, -40).Add(Widget().Size(400, 120), &G::itemWidget).Children(std::move(items)),
              ButtonNode<G>("btnRule", -280, 500, &G::btnRule),
              Node("objRule")
                  .Add(Sprite().Size(500, 400))
                  .Add(BoxCollider({500, 400, 0}))
                  .Add(Button())
                  .Bind(&G::objRule),
              ButtonNode<G>("btnLingQu", -150, -250, &G::btnLingQu),
              ButtonNode<G>("btnJiaSu", 150, -250, &G::btnJiaSu)
                  .Children({Node("objFree").At(60, 30).Add(Sprite().Size(40, 24)).Bind(&G::objFree)}),
          }));
}

void WuJinGuaJiPanel::Start() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::Start, this);
  BasePanel::Start();
  TowerScreenParts::BindClicks(*this, {btnLingQu.Get(), btnJiaSu.Get(), btnRule.Get(), objRule.Get()});
  // The flag keeps a second Start from registering the handlers twice and lets OnDestroy remove
  // just what was registered.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kGuaJiEvents, true);
    EventCenter& bus = EventCenter::instance();
    bus.AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &G::OnNotice));
    bus.AddListener(GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &G::OnNetError));
  }
  ShowObject(objRule, false);
  ShowView();
}

void WuJinGuaJiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kGuaJiEvents, false);
    EventCenter& bus = EventCenter::instance();
    bus.RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &G::OnNotice));
    bus.RemoveListener(GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &G::OnNetError));
  }
  // The claim timers were added with this game object as their owner, so this drops those still
  // pending when the panel goes.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// Runs at the start and on every tower response, since a response can change the floor and the
// banked amounts. A floor without a row gives zero rates, but banked income is still shown.
void WuJinGuaJiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::ShowView, this, unused);
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t level = tower ? tower->nowLevel : 0;
  SetText(txtDanChouQuan, std::to_string(TowerParts::FloorsToTicket(level)));
  // Must be set before UpdateIncome, which takes its rates from this row.
  staticWuJinVo = TowerParts::FloorRow(level);
  if (!staticWuJinVo)
    Debug::LogError("WuJinGuaJiPanel: floor " + std::to_string(level) + " has no row in Config/PaTa; no rates");
  // The drops start at amount 0 with type and id fixed; UpdateIncome below writes the real
  // amounts, and later frames change nothing but those.
  dropZhuJueJingYan = DropVo(ResourceType::DROP_ROLE_EXP, 0, 0);
  dropChenLiePinYuanShi = DropVo(ResourceType::DROP_COMMONITEM, 10001, 0);
  dropJingBi = DropVo(ResourceType::DROP_JINBI, 0, 0);
  UpdateIncome();
  SetText(txtZhuJueJingYan, TowerParts::HourlyText(staticWuJinVo ? staticWuJinVo->guajiExp : 0));
  SetText(txtJingBi, TowerParts::HourlyText(staticWuJinVo ? staticWuJinVo->guajiGold : 0));
  SetText(txtChenLiePinYuanShi, TowerParts::HourlyText(staticWuJinVo ? staticWuJinVo->guajiChenLiePinYuanShi : 0));
  // Speed-up number one is free, so the mark shows while none has been used; without the model it
  // stays hidden.
  ShowObject(objFree, tower && tower->saodangNum < 1);
}

void WuJinGuaJiPanel::Update() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::Update, this);
  UpdateIncome();
}

// Recomputes the shown time, the three amounts and the chest state from the server's time, so
// nothing accumulates between frames and a skipped frame loses no income. Without the model the
// last view stays.
void WuJinGuaJiPanel::UpdateIncome() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::UpdateIncome, this);
  const WuJinModel* tower = TowerParts::Tower();
  if (!tower) return;
  TowerParts::GuaJi g = TowerParts::GuaJiNow(*tower);
  // Caps time and income together. With a cap of 64800, 60000 s banked and 10000 s elapsed, the
  // total 70000 becomes 64800 and the elapsed part 4800. If the banked time alone exceeds the cap,
  // max() keeps the elapsed part at 0 rather than negative.
  if (g.total > maxGuaDuration) {
    g.total = maxGuaDuration;
    g.elapsed = std::max<int64_t>(0, static_cast<int64_t>(maxGuaDuration) - tower->guajiOverSecond);
  }
  SetText(txtTime, TowerParts::HoursText(g.total));
  const float elapsed = static_cast<float>(g.elapsed);
  const StaticWuJinVo* row = staticWuJinVo;
  // Banked amount plus rate per second times the capped seconds, cut to a whole number: 10.5
  // banked at 0.5 per second for 4 s is 12.5, shown as 12. The lambda copies elapsed, so it has to
  // come after the cap.
  const auto amount = [elapsed](float banked, float rate) { return static_cast<int64_t>(banked + rate * elapsed); };
  dropChenLiePinYuanShi.itemNum = amount(tower->guajiChenLiePinYuanShi, row ? row->guajiChenLiePinYuanShi : 0);
  dropJingBi.itemNum = amount(tower->guajiGold, row ? row->guajiGold : 0);
  dropZhuJueJingYan.itemNum = amount(tower->guajiExp, row ? row->guajiExp : 0);
  dropVos = {dropZhuJueJingYan, dropChenLiePinYuanShi, dropJingBi};
  DropVo::InitDropItemList(dropVos, TowerParts::Cells(dropItems));
  // Below 1800 s the state is 1, from 1800 s it is 2, and at the cap 3. The total was cut to
  // exactly the cap above, so the full case depends on >= and would never be met with >.
  const int32_t state = g.total < TowerParts::kChestOpenSeconds ? 1 : g.total >= maxGuaDuration ? 3 : 2;
  if (state != nowState) {
    nowState = state;
    // While a claim is running the new state is recorded but not played, so it cannot cut off the
    // opening animation.
    if (!playing) ChangeState();
  }
}

void WuJinGuaJiPanel::ChangeState() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::ChangeState, this);
  PlayChest(skeletonAnimation, std::to_string(nowState) + "ShowUp");
}

// Taps are ignored for the whole length of a claim, the rule and speed-up buttons included, so a
// second claim cannot start over the first.
void WuJinGuaJiPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::BtnClick, this, clicked);
  if (playing || !clicked) return;
  if (clicked == btnLingQu.Get()) {
    playing = true;
    // The state can change while the claim runs, for instance when the income restarts; the kept
    // value makes the closing animation match the opening one.
    lastState = nowState;
    // Hidden until OnPnClose or Release shows them again.
    ShowCloseButtons(false);
    PlayChest(skeletonAnimation, std::to_string(lastState) + "Open");
    if (Engine::Transform* parent = tsEft.Get())
      Tools::CreateGameObjectAsync(kOpenEffect, parent, Engine::Vector3{}, Engine::Vector3::one(), nullptr);
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!timeLine) return;
    Engine::Ref<G> self(this);
    // Numbers this claim so that its timers can tell whether it is still the current one. If claim
    // 1 ends, the counter goes to 2 and the next tap takes 3; a leftover timer holding 1 then does
    // nothing, even though playing is true again.
    const int32_t token = ++claimToken_;
    // The request waits for delayingPlayAnim so that the chest is seen opening before the reward
    // can arrive.
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "WuJinGuaJiPanel.Claim",
                                               [self, token](const Payload&) {
                                                 G* panel = self.Get();
                                                 if (!panel || !panel->playing || token != panel->claimToken_) return;
                                                 panel->closeable = true;
                                                 // Set before sending, because OnNotice and
                                                 // OnNetError ignore whatever comes while it is
                                                 // false.
                                                 panel->claimSent_ = true;
                                                 SendOperate(WuJinPacket::OPERATE_GET_REWARD);
                                               }),
                           delayingPlayAnim, {}, gameObject());
    // Counted from the tap, so the delay is added in and the server gets the full kClaimTimeOut
    // after the send.
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "WuJinGuaJiPanel.ClaimTimeOut",
                                               [self, token](const Payload&) {
                                                 G* panel = self.Get();
                                                 if (!panel || !panel->playing || token != panel->claimToken_) return;
                                                 // A reward panel on its way ends the opening when it closes.
                                                 UIManager* ui = UIManager::Instance();
                                                 // A panel still loading counts too; releasing then
                                                 // would unlock the buttons just before the reward
                                                 // appears.
                                                 if (ui && (ui->HadOpenPanel(PANEL_ID::WuJinGuaJiRewardPanel) ||
                                                            ui->IsLoading(PANEL_ID::WuJinGuaJiRewardPanel)))
                                                   return;
                                                 panel->Release("no reward within 10 s of the claim");
                                               }),
                           delayingPlayAnim + kClaimTimeOut, {}, gameObject());
  } else if (clicked == btnJiaSu.Get()) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::WuJinJiaSuPanel);
  } else if (clicked == btnRule.Get()) {
    ShowObject(objRule, true);
  } else if (clicked == objRule.Get()) {
    ShowObject(objRule, false);
  }
}

// The event comes for other panels as well; the cast lets through a GetRewardPanel and stops at a
// null or different one. The reset below the animation also runs when no claim is playing, which
// covers a reward that shows up after Release.
void WuJinGuaJiPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::OnPnClose, this, closed);
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  if (!ref || !dynamic_cast<GetRewardPanel*>(ref->Get())) return;
  if (playing) {
    PlayChest(skeletonAnimation, std::to_string(lastState) + "Close");
    playing = false;
  }
  claimSent_ = false;
  // Makes the timeout of the finished claim stale.
  ++claimToken_;
  ShowCloseButtons(true);
}

// Ends a claim the server turned down. Notices for other requests, or from before the claim was
// sent, are passed over by the checks on playing, claimSent_ and the request id.
void WuJinGuaJiPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!playing || !claimSent_ || !tip || tip->requestId != Opcodes::REQUEST_WUJING) return;
  // A success is followed by the reward panel, whose closing ends the opening.
  if (tip->successType == 1) return;
  Release("the server refused the claim");
}

void WuJinGuaJiPanel::OnNetError(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::OnNetError, this, unused);
  // Before the send there is nothing to lose: the pending timer will still send the claim, so the
  // opening goes on.
  if (playing && claimSent_) Release("the connection dropped before the claim was answered");
}

// Ends a claim that brought no reward: the chest closes in the state it was opened in and the
// buttons work again. `why` goes to the log, not to the player.
void WuJinGuaJiPanel::Release(const char* why) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::Release, this, why);
  Debug::LogWarning(std::string("WuJinGuaJiPanel: ") + why + "; the buttons take taps again");
  PlayChest(skeletonAnimation, std::to_string(lastState) + "Close");
  playing = false;
  claimSent_ = false;
  ++claimToken_;
  ShowCloseButtons(true);
}

void WuJinGuaJiPanel::ShowCloseButtons(bool shown) {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::ShowCloseButtons, this, shown);
  for (const auto& button : btnCloseBgs) ShowObject(button, shown);
}

// Forced mode leaves the claim as the one way forward: close and speed-up buttons are hidden. The
// close buttons return once a claim ends, since OnPnClose and Release show them without looking at
// force.
void WuJinGuaJiPanel::InitForce() {
  VEYRUN_HOTFIX(&WuJinGuaJiPanel::InitForce, this);
  force = true;
  ShowCloseButtons(false);
  ShowObject(btnJiaSu, false);
  Engine::GameObject* claim = btnLingQu.Get();
  Engine::GameObject* speed = btnJiaSu.Get();
  // Centres the claim button in the row, taking its height from the hidden speed-up button.
  if (claim && speed) claim->transform()->SetLocalPosition({0, speed->transform()->localPosition().y, 0});
}

// ---- The speed-up panel.

Prefab::Node WuJinJiaSuPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinJiaSuPanel::Describe);
  using namespace Prefab;
  // The price mark and the free mark sit on the same spot of the diamond button; ShowView shows
  // one of them at a time.
  return std::move(Node("WuJinJiaSuPanel")
                       .Add(Panel(0))
                       .Add(Script<J>([](J& panel) {
                         panel.panelIdString = "WuJinJiaSuPanel";
                         panel.intPanelId = PANEL_ID::WuJinJiaSuPanel;
                       }))
                       .Children({
                           Node("BtnClose")
                               .At(300, 300)
                               .Add(Sprite().Size(60, 60))
                               .Add(BoxCollider({60, 60, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           Node("txtJiaSu").At(0, 150).Add(Label().Size(120, 30), &J::txtJiaSu),
                           Node("needJiaSuQuan")
                               .At(-150, 50)
                               .Add(Widget().Size(200, 40))
                               .Add(CommonNeedResource::WithStandardCells(), &J::needJiaSuQuan),
                           ButtonNode<J>("btnItem", -150, -50, &J::btnItem),
                           ButtonNode<J>("btnZuanShi", 150, -50, &J::btnZuanShi)
                               .Children({
                                   Node("objZuanShi").At(0, 40).Add(Sprite().Size(80, 24)).Bind(&J::objZuanShi),
                                   Node("objFree").At(0, 40).Add(Sprite().Size(40, 24)).Bind(&J::objFree),
                               }),
                       }));
}

void WuJinJiaSuPanel::Start() {
  VEYRUN_HOTFIX(&WuJinJiaSuPanel::Start, this);
  BasePanel::Start();
  TowerScreenParts::BindClicks(*this, {btnItem.Get(), btnZuanShi.Get()});
  // Same guard as in the hang-up panel: one registration, and one removal in OnDestroy.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kJiaSuEvents, true);
  }
  ShowView();
}

void WuJinJiaSuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinJiaSuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kJiaSuEvents, false);
  }
}

void WuJinJiaSuPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinJiaSuPanel::ShowView, this, unused);
  // Stored in the field because BtnClick checks against it; a card that starts or ends while the
  // panel is open counts from the next refresh.
  maxSaoDang = CardRuns() ? 3 : 2;
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t used = tower ? tower->saodangNum : 0;
  SetText(txtJiaSu, std::to_string(used) + "/" + std::to_string(maxSaoDang));
  // The grey is just the look; BtnClick tests the limit again and answers with a tip.
  AITool::SetImgGrey(btnZuanShi.Get(), used >= maxSaoDang);
  // The two conditions are opposites, so exactly one mark shows: free at 0 used, the price from 1
  // on.
  ShowObject(objFree, used < 1);
  ShowObject(objZuanShi, used > 0);
  if (CommonNeedResource* cost = needJiaSuQuan.Get())
    cost->Create({DropVo(ResourceType::DROP_COMMONITEM, kTicket, 1)}, true);
}

// Two ways to pay: a ticket is sent at once and is not held to the daily-style count, while
// diamonds pass the count, then the price, then a confirmation. Neither lowers a stock here; the
// server's responses refresh the view.
void WuJinJiaSuPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinJiaSuPanel::BtnClick, this, clicked);
  if (!clicked) return;
  UIManager* ui = UIManager::Instance();
  if (clicked == btnItem.Get()) {
    const PackageModel* bag = ModelOf(&ModelSet::packageModel);
    // Null when the bag or the ticket is missing, so the count is read after that test.
    const PackageModel::Item ticket = bag ? bag->GetItemByTemplateId(kTicket) : nullptr;
    if (ticket && ticket->num > 0)
      SendOperate(WuJinPacket::OPERATE_SAODANG_ITEM);
    else
      TowerParts::Tip("加速券不足");
    return;
  }
  if (clicked != btnZuanShi.Get()) return;
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t used = tower ? tower->saodangNum : 0;
  if (used >= maxSaoDang) {
    TowerParts::Tip("钻石加速次数不足");
    return;
  }
  // With none used the price is 0, which also passes the balance test below for a role with 0
  // diamonds; from the second use on it is kPrice.
  const int32_t price = used < 1 ? 0 : kPrice;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if ((role ? role->zuanshi : 0) < price) {
    TowerParts::Tip("钻石不足");
    return;
  }
  if (!ui) return;
  ConfirmRequest request;
  request.desc = price == 0 ? "是否立即获得2小时战斗收益，本次加速免费"
                            : "是否立即获得2小时战斗收益，本次加速消耗" + std::to_string(price) + "钻石";
  request.strTitle = "加速2小时";
  request.strOK = "确认";
  request.strCancel = "取消";
  // Nothing is sent until the player confirms. The request carries the operation alone, without
  // the price shown in the text.
  request.OK = CallBackFunctionWithObject::Named(this, "WuJinJiaSuPanel.OK",
                                                 [](const Payload&) { SendOperate(WuJinPacket::OPERATE_SAODANG); });
  ui->CreateConfirmPanel(std::move(request));
}

}  // namespace Veyrun
