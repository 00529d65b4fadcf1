// The hammer purchase: the total over the day's next purchase numbers, the count buttons and the
// typed count within the price table, the crystal recharge suggestion and its pointer, the daily
// limit and a price table with a gap.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/smithing/DaTieBuyPanel.h"
#include "features/recruit/smithing/DaTieScreensFixture.h"
#include "platform/ui/Controls.h"

namespace Veyrun::Testing {
namespace {

// Expectations rest on the same prices throughout: purchase number n of the day costs 10·n
// diamonds or 100·n crystals and gives ten hammers. After three purchases the next one therefore
// costs 40 diamonds or 400 crystals. Start comes before OpenBuy in each test.
class DaTieBuyPanelTest : public DaTieScreensTest {
 protected:
  // Opens 160 configured for `type` (1 diamonds, 2 crystals), as the smithing screen does.
  UiObject OpenBuy(int32_t type) {
    // The currency is handed over in the creation callback, so a case that needs the other
    // currency has to open a new screen. A null object or a missing component skips Create.
    ui->CreateAsync(PANEL_ID::DaTieBuyPanel, [type](Engine::GameObject* go) {
      if (auto* buy = go ? go->GetComponent<DaTieBuyPanel>() : nullptr) buy->Create(type);
    });
    UiObject screen = Shown(PANEL_ID::DaTieBuyPanel);
    RunFrames(1);
    return screen;
  }
  // The field's whole text replaced, as the player edits it (typing raises the same change).
  static void Enter(const UiObject& screen, const std::string& text) {
    // A failing ASSERT leaves this helper alone, not the test that called it; the caller goes on
    // with the old text in the field.
    auto* input = screen.Find("inputNum").get()->GetComponent<Ui::Input>();
    ASSERT_NE(input, nullptr);
    input->Set(text);
  }
  // Looked up again on each call, because several tests destroy and reopen the screen between
  // cases and a kept pointer would outlive its panel.
  DaTieBuyPanel* Buy() const { return ui->GetPanelComponentById<DaTieBuyPanel>(PANEL_ID::DaTieBuyPanel); }
  // The index of the one shown recharge row, -1 for none, -2 for several.
  static int ShownRow(const UiObject& screen) {
    // The first shown row replaces -1; a second one finds a value other than -1 and turns it into
    // -2, which no later row changes back. Rows 1 and 4 shown together give 1, then -2.
    int shown = -1;
    for (int i = 0; i < DaTieBuyPanel::kRechargeRows; ++i)
      if (screen.Find("groupJieJing/bars/grid/bar" + std::to_string(i)).get()->activeSelf())
        shown = shown == -1 ? i : -2;
    return shown;
  }
};

TEST_F(DaTieBuyPanelTest, FourPurchasesAfterThreeSumThePricesOfPurchasesFourToSeven) {
  // Both counters are set because the loop buys in both currencies, each with its own count for
  // the day.
  Smithing().zsBuyTime = 3;
  Smithing().jjBuyTime = 3;
  models->roleVo->weimianjiejing = 1'000'000;
  Start();
  struct Case {
    int32_t type;
    const char* text;
  };
  // 10·(4+5+6+7) diamonds, 100·(4+5+6+7) crystals.
  for (const Case c : {Case{1, "是否消耗220钻石购买40把铁锤"}, Case{2, "是否消耗2200位面结晶购买40把铁锤"}}) {
    SCOPED_TRACE(c.type);
    UiObject screen = OpenBuy(c.type);
    Enter(screen, "4");
    EXPECT_EQ(Buy()->buyNum, 4);
    EXPECT_EQ(screen.Find("txtDesc").Text(), c.text);
    // The recharge rows belong to the crystal purchase, so their group must be hidden when paying
    // with diamonds.
    EXPECT_EQ(screen.Find("groupJieJing").Active(), c.type == 2);
    ui->Destroy(PANEL_ID::DaTieBuyPanel);
    RunFrames(2);
  }
}

// The buttons clamp to the purchases left today, here 10 - 3 = 7, which is a tighter limit than
// the one for typed text in the next test.
TEST_F(DaTieBuyPanelTest, TheCountButtonsStayBetweenOneAndThePurchasesLeft) {
  Smithing().zsBuyTime = 3;  // 7 left of 10
  Start();
  UiObject screen = OpenBuy(1);
  struct Case {
    const char* from;
    const char* button;
    int32_t count;
  };
  // From 5, adding ten would give 15 and stops at 7; taking ten away would give -5 and stops at 1.
  // The single steps at 7 and at 1 stay where they are.
  const Case cases[] = {
      {"5", "btnMax", 7}, {"5", "btnAdd10", 7}, {"5", "btnMinus10", 1}, {"5", "btnMinus", 4}, {"7", "btnAdd", 7},
      {"6", "btnAdd", 7}, {"5", "btnMin", 1},   {"1", "btnMinus", 1},   {"7", "btnMax", 7},  // the field already holds
                                                                                             // 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + c.from);
    Enter(screen, c.from);
    ASSERT_TRUE(screen.Find(c.button).Click());
    EXPECT_EQ(Buy()->buyNum, c.count);
    // The panel's number and the field's text are two separate values, and a button has to move
    // both; the sentence below must follow too, with ten hammers per purchase, so 7 reads 70.
    EXPECT_EQ(Buy()->inputNum->value(), std::to_string(c.count));
    EXPECT_EQ(screen.Find("txtDesc").Text().find(std::to_string(10 * c.count) + "把铁锤") != std::string::npos, true)
        << screen.Find("txtDesc").Text();
  }
}

// With three bought, 7 purchases are left, yet typing 8 is kept: the upper bound here is the ten
// priced purchases. The daily limit is tested on the buy button instead.
TEST_F(DaTieBuyPanelTest, TypedCountsAreBoundByThePriceTableNotByThePurchasesLeft) {
  Smithing().zsBuyTime = 3;
  Start();
  UiObject screen = OpenBuy(1);
  struct Case {
    const char* typed;
    const char* field;
    const char* text;
  };
  // Text that is not wholly a number falls back to 1, so "2x" is not read as 2. Numbers too long
  // for 32 bits still clamp by their sign, to 10 or to 1. The sum 490 is 10·(4+5+6+7+8+9+10);
  // counts of 8 and 10 reach the same sum because purchases past the tenth add nothing.
  const Case cases[] = {
      {"abc", "1", "是否消耗40钻石购买10把铁锤"},
      {"", "1", "是否消耗40钻石购买10把铁锤"},
      {"-3", "1", "是否消耗40钻石购买10把铁锤"},
      {"2x", "1", "是否消耗40钻石购买10把铁锤"},
      // Eight after three: only purchases 4 to 10 have a price, the text counts all eight.
      {"8", "8", "是否消耗490钻石购买80把铁锤"},
      {"11", "10", "是否消耗490钻石购买100把铁锤"},
      {"99999999999", "10", "是否消耗490钻石购买100把铁锤"},
      {"-99999999999", "1", "是否消耗40钻石购买10把铁锤"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting from 3, a value no case expects, makes sure the result comes from the text under
    // test and is not left over from the case before.
    Enter(screen, "3");
    Enter(screen, c.typed);
    EXPECT_EQ(Buy()->inputNum->value(), c.field);
    EXPECT_EQ(screen.Find("txtDesc").Text(), c.text);
  }
}

// A recharge is suggested when it gives more than is missing. With 41 crystals 59 are missing and
// the first recharge's 60 will do; with 40 exactly 60 are missing and the second is taken. When
// none is enough, the last row stands in, and with nothing missing row 0 is shown without a
// suggestion.
TEST_F(DaTieBuyPanelTest, TheFirstRechargeCoveringTheShortfallIsSuggested) {
  Start();
  struct Case {
    const char* name;
    int32_t crystals;
    const char* count;  // purchase 1 costs 100 crystals, ten cost 5500
    int row;
    int32_t suggested;  // 0: none
  };
  const Case cases[] = {
      {"enough crystals", 100, "1", 0, 0},
      {"short by 59", 41, "1", 0, 1},
      {"short by the first recharge's 60", 40, "1", 1, 2},
      {"short by 100", 0, "1", 1, 2},
      {"short beyond every recharge", 0, "10", 5, 6},
  };
  UiObject screen = OpenBuy(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->roleVo->weimianjiejing = c.crystals;
    Enter(screen, c.count);
    // The balance is written straight into the model and the typed count often equals the one
    // before, so the redraw is asked for explicitly.
    Buy()->ShowView();
    EXPECT_EQ(ShownRow(screen), c.row);
    const auto& vo = Buy()->nowStaticChongZhiJieJingVo;
    EXPECT_EQ(vo ? vo->id : 0, c.suggested);
  }
}

// Purchase 1 costs 100 crystals and none are held, so the second recharge is the suggested one and
// the pointer has to land on bar1.
TEST_F(DaTieBuyPanelTest, ShortOfCrystalsTheTipAndAPointerAtTheSuggestedRowNothingSent) {
  models->roleVo->weimianjiejing = 0;
  Start();
  UiObject screen = OpenBuy(2);
  ASSERT_TRUE(screen.Find("btnBuy").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"位面结晶不足"});
  EXPECT_TRUE(DaTieScreensRecord::Get().pointers.empty()) << "the pointer waits 0.1 s";
  // Fatal on purpose: the lines below read the front of the pointer list, which must not be empty.
  ASSERT_TRUE(RunUntil([] { return !DaTieScreensRecord::Get().pointers.empty(); }, 30));
  EXPECT_EQ(DaTieScreensRecord::Get().pointers.front().first, "点击充值");
  EXPECT_EQ(DaTieScreensRecord::Get().pointers.front().second,
            screen.Find("groupJieJing/bars/grid/bar1").get()->transform());
  EXPECT_TRUE(SmithingSends().empty());
}

// Two purchases cost 10·(1+2) = 30 diamonds or 100·(1+2) = 300 crystals.
TEST_F(DaTieBuyPanelTest, AConfirmedPurchaseSendsTheCountInItsCurrencyAndCloses) {
  models->roleVo->zuanshi = 1000;
  models->roleVo->weimianjiejing = 1000;
  Start();
  struct Case {
    int32_t type;
    const char* question;
    int32_t operate;
  };
  for (const Case c : {Case{1, "是否花费30钻石购买20个铁锤", 3}, Case{2, "是否花费300位面结晶购买20个铁锤", 4}}) {
    SCOPED_TRACE(c.type);
    // Messages gathered in the first case would otherwise be compared along with those of the
    // second.
    sent.clear();
    UiObject screen = OpenBuy(c.type);
    Enter(screen, "2");
    ASSERT_TRUE(screen.Find("btnBuy").Click());
    UiObject confirm = Shown(kConfirmPanelId);
    auto* dialog = confirm.get()->GetComponent<TestConfirmPanel>();
    EXPECT_EQ(dialog->request.desc, c.question);
    EXPECT_TRUE(dialog->request.exceptGuide);
    EXPECT_TRUE(SmithingSends().empty()) << "nothing before the OK";
    ASSERT_TRUE(confirm.Find("BtnOK").Click());
    RunFrames(60);
    // The operation number tells the currency, 3 for diamonds and 4 for crystals. The second value
    // is the number of purchases, 2, not the 20 hammers named in the question.
    EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{c.operate, 2, 0, 0}}));
    EXPECT_FALSE(IsOpen(PANEL_ID::DaTieBuyPanel));
  }
}

// The balance equals the price and the other currency is at zero, so a check that demanded more
// than the price, or looked at the wrong currency, would show a tip here.
TEST_F(DaTieBuyPanelTest, ExactlyThePriceInEitherCurrencyAsksTheConfirm) {
  Start();
  struct Case {
    int32_t type;
    int32_t diamonds, crystals;
    const char* question;
  };
  for (const Case c : {Case{1, 10, 0, "是否花费10钻石购买10个铁锤"}, Case{2, 0, 100, "是否花费100位面结晶购买10个铁锤"}}) {
    SCOPED_TRACE(c.type);
    models->roleVo->zuanshi = c.diamonds;
    models->roleVo->weimianjiejing = c.crystals;
    UiObject screen = OpenBuy(c.type);
    ASSERT_TRUE(screen.Find("btnBuy").Click());
    UiObject confirm = Shown(kConfirmPanelId);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm.get()->GetComponent<TestConfirmPanel>()->request.desc, c.question);
    EXPECT_TRUE(Tips().empty());
    // Both panels go before the next case; a confirm left open would be taken for the one the next
    // click should raise.
    ui->Destroy(kConfirmPanelId);
    ui->Destroy(PANEL_ID::DaTieBuyPanel);
    RunFrames(2);
  }
}

TEST_F(DaTieBuyPanelTest, RefusedPurchasesTipAndSendNothing) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t bought;
    int32_t diamonds;
    const char* tip;
  };
  // In the first two cases there is money enough, so the daily limit alone can refuse. In the
  // third nothing has been bought and 9 diamonds are one short of the first price.
  const Case cases[] = {
      {"the day's ten diamond purchases made", 1, 10, 1000, "今日已达购买上限"},
      {"the day's ten crystal purchases made", 2, 10, 1000, "今日已达购买上限"},
      {"too few diamonds", 1, 0, 9, "钻石不足"},
  };
  models->roleVo->weimianjiejing = 1000;
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Smithing().zsBuyTime = Smithing().jjBuyTime = c.bought;
    models->roleVo->zuanshi = c.diamonds;
    UiObject screen = OpenBuy(c.type);
    // Tips pile up over the cases, so the click is judged by exactly one more than before.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(screen.Find("btnBuy").Click());
    RunFrames(2);
    ASSERT_EQ(Tips().size(), tipsBefore + 1);
    EXPECT_EQ(Tips().back(), c.tip);
    EXPECT_FALSE(IsOpen(kConfirmPanelId));
    ui->Destroy(PANEL_ID::DaTieBuyPanel);
    RunFrames(2);
  }
  EXPECT_TRUE(SmithingSends().empty());
}

// Nobody touches the screen between the two checks: the reply alone must move the price from
// purchase 1, 10 diamonds, to purchase 5, 50 diamonds.
TEST_F(DaTieBuyPanelTest, TheServersPurchaseCountRedrawsTheOpenScreen) {
  Start();
  UiObject screen = OpenBuy(1);
  EXPECT_EQ(screen.Find("txtDesc").Text(), "是否消耗10钻石购买10把铁锤");
  Respond(State([](DaTieModel& m) { m.zsBuyTime = 4; }));
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtDesc").Text(), "是否消耗50钻石购买10把铁锤");
}

TEST_F(DaTieBuyPanelTest, APriceTableWithAGapStopsThePurchasesBeforeIt) {
  auto gapped = std::make_shared<StaticDaTieBuyPool>();
  // The usual prices with number 4 left out. Purchase 5 has a price but lies behind the gap, so
  // the count stops at 3 and the sum is 10 + 20 + 30 = 60.
  for (int32_t t : {1, 2, 3, 5}) gapped->datapool.push_back(StaticDaTieBuyVo{t, 10 * t, 100 * t});
  tables->staticDaTieBuyPool = gapped;
  Start();
  UiObject screen = OpenBuy(1);
  EXPECT_EQ(Buy()->totalMaxTime, 3);
  EXPECT_TRUE(log->Contains("no price for purchase 4"));
  Enter(screen, "4");
  EXPECT_EQ(Buy()->inputNum->value(), "3");
  EXPECT_EQ(screen.Find("txtDesc").Text(), "是否消耗60钻石购买30把铁锤");
}

// The boss raid's purchase screens point at nothing here; this one keeps pointing at the last row.
TEST_F(DaTieBuyPanelTest, WithoutRechargeSixTheLastRowIsStillPointedAt) {
  auto five = std::make_shared<StaticChongZhiJieJingPool>();
  for (int32_t id = 1; id <= 5; ++id) {
    StaticChongZhiJieJingVo row;
    // Each recharge gives 4 + 0 crystals, far below the 100 missing, so the choice falls through
    // to the last row, whose recharge 6 is absent from this table.
    row.id = id, row.jiejing = 4, row.zensong = 0;
    five->datapool.push_back(row);
  }
  tables->staticChongZhiJieJingPool = five;
  models->roleVo->weimianjiejing = 0;
  Start();
  UiObject screen = OpenBuy(2);  // 100 crystals short; every recharge gives 4
  EXPECT_EQ(ShownRow(screen), 5);
  // The row is shown though no recharge stands behind it, so the click below has to work with a
  // null suggestion.
  EXPECT_EQ(Buy()->nowStaticChongZhiJieJingVo, nullptr);
  EXPECT_TRUE(log->Contains("DaTieBuyPanel: crystal recharge 6 has no row in Config/JieJingChongZhi"));
  ASSERT_TRUE(screen.Find("btnBuy").Click());
  ASSERT_TRUE(RunUntil([] { return !DaTieScreensRecord::Get().pointers.empty(); }, 30));
  EXPECT_EQ(DaTieScreensRecord::Get().pointers.front().second,
            screen.Find("groupJieJing/bars/grid/bar5").get()->transform());
  EXPECT_TRUE(SmithingSends().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
