/*
 * Drives the refill dialog from the shared model: a click checks the balance, a confirmation
 * prompt follows, and only its OK sends a request. Nothing is changed locally after sending.
 * RESPONSE_CAICAI and RESPONSE_ROLE_INFO both bring control back to ShowView, which redraws the
 * costs and the counter and closes the panel at the limit. Subscriptions made in Start are undone
 * in OnDestroy.
 */
#include "features/competitive/guessing/DravikCCCBuChongPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/guessing/DravikCCCPanel.h"
#include "features/competitive/guessing/DravikCCCParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using P = DravikCCCBuChongPanel;
using namespace DravikCCCParts;

// One table serves both subscribing and unsubscribing, so an opcode added here is also released in
// OnDestroy.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_CAICAI, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &P::ShowView},
};

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field));
}

Prefab::Node CostNode(const char* name, float x, Engine::Ref<CommonNeedResource> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -40)
                       .Add(Widget().Size(200, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells(), field));
}

// Sends a request that carries nothing but the operate code. Without an entry object the request
// is logged and dropped; it is not queued for later.
void Send(int32_t operate) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("DravikCCCBuChongPanel: no entry object; operate " + std::to_string(operate) +
                            " is not sent");
    return;
  }
  DravikCCCPacket packet;
  packet.operate = operate;
  main->Send(packet);
}

// Puts the purchase behind a confirmation: buy is called on the panel when the player presses OK.
// Without a UIManager no question appears, so nothing is bought.
void Ask(P* panel, std::string text, void (P::*buy)(const Payload&)) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = std::move(text);
  request.OK = CallBackFunctionWithObject::Make(panel, buy);
  ui->CreateConfirmPanel(std::move(request));
}

}  // namespace

Prefab::Node DravikCCCBuChongPanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::Describe);
  using namespace Prefab;
  return Node("DravikCCCBuChongPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DravikCCCBuChongPanel";
        panel.intPanelId = PANEL_ID::DravikCCCBuChongPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 520)).Add(BoxCollider({640, 520, 0})),
          Node("BtnClose")
              .At(290, 230)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("txtTime").At(0, 160).Add(Label().Size(160, 32), &P::txtTime),
          CostNode("needResource0", -150, &P::needResource0),
          CostNode("needResource1", 150, &P::needResource1),
          ButtonNode("btnZuanShi", -150, -140, &P::btnZuanShi),
          ButtonNode("btnJieJing", 150, -140, &P::btnJieJing),
      });
}

void DravikCCCBuChongPanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // The handler keeps a Ref and tests it at each click instead of using a raw this, so a click
  // that finds the panel gone does nothing.
  for (Engine::GameObject* button : {btnZuanShi.Get(), btnJieJing.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The flag keeps a second Start from subscribing twice and tells OnDestroy whether there is
  // anything to release.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  // Draws from what the model already holds, without waiting for a message. If the count is
  // already at the limit, this first call closes the panel.
  ShowView();
}

void DravikCCCBuChongPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  BasePanel::OnDestroy();
}

void DravikCCCBuChongPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::ShowView, this, unused);
  // The amount after the last bar is what the player sees, while BtnClick compares against
  // kZuanShi and kJieJing and the prompts spell the numbers out again. A price change has to touch
  // all of these together.
  if (CommonNeedResource* cost = needResource0.Get()) cost->Create(DropVo::GetList(kZuanShiCost), true);
  if (CommonNeedResource* cost = needResource1.Get()) cost->Create(DropVo::GetList(kJieJingCost), true);
  const DravikCCCModel* model = Model();
  // A missing model counts as no refills, so the panel stays open and shows zero used.
  const int32_t buyTime = model ? model->buyTime : 0;
  SetText(txtTime, std::to_string(buyTime) + "/" + std::to_string(DravikCCCPanel::kMaxBuyTime));
  // Once: later messages reach the panel while it closes.
  if (buyTime > DravikCCCPanel::kMaxBuyTime - 1 && !closing_) {
    // Set before closing, so a ShowView that arrives during the close cannot enter this branch
    // again. With a limit of ten, a count of 9 keeps the panel open and 10 closes it.
    closing_ = true;
    ClosePanel(this);
  }
}

void DravikCCCBuChongPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::BtnClick, this, clicked);
  if (!clicked) return;
  const RoleVo* role = Role();
  UIManager* ui = UIManager::Instance();
  if (clicked == btnZuanShi.Get()) {
    // An unknown role is treated like an empty purse. With 299 the tip appears and no prompt is
    // made; exactly 300 goes on to the prompt.
    if (!role || role->zuanshi < kZuanShi) {
      if (ui) ui->CreateTipsPanel("钻石不足");
      return;
    }
    Ask(this, "否消耗 300 钻石 补充 100 猜猜币。", &P::BuyZuanShi);
  } else if (clicked == btnJieJing.Get()) {
    if (!role || role->weimianjiejing < kJieJing) {
      if (ui) ui->CreateTipsPanel("位面结晶不足");
      return;
    }
    Ask(this, "否消耗 8 位面结晶 补充 100 猜猜币。", &P::BuyJieJing);
  }
}

// Reached through the prompt's OK. The balance was compared before the prompt opened and is not
// compared again here.
void DravikCCCBuChongPanel::BuyZuanShi(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::BuyZuanShi, this, unused);
  Send(OPERATE_ZUANSHI);
}

void DravikCCCBuChongPanel::BuyJieJing(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCBuChongPanel::BuyJieJing, this, unused);
  Send(OPERATE_JIEJING);
}

}  // namespace Veyrun
