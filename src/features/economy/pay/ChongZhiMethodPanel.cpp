/*
 * Lets the player choose how to pay for one order string and sends the matching request to the
 * native layer. Create stores the order, and both buttons lead to a single click handler that
 * finds its row in the kMethods table. That row supplies the route for the notify address, the
 * label for the payment record and the native command. PaySuccess and PayFail report the outcome,
 * and the stored order is left unchanged by an attempt.
 */
#include "features/economy/pay/ChongZhiMethodPanel.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "features/economy/pay/PayOrder.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// One payment method. The button is a pointer to member, so the table can be a constant shared by
// all panels and is resolved against the panel that was clicked.
struct Method {
  Engine::Ref<Engine::GameObject> ChongZhiMethodPanel::*button;
  std::string_view label;
  std::string_view command;
  std::string_view route;
};

// A further method needs a row here, a button in Describe and an entry in the list that Start
// binds; without the row its tap matches nothing and is ignored.
constexpr Method kMethods[] = {
    {&ChongZhiMethodPanel::btnWeiXin, PayOrder::kLabelWeChat, MobileMessageTool::Request_WeChatPay,
     PayOrder::kRouteWeChat},
    {&ChongZhiMethodPanel::btnAlipay, PayOrder::kLabelAlipay, MobileMessageTool::Request_Alipay,
     PayOrder::kRouteAlipay},
};

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace

Prefab::Node ChongZhiMethodPanel::Describe() {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::Describe);
  using namespace Prefab;
  using P = ChongZhiMethodPanel;
  auto button = [](const char* name, float x, const char* text, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name)
                         .At(x, -40)
                         .Add(Sprite().Size(220, 90))
                         .Add(BoxCollider({220, 90, 0}))
                         .Add(Prefab::Button())
                         .Bind(field)
                         .Children({Node("Label").Add(Label(text).Size(200, 40))}));
  };
  return Node("ChongZhiMethodPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChongZhiMethodPanel";
        panel.intPanelId = PANEL_ID::ChongZhiMethodPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 360)),
          button("btnWeiXin", -140, "微信", &P::btnWeiXin),
          button("btnAlipay", 140, "支付宝", &P::btnAlipay),
      });
}

void ChongZhiMethodPanel::Start() {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ChongZhiMethodPanel> self(this);
  for (Engine::GameObject* button : {btnWeiXin.Get(), btnAlipay.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (ChongZhiMethodPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void ChongZhiMethodPanel::Create(const std::string& ext) {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::Create, this, ext);
  payInfo = ext;
}

void ChongZhiMethodPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::BtnClick, this, clicked);
  // Also keeps the lookup below correct: a button reference that is not bound yields null, which
  // would equal a null click.
  if (!clicked) return;
  // The order arrives through Create, after the panel itself has been made, so a tap can find it
  // still empty.
  if (payInfo.empty()) {
    Engine::Debug::LogError("ChongZhiMethodPanel: no order was given; no payment");
    return;
  }
  for (const Method& method : kMethods) {
    if ((this->*method.button).Get() != clicked) continue;
    // Comes before AddPayment, so a failed address leaves no record of a payment that was never
    // requested.
    PayOrder::Built address = PayOrder::CurrentNotifyAddress(method.route, payInfo);
    if (!address) {
      Engine::Debug::LogError("ChongZhiMethodPanel: no " + std::string(method.command) + " payment: " + address.error);
      return;
    }
    // Runs on each accepted tap, so trying again or switching method calls it again with the same
    // order string and that method's label.
    PayOrder::AddPayment(payInfo, method.label);
    MobileMessageTool::SendMessage(method.command, address.text);
    return;
  }
}

void ChongZhiMethodPanel::PaySuccess(const Payload& obj) {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::PaySuccess, this, obj);
  ClosePanel(this);
  Tip(kSuccessTip);
}

void ChongZhiMethodPanel::PayFail(const Payload& obj) {
  VEYRUN_HOTFIX(&ChongZhiMethodPanel::PayFail, this, obj);
  // Unlike PaySuccess this does not close the panel, so payInfo is still there for another
  // attempt.
  Tip(kFailTip);
}

}  // namespace Veyrun
