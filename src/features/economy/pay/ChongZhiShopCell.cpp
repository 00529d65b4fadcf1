/*
 * Draws one shop good in a cell and turns a tap on it into a purchase dialog or a refusal tip.
 * Create keeps a copy of the table row and draws it at once. Show and BtnClick both go through
 * Remaining, which reads the shop model on every call, so a tap goes by the current record even
 * when the drawn number is older. After the record changes, the cell needs another Create or Show
 * to look right. Until Create has run there is no good, and drawing and tapping do nothing.
 */
#include "features/economy/pay/ChongZhiShopCell.h"

#include <utility>

#include "base/HotFix.h"
#include "core/defines/ShopDefine.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = ChongZhiShopCell;

// A reference that yields null is skipped, so a cell lacking one label still fills the others.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void ShowLabel(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

// Configures the dialog that opened with the good, whichever of the two it is.
template <class Dialog>
void Configure(Engine::GameObject* go, int32_t panelId, std::shared_ptr<const StaticShopVo> good) {
  // A null object and an object without the expected component end in the same log line, and
  // nothing is configured.
  Dialog* dialog = go ? go->GetComponent<Dialog>() : nullptr;
  if (!dialog) {
    Engine::Debug::LogError("ChongZhiShopCell: the purchase dialog " + std::to_string(panelId) + " of good " +
                            std::to_string(good->id) + " did not open");
    return;
  }
  dialog->Create(good->shopId, *good);
}

}  // namespace

// The price label and objFree share one position, so Show has to keep exactly one of them visible.
Prefab::Node ChongZhiShopCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChongZhiShopCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(240, 300))
                       .Add(BoxCollider({240, 300, 0}))
                       .Add(Button())
                       .Add(Script<C>())
                       .Children({
                           Node("bg").Add(Sprite().Size(240, 300)),
                           Node("txtName").At(0, 110).Add(Label().Size(220, 30), &C::txtName),
                           Node("txtPrice").At(0, -110).Add(Label().Size(120, 30), &C::txtPrice),
                           Node("objFree").At(0, -110).Add(Sprite().Size(120, 40)).Bind(&C::objFree),
                           Node("objXianGou")
                               .At(0, -70)
                               .Bind(&C::objXianGou)
                               .Children({Node("txtXianGou").At(60, 0).Add(Label().Size(60, 24), &C::txtXianGou)}),
                           Node("objShouQing").Add(Sprite().Size(160, 80)).Bind(&C::objShouQing),
                       }));
}

void ChongZhiShopCell::Start() {
  VEYRUN_HOTFIX(&ChongZhiShopCell::Start, this);
  if (started_) return;
  started_ = true;
  // The handler holds a tracked reference instead of `this` and looks it up at each tap, so a tap
  // that outlives the cell does nothing.
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void ChongZhiShopCell::Create(const StaticShopVo& good) {
  VEYRUN_HOTFIX(&ChongZhiShopCell::Create, this, good);
  // Stored before Show, which reads it; being a copy, it does not depend on how long the caller's
  // row lives.
  staticShopVo = std::make_shared<const StaticShopVo>(good);
  Show();
}

int64_t ChongZhiShopCell::Remaining() const {
  VEYRUN_HOTFIX(&ChongZhiShopCell::Remaining, this);
  if (!staticShopVo) return 0;
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  const std::shared_ptr<ShopBuyVo> record = shop ? shop->GetShopBuyVo(staticShopVo->shopId, staticShopVo->id) : nullptr;
  // A missing model or record counts as nothing bought: a buyNum of 5 leaves 5 without a record
  // and 2 with a num of 3. The result can drop to 0 or below, which is why callers compare it with
  // 1.
  return static_cast<int64_t>(staticShopVo->buyNum) - (record ? record->num : 0);
}

void ChongZhiShopCell::Show() {
  VEYRUN_HOTFIX(&ChongZhiShopCell::Show, this);
  if (!staticShopVo) return;
  const StaticShopVo& good = *staticShopVo;
  SetText(txtName, good.desc);
  const bool free = good.price == 0;
  ShowLabel(txtPrice, !free);
  if (!free) SetText(txtPrice, std::to_string(good.price));
  ShowObject(objFree, free);
  const int64_t remaining = Remaining();
  ShowObject(objXianGou, remaining >= 1);
  ShowObject(objShouQing, remaining < 1);
  if (remaining >= 1) SetText(txtXianGou, std::to_string(remaining));
}

void ChongZhiShopCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChongZhiShopCell::BtnClick, this, btn);
  if (!staticShopVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("ChongZhiShopCell: no panel manager for good " + std::to_string(staticShopVo->id));
    return;
  }
  const int32_t shopId = staticShopVo->shopId;
  // Asked again at the tap, since the marks may have been drawn before the latest purchase.
  if (Remaining() < 1) {
    const bool recruitmentShop = shopId == ShopDefine::HunJiangShop || shopId == ShopDefine::HunJiangShop2;
    ui->CreateTipsPanel(recruitmentShop ? kLimitReached : kDailyLimitReached);
    return;
  }
  // The callbacks capture this pointer and not the cell, so the dialog gets the tapped good even
  // if the cell is refilled or destroyed before it opens.
  std::shared_ptr<const StaticShopVo> good = staticShopVo;
  // Goes by the whole limit, not by what is left: with 4 of 5 bought the quantity dialog still
  // opens.
  if (good->buyNum >= 2)
    ui->CreateAsync(PANEL_ID::ShopBuyPanel2,
                    [good](Engine::GameObject* go) { Configure<ShopBuyPanel2>(go, PANEL_ID::ShopBuyPanel2, good); });
  else
    ui->CreateAsync(PANEL_ID::ShopBuyPanel,
                    [good](Engine::GameObject* go) { Configure<ShopBuyPanel>(go, PANEL_ID::ShopBuyPanel, good); });
}

}  // namespace Veyrun
