/*
 * Lets the player choose how many of one bag entry to use and sends the matching request. Create
 * keeps the entry, and ShowView derives boxKey and the chooser's step and ceiling from it. The
 * slider and the two step buttons then change the chooser, and ShowCount redraws from it. Use
 * reads the same state to pick the packet and its number, so it depends on ShowView having run for
 * the current entry.
 */
#include "features/economy/bag/ItemUsePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/CountPanelParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/PackageModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

using P = ItemUsePanel;

// The recruitment pool whose replacement chances the ticket adds to.
constexpr int32_t kReplacePool = 1;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// One box among the rewards is enough; an item without rewards is no box key.
bool HoldsBox(const StaticItemVo& row) {
  return std::any_of(row.rewards.begin(), row.rewards.end(),
                     [](const DropVo& reward) { return reward.itemType == ResourceType::BOX; });
}

// The result tells the ticket branch whether to announce the gain: without an entry object nothing
// was requested.
bool Send(BasePacket& packet, int32_t itemId) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ItemUsePanel: no entry object; the use of item " + std::to_string(itemId) +
                            " is not sent");
    return false;
  }
  main->Send(packet);
  return true;
}

}  // namespace

Prefab::Node ItemUsePanel::Describe() {
  VEYRUN_HOTFIX(&ItemUsePanel::Describe);
  using namespace Prefab;
  return Node("ItemUsePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ItemUsePanel";
        panel.intPanelId = PANEL_ID::ItemUsePanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 560)),
          Node("imgColor").At(-180, 150).Add(Sprite().Size(120, 120), &P::imgColor),
          Node("imgIcon").At(-180, 150).Add(Texture().Size(100, 100), &P::imgIcon),
          Node("txtName").At(60, 190).Add(Label().Size(320, 36), &P::txtName),
          Node("txtNum").At(60, 150).Add(Label().Size(320, 30), &P::txtNum),
          Node("txtDesc").At(60, 90).Add(Label().Size(320, 90), &P::txtDesc),
          CountPanelParts::ButtonNode("btnMinus", -250, -30, &P::btnMinus),
          CountPanelParts::SliderNode(&P::slideBar),
          CountPanelParts::ButtonNode("btnAdd", 250, -30, &P::btnAdd),
          Node("txtUseNum").At(0, -80).Add(Label().Size(120, 36), &P::txtUseNum),
          Node("btnUse")
              .At(0, -200)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnUse),
          CountPanelParts::ButtonNode("btnClose", 270, 250, &P::btnClose),
      });
}

void ItemUsePanel::Start() {
  VEYRUN_HOTFIX(&ItemUsePanel::Start, this);
  BasePanel::Start();
  CountPanelParts::Wire(this, {btnAdd.Get(), btnMinus.Get(), btnUse.Get(), btnClose.Get()}, slideBar.Get());
}

void ItemUsePanel::Create(std::shared_ptr<PackageVo> entry) {
  VEYRUN_HOTFIX(&ItemUsePanel::Create, this, entry);
  packageVo = std::move(entry);
  ShowView();
}

void ItemUsePanel::ShowView() {
  VEYRUN_HOTFIX(&ItemUsePanel::ShowView, this);
  if (!packageVo) return;
  PackageVo& entry = *packageVo;
  // A negative count is treated as 0 for the chooser, while the label shows the number as stored.
  const int32_t owned = std::max(0, entry.num);
  SetText(txtNum, std::to_string(entry.num));
  const StaticItemVo* row = entry.staticItemVo();
  if (!row)
    Engine::Debug::LogError("ItemUsePanel: item " + std::to_string(entry.recordId) +
                            " has no row in Config/Item; shown without name, picture or frame, used one by one");
  if (row) CountPanelParts::ShowItem(this, *row, txtName, txtDesc, imgIcon, imgColor);
  // Decided anew on each draw, and false when the table row is missing.
  boxKey = row && HoldsBox(*row);
  if (boxKey && row->needItemNum < 1) {
    // The batch size divides the count: without one the key is used like any item.
    Engine::Debug::LogError("ItemUsePanel: box key " + std::to_string(entry.recordId) + " has needItemNum " +
                            std::to_string(row->needItemNum) + " in Config/Item; used one by one");
    boxKey = false;
  }
  if (boxKey) {
    chooser.singleAddNum = row->needItemNum;
    // Rounds down to whole batches: 13 keys at 5 a batch give 13 / 5 = 2 batches, so the ceiling
    // is 10. With 3 keys it is 0. The check above keeps the divisor at 1 or more.
    chooser.maxNum = owned / row->needItemNum * row->needItemNum;
  } else {
    chooser.singleAddNum = 1;
    chooser.maxNum = owned;
  }
  // The dialog opens on the largest usable count, with the slider set to 1 to match. ShowCount
  // therefore need not move it.
  chooser.count = chooser.maxNum;
  if (SelfSlideBar* slider = slideBar.Get()) slider->SetNowValue(1);
  ShowCount(false);
  // Greyed only: a tap still explains that the count is too small.
  AITool::SetImgGrey(btnUse.Get(), chooser.maxNum == 0);
}

void ItemUsePanel::OnSlide(SelfSlideBar* slider) {
  VEYRUN_HOTFIX(&ItemUsePanel::OnSlide, this, slider);
  if (!slider) return;
  chooser.Slide(slider->NowValue());
  // The slider caused this change, so it is not moved in return; the step buttons pass true
  // because the slider has to follow them.
  ShowCount(false);
}

void ItemUsePanel::ShowCount(bool moveSlider) {
  VEYRUN_HOTFIX(&ItemUsePanel::ShowCount, this, moveSlider);
  CountPanelParts::ShowCount(chooser, txtUseNum, slideBar.Get(), moveSlider);
}

void ItemUsePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ItemUsePanel::BtnClick, this, btn);
  if (!btn) return;
  // Step reports whether the button was plus or minus; anything else falls through to use and
  // close.
  if (CountPanelParts::Step(chooser, btn, btnAdd, btnMinus)) {
    ShowCount(true);
    return;
  }
  if (btn == btnUse.Get()) {
    Use();
  } else if (btn == btnClose.Get()) {
    ClosePanel(this);
  }
}

void ItemUsePanel::Use() {
  VEYRUN_HOTFIX(&ItemUsePanel::Use, this);
  if (!packageVo) return;
  const int32_t count = chooser.count;
  if (count > chooser.maxNum) return;
  UIManager* ui = UIManager::Instance();
  // Reached when the ceiling is 0, for instance. The dialog stays open after this tip, unlike
  // after a request.
  if (count < 1) {
    if (ui) ui->CreateTipsPanel(kTooFewTip);
    return;
  }
  const int32_t itemId = packageVo->recordId;
  // Tested before the bag request, so the ticket goes out as a draw operation with the chosen
  // count as it is.
  if (itemId == kReplaceTicketItem) {
    ChouJiangHeroPacket packet;
    packet.id = kReplacePool;
    packet.operate = ChouJiangHeroPacket::UseTiHuanQuan;
    packet.num = count;
    // Shown at once: the bag update and the server's notice follow.
    if (Send(packet, itemId) && ui) ui->CreateTipsPanel("获得" + std::to_string(count) + "次召唤替换次数");
  } else {
    PackagePacket packet;
    packet.recordId = itemId;
    packet.operate = boxKey ? PackagePacket::UseBoxItem : PackagePacket::USE;
    // The bag request counts steps, not pieces: 10 keys at 5 a batch are sent as 2, and an
    // ordinary item with step 1 sends its count unchanged. The lower bound of 1 rules out a
    // division by zero.
    packet.num = count / std::max(1, chooser.singleAddNum);
    Send(packet, itemId);
  }
  // Closes even if Send failed; that case is only logged.
  ClosePanel(this);
}

}  // namespace Veyrun
