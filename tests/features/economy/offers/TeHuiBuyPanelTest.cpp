// The purchase dialog of a discount pack: the item with its rarity frame, the price line, the
// count chooser bounded by what remains of the limit (shown only), and Buy asking the crystal
// spend's question, closing at once, and sending the pack id alone.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/ResourceType.h"
#include "features/economy/offers/DiscountPacksFixture.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {
namespace {

// Each test adds its packs and purchases first, then calls Start, and reaches the dialog as a
// player does, by tapping a cell in the list. The count is followed through the shown text, the
// chooser's limit and the slider's position. A purchase is judged by the packets sent, which must
// stay empty until the confirm is accepted.
class TeHuiBuyPanelTest : public DiscountPacksTest {
 protected:
  // Taps the pack's cell on tab 1 and waits for the dialog.
  UiObject OpenDialog(int32_t packId) {
    OpenAt(1);
    UiObject cell = Cell(packId);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a helper that returns one. A failed tap is recorded and the caller gets whatever Shown
    // returned.
    EXPECT_TRUE(cell.Click());
    UiObject dialog = Shown(PANEL_ID::TeHuiBuyPanel);
    RunFrames(1);
    return dialog;
  }
  // The count shown after each tap of `button`.
  std::vector<std::string> Taps(const UiObject& dialog, const char* button, int times) {
    // Each step is kept, not just the last, so that a count that stops at its limit or turns back
    // at zero can be seen.
    std::vector<std::string> shown;
    for (int i = 0; i < times; ++i) {
      EXPECT_TRUE(dialog.Find(button).Click());
      RunFrames(1);
      shown.push_back(dialog.Find("txtBuyNum").Text());
    }
    return shown;
  }
};

TEST_F(TeHuiBuyPanelTest, ShowsThePacksItemFrameAndPriceWithTheCountAtOne) {
  struct Case {
    int32_t color;
    std::string frame;
  };
  // The frame number is 15 plus the colour: colour 0 gives XIANGQING_15 and colour 3 gives
  // XIANGQING_18.
  const Case cases[] = {{0, "XIANGQING_15"}, {1, "XIANGQING_16"}, {2, "XIANGQING_17"}, {3, "XIANGQING_18"}};
  int32_t id = 0;
  for (const Case& c : cases) {
    // The item id carries the colour, 2000 to 2003, and the expected name and description carry
    // the id. A dialog showing another pack's item would fail on its text as well as its frame.
    AddItem(2000 + c.color, c.color);
    AddPack(++id, kDay, 60, 5, 1, 2000 + c.color);
  }
  Start();
  // Starts the ids over so that the second loop opens packs 1 to 4 in the order they were added.
  id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    UiObject dialog = OpenDialog(++id);
    EXPECT_EQ(dialog.Find("txtName").Text(), "道具" + std::to_string(2000 + c.color));
    EXPECT_EQ(dialog.Find("txtDesc").Text(), "说明" + std::to_string(2000 + c.color));
    EXPECT_EQ(dialog.Find("imgColor").SpriteName(), c.frame);
    EXPECT_EQ(dialog.Find("txtBuyNum").Text(), "1");
    EXPECT_FALSE(dialog.Find("groupWhenBigOne").Active());
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_NE(Dialog()->needResource.Get(), nullptr);
    // The price line holds one cost, the 60 crystals of the pack.
    ASSERT_EQ(Dialog()->needResource->drops.size(), 1u);
    EXPECT_EQ(Dialog()->needResource->drops[0].itemType, ResourceType::DROP_WEIMIANJIEJING);
    EXPECT_EQ(Dialog()->needResource->drops[0].itemNum, 60);
    // The dialog and the list are cleared and given time to go, so the next case cannot read the
    // previous dialog.
    ui->ClearAllPanel();
    RunFrames(60);
  }
}

TEST_F(TeHuiBuyPanelTest, PlusStopsAtWhatRemainsAndMinusGoesFromOneToZeroAndBackToOne) {
  AddPack(5, kDay, 60, 5);
  // The list holds a pack's id once per purchase, so two entries leave 5 - 2 = 3.
  models->payModel->everyDayCZPayIds = {5, 5};  // 3 of 5 remain
  Start();
  UiObject dialog = OpenDialog(5);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->chooser.maxNum, 3);
  EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), 1) << "the slider starts at its right end";
  // The third tap finds the count at its limit of 3 and leaves it there.
  EXPECT_EQ(Taps(dialog, "btnAdd", 3), (std::vector<std::string>{"2", "3", "3"}));
  EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), 1);
  // From 3 the taps give 2, 1 and 0, and the next tap at 0 goes up to 1 again. The slider then
  // follows the count: 1 of 3 is a third.
  EXPECT_EQ(Taps(dialog, "btnMinus", 4), (std::vector<std::string>{"2", "1", "0", "1"}));
  EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), 1.0f / 3);
}

TEST_F(TeHuiBuyPanelTest, TheSliderSetsTheCountRoundedHalfToEven) {
  AddPack(5, kDay, 60, 5);
  models->payModel->everyDayCZPayIds = {5, 5};  // 3 remain
  Start();
  UiObject dialog = OpenDialog(5);
  ASSERT_NE(Dialog(), nullptr);
  SelfSlideBar* slider = Dialog()->slideBar.Get();
  ASSERT_NE(slider, nullptr);
  struct Case {
    float value;
    bool released;
    const char* shown;
  };
  // 0.5 × 3 = 1.5 rounds to 2; 2.5 would round to 2 as well, 0.3 × 3 = 0.9 to 1.
  for (const Case& c : {Case{0.5f, false, "2"}, Case{0.3f, true, "1"}, Case{0, false, "0"}}) {
    SCOPED_TRACE(c.value);
    // The value is set directly and the handler called by hand, so the test does not depend on
    // pointer input. Both the handler for a drag under way and the one for its release must set
    // the count.
    slider->nowValue = c.value;
    if (c.released)
      slider->OnChanged(slider);
    else
      slider->OnChanging(slider);
    EXPECT_EQ(dialog.Find("txtBuyNum").Text(), c.shown);
    EXPECT_FLOAT_EQ(slider->NowValue(), c.value) << "the slider is not moved by its own handler";
  }
}

TEST_F(TeHuiBuyPanelTest, AnUnlimitedPackCountsUpToNineThousandNineHundredNinetyNineLessThePurchases) {
  AddPack(5, kDay, 60, 0);
  models->payModel->everyDayCZPayIds = {5};
  Start();
  OpenDialog(5);
  ASSERT_NE(Dialog(), nullptr);
  // A limit of 0 is counted as 9999, and the one purchase is taken off: 9999 - 1 = 9998.
  EXPECT_EQ(Dialog()->chooser.maxNum, 9998);
}

TEST_F(TeHuiBuyPanelTest, BuyAsksTheSpendsQuestionClosesAtOnceAndSendsOnlyThePackId) {
  AddPack(5, kDay, 60, 5);
  Start();
  UiObject dialog = OpenDialog(5);
  // Raises the count to 3 before buying. The question below still names 60 crystals and not 180,
  // and the packet carries no count.
  Taps(dialog, "btnAdd", 2);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  UiObject confirm = Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "是否消耗60位面结晶购买礼包5？");
  EXPECT_EQ(Confirm()->request.strTitle, "提示");
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel); })) << "closed without waiting";
  // The dialog is already closed but nothing may be sent until the question is answered with OK.
  EXPECT_TRUE(Purchases().empty());
  ASSERT_TRUE(confirm.Find("BtnOK").Click());
  RunFrames(1);
  ASSERT_EQ(Purchases().size(), 1u);
  Json packet = Purchases()[0];
  // The fallback of -1 makes a packet without an id fail here with a clear value.
  EXPECT_EQ(packet.value("id", -1), 5);
  EXPECT_FALSE(packet.contains("num")) << "the count is shown only";
}

TEST_F(TeHuiBuyPanelTest, TheCloseButtonClosesTheDialogSendingNothing) {
  AddPack(5, kDay, 60, 5);
  Start();
  UiObject dialog = OpenDialog(5);
  ASSERT_TRUE(dialog.Find("btnClose").Click());
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TeHuiBuyPanel); }));
  // Closing must not lead to the spend's question either.
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  EXPECT_TRUE(Purchases().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
