/*
 * Draws the goods of a shop three to a row and passes a press on to a purchase dialog. Rows cuts
 * the goods into row values, Refill puts such rows into the list as payloads, SingleShopBar hands
 * each of its cells one good, and the cell draws it through ShopGoodLook::Show. Show also looks up
 * what was bought so far and gives that record back to the cell. A cell can be given another good,
 * or none, at any time, so both cases have to work on a cell already in use.
 */
#include "features/economy/shop/SingleShopRows.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

// Indexed by DropItem::color: 0 gives SD_06b and 3 gives SD_06e. Show takes its upper bound from
// the array's size.
constexpr const char* kQualityBacks[] = {"SD_06b", "SD_06c", "SD_06d", "SD_06e"};
constexpr float kCellPitch = 210;

// Never returns null, so Show can subtract record->num without a check. A record made here carries
// just the id and is not entered in the shop model.
std::shared_ptr<ShopBuyVo> RecordOf(int32_t shopType, int32_t id) {
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  std::shared_ptr<ShopBuyVo> record = shop ? shop->GetShopBuyVo(shopType, id) : nullptr;
  if (record) return record;
  record = std::make_shared<ShopBuyVo>();
  record->id = id;
  return record;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ShopGoodLook

std::shared_ptr<ShopBuyVo> ShopGoodLook::Show(const ShopGoodParts& parts, int32_t shopType, const StaticShopVo& good,
                                              bool unlimited) {
  VEYRUN_HOTFIX(&ShopGoodLook::Show, parts, shopType, good, unlimited);
  if (parts.cell) parts.cell->SetActive(true);
  // Stays -1 without a drop item; that, like a color above 3, leaves the background sprite as it
  // was.
  int32_t quality = -1;
  if (DropItem* item = parts.dropItem) {
    item->Create(&good.item);
    item->ChangeNameColor(2);
    item->FitName();
    // Read after Create has received this good's item; earlier it could still belong to the good
    // drawn before.
    quality = item->color;
  }
  std::shared_ptr<ShopBuyVo> record = RecordOf(shopType, good.id);
  // A limit of 5 with 2 bought leaves 3 and reads 3/5. The limit is widened first so that the
  // subtraction is done in 64 bits.
  const int64_t remaining = static_cast<int64_t>(good.buyNum) - record->num;
  if (Ui::Label* num = parts.txtNum)
    num->text =
        unlimited ? std::string("限购:无限") : "限购:" + std::to_string(remaining) + "/" + std::to_string(good.buyNum);
  if (Ui::Label* cost = parts.txtCost) cost->text = std::to_string(good.price);
  if (parts.assets) {
    parts.assets->NewShow();
    if (parts.imgCost)
      parts.assets->LoadTexture(ResourcePathStartDefine::GetPublicIcon(ResourceType::GetResourceIcon(good.costType)),
                                parts.imgCost);
  }
  if (Ui::Sprite* back = parts.imgColor;
      back && quality >= 0 && quality < static_cast<int32_t>(std::size(kQualityBacks)))
    back->spriteName = kQualityBacks[quality];
  // Passed in both directions, so a cell greyed for a sold-out good is told to drop the grey for
  // the next one.
  if (parts.cell) AITool::SetImgGrey(parts.cell, remaining < 1);
  return record;
}

void ShopGoodLook::OpenBuy(int32_t panelId, int32_t shopType, const StaticShopVo& good) {
  VEYRUN_HOTFIX(&ShopGoodLook::OpenBuy, panelId, shopType, good);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback can run after the caller's good is gone, so it carries its own copy.
  StaticShopVo copy = good;
  ui->CreateAsync(panelId, [panelId, shopType, copy](Engine::GameObject* go) {
    // The id decides which dialog class is looked for, and a null object skips both lookups. No
    // object, a different id or a prefab without the matching component all end in the error
    // below.
    auto* single = go && panelId == PANEL_ID::ShopBuyPanel ? go->GetComponent<ShopBuyPanel>() : nullptr;
    auto* quantity = go && panelId == PANEL_ID::ShopBuyPanel2 ? go->GetComponent<ShopBuyPanel2>() : nullptr;
    if (single) single->Create(shopType, copy);
    if (quantity) quantity->Create(shopType, copy);
    if (single || quantity) return;
    Engine::Debug::LogError("ShopGoodLook: screen " + std::to_string(panelId) + " is no purchase dialog; good " +
                            std::to_string(copy.id) + " is not offered");
  });
}

void ShopGoodLook::FitList(EndlessScrollView* list, Engine::Transform* top, Engine::Transform* bottom, float cut) {
  VEYRUN_HOTFIX(&ShopGoodLook::FitList, list, top, bottom, cut);
  if (!list || !top || !bottom) return;
  // Adds one parent level, so anchors under different parents can be compared as long as those
  // parents sit in the same space.
  auto yOf = [](Engine::Transform* anchor) {
    Engine::Transform* parent = anchor->parent();
    return (parent ? parent->localPosition().y : 0.0f) + anchor->localPosition().y;
  };
  // A notch taller than the space between the anchors leaves an empty list, not a negative clip.
  const float height = std::max(0.0f, yOf(top) - cut - yOf(bottom));
  if (Ui::Panel* clip = list->panel.Get()) {
    Ui::ClipRegion region = clip->baseClipRegion();
    region.height = height;
    clip->SetBaseClipRegion(region);
  }
  const Engine::Vector3 at = list->transform()->localPosition();
  // With the top at 400, the bottom at -300 and a cut of 50, the height is 650 and the list sits
  // at -300 + 325 = 25, midway between the bottom anchor and the lowered top at 350.
  list->transform()->SetLocalPosition({at.x, yOf(bottom) + height / 2, at.z});
  if (Engine::Transform* content = list->dragObject.Get()) {
    const Engine::Vector3 c = content->localPosition();
    content->SetLocalPosition({c.x, height / 2, c.z});
  }
  list->Resize();
}

// Each good is copied, so the rows do not depend on the pointers passed in. Seven goods give rows
// of 3, 3 and 1; no goods give no rows. A null entry leaves its own slot empty and does not pull
// later goods forward.
std::vector<ShopGoodsRow> ShopGoodLook::Rows(const std::vector<const StaticShopVo*>& goods, int32_t shopId) {
  VEYRUN_HOTFIX(&ShopGoodLook::Rows, goods, shopId);
  std::vector<ShopGoodsRow> rows;
  for (size_t start = 0; start < goods.size(); start += 3) {
    ShopGoodsRow row;
    row.shopId = shopId;
    for (size_t k = 0; k < 3 && start + k < goods.size(); ++k)
      if (goods[start + k]) row.goods[k] = std::make_shared<const StaticShopVo>(*goods[start + k]);
    rows.push_back(std::move(row));
  }
  return rows;
}

void ShopGoodLook::Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows, bool toTop) {
  VEYRUN_HOTFIX(&ShopGoodLook::Refill, list, path, rows, toTop);
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the list, since rebuilding may move the clip and lose the old
  // offset.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Payload& row : rows) list->AddChild(path, row);
  if (toTop)
    list->Init();
  else
    list->MoveToOffset(offset);
}

// ---------------------------------------------------------------------------------------------
// SingleShopCell

Prefab::Node SingleShopCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&SingleShopCell::Describe, name);
  using namespace Prefab;
  using C = SingleShopCell;
  // DropItem builds this part itself, so it is tied to the field by name through BindAt; both
  // names have to stay the same.
  Node item = DropItem::Describe("dropItem");
  item.At(0, 30);
  return std::move(Node(name)
                       .Add(Widget().Size(200, 260))
                       .Add(BoxCollider({200, 260, 0}))
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           Node("imgColor").Add(Sprite().Size(200, 260), &C::imgColor),
                           std::move(item),
                           Node("txtNum").At(0, -70).Add(Label().Size(180, 26), &C::txtNum),
                           Node("imgCost").At(-40, -105).Add(Texture().Size(36, 36), &C::imgCost),
                           Node("txtCost").At(20, -105).Add(Label().Size(100, 30), &C::txtCost),
                       }));
}

void SingleShopCell::Awake() {
  VEYRUN_HOTFIX(&SingleShopCell::Awake, this);
  // The handler keeps a tracked reference instead of this and checks it at each click.
  Engine::Ref<SingleShopCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (SingleShopCell* cell = self.Get()) cell->BtnClick(clicked);
  };
}

void SingleShopCell::Create(int32_t shopType_, std::shared_ptr<const StaticShopVo> good) {
  VEYRUN_HOTFIX(&SingleShopCell::Create, this, shopType_, good);
  shopType = shopType_;
  staticShopVo = std::move(good);
  ShowView();
}

void SingleShopCell::ShowView() {
  VEYRUN_HOTFIX(&SingleShopCell::ShowView, this);
  // An empty slot hides the whole cell and drops the old record. Show switches the object on again
  // when a good arrives later.
  if (!staticShopVo) {
    assetHandles.NewShow();
    shopBuyVo.reset();
    gameObject()->SetActive(false);
    return;
  }
  const ShopGoodParts parts{gameObject(),  dropItem.Get(), imgColor.Get(), txtNum.Get(),
                            imgCost.Get(), txtCost.Get(),  &assetHandles};
  // Exactly the marker: 99998 counts down like any other limit.
  shopBuyVo = ShopGoodLook::Show(parts, shopType, *staticShopVo, staticShopVo->buyNum == kUnlimited);
}

// The choice of dialog follows the good's limit, not what remains: a limit of 5 opens
// ShopBuyPanel2 even when all 5 are bought, a limit of 0 opens ShopBuyPanel.
void SingleShopCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&SingleShopCell::BtnClick, this, clicked);
  if (!staticShopVo) return;
  // The dialogs ask their own questions and refuse what cannot be bought.
  ShopGoodLook::OpenBuy(staticShopVo->buyNum >= 1 ? PANEL_ID::ShopBuyPanel2 : PANEL_ID::ShopBuyPanel, shopType,
                        *staticShopVo);
}

// ---------------------------------------------------------------------------------------------
// SingleShopBar

Prefab::Node SingleShopBar::Describe() {
  VEYRUN_HOTFIX(&SingleShopBar::Describe);
  using namespace Prefab;
  using B = SingleShopBar;
  // Pairs child i with its field. The children land at x = -210, 0 and 210, which leaves 10 units
  // between cells 200 wide.
  Engine::Ref<SingleShopCell> B::*cells[] = {&B::shopCell0, &B::shopCell1, &B::shopCell2};
  std::vector<Node> children;
  for (int i = 0; i < 3; ++i)
    children.push_back(SingleShopCell::Describe("shopCell" + std::to_string(i))
                           .At(kCellPitch * static_cast<float>(i - 1), 0)
                           .Add(Script<SingleShopCell>(), cells[i]));
  return Node("SingleShopBar")
      .Add(Widget().Size(660, 280), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

void SingleShopBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&SingleShopBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ShopGoodsRow* row = data.As<ShopGoodsRow>();
  if (!row) Engine::Debug::LogError("SingleShopBar: row data that is no row of goods; the row is empty");
  const Engine::Ref<SingleShopCell>* cells[] = {&shopCell0, &shopCell1, &shopCell2};
  // All three cells are called even for a short or unreadable row, because a null good is what
  // hides a cell that showed something before.
  for (size_t k = 0; k < std::size(cells); ++k)
    if (SingleShopCell* cell = cells[k]->Get()) cell->Create(row ? row->shopId : 0, row ? row->goods[k] : nullptr);
}

}  // namespace Veyrun
