// The paid track over the real models, the features' install, a crystal pack table and a
// goal-guide screen that records its pointer: the price, the suggested pack, the crystal-spend
// question and the request.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/economy/pass/PassFixture.h"
#include "features/economy/pass/ZhanLingChongZhiPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using P = ZhanLingChongZhiPanel;

// Checks the paid track dialog by setting the crystal balance against the price of 680 and reading
// which of three ways the buy button takes: a question, a pointer to a suggested pack, or a tip
// alone. Balance and packs are set before the dialog opens. Requests are captured and no answer is
// fed in, so the track is never granted here.
class ZhanLingChongZhiPanelTest : public PassTest {
 protected:
  UiObject OpenDialog() {
    UiObject dialog = Open(PANEL_ID::ZhanLingChongZhiPanel);
    RunFrames(1);
    return dialog;
  }
  P* Dialog() const { return ui->GetPanelComponentById<P>(PANEL_ID::ZhanLingChongZhiPanel); }
  // One flag for each pack slot, in table order; an empty slot counts as hidden.
  std::vector<bool> Bars() const {
    std::vector<bool> shown;
    for (const auto& bar : Dialog()->barList) shown.push_back(bar && bar->activeSelf());
    return shown;
  }
  TestConfirmPanel* Question() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
  // Null until the guide screen opens, which may be some frames after the tap.
  RecordingPassGuide* Guide() const {
    return ui->GetPanelComponentById<RecordingPassGuide>(PANEL_ID::MuBiaoGuidePanel);
  }
};

TEST_F(ZhanLingChongZhiPanelTest, CrystalsEqualToThePriceAskTheCrystalSpendQuestionThenBuy) {
  SetLevels(3);
  SetPacks({60, 300});
  models->roleVo->weimianjiejing = kTrackPrice;
  UiObject dialog = OpenDialog();
  EXPECT_EQ(dialog.Find("txtPrice").Text(), "680");
  // A balance equal to the price leaves a shortfall of 0, and the 60 pack is the smallest above
  // it, so a pack is suggested even though the purchase can go ahead.
  EXPECT_EQ(Bars(), (std::vector<bool>{true, false, false, false, false, false}));
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  UiObject question = Shown(kConfirmPanelId);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->request.desc, "是否消耗680位面结晶购买豪华战令？");
  EXPECT_TRUE(Purchases().empty()) << "nothing goes before the question is answered";
  ASSERT_TRUE(question.Find("BtnOK").Click());
  RunFrames(2);
  // 25 is the id of the track's row that the fixture adds to the recharge table.
  EXPECT_EQ(Purchases(), (std::vector<int32_t>{25}));
  EXPECT_FALSE(models->zhanLingModel->pay) << "the track is the server's to grant";
  EXPECT_NE(Dialog(), nullptr) << "the dialog waits for the answer";
  for (const std::string& tip : Tips()) EXPECT_NE(tip, "购买成功");
}

TEST_F(ZhanLingChongZhiPanelTest, AShortfallSuggestsTheSmallestCoveringPackAndPointsAtIt) {
  SetLevels(3);
  SetPacks({60, 300});
  // Leaves 620 crystals, 60 short of 680. A pack must give more than the shortfall, so 60 is
  // passed over and the 300 pack in the second slot is shown.
  models->roleVo->weimianjiejing = kTrackPrice - 60;
  UiObject dialog = OpenDialog();
  EXPECT_EQ(Bars(), (std::vector<bool>{false, true, false, false, false, false})) << "60 does not exceed 60";
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(1);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "位面结晶不足");
  ASSERT_TRUE(RunUntil([&] { return Guide() != nullptr && Guide()->anchor; }));
  // The pointer must rest on the very pack that is shown, not merely on some pack.
  EXPECT_EQ(Guide()->anchor.Get(), Dialog()->barList[1]->transform());
  EXPECT_EQ(Guide()->desc, "点击充值");
  EXPECT_TRUE(Purchases().empty());
  EXPECT_EQ(Question(), nullptr);
}

TEST_F(ZhanLingChongZhiPanelTest, WithoutACoveringPackTheTipIsAll) {
  SetLevels(3);
  SetPacks({60, 300});
  // The shortfall is the full 680, beyond even the 300 pack, so no slot is shown and the guide has
  // nothing to point at.
  models->roleVo->weimianjiejing = 0;
  UiObject dialog = OpenDialog();
  EXPECT_EQ(Bars(), (std::vector<bool>(6, false)));
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  // Gives a guide time to open before its absence is checked.
  RunFrames(30);
  EXPECT_EQ(Tips().back(), "位面结晶不足");
  EXPECT_EQ(Guide(), nullptr);
}

TEST_F(ZhanLingChongZhiPanelTest, TheDialogShowsEveryPaidRewardMerged) {
  SetLevels(3);
  UiObject dialog = OpenDialog();
  // Holds one entry for each visible cell, so rewards left unmerged would show up as extra
  // entries.
  std::vector<std::string> shown;
  for (const auto& cell : Dialog()->dropItems)
    if (DropItem* item = cell.Get(); item && item->gameObject()->activeSelf() && item->dropVo)
      shown.push_back(std::to_string(item->dropVo->itemType) + "|" + std::to_string(item->dropVo->itemNum));
  // Diamonds 0 + 1 + 2 + 3, every row's paid reward.
  EXPECT_EQ(shown, (std::vector<std::string>{"3|6"}));
}

}  // namespace
}  // namespace Veyrun::Testing
