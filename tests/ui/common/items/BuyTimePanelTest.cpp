// The attempt purchase panel: counts, texts and the diamond advice.

#include "BuyPanelsFixture.h"

namespace Veyrun::Testing {
namespace {

// The maximum passed in is what remains, 5 - 3 = 2, and it is also the opening count. The price
// shown is for the whole count, 2 * 10 = 20.
TEST_F(BuyPanelsTest, ArenaPurchaseStartsAtTheMostLeftAndStepsWithinOneToIt) {
  role().buyJjcTimes = 3;
  BuyTimePanel* panel = OpenBuyTime(10, 5 - role().buyJjcTimes);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->nowTime, 2);
  EXPECT_EQ(panel->txtDesc->text, "是否花费20钻石购买次数？");
  EXPECT_EQ(panel->txtNum->text, "2");
  struct Step {
    Engine::GameObject* button;
    int32_t count;
  };
  // Rows depend on their order, since all clicks go to one panel. The first add and the second
  // small are the presses that must change nothing.
  for (const Step& s : std::vector<Step>{{panel->btnAdd.Get(), 2},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnAdd.Get(), 2},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnMax.Get(), 2}}) {
    ASSERT_TRUE(UiObject(s.button).Click());
    EXPECT_EQ(panel->nowTime, s.count);
    EXPECT_EQ(panel->txtNum->text, std::to_string(s.count));
  }
  EXPECT_EQ(panel->txtDesc->text, "是否花费20钻石购买次数？");
}

// Checks both sides of the limit: a cost of 2 * 10 = 20 is met by 20 diamonds and missed by 19.
TEST_F(BuyPanelsTest, OkBuysWhenTheDiamondsCoverItElseTipsAndAlwaysCloses) {
  struct Case {
    int32_t diamonds;
    bool buys;
  };
  for (const Case& c : std::vector<Case>{{20, true}, {19, false}}) {
    SCOPED_TRACE(c.diamonds);
    // A purchase left from the first case would make the second look as if it had bought.
    bought.clear();
    role().zuanshi = c.diamonds;
    BuyTimePanel* panel = OpenBuyTime(10, 2);
    ASSERT_TRUE(UiObject(panel->btnOK.Get()).Click());
    RunFrames(2);
    EXPECT_EQ(bought, c.buys ? std::vector<int64_t>{2} : std::vector<int64_t>{});
    EXPECT_EQ(Tips(), c.buys ? std::vector<std::string>{} : std::vector<std::string>{"钻石不足。"});
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
    // Tips outlive the panel, so they are destroyed here, last child first, and frames are run
    // before the next case reads Tips().
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    RunFrames(60);
  }
}

// Scripts fill the OK handler by its name in the game.
TEST_F(BuyPanelsTest, AScriptReplacesTheOkHandlerByTheNameBuyTimePanelOK) {
  auto& registry = HotFix::Registry::Instance();
  EXPECT_TRUE(registry.Find("BuyTimePanel.OKClick").empty());
  std::vector<HotFix::RegisteredSlot*> slots = registry.Find("BuyTimePanel.OK");
  ASSERT_EQ(slots.size(), 1u);
  int calls = 0;
  // The handler takes over the whole OK action. It returns an engaged optional around an empty
  // value and only counts its calls.
  ASSERT_TRUE(slots[0]->FillDynamic([&calls](std::span<const HotFix::DynamicValue>) {
    ++calls;
    return std::optional<HotFix::DynamicValue>(HotFix::DynamicValue());
  }));
  // Empties the shared registry on every way out of the test, including a failed ASSERT, and does
  // so before calls goes out of scope.
  struct Clear {
    ~Clear() { HotFix::Registry::Instance().ClearAll(); }
  } clear;
  BuyTimePanel* panel = OpenBuyTime(10, 2);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->btnOK.Get()).Click());
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bought.empty());
  // Still open, since the script handler does not close the panel and the built-in one did not
  // run.
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

TEST_F(BuyPanelsTest, CancelClosesWithoutBuying) {
  BuyTimePanel* panel = OpenBuyTime(10, 2);
  ASSERT_TRUE(UiObject(panel->btnCancel.Get()).Click());
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

// With a maximum of 0 the count stays at 0 through both buttons. OK then closes the panel with a
// log line, without a callback and without a tip.
TEST_F(BuyPanelsTest, NothingLeftToBuyIsNoPurchase) {
  BuyTimePanel* panel = OpenBuyTime(10, 0);
  EXPECT_EQ(panel->nowTime, 0);
  for (Engine::GameObject* button : {panel->btnSmall.Get(), panel->btnAdd.Get()}) {
    UiObject(button).Click();
    EXPECT_EQ(panel->nowTime, 0);
  }
  log->Clear();
  UiObject(panel->btnOK.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(Tips().empty());
  EXPECT_TRUE(log->Contains("no purchase"));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

// Naming the goods changes the opening count from the maximum to 1. Max raises it to 8, so the
// price goes from 300 to 8 * 300 = 2400.
TEST_F(BuyPanelsTest, TheGoodsFormStartsAtOne) {
  role().zuanshi = 1'000'000;
  BuyTimePanel* panel = OpenBuyTime(300, 8, "体力药水");
  EXPECT_EQ(panel->nowTime, 1);
  EXPECT_EQ(panel->txtNum->text, "1");
  EXPECT_EQ(panel->txtDesc->text, "是否花费300钻石购买1个体力药水");
  UiObject(panel->btnMax.Get()).Click();
  EXPECT_EQ(panel->txtDesc->text, "是否花费2400钻石购买8个体力药水");
  UiObject(panel->btnOK.Get()).Click();
  EXPECT_EQ(bought, std::vector<int64_t>{8});
}

// The product of 3,000,000,000 does not fit in a signed 32-bit integer, so both the text and the
// comparison with the 2,000,000,000 held need a wider type. A wrapped negative price would pass as
// affordable.
TEST_F(BuyPanelsTest, APriceTimesCountBeyondThirtyTwoBitsIsNotEnoughDiamonds) {
  role().zuanshi = 2'000'000'000;
  BuyTimePanel* panel = OpenBuyTime(1'000'000'000, 3);
  EXPECT_EQ(panel->txtDesc->text, "是否花费3000000000钻石购买次数？");
  UiObject(panel->btnOK.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{"钻石不足。"});
}

}  // namespace
}  // namespace Veyrun::Testing
