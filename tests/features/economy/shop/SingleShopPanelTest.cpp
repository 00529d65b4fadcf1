// The single-currency event shop: the goods of one shop three to a row with the mode's title
// and hint, the limit texts with this screen's own unlimited marker, the greying, which
// purchase dialog a press opens, and the rebuild on the shop response.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopScreensFixture.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/economy/shop/SingleShopRows.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonResourceCell.h"

namespace Veyrun::Testing {
namespace {

// Each test fills the goods table first, then calls Start to load the prefabs, then OpenShop,
// which creates the panel and gives it a shop id. From there the checks read the screen in two
// ways: Grid and CellOf walk the list's live bars for the goods they hold, while UiObject lookups
// read texts, sprites and clicks. Purchase records are put into the model before opening or arrive
// later through a shop response. What a press leads to is seen in the dialogs opened, the tips and
// the captured shop requests.
constexpr int32_t kGoldCoins = ResourceType::DROP_JINBI;

class SingleShopPanelTest : public ShopScreensTest {
 protected:
  // Hides the base Start that takes paths, hence the qualified call. The row prefab is named
  // beside the panel's own because the bars come from a separate prefab.
  void Start() { ShopScreensTest::Start({PathOf(PANEL_ID::SingleShopPanel), SingleShopBar::kPrefabPath}); }

  UiObject OpenShop(int32_t shopId) {
    // Init runs inside the creation callback, so the shop is chosen before the frames below let
    // the list fill. A null object or a missing component skips Init.
    ui->CreateAsync(PANEL_ID::SingleShopPanel, [shopId](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<SingleShopPanel>() : nullptr) panel->Init(shopId);
    });
    UiObject screen = Shown(PANEL_ID::SingleShopPanel);
    RunFrames(2);
    return screen;
  }
  SingleShopPanel* Panel() const { return ui->GetPanelComponentById<SingleShopPanel>(PANEL_ID::SingleShopPanel); }
  // The goods of the shown cells, row by row; 0 for a hidden cell.
  std::vector<std::vector<int32_t>> Grid() const {
    // An empty result means either no panel, no list or no rows, so a test expecting emptiness has
    // to show first that the panel was open.
    std::vector<std::vector<int32_t>> rows;
    SingleShopPanel* panel = Panel();
    if (!panel || !panel->scrollView) return rows;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<SingleShopBar*>(ref.Get())) {
        std::vector<int32_t> row;
        // Cells are read in slot order. A missing cell and an active one without a good also give
        // 0, so a row has three entries whatever it holds.
        for (SingleShopCell* cell : {bar->shopCell0.Get(), bar->shopCell1.Get(), bar->shopCell2.Get()})
          row.push_back(cell && cell->gameObject()->activeSelf() && cell->staticShopVo ? cell->staticShopVo->id : 0);
        rows.push_back(row);
      }
    return rows;
  }
  // Matches active cells only: a hidden cell may still hold the good it showed before, and must
  // not be taken for it. Null when no live bar shows the good.
  SingleShopCell* CellOf(int32_t goodId) const {
    SingleShopPanel* panel = Panel();
    if (!panel || !panel->scrollView) return nullptr;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<SingleShopBar*>(ref.Get()))
        for (SingleShopCell* cell : {bar->shopCell0.Get(), bar->shopCell1.Get(), bar->shopCell2.Get()})
          if (cell && cell->gameObject()->activeSelf() && cell->staticShopVo && cell->staticShopVo->id == goodId)
            return cell;
    return nullptr;
  }
  // A good not on screen gives a UiObject around null, which tests check before reading texts from
  // it.
  UiObject Cell(int32_t goodId) const {
    SingleShopCell* cell = CellOf(goodId);
    return UiObject(cell ? cell->gameObject() : nullptr);
  }
  // The hint groups shown, by name.
  std::vector<std::string> HintsShown(const UiObject& screen) const {
    // The result follows this list's order, not the screen's, so an expected value with several
    // names would have to be in the same order.
    std::vector<std::string> shown;
    for (const char* name : {"groupHuanLeBi", "groupWuXianBi", "groupWeiMianZhan", "groupShuangMian"})
      if (screen.Find(name).Active()) shown.push_back(name);
    return shown;
  }
};

// One shop and what its screen should show. Grid rows are padded with 0 to three entries, and
// currency is the cost type of the shop's first good.
struct ModeCase {
  const char* name;
  int32_t shopId;
  const char* title;
  std::vector<std::string> hints;
  std::vector<std::vector<int32_t>> grid;
  int32_t currency;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SingleShopModes : public SingleShopPanelTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(SingleShopModes, ListsTheShopsGoodsInRowsOfThreeWithItsTitleHintAndCurrency) {
  const ModeCase& c = GetParam();
  // Goods of several shops interleaved in the table.
  const DropVo gold(kGoldCoins, 0, 100);
  AddGood(1001, ShopDefine::CCShop, 5, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1101, ShopDefine::WUXIANShop, 5, gold, ResourceType::DROP_WUXIANBI);
  // Priced unlike 1001 in the same shop, so the expected currency shows that a later good does not
  // change the resource cell. The shop's four goods stand first, third, fifth and seventh in the
  // table: three fill row one and 1004 opens row two, giving {1004, 0, 0}.
  AddGood(1002, ShopDefine::CCShop, 5, gold, ResourceType::DROP_ZUANSHI);
  AddGood(1301, ShopDefine::WEIMIANShop, 5, gold, ResourceType::DROP_WEIMIANBI);
  AddGood(1003, ShopDefine::CCShop, 5, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1401, ShopDefine::SHUANGMIANShop, 5, gold, ResourceType::DROP_SHUANGMIANBI);
  AddGood(1004, ShopDefine::CCShop, 5, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1402, ShopDefine::SHUANGMIANShop, 5, gold, ResourceType::DROP_SHUANGMIANBI);
  AddGood(701, ShopDefine::HunJiangShop, 5, gold, ResourceType::DROP_ZUANSHI);
  Start();
  UiObject screen = OpenShop(c.shopId);
  EXPECT_EQ(Grid(), c.grid);
  EXPECT_EQ(screen.Find("imgTitle").SpriteName(), c.title);
  EXPECT_EQ(HintsShown(screen), c.hints);
  // Fatal on purpose, since the next line dereferences the cell.
  ASSERT_NE(Panel()->commonResourceCell.Get(), nullptr);
  EXPECT_EQ(Panel()->commonResourceCell->resourceType, c.currency) << "the first good's currency";
  EXPECT_TRUE(Purchases().empty()) << "opening sends nothing";
}

// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores. The last case has goods but none of the four hint groups.
INSTANTIATE_TEST_SUITE_P(
    Shops, SingleShopModes,
    testing::Values(
        ModeCase{"Guessing",
                 ShopDefine::CCShop,
                 "DVCCC_01",
                 {"groupHuanLeBi"},
                 {{1001, 1002, 1003}, {1004, 0, 0}},
                 ResourceType::DROP_HUANLEBI},
        ModeCase{
            "EndlessBoss", ShopDefine::WUXIANShop, "", {"groupWuXianBi"}, {{1101, 0, 0}}, ResourceType::DROP_WUXIANBI},
        ModeCase{
            "Contest", ShopDefine::WEIMIANShop, "", {"groupWeiMianZhan"}, {{1301, 0, 0}}, ResourceType::DROP_WEIMIANBI},
        ModeCase{"TwoFacedBoss",
                 ShopDefine::SHUANGMIANShop,
                 "",
                 {"groupShuangMian"},
                 {{1401, 1402, 0}},
                 ResourceType::DROP_SHUANGMIANBI},
        ModeCase{"ShopOfNoMode", ShopDefine::HunJiangShop, "", {}, {{701, 0, 0}}, ResourceType::DROP_ZUANSHI}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The text is remaining over limit, where remaining is buyNum minus bought; the cell is grey when
// that reaches zero.
struct LimitCase {
  const char* name;
  int32_t buyNum;
  int32_t bought;  // 0: no purchase record
  const char* text;
  bool grey;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SingleShopLimits : public SingleShopPanelTest, public testing::WithParamInterface<LimitCase> {};

// The raised ShopLimits value is a static shared by all tests; the fixture zeroes it in SetUp and
// TearDown. With it at 4, a limit of 5 with 2 bought still reads 3/5.
TEST_P(SingleShopLimits, ShowWhatRemainsAndGreyWhenNothingDoes) {
  const LimitCase& c = GetParam();
  AddItem(3001, 2);
  AddGood(1001, ShopDefine::CCShop, c.buyNum, DropVo(DropItem::kItemType, 3001, 4), ResourceType::DROP_HUANLEBI, 35);
  // With nothing bought no record is added at all, so those cases cover a good the model has no
  // counter for.
  if (c.bought > 0) Bought(&ShopModel::ccShopList, 1001, c.bought);
  // The extra purchases of the shop screen play no part here.
  ShopLimits::xianGouNumUp = 4;
  Start();
  OpenShop(ShopDefine::CCShop);
  UiObject cell = Cell(1001);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell.Find("txtNum").Text(), c.text);
  EXPECT_EQ(cell.Find("txtCost").Text(), "35");
  EXPECT_EQ(cell.Find("dropItem/objItem/nameContainer/txtNum").Text(), "x4");
  EXPECT_EQ(cell.Find("imgColor").SpriteName(), "SD_06d") << "quality 2";
  const Ui::Sprite* back = cell.Find("imgColor").get()->GetComponent<Ui::Sprite>();
  // Grey means the background sprite is tinted opaque black; any other colour counts as not grey.
  EXPECT_EQ(back->color == (Engine::Color{0, 0, 0, 1}), c.grey);
}

// At 99999 the 7 bought are ignored, while 99998 less 1 shows 99997. A buyNum of 0 is not
// unlimited here: 0 less 0 leaves nothing, so the cell is grey.
INSTANTIATE_TEST_SUITE_P(Cases, SingleShopLimits,
                         testing::Values(LimitCase{"TheMarkerIsUnlimited", 99999, 7, "限购:无限", false},
                                         LimitCase{"OneBelowTheMarkerCounts", 99998, 1, "限购:99997/99998", false},
                                         // The shop screen's marker means nothing here.
                                         LimitCase{"TheShopScreensMarkerCounts", 9999, 0, "限购:9999/9999", false},
                                         LimitCase{"SomeBought", 5, 2, "限购:3/5", false},
                                         LimitCase{"NoLimitIsGreyed", 0, 0, "限购:0/0", true},
                                         LimitCase{"AllBoughtIsGreyed", 3, 3, "限购:0/3", true}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The good's buyNum picks the dialog, not what remains of it: 0 opens ShopBuyPanel, while 3 with
// all bought and 1 with none bought both open ShopBuyPanel2.
TEST_F(SingleShopPanelTest, APressOpensTheSingleDialogForNoLimitAndTheQuantityDialogOtherwise) {
  // Far above AddGood's default price of 20, so the balance does not stand in the way of buying
  // 1003.
  models->roleVo->huanlebi = 1000;
  const DropVo gold(kGoldCoins, 0, 100);
  AddGood(1001, ShopDefine::CCShop, 0, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1002, ShopDefine::CCShop, 3, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1003, ShopDefine::CCShop, 1, gold, ResourceType::DROP_HUANLEBI);
  Bought(&ShopModel::ccShopList, 1002, 3);
  Start();
  OpenShop(ShopDefine::CCShop);

  ASSERT_TRUE(Cell(1001).Click());
  Shown(PANEL_ID::ShopBuyPanel);
  EXPECT_EQ(DialogGood<ShopBuyPanel>(PANEL_ID::ShopBuyPanel), std::make_pair(ShopDefine::CCShop, 1001));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel2));
  // Removed before the next press, so the later checks see only the dialog that press made.
  ui->Destroy(PANEL_ID::ShopBuyPanel);
  RunFrames(2);

  // Sold out: still the quantity dialog, which refuses.
  ASSERT_TRUE(Cell(1002).Click());
  UiObject dialog = Shown(PANEL_ID::ShopBuyPanel2);
  EXPECT_EQ(DialogGood<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2), std::make_pair(ShopDefine::CCShop, 1002));
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(2);
  // The exact list also shows that the first press raised no tip. The refusal comes before the
  // confirm dialog, which the next check finds unopened.
  EXPECT_EQ(Tips(), std::vector<std::string>{"商品已售罄"});
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  ui->Destroy(PANEL_ID::ShopBuyPanel2);
  RunFrames(2);

  // A limit of one is a quantity too; bought through its dialog with the shop's own id.
  ASSERT_TRUE(Cell(1003).Click());
  UiObject one = Shown(PANEL_ID::ShopBuyPanel2);
  ASSERT_TRUE(one.Find("btnBuy").Click());
  ASSERT_TRUE(Shown(kConfirmPanelId).Find("BtnOK").Click());
  RunFrames(3);
  // Operate 1, good 1003, one piece. Being the only entry, it also shows that the sold-out press
  // on 1002 sent no shop request.
  EXPECT_EQ(Purchases(), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 1003, 1}}));
}

TEST_F(SingleShopPanelTest, TheShopResponseRedrawsTheCountsWhereThePlayerWas) {
  const DropVo gold(kGoldCoins, 0, 100);
  // Goods 1101 to 1112 make four full rows, with 1101 in the first cell and 1112 in the last, so
  // the two checked goods lie at opposite ends of the list.
  for (int32_t i = 0; i < 12; ++i) AddGood(1101 + i, ShopDefine::WUXIANShop, 5, gold, ResourceType::DROP_WUXIANBI);
  Bought(&ShopModel::zjwxShopList, 1112, 1);
  Start();
  UiObject screen = OpenShop(ShopDefine::WUXIANShop);
  ASSERT_EQ(Grid().size(), 4u);
  SingleShopPanel* panel = Panel();
  // Used again after the response, so the redraw has to happen in this same list and not in a new
  // one.
  EndlessScrollView* list = panel->scrollView.Get();
  list->MoveToOffset({0, -400});
  RunFrames(2);
  // Read after the frames have run, so it is the settled position that the redraw must keep.
  const Engine::Vector2 before = list->panel->clipOffset();
  ASSERT_TRUE(RunUntil([&] { return CellOf(1112) != nullptr; }));
  EXPECT_EQ(Cell(1112).Find("txtNum").Text(), "限购:4/5");

  // The first key carries the ids and the second the counts at the same positions. Counts are
  // totals that replace the old ones: 1112 goes from 1 bought to 5, leaving 0 of 5, and 1101 from
  // none to 2, leaving 3.
  Respond(ShopMessage({{"s", "t", {{1112, 5}, {1101, 2}}}}));
  RunFrames(2);
  EXPECT_EQ(Cell(1112).Find("txtNum").Text(), "限购:0/5");
  EXPECT_EQ(list->panel->clipOffset(), before) << "the rebuild keeps the place";
  list->MoveToOffset({0, 0});
  // Waits for the bar with 1101 to be live again after scrolling back to the top.
  ASSERT_TRUE(RunUntil([&] { return CellOf(1101) != nullptr; }));
  EXPECT_EQ(Cell(1101).Find("txtNum").Text(), "限购:3/5");
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(SingleShopPanelTest, AGoodInACurrencyTheShopsDoNotKnowIsLeftOutWithALine) {
  const DropVo gold(kGoldCoins, 0, 100);
  // Dropped before the rows are laid out, so it leaves no gap: 1002 takes the first slot and the
  // row is {1002, 1003, 0}.
  AddGood(1001, ShopDefine::CCShop, 5, gold, 7);
  AddGood(1002, ShopDefine::CCShop, 5, gold, ResourceType::DROP_HUANLEBI);
  AddGood(1003, ShopDefine::CCShop, 5, gold, ResourceType::DROP_HUANLEBI);
  Start();
  OpenShop(ShopDefine::CCShop);
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{1002, 1003, 0}}));
  EXPECT_EQ(Panel()->commonResourceCell->resourceType, ResourceType::DROP_HUANLEBI) << "of the first good listed";
  // Exactly one line, so opening the shop must not report the same good twice.
  EXPECT_EQ(log->Count("good 1001 of shop 10 has cost type 7, no shop currency; not listed"), 1u);
}

TEST_F(SingleShopPanelTest, AShopWithoutGoodsListsNothingAndLeavesTheCurrency) {
  AddGood(1001, ShopDefine::CCShop, 5, DropVo(kGoldCoins, 0, 100), ResourceType::DROP_HUANLEBI);
  Start();
  UiObject screen = OpenShop(ShopDefine::CCShop);
  // Shows the list had a row, so the empty grid below means it was cleared and not that the panel
  // never opened.
  ASSERT_EQ(Grid().size(), 1u);
  // A second Init on the open panel switches shops in place. With no first good to take a currency
  // from, the resource cell keeps the previous shop's, while the hint and title follow the new
  // shop.
  Panel()->Init(ShopDefine::SHUANGMIANShop);
  RunFrames(2);
  EXPECT_TRUE(Grid().empty());
  EXPECT_EQ(Panel()->commonResourceCell->resourceType, ResourceType::DROP_HUANLEBI);
  EXPECT_EQ(HintsShown(screen), std::vector<std::string>{"groupShuangMian"});
  EXPECT_EQ(screen.Find("imgTitle").SpriteName(), "");
}

}  // namespace
}  // namespace Veyrun::Testing
