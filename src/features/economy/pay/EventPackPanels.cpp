/*
 * Runs the event screens that sell limited recharge items beside shop goods. The kScreens table
 * says which items, shop rows and red dot belong to a screen, and the shared template finds its
 * row there by panel id and event number. Start subscribes to the recharge and shop answers and
 * draws both halves once; later a recharge answer redraws the bars through ShowView and a shop
 * answer the cells through ShowShop. ShopSlots ties the table's shop rows to the members of a
 * concrete screen by position, so the two orders have to agree.
 */
#include "features/economy/pay/EventPackPanels.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/ChongZhiShopCell.h"
#include "features/economy/pay/ChongZhiXianGouBar.h"
#include "framework/prefab/Prefab.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// What each screen sells. The limited recruitment's screen follows the event it serves.
struct EventPackScreen {
  const char* name;
  int32_t panelId;
  int32_t modelId;  // the limited-recruitment event; 0 on the other screens
  // Both ends are included: 108 to 114 are seven items. The ids also have to lie in a counter
  // range of ChongZhiXianGouBar, or their purchases count as 0.
  int32_t firstItem;
  int32_t lastItem;
  std::array<int32_t, 2> shopRows;  // a 0 stands for no cell
  bool RedPointManager::*redDot;    // null: the screen has none
};

// clang-format off
constexpr EventPackScreen kScreens[] = {
    {"ChongZhiChenLiePinPanel",     PANEL_ID::ChongZhiChenLiePinPanel,     0, 108, 114, {6001, 0},    nullptr},
    {"ChongZhiXianDingZhaoMuPanel", PANEL_ID::ChongZhiXianDingZhaoMuPanel, 1, 101, 107, {7001, 7002}, &RedPointManager::blXianDingZhaoMuShop},
    {"ChongZhiXianDingZhaoMuPanel", PANEL_ID::ChongZhiXianDingZhaoMuPanel, 2, 115, 121, {8001, 8002}, &RedPointManager::blXianDingZhaoMuShop2},
    {"ChongZhiXianShiDaZaoPanel",   PANEL_ID::ChongZhiXianShiDaZaoPanel,   0, 122, 127, {9001, 9002}, &RedPointManager::blXianShiDaZaoShop},
};
// clang-format on

const EventPackScreen* ScreenOf(int32_t panelId, int32_t modelId) {
  // Both keys are needed, because the recruitment panel has two rows that share a panel id and
  // differ by event 1 or 2. The result points into the constant table and stays valid; null means
  // the pair is not listed.
  for (const EventPackScreen& screen : kScreens)
    if (screen.panelId == panelId && screen.modelId == modelId) return &screen;
  return nullptr;
}

// The shop cells of each screen and the rows they show, in the order of the table's shop rows.
template <class P>
using CellSlot = std::pair<Engine::Ref<ChongZhiShopCell> P::*, std::shared_ptr<const StaticShopVo> P::*>;

// Declared without a body, so a screen that lacks its own specialization fails to compile in
// ShowShop instead of showing no cells.
template <class P>
struct ShopSlots;
template <>
struct ShopSlots<ChongZhiChenLiePinPanel> {
  using P = ChongZhiChenLiePinPanel;
  // One cell against two table entries: ShowShop loops over the cells, so the 0 in {6001, 0} is
  // never looked up.
  static constexpr std::array<CellSlot<P>, 1> cells{{{&P::shopCell, &P::staticShopVo}}};
};
template <>
struct ShopSlots<ChongZhiXianDingZhaoMuPanel> {
  using P = ChongZhiXianDingZhaoMuPanel;
  // Position decides: for event 1, row 7001 goes to shopCell1 and 7002 to shopCell2.
  static constexpr std::array<CellSlot<P>, 2> cells{
      {{&P::shopCell1, &P::staticShopVo1}, {&P::shopCell2, &P::staticShopVo2}}};
};
template <>
struct ShopSlots<ChongZhiXianShiDaZaoPanel> {
  using P = ChongZhiXianShiDaZaoPanel;
  static constexpr std::array<CellSlot<P>, 2> cells{
      {{&P::shopCell1, &P::staticShopVo1}, {&P::shopCell2, &P::staticShopVo2}}};
};

template <class P>
void ListenAnswers(P* panel, bool& listening, bool on) {
  // Makes repeated calls harmless: a listener is not added twice, nor removed when it was never
  // added.
  if (on == listening) return;
  listening = on;
  // The callbacks are built anew for adding and for removing, so removal relies on two callbacks
  // made from the same panel and method comparing as equal.
  auto view = CallBackFunctionWithObject::Make(panel, &P::ShowView);
  auto shop = CallBackFunctionWithObject::Make(panel, &P::ShowShop);
  EventCenter& events = EventCenter::instance();
  if (on) {
    events.AddListener(Opcodes::RESPONSE_CHONGZHI, view);
    events.AddListener(Opcodes::RESPONSE_SHOP, shop);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_CHONGZHI, view);
    events.RemoveListener(Opcodes::RESPONSE_SHOP, shop);
  }
}

// The screen's frame: backdrop, the bars in a column and the shop cells beside them.
template <class P>
Prefab::Node ScreenNode(const char* name, int bars, std::vector<Prefab::Node> extra) {
  using namespace Prefab;
  Node column = Node("chongZhiBars").At(-120, 0).Add(Grid(520, 130, 1).Vertical());
  column.Children({ChongZhiXianGouBar::Describe("chongZhiBar").Repeat(bars)});
  // Bound in index order, so chongZhiBars[i] is the i-th bar of the column; the names count from 0
  // and must match those Repeat gives its copies.
  for (int i = 0; i < bars; ++i) column.BindAt("chongZhiBar" + std::to_string(i), &P::chongZhiBars);
  std::vector<Node> children;
  children.push_back(
      std::move(Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs)));
  children.push_back(std::move(Node("bg").Add(Sprite().Size(1100, 680))));
  children.push_back(std::move(column));
  for (Node& node : extra) children.push_back(std::move(node));
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<P>([name](P& panel) {
                         // The lambda keeps the bare `name` pointer, so the string has to outlive
                         // the node; the callers pass literals.
                         panel.panelIdString = name;
                         panel.intPanelId = P::kPanelId;
                         panel.useDestroyTween = false;
                       }))
                       .Children(std::move(children)));
}

Prefab::Node RedDot() {
  using namespace Prefab;
  return std::move(Node("redpoint").At(480, 240).Add(Sprite().Size(30, 30)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared screen

template <class Self>
void ChongZhiEventPackPanel<Self>::Start() {
  VEYRUN_HOTFIX_OF(Self, &ChongZhiEventPackPanel::Start, this);
  BasePanel::Start();
  // Followed at once by a draw of both halves from the tables and models as they stand, so the
  // screen is filled without waiting for an answer.
  ListenAnswers(this, listening_, true);
  ShowView();
  ShowShop();
}

template <class Self>
void ChongZhiEventPackPanel<Self>::OnDestroy() {
  VEYRUN_HOTFIX_OF(Self, &ChongZhiEventPackPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Without this the event centre would keep callbacks to a destroyed panel.
  ListenAnswers(this, listening_, false);
}

template <class Self>
int32_t ChongZhiEventPackPanel<Self>::EventOf() {
  VEYRUN_HOTFIX_OF(Self, &ChongZhiEventPackPanel::EventOf, this);
  // Decided at compile time. Screens without a ModelId get 0, the event number of their table
  // rows. If the recruitment screen's ModelId were renamed, it would also get 0 here, ScreenOf
  // would find no row and the screen would stay unfilled.
  if constexpr (requires(Self & s) { s.ModelId(); })
    return static_cast<Self&>(*this).ModelId();
  else
    return 0;
}

template <class Self>
void ChongZhiEventPackPanel<Self>::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &ChongZhiEventPackPanel::ShowView, this, unused);
  const EventPackScreen* screen = ScreenOf(Self::kPanelId, EventOf());
  if (!screen) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* pool = tables ? tables->staticChongZhiPool.get() : nullptr;
  if (!pool) {
    Debug::LogError(std::string(screen->name) + ": no recharge table; the bars are left as they were");
    return;
  }
  // Items keep the order of the recharge table, which is not sorted here, and meet the bars by
  // position.
  std::vector<const StaticChongZhiVo*> items;
  for (const StaticChongZhiVo& row : pool->datapool)
    if (row.id >= screen->firstItem && row.id <= screen->lastItem) items.push_back(&row);
  // Only reports gaps. The items after a gap move up: in a table ordered by id with 109 missing,
  // 110 takes the second bar and the last bar is not refilled.
  for (int32_t id = screen->firstItem; id <= screen->lastItem; ++id)
    if (std::none_of(items.begin(), items.end(), [id](const StaticChongZhiVo* row) { return row->id == id; }))
      Debug::LogError(std::string(screen->name) + ": recharge item " + std::to_string(id) +
                      " has no row in Config/ChongZhi; it is not listed");
  // Stops at the shorter of the two, so surplus items are not shown and surplus bars keep their
  // content.
  for (size_t i = 0; i < items.size() && i < chongZhiBars.size(); ++i)
    if (ChongZhiXianGouBar* bar = chongZhiBars[i].Get()) bar->Create(*items[i]);
}

template <class Self>
void ChongZhiEventPackPanel<Self>::ShowShop(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &ChongZhiEventPackPanel::ShowShop, this, unused);
  const EventPackScreen* screen = ScreenOf(Self::kPanelId, EventOf());
  if (!screen) return;
  Self& self = static_cast<Self&>(*this);
  // Screens without a redpoint member skip this at compile time. It comes before the table lookup,
  // so the dot is updated even when the shop table is missing.
  if constexpr (requires(Self & s) { s.redpoint; }) {
    if (screen->redDot) ShowObject(self.redpoint, RedPointManager::Instance().*(screen->redDot));
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShopPool* pool = tables ? tables->staticShopPool.get() : nullptr;
  const auto& cells = ShopSlots<Self>::cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int32_t id = screen->shopRows[i];
    const StaticShopVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
    // A missing table lands here too, once for each cell, and the loop goes on so that one absent
    // row does not stop the other cell.
    if (!row) {
      Debug::LogError(std::string(screen->name) + ": shop row " + std::to_string(id) +
                      " has no row in Config/Shop; its cell is left as it was");
      continue;
    }
    // The panel holds the row itself; the cell makes its own copy in Create.
    self.*(cells[i].second) = pool->Hold(row);
    if (ChongZhiShopCell* cell = (self.*(cells[i].first)).Get()) cell->Create(*row);
  }
}

// The template's members are defined in this source file, so these instantiations are what other
// sources link against. A new screen needs a line here, a row in kScreens and a ShopSlots
// specialization.
template class ChongZhiEventPackPanel<ChongZhiChenLiePinPanel>;
template class ChongZhiEventPackPanel<ChongZhiXianDingZhaoMuPanel>;
template class ChongZhiEventPackPanel<ChongZhiXianShiDaZaoPanel>;

// ---------------------------------------------------------------------------------------------
// The three screens

Prefab::Node ChongZhiChenLiePinPanel::Describe() {
  VEYRUN_HOTFIX(&ChongZhiChenLiePinPanel::Describe);
  using P = ChongZhiChenLiePinPanel;
  std::vector<Prefab::Node> extra;
  extra.push_back(std::move(ChongZhiShopCell::Describe("shopCell").At(380, 0)));
  return std::move(ScreenNode<P>("ChongZhiChenLiePinPanel", 7, std::move(extra)).BindAt("shopCell", &P::shopCell));
}

Prefab::Node ChongZhiXianDingZhaoMuPanel::Describe() {
  VEYRUN_HOTFIX(&ChongZhiXianDingZhaoMuPanel::Describe);
  using P = ChongZhiXianDingZhaoMuPanel;
  std::vector<Prefab::Node> extra;
  extra.push_back(std::move(ChongZhiShopCell::Describe("shopCell1").At(380, 160)));
  extra.push_back(std::move(ChongZhiShopCell::Describe("shopCell2").At(380, -160)));
  extra.push_back(std::move(RedDot().Bind(&P::redpoint)));
  return std::move(ScreenNode<P>("ChongZhiXianDingZhaoMuPanel", 7, std::move(extra))
                       .BindAt("shopCell1", &P::shopCell1)
                       .BindAt("shopCell2", &P::shopCell2));
}

int32_t ChongZhiXianDingZhaoMuPanel::ModelId() {
  VEYRUN_HOTFIX(&ChongZhiXianDingZhaoMuPanel::ModelId, this);
  // Any event other than 1 counts as 2, so the answer always matches one of this panel's two rows
  // in kScreens.
  if (const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get()) return model->modelId == 1 ? 1 : 2;
  // ShowView and ShowShop both ask on every redraw; the flag limits the warning to one per panel.
  if (!noModelLogged_) {
    noModelLogged_ = true;
    Debug::LogWarning(
        "ChongZhiXianDingZhaoMuPanel: no limited recruitment screen has set its event; the first event's packs "
        "and goods are shown");
  }
  return 1;
}

Prefab::Node ChongZhiXianShiDaZaoPanel::Describe() {
  VEYRUN_HOTFIX(&ChongZhiXianShiDaZaoPanel::Describe);
  using P = ChongZhiXianShiDaZaoPanel;
  std::vector<Prefab::Node> extra;
  extra.push_back(std::move(ChongZhiShopCell::Describe("shopCell1").At(380, 160)));
  extra.push_back(std::move(ChongZhiShopCell::Describe("shopCell2").At(380, -160)));
  extra.push_back(std::move(RedDot().Bind(&P::redpoint)));
  // Six bars for the six items 122 to 127; widening the item range needs more bars here, or
  // ShowView leaves the last items out.
  return std::move(ScreenNode<P>("ChongZhiXianShiDaZaoPanel", 6, std::move(extra))
                       .BindAt("shopCell1", &P::shopCell1)
                       .BindAt("shopCell2", &P::shopCell2));
}

}  // namespace Veyrun
