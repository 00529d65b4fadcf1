/*
 * Builds, fills and handles clicks for the rows of the event's task list and pack list. The panel
 * hands over a shared task or recharge row in a payload; Create unpacks it, works out its state
 * and sets labels, marks and buttons from that. The pack row passes its data on to a single cell,
 * which does the drawing and the purchase clicks. Claim state, discount text and the claim request
 * come from Active15Rules, so task rows and red dots judge a task alike. Clicks don't redraw a row
 * themselves: they send a claim, jump or open a screen, and the panel rebuilds the visible list
 * when the server answers.
 */
#include "features/recruit/events/Active15Bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "features/recruit/events/Active15Panel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using B = Active15Bar;
using C = Active15ChongZhiCell;

// A label that is unbound or already gone is skipped, so callers can set text without checking the
// reference first.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The field is a pointer to a member of T, which lets the task row and the pack cell share one
// button layout while each binds its own reference.
template <class T>
Prefab::Node RowButton(const char* name, float x, float y, const char* text,
                       Engine::Ref<Engine::GameObject> T::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Prefab::Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label(text).FontSize(22).Depth(4))}));
}

template <class T>
Prefab::Node Mark(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(60, 40).Depth(5)).Bind(field));
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Active15Bar

Prefab::Node Active15Bar::Describe() {
  VEYRUN_HOTFIX(&Active15Bar::Describe);
  using namespace Prefab;
  // The item's node name has to equal the name given to BindAt below, since that is how the
  // dropItem field finds its component.
  Node drop = DropItem::Describe("dropItem");
  drop.At(-280, 0);
  return Node("Active15Bar")
      .Add(Widget().Size(700, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("dropItem", &B::dropItem)
      .Children({
          Node("bg").Add(Sprite().Size(700, 120).Depth(2)),
          std::move(drop),
          Node("txtDesc").At(-60, 30).Add(Label().Size(300, 30).FontSize(22).Depth(3), &B::txtDesc),
          Node("txtJiFen").At(-60, 0).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtJiFen),
          Node("imgProgress").At(-60, -30).Add(Sprite().Size(260, 16).Depth(3).Fill(0), &B::imgProgress),
          Node("txtTime").At(-60, -30).Add(Label().Size(120, 30).FontSize(20).Depth(4), &B::txtTime),
          RowButton<B>("btnGo", 240, 0, "前往", &B::btnGo),
          RowButton<B>("btnLingQu", 240, 0, "领取", &B::btnLingQu),
          Mark<B>("objYiLingQu", 240, 0, &B::objYiLingQu),
      });
}

void Active15Bar::Start() {
  VEYRUN_HOTFIX(&Active15Bar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a Ref and checks it rather than capturing a raw this, so a click that
  // arrives once the row is gone does nothing.
  Engine::Ref<B> self(this);
  for (Engine::GameObject* button : {btnGo.Get(), btnLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (B* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void Active15Bar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&Active15Bar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* task = data.As<std::shared_ptr<Active15Vo>>();
  // The row shares the task object from the payload instead of copying it, so a later click reads
  // the task's current id and row.
  taskVo = task ? *task : nullptr;
  const StaticActive15Vo* row = taskVo ? taskVo->staticActive15Vo() : nullptr;
  if (!row) {
    Engine::Debug::LogError("Active15Bar: row data that is no 15-day task with a row in Config/Active15; blank");
    SetText(txtDesc, ""), SetText(txtJiFen, ""), SetText(txtTime, "");
    ShowObject(btnGo, false), ShowObject(btnLingQu, false), ShowObject(objYiLingQu, false);
    return;
  }
  if (DropItem* item = dropItem.Get()) {
    // Just the first reward is shown. The empty check comes before front(), which is undefined on
    // an empty list, and hides the item instead.
    item->gameObject()->SetActive(!row->reward.empty());
    if (!row->reward.empty()) item->Create(&row->reward.front());
  }
  SetText(txtDesc, row->desc);
  SetText(txtJiFen, std::to_string(row->jifen) + "活跃度");
  // A count of 3 against a target of 4 reads "3/4" and fills the bar to 0.75.
  SetText(txtTime, std::to_string(taskVo->num) + "/" + std::to_string(row->targetNum));
  // A target of 0 counts as reached rather than dividing by zero.
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = row->targetNum > 0 ? static_cast<float>(static_cast<double>(taskVo->num) / row->targetNum) : 1.0f;
  // The three ShowObject calls below leave exactly one of mark, claim button and go button
  // visible, which matters because they share one position. Claimable is false for a claimed task,
  // so the two flags can't both be true; with neither set, the go button remains.
  const bool claimed = taskVo->hadGetReward;
  const bool claimable = Active15Rules::Claimable(*taskVo);
  ShowObject(objYiLingQu, claimed);
  ShowObject(btnLingQu, claimable);
  ShowObject(btnGo, !claimed && !claimable);
}

void Active15Bar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active15Bar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // The null check also keeps a null click from comparing equal to a button reference that is
  // itself null.
  if (!clicked || !taskVo) return;
  if (clicked == btnGo.Get()) {
    if (const StaticActive15Vo* row = taskVo->staticActive15Vo()) JumpTool::Jump(row->activeType, 0);
  } else if (clicked == btnLingQu.Get()) {
    // This merely sends the request. The button stays until RESPONSE_ACTIVE15 makes the panel
    // rebuild the list with the new state.
    Active15Rules::Claim(taskVo->id, "Active15Bar");
  }
}

// ---------------------------------------------------------------------------------------------
// Active15ChongZhiCell

Prefab::Node Active15ChongZhiCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::Describe, name);
  using namespace Prefab;
  // The drops are built first and appended to the children later. With kDrops at 4 they sit at x
  // -120, -40, 40 and 120.
  std::vector<Node> drops;
  for (int i = 0; i < kDrops; ++i) {
    Node drop = DropItem::Describe("drop" + std::to_string(i));
    drop.At(-120 + 80 * static_cast<float>(i), -60);
    drops.push_back(std::move(drop));
  }
  std::vector<Node> children{
      Node("objItem")
          .Bind(&C::objItem)
          .Children({
              Node("imgIcon").At(0, 40).Add(Texture().Size(100, 100), &C::imgIcon),
              Node("txtName").At(0, 110).Add(Label().Size(200, 30), &C::txtName),
              Node("txtPrice").At(0, -10).Add(Label().Size(100, 30), &C::txtPrice),
              Mark<C>("objFree1", -60, -10, &C::objFree1),
              Mark<C>("objFree2", 60, -10, &C::objFree2),
              Node("objZheKou")
                  .At(80, 100)
                  .Bind(&C::objZheKou)
                  .Children({Node("txtZheKou").Add(Label().Size(60, 30), &C::txtZheKou)}),
          }),
      Mark<C>("objYiGouMai", 0, 40, &C::objYiGouMai),
      Node("pt").At(95, 125).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(&C::pt),
      RowButton<C>("btnInfo", -70, -120, "详情", &C::btnInfo),
      RowButton<C>("btnBuy", 70, -120, "购买", &C::btnBuy),
  };
  for (Node& drop : drops) children.push_back(std::move(drop));
  Node cell(name);
  cell.Add(Widget().Size(200, 280));
  // These names must match the "drop0" to "drop3" given to the nodes above. All four calls bind
  // into the one dropItems vector.
  for (int i = 0; i < kDrops; ++i) cell.BindAt("drop" + std::to_string(i), &C::dropItems);
  cell.Children(std::move(children));
  return cell;
}

void Active15ChongZhiCell::Start() {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::Start, this);
  Engine::Ref<C> self(this);
  for (Engine::GameObject* button : {btnInfo.Get(), btnBuy.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (C* cell = self.Get()) cell->BtnClick(clicked);
    });
}

void Active15ChongZhiCell::OnDestroy() {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::OnDestroy, this);
  assetHandles.NewShow();
}

// Looks the pack's id up in the pay model's list of bought ids. With no pack or no pay model the
// answer is false, so the pack then counts as not bought.
bool Active15ChongZhiCell::Bought() const {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::Bought, this);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return staticChongZhiVo && pay &&
         std::find(pay->active15PayIds.begin(), pay->active15PayIds.end(), staticChongZhiVo->id) !=
             pay->active15PayIds.end();
}

void Active15ChongZhiCell::Create(std::shared_ptr<const StaticChongZhiVo> row) {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::Create, this, row);
  staticChongZhiVo = std::move(row);
  if (!staticChongZhiVo) {
    gameObject()->SetActive(false);
    return;
  }
  // Undoes the hiding done for a null row, and also wakes a cell whose node was described as
  // inactive.
  gameObject()->SetActive(true);
  const StaticChongZhiVo& pack = *staticChongZhiVo;
  // A free pack shows both free marks and neither price nor discount. A pack with rmb 6 and zhekou
  // 80 shows "6" and the tag "0.8".
  const bool free = pack.rmb <= 0;
  const std::string discount = free ? std::string() : Active15Rules::Discount(pack.zhekou);
  ShowObject(objFree1, free);
  ShowObject(objFree2, free);
  ShowObject(objZheKou, !discount.empty());
  SetText(txtZheKou, discount);
  SetText(txtPrice, free ? std::string() : std::to_string(pack.rmb));
  SetText(txtName, pack.desc);
  // Starts a new show before the icon is requested, so that the load below belongs to the pack now
  // in the cell.
  assetHandles.NewShow();
  if (imgIcon.Get()) assetHandles.LoadTexture(ResourcePathStartDefine::GetPublicIcon(pack.icon), imgIcon);
  const bool bought = Bought();
  ShowObject(objYiGouMai, bought);
  AITool::SetImgGrey(objItem.Get(), bought);
  // The cell's dot marks something to collect at no cost; a pack that costs money never gets it.
  ShowObject(pt, !bought && free);
  std::vector<IDropItem*> icons;
  for (const Engine::Ref<DropItem>& ref : dropItems) icons.push_back(ref.Get());
  // Unbound items come out as null and are dropped before the list is handed on. The others keep
  // their order: without drop1, the rewards go to drop0, drop2 and drop3.
  std::erase(icons, nullptr);
  DropVo::InitDropItemList(pack.extraReward, icons);
}

void Active15ChongZhiCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active15ChongZhiCell::BtnClick, this, clicked);
  if (!clicked || !staticChongZhiVo) return;
  UIManager* ui = UIManager::Instance();
  // A copy, because the screens below open asynchronously and this cell may hold another pack, or
  // be gone, by the time their callbacks run.
  const StaticChongZhiVo pack = *staticChongZhiVo;
  if (clicked == btnInfo.Get()) {
    if (pack.extraReward.empty() || !ui) return;
    ui->CreateAsync(PANEL_ID::BoxInfoPanel, [rewards = pack.extraReward](Engine::GameObject* go) {
      // The callback can receive a null object or one without the expected component; both end in
      // the log line instead of a call through null.
      if (BoxInfoPanel* info = go ? go->GetComponent<BoxInfoPanel>() : nullptr)
        info->Create(rewards, kBoxTitle, kBoxText);
      else
        Engine::Debug::LogError("Active15ChongZhiCell: screen 1011 is no box info screen");
    });
  } else if (clicked == btnBuy.Get()) {
    // Asked again at the click rather than read from the mark, since the list of bought ids may
    // have grown after the cell was drawn.
    if (Bought()) {
      Tip(kBought);
      return;
    }
    if (!ui) {
      Engine::Debug::LogError("Active15ChongZhiCell: no panel manager for the purchase of pack " +
                              std::to_string(pack.id));
      return;
    }
    // Nothing is bought here: the confirm screen gets the pack and the question text and takes
    // over. Free packs go the same way, as there is no separate branch for them.
    ui->CreateAsync(PANEL_ID::SpecialCZConfirmPanel, [pack](Engine::GameObject* go) {
      if (auto* confirm = go ? go->GetComponent<SpecialCZConfirmPanel>() : nullptr)
        confirm->Create(pack, std::string(kBuyText) + pack.desc, {}, {});
      else
        Engine::Debug::LogError("Active15ChongZhiCell: the crystal-spend confirm (1926) did not open; pack " +
                                std::to_string(pack.id) + " is not offered");
    });
  }
}

// ---------------------------------------------------------------------------------------------
// Active15ChongZhiBar

Prefab::Node Active15ChongZhiBar::Describe() {
  VEYRUN_HOTFIX(&Active15ChongZhiBar::Describe);
  using namespace Prefab;
  using R = Active15ChongZhiBar;
  // Pairs each node with its member, so the loop can bind cell i to the matching field. The
  // offsets come out as -220, 0 and 220, which leaves a gap of 20 between cells 200 wide.
  Engine::Ref<Active15ChongZhiCell> R::*cells[] = {&R::cell0, &R::cell1, &R::cell2};
  std::vector<Node> children;
  for (int i = 0; i < 3; ++i) {
    Node cell = Active15ChongZhiCell::Describe("cell" + std::to_string(i));
    cell.At(220 * static_cast<float>(i - 1), 0).Add(Script<Active15ChongZhiCell>(), cells[i]);
    // Only the first cell is filled; the others keep the hidden look they are made with.
    if (i > 0) cell.Inactive();
    children.push_back(std::move(cell));
  }
  return Node("Active15ChongZhiBar")
      .Add(Widget().Size(680, 300), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Children(std::move(children));
}

void Active15ChongZhiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&Active15ChongZhiBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<std::shared_ptr<const StaticChongZhiVo>>();
  if (!row) Engine::Debug::LogError("Active15ChongZhiBar: row data that is no recharge row; the cell is hidden");
  // A payload of the wrong type and a payload holding a null row both hide the cell, but just the
  // first is logged here; PacksOfDay has already logged a pack without a row.
  if (Active15ChongZhiCell* cell = cell0.Get()) cell->Create(row ? *row : nullptr);
}

}  // namespace Veyrun
