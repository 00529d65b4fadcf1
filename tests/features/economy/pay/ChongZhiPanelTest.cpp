// The recharge screen: its tabs, the diamond packs with their first-purchase double and their
// purchase with crystals, the red dots, the order check behind the finish button's long press,
// and its answer on the recharge set-up seam as the main button group reaches it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/economy/pay/ChongZhiBar.h"
#include "features/economy/pay/ChongZhiJieJing.h"
#include "features/economy/pay/RechargeScreenFixture.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/roleinfo/MainBtnGroup.h"

namespace Veyrun::Testing {
namespace {

// The position in this array is the tab number: 0 is groupChongZhi and 3 is groupJieJing. Groups()
// reads in this order, so every expected vector of four flags below depends on it.
constexpr const char* kGroups[] = {"groupChongZhi", "groupQiYue", "groupLeiChong", "groupJieJing"};

// Adds the recharge rows to the shared screen fixture. What the first draw has to see, such as
// other tables, bought packs or red dot flags, is set before OpenAt().
class ChongZhiPanelTest : public RechargeScreenTest {
 protected:
  void SetUp() override {
    RechargeScreenTest::SetUp();
    // Table order, with two recharge items around the diamond packs that are none.
    AddItem(10, 1, 10);
    // The three values come back on the bars as id, price and plain amount: pack 13 costs 300 and
    // gives 3000, or 6000 while its double is open. It stands ahead of pack 11, so bars sorted by
    // id would fail the first test.
    AddItem(13, 300, 3000);
    AddItem(11, 60, 600);
    AddItem(12, 120, 1200);
    AddItem(17, 2000, 20000);
    AddItem(14, 680, 6800);
    AddItem(15, 1280, 12800);
    AddItem(16, 3280, 32800);
  }
  // Which groups are shown, in tab order.
  std::vector<bool> Groups(const UiObject& screen) const {
    std::vector<bool> shown;
    for (const char* group : kGroups) shown.push_back(screen.Find(group).Active());
    return shown;
  }
  // What one bar shows, as two texts and two marks. In the expected rows firstMark goes with a
  // doubled amount and repeatMark with a plain one. The defaulted comparison lets a whole row of
  // bars be checked at once.
  struct Bar {
    std::string name;
    std::string price;
    bool repeatMark;
    bool firstMark;
    friend bool operator==(const Bar&, const Bar&) = default;
  };
  std::vector<Bar> Bars(const UiObject& screen) const {
    std::vector<Bar> bars;
    for (int i = 0; i < ChongZhiPanel::kDiamondBars; ++i) {
      UiObject bar = screen.Find("groupChongZhi/bars/bar" + std::to_string(i));
      bars.push_back({bar.Find("txtName").Text(), bar.Find("txtPrice").Text(), bar.Find("objShuangBei").Active(),
                      bar.Find("objSiBei").Active()});
    }
    return bars;
  }
  // Looks the dialog up anew on each call, because it opens and closes within a test. Callers
  // check for null before they read the request.
  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
};

TEST_F(ChongZhiPanelTest, DiamondPacksShowDoubleUntilBoughtInTableOrderAndRedrawOnEveryRechargeAnswer) {
  // Pack 11 is listed twice and still shows simply as bought. Ids 10 and 17 are listed as well,
  // though neither has a bar.
  models->payModel->pays = {11, 11, 14, 10, 17};
  Start();
  UiObject screen = OpenAt(std::nullopt);
  // Items 10 and 17 are no diamond packs; a pack bought before shows its plain amount.
  EXPECT_EQ(Bars(screen), (std::vector<Bar>{{"6000钻石", "300", false, true},
                                            {"600钻石", "60", true, false},
                                            {"2400钻石", "120", false, true},
                                            {"6800钻石", "680", true, false},
                                            {"25600钻石", "1280", false, true},
                                            {"65600钻石", "3280", false, true}}));
  // Recorded from the screen's own output: it only detects change; the values above are pinned.
  ExpectDump(screen.Find("groupChongZhi"), "features/economy/ChongZhiPanel-diamonds.txt");

  // The list in the answer replaces the old one instead of adding to it. Pack 13 drops from 6000
  // to 3000, while pack 11, no longer listed, goes back from 600 to its double of 1200.
  Respond(R"({"pd":1054,"pays":[13]})");
  RunFrames(1);
  const std::vector<Bar> bars = Bars(screen);
  EXPECT_EQ(bars[0], (Bar{"3000钻石", "300", true, false})) << "the first purchase of pack 13 came";
  EXPECT_EQ(bars[1], (Bar{"1200钻石", "60", false, true}));
}

TEST_F(ChongZhiPanelTest, ATapBuysThePackWithCrystalsNamingTheShownAmount) {
  // One tap on bar 2 at a given balance: the question asked, the ids sent after the OK, and the
  // groups shown afterwards.
  struct Case {
    int64_t balance;
    std::string question;
    std::vector<int32_t> purchases;
    std::vector<bool> groupsAfter;
  };
  // Bar 2 is pack 12, which costs 120 and is not bought yet, so the question names the doubled
  // 2400. A balance of exactly 120 is enough; 119 is one short, sends nothing and leads to tab 3.
  const Case cases[] = {
      {1200, "是否消耗120位面结晶购买2400钻石？", {12}, {true, false, false, false}},
      {120, "是否消耗120位面结晶购买2400钻石？", {12}, {true, false, false, false}},
      // A shortage opens the recharge screen again, at the crystal tab.
      {119, "位面结晶不足，是否前往打赏？", {}, {false, false, false, true}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // Without this the purchase of the previous case would count for this one too.
    sent.clear();
    models->roleVo->weimianjiejing = c.balance;
    UiObject screen = OpenAt(std::nullopt);
    ASSERT_TRUE(screen.Find("groupChongZhi/bars/bar2").Click());
    UiObject confirm = Shown(kConfirmPanelId);
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(Confirm()->request.desc, c.question);
    EXPECT_TRUE(Sent(Opcodes::REQUEST_CHONGZHI).empty()) << "nothing goes before the OK";
    ASSERT_TRUE(confirm.Find("BtnOK").Click());
    RunFrames(3);
    std::vector<int32_t> ids;
    // A packet without an id is kept as -1, so it fails the comparison instead of dropping out of
    // it.
    for (const Json& packet : Sent(Opcodes::REQUEST_CHONGZHI)) ids.push_back(packet.value("id", -1));
    EXPECT_EQ(ids, c.purchases);
    // This is still the handle taken before the tap, so the shortage case shows that the screen
    // already open moved to the crystal tab.
    EXPECT_EQ(Groups(screen), c.groupsAfter);
    ui->DestroyInt(PANEL_ID::ChongZhiPanel);
    // Closing may take some frames. The next case waits until the manager no longer counts the
    // screen as open, so that it starts from a newly opened one.
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ChongZhiPanel); }));
  }
}

TEST_F(ChongZhiPanelTest, EachTabShowsItsGroupAloneAndAnyOtherIndexLeavesThemAsTheyWere) {
  Start();
  UiObject screen = OpenAt(std::nullopt);
  EXPECT_EQ(Groups(screen), (std::vector<bool>{true, false, false, false})) << "opened without a tab: tab 0";
  EXPECT_EQ(Panel()->nowIndex, 0);
  const std::vector<bool> only[] = {{true, false, false, false},
                                    {false, true, false, false},
                                    {false, false, true, false},
                                    {false, false, false, true}};
  // The order makes each step a real change: the screen opens on tab 0, so 0 comes last here and
  // has to be reached from tab 2.
  for (int32_t tab : {3, 1, 2, 0}) {
    RechargeSetUpSeam::Get().ChongZhiCreate(Panel()->gameObject(), tab);
    EXPECT_EQ(Groups(screen), only[tab]) << "Create(" << tab << ")";
    EXPECT_EQ(Panel()->selectGroup->nowSelect, tab);
  }
  // Moves to a tab other than the default first, so that a fall back to tab 0 on an unknown index
  // would be noticed.
  Panel()->Create(2);
  // 4 is the first index past the last group, 5 lies further out and -1 below the range. nowIndex
  // still takes the value asked for, so it can differ from the group on show.
  for (int32_t other : {5, -1, 4}) {
    Panel()->Create(other);
    EXPECT_EQ(Groups(screen), only[2]) << "Create(" << other << ")";
    EXPECT_EQ(Panel()->nowIndex, other);
  }
  // The tab buttons select through the group.
  ASSERT_TRUE(screen.Find("selectGroup/tabQiYue").Click());
  EXPECT_EQ(Groups(screen), only[1]);
  ASSERT_TRUE(screen.Find("selectGroup/tabJieJing").Click());
  EXPECT_EQ(Groups(screen), only[3]);
}

TEST_F(ChongZhiPanelTest, TheCrystalTabListsTheCrystalPacks) {
  auto packs = std::make_shared<StaticChongZhiJieJingPool>();
  // One crystal pack priced at 30. The pool goes into the tables before Start(), so the list is
  // built from this row, and the rmb column is what the bar prints as ￥30.
  packs->AddData(StaticDataPool::LoadData("id,rmb,jiejing,zensong,desc,icon,qudaoId\r\n"
                                          "2,30,300,30,小包,icon2,p2\r\n"));
  tables->staticChongZhiJieJingPool = packs;
  Start();
  UiObject screen = OpenAt(ChongZhiPanel::kTabJieJing);
  UiObject bar = screen.Find("groupJieJing/ChongZhiJieJingComponent/grid/chongZhiJieJingBar0");
  ASSERT_TRUE(bar.Active());
  EXPECT_EQ(bar.Find("txtPrice").Text(), "￥30");
}

TEST_F(ChongZhiPanelTest, ATabAskedBeforeTheScreenStartsIsTheOneItOpensOn) {
  Start();
  // Tab 0 is left out because a screen opened without a tab lands there too, so it could not show
  // that the request was kept.
  for (int32_t tab : {1, 2, 3}) {
    SCOPED_TRACE(tab);
    UiObject screen = OpenAt(tab);
    std::vector<bool> expected(4, false);
    expected[static_cast<size_t>(tab)] = true;
    EXPECT_EQ(Groups(screen), expected);
    EXPECT_TRUE(screen
                    .Find(std::string("selectGroup/") +
                          (tab == 1   ? "tabQiYue"
                           : tab == 2 ? "tabLeiChong"
                                      : "tabJieJing") +
                          "/s")
                    .Active());
    ui->DestroyInt(PANEL_ID::ChongZhiPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ChongZhiPanel); }));
  }
}

TEST_F(ChongZhiPanelTest, TheRedDotsFollowTheContractAndCumulativeFlagsOnEachRechargeAnswer) {
  RedPointManager& dots = RedPointManager::Instance();
  // Set before the screen opens, so the first draw already shows the contract dot.
  dots.blQiYue = true;
  Start();
  UiObject screen = OpenAt(std::nullopt);
  EXPECT_TRUE(screen.Find("selectGroup/tabQiYue/qiyuePt").Active());
  EXPECT_FALSE(screen.Find("selectGroup/tabLeiChong/leiChongPt").Active());
  // Both flags are swapped with no recharge answer sent. The frames that follow give a screen
  // polling the flags time to redraw, which must not happen.
  dots.blQiYue = false;
  dots.blLeiChong = true;
  RunFrames(2);
  EXPECT_TRUE(screen.Find("selectGroup/tabQiYue/qiyuePt").Active()) << "only a recharge answer redraws";
  // The answer carries no list of bought packs; its arrival alone is enough to redraw the dots.
  Respond(R"({"pd":1054})");
  RunFrames(1);
  EXPECT_FALSE(screen.Find("selectGroup/tabQiYue/qiyuePt").Active());
  EXPECT_TRUE(screen.Find("selectGroup/tabLeiChong/leiChongPt").Active());
}

TEST_F(ChongZhiPanelTest, HoldingTheFinishButtonTwentySecondsOpensTheOrderCheck) {
  Start();
  UiObject screen = OpenAt(std::nullopt);
  UiObject finish = screen.Find("btnFinish");
  // Stops just short of the twenty seconds. The frames afterwards show that a check timed from the
  // press does not still come up after the release.
  ASSERT_TRUE(finish.LongPress(19.9f));
  RunFrames(120);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckPaymentConfirmPanel)) << "released early, the call is off";
  ASSERT_TRUE(finish.LongPress(20));
  EXPECT_TRUE(Shown(PANEL_ID::CheckPaymentConfirmPanel));
}

TEST_F(ChongZhiPanelTest, APendingOrderCheckDiesWithTheScreen) {
  Start();
  UiObject screen = OpenAt(std::nullopt);
  // Presses without releasing, so the hold is still running when the screen is destroyed. The long
  // run of frames afterwards leaves the pending check time to appear if it had outlived its
  // screen.
  ASSERT_TRUE(screen.Find("btnFinish").Press(true));
  RunFrames(60);
  ui->DestroyInt(PANEL_ID::ChongZhiPanel);
  RunFrames(1260);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckPaymentConfirmPanel));
}

TEST_F(ChongZhiPanelTest, TheSetUpAnswersOnlyTheScreensItKnowsAndPassesNothingOn) {
  StandIns::RechargeSetUp before;
  // Goes in before Start(), so that the installed set-up finds an earlier answer. It should pass
  // nothing on to it while it is active and put it back when it ends.
  RechargeSetUpSeam::Set(&before);
  Start();
  // Named as the screen, yet without its component.
  Engine::GameObject* other = Engine::GameObject::Create("TeHuiChongZhiPanel");
  // Both requests are refused by the missing component, although the object bears the name of the
  // first screen. The log names the object and the tab asked for; the null object on the last call
  // must not crash or reach the earlier answer.
  RechargeSetUpSeam::Get().TeHuiChongZhiCreate(other, 2);
  RechargeSetUpSeam::Get().ChongZhiCreate(other, 3);
  RechargeSetUpSeam::Get().ChongZhiCreate(nullptr, 1);
  EXPECT_TRUE(before.calls.empty()) << "the offers page no longer goes on to what answered before";
  EXPECT_TRUE(log->Contains("ChongZhiSetUp: tab 2 asked of TeHuiChongZhiPanel, which is no discount-pack screen"));
  EXPECT_TRUE(log->Contains("ChongZhiSetUp: tab 3 asked of TeHuiChongZhiPanel, which is no recharge screen"));
  screens.End();
  EXPECT_EQ(RechargeSetUpSeam::Current(), &before) << "the end puts back what answered before";
  // The seam holds a plain pointer to a local object, so it has to let go before the test returns.
  RechargeSetUpSeam::Set(nullptr);
  Engine::Object::Destroy(other);
}

// The main button group over a login's models with everything unlocked.
class ChongZhiFromMainButtonsTest : public ChongZhiPanelTest {
 protected:
  void SetUp() override {
    ChongZhiPanelTest::SetUp();
    // Server time and role creation are set to the same moment, and the openTime of zhanLingModel
    // lies one step before it, so that it has already begun.
    constexpr int64_t kNow = 1'709'784'000'000;
    DataPool::instance->SetServerTime(kNow);
    models->roleVo->createTime = kNow;
    models->zhanLingModel->openTime = kNow - 1;
    HomeCityScene::playing = false;
    RechargeSetUpSeam::standIn().calls.clear();
  }
  void TearDown() override {
    RechargeSetUpSeam::standIn().calls.clear();
    ChongZhiPanelTest::TearDown();
  }
};

TEST_F(ChongZhiFromMainButtonsTest, AButtonOpeningTheRechargeScreenLandsOnItsTabUntilTheInstallEnds) {
  Start();
  Engine::GameObject* go = Prefab::Build::Tree("MainBtnGroup", MainBtnGroup::Describe(), ui->center.Get());
  ASSERT_NE(go, nullptr);
  RunFrames(1);
  UiObject group(go);
  struct Case {
    const char* button;
    std::vector<bool> groups;
  };
  // The two buttons ask for different tabs of the same screen: tab 1 and tab 3.
  const Case cases[] = {
      {"widget2/btnQiYue", {false, true, false, false}},
      {"widget2/btnDaShang", {false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(group.Find(c.button).Click());
    UiObject screen = Shown(PANEL_ID::ChongZhiPanel);
    EXPECT_EQ(Groups(screen), c.groups);
    ui->DestroyInt(PANEL_ID::ChongZhiPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ChongZhiPanel); }));
  }
  EXPECT_TRUE(RechargeSetUpSeam::standIn().calls.empty()) << "the installed answer took the pages";
  screens.End();
  EXPECT_FALSE(RechargeSetUpSeam::Installed());
  RechargeSetUpSeam::Get().ChongZhiCreate(go, 3);
  EXPECT_EQ(RechargeSetUpSeam::standIn().calls, std::vector<std::string>{"ChongZhiPanel.Create(3)"});
}

}  // namespace
}  // namespace Veyrun::Testing
