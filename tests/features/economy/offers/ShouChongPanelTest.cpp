// The first-charge screen (443) with its backdrop scene: its three states by the recharge model,
// the way to the recharge screen, a claim that waits for the server, the reward hero's codex page.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/economy/offers/OffersFixture.h"
#include "features/economy/offers/ShouChongPanel.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using P = ShouChongPanel;

// Checks the screen through its buttons, reward cells and the requests it sends, while pay answers
// move it between its states. An answer may come before the screen is opened, to set the starting
// state, or while it is open, to check the redraw. Claims are judged by the list of sent requests,
// and the codex by a recording panel in its place. The suite runs once for each value of its bool
// parameter, named Sync and Async.
class ShouChongPanelTest : public OffersTest {
 protected:
  UiObject OpenScreen() {
    UiObject screen = Open(PANEL_ID::ShouChongPanel);
    RunFrames(1);
    return screen;
  }
  // Asked of the ui on each call, so it is null once the screen has closed; the backdrop test
  // relies on this.
  P* Panel() const { return ui->GetPanelComponentById<P>(PANEL_ID::ShouChongPanel); }
};

INSTANTIATE_TEST_SUITE_P(Loaders, ShouChongPanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(ShouChongPanelTest, EachRechargeAnswerRedrawsTheButtonsForTheState) {
  // rmb and claimed go into the answer; go and claim are whether btnChongZhi and btnLingQu must
  // then be visible.
  struct Case {
    const char* name;
    int32_t rmb;
    bool claimed;
    bool go;
    bool claim;
  };
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen.Find("btnChongZhi").Active()) << "nothing recharged before any answer";
  EXPECT_FALSE(screen.Find("btnLingQu").Active());
  // The rows run on one open screen, so each also checks the change from the row before: the claim
  // button, then neither, then the go button. In the last row the claimed flag is set but rmb is
  // 0, and the amount decides: the go button stays.
  for (const Case& c : std::vector<Case>{{"recharged, unclaimed", 1, false, false, true},
                                         {"recharged and claimed", 30, true, false, false},
                                         {"nothing recharged", 0, false, true, false},
                                         {"claimed with nothing recharged", 0, true, true, false}}) {
    SCOPED_TRACE(c.name);
    RespondPay({{"rmb", c.rmb}, {"rewardShouChong", c.claimed}});
    RunFrames(1);
    EXPECT_EQ(screen.Find("btnChongZhi").Active(), c.go);
    EXPECT_EQ(screen.Find("btnLingQu").Active(), c.claim);
  }
}

TEST_P(ShouChongPanelTest, TheRewardCellsShowTheFirstRowsRewards) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  P* panel = Panel();
  // The screen has four cells and the first row has two rewards, so the last two cells must be
  // hidden and not left empty on view.
  ASSERT_EQ(panel->dropItems.size(), 4u);
  EXPECT_TRUE(screen.Find("dropItems/DropItem0").Active());
  EXPECT_TRUE(screen.Find("dropItems/DropItem1").Active());
  EXPECT_FALSE(screen.Find("dropItems/DropItem2").Active());
  EXPECT_FALSE(screen.Find("dropItems/DropItem3").Active());
}

TEST_P(ShouChongPanelTest, TheGoButtonOpensTheRechargeScreenOnLayerOneAtItsFirstTab) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen.Find("btnChongZhi").Click());
  ASSERT_TRUE(Shown(PANEL_ID::ChongZhiPanel));
  ChongZhiPanel* recharge = ui->GetPanelComponentById<ChongZhiPanel>(PANEL_ID::ChongZhiPanel);
  ASSERT_NE(recharge, nullptr);
  EXPECT_EQ(recharge->nowIndex, 1);
  EXPECT_EQ(recharge->nowLayer, 1);
}

TEST_P(ShouChongPanelTest, AClaimWaitsForTheServerAndASecondTapAsksAgain) {
  // Recharged but not claimed, the one state in which btnLingQu is shown.
  RespondPay({{"rmb", 6}, {"rewardShouChong", false}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen.Find("btnLingQu").Click());
  RunFrames(1);
  // One tap sends one request. Nothing has been answered yet, so the screen must not act as if the
  // claim had succeeded.
  EXPECT_EQ(ShouChongSends(), std::vector<std::string>{"1:0"});
  EXPECT_TRUE(screen.Find("btnLingQu").Active()) << "the button stays until the answer";
  // The server refuses the duplicate; the client does not guard it.
  ASSERT_TRUE(screen.Find("btnLingQu").Click());
  RunFrames(1);
  EXPECT_EQ(ShouChongSends(), (std::vector<std::string>{"1:0", "1:0"}));
  // This answer leaves rmb out, and the earlier 6 must be kept. If it fell back to 0, btnChongZhi
  // would show again and the last check would fail.
  RespondPay({{"rewardShouChong", true}});
  RunFrames(1);
  EXPECT_FALSE(screen.Find("btnLingQu").Active());
  EXPECT_FALSE(screen.Find("btnChongZhi").Active());
}

TEST_P(ShouChongPanelTest, TheInfoButtonOpensTheRewardHerosCodexPageOnTheScreensLayer) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen.Find("btnInfo").Click());
  ASSERT_TRUE(Shown(PANEL_ID::HuoBanTuJianPanel));
  auto* codex = ui->GetPanelComponentById<RecordingCodex>(PANEL_ID::HuoBanTuJianPanel);
  ASSERT_NE(codex, nullptr);
  EXPECT_EQ(codex->heroes, std::vector<int32_t>{kHero});
  EXPECT_FALSE(codex->withClose);
  EXPECT_FALSE(codex->guide);
  // Compared with the layer of the open screen and not with a fixed number, so the check holds on
  // whichever layer the screen was opened.
  EXPECT_EQ(codex->nowLayer, Panel()->nowLayer);
}

TEST_P(ShouChongPanelTest, TheBackdropSceneLivesExactlyAsLongAsTheScreen) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  // The scene may come some frames after the screen, so it is waited for. Without this the final
  // check could pass on a scene that never came.
  ASSERT_TRUE(RunUntil([] { return Scene(Scenes::ShouChongScene) != nullptr; }));
  ClosePanel(Panel());
  ASSERT_TRUE(RunUntil([this] { return Panel() == nullptr; }));
  RunFrames(2);
  EXPECT_EQ(Scene(Scenes::ShouChongScene), nullptr);
}

TEST_P(ShouChongPanelTest, AnEmptyFirstChargeTableIsLoggedAndShowsNoReward) {
  // Replaced before the screen opens, so the first drawing already meets the empty table.
  tables->staticShouChongPool = std::make_shared<StaticShouChongPool>();
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(log->Count("ShouChongPanel: Config/ShouChong has no row; no reward is shown"), 1u);
  EXPECT_FALSE(screen.Find("dropItems/DropItem0").Active());
  // The buttons depend on the recharge state alone and must work without a reward row.
  EXPECT_TRUE(screen.Find("btnChongZhi").Active());
  // Without a row there is no reward hero, so the tap is taken but no codex page opens.
  ASSERT_TRUE(screen.Find("btnInfo").Click());
  RunFrames(3);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::HuoBanTuJianPanel), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
