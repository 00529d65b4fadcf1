/*
 * Runs a count picker with a cost text and hands the chosen count to a callback. CreateConfirm
 * stores the callback, unit price and maximum; the step buttons change nowTime and redraw through
 * Show; OKClick compares the total with the diamonds of the role model before it calls back. The
 * handlers share price, maxTime and nowTime, so CreateConfirm has to come before a click can buy:
 * until then the count is 0 and the callback is empty.
 */
#include "ui/common/items/BuyTimePanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

void BuyTimePanel::Start() {
  VEYRUN_HOTFIX(&BuyTimePanel::Start, this);
  // The handlers hold a tracked reference instead of `this`, and look the panel up at each click,
  // so a click that arrives after the panel is gone does nothing.
  Engine::Ref<BuyTimePanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (BuyTimePanel* panel = self.Get()) panel->OKClick(clicked);
  });
  BindClick(btnCancel.Get(), [self](Engine::GameObject* clicked) {
    if (BuyTimePanel* panel = self.Get()) panel->Cancel(clicked);
  });
  for (Engine::GameObject* button : {btnAdd.Get(), btnSmall.Get(), btnMax.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (BuyTimePanel* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void BuyTimePanel::CreateConfirm(int32_t cost, CallBackFunctionWithObject onOK, int32_t most,
                                 const std::string& goods) {
  VEYRUN_HOTFIX(&BuyTimePanel::CreateConfirm, this, cost, onOK, most, goods);
  OK = std::move(onOK);
  price = cost;
  maxTime = most;
  nowTime = maxTime;
  Show();
  if (goods.empty()) return;
  txt0 = goods;
  nowTime = 1;
  Show();
}

void BuyTimePanel::Show() {
  VEYRUN_HOTFIX(&BuyTimePanel::Show, this);
  // Widened before the multiplication: 50000 times 50000 is 2500000000, which no longer fits in 32
  // bits. OKClick computes its total the same way, so the text and the check agree.
  const std::string total = std::to_string(static_cast<int64_t>(nowTime) * price);
  if (txt0.empty())
    SetText(txtDesc, "是否花费" + total + "钻石购买次数？");
  else
    SetText(txtDesc, "是否花费" + total + "钻石购买" + std::to_string(nowTime) + "个" + txt0);
  SetText(txtNum, std::to_string(nowTime));
}

void BuyTimePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuyTimePanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnSmall.Get()) {
    if (nowTime > 1) --nowTime;
  } else if (btn == btnAdd.Get()) {
    if (nowTime < maxTime) ++nowTime;
  } else if (btn == btnMax.Get()) {
    nowTime = maxTime;
  } else {
    // An object that is none of the three step buttons changes nothing, so there is no redraw.
    return;
  }
  Show();
}

void BuyTimePanel::OKClick(Engine::GameObject* btn) {
  // Scripts know this handler by its name in the game, "OK" (here the callback field has it).
  VEYRUN_HOTFIX_AS(&BuyTimePanel::OKClick, "BuyTimePanel.OK", this, btn);
  if (OK) {
    ModelSet* models = CellSources::Models();
    // Without a role model the cost counts as not covered, and the player gets the same tip as
    // with too few diamonds.
    const RoleVo* role = models ? models->roleVo.get() : nullptr;
    const int64_t total = static_cast<int64_t>(nowTime) * price;
    // Tested before the balance, because a count of 0 costs 0 and would pass the diamond check.
    if (nowTime < 1) {
      // Nothing to buy (no attempts left): not handed on as a purchase.
      Engine::Debug::LogError("BuyTimePanel: a count of " + std::to_string(nowTime) + " is no purchase; closed");
    } else if (role && total <= role->zuanshi) {
      // The call runs on a local copy, so the callback may assign OK anew, for instance through
      // CreateConfirm, without destroying the function that is running.
      CallBackFunctionWithObject callback = OK;
      callback(Payload(nowTime));
    } else {
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel("钻石不足。");
    }
  }
  // Reached from each branch above, so the panel also closes after the tip or without a callback.
  ClosePanel(this);
}

void BuyTimePanel::Cancel(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuyTimePanel::Cancel, this, btn);
  ClosePanel(this);
}

Prefab::Node BuyTimePanel::Describe() {
  VEYRUN_HOTFIX(&BuyTimePanel::Describe);
  using namespace Prefab;
  // The buttons are bound as objects because BtnClick compares the clicked object with them; the
  // labels are bound as components because Show writes their text.
  return Node("BuyTimePanel")
      .Add(Panel(0))
      .Add(Script<BuyTimePanel>([](BuyTimePanel& panel) {
        panel.panelIdString = "BuyTimePanel";
        panel.intPanelId = PANEL_ID::BuyTimePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(560, 320)),
          Node("txtDesc").At(0, 90).Add(Label().Size(480, 60), &BuyTimePanel::txtDesc),
          Node("btnSmall").At(-150, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyTimePanel::btnSmall),
          Node("txtNum").At(0, 0).Add(Label(), &BuyTimePanel::txtNum),
          Node("btnAdd").At(150, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyTimePanel::btnAdd),
          Node("btnMax").At(230, 0).Add(Sprite().Size(80, 60)).Add(Button()).Bind(&BuyTimePanel::btnMax),
          Node("btnCancel").At(-120, -110).Add(Sprite().Size(160, 60)).Add(Button()).Bind(&BuyTimePanel::btnCancel),
          Node("btnOK").At(120, -110).Add(Sprite().Size(160, 60)).Add(Button()).Bind(&BuyTimePanel::btnOK),
      });
}

}  // namespace Veyrun
