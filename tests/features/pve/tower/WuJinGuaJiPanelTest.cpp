// The hang-up screen: time and incomes from the model and the clock, the chest's states, the
// claim with its opening and its release, the forced opening of the login prompts, and the
// speed-up screen's prices and limits.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "framework/ui/PanelCloseActionQueue.h"
#include "models/economy/PayModel.h"
#include "models/role/PackageModel.h"
#include "platform/engine/media/Playback.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun::Testing {
namespace {

class WuJinGuaJiPanelTest : public TowerTest {
 protected:
  // Looked up anew at each call and null while the screen is closed, which the helpers below allow
  // for.
  WuJinGuaJiPanel* Panel() const { return ui->GetPanelComponentById<WuJinGuaJiPanel>(PANEL_ID::WuJinGuaJiPanel); }
  // The animation on track 0, or "" when the screen, the chest or the track entry is absent.
  std::string Anim() const {
    Engine::SkeletonAnimation* chest = Panel() ? Panel()->skeletonAnimation.Get() : nullptr;
    Engine::SkeletonAnimation::TrackEntry* entry = chest ? chest->GetCurrent(0) : nullptr;
    return entry ? entry->animation : "";
  }
  // Counts how often an animation was set, so replays of the same one are noticed. -1 means there
  // is no chest, as distinct from 0 for a chest that has played nothing.
  int SetCount() const {
    Engine::SkeletonAnimation* chest = Panel() ? Panel()->skeletonAnimation.Get() : nullptr;
    return chest ? chest->setCount : -1;
  }
  // The `operate` codes of the tower requests in sending order. In these tests 2 is the claim, 3
  // the diamond speed-up and 5 the ticket speed-up.
  std::vector<int32_t> Operates() const {
    std::vector<int32_t> out;
    for (const TowerSend& s : TowerSends()) out.push_back(s.json.value("operate", -1));
    return out;
  }
  // Also false when the screen is gone or has no close buttons, so a false result says "hidden"
  // only while the panel is known to be open.
  bool CloseShown() const {
    WuJinGuaJiPanel* p = Panel();
    return p && !p->btnCloseBgs.empty() && p->btnCloseBgs[0].Get() && p->btnCloseBgs[0].Get()->activeSelf();
  }
};

TEST_F(WuJinGuaJiPanelTest, TheTimeIsCappedAt18HoursAndOnlyTheUncappedPartEarns) {
  Start();
  Tower().nowLevel = 6;
  // 64000 s already counted plus 1000 s since the last time make 65000 s. The cap is 18 × 3600 =
  // 64800 s, so 800 of the new seconds still earn.
  Tower().guajiOverSecond = 64000;
  Tower().lastGuaJiTime = now - 1000'000;
  Tower().guajiExp = 10, Tower().guajiGold = 20, Tower().guajiChenLiePinYuanShi = 1;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  RunFrames(2);
  EXPECT_EQ(panel.Find("txtTime").Text(), "18:00:00");
  EXPECT_EQ(Panel()->nowState, 3);
  // 800 s counted: exhibit stone 1 + 0.5 × 800, gold 20 + 2 × 800, experience 10 + 1 × 800.
  ASSERT_EQ(Panel()->dropVos.size(), 3u);
  // The list runs experience, stone, gold: 10 + 800 = 810, 1 + 400 = 401 and 20 + 1600 = 1620.
  EXPECT_EQ(Panel()->dropVos[0].itemNum, 810);
  EXPECT_EQ(Panel()->dropVos[1].itemNum, 401);
  EXPECT_EQ(Panel()->dropVos[2].itemNum, 1620);
  // One experience a second from the floor table, shown per hour.
  EXPECT_EQ(panel.Find("txtZhuJueJingYan").Text(), "3600/h");
  // Recorded from the screen itself: it only shows change; the values are pinned above.
  ExpectDump(panel, "features/pve/tower/WuJinGuaJiPanel-capped.txt");
}

TEST_F(WuJinGuaJiPanelTest, ReachingHalfAnHourPlaysTheSecondStateOnceAndBelowItNothing) {
  Start();
  Tower().nowLevel = 6;
  // 1790 s have passed, ten short of the 1800 s at which the second state starts.
  Tower().lastGuaJiTime = now - 1790'000;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  RunFrames(5);
  EXPECT_EQ(SetCount(), 0);
  // Brings the time to exactly 1800 s, so the threshold itself belongs to the second state.
  now += 10'000;
  RunFrames(5);
  EXPECT_EQ(Anim(), "2ShowUp");
  // Still 1 after five frames: the animation is set on the change of state, not on each frame.
  EXPECT_EQ(SetCount(), 1);
}

TEST_F(WuJinGuaJiPanelTest, AClaimOpensTheChestSendsAfterASecondAndTheRewardPanelsClosingEndsIt) {
  Start();
  Tower().nowLevel = 6;
  // One hour is past the half-hour mark, so the chest opens with the animation of its second
  // state.
  Tower().lastGuaJiTime = now - 3600'000;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  RunFrames(2);
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  EXPECT_TRUE(Panel()->playing);
  EXPECT_EQ(Anim(), "2Open");
  EXPECT_FALSE(CloseShown());
  // Taps during the opening do nothing.
  panel.Find("btnJiaSu").Click();
  panel.Find("btnLingQu").Click();
  RunFrames(30);
  // Thirty frames after the tap the request is still held back; by seventy it has gone out.
  EXPECT_TRUE(Operates().empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinJiaSuPanel));
  RunFrames(40);
  // Exactly one entry, which also proves that the second tap on the claim button didn't queue
  // another request.
  EXPECT_EQ(Operates(), (std::vector<int32_t>{2}));
  ASSERT_EQ(TowerSends().size(), 1u);
  EXPECT_TRUE(TowerSends()[0].showWaitingPanel);
  // No reward screen was opened here; the closing event alone ends the claim, and its panel class
  // is what counts.
  Closed<GetRewardPanel>();
  EXPECT_FALSE(Panel()->playing);
  EXPECT_EQ(Anim(), "2Close");
  EXPECT_TRUE(CloseShown());
}

TEST_F(WuJinGuaJiPanelTest, AClaimWithoutAnswerIsReleasedByARefusalOrAfterTenSeconds) {
  Start();
  Tower().nowLevel = 6;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  // Long enough for the request to be sent, so the answer below meets a claim that is waiting.
  RunFrames(70);
  ASSERT_EQ(Operates().size(), 1u);
  Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":5})");
  RunFrames(2);
  EXPECT_FALSE(Panel()->playing);
  EXPECT_TRUE(CloseShown());
  // A released claim can be made again at once, on the same open screen. This one gets no answer
  // and has to run into the time limit.
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  RunFrames(70);
  // Still waiting after seventy frames, so the release seen further down comes from the time limit
  // and not from the earlier refusal.
  EXPECT_TRUE(Panel()->playing);
  RunFrames(600);
  EXPECT_FALSE(Panel()->playing);
  EXPECT_TRUE(CloseShown());
  EXPECT_TRUE(log->Contains("no reward within 10 s of the claim"));
}

TEST_F(WuJinGuaJiPanelTest, AClaimWhoseRewardPanelIsOpenWaitsForItsClosingPastTenSeconds) {
  // Registered before Start, as the fixture's own stubs are. It only has to be open under the
  // reward screen's id.
  AddScreen(PANEL_ID::WuJinGuaJiRewardPanel,
            ScreenBuilder<BasePanel>(
                {.name = "StubReward", .intPanelId = PANEL_ID::WuJinGuaJiRewardPanel, .useDestroyTween = false}));
  Start();
  Tower().nowLevel = 6;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  RunFrames(70);
  ASSERT_TRUE(OpenAsync(PANEL_ID::WuJinGuaJiRewardPanel));
  // The same wait that released the unanswered claim in the previous test; an open reward screen
  // keeps this one held.
  RunFrames(600);
  EXPECT_TRUE(Panel()->playing);
  EXPECT_FALSE(CloseShown());
  // The stub itself stays open, so the release is due to the reported closing and not to the
  // screen having vanished.
  Closed<GetRewardPanel>();
  EXPECT_FALSE(Panel()->playing);
  EXPECT_TRUE(CloseShown());
}

TEST_F(WuJinGuaJiPanelTest, TheForcedOpeningHidesCloseAndSpeedUpUntilTheRewardPanelCloses) {
  Start();
  Tower().nowLevel = 6;
  UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  IStartTipScreens& answers = StartTipScreensSeam::Get();
  EXPECT_EQ(answers.ScreenClass(PANEL_ID::WuJinGuaJiPanel), std::type_index(typeid(WuJinGuaJiPanel)));
  // Called on a screen that is already open: forcing changes the buttons of the existing panel.
  answers.WuJinGuaJiInitForce(panel.get());
  EXPECT_TRUE(Panel()->force);
  EXPECT_FALSE(CloseShown());
  EXPECT_FALSE(panel.Find("btnJiaSu").Active());
  // The claim button keeps working in forced mode, since claiming is the way out of it.
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  RunFrames(70);
  Closed<GetRewardPanel>();
  EXPECT_TRUE(CloseShown());
}

TEST_F(WuJinGuaJiPanelTest, TheLoginPromptOfTheHangUpScreenHoldsTheNextPromptUntilItCloses) {
  Start();
  Tower().nowLevel = 6;
  Tower().lastGuaJiTime = now - 7200'000;
  std::vector<std::string> steps;
  auto* chain = Engine::GameObject::Create("chain")->AddComponent<PanelCloseActionQueue>();
  // As the login-time prompts queue the forced hang-up screen and what follows it.
  chain->Add(StartTipScreensSeam::Get().ScreenClass(PANEL_ID::WuJinGuaJiPanel), [&](const Payload&) {
    steps.push_back("hang-up");
    ui->CreateAsync(PANEL_ID::WuJinGuaJiPanel,
                    [](Engine::GameObject* go) { StartTipScreensSeam::Get().WuJinGuaJiInitForce(go); });
  });
  // Has no panel class of its own; it only marks the moment when the queue moves on.
  chain->Add(std::nullopt, [&](const Payload&) { steps.push_back("next"); });
  // Nothing runs until this call, so both entries have to be queued before it.
  chain->StartAction();
  UiObject panel = Shown(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(panel);
  RunFrames(5);
  EXPECT_FALSE(CloseShown());
  EXPECT_FALSE(panel.Find("btnJiaSu").Active());
  ASSERT_TRUE(panel.Find("btnLingQu").Click());
  RunFrames(70);
  EXPECT_FALSE(CloseShown());
  EXPECT_EQ(steps, std::vector<std::string>{"hang-up"});
  Closed<GetRewardPanel>();
  EXPECT_TRUE(CloseShown());
  // The reward panel's closing brings the close button back but leaves the queue waiting, as it is
  // of another class.
  EXPECT_EQ(steps, std::vector<std::string>{"hang-up"});
  // Only the end of the hang-up screen itself lets the next prompt run. That may take some frames,
  // hence the wait.
  ui->Destroy(PANEL_ID::WuJinGuaJiPanel);
  EXPECT_TRUE(RunUntil([&] { return steps.size() == 2; }));
  EXPECT_EQ(steps, (std::vector<std::string>{"hang-up", "next"}));
}

TEST_F(WuJinGuaJiPanelTest, TheSpeedUpButtonMarksFreeOnlyBeforeTheFirstSpeedUp) {
  Start();
  Tower().nowLevel = 6;
  for (int32_t used : {0, 1}) {
    SCOPED_TRACE(used);
    Tower().saodangNum = used;
    UiObject panel = Open(PANEL_ID::WuJinGuaJiPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel.Find("btnJiaSu/objFree").Active(), used == 0);
    // Clears the screen so that the next pass opens a new one with its own `saodangNum`.
    ui->ClearAllPanel();
    RunFrames(5);
  }
}

TEST_F(WuJinGuaJiPanelTest, TheCardRaisesTheLimitOnlyBeforeItsEnd) {
  Start();
  Tower().nowLevel = 6;
  Tower().saodangNum = 2;
  UiObject panel = Open(PANEL_ID::WuJinJiaSuPanel);
  ASSERT_TRUE(panel);
  auto* jiaSu = panel.get()->GetComponent<WuJinJiaSuPanel>();
  ASSERT_NE(jiaSu, nullptr);
  // The server clock runs on with the frames' real time, so each moment is read at once.
  const int64_t at = DataPool::instance->GetServerTime();
  // An end one millisecond ahead still gives 3 speed-ups; an end equal to the current time gives
  // 2, so the end moment itself no longer counts.
  for (const auto& [end, limit] : {std::pair{at + 1, "2/3"}, std::pair{at, "2/2"}}) {
    SCOPED_TRACE(limit);
    models->payModel->zskaEndTime = end;
    // Refreshes the open screen in place, so both limits are read from one panel.
    jiaSu->ShowView({});
    EXPECT_EQ(panel.Find("txtJiaSu").Text(), limit);
  }
}

TEST_F(WuJinGuaJiPanelTest, TheSpeedUpIsFreeOnceThenCostsDiamondsWithinTheDailyLimit) {
  struct Case {
    int32_t saodangNum;
    int32_t diamonds;
    bool card;
    std::string tip;  // "" when the confirm dialog opens
    std::string confirm;
  };
  // The daily limit is tested before the price: with 2 used and no card, 500 diamonds still give
  // the limit's tip. The card moves the limit from 2 to 3, so the same count then leads to the
  // dialog. 99 and 100 diamonds stand on either side of the price.
  const Case cases[] = {
      {0, 0, false, "", "是否立即获得2小时战斗收益，本次加速免费"},          {1, 99, false, "钻石不足", ""},
      {1, 100, false, "", "是否立即获得2小时战斗收益，本次加速消耗100钻石"}, {2, 500, false, "钻石加速次数不足", ""},
      {2, 500, true, "", "是否立即获得2小时战斗收益，本次加速消耗100钻石"},  {3, 500, true, "钻石加速次数不足", ""},
  };
  Start();
  Tower().nowLevel = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.saodangNum) + (c.card ? " with the card" : ""));
    Tower().saodangNum = c.saodangNum;
    models->roleVo->zuanshi = c.diamonds;
    models->payModel->zskaEndTime = c.card ? now + 1000 : now - 1000;
    UiObject panel = Open(PANEL_ID::WuJinJiaSuPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel.Find("txtJiaSu").Text(), std::to_string(c.saodangNum) + "/" + (c.card ? "3" : "2"));
    EXPECT_EQ(panel.Find("btnZuanShi/objFree").Active(), c.saodangNum < 1);
    // Tips pile up over the cases, so the count taken before the click shows that the tip is new
    // and not left from an earlier case.
    const size_t tips = Tips().size();
    ASSERT_TRUE(panel.Find("btnZuanShi").Click());
    RunFrames(5);
    if (!c.tip.empty()) {
      ASSERT_GT(Tips().size(), tips);
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_FALSE(ui->HasConfirmPanel());
    } else {
      UiObject dialog = Shown(kConfirmPanelId);
      ASSERT_TRUE(dialog);
      ui->PressConfirmOK();
      RunFrames(5);
      // The requests pile up over the cases as well, so only the last one belongs to this
      // confirmation.
      EXPECT_EQ(Operates().back(), 3);
    }
    ui->ClearAllPanel();
    RunFrames(40);
  }
}

TEST_F(WuJinGuaJiPanelTest, TheTicketSpeedUpNeedsATicket) {
  Start();
  Tower().nowLevel = 6;
  UiObject panel = Open(PANEL_ID::WuJinJiaSuPanel);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel.Find("btnItem").Click());
  RunFrames(2);
  // With an empty bag the tap ends in a tip, and the final list, which holds a single 5, shows
  // that it sent nothing.
  EXPECT_EQ(Tips().back(), "加速券不足");
  auto ticket = std::make_shared<PackageVo>();
  ticket->index = 1, ticket->recordId = WuJinJiaSuPanel::kTicket, ticket->num = 1;
  // Added while the screen is open: the tap looks into the bag afresh, so reopening isn't needed.
  models->packageModel->items.push_back(ticket);
  ASSERT_TRUE(panel.Find("btnItem").Click());
  RunFrames(2);
  EXPECT_EQ(Operates(), (std::vector<int32_t>{5}));
}

}  // namespace
}  // namespace Veyrun::Testing
