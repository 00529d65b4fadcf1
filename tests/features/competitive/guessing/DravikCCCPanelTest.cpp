// The event's hub and preview: what each 1142 and 1001 switches, the refusals, the requests and
// the countdowns against the server clock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/competitive/guessing/DravikCCCFixture.h"
#include "features/competitive/guessing/DravikCCCPanel.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/economy/shop/SingleShopRows.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// Drives the hub and the preview through server messages and button clicks, then reads labels,
// markers, tips, requests and open panels. A test normally starts the client, feeds it an event
// message, opens the screen and changes coins, messages or the clock from there. SetUp makes 10
// the smallest stake, which is the amount the enter button measures coins against. Times are in
// milliseconds on the server clock held by DataPool, so a test moves time by setting that clock.
class DravikCCCPanelTest : public DravikCCCTest {
 protected:
  void SetUp() override {
    DravikCCCTest::SetUp();
    SetStakes({{1, 10}, {1, 20}});
  }
  // Counts matching lines, not matches: each comparison adds 0 or 1, so a line holding the
  // fragment twice still counts once.
  size_t LinesWith(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& line : log->Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
  }
};

constexpr int64_t kHour = 3600 * 1000;

TEST_F(DravikCCCPanelTest, TheShopDotShowsFromOneHundredHappyCoinsAndFollowsEveryRoleMessage) {
  Start();
  RespondEvent();
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  struct Case {
    int64_t huanlebi;
    bool dot;
  };
  // The expected state flips with every row, so a dot that ignored one role message would fail the
  // next check. 100 and 99 sit on either side of the limit.
  for (const Case& c : {Case{100, true}, Case{99, false}, Case{250, true}, Case{0, false}}) {
    RespondRole({{"a8", c.huanlebi}});
    RunFrames(1);
    EXPECT_EQ(hub.Find("btnShop/ptShop").Active(), c.dot) << c.huanlebi;
  }
}

TEST_F(DravikCCCPanelTest, CoinsCoveringTheMinimumStakeOpenTheBetOneLessGivesTheTip) {
  Start();
  RespondEvent();
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  // Written straight into the model without a role message, so the button has to read the coins at
  // the moment of the click. 9 is one below the smallest stake of 10.
  models->roleVo->ccbi = 9;
  ASSERT_TRUE(hub.Find("btnEnter").Click());
  RunFrames(3);
  // Comparing the whole list also proves that one click gives exactly one tip.
  EXPECT_EQ(Tips(), std::vector<std::string>{"猜猜币不足，请领取猜猜币或明天再来。"});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel));
  models->roleVo->ccbi = 10;
  ASSERT_TRUE(hub.Find("btnEnter").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel); }));
}

TEST_F(DravikCCCPanelTest, RefillsOpenUntilTheTenthOfTheDay) {
  Start();
  // a7 is the number of refills used today, shown against the limit of 10. The ninth still leaves
  // one, so the button opens the refill panel.
  RespondEvent({{"a7", 9}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  EXPECT_EQ(hub.Find("txtLingQu").Text(), "9/10");
  ASSERT_TRUE(hub.Find("btnCCCBuChong").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel); }));
  // The refill panel has to be gone first; otherwise the last check of this test would see the
  // panel opened by the first click.
  ui->DestroyInt(PANEL_ID::DravikCCCBuChongPanel);
  RunFrames(40);
  RespondEvent({{"a7", 10}});
  RunFrames(1);
  EXPECT_EQ(hub.Find("txtLingQu").Text(), "10/10");
  ASSERT_TRUE(hub.Find("btnCCCBuChong").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"今日补充次数已耗尽，请明日再来。"});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel));
}

TEST_F(DravikCCCPanelTest, TheClaimSendsOperateOneAndTheNextEventMessageSwitchesToTheClaimedMarker) {
  Start();
  // a4 at 0 means not claimed yet: the claim button shows, and both the claimed marker and the
  // refill button stay hidden.
  RespondEvent({{"a4", 0}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  EXPECT_TRUE(hub.Find("btnLingQu").Active());
  EXPECT_FALSE(hub.Find("btnYiLingQu").Active());
  EXPECT_FALSE(hub.Find("btnCCCBuChong").Active());
  ASSERT_TRUE(hub.Find("btnLingQu").Click());
  // The click sends exactly one request, with operate 1 and the betting fields camp and num left
  // at 0.
  const std::vector<nlohmann::json> claims = Sent(Opcodes::REQUEST_CAICAI);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["operate"], 1);
  EXPECT_EQ(claims[0]["camp"], 0);
  EXPECT_EQ(claims[0]["num"], 0);
  // The buttons switch on this message. It carries 100 where other tests send 1, so the marker
  // does not depend on a4 being exactly 1.
  RespondEvent({{"a4", 100}});
  RunFrames(1);
  EXPECT_FALSE(hub.Find("btnLingQu").Active());
  EXPECT_TRUE(hub.Find("btnYiLingQu").Active());
  EXPECT_TRUE(hub.Find("btnCCCBuChong").Active());
}

TEST_F(DravikCCCPanelTest, TheShopOpensAsTheHappyCoinShop) {
  // The shop is opened from its real prefab here, and its bar has a prefab of its own, so both are
  // registered before the start.
  UsePrefab(PathOf(PANEL_ID::SingleShopPanel));
  UsePrefab(SingleShopBar::kPrefabPath);
  Start();
  RespondEvent();
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  ASSERT_TRUE(hub.Find("btnShop").Click());
  // Has to be an ASSERT, because the panel found by id is dereferenced right after it.
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::SingleShopPanel); }));
  RunFrames(2);
  auto* shop = ui->GetPanelByIntId(PANEL_ID::SingleShopPanel)->GetComponent<SingleShopPanel>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->nowType, 10);
}

TEST_F(DravikCCCPanelTest, TheInfoButtonOpensTheRulesPageAndThePreviewsButtonClosesIt) {
  Start();
  // The start lies an hour ahead because the preview closes itself once a2 has passed, which would
  // hide what the button does.
  RespondEvent({{"a2", DataPool::instance->GetServerTime() + kHour}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  ASSERT_TRUE(hub.Find("btnInfo").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::DravikCCCRulePanel); }));
  UiObject preview = Open(PANEL_ID::DravikCCCPrePanel);
  ASSERT_TRUE(preview.Find("btnOK").Click());
  // No frame runs in between, so the panel must count as closed as soon as the click returns.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCPrePanel));
}

TEST_F(DravikCCCPanelTest, TheCountdownStopsAtZeroAfterTheEndAndTheHubStaysUsable) {
  const int64_t now = 1'800'000'000'000;
  Start();
  DataPool::instance->SetServerTime(now);
  // The end is 25 h, 61 s and 500 ms away. The half second is dropped, which gives 25:01:01, and
  // it leaves some room before the text would change to the next second.
  RespondEvent({{"a2", now - kHour}, {"a3", now + 25 * kHour + 61 * 1000 + 500}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  // Hours run past 24.
  EXPECT_EQ(hub.Find("txtCountDown").Text(), "25:01:01");
  // One hour later than the 25th, so the end is already past and the remaining time is negative;
  // the label must stay at zero.
  DataPool::instance->SetServerTime(now + 26 * kHour);
  RunFrames(1);
  EXPECT_EQ(hub.Find("txtCountDown").Text(), "00:00:00");
  // Exactly the smallest stake, so the bet opens on coins alone even though the countdown has run
  // out.
  models->roleVo->ccbi = 10;
  ASSERT_TRUE(hub.Find("btnEnter").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel); }));
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCPanel));
}

TEST_F(DravikCCCPanelTest, ThePreviewShowsZeroAtTheStartAndClosesWithinAFrameOnceItPasses) {
  const int64_t start = 1'800'000'000'000;
  Start();
  DataPool::instance->SetServerTime(start - 2 * kHour);
  // a1 is already past, a2 is the start that the preview counts down to, and a3 is the end of the
  // event.
  RespondEvent({{"a1", start - 3 * kHour}, {"a2", start}, {"a3", start + kHour}});
  UiObject preview = Open(PANEL_ID::DravikCCCPrePanel);
  // Two hours were left when the clock was set; the label counts whole seconds and already stands
  // just below 02:00:00.
  EXPECT_EQ(preview.Find("txtCountDown").Text(), "01:59:59");
  auto* panel = preview.get()->GetComponent<DravikCCCPrePanel>();
  DataPool::instance->SetServerTime(start);
  // Called directly so that the panel is tested on the exact millisecond. At start it shows zero
  // and stays open; at start + 1 it closes.
  panel->OnFrame();
  EXPECT_EQ(preview.Find("txtCountDown").Text(), "00:00:00");
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCPrePanel));
  DataPool::instance->SetServerTime(start + 1);
  RunFrames(1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCPrePanel));
  // It never opens the hub itself.
  RunFrames(30);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCPanel));
}

TEST_F(DravikCCCPanelTest, WithoutTheEventStateOrAStakeRowTheBetIsRefusedWithTheCoinsTipLoggedOnce) {
  struct Case {
    const char* name;
    bool event;
    bool stakes;
    const char* logged;
  };
  Start();
  // The order matters: the first case needs a client that has had no event message, and the second
  // both sends one and empties the stake table, which nothing refills.
  for (const Case& c : {Case{"no 1142", false, true, "no response 1142 yet"},
                        Case{"empty stake table", true, false, "Config/CaiCaiYaZhu has no usable first row"}}) {
    SCOPED_TRACE(c.name);
    if (!c.stakes) tables->staticCaiCaiYaZhuPool->datapool.clear();
    if (c.event) RespondEvent();
    RunFrames(1);
    // Far above the smallest stake, so the refusal cannot come from a real lack of coins.
    models->roleVo->ccbi = 1000;
    UiObject hub = Open(PANEL_ID::DravikCCCPanel);
    // Two clicks in each case: both are refused, yet the cause must appear in the log only once.
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(hub.Find("btnEnter").Click());
      RunFrames(3);
    }
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel));
    // Tips add up over the clicks and cases, so only the latest one is compared.
    EXPECT_EQ(Tips().back(), "猜猜币不足，请领取猜猜币或明天再来。");
    EXPECT_EQ(LinesWith(c.logged), 1u);
    ui->DestroyInt(PANEL_ID::DravikCCCPanel);
    RunFrames(40);
  }
}

TEST_F(DravikCCCPanelTest, AnEventMessageMissingAKeyKeepsTheCurrentValue) {
  Start();
  RespondEvent({{"a7", 4}, {"a4", 1}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  // A complete message with a7 taken out. a4 going from 1 to 0 proves that the message was
  // applied, while the refill count stays at 4 instead of dropping to 0.
  nlohmann::json partial = Event({{"a4", 0}});
  partial.erase("a7");
  Respond(partial.dump());
  RunFrames(1);
  EXPECT_EQ(hub.Find("txtLingQu").Text(), "4/10");
  EXPECT_TRUE(hub.Find("btnLingQu").Active());
}

TEST_F(DravikCCCPanelTest, TheHubMatchesItsRecordedDump) {
  const int64_t now = 1'800'000'000'000;
  Start();
  // The clock is set to a fixed time and the end to two hours after it, so the countdown in the
  // dump does not depend on the day the test runs.
  DataPool::instance->SetServerTime(now);
  RespondEvent({{"a3", now + 2 * kHour}, {"a7", 3}});
  RespondRole({{"a8", 120}});
  UiObject hub = Open(PANEL_ID::DravikCCCPanel);
  // Pinned by hand beside the recording, which only detects change.
  EXPECT_EQ(hub.Find("txtLingQu").Text(), "3/10");
  EXPECT_TRUE(hub.Find("btnShop/ptShop").Active());
  ExpectDump(hub, "features/competitive/guessing/DravikCCCPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
