// The item-use dialog: the count chooser of a box key (whole batches of its needItemNum) and of
// a plain item, the use requests, the replacement ticket turned into replacement chances, and the
// rarity frame.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DropVo.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/bag/BagFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kKey = 3001;    // a box key
constexpr int32_t kPlain = 3002;  // a usable item without a box
// A box key used in batches of one.
constexpr int32_t kKeyOfOne = 3004;

// The tests work on the real dialog from outside: item rows are added before Start, OpenDialog
// shows the dialog for one item and the number owned, and buttons or slider then change the count.
// Results are read back from the dialog's texts, from its chooser and from the requests gathered
// in `sent`.
class ItemUsePanelTest : public BagTest {
 protected:
  // The slider moved to `value` (dragged, or let go).
  void Slide(float value, bool released = false) {
    // With no dialog open this yields null, so the ASSERT reports it instead of a null
    // dereference. The ASSERT returns from Slide alone; the calling test goes on.
    SelfSlideBar* slider = Dialog() ? Dialog()->slideBar.Get() : nullptr;
    ASSERT_NE(slider, nullptr);
    // The handlers are called by hand, so the value has to be in place before the call, as it
    // would be after a real drag.
    slider->nowValue = value;
    if (released)
      slider->OnChanged(slider);
    else
      slider->OnChanging(slider);
  }
  // Reads the grey state from the button's tint, since a greyed button still takes taps. A button
  // without a sprite counts as not greyed.
  bool Greyed(const UiObject& dialog) const {
    auto* sprite = dialog.Find("btnUse").get()->GetComponent<Ui::Sprite>();
    return sprite && sprite->color == Engine::Color{0, 0, 0, 1};
  }
};

// One step of a case: a tap of "+" or "-", a slider value, or "use".
struct Step {
  const char* action;
  // Matters for "slide" alone; for the taps it just appears in the trace.
  float value = 0;
  // Compared after each step whatever the action, so a new step has to give it.
  const char* shown = nullptr;  // txtUseNum after the step
};

// The largest usable count is the owned number cut down to whole batches, and the dialog opens
// with that count chosen: 25 keys in batches of 10 give 20, 7 keys give 0, 7 plain items give 7.
// The slider then stands for a fraction of that maximum.
TEST_F(ItemUsePanelTest, TheCountChooserFollowsTheBatchRuleTheSliderAndTheButtons) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t owned;
    // The expected chooser.maxNum and chooser.singleAddNum: the top of the range and what one tap
    // adds or takes away.
    int32_t maxNum, step;
    const char* start;
    std::vector<Step> steps;
  };
  // The arguments are id, tab, rarity, usable, needItemNum and whether the item is a box key.
  AddItem(kKey, 1, 1, true, 10, true);
  AddItem(kPlain, 1, 1, true, 0, false);
  // The steps of a case build on each other. In "plain 7" the slide to 0.3 leaves 2, so "+" gives
  // 3 and "-" gives 2 again. Both ends hold: "+" at 20 keys stays at 20, and "-" at 0 stays at 0.
  const Case cases[] = {
      {"key 25 of 10", kKey, 25, 20, 10, "20", {{"+", 0, "20"}, {"-", 0, "10"}, {"-", 0, "0"}, {"-", 0, "0"}}},
      // 0.5 × 20 = 10; 0.7 × 20 = 14 cut down to the batch 10; 0.99 × 20 = 19.8 → 20.
      {"key slider", kKey, 25, 20, 10, "20", {{"slide", 0.5f, "10"}, {"slide", 0.7f, "10"}, {"slide", 0.99f, "20"}}},
      {"key short", kKey, 7, 0, 10, "0", {{"+", 0, "0"}, {"-", 0, "0"}}},
      // 3.5 → 4 and 2.1 → 2; 5 × 0.5 = 2.5 → 2 and 5 × 0.9 = 4.5 → 4 (halves to the even neighbour).
      {"plain 7", kPlain, 7, 7, 1, "7", {{"slide", 0.5f, "4"}, {"slide", 0.3f, "2"}, {"+", 0, "3"}, {"-", 0, "2"}}},
      {"plain 5", kPlain, 5, 5, 1, "5", {{"slide", 0.5f, "2"}, {"slide", 0.9f, "4"}}},
      {"ticket none", kTicket, 0, 0, 1, "0", {{"+", 0, "0"}}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject dialog = OpenDialog(c.item, c.owned);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(dialog.Find("txtNum").Text(), std::to_string(c.owned));
    EXPECT_EQ(Dialog()->chooser.maxNum, c.maxNum);
    EXPECT_EQ(Dialog()->chooser.singleAddNum, c.step);
    EXPECT_EQ(dialog.Find("txtUseNum").Text(), c.start);
    // This holds for a maximum of 0 too, where the count shown is 0 although the slider is at its
    // right end.
    EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), 1) << "the slider starts at its right end";
    EXPECT_EQ(Greyed(dialog), c.maxNum == 0);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.action) + " " + std::to_string(step.value));
      // The action is a C string, so it is wrapped before comparing; a bare == would compare
      // pointers.
      if (std::string(step.action) == "slide") {
        Slide(step.value);
        // The count snaps but the slider does not: at 0.7 of 20 keys the text reads 10, which
        // would be 0.5, and the slider stays at 0.7.
        EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), step.value) << "the slider is not moved by its handler";
      } else {
        ASSERT_TRUE(dialog.Find(std::string(step.action) == "+" ? "btnAdd" : "btnMinus").Click());
        RunFrames(1);
        const auto& chooser = Dialog()->chooser;
        // After a tap the slider follows the count: 10 of 20 gives 0.5. The cast comes before the
        // division, as integers would give 0. A maximum of 0 cannot divide, so there the slider
        // takes the count itself and drops from 1 to 0 on the first tap.
        const float expected =
            chooser.maxNum < 1 ? static_cast<float>(chooser.count) : static_cast<float>(chooser.count) / chooser.maxNum;
        EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), expected);
      }
      EXPECT_EQ(dialog.Find("txtUseNum").Text(), step.shown);
    }
    // The dialog is still open after the steps, so it is closed here and given frames to go before
    // the next case opens its own.
    ui->ClearAllPanel();
    RunFrames(30);
  }
  // Changing the count is purely local: no case may have sent a request.
  EXPECT_TRUE(sent.empty());
}

// The request's num counts batches for a box key and single items otherwise. One "-" on 20 keys
// leaves 10, sent as num 1; two on 7 plain items leave 5, sent as num 5.
TEST_F(ItemUsePanelTest, UsingSendsTheBagRequestInBatchesOrItemsAndCloses) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t owned;
    std::vector<const char*> taps;
    int32_t operate, num;
  };
  AddItem(kKey, 1, 1, true, 10, true);
  AddItem(kPlain, 1, 1, true, 0, false);
  AddItem(kKeyOfOne, 1, 1, true, 1, true);
  // The last case keeps the operation apart from the batch size: with batches of one, 3 keys are 3
  // batches, yet the request is still UseBoxItem.
  const Case cases[] = {
      {"20 keys are two batches", kKey, 25, {}, PackagePacket::UseBoxItem, 2},
      {"10 keys are one batch", kKey, 25, {"btnMinus"}, PackagePacket::UseBoxItem, 1},
      {"plain items one by one", kPlain, 7, {"btnMinus", "btnMinus"}, PackagePacket::USE, 5},
      {"a single item", kPlain, 1, {}, PackagePacket::USE, 1},
      {"a batch size of one is a box key", kKeyOfOne, 3, {}, PackagePacket::UseBoxItem, 3},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // `sent` gathers over the whole test, and the check below expects exactly one request for this
    // case.
    sent.clear();
    UiObject dialog = OpenDialog(c.item, c.owned);
    for (const char* tap : c.taps) ASSERT_TRUE(dialog.Find(tap).Click());
    ASSERT_TRUE(dialog.Find("btnUse").Click());
    RunFrames(5);
    const auto uses = Sent(Opcodes::REQUEST_PACKAGE);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].value("recordId", 0), c.item);
    EXPECT_EQ(uses[0].value("operate", 0), c.operate);
    EXPECT_EQ(uses[0].value("num", 0), c.num);
    EXPECT_EQ(Dialog(), nullptr) << "the dialog closes itself";
    RunFrames(30);
  }
}

// The three cases reach a count of 0 in different ways: 9 keys are less than one batch of 10, no
// ticket is owned, and 1 item minus 1 leaves none.
TEST_F(ItemUsePanelTest, TooSmallACountShowsTheTipSendsNothingAndStaysOpen) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t owned;
    std::vector<const char*> taps;
  };
  AddItem(kKey, 1, 1, true, 10, true);
  AddItem(kPlain, 1, 1, true);
  AddItem(kTicket, 1, 3, true);
  const Case cases[] = {
      {"keys short of a batch", kKey, 9, {}},
      {"no ticket", kTicket, 0, {}},
      {"minus to 0", kPlain, 1, {"btnMinus"}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject dialog = OpenDialog(c.item, c.owned);
    for (const char* tap : c.taps) ASSERT_TRUE(dialog.Find(tap).Click());
    // Tips from earlier cases may still be listed, so the check is on one more tip and not on a
    // total.
    const size_t tips = Tips().size();
    ASSERT_TRUE(dialog.Find("btnUse").Click()) << "a greyed button still takes taps";
    RunFrames(2);
    ASSERT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), "使用道具数量不足");
    EXPECT_NE(Dialog(), nullptr);
    ui->ClearAllPanel();
    RunFrames(30);
  }
  EXPECT_TRUE(sent.empty());
}

// From 5 tickets two taps on "-" leave 3. No server answer is fed in before the tip is checked, so
// the tip comes from the use itself.
TEST_F(ItemUsePanelTest, UsingThreeReplacementTicketsAddsThreeChancesWithTheTipAtOnce) {
  AddItem(kTicket, 1, 3, true);
  Start();
  FillBag({{kTicket, 5}});
  UiObject dialog = OpenDialog(kTicket);
  ASSERT_TRUE(dialog.Find("btnMinus").Click());
  ASSERT_TRUE(dialog.Find("btnMinus").Click());
  EXPECT_EQ(dialog.Find("txtUseNum").Text(), "3");
  ASSERT_TRUE(dialog.Find("btnUse").Click());
  RunFrames(2);
  const auto draws = Sent(Opcodes::REQUEST_CHOUJIANG);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].value("id", 0), 1);
  EXPECT_EQ(draws[0].value("operate", 0), ChouJiangHeroPacket::UseTiHuanQuan);
  EXPECT_EQ(draws[0].value("num", 0), 3);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_PACKAGE).empty()) << "the ticket does not go through the bag request";
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "获得3次召唤替换次数");
  EXPECT_EQ(Dialog(), nullptr);
}

// Rarities 0 to 3 map to the sprites XIANGQING_15 to XIANGQING_18, that is 15 plus the rarity.
// Values on either side, 4 and -1, select no frame.
TEST_F(ItemUsePanelTest, TheFrameFollowsTheRarityAndAnotherRarityLeavesItAsAuthored) {
  struct Case {
    int32_t color;
    std::string frame;
  };
  const Case cases[] = {
      {0, "XIANGQING_15"}, {1, "XIANGQING_16"}, {2, "XIANGQING_17"}, {3, "XIANGQING_18"}, {4, ""}, {-1, ""}};
  // The id carries the rarity, so the six rows get distinct ids from 3999 to 4004.
  for (const Case& c : cases) AddItem(4000 + c.color, 1, c.color, true);
  textures = {"PicRes/itemIcon/i4000.tex"};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    UiObject dialog = OpenDialog(4000 + c.color, 2);
    EXPECT_EQ(dialog.Find("imgColor").SpriteName(), c.frame);
    EXPECT_EQ(dialog.Find("txtName").Text(), "道具" + std::to_string(4000 + c.color));
    EXPECT_EQ(dialog.Find("txtDesc").Text(), "说明" + std::to_string(4000 + c.color));
    // Rarity 0 is the one whose icon texture was registered above. The icon arrives some frames
    // after the dialog, hence the wait.
    if (c.color == 0) {
      ASSERT_TRUE(RunUntil([&] { return Dialog() && !Dialog()->imgIcon->mainTexture.empty(); }));
      EXPECT_EQ(Dialog()->imgIcon->mainTexture, "PicRes/itemIcon/i4000");
    }
    ui->ClearAllPanel();
    RunFrames(30);
  }
}

// A batch size of 0 cannot divide the owned number, so the key falls back to steps of one: 4
// owned, one "-", and 3 go out as a plain USE, not as UseBoxItem.
TEST_F(ItemUsePanelTest, ABoxKeyWithoutBatchSizeIsUsedOneByOneAndLogged) {
  AddItem(kKey, 1, 1, true, 0, true);
  Start();
  UiObject dialog = OpenDialog(kKey, 4);
  EXPECT_TRUE(log->Contains("needItemNum 0"));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->chooser.maxNum, 4);
  EXPECT_EQ(Dialog()->chooser.singleAddNum, 1);
  ASSERT_TRUE(dialog.Find("btnMinus").Click());
  ASSERT_TRUE(dialog.Find("btnUse").Click());
  RunFrames(2);
  const auto uses = Sent(Opcodes::REQUEST_PACKAGE);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].value("operate", 0), PackagePacket::USE);
  EXPECT_EQ(uses[0].value("num", 0), 3);
}

TEST_F(ItemUsePanelTest, AnItemWhoseRewardTextDoesNotParseIsStillUsedOneByOne) {
  // A box reward that names no count: the item is read without it, so it is no box key.
  StaticItemVo& row = AddItem(kPlain, 1, 1, true, 10);
  // The row is edited in place before Start. `rewards` is the parsed form of `itemReward`, so it
  // is rebuilt from the new text to keep the two in step.
  row.itemReward = "13|7|many";
  row.rewards = DropVo::GetList(row.itemReward);
  Start();
  UiObject dialog = OpenDialog(kPlain, 3);
  ASSERT_NE(Dialog(), nullptr);
  // needItemNum is 10 here, so under the batch rule 3 items would give a maximum of 0 and the use
  // below would send nothing.
  EXPECT_EQ(Dialog()->chooser.maxNum, 3);
  ASSERT_TRUE(dialog.Find("btnUse").Click());
  RunFrames(2);
  const auto uses = Sent(Opcodes::REQUEST_PACKAGE);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].value("operate", 0), PackagePacket::USE);
  EXPECT_EQ(uses[0].value("num", 0), 3);
}

}  // namespace
}  // namespace Veyrun::Testing
