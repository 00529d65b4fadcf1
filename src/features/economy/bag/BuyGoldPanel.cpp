/*
 * Draws the next gold purchase and takes a click through the checks to a confirm dialog and then a
 * packet. The shared state is the purchase counter in BuyGoldModel: Times reads it and NextRow
 * turns it into a table row. Show and ClickBuy both go through these two, so the labels and the
 * checks follow the same row. Nothing here raises the counter; a RESPONSE_BUY_INFO event runs Show
 * again, and Start and OnDestroy add and remove that listener.
 */
#include "features/economy/bag/BuyGoldPanel.h"

#include <climits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/BuyGoldModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = BuyGoldPanel;

// A label reference that yields null is skipped, so Show can run when a label is not bound.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace

Prefab::Node BuyGoldPanel::Describe() {
  VEYRUN_HOTFIX(&BuyGoldPanel::Describe);
  using namespace Prefab;
  return Node("BuyGoldPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) { panel.panelIdString = "BuyGoldPanel"; }))
      .Children({
          Node("bg").Add(Sprite().Size(520, 360)),
          Node("txtGold").At(0, 80).Add(Label().Size(240, 36).FontSize(26).Depth(3), &P::txtGold),
          Node("txtRmb").At(0, 30).Add(Label().Size(240, 36).FontSize(26).Depth(3), &P::txtRmb),
          Node("txtTimes").At(0, -20).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtTimes),
          Node("btnBuy")
              .At(0, -110)
              .Add(Sprite().Size(160, 60).Depth(3))
              .Add(BoxCollider({160, 60, 0}))
              .Add(Button())
              .Bind(&P::btnBuy)
              .Children({Node("Label").Add(Label("购买").FontSize(24).Depth(4))}),
      });
}

// Without a model the count reads as 0, which makes NextRow look for row 1.
int32_t BuyGoldPanel::Times() {
  VEYRUN_HOTFIX(&BuyGoldPanel::Times);
  const BuyGoldModel* model = ModelOf(&ModelSet::buyGoldModel);
  return model ? model->buyGoldTimes : 0;
}

const StaticBuyGoldVo* BuyGoldPanel::NextRow() {
  VEYRUN_HOTFIX(&BuyGoldPanel::NextRow);
  const StaticDataPool* tables = StaticDataPool::instance;
  const int32_t times = Times();
  // At the top of int32_t there is no next purchase.
  if (times == INT32_MAX || !tables || !tables->staticBuyGoldPool) return nullptr;
  // Rows are keyed by the number of the purchase, counted from 1: after 3 purchases the next one
  // is row 4. The callers treat null as "nothing left to buy".
  return tables->staticBuyGoldPool->GetStaticDataVo(times + 1);
}

void BuyGoldPanel::Start() {
  VEYRUN_HOTFIX(&BuyGoldPanel::Start, this);
  Engine::Ref<BuyGoldPanel> self(this);
  BindClick(btnBuy.Get(), [self](Engine::GameObject*) {
    if (BuyGoldPanel* panel = self.Get()) panel->ClickBuy();
  });
  // A repeated Start must not register the listener twice, since OnDestroy removes it once.
  if (!listening_) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_BUY_INFO, CallBackFunctionWithObject::Make(this, &P::Show));
    listening_ = true;
  }
  Show();
}

void BuyGoldPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BuyGoldPanel::OnDestroy, this);
  // The callback is made anew from the same object and method as in Start, so the two places must
  // change together.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_BUY_INFO,
                                           CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = false;
}

void BuyGoldPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&BuyGoldPanel::Show, this, unused);
  // With no next row, gold and price both read 0 while the counter still shows, for example
  // "3/100".
  const StaticBuyGoldVo* row = NextRow();
  SetText(txtGold, std::to_string(row ? row->gold : 0));
  SetText(txtRmb, std::to_string(row ? row->rmb : 0));
  SetText(txtTimes, std::to_string(Times()) + "/" + std::to_string(kDailyLimit));
}

void BuyGoldPanel::ClickBuy() {
  VEYRUN_HOTFIX(&BuyGoldPanel::ClickBuy, this);
  const StaticBuyGoldVo* row = NextRow();
  // The limit is refused at 100 purchases, not at 99. This test also has to precede the price
  // check, which reads the row.
  if (Times() >= kDailyLimit || !row) {
    Tip(kNoTimes);
    return;
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // An exact balance is enough: at a price of 50, holding 50 goes on and 49 gets the tip.
  if (!role || role->zuanshi < row->rmb) {
    Tip(kNoDiamonds);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = kAsk;
  // Buy gets neither the row nor the price; the packet names only the operation.
  request.OK = CallBackFunctionWithObject::Make(this, &P::Buy);
  ui->CreateConfirmPanel(std::move(request));
}

void BuyGoldPanel::Buy(const Payload& unused) {
  VEYRUN_HOTFIX(&BuyGoldPanel::Buy, this, unused);
  // The server counts the purchase and checks the price; the dialog changes nothing itself.
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BuyGoldPanel: no entry object; the gold purchase is not sent");
    return;
  }
  BuyInfoPacket packet;
  packet.operate = BuyInfoPacket::BUY_GOLD;
  main->Send(packet);
}

}  // namespace Veyrun
