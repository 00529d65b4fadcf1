// The discount-pack screen: which tabs are offered by the switch and the recharge total, the
// trail on tab 0 and the list of the period on the others, the packs a rank tier sees, the limit
// texts with 0 and 9999 unlimited, free packs claimed at a tap, the purchase dialog's opening
// and the shortage question, the redraw on the recharge answer, and the main button group
// reaching the screen through the installed set-up.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "features/economy/offers/DiscountPacksFixture.h"
#include "framework/prefab/Prefab.h"
#include "models/events/ZhanLingModel.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/roleinfo/MainBtnGroup.h"

namespace Veyrun::Testing {
namespace {

// Opens the discount-pack screen at a chosen tab and compares what is drawn with the tables, the
// purchases and the player's rank put in beforehand. The index into this array is the tab number
// used throughout: 0 is the trail, 1 to 3 are the day, week and month lists. Tests add packs, call
// Start and then OpenAt, and later pay answers through RespondPays redraw the open screen. A
// second fixture at the end reaches the same screen from the main button group.
constexpr const char* kTabs[] = {"selectGroup/tabMeiRiChongZhi", "selectGroup/tabRi", "selectGroup/tabZhou",
                                 "selectGroup/tabYue"};

// Adds to the shared pack fixture the two readings these tests repeat: which tabs are visible and
// whether a cell is greyed.
class TeHuiChongZhiTest : public DiscountPacksTest {
 protected:
  // One flag per tab in the order of kTabs, so the position in the result is the tab number.
  std::vector<bool> TabsShown(const UiObject& screen) const {
    std::vector<bool> shown;
    for (const char* tab : kTabs) shown.push_back(screen.Find(tab).Active());
    return shown;
  }
  // Whether the cell is drawn grey.
  static bool Grey(TeHuiChongZhiCell* cell) {
    // A missing cell or image also gives false, so a test that expects a pack not to be grey
    // should first check that its cell exists.
    return cell && cell->imgColor && cell->imgColor->color == Engine::Color{0, 0, 0, 1};
  }
};

TEST_F(TeHuiChongZhiTest, TheSwitchAndTheRechargeTotalDecideWhichTabsAreOffered) {
  struct Case {
    bool open;
    int32_t rmb;
    std::vector<bool> tabs;
  };
  // The first row shows that the switch outweighs any total: 500 recharged still leaves the trail
  // alone. With the switch on, the day tab needs no recharge, the week tab appears at 30 and not
  // at 29, and the month tab is there at 100.
  const Case cases[] = {
      {false, 500, {true, false, false, false}},
      {true, 29, {true, true, false, false}},
      {true, 30, {true, true, true, false}},
      {true, 100, {true, true, true, true}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.rmb));
    models->payModel->ifOpenTeHuiLiBao = c.open;
    models->payModel->rmb = c.rmb;
    UiObject screen = OpenAt(0);
    EXPECT_EQ(TabsShown(screen), c.tabs);
    // The screen is destroyed after each case so that the next one decides its tabs afresh from
    // the changed model.
    ui->DestroyInt(PANEL_ID::TeHuiChongZhiPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TeHuiChongZhiPanel); }));
  }
}

TEST_F(TeHuiChongZhiTest, TabZeroShowsTheTrailAndTheOthersTheirPeriodsPacksInRowsOfThree) {
  // Four day packs fill one row of three and start a second, which the grid reads as {14, 0, 0}: a
  // zero is a place without a pack.
  for (int32_t id : {11, 12, 13, 14}) AddPack(id, kDay, 60, 3);
  AddPack(21, kWeek, 60, 3);
  AddPack(31, kMonth, 60, 3);
  AddPack(41, 0, 0, 0);  // a recharge row of no period is sold elsewhere
  // Switch on and 100 recharged, so that all four tabs are there to be tapped.
  models->payModel->ifOpenTeHuiLiBao = true;
  models->payModel->rmb = 100;
  Start();
  UiObject screen = OpenAt(0);
  EXPECT_TRUE(screen.Find("groupMeiRiChongZhi").Active());
  EXPECT_TRUE(screen.Find("groupMeiRiChongZhi/MeiRiChongZhiComponent").Active()) << "the trail is tab 0";
  EXPECT_FALSE(screen.Find("thCZComponent").Active());
  struct Case {
    int32_t tab;
    std::vector<std::vector<int32_t>> grid;
    const char* title;
    const char* note;
  };
  // Each row is the tab, the packs it must list, its title and the note on when its limits start
  // over. Pack 41 has no period and must appear in none of them.
  const Case cases[] = {
      {1, {{11, 12, 13}, {14, 0, 0}}, "每日特惠礼包", "每日[99FF4F]0点[FFFFFF]重置礼包"},
      {2, {{21, 0, 0}}, "每周特惠礼包", "每周一[99FF4F]0点[FFFFFF]重置礼包"},
      {3, {{31, 0, 0}}, "每月特惠礼包", "每月一号[99FF4F]0点[FFFFFF]重置礼包"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(screen.Find(kTabs[c.tab]).Click());
    RunFrames(2);
    EXPECT_FALSE(screen.Find("groupMeiRiChongZhi").Active());
    EXPECT_TRUE(screen.Find("thCZComponent").Active());
    EXPECT_EQ(Grid(), c.grid);
    EXPECT_EQ(screen.Find("thCZComponent/txtTypeTiple").Text(), c.title);
    EXPECT_EQ(screen.Find("thCZComponent/txtShowTime").Text(), c.note);
    EXPECT_EQ(screen.Find("thCZComponent/txtJieJingNum").Text(), "1000");
    EXPECT_EQ(screen.Find("thCZComponent/txtZuanShiNum").Text(), "500");
  }
  // Going back to the trail must hide the list again, so the switch is checked in both directions.
  ASSERT_TRUE(screen.Find(kTabs[0]).Click());
  RunFrames(1);
  EXPECT_TRUE(screen.Find("groupMeiRiChongZhi").Active());
  EXPECT_FALSE(screen.Find("thCZComponent").Active());
  EXPECT_TRUE(Purchases().empty()) << "showing sends nothing";
}

TEST_F(TeHuiChongZhiTest, FreePacksAreForEveryTierAndPricedOnesForThePlayersTierOnly) {
  AddPack(1, kDay, 0, 1, 0);   // free, of no rank row
  AddPack(2, kDay, 60, 3, 1);  // rank row 1: tier 1
  AddPack(3, kDay, 60, 3, 2);  // rank row 2: tier 1, yet not row 1
  AddPack(4, kDay, 60, 3, 3);  // tier 2
  AddPack(5, kDay, 60, 3, 4);  // tier 3
  AddPack(6, kDay, 60, 3, 5);  // tier 3
  // The pack of rank row 1 is listed for tiers 1 and 2 but not for tier 3, while pack 3, also of
  // tier 1, is listed for tier 1 alone. The free pack is in each grid.
  struct Case {
    int32_t rankRow;
    std::vector<std::vector<int32_t>> grid;
  };
  const Case cases[] = {
      {1, {{1, 2, 3}}},  // tier 1: rank row 1 and every tier-1 row
      {3, {{1, 2, 4}}},  // tier 2: rank row 1 still, and tier 2
      {4, {{1, 5, 6}}},  // tier 3: no longer the tier-1 packs
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rankRow);
    // The rank has to be set before the screen opens, because the list is built for the player's
    // tier at that time.
    RankRow(c.rankRow);
    OpenAt(1);
    EXPECT_EQ(Grid(), c.grid);
    ui->DestroyInt(PANEL_ID::TeHuiChongZhiPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TeHuiChongZhiPanel); }));
  }
}

TEST_F(TeHuiChongZhiTest, APricedPackOfAMissingRankRowIsListedForNoTierAndLoggedOnce) {
  AddPack(1, kDay, 60, 3, 1);
  // No rank row 42 exists, so the tier of this pack cannot be told and it is left out. Pack 3
  // names the same row but is free and stays listed.
  AddPack(2, kDay, 60, 3, 42);
  AddPack(3, kDay, 0, 3, 42);  // a free pack reads no rank row
  Start();
  OpenAt(1);
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{1, 3, 0}}));
  // An empty answer still redraws the list, which meets the bad row a second time. The log must
  // hold the message once all the same.
  RespondPays({});
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{1, 3, 0}}));
  EXPECT_EQ(log->Count("pack 2 opens at rank row 42"), 1u) << "once, not on every redraw";
}

TEST_F(TeHuiChongZhiTest, TheLimitTextCountsDownAndZeroOrNineThousandNineHundredNinetyNineReadUnlimited) {
  // xiangou is the limit in the table and bought the purchases already made; text and soldOut are
  // what the cell must show for them.
  struct Case {
    int32_t xiangou;
    int32_t bought;
    const char* text;
    bool soldOut;
  };
  // The remainder is the limit less the purchases and may go below zero: 1 - 4 reads -3/1. A limit
  // of 9999 reads as unlimited but is still reached at 9999 purchases, while a limit of 0 is not
  // reached by 5.
  const Case cases[] = {
      {3, 2, "限购:1/3", false},  {3, 3, "限购:0/3", true},      {1, 4, "限购:-3/1", true},
      {0, 5, "限购:无限", false}, {9999, 1, "限购:无限", false}, {9999, 9999, "限购:无限", true},
  };
  int32_t id = 100;
  for (const Case& c : cases) {
    AddPack(++id, kWeek, 60, c.xiangou);
    // A purchase is one more entry of the pack's id in the week list, so the id is added as often
    // as it was bought.
    for (int32_t i = 0; i < c.bought; ++i) models->payModel->weekPayIds.push_back(id);
  }
  // The week tab needs the switch and a total of at least 30.
  models->payModel->ifOpenTeHuiLiBao = true;
  models->payModel->rmb = 30;
  Start();
  OpenAt(2);
  id = 100;
  for (const Case& c : cases) {
    // The trace also moves id on to the pack of this case, 101 for the first, so the lookup below
    // depends on this line.
    SCOPED_TRACE(++id);
    TeHuiChongZhiCell* cell = CellOf(id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtNum->text, c.text);
    EXPECT_EQ(cell->ifByMaxNum, c.soldOut);
    EXPECT_EQ(Grey(cell), c.soldOut);
  }
}

TEST_F(TeHuiChongZhiTest, TheThirdWeeklyPurchaseGreysThePackAndItIgnoresTaps) {
  AddPack(7, kWeek, 60, 3);
  // Two of three purchases are made, so the pack can still be bought once.
  models->payModel->weekPayIds = {7, 7};
  models->payModel->ifOpenTeHuiLiBao = true;
  models->payModel->rmb = 30;
  Start();
  OpenAt(2);
  ASSERT_NE(CellOf(7), nullptr);
  EXPECT_EQ(CellOf(7)->txtNum->text, "限购:1/3");
  EXPECT_FALSE(Grey(CellOf(7)));
  EXPECT_EQ(CellOf(7)->txtCost->text, "60");
  EXPECT_TRUE(Cell(7).Find("imgCost").Active());
  EXPECT_FALSE(Cell(7).Find("ptHongDian").Active());
  // The answer carries the whole list of purchases, not just the new one: three entries of 7 use
  // up the limit of 3.
  RespondPays({{"weekPayIds", {7, 7, 7}}, {"rmb", 30}});
  // The cell is looked up again after the answer, since the redraw may have given the pack another
  // one.
  ASSERT_NE(CellOf(7), nullptr);
  EXPECT_EQ(CellOf(7)->txtNum->text, "限购:0/3");
  EXPECT_TRUE(Grey(CellOf(7)));
  // The tap reaches the cell, which must ignore it. The frames after it give a dialog or a request
  // time to show up.
  ASSERT_TRUE(Cell(7).Click());
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel));
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(TeHuiChongZhiTest, AFreePackShowsItsDotAndIsClaimedAtATapWithoutADialog) {
  // Price 0, limit 1 and no rank row: a free pack that can be claimed once.
  AddPack(8, kDay, 0, 1, 0);
  Start();
  OpenAt(1);
  ASSERT_NE(CellOf(8), nullptr);
  EXPECT_EQ(CellOf(8)->txtCost->text, "免费");
  EXPECT_FALSE(Cell(8).Find("imgCost").Active());
  EXPECT_TRUE(Cell(8).Find("ptHongDian").Active());
  ASSERT_TRUE(Cell(8).Click());
  RunFrames(10);
  // The tap alone has sent the claim, with no question in between.
  ASSERT_EQ(Purchases().size(), 1u);
  EXPECT_EQ(Purchases()[0].value("id", -1), 8);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel));
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  // The list under h holds the purchases of daily packs. One entry of 8 uses up the limit of 1, so
  // the pack is greyed and its dot goes.
  RespondPays({{"h", {8}}});
  EXPECT_FALSE(Cell(8).Find("ptHongDian").Active()) << "claimed: the dot goes";
  EXPECT_TRUE(Grey(CellOf(8)));
}

// Free means a price below one crystal: a pack of one crystal is a priced pack.
TEST_F(TeHuiChongZhiTest, APackOfOneCrystalIsPriced) {
  AddPack(9, kDay, 1, 3);
  Start();
  OpenAt(1);
  ASSERT_NE(CellOf(9), nullptr);
  // A priced pack shows its number with the currency image and no dot, the reverse of a free one.
  EXPECT_EQ(CellOf(9)->txtCost->text, "1");
  EXPECT_TRUE(Cell(9).Find("imgCost").Active());
  EXPECT_FALSE(Cell(9).Find("ptHongDian").Active());
  ASSERT_TRUE(Cell(9).Click());
  EXPECT_TRUE(Shown(PANEL_ID::TeHuiBuyPanel));
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(TeHuiChongZhiTest, APricedPackOpensThePurchaseDialogWhenTheCrystalsCoverItElseTheShortageQuestion) {
  // The player has 1000 crystals, so this price is just covered.
  AddPack(9, kDay, 1000, 3);
  Start();
  OpenAt(1);
  ASSERT_TRUE(Cell(9).Click());
  Shown(PANEL_ID::TeHuiBuyPanel);
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_NE(Dialog()->staticChongZhiVo, nullptr);
  EXPECT_EQ(Dialog()->staticChongZhiVo->id, 9) << "a balance equal to the price opens the dialog";
  // The dialog has to be gone before the second tap, or the check that the shortage opens no
  // dialog would find the old one.
  ui->DestroyInt(PANEL_ID::TeHuiBuyPanel);
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel); }));

  // One crystal too few. The balance is changed in the model without a redraw, so the cell must
  // read it at the tap and not keep it from when it was drawn.
  models->roleVo->weimianjiejing = 999;
  ASSERT_TRUE(Cell(9).Click());
  UiObject confirm = Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "位面结晶不足，是否前往打赏？");
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel));
  ASSERT_TRUE(confirm.Find("BtnOK").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ChongZhiPanel)) << "the recharge screen, at its crystal tab";
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(TeHuiChongZhiTest, TheTabsRedDotsFollowTheFlagsOnEveryRechargeAnswer) {
  models->payModel->ifOpenTeHuiLiBao = true;
  models->payModel->rmb = 100;
  Start();
  UiObject screen = OpenAt(0);
  const char* dots[] = {"selectGroup/tabMeiRiChongZhi/meiRiChongZhiPt", "selectGroup/tabRi/teHuiRiLiBaoPt",
                        "selectGroup/tabZhou/teHuiZhouLiBaoPt", "selectGroup/tabYue/teHuiYuePt"};
  // All dots start hidden, so the ones seen later come from the flags set below.
  for (const char* dot : dots) EXPECT_FALSE(screen.Find(dot).Active()) << dot;
  RedPointManager& flags = RedPointManager::Instance();
  // Setting the flags does not redraw anything here; the dots are read after the next answer. Two
  // tabs that are not neighbours are chosen so that a mix-up in the order would show.
  flags.blMeiRiChongZhi = flags.blTeHuiZhouChongZhi = true;
  RespondPays({{"rmb", 100}});
  std::vector<bool> shown;
  for (const char* dot : dots) shown.push_back(screen.Find(dot).Active());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TeHuiChongZhiTest, TheListFitsBetweenItsAnchorsAndTheRechargeAnswerRedrawsItWhereThePlayerWas) {
  // Twelve packs, 201 to 212, make four rows of three, enough to scroll. The last one is bought
  // once so that its text can be followed from 2/3 to 1/3.
  for (int32_t i = 0; i < 12; ++i) AddPack(201 + i, kDay, 60, 3);
  models->payModel->everyDayCZPayIds = {212};
  Start();
  OpenAt(1);
  TeHuiChongZhiComponent* component = Panel()->thCZComponent.Get();
  ASSERT_NE(component, nullptr);
  EndlessScrollView* list = component->scrollView.Get();
  ASSERT_NE(list, nullptr);
  // Anchors at 310 and -580 under a component at 0: 890 high, its middle at -580 + 445.
  EXPECT_FLOAT_EQ(component->scrollHight, 890);
  EXPECT_FLOAT_EQ(list->panel->baseClipRegion().height, 890);
  EXPECT_FLOAT_EQ(list->transform()->localPosition().y, -135);
  ASSERT_EQ(Grid().size(), 4u);
  // Scrolls towards the last row, away from the top where a rebuilt list would start.
  list->MoveToOffset({0, -300});
  RunFrames(2);
  const Engine::Vector2 before = list->panel->clipOffset();
  // Pack 212 is in the last row and may have no cell until the list has caught up with the
  // scrolling.
  ASSERT_TRUE(RunUntil([&] { return CellOf(212) != nullptr; }));
  EXPECT_EQ(CellOf(212)->txtNum->text, "限购:2/3");
  RespondPays({{"h", {212, 212}}});
  // Looked up anew, since the answer rebuilds the list and the earlier cell may now hold another
  // pack.
  ASSERT_NE(CellOf(212), nullptr);
  EXPECT_EQ(CellOf(212)->txtNum->text, "限购:1/3");
  EXPECT_EQ(list->panel->clipOffset(), before) << "the rebuild keeps the place";
}

TEST_F(TeHuiChongZhiTest, TheResourceShopsQuestionIsDueUnlessTodaysTagIsStoredForTheCurrency) {
  // The keys begin with the account and server, so one player's choice does not silence the
  // question for another on the same device.
  const std::string diamonds = GameMain::AccountServerKey() + "_ZiYuanShopBuyZuanShi_Confirm";
  const std::string coins = GameMain::AccountServerKey() + "_ZiYuanShopBuyJinBi_Confirm";
  localStorage::setItem(diamonds, TagConfirmPanel::GetDayTag());
  localStorage::setItem(coins, "2000_1_1");
  // No screen is opened in this test: the check is static and depends on the stored tags alone.
  EXPECT_FALSE(TeHuiChongZhiCell::CheckConfirm(ResourceType::DROP_ZUANSHI));
  EXPECT_TRUE(TeHuiChongZhiCell::CheckConfirm(ResourceType::DROP_JINBI)) << "another day's tag";
  EXPECT_TRUE(TeHuiChongZhiCell::CheckConfirm(ResourceType::DROP_WEIMIANJIEJING))
      << "every other cost reads the coins' key";
  // With today's tag under the coins' key the crystals are no longer asked about either, which
  // confirms that they read that key.
  localStorage::setItem(coins, TagConfirmPanel::GetDayTag());
  EXPECT_FALSE(TeHuiChongZhiCell::CheckConfirm(ResourceType::DROP_WEIMIANJIEJING));
}

// The main button group over a login's models with everything unlocked.
class TeHuiFromMainButtonsTest : public TeHuiChongZhiTest {
 protected:
  // The base set-up comes first, because the lines after it write to the models and the server
  // clock. The clock is fixed and the creation and opening times are set against it, so the group
  // does not depend on the day the test runs.
  void SetUp() override {
    TeHuiChongZhiTest::SetUp();
    constexpr int64_t kNow = 1'709'784'000'000;
    DataPool::instance->SetServerTime(kNow);
    models->roleVo->createTime = kNow;
    models->zhanLingModel->openTime = kNow - 1;
    HomeCityScene::playing = false;
    RechargeSetUpSeam::standIn().calls.clear();
  }
  // Clears the recorded calls before the base takes its parts down, so none are left for a later
  // test.
  void TearDown() override {
    RechargeSetUpSeam::standIn().calls.clear();
    TeHuiChongZhiTest::TearDown();
  }
};

TEST_F(TeHuiFromMainButtonsTest, TheOffersButtonLandsOnTheTrailTabUntilTheInstallEnds) {
  AddPack(11, kDay, 60, 3);
  Start();
  // Builds the button group alone from its own description, without the home city around it.
  Engine::GameObject* go = Prefab::Build::Tree("MainBtnGroup", MainBtnGroup::Describe(), ui->center.Get());
  ASSERT_NE(go, nullptr);
  RunFrames(1);
  UiObject group(go);
  ASSERT_TRUE(group.Find("widget2/btnMeiRiLiBao").Click());
  UiObject screen = Shown(PANEL_ID::TeHuiChongZhiPanel);
  RunFrames(2);
  EXPECT_TRUE(screen.Find("groupMeiRiChongZhi").Active());
  EXPECT_FALSE(screen.Find("thCZComponent").Active());
  // The one visible tab also shows that the switch was left off, since the tabs are decided when
  // the screen is created.
  EXPECT_EQ(TabsShown(screen), (std::vector<bool>{true, false, false, false})) << "Create(0) ran: the offers are off";
  EXPECT_TRUE(RechargeSetUpSeam::standIn().calls.empty()) << "the installed answer took the tab";
  features.End();
  EXPECT_FALSE(RechargeSetUpSeam::Installed());
  RechargeSetUpSeam::Get().TeHuiChongZhiCreate(go, 0);
  EXPECT_EQ(RechargeSetUpSeam::standIn().calls, std::vector<std::string>{"TeHuiChongZhiPanel.Create(0)"});
}

}  // namespace
}  // namespace Veyrun::Testing
