/*
 * Shows exhibit goods four to a row and tells a tap on one from a hold. The bar unpacks its row
 * data, hands each cell a good or null, and centres the cells that have one. In a cell, OnPress
 * notes time and pointer place and schedules OnLongPress on the shared timeline; the timer coming
 * due or an earlier release then decides between preview and purchase. The timer is registered
 * under the cell, so it is cancelled on a new press, on an early release, on showing another good
 * and on destruction.
 */
#include "features/economy/shop/ShopChenLiePinRows.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

constexpr int kCellWidth = 150;

const StaticChenLiePinVo* ExhibitRow(int32_t id) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(id) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ShopChenLiePinCell

Prefab::Node ShopChenLiePinCell::Describe(const std::string& name) {
  // Leaves out the cell's script, unlike ShopCell::Describe: whoever places the tree has to add
  // it, as the bar does, or the bindings have no cell to fill.
  VEYRUN_HOTFIX(&ShopChenLiePinCell::Describe, name);
  using namespace Prefab;
  using C = ShopChenLiePinCell;
  Node item = DropItem::Describe("dropItem");
  item.At(0, 30);
  return std::move(Node(name)
                       .Add(Widget().Size(kCellWidth, 230), &C::widget)
                       .Add(BoxCollider({kCellWidth, 230, 0}))
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           Node("imgColor").Add(Sprite().Size(kCellWidth, 230), &C::imgColor),
                           std::move(item),
                           Node("widgetNum")
                               .At(0, -60)
                               .Bind(&C::widgetNum)
                               .Children({
                                   Node("txtNum").Add(Label().Size(140, 24), &C::txtNum),
                               }),
                           Node("widgetCost")
                               .At(0, -95)
                               .Bind(&C::widgetCost)
                               .Children({
                                   Node("imgCost").At(-30, 0).Add(Texture().Size(32, 32), &C::imgCost),
                                   Node("txtCost").At(20, 0).Add(Label().Size(80, 28), &C::txtCost),
                               }),
                       }));
}

void ShopChenLiePinCell::Awake() {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::Awake, this);
  Engine::Ref<ShopChenLiePinCell> self(this);
  Ui::EventListener::Get(gameObject())->onPress = [self](Engine::GameObject* go, bool pressed) {
    if (ShopChenLiePinCell* cell = self.Get()) cell->OnPress(go, pressed);
  };
}

void ShopChenLiePinCell::OnDestroy() {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::OnDestroy, this);
  // The timer event names this cell, so it is taken off the timeline before the cell goes.
  ResetPress();
}

void ShopChenLiePinCell::Create(int32_t shopType_, std::shared_ptr<const StaticShopVo> good) {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::Create, this, shopType_, good);
  shopType = shopType_;
  staticShopVo = std::move(good);
  ShowView();
}

void ShopChenLiePinCell::ShowView() {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::ShowView, this);
  // A reused row shows another good: a press begun on the earlier one previews nothing.
  ResetPress();
  if (!staticShopVo) {
    assetHandles.NewShow();
    shopBuyVo.reset();
    gameObject()->SetActive(false);
    return;
  }
  const ShopGoodParts parts{gameObject(),  dropItem.Get(), imgColor.Get(), txtNum.Get(),
                            imgCost.Get(), txtCost.Get(),  &assetHandles};
  shopBuyVo = ShopGoodLook::Show(parts, shopType, *staticShopVo, staticShopVo->buyNum >= kUnlimited);
}

bool ShopChenLiePinCell::StayedPut() const {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::StayedPut, this);
  const Engine::Vector3 now = Ui::UICamera::lastEventPosition();
  const float dx = now.x - startPos.x;
  const float dy = now.y - startPos.y;
  const float dz = now.z - startPos.z;
  UIManager* ui = UIManager::Instance();
  // Falls back to 1 when there is no manager or the scale is not positive, so the division below
  // cannot be by zero.
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  // Compares the squared distance, so at scale 1 a move of 3 by 2 gives 13 and counts as still,
  // while 4 by 0 gives 16 and does not. At scale 2 a move of 5 gives 12.5 and still passes.
  return (dx * dx + dy * dy + dz * dz) / scale < kMoveLimit;
}

void ShopChenLiePinCell::OnPress(Engine::GameObject* go, bool pressed) {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::OnPress, this, go, pressed);
  TimeLine* timeLine = TimeLine::GetInstance();
  const float now = Engine::Time::time();
  if (pressed) {
    ResetPress();
    // Cleared on the press and not on the release, so the release that follows a preview still
    // sees it set.
    longPressDue_ = false;
    startPressTime = now;
    startPos = Ui::UICamera::lastEventPosition();
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &ShopChenLiePinCell::OnLongPress), longPressTime, {},
                             gameObject());
    return;
  }
  // At the default 0.5 a release after 0.3 seconds goes on as a tap and one after 0.6 ends here.
  // The timer is left alone, so a hold that reached the limit still gets its preview if the event
  // has yet to run.
  if (longPressDue_ || now - startPressTime >= longPressTime) return;
  // Before the tap is handled, or the preview would still come due over the purchase dialog.
  ResetPress();
  if (StayedPut()) BtnClick();
}

void ShopChenLiePinCell::OnLongPress(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::OnLongPress, this, unused);
  // Set before the checks, so a hold that moved or has no good to preview does not turn into a tap
  // on release.
  longPressDue_ = true;
  if (!staticShopVo || !StayedPut()) return;
  const int32_t id = staticShopVo->item.itemId;
  if (!ExhibitRow(id)) {
    Engine::Debug::LogError("ShopChenLiePinCell: good " + std::to_string(staticShopVo->id) + " names exhibit " +
                            std::to_string(id) + ", not in the exhibit table; no preview");
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Captures only the id, so the row may be reused or destroyed while the screen loads.
  ui->CreateAsync(PANEL_ID::ChenLiePinYuLanPanel, [id](Engine::GameObject* go) {
    auto* preview = go ? go->GetComponentInChildren<IExhibitPreviewTarget>(true) : nullptr;
    if (!preview) {
      Engine::Debug::LogError("ShopChenLiePinCell: screen 2024 is no exhibit preview; exhibit " + std::to_string(id) +
                              " is not shown");
      return;
    }
    // Looked up again: the tables may have been reloaded while the screen loaded.
    preview->Create(ExhibitRow(id));
  });
}

void ShopChenLiePinCell::BtnClick() {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::BtnClick, this);
  if (!staticShopVo) return;
  ShopGoodLook::OpenBuy(PANEL_ID::ShopBuyPanel, shopType, *staticShopVo);
}

void ShopChenLiePinCell::ResetPress() {
  VEYRUN_HOTFIX(&ShopChenLiePinCell::ResetPress, this);
  // Has to name the same object and method as the call in OnPress to match it. Runs with no timer
  // pending too, as on the first show.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ShopChenLiePinCell::OnLongPress));
}

// ---------------------------------------------------------------------------------------------
// ShopChenLiePinBar

Prefab::Node ShopChenLiePinBar::Describe() {
  VEYRUN_HOTFIX(&ShopChenLiePinBar::Describe);
  using namespace Prefab;
  using B = ShopChenLiePinBar;
  Engine::Ref<ShopChenLiePinCell> B::*cells[] = {&B::shopCell0, &B::shopCell1, &B::shopCell2, &B::shopCell3};
  std::vector<Node> children;
  // Places the cells symmetrically: 150 times (i - 1.5) gives -225, -75, 75 and 225. The script is
  // added here and bound to the field for that index.
  for (int i = 0; i < kCells; ++i)
    children.push_back(ShopChenLiePinCell::Describe("shopCell" + std::to_string(i))
                           .At(static_cast<float>(kCellWidth) * (static_cast<float>(i) - 1.5f), 0)
                           .Add(Script<ShopChenLiePinCell>(), cells[i]));
  return Node("ShopChenLiePinBar")
      .Add(Widget().Size(660, 300), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("txtName").At(0, 125).Add(Label().Size(400, 32), &B::txtName),
          Node("fitWidget")
              .At(0, -20)
              .Add(Widget().Size(kCellWidth * kCells, 230), &B::fitWidget)
              .Children(std::move(children)),
      });
}

void ShopChenLiePinBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShopChenLiePinBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ShopChenLiePinRow* row = data.As<ShopChenLiePinRow>();
  // The type check gives null for other data; the code goes on, so a reused bar loses its old name
  // and goods instead of keeping them.
  if (!row) Engine::Debug::LogError("ShopChenLiePinBar: row data that is no exhibit set; the row is empty");
  if (Ui::Label* name = txtName.Get()) name->text = row && row->set ? row->set->name : "";
  const Engine::Ref<ShopChenLiePinCell>* cells[] = {&shopCell0, &shopCell1, &shopCell2, &shopCell3};
  UITool::Widgets shown;
  // Runs over all four cells, so with two goods the last two get null and hide, and only the first
  // two are centred.
  for (size_t i = 0; i < std::size(cells); ++i) {
    ShopChenLiePinCell* cell = cells[i]->Get();
    if (!cell) continue;
    // A set with more goods than cells shows its first four.
    std::shared_ptr<const StaticShopVo> good = row && i < row->goods.size() ? row->goods[i] : nullptr;
    cell->Create(row ? row->shopId : 0, good);
    if (good)
      if (Ui::Widget* w = cell->widget.Get()) shown.push_back(w);
  }
  if (Ui::Widget* box = fitWidget.Get()) UITool::SetWidgetCenter(box, shown, true, 0);
}

}  // namespace Veyrun
