/*
 * Builds and runs a dialog that shows one pack and turns a tap on its buy button into a confirm
 * question. Create keeps copies of the pack and its reward item and then calls ShowView, which
 * resets the count chooser; the step buttons and the slider change that chooser, and ShowCount
 * writes it back to the screen. Buy hands only the pack's id to CrystalSpend, so the chosen count
 * never leaves the dialog. Create has to come first, since ShowView and Buy do nothing until a
 * pack is kept.
 */
#include "features/economy/offers/TeHuiBuyPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/economy/CountPanelParts.h"
#include "features/economy/offers/TeHuiChongZhiCell.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

using P = TeHuiBuyPanel;

}  // namespace

Prefab::Node TeHuiBuyPanel::Describe() {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::Describe);
  using namespace Prefab;
  return Node("TeHuiBuyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TeHuiBuyPanel";
        panel.intPanelId = PANEL_ID::TeHuiBuyPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 560)),
          Node("imgColor").At(-180, 150).Add(Sprite().Size(120, 120), &P::imgColor),
          Node("imgIcon").At(-180, 150).Add(Texture().Size(100, 100), &P::imgIcon),
          Node("txtName").At(60, 190).Add(Label().Size(320, 36), &P::txtName),
          Node("txtDesc").At(60, 120).Add(Label().Size(320, 90), &P::txtDesc),
          Node("groupWhenBigOne").At(0, 40).Inactive().Bind(&P::groupWhenBigOne),
          CountPanelParts::ButtonNode("btnMinus", -250, -30, &P::btnMinus),
          CountPanelParts::SliderNode(&P::slideBar),
          CountPanelParts::ButtonNode("btnAdd", 250, -30, &P::btnAdd),
          Node("txtBuyNum").At(0, -80).Add(Label().Size(120, 36), &P::txtBuyNum),
          Node("needResource")
              .At(0, -140)
              .Add(Widget().Size(300, 40))
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          Node("btnBuy")
              .At(0, -220)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnBuy),
          CountPanelParts::ButtonNode("btnClose", 270, 250, &P::btnClose),
      });
}

void TeHuiBuyPanel::Start() {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::Start, this);
  BasePanel::Start();
  CountPanelParts::Wire(this, {btnAdd.Get(), btnMinus.Get(), btnBuy.Get(), btnClose.Get()}, slideBar.Get());
}

// Copies the row, so the dialog does not depend on how long the caller's pack lives. For a pack
// without extra rewards ShowView is not called and the chooser keeps its starting values.
void TeHuiBuyPanel::Create(const StaticChongZhiVo& row) {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::Create, this, row);
  staticChongZhiVo = std::make_shared<const StaticChongZhiVo>(row);
  if (row.extraReward.empty()) return;
  chonZhiRewDrop = row.extraReward.front();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemVo* item =
      tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(chonZhiRewDrop.itemId) : nullptr;
  staticItemVo = item ? std::make_shared<const StaticItemVo>(*item) : nullptr;
  // A missing item row costs the dialog only the item's texts and pictures; ShowView still sets up
  // the price and the count.
  if (!item)
    Engine::Debug::LogError("TeHuiBuyPanel: pack " + std::to_string(row.id) + " gives item " +
                            std::to_string(chonZhiRewDrop.itemId) +
                            ", which Config/Item does not hold; shown without name, picture or frame");
  ShowView();
}

void TeHuiBuyPanel::ShowView() {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::ShowView, this);
  if (!staticChongZhiVo) return;
  const StaticChongZhiVo& row = *staticChongZhiVo;
  if (const StaticItemVo* item = staticItemVo.get())
    CountPanelParts::ShowItem(this, *item, txtName, txtDesc, imgIcon, imgColor);
  ShowObject(groupWhenBigOne, false);
  chooser.singleAddNum = 1;
  // What is left of the limit: 5 allowed and 2 bought give 3. A row limit of 0 reads as 9999, so
  // the same 2 purchases would leave 9997.
  chooser.maxNum = TeHuiLimit::Of(row) - TeHuiLimit::Bought(row);
  chooser.count = 1;
  if (SelfSlideBar* slider = slideBar.Get()) slider->SetNowValue(1);
  ShowCount(false);
  // The cost is that of a single pack and is set only here, so it stays the same when the count
  // changes.
  if (CommonNeedResource* cost = needResource.Get())
    cost->Create({DropVo(ResourceType::DROP_WEIMIANJIEJING, 0, row.rmb)}, true);
}

void TeHuiBuyPanel::OnSlide(SelfSlideBar* slider) {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::OnSlide, this, slider);
  if (!slider) return;
  chooser.Slide(slider->NowValue());
  // The slider already stands where the player dragged it, so only the text is refreshed.
  ShowCount(false);
}

void TeHuiBuyPanel::ShowCount(bool moveSlider) {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::ShowCount, this, moveSlider);
  CountPanelParts::ShowCount(chooser, txtBuyNum, slideBar.Get(), moveSlider);
}

void TeHuiBuyPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::BtnClick, this, btn);
  // Get gives null for a button that is gone, so without this check a null click could match a
  // missing btnBuy below and start a purchase.
  if (!btn) return;
  if (CountPanelParts::Step(chooser, btn, btnAdd, btnMinus)) {
    // Here the count changed without the slider, so the slider has to be moved to match.
    ShowCount(true);
    return;
  }
  if (btn == btnBuy.Get()) {
    Buy();
  } else if (btn == btnClose.Get()) {
    ClosePanel(this);
  }
}

void TeHuiBuyPanel::Buy() {
  VEYRUN_HOTFIX(&TeHuiBuyPanel::Buy, this);
  if (!staticChongZhiVo) return;
  const StaticChongZhiVo& row = *staticChongZhiVo;
  if (UIManager* ui = UIManager::Instance()) {
    ConfirmRequest request;
    request.desc = "是否消耗" + std::to_string(row.rmb) + CrystalSpend::BuyTail(row.desc);
    // The dialog is closed below, before the player can answer. The callback therefore copies the
    // id and holds neither this panel nor the row.
    request.OK = CallBackFunctionWithObject::Named(nullptr, "TeHuiBuyPanel.SendPurchase",
                                                   [id = row.id](const Payload&) { CrystalSpend::SendPurchase(id); });
    request.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(request));
  } else {
    Engine::Debug::LogError("TeHuiBuyPanel: no panel manager for the purchase question of pack " +
                            std::to_string(row.id));
  }
  // Closes in both cases, also when no question could be asked.
  ClosePanel(this);
}

}  // namespace Veyrun
