/*
 * Turns the wish to buy a recharge item into a question whose OK either sends the purchase or
 * opens the recharge screen. Spend compares the balance with the price once, while building the
 * question; OK carries out the branch chosen then without comparing again. The handlers capture
 * only the item id or the layer, so they do not need the seller's screen to exist any more.
 */
#include "features/economy/pay/CrystalSpend.h"

#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/EconomyPackets.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "ui/main/IRechargeSetUp.h"

namespace Veyrun::CrystalSpend {

std::string BuyTail(const std::string& shownName) { return "位面结晶购买" + shownName + "？"; }

int64_t Balance() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->weimianjiejing : 0;
}

bool SendPurchase(int32_t itemId) {
  VEYRUN_HOTFIX(&SendPurchase, itemId);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("CrystalSpend: no entry object; the purchase of recharge item " + std::to_string(itemId) +
                    " is not sent");
    return false;
  }
  ChongZhiPacket packet;
  packet.id = itemId;
  main->Send(packet);
  // True means the packet was handed to Send, not that the server accepted the purchase.
  return true;
}

void OpenCrystalTab(int32_t layer) {
  VEYRUN_HOTFIX(&OpenCrystalTab, layer);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("CrystalSpend: no panel manager to open the recharge screen");
    return;
  }
  ui->CreateAsync(
      PANEL_ID::ChongZhiPanel,
      [](Engine::GameObject* panel) {
        // The tab can be chosen only once the screen exists, hence in the callback; going through
        // the seam avoids a dependency on the panel's class.
        if (panel) RechargeSetUpSeam::Get().ChongZhiCreate(panel, kCrystalTab);
      },
      false, layer);
}

void Spend(int32_t itemId, int32_t price, const std::string& tail, int32_t layer) {
  VEYRUN_HOTFIX(&Spend, itemId, price, tail, layer);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("CrystalSpend: no panel manager for the purchase question of recharge item " +
                    std::to_string(itemId));
    return;
  }
  ConfirmRequest request;
  request.exceptGuide = true;
  // Equal is enough: 60 crystals buy an item priced 60, 59 lead to the shortage text. Without a
  // role the balance is 0, so any positive price counts as a shortage.
  if (Balance() < price) {
    request.desc = kShortageText;
    request.OK = CallBackFunctionWithObject::Named(nullptr, "CrystalSpend.OpenCrystalTab",
                                                   [layer](const Payload&) { OpenCrystalTab(layer); });
  } else {
    request.desc = "是否消耗" + std::to_string(price) + tail;
    request.OK = CallBackFunctionWithObject::Named(nullptr, "CrystalSpend.SendPurchase",
                                                   [itemId](const Payload&) { SendPurchase(itemId); });
  }
  ui->CreateConfirmPanel(std::move(request));
}

}  // namespace Veyrun::CrystalSpend
