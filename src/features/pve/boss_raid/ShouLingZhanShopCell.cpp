/*
 * Draws one slot of a raid shop row and takes a purchase from tap to request. Create stores the
 * row, the player's shop state and the slot number, and ShowView derives the price from them.
 * BtnClick relies on that price for the coin check and the confirm dialog, and only the dialog's
 * OK leads to OnBuyConfirm, which sends the packet. Coins and the list of bought slots are only
 * read here.
 */
#include "features/pve/boss_raid/ShouLingZhanShopCell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using C = ShouLingZhanShopCell;
constexpr int32_t kBuyOperate = 11;

// The slot's item list and price; null for a slot outside 1 to 5.
std::pair<const std::vector<DropVo>*, int32_t> SlotOf(const StaticShouLingZhanShopVo& row, int32_t slot) {
  // Slot 3, for example, gives item3 and price3. The list pointer aims into the row itself, so it
  // is valid only while that row lives.
  switch (slot) {
    case 1: return {&row.item1, row.price1};
    case 2: return {&row.item2, row.price2};
    case 3: return {&row.item3, row.price3};
    case 4: return {&row.item4, row.price4};
    case 5: return {&row.item5, row.price5};
    default: return {nullptr, 0};
  }
}

}  // namespace

Prefab::Node ShouLingZhanShopCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::Describe, name);
  using namespace Prefab;
  // The dropItem field is bound by path and needs the child of the same name that
  // DropItem::Describe builds.
  return std::move(Node(name)
                       .Add(Sprite().Size(130, 170))
                       .Add(BoxCollider({130, 170, 0}))
                       .Add(Button())
                       .Add(Script<C>())
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           DropItem::Describe("dropItem").At(0, 20),
                           Node("txtPrice").At(0, -60).Add(Label().Size(120, 26).Depth(3), &C::txtPrice),
                       }));
}

void ShouLingZhanShopCell::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::Start, this);
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void ShouLingZhanShopCell::Create(std::shared_ptr<const StaticShouLingZhanShopVo> row,
                                  std::shared_ptr<const ShouLingZhanShopVo> state, int32_t slot) {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::Create, this, row, state, slot);
  // All three fields must be set before ShowView, which looks up the price by slot and compares
  // the slot with the bought list.
  staticShouLingZhanShopVo = std::move(row);
  shouLingZhanShopVo = std::move(state);
  index = slot;
  ShowView();
}

bool ShouLingZhanShopCell::Bought() const {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::Bought, this);
  // Without a shop state the slot counts as not bought. Otherwise buyIndex is searched for the
  // slot number: with {1, 3}, slot 3 is bought and slot 2 is not.
  if (!shouLingZhanShopVo) return false;
  const auto& bought = shouLingZhanShopVo->buyIndex;
  return std::find(bought.begin(), bought.end(), index) != bought.end();
}

void ShouLingZhanShopCell::ShowView() {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::ShowView, this);
  // Reset first, so a missing row shows 0 and not the price of an earlier one. The tie below sets
  // the local list and the price member together; a slot outside the range gives null and 0.
  price = 0;
  const std::vector<DropVo>* items = nullptr;
  if (staticShouLingZhanShopVo) std::tie(items, price) = SlotOf(*staticShouLingZhanShopVo, index);
  if (Ui::Label* label = txtPrice.Get()) label->text = std::to_string(price);
  if (DropItem* item = dropItem.Get()) {
    // Only the first item of the slot is drawn. An empty list hides the icon, and front() is then
    // never reached.
    const bool shown = items && !items->empty();
    item->gameObject()->SetActive(shown);
    if (shown) item->Create(&items->front());
  }
  AITool::SetImgGrey(gameObject(), Bought());
}

void ShouLingZhanShopCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::BtnClick, this, button);
  if (button != gameObject() || !staticShouLingZhanShopVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Tested before the coins, so a bought slot gives its own notice even when the player could not
  // afford it.
  if (Bought()) {
    ui->CreateTipsPanel(kBought);
    return;
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Having exactly the price is enough: at a price of 50, 50 coins pass and 49 are refused.
  // Missing role data is treated as too few coins.
  if (!role || role->shoulingbi < price) {
    ui->CreateTipsPanel(kNoCoins);
    return;
  }
  ConfirmRequest request;
  request.desc = "是否花费" + std::to_string(price) + "首领币购买该商品？";
  // Nothing is sent at this point; the request waits for the player's OK.
  request.OK = CallBackFunctionWithObject::Make(this, &C::OnBuyConfirm);
  request.strTitle = "提示";
  request.strOK = "确认";
  request.strCancel = "取消";
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
}

void ShouLingZhanShopCell::OnBuyConfirm(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanShopCell::OnBuyConfirm, this, unused);
  GameMain* main = GameMain::instance.Get();
  // This runs later than the tap, through the dialog, so the row is tested again and the tap's own
  // check is not relied on.
  if (!main || !staticShouLingZhanShopVo) {
    Engine::Debug::LogError("ShouLingZhanShopCell: no entry object or stage; the purchase is not sent");
    return;
  }
  ShouLingZhanPacket packet;
  packet.operate = kBuyOperate;
  // The slot travels in index and the shop row's id in num, which is not a quantity here. The
  // price is not part of the request.
  packet.index = index;
  packet.num = staticShouLingZhanShopVo->id;
  main->Send(packet);
}

}  // namespace Veyrun
