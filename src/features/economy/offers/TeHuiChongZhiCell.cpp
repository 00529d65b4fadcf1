/*
 * Shows packs in rows of three and decides what a tap on one does. The bar unpacks a
 * TeHuiChongZhiRow and gives each cell its pack or null; the cell draws itself in ShowView and
 * stores in ifByMaxNum whether the pack is sold out, which BtnClick relies on later. TeHuiLimit
 * supplies the limit and the purchases so far, both here and in the purchase dialog. A tap changes
 * nothing in the cell itself: new numbers appear only when Create or ShowView runs again.
 */
#include "features/economy/offers/TeHuiChongZhiCell.h"

#include <iterator>
#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "features/economy/offers/TeHuiBuyPanel.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

// Indexed by the reward's colour value, so only 0 to 3 have a picture here.
constexpr const char* kQualityBacks[] = {"SD_06b", "SD_06c", "SD_06d", "SD_06e"};
constexpr const char* kBuyJinBiKey = "_ZiYuanShopBuyJinBi_Confirm";
constexpr const char* kBuyZuanShiKey = "_ZiYuanShopBuyZuanShi_Confirm";
// Cells are 200 wide, so a pitch of 210 leaves a gap of 10 between neighbours.
constexpr float kCellPitch = 210;

bool Free(const StaticChongZhiVo& row) { return row.rmb < 1; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TeHuiLimit

int32_t TeHuiLimit::Of(const StaticChongZhiVo& row) {
  VEYRUN_HOTFIX(&TeHuiLimit::Of, row);
  // Turning 0 into a large number lets callers subtract purchases without a special case for packs
  // that have no limit.
  return row.xiangou == 0 ? kUnlimited : row.xiangou;
}

bool TeHuiLimit::Unlimited(const StaticChongZhiVo& row) {
  VEYRUN_HOTFIX(&TeHuiLimit::Unlimited, row);
  // Tests the raw field, since a table row may carry either mark.
  return row.xiangou == 0 || row.xiangou == kUnlimited;
}

int32_t TeHuiLimit::Bought(const StaticChongZhiVo& row) {
  VEYRUN_HOTFIX(&TeHuiLimit::Bought, row);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // Without a pay model nothing counts as bought, so the full limit is shown.
  return pay ? pay->GetNumForTeHuiLiBao(row.id, row.shiJianXianGou) : 0;
}

// ---------------------------------------------------------------------------------------------
// TeHuiChongZhiCell

Prefab::Node TeHuiChongZhiCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::Describe, name);
  using namespace Prefab;
  using C = TeHuiChongZhiCell;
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
                           Node("imgCost").At(-40, -105).Add(Sprite("", "icon_jiejing").Size(36, 36)).Bind(&C::imgCost),
                           Node("txtCost").At(20, -105).Add(Label().Size(100, 30), &C::txtCost),
                           Node("ptHongDian").At(85, 115).Inactive().Add(Sprite().Size(24, 24)).Bind(&C::ptHongDian),
                       }));
}

void TeHuiChongZhiCell::Awake() {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::Awake, this);
  Engine::Ref<TeHuiChongZhiCell> self(this);
  // The listener sits on the cell's own object, whose collider covers the full 200 by 260. It
  // holds a tracked reference, so a click that arrives after the cell is gone is dropped.
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (TeHuiChongZhiCell* cell = self.Get()) cell->BtnClick(clicked);
  };
}

void TeHuiChongZhiCell::Create(std::shared_ptr<const StaticChongZhiVo> row) {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::Create, this, row);
  staticChongZhiVo = std::move(row);
  ShowView();
}

void TeHuiChongZhiCell::ShowView() {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::ShowView, this);
  // An empty slot clears the sold-out flag along with hiding the cell, so nothing of an earlier
  // pack carries over.
  if (!staticChongZhiVo) {
    ifByMaxNum = false;
    gameObject()->SetActive(false);
    return;
  }
  // A reused cell may have been hidden by an empty slot before.
  gameObject()->SetActive(true);
  const StaticChongZhiVo& row = *staticChongZhiVo;
  // Stays -1 when there is no reward to take a colour from; the range check below then leaves the
  // background as it is.
  int32_t quality = -1;
  if (DropItem* item = dropItem.Get()) {
    // A reused cell must not keep an earlier pack's reward.
    item->gameObject()->SetActive(!row.extraReward.empty());
    if (!row.extraReward.empty()) {
      item->Create(&row.extraReward.front());
      item->ChangeNameColor(2);
      item->FitName();
      // Read after Create, which has just given the item its new reward.
      quality = item->color;
    }
  }
  const int32_t bought = TeHuiLimit::Bought(row);
  // Widened to 64 bits before subtracting, so extreme table values cannot overflow.
  const int64_t left = static_cast<int64_t>(TeHuiLimit::Of(row)) - bought;
  // A limit of 5 with 2 bought reads "限购:3/5": the first number is what remains, not what was
  // bought.
  if (Ui::Label* num = txtNum.Get())
    num->text = TeHuiLimit::Unlimited(row) ? std::string("限购:无限")
                                           : "限购:" + std::to_string(static_cast<int64_t>(row.xiangou) - bought) +
                                                 "/" + std::to_string(row.xiangou);
  if (Ui::Sprite* back = imgColor.Get();
      back && quality >= 0 && quality < static_cast<int32_t>(std::size(kQualityBacks)))
    back->spriteName = kQualityBacks[quality];
  // Below 1 also covers a count above the limit, for instance when 3 were bought and the limit is
  // 2.
  ifByMaxNum = left < 1;
  // Called for both outcomes, so a reused cell loses the grey of a sold-out pack.
  AITool::SetImgGrey(gameObject(), ifByMaxNum);
  const bool free = Free(row);
  // The dot marks something to claim now, so a free pack loses it once its limit is used up.
  ShowObject(ptHongDian, free && !ifByMaxNum);
  ShowObject(imgCost, !free);
  if (Ui::Label* cost = txtCost.Get()) cost->text = free ? std::string("免费") : std::to_string(row.rmb);
}

void TeHuiChongZhiCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::BtnClick, this, clicked);
  // A grey cell still receives clicks, so the sold-out case has to be stopped here.
  if (!staticChongZhiVo || ifByMaxNum) return;
  const StaticChongZhiVo& row = *staticChongZhiVo;
  if (Free(row)) {
    CrystalSpend::SendPurchase(row.id);
    return;
  }
  // A balance equal to the price is enough and goes on to the dialog.
  if (CrystalSpend::Balance() < row.rmb) {
    // Short of crystals: the spend asks to go to the crystal tab.
    CrystalSpend::Spend(row.id, row.rmb, CrystalSpend::BuyTail(row.desc));
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("TeHuiChongZhiCell: no panel manager for the purchase dialog of pack " +
                            std::to_string(row.id));
    return;
  }
  // The dialog arrives later, when this cell may already show another pack. The callback therefore
  // shares ownership of the tapped pack and does not use the cell.
  ui->CreateAsync(PANEL_ID::TeHuiBuyPanel, [pack = staticChongZhiVo](Engine::GameObject* go) {
    if (TeHuiBuyPanel* dialog = go ? go->GetComponent<TeHuiBuyPanel>() : nullptr) {
      dialog->Create(*pack);
      return;
    }
    Engine::Debug::LogError("TeHuiChongZhiCell: screen 2046 is no discount-pack dialog; pack " +
                            std::to_string(pack->id) + " is not offered");
  });
}

bool TeHuiChongZhiCell::CheckConfirm(int32_t costType) {
  VEYRUN_HOTFIX(&TeHuiChongZhiCell::CheckConfirm, costType);
  // Every currency other than DROP_ZUANSHI uses the other key. The account and server part in
  // front keeps the answer of one account from silencing the question for another.
  const char* suffix = costType == ResourceType::DROP_ZUANSHI ? kBuyZuanShiKey : kBuyJinBiKey;
  return !TagConfirmPanel::AskedToday(GameMain::AccountServerKey() + suffix);
}

// ---------------------------------------------------------------------------------------------
// TeHuiChongZhiBar

Prefab::Node TeHuiChongZhiBar::Describe() {
  VEYRUN_HOTFIX(&TeHuiChongZhiBar::Describe);
  using namespace Prefab;
  using B = TeHuiChongZhiBar;
  // Lists the fields in the same order as the nodes, so node "cell0" binds to cell0 and so on.
  Engine::Ref<TeHuiChongZhiCell> B::*cells[] = {&B::cell0, &B::cell1, &B::cell2};
  std::vector<Node> children;
  // With i - 1 as the factor the cells stand at -210, 0 and 210, centred on the bar.
  for (int i = 0; i < 3; ++i)
    children.push_back(TeHuiChongZhiCell::Describe("cell" + std::to_string(i))
                           .At(kCellPitch * static_cast<float>(i - 1), 0)
                           .Add(Script<TeHuiChongZhiCell>(), cells[i]));
  return Node("THChongZhiBar")
      .Add(Widget().Size(660, 280), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

void TeHuiChongZhiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TeHuiChongZhiBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // Null when the payload holds another type; the row is then logged and treated as three empty
  // slots.
  const TeHuiChongZhiRow* row = data.As<TeHuiChongZhiRow>();
  if (!row) Engine::Debug::LogError("TeHuiChongZhiBar: row data that is no row of packs; the row is empty");
  const Engine::Ref<TeHuiChongZhiCell>* cells[] = {&cell0, &cell1, &cell2};
  // Cells without a pack are called too, because a bar that is reused must hide what those slots
  // showed before.
  for (size_t k = 0; k < std::size(cells); ++k)
    if (TeHuiChongZhiCell* cell = cells[k]->Get()) cell->Create(row ? row->packs[k] : nullptr);
}

}  // namespace Veyrun
