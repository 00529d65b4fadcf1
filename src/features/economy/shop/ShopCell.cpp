/*
 * Draws one shop good and turns a press on it into a purchase dialog or a single buy packet.
 * Create keeps the shop type and a copy of the good; ShowView then looks up the purchase record
 * and sets texts, badges, icon and grey state. Limit and Remaining work on that same pair, so the
 * counts shown and the checks in BtnClick share one source. A press uses the record kept by the
 * last ShowView and does not look it up again.
 */
#include "features/economy/shop/ShopCell.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/IResourceHoldings.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopLimits.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Indexed by the reward's color, 0 to 3; ShowView leaves the back sprite alone for a color outside
// the array.
constexpr const char* kQualityBacks[] = {"SD_06b", "SD_06c", "SD_06d", "SD_06e"};

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

std::shared_ptr<ShopBuyVo> Record(int32_t shopType, int32_t id) {
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  return shop ? shop->GetShopBuyVo(shopType, id) : nullptr;
}

// Opens a purchase dialog (47 or 48) and hands it the good.
template <class Dialog>
void OpenDialog(int32_t panelId, int32_t shopType, std::shared_ptr<const StaticShopVo> good) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The screen arrives later, so the callback holds the good by shared pointer and the ids by
  // value; it needs nothing from the cell, which may by then show another good.
  ui->CreateAsync(panelId, [panelId, shopType, good](Engine::GameObject* go) {
    auto* dialog = go ? go->GetComponent<Dialog>() : nullptr;
    if (!dialog) {
      Debug::LogError("ShopCell: screen " + std::to_string(panelId) + " is no purchase dialog; good " +
                      std::to_string(good->id) + " is not offered");
      return;
    }
    dialog->Create(shopType, *good);
  });
}

}  // namespace

Prefab::Node ShopCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShopCell::Describe, name);
  using namespace Prefab;
  using C = ShopCell;
  Node reward = DropItem::Describe("dropItem");
  reward.At(0, 30);
  return std::move(Node(name)
                       .Add(Widget().Size(200, 250))
                       .Add(BoxCollider({200, 250, 0}))
                       .Add(Script<C>())
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           Node("imgColor").Add(Sprite().Size(200, 250), &C::imgColor),
                           std::move(reward),
                           Node("objBiMai").At(-70, 100).Add(Sprite().Size(60, 40).Depth(5)).Bind(&C::objBiMai),
                           Node("objSale")
                               .At(70, 100)
                               .Add(Sprite().Size(60, 40).Depth(5))
                               .Bind(&C::objSale)
                               .Children({Node("txtSale").Add(Label().Size(50, 30).Depth(6), &C::txtSale)}),
                           Node("widgetNum")
                               .At(0, -70)
                               .Add(Widget().Size(180, 26))
                               .Bind(&C::widgetNum)
                               .Children({Node("txtNum").Add(Label().Size(180, 26), &C::txtNum)}),
                           Node("widgetCost")
                               .At(0, -105)
                               .Add(Widget().Size(180, 36))
                               .Bind(&C::widgetCost)
                               .Children({
                                   Node("imgCost").At(-50, 0).Add(Texture().Size(36, 36), &C::imgCost),
                                   Node("txtCost").At(20, 0).Add(Label().Size(100, 30), &C::txtCost),
                               }),
                       }));
}

void ShopCell::Awake() {
  VEYRUN_HOTFIX(&ShopCell::Awake, this);
  // The click handler can outlast the cell, so it holds a Ref and does nothing once that gives
  // null.
  Engine::Ref<ShopCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ShopCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void ShopCell::Create(int32_t shopType_, const StaticShopVo* good) {
  VEYRUN_HOTFIX(&ShopCell::Create, this, shopType_, good);
  shopType = shopType_;
  // A copy, so the cell does not depend on the caller's pointer staying valid; null stays null and
  // makes ShowView hide the cell.
  staticShopVo = good ? std::make_shared<const StaticShopVo>(*good) : nullptr;
  ShowView();
}

int64_t ShopCell::Limit() const {
  VEYRUN_HOTFIX(&ShopCell::Limit, this);
  // Widened before the addition so the sum is made in 64 bits. A good limited to 5 with 2 extra
  // purchases gives 7; without a good the result is 0 and the extras do not count.
  return staticShopVo ? static_cast<int64_t>(staticShopVo->buyNum) + ShopLimits::xianGouNumUp : 0;
}

// Not clamped: more bought than the limit gives a negative number, so ShowView tests for less than
// 1, not for 0.
int64_t ShopCell::Remaining() const {
  VEYRUN_HOTFIX(&ShopCell::Remaining, this);
  return Limit() - (shopBuyVo ? shopBuyVo->num : 0);
}

std::string ShopCell::SaleText(int32_t sale) {
  VEYRUN_HOTFIX(&ShopCell::SaleText, sale);
  // Divided as float to keep the tenth: 85 gives 8.5 where whole numbers would give 8.
  return NumberFormat::General(static_cast<float>(sale) / 10.0f);
}

void ShopCell::ShowView() {
  VEYRUN_HOTFIX(&ShopCell::ShowView, this);
  assetHandles.NewShow();
  if (!staticShopVo) {
    shopBuyVo = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const StaticShopVo& good = *staticShopVo;
  DropItem* reward = dropItem.Get();
  if (reward) {
    reward->Create(&good.item);
    reward->ChangeNameColor(2);
    reward->FitName();
  }
  shopBuyVo = Record(shopType, good.id);
  // A good without a record gets one with only its id filled in, so shopBuyVo is set for every
  // good on show.
  if (!shopBuyVo) {
    shopBuyVo = std::make_shared<ShopBuyVo>();
    shopBuyVo->id = good.id;
  }
  if (shopType == ShopDefine::DayShop) {
    ShowObject(widgetNum, false);
    if (good.costType == ResourceType::DROP_ZUANSHI) {
      ShowObject(objBiMai, false);
      ShowObject(objSale, good.sale < 100);
      if (good.sale < 100)
        if (Ui::Label* sale = txtSale.Get()) sale->text = SaleText(good.sale);
    } else if (good.costType == ResourceType::DROP_JINBI) {
      ShowObject(objBiMai, true);
      ShowObject(objSale, false);
    }
  } else {
    ShowObject(objBiMai, false);
    ShowObject(objSale, false);
    ShowObject(widgetNum, true);
  }
  const int64_t limit = Limit();
  const int64_t remaining = Remaining();
  // Tests the good's own limit, without the extras: 9998 plus 1 extra is still counted. Otherwise
  // what is left comes first, so a limit of 5 with 2 bought reads 3/5.
  if (Ui::Label* num = txtNum.Get())
    num->text = good.buyNum >= kUnlimited ? std::string("限购:无限")
                                          : "限购:" + std::to_string(remaining) + "/" + std::to_string(limit);
  if (Ui::Label* cost = txtCost.Get()) cost->text = std::to_string(good.price);
  if (imgCost.Get())
    assetHandles.LoadTexture(ResourcePathStartDefine::GetPublicIcon(ResourceType::GetResourceIcon(good.costType)),
                             imgCost);
  const int32_t quality = reward ? reward->color : -1;
  if (Ui::Sprite* back = imgColor.Get();
      back && quality >= 0 && quality < static_cast<int32_t>(std::size(kQualityBacks)))
    back->spriteName = kQualityBacks[quality];
  AITool::SetImgGrey(gameObject(), remaining < 1);
}

void ShopCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShopCell::BtnClick, this, clicked);
  if (!staticShopVo) return;
  const StaticShopVo& good = *staticShopVo;
  if (good.shopId == ShopDefine::DayShop) {
    // The key is per currency, so ticking the question away for one leaves the other's dialog in
    // place. False opens the dialog; only true goes on to the direct purchase.
    if (!TagConfirmPanel::AskedToday(ShopBuyPanel::DayKey(good.costType))) {
      OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, shopType, staticShopVo);
      return;
    }
    // The limit is checked before the balance, so a used-up good names the limit even when the
    // player is also short of currency.
    if ((shopBuyVo ? shopBuyVo->num : 0) >= Limit()) {
      Tip("购买次数不足。");
      return;
    }
    if (HoldingsSeam::Get().GetResByType(good.costType) < good.price) {
      Tip(ShopDefine::GetResourceTxt(good.costType) + "不足。");
      return;
    }
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Debug::LogError("ShopCell: no entry object; the purchase of good " + std::to_string(good.id) + " is not sent");
      return;
    }
    // Carries the good's id and a count of 1, no price. The cell leaves its record as it is; new
    // counts are drawn at the next ShowView.
    ShopPacket packet;
    packet.operate = ShopPacket::BUY;
    packet.id = good.id;
    packet.num = 1;
    main->Send(packet);
    return;
  }
  const int32_t itemType = good.item.itemType;
  // The limit here includes the extras: a good limited to 1 with 1 extra reaches 2 and opens the
  // quantity dialog.
  if (Limit() >= 2 && itemType != DropItem::kExhibitType && itemType != DropItem::kHeroType)
    OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, shopType, staticShopVo);
  else
    OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, shopType, staticShopVo);
}

}  // namespace Veyrun
