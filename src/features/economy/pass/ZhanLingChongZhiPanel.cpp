/*
 * Sells the paid track of the pass for crystals. Start looks up the recharge item and hands it to
 * Create, which fills the reward cells, and ShowView then draws the price and the crystal packs
 * and remembers the suggested one. BtnClick either starts the spend or, when the balance is short,
 * shows a tip and later points at that pack. The panel does not treat the spend itself as success:
 * it listens for the pass and recharge answers and closes once the model shows the paid track.
 */
#include "features/economy/pass/ZhanLingChongZhiPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "features/economy/pay/CrystalPackPointer.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = ZhanLingChongZhiPanel;
using Engine::Debug;

}  // namespace

Prefab::Node ZhanLingChongZhiPanel::Describe() {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::Describe);
  using namespace Prefab;
  Node items = Node("itemWidget").At(0, 150).Add(Widget().Size(600, 110), &P::itemWidget);
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // The same name goes to the cell and to its binding, and the loop order becomes the order of
    // dropItems, in which Create fills the cells.
    const std::string name = "dropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));
  Node grid = Node("grid").Add(Grid(150, 180, kBars));
  // A single bar is described and repeated kBars times, with the copies gathered in barList for
  // CrystalPackPointer::ShowBars.
  grid.Children({Node("bar").Add(Sprite().Size(140, 170)).Bind(&P::barList).Repeat(kBars)});
  return Node("ZhanLingChongZhiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhanLingChongZhiPanel";
        panel.intPanelId = PANEL_ID::ZhanLingChongZhiPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(960, 600)),
          std::move(items),
          // The pointer's position is worked out from a bar's grandparent, so the grid sits at
          // the origin of "bars".
          Node("bars").At(-375, -40).Children({std::move(grid)}),
          Node("txtPrice").At(0, -200).Add(Label().Size(160, 40).FontSize(26).Depth(3), &P::txtPrice),
          Node("btnBuy")
              .At(0, -250)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnBuy),
      });
}

void ZhanLingChongZhiPanel::Start() {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnBuy.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  const ZhanLingModel* model = ZhanLingHeader::Model();
  // Remembers whether the track was already paid when the panel opened. OnAnswer needs this to
  // tell a purchase made now from a state that was there before.
  paidAtOpen_ = model && model->pay;
  Listen(true);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* items = tables ? tables->staticChongZhiPool.get() : nullptr;
  // A missing table pool, a missing item table and a missing row all end in the same way: the
  // error is logged, and ShowView draws the panel without price or bars.
  if (const StaticChongZhiVo* item = items ? items->GetStaticDataVo(kItemId) : nullptr) {
    Create(*item);
    return;
  }
  Debug::LogError("ZhanLingChongZhiPanel: recharge item 25 has no row in Config/ChongZhi; the track cannot be bought");
  ShowView();
}

void ZhanLingChongZhiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::OnDestroy, this);
  Listen(false);
  // Removes by game object, which also covers several pending ShowGuide calls, as each tap with
  // too few crystals adds one.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

void ZhanLingChongZhiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::Listen, this, on);
  // Repeating the current state does nothing, so the listeners are not added twice, and OnDestroy
  // may call this after OnAnswer has already stopped listening.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const auto answer = CallBackFunctionWithObject::Make(this, &P::OnAnswer);
  // One callback serves both answers, since OnAnswer looks at the model and not at which message
  // arrived.
  for (int32_t code : {Opcodes::RESPONSE_ZHANLING, Opcodes::RESPONSE_CHONGZHI}) {
    if (on)
      events.AddListener(code, answer);
    else
      events.RemoveListener(code, answer);
  }
}

void ZhanLingChongZhiPanel::Create(const StaticChongZhiVo& item) {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::Create, this, item);
  // The panel keeps its own copy, so later taps do not depend on how long the caller's item lives.
  nowStaticChongZhiVo = std::make_shared<const StaticChongZhiVo>(item);
  std::vector<DropVo> rewards;
  // Collects the paid rewards of the whole table, whatever the pass level is, so the cells show
  // what the track brings in total. Without a table the list stays empty and the price is still
  // shown.
  if (const StaticZhanLingPool* table = ZhanLingHeader::Table())
    for (const StaticZhanLingVo& row : table->datapool)
      rewards.insert(rewards.end(), row.reward2.begin(), row.reward2.end());
  std::vector<IDropItem*> cells;
  for (const auto& cell : dropItems) cells.push_back(cell.Get());
  UITool::SetWidgetCenter(itemWidget.Get(), DropVo::InitDropItemList(DropVo::CombineDropVos(rewards), cells), true, 0);
  ShowView();
}

void ZhanLingChongZhiPanel::ShowView() {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::ShowView, this);
  // The old suggestion is dropped first, so the early return below cannot leave a pack or a bar
  // from an earlier draw behind.
  nowStaticChongZhiJieJingVo.reset();
  nowChongZhiCellTrans = nullptr;
  if (!nowStaticChongZhiVo) {
    for (const auto& bar : barList) ShowObject(bar, false);
    if (Ui::Label* price = txtPrice.Get()) price->text.clear();
    return;
  }
  const int32_t price = nowStaticChongZhiVo->rmb;
  if (Ui::Label* label = txtPrice.Get()) label->text = std::to_string(price);
  // The packs are drawn and the suggestion chosen in one call from the price and the current
  // balance. The pack and its bar are stored together, so both come from the same balance.
  CrystalPackPointer::Suggestion suggestion =
      CrystalPackPointer::ShowBars(barList, price, CrystalSpend::Balance(), "ZhanLingChongZhiPanel");
  nowStaticChongZhiJieJingVo = std::move(suggestion.pack);
  nowChongZhiCellTrans = suggestion.bar;
}

void ZhanLingChongZhiPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::BtnClick, this, clicked);
  // Without an item there is no price to compare, so a tap does nothing after a failed lookup in
  // Start.
  if (!clicked || clicked != btnBuy.Get() || !nowStaticChongZhiVo) return;
  const StaticChongZhiVo& item = *nowStaticChongZhiVo;
  // The balance is read anew at each tap. For a price of 30, a balance of 30 goes on to the spend,
  // while 29 leads to the tip.
  if (CrystalSpend::Balance() < item.rmb) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(CrystalPackPointer::kShortageTip);
    // With no suggested bar there is nothing to point at, so the tip stands alone and no timer is
    // set.
    if (!nowChongZhiCellTrans) return;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowGuide), CrystalPackPointer::kPointerDelay, {},
                             gameObject());
    return;
  }
  // A real-value spend asks first, as every other crystal spend does.
  CrystalSpend::Spend(item.id, item.rmb, CrystalSpend::BuyTail(item.desc));
}

// Uses the bar known when the timer fires, not the one at the tap; a redraw in between changes the
// target.
void ZhanLingChongZhiPanel::ShowGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::ShowGuide, this, unused);
  CrystalPackPointer::PointAt(nowChongZhiCellTrans, "ZhanLingChongZhiPanel");
}

void ZhanLingChongZhiPanel::OnAnswer(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingChongZhiPanel::OnAnswer, this, unused);
  const ZhanLingModel* model = ZhanLingHeader::Model();
  // Closes only on the change from unpaid to paid. An answer that leaves the flag unset is passed
  // over and the panel keeps listening; if the track was paid at opening, no answer closes it.
  if (paidAtOpen_ || !model || !model->pay) return;
  // Listening stops before the tip and the close, so a second answer cannot show the message
  // again.
  Listen(false);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kBought);
  ClosePanel(this);
}

}  // namespace Veyrun
