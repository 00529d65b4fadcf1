// The smithing-coin shop: the exhibit page's sets by sort category, the centred cells of a set,
// the limit texts, and the press on an exhibit (a still half second previews it, a tap buys
// one piece, a drag does neither).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopCell.h"
#include "features/economy/shop/ShopChenLiePinRows.h"
#include "features/economy/shop/ShopDaTiePanel.h"
#include "features/economy/shop/ShopScreensFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Checks the smithing-coin shop screen, from table rows to drawn cells and the player's presses. A
// test fills the exhibit, set and good tables, calls Start and then OpenShop, and reads the two
// pages back through Sets for the exhibits and PlainGrid for the other goods. Shop responses are
// fed in to see the limits redraw. Presses on a cell must lead to a preview, a purchase dialog or
// nothing, and the tests that look at Purchases expect no request to be sent.
constexpr int32_t kShop = ShopDefine::DATIEShop;
constexpr int32_t kCoin = ResourceType::DROP_DATIEBI;

class ShopDaTiePanelTest : public ShopScreensTest {
 protected:
  void Start() {
    // This Start hides the one of the base class, so the base call has to be qualified. It names
    // the screen and the row prefabs of both lists.
    ShopScreensTest::Start({PathOf(PANEL_ID::ShopDaTiePanel), ShopChenLiePinBar::kPrefabPath, ShopBar::kPrefabPath});
  }

  // An exhibit of the exhibit table, in set `set` (0: in none) of sort category `sortType`.
  void AddExhibit(int32_t id, int32_t set, int32_t sortType = 1, int32_t color = 2) {
    StaticChenLiePinVo row;
    row.id = id, row.color = color, row.name = "陈列品" + std::to_string(id), row.icon = "c" + std::to_string(id);
    row.taozhuangId = set;
    tables->staticChenLiePinPool->datapool.push_back(row);
    // The exhibit stays in its own table but no set row lists it, which is how the tests make an
    // exhibit that belongs to neither page.
    if (set == 0) return;
    auto& tiers = tables->staticChenLiePinTaoZhuangPool->datapool;
    // An exhibit joins the row of its set if there is one. The name and category come from the
    // exhibit that created the row, so a different sortType on a later call has no effect. Adding
    // 501 and then 502 to set 1 leaves one row with the ids 501 and 502.
    for (auto& tier : tiers)
      if (tier.taozhuangId == set) {
        tier.ids.push_back(id);
        return;
      }
    StaticChenLiePinTaoZhuangVo tier;
    tier.taozhuangId = set, tier.ids = {id}, tier.name = "套装" + std::to_string(set), tier.sortType = sortType;
    tiers.push_back(tier);
  }
  // The exhibit's good in the shop, in table order.
  void SellExhibit(int32_t goodId, int32_t exhibit, int32_t buyNum = 1) {
    // One exhibit for 300 smithing coins. Rows are appended, so the order of the calls is the
    // table order that the lists are compared against.
    AddGood(goodId, kShop, buyNum, DropVo(DropItem::kExhibitType, exhibit, 1), kCoin, 300);
  }

  // The optional callback gets the panel inside the creation callback, which lets a test choose a
  // category before the screen has started. The frames at the end give the lists time to build
  // their rows.
  UiObject OpenShop(std::function<void(ShopDaTiePanel&)> configure = nullptr) {
    ui->CreateAsync(PANEL_ID::ShopDaTiePanel, [configure](Engine::GameObject* go) {
      auto* panel = go ? go->GetComponent<ShopDaTiePanel>() : nullptr;
      if (panel && configure) configure(*panel);
    });
    UiObject screen = Shown(PANEL_ID::ShopDaTiePanel);
    RunFrames(2);
    return screen;
  }
  ShopDaTiePanel* Panel() const { return ui->GetPanelComponentById<ShopDaTiePanel>(PANEL_ID::ShopDaTiePanel); }
  // Gives an empty list if the screen or its list is absent, so a comparison fails instead of
  // crashing. Rows of another type are passed over.
  std::vector<ShopChenLiePinBar*> Bars() const {
    std::vector<ShopChenLiePinBar*> out;
    ShopDaTiePanel* panel = Panel();
    if (!panel || !panel->scrollView) return out;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<ShopChenLiePinBar*>(ref.Get())) out.push_back(bar);
    return out;
  }
  // A row has exactly four fixed cells, shown or not, so callers test whether a cell is active
  // before they read it.
  static std::vector<ShopChenLiePinCell*> CellsOf(ShopChenLiePinBar* bar) {
    return {bar->shopCell0.Get(), bar->shopCell1.Get(), bar->shopCell2.Get(), bar->shopCell3.Get()};
  }
  // The rows of the exhibit page: the set's name, then the goods of the cells shown.
  std::vector<std::vector<std::string>> Sets() const {
    // Hidden cells are left out, so a set with two goods gives three strings: its name and two
    // ids.
    std::vector<std::vector<std::string>> rows;
    for (ShopChenLiePinBar* bar : Bars()) {
      std::vector<std::string> row{bar->txtName->text};
      for (ShopChenLiePinCell* cell : CellsOf(bar))
        if (cell && cell->gameObject()->activeSelf() && cell->staticShopVo)
          row.push_back(std::to_string(cell->staticShopVo->id));
      rows.push_back(row);
    }
    return rows;
  }
  // Hidden cells are passed over, as they may still hold a good from an earlier use.
  ShopChenLiePinCell* CellOf(int32_t goodId) const {
    for (ShopChenLiePinBar* bar : Bars())
      for (ShopChenLiePinCell* cell : CellsOf(bar))
        if (cell && cell->gameObject()->activeSelf() && cell->staticShopVo && cell->staticShopVo->id == goodId)
          return cell;
    return nullptr;
  }
  // A miss gives an empty object, which a test can catch with ASSERT_TRUE before using it.
  UiObject Cell(int32_t goodId) const {
    ShopChenLiePinCell* cell = CellOf(goodId);
    return UiObject(cell ? cell->gameObject() : nullptr);
  }
  // The goods of the plain page's shown cells, row by row; 0 for a hidden cell.
  std::vector<std::vector<int32_t>> PlainGrid() const {
    // Hidden cells count as 0 here, unlike in Sets, so the width of a row can be checked too: two
    // goods in the last row read as {1206, 1207, 0}.
    std::vector<std::vector<int32_t>> rows;
    ShopDaTiePanel* panel = Panel();
    if (!panel || !panel->scrollViewItem) return rows;
    for (const auto& ref : panel->scrollViewItem->bars)
      if (auto* bar = dynamic_cast<ShopBar*>(ref.Get())) {
        std::vector<int32_t> row;
        for (const auto& cell : bar->shopCells)
          row.push_back(cell && cell->gameObject()->activeSelf() && cell->staticShopVo ? cell->staticShopVo->id : 0);
        rows.push_back(row);
      }
    return rows;
  }
  // Searches afresh on each call. Tests call it again after a response instead of keeping the
  // cell, because a redraw may put a good into another cell.
  UiObject PlainCell(int32_t goodId) const {
    ShopDaTiePanel* panel = Panel();
    if (!panel || !panel->scrollViewItem) return {};
    for (const auto& ref : panel->scrollViewItem->bars)
      if (auto* bar = dynamic_cast<ShopBar*>(ref.Get()))
        for (const auto& cell : bar->shopCells)
          if (cell && cell->gameObject()->activeSelf() && cell->staticShopVo && cell->staticShopVo->id == goodId)
            return UiObject(cell->gameObject());
    return {};
  }
  // Returns void because ASSERT_TRUE needs that. A failed click leaves only this helper, and the
  // calling test runs on.
  void ShowExhibits(const UiObject& screen) {
    ASSERT_TRUE(screen.Find("selectGroupType/btnChenLiePin").Click());
    RunFrames(2);
  }
};

// One way to reach a category, and the rows expected then. The category is given first and the tab
// is clicked after it, so a row with both ends on the tab's category.
struct FilterCase {
  const char* name;
  int32_t initType;  // given before the screen starts (-1: none)
  const char* tab;   // then clicked on the exhibit page (null: none)
  std::vector<std::vector<std::string>> sets;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ShopDaTieFilters : public ShopDaTiePanelTest, public testing::WithParamInterface<FilterCase> {
 protected:
  // Sets 1 (category 1), 2 (category 2) and 3 (category 1), their goods interleaved in the
  // table, with an exhibit of no set, a plain good and a good of another shop among them.
  void Catalogue() {
    // Set 2 is sold first (1201), then set 1 (1202) and set 3 (1205), so the expected order 2, 1,
    // 3 differs from the order of the set table.
    AddExhibit(501, 1, 1);
    AddExhibit(502, 1, 1);
    AddExhibit(601, 2, 2);
    AddExhibit(701, 3, 1);
    AddExhibit(801, 0);  // of no set
    SellExhibit(1201, 601);
    SellExhibit(1202, 501);
    SellExhibit(1203, 801);
    AddGood(1204, kShop, 5, DropVo(ResourceType::DROP_JINBI, 0, 100), kCoin, 10);
    SellExhibit(1205, 701);
    // Another shop sells exhibit 502 here. The set 1 row must show this shop's good 1206 for it
    // and not 1001.
    AddGood(1001, ShopDefine::CCShop, 1, DropVo(DropItem::kExhibitType, 502, 1));
    // Comes after the good of set 3 but belongs to set 1, so it has to join the earlier row
    // instead of starting a new one.
    SellExhibit(1206, 502);
  }
};

TEST_P(ShopDaTieFilters, ListTheSetsOfTheCategoryInTheOrderOfTheirFirstGood) {
  const FilterCase& c = GetParam();
  // The tables are filled first, since the screen builds its rows from them.
  Catalogue();
  Start();
  UiObject screen = OpenShop([&c](ShopDaTiePanel& panel) {
    if (c.initType >= 0) panel.InitType(c.initType);
  });
  ShowExhibits(screen);
  if (c.tab) {
    ASSERT_TRUE(screen.Find(std::string("groupChenLiePin/selectGroup/") + c.tab).Click());
    RunFrames(2);
  }
  EXPECT_EQ(Sets(), c.sets);
  EXPECT_TRUE(Purchases().empty()) << "opening and filtering send nothing";
}

// The expected rows in the form of Sets: the set's name, then the ids of its goods in table order.
const std::vector<std::string> kSet2 = {"套装2", "1201"};
const std::vector<std::string> kSet1 = {"套装1", "1202", "1206"};
const std::vector<std::string> kSet3 = {"套装3", "1205"};

// The tab btn0 lifts a filter, even one given before the start: category 2 and then btn0 lists all
// three sets. Category 1 keeps sets 1 and 3 in their order, and a category without sets gives an
// empty list, not the full one.
INSTANTIATE_TEST_SUITE_P(Cases, ShopDaTieFilters,
                         testing::Values(FilterCase{"EverySetByDefault", -1, nullptr, {kSet2, kSet1, kSet3}},
                                         FilterCase{"ACategoryTab", -1, "btn1", {kSet1, kSet3}},
                                         FilterCase{"BackToAll", 2, "btn0", {kSet2, kSet1, kSet3}},
                                         FilterCase{"ACategoryGivenBeforeStart", 2, nullptr, {kSet2}},
                                         FilterCase{"ACategoryWithoutSets", -1, "btn4", {}}),
                         [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// Of the goods below, 1201 belongs to the exhibit page, 1203 sells an exhibit of no set and 1101
// is another shop's. Five goods are left, which fill one row of three and two cells of the next.
TEST_F(ShopDaTiePanelTest, ThePlainPageListsTheShopsOtherGoodsInRowsOfThreeAndCountsThemDown) {
  const DropVo gold(ResourceType::DROP_JINBI, 0, 100);
  AddExhibit(501, 1);
  AddExhibit(801, 0);  // of no set: on neither page
  SellExhibit(1201, 501);
  AddGood(1202, kShop, 5, gold, kCoin, 10);
  SellExhibit(1203, 801);
  AddGood(1101, ShopDefine::WUXIANShop, 5, gold, ResourceType::DROP_WUXIANBI);
  for (int32_t id : {1204, 1205, 1206, 1207}) AddGood(id, kShop, 5, gold, kCoin, 10);
  Start();
  UiObject screen = OpenShop();
  EXPECT_TRUE(screen.Find("groupItem").Active()) << "the plain page first";
  EXPECT_FALSE(screen.Find("groupChenLiePin").Active());
  EXPECT_EQ(PlainGrid(), (std::vector<std::vector<int32_t>>{{1202, 1204, 1205}, {1206, 1207, 0}}));
  EXPECT_EQ(PlainCell(1202).Find("widgetNum/txtNum").Text(), "限购:5/5");

  // The response rebuilds the plain list too, whichever page is shown.
  ShowExhibits(screen);
  EXPECT_FALSE(screen.Find("groupItem").Active());
  // Two bought of five leave three, so the text goes from 5/5 to 3/5. The exhibit page is the one
  // shown at this point.
  Respond(ShopMessage({{"g", "h", {{1202, 2}}}}));
  RunFrames(2);
  EXPECT_EQ(PlainCell(1202).Find("widgetNum/txtNum").Text(), "限购:3/5") << "redrawn while hidden";
  ASSERT_TRUE(screen.Find("selectGroupType/btnItem").Click());
  RunFrames(2);
  EXPECT_TRUE(screen.Find("groupItem").Active());
  // Read again after the switch, to see that showing the page keeps the new count.
  EXPECT_EQ(PlainCell(1202).Find("widgetNum/txtNum").Text(), "限购:3/5");
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(ShopDaTiePanelTest, AGoodInACurrencyTheShopsDoNotKnowIsOnNeitherPage) {
  AddExhibit(501, 1);
  AddExhibit(502, 1);
  // An exhibit of a proper set, so its cost type is the only reason to leave it out. Set 1 still
  // gets a row because of 1202.
  AddGood(1201, kShop, 1, DropVo(DropItem::kExhibitType, 501, 1), 7);
  SellExhibit(1202, 502);
  AddGood(1203, kShop, 5, DropVo(ResourceType::DROP_JINBI, 0, 100), 7);
  AddGood(1204, kShop, 5, DropVo(ResourceType::DROP_JINBI, 0, 100), kCoin);
  Start();
  UiObject screen = OpenShop();
  EXPECT_EQ(PlainGrid(), (std::vector<std::vector<int32_t>>{{1204, 0, 0}}));
  ShowExhibits(screen);
  EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{{"套装1", "1202"}}));
  // Each dropped good leaves a log line with its id and cost type, so a wrong table row can be
  // found.
  EXPECT_TRUE(log->Contains("good 1201 has cost type 7, no shop currency; not listed"));
  EXPECT_TRUE(log->Contains("good 1203 has cost type 7, no shop currency; not listed"));
}

// Limits 1 and 2 sit on either side of the switch: the first opens the single-piece dialog, the
// second the one with a quantity.
TEST_F(ShopDaTiePanelTest, APlainGoodOfALimitOfTwoOrMoreOpensTheQuantityDialog) {
  const DropVo gold(ResourceType::DROP_JINBI, 0, 100);
  AddGood(1201, kShop, 1, gold, kCoin, 10);
  AddGood(1202, kShop, 2, gold, kCoin, 10);
  Start();
  OpenShop();
  ASSERT_TRUE(PlainCell(1201).Click());
  Shown(PANEL_ID::ShopBuyPanel);
  EXPECT_EQ(DialogGood<ShopBuyPanel>(PANEL_ID::ShopBuyPanel), std::make_pair(kShop, 1201));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel2));
  // The first dialog is closed before the second press, so that the two presses do not act on
  // stacked dialogs.
  ui->Destroy(PANEL_ID::ShopBuyPanel);
  RunFrames(2);
  ASSERT_TRUE(PlainCell(1202).Click());
  Shown(PANEL_ID::ShopBuyPanel2);
  EXPECT_EQ(DialogGood<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2), std::make_pair(kShop, 1202));
}

TEST_F(ShopDaTiePanelTest, TheKeptItemBarShowsTheFirstFourGoodsAndHidesTheRest) {
  const DropVo gold(ResourceType::DROP_JINBI, 0, 100);
  for (int32_t i = 0; i < 5; ++i) AddGood(1201 + i, kShop, 5, gold, kCoin, 10);
  Start();
  OpenShop();
  // This bar is a separate object from the scrolling list, and the test fills it by calling Create
  // itself.
  ShopDaTieItemBar* bar = Panel()->shopBar.Get();
  ASSERT_NE(bar, nullptr);
  const auto shown = [bar] {
    std::vector<int32_t> ids;
    for (ShopCell* cell : {bar->shopCell0.Get(), bar->shopCell1.Get(), bar->shopCell2.Get(), bar->shopCell3.Get()})
      ids.push_back(cell && cell->gameObject()->activeSelf() && cell->staticShopVo ? cell->staticShopVo->id : 0);
    return ids;
  };
  EXPECT_EQ(PlainGrid().size(), 2u) << "the list, not the bar, shows the goods";
  // Pointers into the table's own rows. They stay valid because no good is added after this point;
  // a push could move the rows.
  std::vector<const StaticShopVo*> goods;
  for (const StaticShopVo& row : tables->staticShopPool->datapool) goods.push_back(&row);
  // All counts run on the same bar, so cells hidden by the empty case must come back for the later
  // ones. With five goods the fifth, 1205, is dropped.
  const struct {
    size_t count;
    std::vector<int32_t> ids;
  } cases[] = {
      {0, {0, 0, 0, 0}}, {2, {1201, 1202, 0, 0}}, {4, {1201, 1202, 1203, 1204}}, {5, {1201, 1202, 1203, 1204}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    bar->Create(kShop, std::vector<const StaticShopVo*>(goods.begin(), goods.begin() + c.count));
    EXPECT_EQ(shown(), c.ids);
  }
}

TEST_F(ShopDaTiePanelTest, TheShownCellsOfASetAreCentredAndASetShowsAtMostFour) {
  // Set 1 gets two goods and set 2 gets five, one more than a row has cells. The fifth, 1215, must
  // not appear, nor open a second row.
  for (int32_t i = 0; i < 2; ++i) AddExhibit(501 + i, 1);
  for (int32_t i = 0; i < 5; ++i) AddExhibit(601 + i, 2);
  for (int32_t i = 0; i < 2; ++i) SellExhibit(1201 + i, 501 + i);
  for (int32_t i = 0; i < 5; ++i) SellExhibit(1211 + i, 601 + i);
  Start();
  ShowExhibits(OpenShop());
  EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{{"套装1", "1201", "1202"},
                                                           {"套装2", "1211", "1212", "1213", "1214"}}));
  // Cells 150 wide side by side without spacing, centred on the row.
  auto xs = [](ShopChenLiePinBar* bar) {
    // Reads the x of the shown cells from left to right.
    std::vector<float> out;
    for (ShopChenLiePinCell* cell : CellsOf(bar))
      if (cell->gameObject()->activeSelf()) out.push_back(cell->transform()->localPosition().x);
    return out;
  };
  const std::vector<ShopChenLiePinBar*> bars = Bars();
  ASSERT_EQ(bars.size(), 2u);
  // Two cells take 300 units, from -150 to 150, so their centres lie at -75 and 75. Four take 600,
  // which puts the centres at -225, -75, 75 and 225.
  EXPECT_EQ(xs(bars[0]), (std::vector<float>{-75, 75}));
  EXPECT_EQ(xs(bars[1]), (std::vector<float>{-225, -75, 75, 225}));
}

TEST_F(ShopDaTiePanelTest, TheLimitCountsDownOnTheShopResponseAndGreysAtNone) {
  AddExhibit(501, 1);
  AddExhibit(502, 1);
  SellExhibit(1201, 501, 1);
  // A limit of 9999 stands for no limit: the text reads unlimited instead of 9999/9999.
  SellExhibit(1202, 502, 9999);
  Start();
  ShowExhibits(OpenShop());
  ASSERT_TRUE(Cell(1201));
  EXPECT_EQ(Cell(1201).Find("widgetNum/txtNum").Text(), "限购:1/1");
  EXPECT_EQ(Cell(1202).Find("widgetNum/txtNum").Text(), "限购:无限") << "this shop's marker is the shop screen's";
  EXPECT_EQ(Cell(1201).Find("widgetCost/txtCost").Text(), "300");
  EXPECT_EQ(Cell(1201).Find("imgColor").SpriteName(), "SD_06d") << "an exhibit of colour 2";
  // A sold-out cell is recognised by the tint of its colour sprite, black at full opacity. The
  // cell is looked up on each call, so the check still holds after a redraw.
  const auto grey = [this](int32_t good) {
    return Cell(good).Find("imgColor").get()->GetComponent<Ui::Sprite>()->color == Engine::Color{0, 0, 0, 1};
  };
  EXPECT_FALSE(grey(1201));

  // The smithing shop counts in the week list.
  Respond(ShopMessage({{"g", "h", {{1201, 1}, {1202, 40}}}}));
  RunFrames(2);
  EXPECT_EQ(Cell(1201).Find("widgetNum/txtNum").Text(), "限购:0/1");
  EXPECT_TRUE(grey(1201));
  EXPECT_FALSE(grey(1202));
  EXPECT_TRUE(Purchases().empty());
}

// A gesture and what must follow from it. The function gets the fixture so that it can run frames
// between pressing and releasing. Both flags false means that the press did nothing.
struct GestureCase {
  const char* name;
  std::function<void(ShopDaTiePanelTest&, const UiObject& screen, const UiObject& cell)> gesture;
  bool preview;
  bool dialog;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class ShopDaTieGestures : public ShopDaTiePanelTest, public testing::WithParamInterface<GestureCase> {};

// The pointer is put at a known place before the gesture, because the moves in the table are
// measured from (100, 100, 0). The preview list is compared as a whole, so a second preview of the
// same exhibit would fail as well.
TEST_P(ShopDaTieGestures, APressPreviewsBuysOrDoesNothing) {
  const GestureCase& c = GetParam();
  AddExhibit(501, 1);
  // With a limit of 3 a plain good would open the quantity dialog; the exhibit must not.
  SellExhibit(1201, 501, 3);
  Start();
  UiObject screen = OpenShop();
  ShowExhibits(screen);
  UiObject cell = Cell(1201);
  ASSERT_TRUE(cell);
  Engine::Input::SetMousePosition({100, 100, 0});
  c.gesture(*this, screen, cell);
  // Gives a late preview or dialog time to appear before the test concludes that there is none.
  RunFrames(30);
  EXPECT_EQ(PreviewedExhibits(), c.preview ? std::vector<int32_t>{501} : std::vector<int32_t>{});
  EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel), c.dialog);
  // Whatever the limit, an exhibit is bought one piece at a time.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel2));
  if (c.dialog) {
    EXPECT_EQ(DialogGood<ShopBuyPanel>(PANEL_ID::ShopBuyPanel), std::make_pair(kShop, 1201));
  }
  EXPECT_TRUE(Purchases().empty());
}

// A still press previews from half a second on, and holding it for 1.2 seconds does not repeat the
// preview. A release after 0.2 seconds buys. Movement decides the rest: 2 x 2 + 3 x 3 = 13 still
// counts as a tap, while 25 + 4 + 1 = 30, divided by the screen scale of 2, gives 15 and already
// does not. The limit value itself therefore belongs to the moves, and the third coordinate counts
// too. Moving 40 units gives 1600, far beyond it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopDaTieGestures,
    testing::Values(
        GestureCase{"HeldStill",
                    [](ShopDaTiePanelTest&, const UiObject&, const UiObject& cell) { cell.LongPress(0.5f); }, true,
                    false},
        GestureCase{"HeldLongerStill",
                    [](ShopDaTiePanelTest&, const UiObject&, const UiObject& cell) { cell.LongPress(1.2f); }, true,
                    false},
        GestureCase{"QuickTap",
                    [](ShopDaTiePanelTest&, const UiObject&, const UiObject& cell) { cell.LongPress(0.2f); }, false,
                    true},
        GestureCase{"TapWithAWobble",
                    [](ShopDaTiePanelTest& t, const UiObject&, const UiObject& cell) {
                      // The press comes before the move, so that the starting point is the old
                      // pointer position.
                      cell.Press(true);
                      Engine::Input::SetMousePosition({102, 103, 0});  // 13 squared units
                      t.RunFrames(6);
                      cell.Press(false);
                    },
                    false, true},
        GestureCase{"AMoveOnTheLimit",
                    [](ShopDaTiePanelTest& t, const UiObject&, const UiObject& cell) {
                      UIManager* ui = UIManager::Instance();
                      const float scale = ui->uiScreenScale;
                      // The scale sits on the shared UI manager, so the old value is kept and put
                      // back after the release.
                      ui->uiScreenScale = 2;
                      cell.Press(true);
                      Engine::Input::SetMousePosition({105, 102, 1});  // 30 squared units over 2: 15
                      t.RunFrames(6);
                      cell.Press(false);
                      ui->uiScreenScale = scale;
                    },
                    false, false},
        GestureCase{"DragOfTheList",
                    [](ShopDaTiePanelTest& t, const UiObject& screen, const UiObject& cell) {
                      cell.Press(true);
                      Engine::Input::SetMousePosition({100, 140, 0});
                      // The pointer and the list are moved together, as in a real drag that begins
                      // on a cell.
                      screen.Find("groupChenLiePin/scrollView").Drag({0, 40});
                      t.RunFrames(6);
                      cell.Press(false);
                    },
                    false, false},
        GestureCase{"LongDrag",
                    [](ShopDaTiePanelTest& t, const UiObject& screen, const UiObject& cell) {
                      cell.Press(true);
                      Engine::Input::SetMousePosition({100, 140, 0});
                      screen.Find("groupChenLiePin/scrollView").Drag({0, 40});
                      // Held for 45 frames instead of the 6 above, so that the movement, and not
                      // an early release, has to hold back the preview.
                      t.RunFrames(45);
                      cell.Press(false);
                    },
                    false, false}),
    [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(ShopDaTiePanelTest, AFilterChangeStartsAtTheTopAndAResponseKeepsThePlace) {
  for (int32_t set = 1; set <= 8; ++set) {
    // Odd sets get category 2 and even sets category 1, so the first tab leaves four of the eight
    // rows.
    AddExhibit(500 + set, set, set % 2 + 1);
    SellExhibit(1200 + set, 500 + set);
  }
  Start();
  UiObject screen = OpenShop();
  ShowExhibits(screen);
  ASSERT_EQ(Bars().empty(), false);
  EndlessScrollView* list = Panel()->scrollView.Get();
  list->MoveToOffset({0, -300});
  RunFrames(2);
  const Engine::Vector2 place = list->panel->clipOffset();
  // Makes sure the list has really moved. If it still stood at the top, both comparisons below
  // would pass without showing anything.
  ASSERT_NE(place, Engine::Vector2{});
  Respond(ShopMessage({{"g", "h", {{1201, 1}}}}));
  RunFrames(2);
  // A response redraws the rows but must not throw the player back to the top.
  EXPECT_EQ(list->panel->clipOffset(), place);
  ASSERT_TRUE(screen.Find("groupChenLiePin/selectGroup/btn1").Click());
  RunFrames(2);
  // A new category is a different list, and the old offset could lie past its end, so it starts
  // from zero.
  EXPECT_EQ(list->panel->clipOffset(), Engine::Vector2{});
}

TEST_F(ShopDaTiePanelTest, TheHomeCityIsHiddenWhileTheShopIsOpen) {
  std::vector<bool> raised;
  // The listener writes into a local vector by reference, so it has to be removed before the test
  // returns. The same handle is kept for that. It is added before the screen opens, so that the
  // first event is not missed.
  auto listener = CallBackFunctionWithObject::Named(
      nullptr, "test.homecity", [&raised](const Payload& hide) { raised.push_back(hide.AsBool()); });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  Start();
  OpenShop();
  ui->Destroy(PANEL_ID::ShopDaTiePanel);
  // Closing may take several frames; the test waits for it to finish and then runs two more, in
  // which a late or repeated event would be recorded.
  RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ShopDaTiePanel); });
  RunFrames(2);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
  // One hide on opening and one show on closing, in that order and without repeats.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
