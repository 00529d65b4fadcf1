// The level purchase over the real models, a pass table of 50 levels and the features' install:
// the target's bounds and controls, the previewed rewards, the diamond question and the request.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/PassFixture.h"
#include "features/economy/pass/ZhanLingBuyLevelPanel.h"
#include "framework/ui/PanelId.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;
using P = ZhanLingBuyLevelPanel;

// Exercises the level dialog without a server: requests are captured for PassSends to read, and
// answers are fed in by hand with Respond. Each test sets the table, the pass and, where it
// matters, the diamonds before opening the dialog, then compares the target with what the dialog
// derives from it. The helpers are public because the case lambdas call Slide through a reference
// to this fixture, which protected access would refuse inside a derived test class.
class ZhanLingBuyLevelPanelTest : public PassTest {
 public:
  UiObject OpenDialog() {
    UiObject dialog = Open(PANEL_ID::ZhanLingBuyLevelPanel);
    RunFrames(1);
    return dialog;
  }
  P* Dialog() const { return ui->GetPanelComponentById<P>(PANEL_ID::ZhanLingBuyLevelPanel); }
  // The cost display's amount.
  int64_t Cost() const {
    // Gives -1 when there is no dialog, no cost entry or a cost that is not in diamonds (type 3),
    // so each of these fails a comparison with a real price.
    const CommonNeedResource* need = Dialog() ? Dialog()->commonNeedResource.Get() : nullptr;
    return need && !need->drops.empty() && need->drops[0].itemType == 3 ? need->drops[0].itemNum : -1;
  }
  // The previewed rewards as "type|count", shown cells only.
  std::vector<std::string> Preview() const {
    std::vector<std::string> out;
    for (const auto& cell : Dialog()->dropItems)
      if (DropItem* item = cell.Get(); item && item->gameObject()->activeSelf() && item->dropVo)
        out.push_back(std::to_string(item->dropVo->itemType) + "|" + std::to_string(item->dropVo->itemNum));
    return out;
  }
  TestConfirmPanel* Question() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
  // Stands in for a drag: sets the bar's value and calls its change handler directly.
  void Slide(float at) {
    SelfSlideBar* bar = Dialog()->slideBar.Get();
    bar->nowValue = at;
    bar->OnChanged(bar);
  }
};

// One action on a freshly opened dialog and the state it must leave. `slider` is the position
// after the dialog has set the bar back to match the whole level, not the position the action
// asked for.
struct TargetCase {
  const char* name;
  std::function<void(ZhanLingBuyLevelPanelTest&, UiObject&)> act;
  int32_t target;
  int64_t cost;
  float slider;
};

TEST_F(ZhanLingBuyLevelPanelTest, TheTargetStaysBetweenTheNextLevelAndTheTop) {
  // From level 10 the range is 11 to 50, a span of 39. Sliding to 0.5 gives 11 + 0.5 × 39 = 30.5,
  // cut to 30; the bar then returns to (30 - 11) / 39 = 19/39, and the cost is 20 levels at 100
  // each.
  const TargetCase cases[] = {
      {"on start", [](auto&, UiObject&) {}, 11, 100, 0.0f},
      {"max", [](auto&, UiObject& d) { d.Find("btnMax").Click(); }, 50, 4000, 1.0f},
      {"slider at 0.5: 30.5 truncated", [](auto& t, UiObject&) { t.Slide(0.5f); }, 30, 2000, 19.0f / 39},
      {"minus stops at the next level",
       [](auto&, UiObject& d) {
         // Up to 12, back to 11, and the second minus has no effect.
         d.Find("btnAdd").Click();
         d.Find("btnMinus").Click();
         d.Find("btnMinus").Click();
       },
       11, 100, 0.0f},
      {"add stops at the top",
       [](auto&, UiObject& d) {
         d.Find("btnMax").Click();
         d.Find("btnAdd").Click();
       },
       50, 4000, 1.0f},
  };
  SetLevels(50);
  SetPass(10, false);
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog.Find("txtMin").Text(), "11");
    EXPECT_EQ(dialog.Find("txtMax").Text(), "50");
    c.act(*this, dialog);
    EXPECT_EQ(Dialog()->targetLevel, c.target);
    EXPECT_EQ(dialog.Find("txtNowLevel").Text(), std::to_string(c.target));
    EXPECT_EQ(dialog.Find("txtTargetLevel").Text(), std::to_string(c.target) + "级");
    EXPECT_EQ(dialog.Find("txtBuyLevel").Text(), "购买等级: " + std::to_string(c.target - 10));
    EXPECT_EQ(Cost(), c.cost);
    EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), c.slider);
    // Closed between cases so that the next one opens a new dialog, not one with the last target
    // still in it.
    ui->DestroyInt(PANEL_ID::ZhanLingBuyLevelPanel);
    RunFrames(3);
  }
}

TEST_F(ZhanLingBuyLevelPanelTest, ThePreviewListsPaidRewardsOnlyWithTheTrack) {
  SetLevels(50);
  for (bool pay : {false, true}) {
    SCOPED_TRACE(pay);
    // Set before the dialog opens, so each round builds its preview from the new track state.
    SetPass(10, pay);
    UiObject dialog = OpenDialog();
    dialog.Find("btnAdd").Click();
    // Levels 11 and 12: gold 110 + 120 merged, diamonds 11 + 12 merged.
    EXPECT_EQ(Preview(), pay ? (std::vector<std::string>{"1|230", "3|23"}) : (std::vector<std::string>{"1|230"}));
    ui->DestroyInt(PANEL_ID::ZhanLingBuyLevelPanel);
    RunFrames(3);
  }
}

TEST_F(ZhanLingBuyLevelPanelTest, DiamondsCoveringTheLevelsAskAndOneLessRefuses) {
  struct Case {
    int32_t zuanshi;
    const char* question;
    Sends afterOk;
  };
  // Two taps raise the target from 11 to 13, so three levels cost 300. A balance of 300 is enough;
  // at 299 a dialog still opens, but its OK sends nothing.
  const Case cases[] = {
      {300, "是否花费300钻石购买等级", {{ZhanLingPacket::LEVEL_UP, 3}}},
      {299, "钻石不足", {}},
  };
  SetLevels(50);
  SetPass(10, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zuanshi);
    models->roleVo->zuanshi = c.zuanshi;
    // Drops the previous case's request, which PassSends would otherwise count again.
    sent.clear();
    UiObject dialog = OpenDialog();
    for (int i = 0; i < 2; ++i) dialog.Find("btnAdd").Click();
    ASSERT_TRUE(dialog.Find("btnOK").Click());
    UiObject question = Shown(kConfirmPanelId);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->request.desc, c.question);
    EXPECT_EQ(Question()->request.strTitle, "提示");
    ASSERT_TRUE(question.Find("BtnOK").Click());
    RunFrames(2);
    EXPECT_EQ(PassSends(), c.afterOk);
    EXPECT_EQ(models->zhanLingModel->level, 10) << "the level comes from the server";
    EXPECT_TRUE(Dialog() != nullptr) << "the dialog waits for the answer";
    ui->DestroyInt(PANEL_ID::ZhanLingBuyLevelPanel);
    RunFrames(3);
  }
}

TEST_F(ZhanLingBuyLevelPanelTest, AnUnansweredPurchaseBlocksASecondOneForTenSeconds) {
  SetLevels(50);
  SetPass(10, false);
  models->roleVo->zuanshi = 1000;
  UiObject dialog = OpenDialog();
  // Calls the purchase directly, past the diamond question, so only the block on a second request
  // is under test.
  Dialog()->Buy({});
  ASSERT_TRUE(Dialog()->Waiting());
  Dialog()->Buy({});
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::LEVEL_UP, 1}})) << "one request while the first is open";
  // 540 frames are nine seconds at 60 a second, and the 61 that follow make 601, one frame past
  // ten seconds.
  RunFrames(9 * 60);
  EXPECT_TRUE(Dialog()->Waiting());
  RunFrames(61);
  EXPECT_FALSE(Dialog()->Waiting());
  // Two requests in all: the call made during the wait was dropped, not kept for later.
  Dialog()->Buy({});
  EXPECT_EQ(PassSends().size(), 2u);
}

TEST_F(ZhanLingBuyLevelPanelTest, OnlyAPassStateWithTheLevelsBoughtEndsThePurchase) {
  SetLevels(50);
  SetPass(10, false);
  models->roleVo->zuanshi = 1000;
  OpenDialog();
  Dialog()->Buy({});
  // A push of task progress at the same level is not the answer.
  Respond(PassMessage(10, 40, {}, {}, false));
  RunFrames(2);
  EXPECT_TRUE(Dialog() && Dialog()->Waiting());
  EXPECT_TRUE(Tips().empty());
  // Level 11 is the target that was bought from level 10, so this state ends the wait, shows the
  // single tip and closes the dialog.
  Respond(PassMessage(11, 0, {}, {}, false));
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"购买成功"}));
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ZhanLingBuyLevelPanelTest, OneLevelLeftSitsTheSliderAtItsEnd) {
  SetLevels(50);
  // The lowest and highest targets are both 50, so the range has no span to divide a position by.
  // The bar rests at 1, and any slide still gives 50.
  SetPass(49, false);
  UiObject dialog = OpenDialog();
  EXPECT_EQ(Dialog()->minLevel, 50);
  EXPECT_EQ(Dialog()->maxLevel, 50);
  EXPECT_FLOAT_EQ(Dialog()->slideBar->NowValue(), 1.0f);
  Slide(0.3f);
  EXPECT_EQ(Dialog()->targetLevel, 50);
  EXPECT_EQ(Cost(), 100);
}

TEST_F(ZhanLingBuyLevelPanelTest, AFullPassSendsNothing) {
  SetLevels(50);
  SetPass(50, false);
  // Plenty of diamonds, so a shortage cannot be why nothing is sent.
  models->roleVo->zuanshi = 100000;
  UiObject dialog = OpenDialog();
  EXPECT_FALSE(Dialog()->CanBuy());
  dialog.Find("btnOK").Click();
  dialog.Find("btnMax").Click();
  // Called past the button as well, since the purchase itself must refuse when no level is left.
  Dialog()->Buy({});
  RunFrames(5);
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(PassSends().empty());
  EXPECT_EQ(dialog.Find("txtBuyLevel").Text(), "购买等级: 0");
}

}  // namespace
}  // namespace Veyrun::Testing
