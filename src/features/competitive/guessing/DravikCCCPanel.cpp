/*
 * Runs the hub screen of the guessing game and the small countdown panel shown before it starts.
 * Both read the shared model and never write to it: clicks send an operate code or open another
 * screen, and the hub's buttons change when a server message triggers ShowView. Countdown texts
 * are refreshed by a per-frame listener, which each panel adds in Start and must remove before it
 * is destroyed. The flags listening_ and hooked_ record what was registered, so teardown releases
 * exactly that.
 */
#include "features/competitive/guessing/DravikCCCPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/guessing/DravikCCCParts.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = DravikCCCPanel;
using namespace DravikCCCParts;

// Role changes only affect the shop dot here. ShowView refreshes the dot as well, so a guessing
// response updates both the buttons and the dot.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &P::ShowShopDot},
    {Opcodes::RESPONSE_CAICAI, &P::ShowView},
};

constexpr int32_t kHappyCoinShop = 10;

// Adding and removing both build the action through this helper, so the listener taken off names
// the same object and method as the one put on. PreHook does the same for the other panel.
FrameAction HubHook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }
FrameAction PreHook(DravikCCCPrePanel* panel) { return FrameAction::Make(panel, &DravikCCCPrePanel::OnFrame); }

// Templated on the owner because both panels in this file bind buttons into fields of their own
// class.
template <class Owner>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> Owner::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field));
}

Prefab::Node CloseNode(float x, float y) {
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(x, y)
                       .Add(Sprite().Size(60, 60))
                       .Add(BoxCollider({60, 60, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Fire and forget: without an entry object the operate code is logged and lost, and the screen
// stays as it was.
void Send(int32_t operate) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("DravikCCCPanel: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  DravikCCCPacket packet;
  packet.operate = operate;
  main->Send(packet);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DravikCCCPanel

Prefab::Node DravikCCCPanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCPanel::Describe);
  using namespace Prefab;
  // btnLingQu and btnYiLingQu share one position on purpose of ShowView, which shows exactly one
  // of them at a time. The shop dot starts inactive and appears only once ShowShopDot finds enough
  // currency.
  return Node("DravikCCCPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DravikCCCPanel";
        panel.intPanelId = PANEL_ID::DravikCCCPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          CloseNode(320, 600),
          Node("txtCountDown").At(0, 500).Add(Label().Size(300, 36), &P::txtCountDown),
          ButtonNode("btnInfo", 280, 500, &P::btnInfo),
          ButtonNode("btnShop", -260, 400, &P::btnShop).Children({
              Node("ptShop").At(80, 26).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(&P::ptShop),
          }),
          ButtonNode("btnLingQu", -200, -400, &P::btnLingQu),
          ButtonNode("btnYiLingQu", -200, -400, &P::btnYiLingQu),
          ButtonNode("btnCCCBuChong", 0, -400, &P::btnCCCBuChong),
          Node("txtLingQu").At(0, -450).Add(Label().Size(120, 30), &P::txtLingQu),
          ButtonNode("btnEnter", 200, -400, &P::btnEnter),
      });
}

void DravikCCCPanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnLingQu.Get(), btnEnter.Get(), btnShop.Get(), btnInfo.Get(), btnCCCBuChong.Get(), btnYiLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  // hooked_ is set only when a manager was there to take the listener, so OnDestroy does not try
  // to remove one that was never added.
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), HubHook(this));
    hooked_ = true;
  }
  ShowView();
  ShowShopDot();
  // Called once by hand so that the countdown has its text before the first frame callback
  // arrives.
  OnFrame();
}

void DravikCCCPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  // The frame manager may already be gone at this point; then there is nothing to remove from and
  // only the flag is cleared.
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), HubHook(this));
  hooked_ = false;
  BasePanel::OnDestroy();
}

// Switches the hub between its two states. Before the daily claim only btnLingQu is shown; with
// lingquCCbi at 1 it gives way to btnYiLingQu, and the refill button appears too. A missing model
// counts as unclaimed with no refills used.
void DravikCCCPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCPanel::ShowView, this, unused);
  const DravikCCCModel* model = Model();
  const int32_t buyTime = model ? model->buyTime : 0;
  const bool claimed = model && model->lingquCCbi >= 1;
  SetText(txtLingQu, std::to_string(buyTime) + "/" + std::to_string(kMaxBuyTime));
  ShowObject(btnLingQu, !claimed);
  ShowObject(btnCCCBuChong, claimed);
  ShowObject(btnYiLingQu, claimed);
  ShowShopDot();
}

void DravikCCCPanel::ShowShopDot(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCPanel::ShowShopDot, this, unused);
  const RoleVo* role = Role();
  // The comparison is strict, so a balance equal to kShopDotAbove shows no dot. Without role data
  // the dot is hidden.
  ShowObject(ptShop, role && role->huanlebi > kShopDotAbove);
}

void DravikCCCPanel::OnFrame() {
  VEYRUN_HOTFIX(&DravikCCCPanel::OnFrame, this);
  const DravikCCCModel* model = Model();
  // The text is derived from the end time on every frame, so a new endTime in the model shows up
  // without any event. Without a model the end time is taken as 0.
  SetText(txtCountDown, AITool::GetCountDownString5(model ? model->endTime : 0));
}

void DravikCCCPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DravikCCCPanel::BtnClick, this, clicked);
  if (!clicked) return;
  const DravikCCCModel* model = Model();
  if (clicked == btnLingQu.Get()) {
    // Guards against a second claim when the model already records one. If there is no model yet,
    // the request is still sent and the decision is left to the server.
    if (model && model->lingquCCbi != 0) {
      Tip("今日已领取");
      return;
    }
    Send(DravikCCCPacket::OPERATE_LINGQU);
  } else if (clicked == btnEnter.Get()) {
    // MinStake reports success through its return value and the amount through the argument. The
    // amount counts only when known is true, which is why known is tested first below.
    int32_t minStake = 0;
    const bool known = MinStake(minStake);
    // Logged once per panel, so repeated taps do not fill the log. The message separates a
    // response that has not arrived from a table without a usable row.
    if (!known && !loggedNoStake_) {
      loggedNoStake_ = true;
      Engine::Debug::LogError(std::string("DravikCCCPanel: ") +
                              (model && model->lastData ? "Config/CaiCaiYaZhu has no usable first row"
                                                        : "no response 1142 yet") +
                              "; nothing can be staked");
    }
    const RoleVo* role = Role();
    // An unknown stake and an unknown role are refused with the same tip as too few coins. If the
    // lowest stake were 10, a player with 9 would be stopped and one with 10 would go in.
    if (!known || !role || role->ccbi < minStake) {
      Tip("猜猜币不足，请领取猜猜币或明天再来。");
      return;
    }
    BattleResultParts::Open(PANEL_ID::DravikCCCYaZhuPanel);
  } else if (clicked == btnInfo.Get()) {
    BattleResultParts::Open(PANEL_ID::DravikCCCRulePanel);
  } else if (clicked == btnShop.Get()) {
    // The shop screen is shared, so it has to be told which shop to show; the callback does this
    // on the opened object. Without the expected component the error is logged and Init is
    // skipped.
    BattleResultParts::Open(PANEL_ID::SingleShopPanel, [](Engine::GameObject& panel) {
      if (auto* shop = panel.GetComponent<SingleShopPanel>())
        shop->Init(kHappyCoinShop);
      else
        Engine::Debug::LogError("DravikCCCPanel: screen 149 is no single-currency shop; the shop stays empty");
    });
  } else if (clicked == btnCCCBuChong.Get()) {
    // Uses the same limit at which the refill panel closes itself. With a limit of ten, 9 refills
    // still open the panel and 10 give the tip; without a model the panel opens.
    if (model && model->buyTime >= kMaxBuyTime) {
      Tip("今日补充次数已耗尽，请明日再来。");
      return;
    }
    BattleResultParts::Open(PANEL_ID::DravikCCCBuChongPanel);
  }
}

// ---------------------------------------------------------------------------------------------
// DravikCCCPrePanel

Prefab::Node DravikCCCPrePanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCPrePanel::Describe);
  using namespace Prefab;
  using Pre = DravikCCCPrePanel;
  // There is no close button here: the panel goes away through btnOK or when the start time has
  // passed.
  return Node("DravikCCCPrePanel")
      .Add(Panel(0))
      .Add(Script<Pre>([](Pre& panel) {
        panel.panelIdString = "DravikCCCPrePanel";
        panel.intPanelId = PANEL_ID::DravikCCCPrePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 720)).Add(BoxCollider({640, 720, 0})),
          Node("txtCountDown").At(0, 60).Add(Label().Size(300, 36), &Pre::txtCountDown),
          ButtonNode("btnOK", 0, -260, &Pre::btnOK),
      });
}

void DravikCCCPrePanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCPrePanel::Start, this);
  BasePanel::Start();
  // The listener must be in place before the OnFrame call at the end of Start. That call may
  // already unhook and close the panel, and a listener added after it would stay registered on a
  // closing panel.
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), PreHook(this));
    hooked_ = true;
  }
  Engine::Ref<DravikCCCPrePanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject*) {
    if (DravikCCCPrePanel* panel = self.Get()) ClosePanel(panel);
  });
  OnFrame();
}

void DravikCCCPrePanel::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCPrePanel::OnDestroy, this);
  // Does nothing when OnFrame has already unhooked, so both ways of closing end up here without
  // trouble.
  Unhook();
  BasePanel::OnDestroy();
}

// Can be called any number of times: the flag is cleared on the first call, and later ones skip
// the removal.
void DravikCCCPrePanel::Unhook() {
  VEYRUN_HOTFIX(&DravikCCCPrePanel::Unhook, this);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), PreHook(this));
  hooked_ = false;
}

void DravikCCCPrePanel::OnFrame() {
  VEYRUN_HOTFIX(&DravikCCCPrePanel::OnFrame, this);
  const DravikCCCModel* model = Model();
  // Without a model the start is 0, which lies before the server's current time, so the panel
  // closes instead of counting down to nothing.
  const int64_t start = model ? model->startTime : 0;
  // Strictly earlier: with a start of 1000 the panel is still open at 1000 and closes at 1001.
  // Unhooking comes before closing so that further frames cannot request the close again, and the
  // return skips the text update on a panel that is going away.
  if (start < ServerNow()) {
    Unhook();
    ClosePanel(this);
    return;
  }
  SetText(txtCountDown, AITool::GetCountDownString5(start));
}

}  // namespace Veyrun
