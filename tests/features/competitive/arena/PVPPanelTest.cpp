// The arena screen (359): statistics and streak bonus, the refresh buttons and countdown, the
// attempts and their purchase, the daily chest, the opponent rows, the weekly settlement and
// the closed arena.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "account/ads/TalkingDataManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/arena/ArenaFixture.h"
#include "models/competitive/PVPRoleVo.h"
#include "platform/engine/media/Playback.h"
#include "platform/ui/Widget.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Opens the arena and keeps both the screen and its panel component, so the tests can compare
// widgets directly. The Shown overload here hides the fixture's lookup by panel id, which is why
// the tests spell that one ArenaTest::Shown.
class PVPPanelTest : public ArenaTest {
 protected:
  // Returns null when the screen did not open or carries no PVPPanel, so callers assert on the
  // result before touching panel. The three frames let the screen settle before it is read.
  PVPPanel* OpenArena() {
    screen = Open(PANEL_ID::PVPPanel);
    panel = screen ? screen.get()->GetComponent<PVPPanel>() : nullptr;
    RunFrames(3);
    return panel;
  }
  std::string Text(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label->text : "<none>"; }
  // Looks at the whole parent chain, so an object that is active itself under a hidden parent
  // counts as not shown.
  bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object->activeInHierarchy(); }
  // The assertion leaves this helper alone, not the calling test. Tests that must look at the
  // state before a frame passes click through UiObject themselves.
  void Click(const Engine::Ref<Engine::GameObject>& object) {
    ASSERT_TRUE(UiObject(object.Get()).Click());
    RunFrames(3);
  }
  TestConfirmPanel* Confirm() {
    UiObject dialog = ArenaTest::Shown(kConfirmPanelId);
    return dialog ? dialog.get()->GetComponent<TestConfirmPanel>() : nullptr;
  }
  UiObject screen;
  PVPPanel* panel = nullptr;
};

// No answer is sent here, so what is drawn comes from the stored role data. Score 1250 lies in the
// row 1200-1299, which is tier 2, step 2.
TEST_F(PVPPanelTest, OpeningAsksForTheArenaAndDrawsTheStoredTier) {
  models->roleVo->jjJifen = 1250;
  models->roleVo->jjcTime = 4;
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_DATA}));
  EXPECT_EQ(Text(panel->txtJiFen), "1250");
  EXPECT_EQ(Text(panel->txtRankName), "白银");
  EXPECT_EQ(Text(panel->txtRankLevel), "2");
  EXPECT_EQ(panel->imgRank->spriteName, "WEIJIE_02");
  EXPECT_EQ(Text(panel->txtChallengeTime), "4/5");
}

TEST_F(PVPPanelTest, StreakBonusAndWinPercent) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  struct Case {
    int32_t streak, wins, losses;
    const char* bonus;
    const char* percent;
  };
  // The bonus fits 3 points for each win after the first and stops growing at 27: a streak of 2
  // gives 3, 10 gives 9 * 3 = 27, and 25 still gives 27. The percentage is a whole number, 1 of 3
  // reading 33, and no battles at all read 0 rather than dividing by zero.
  const Case cases[] = {{0, 0, 0, "0", "(0%)"},
                        {1, 1, 2, "0", "(33%)"},
                        {2, 2, 0, "3", "(100%)"},
                        {10, 7, 3, "27", "(70%)"},
                        {25, 25, 0, "27", "(100%)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    RespondArena({{"linkWinTime", c.streak}, {"winTime", c.wins}, {"loseTime", c.losses}});
    EXPECT_EQ(Text(panel->txtLianShengJiangLi), c.bonus);
    EXPECT_EQ(Text(panel->txtWinPercent), c.percent);
    EXPECT_EQ(Text(panel->txtBattleNum), "(共" + std::to_string(c.wins + c.losses) + "场)");
  }
  // The last case's answer is still on the screen, so these two texts are checked against 25 wins,
  // 0 losses and a streak of 25.
  EXPECT_EQ(Text(panel->txtWinLose), "25胜 / 0败");
  EXPECT_EQ(Text(panel->txtLianSheng), "( 25 连胜中)");
}

TEST_F(PVPPanelTest, TheFreeRefreshShowsOnceTenMinutesHavePassed) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  const int64_t now = DataPool::instance->GetServerTime();
  // Exactly ten minutes ago: free.
  RespondArena({{"lastFlashTime", now - PVPPanel::kFreeRefreshMs - 100}});
  // The extra 100 ms puts the refresh clearly in the past, so the result does not depend on how
  // long the frames took.
  EXPECT_TRUE(Shown(panel->btnFreeFlesh));
  EXPECT_FALSE(Shown(panel->btnFlesh));
  // 0.9 s left: the countdown reads zero while the paid button still shows.
  RespondArena({{"lastFlashTime", DataPool::instance->GetServerTime() - PVPPanel::kFreeRefreshMs + 900}});
  // The remaining time is cut to whole seconds, so anything under 1000 ms reads as zero. The
  // buttons go by the milliseconds, which is why the paid one is still up.
  EXPECT_EQ(Text(panel->txtFleshTime), "00：00");
  EXPECT_TRUE(Shown(panel->btnFlesh));
  EXPECT_FALSE(Shown(panel->btnFreeFlesh));
  // Five minutes left.
  RespondArena({{"lastFlashTime", DataPool::instance->GetServerTime() - 300000 + 500}});
  // The added 500 ms is slack for the frames that run before the text is read: 300500 ms left may
  // shrink by almost half a second and still be cut to 300 s. Without it the text would already
  // read 04：59.
  EXPECT_EQ(Text(panel->txtFleshTime), "05：00");
}

// Pins the comparison on both sides of the limit: free when exactly kFreeRefreshMs have passed,
// paid when one millisecond less has.
TEST_F(PVPPanelTest, AtTenMinutesThemselvesTheRefreshIsFree) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  const int64_t last = DataPool::instance->GetServerTime() - PVPPanel::kFreeRefreshMs;
  RespondArena({{"lastFlashTime", last}});
  // The server clock runs on with the frames' real time, so each moment is drawn at once.
  DataPool::instance->SetServerTime(last + PVPPanel::kFreeRefreshMs);
  // Drawn by a direct call because running a frame would move the clock, and the second half of
  // the test has a margin of one millisecond.
  panel->ShowView({});
  EXPECT_TRUE(Shown(panel->btnFreeFlesh));
  EXPECT_FALSE(Shown(panel->btnFlesh));
  DataPool::instance->SetServerTime(last + PVPPanel::kFreeRefreshMs - 1);
  panel->ShowView({});
  EXPECT_FALSE(Shown(panel->btnFreeFlesh));
  EXPECT_TRUE(Shown(panel->btnFlesh));
}

TEST_F(PVPPanelTest, ThePaidRefreshNeedsTwentyDiamondsAndAsksFirst) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // A refresh made just now starts the full wait, which brings up the paid button this test needs.
  RespondArena({{"lastFlashTime", DataPool::instance->GetServerTime()}});
  models->roleVo->zuanshi = 19;
  Click(panel->btnFlesh);
  // With 19 diamonds the tap ends in the tip. The request list at the end shows that it sent
  // nothing either.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"钻石不足。"}));
  models->roleVo->zuanshi = 20;
  Click(panel->btnFlesh);
  TestConfirmPanel* ask = Confirm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request.desc, "是否消耗20钻石立刻刷新？");
  EXPECT_TRUE(ask->request.exceptGuide);
  ASSERT_TRUE(UiObject(ask->btnOK.Get()).Click());
  RunFrames(2);
  // One forced refresh, sent after OK. The first entry is the request made on opening the screen.
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_DATA, PVPPacket::JJC_FORCE_FLASH}));
}

TEST_F(PVPPanelTest, BuyingAttemptsOffersWhatIsLeftAndSendsOneRequestEach) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // buyJjcTimes counts purchases already made, out of five: 5 leaves nothing and gives the tip, 4
  // leaves 1, and 2 leaves 3.
  models->roleVo->buyJjcTimes = 5;
  Click(panel->btnAdd);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"购买次数不足。"}));

  models->roleVo->buyJjcTimes = 4;
  Click(panel->btnAdd);
  UiObject buy = ArenaTest::Shown(PANEL_ID::BuyTimePanel);
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy.get()->GetComponent<BuyTimePanel>()->maxTime, 1);
  // The first dialog has to be gone before the button is tapped again, or the lookup below could
  // find the old one with its maximum of 1. The frames give it time to close.
  ui->DestroyInt(PANEL_ID::BuyTimePanel);
  RunFrames(60);

  // Three attempts left to buy, 30 diamonds held: the dialog's OK hands over three, one request each.
  models->roleVo->buyJjcTimes = 2;
  models->roleVo->zuanshi = 30;
  Click(panel->btnAdd);
  buy = ArenaTest::Shown(PANEL_ID::BuyTimePanel);
  ASSERT_TRUE(buy);
  BuyTimePanel* dialog = buy.get()->GetComponent<BuyTimePanel>();
  EXPECT_EQ(dialog->maxTime, 3);
  EXPECT_EQ(dialog->price, 10);
  std::unique_ptr<TalkingDataManager> analytics;
  // An analytics manager is made just for this test when none exists, and goes with it, so that
  // the purchase call has an object to run on.
  if (!TalkingDataManager::instance) analytics = std::make_unique<TalkingDataManager>();
  std::vector<std::string> purchases;
  // The replacement body writes to a local vector through a reference, so it must be cleared
  // before the test returns. For that reason no ASSERT stands between Fill and Clear.
  VEYRUN_HOTFIX_SLOT_(&TalkingDataManager::OnPurchase)
      .Fill([&purchases](TalkingDataManager*, std::string_view item, int32_t count, int32_t price) {
        purchases.push_back(std::string(item) + " " + std::to_string(count) + " " + std::to_string(price));
      });
  dialog->OKClick(dialog->btnOK.Get());
  RunFrames(3);
  VEYRUN_HOTFIX_SLOT_(&TalkingDataManager::OnPurchase).Clear();
  EXPECT_EQ(purchases, (std::vector<std::string>{"竞技场购买次数 3 50"}));
  // A purchase request carries no count that the dialog's three could go into; three attempts are
  // three identical requests after the opening one.
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_DATA, PVPPacket::BUY_JJCTIME, PVPPacket::BUY_JJCTIME,
                                              PVPPacket::BUY_JJCTIME}));
}

// Score 500 lies in the row 0-999, whose daily chest is 4|0|100#1|0|50, hence the two drops in the
// preview. The test goes through the chest's three states: too few battles, claimable, and already
// claimed.
TEST_F(PVPPanelTest, TheChestPreviewsThenClaimsAfterThreeBattles) {
  models->roleVo->jjJifen = 500;
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  RespondArena({{"todayAttackTimes", 2}});
  EXPECT_EQ(Text(panel->txtBoxTime), "2/3");
  EXPECT_FALSE(Shown(panel->objBoxKeLingQu)) << "two battles: not claimable yet";
  // The plain chest picture and the claimable one replace each other; the same checks after the
  // third battle come out the other way round.
  EXPECT_TRUE(panel->imgBox->gameObject()->activeSelf());
  Click(panel->btnBox);
  UiObject preview = ArenaTest::Shown(PANEL_ID::BoxInfoPanel);
  ASSERT_TRUE(preview);
  BoxInfoPanel* box = preview.get()->GetComponent<BoxInfoPanel>();
  EXPECT_EQ(box->boxName, "竞技宝箱");
  ASSERT_EQ(box->drops.size(), 2u);
  EXPECT_EQ(box->drops[0].itemType, 4);
  EXPECT_EQ(box->drops[0].itemNum, 100) << "no exhibit bonus: the arena coins stay as they are";
  ui->DestroyInt(PANEL_ID::BoxInfoPanel);
  RunFrames(60);

  RespondArena({{"todayAttackTimes", 3}});
  EXPECT_TRUE(Shown(panel->objBoxKeLingQu));
  EXPECT_FALSE(panel->imgBox->gameObject()->activeSelf());
  // Tapped without running frames, so both taps fall inside the 0.1 s delay. The Click helper
  // would let three frames pass between them.
  ASSERT_TRUE(UiObject(panel->btnBox.Get()).Click());
  ASSERT_TRUE(UiObject(panel->btnBox.Get()).Click());
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_DATA})) << "sent only after 0.1 s";
  // Enough frames for the delay to run out. Two separately queued claims would both have been sent
  // by now, so a single JJC_DAILY_REWARD proves the replacement.
  RunFrames(12);
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_DATA, PVPPacket::JJC_DAILY_REWARD}))
      << "a second tap replaces the pending claim";

  // The battle count is repeated because RespondArena would otherwise put it back to 0, and the
  // tap would then meet a chest that is not yet earned.
  RespondArena({{"todayAttackTimes", 3}, {"todayReward", true}});
  Click(panel->btnBox);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"今日已领取。"}));
  EXPECT_EQ(panel->imgBox->color.r, 0);
  EXPECT_EQ(panel->imgBox->color.a, 1);
}

TEST_F(PVPPanelTest, OpponentRowsShowTheirTeamAndTheBeatenMark) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // The first opponent owns heroes 7, 3 and 9 but has placed 3 and 7 with an empty position
  // between them. Icons follow the placement and close up over the 0, so they show 3, then 7, and
  // hero 9 does not appear.
  Json roles = Json::array({Opponent("r1", 1250, {3, 0, 7}, {7, 3, 9}), Opponent("r2", 100)});
  RespondArena({{"roleList", roles}, {"winIds", Json::array({"r2"})}});
  std::vector<PVPChallengeBar*> bars = Bars<PVPChallengeBar>(screen.get());
  ASSERT_EQ(bars.size(), 2u);
  PVPChallengeBar* first = bars[0];
  EXPECT_EQ(Text(first->txtJiFen), "1250");
  EXPECT_EQ(Text(first->txtDuanWei), "(白银)");
  EXPECT_EQ(Text(first->txtName), "对手r1");
  ASSERT_GE(first->heroIcon.size(), 3u);
  EXPECT_EQ(IndexOf(first->heroIcon[0]), 3);
  EXPECT_EQ(IndexOf(first->heroIcon[1]), 7);
  EXPECT_FALSE(first->heroIcon[2]->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(first->btnChallenge));
  EXPECT_FALSE(first->imgWin->activeSelf());
  // r2 is listed in winIds, so its row swaps the challenge button for the beaten mark.
  EXPECT_FALSE(bars[1]->btnChallenge->activeSelf());
  EXPECT_TRUE(bars[1]->imgWin->activeSelf());
}

TEST_F(PVPPanelTest, ARowUnfoldsIntoItsTeamAndFoldsAgain) {
  models->roleVo->jjJifen = 1250;
  models->roleVo->jjcTime = 3;
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  Json roles = Json::array({Opponent("r1", 1250, {3, 0, 7}, {7, 3}), Opponent("r2", 3600)});
  RespondArena({{"roleList", roles}, {"winTime", 1}, {"loseTime", 2}, {"linkWinTime", 2}});
  PVPChallengeBar* first = Bars<PVPChallengeBar>(screen.get()).at(0);
  EXPECT_FALSE(first->widgetTween->gameObject()->activeSelf()) << "the detail area starts hidden";
  ASSERT_TRUE(UiObject(first->gameObject()).Click());
  // The detail area moves by tween, so its visibility and the row's height are read after the
  // tween and a few more frames have finished.
  ASSERT_TRUE(RunUntilTweensEnd());
  RunFrames(30);
  EXPECT_TRUE(first->widgetTween->gameObject()->activeSelf());
  EXPECT_TRUE(first->objClose->activeSelf());
  EXPECT_FALSE(first->objOpen->activeSelf());
  // The height is kept in the row's data object, not just in the widget.
  EXPECT_EQ(first->vo->height(), PVPChallengeBar::kUnfolded);
  // Recorded from the screen's own output: it only detects change; the values above are pinned.
  ExpectDump(screen, "features/competitive/PVPPanel-unfolded-row.txt");

  ASSERT_TRUE(UiObject(first->gameObject()).Click());
  ASSERT_TRUE(RunUntilTweensEnd());
  RunFrames(30);
  EXPECT_FALSE(first->widgetTween->gameObject()->activeSelf());
  EXPECT_EQ(first->vo->height(), PVPChallengeBar::kFolded);
}

// The tap with no attempts must leave no opponent behind, and the later one must record the
// opponent together with the score before the battle. The result screens work out their change
// from that score.
TEST_F(PVPPanelTest, AChallengeWithoutAttemptsTipsAndOneWithAttemptsKeepsTheOpponentAndScore) {
  models->roleVo->jjJifen = 1200;
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  RespondArena({{"roleList", Json::array({Opponent("r1", 1250)})}});
  PVPChallengeBar* bar = Bars<PVPChallengeBar>(screen.get()).at(0);
  models->roleVo->jjcTime = 0;
  Click(bar->btnChallenge);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"挑战次数不足。"}));
  EXPECT_EQ(models->pvpModel->nowPVPRoleVo, nullptr);

  models->roleVo->jjcTime = 1;
  // No frames run after this tap: the values are set in the click itself, and leaving the arena
  // would clear the opponent again.
  ASSERT_TRUE(UiObject(bar->btnChallenge.Get()).Click());
  ASSERT_NE(models->pvpModel->nowPVPRoleVo, nullptr);
  EXPECT_EQ(models->pvpModel->nowPVPRoleVo->roleId, "r1");
  EXPECT_EQ(models->pvpModel->lastPVPJifen, 1200);
  EXPECT_EQ(PVPPanel::lastJiFen, 1200);
}

TEST_F(PVPPanelTest, AnAnswerMissingKeysKeepsWhatItLeftOutAndSkipsAnUnreadableOpponent) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  RespondArena({{"winTime", 5}, {"loseTime", 5}, {"roleList", Json::array({Opponent("r1", 10)})}});
  // Sent through Respond because RespondArena fills in the keys it is not given. The streak of 3
  // gives a bonus of 6, while wins, losses and the opponent row stay as the earlier answer left
  // them.
  Respond(Json{{"pd", Opcodes::RESPONSE_JJC_DATA}, {"linkWinTime", 3}}.dump());
  RunFrames(3);
  EXPECT_EQ(Text(panel->txtWinLose), "5胜 / 5败");
  EXPECT_EQ(Text(panel->txtLianShengJiangLi), "6");
  EXPECT_EQ(Bars<PVPChallengeBar>(screen.get()).size(), 1u);

  // A string among the opponents is dropped by itself; the valid entry after it still gets its
  // row.
  RespondArena({{"roleList", Json::array({"not an opponent", Opponent("r2", 10)})}});
  std::vector<PVPChallengeBar*> bars = Bars<PVPChallengeBar>(screen.get());
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0]->pvpRoleVo->roleId, "r2");
}

TEST_F(PVPPanelTest, AMissingRowIsLoggedOncePerIdAndLeavesItsWidget) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  Json roles = Json::array({Opponent("r1", 10), Opponent("r2", 20)});
  // Both opponents use portrait hero 777 and the answer comes twice, so the same gap is met
  // repeatedly and must be logged once. Skill 60099 belongs to the first opponent and is met again
  // with the second answer.
  roles[0]["f"] = 777;
  roles[1]["f"] = 777;
  roles[0]["i"] = Json::array({Json{{"a", 60099}, {"b", 1}}});
  RespondArena({{"roleList", roles}});
  RespondArena({{"roleList", roles}});
  EXPECT_EQ(log->Count("portrait hero 777 has no Config/Hero row"), 1u);
  EXPECT_EQ(log->Count("main skill 60099 has no Config/MainSkill row"), 1u);
  PVPChallengeBar* first = Bars<PVPChallengeBar>(screen.get()).at(0);
  EXPECT_FALSE(first->skillIcon[0]->gameObject()->activeSelf()) << "a skill without its row hides its slot";
}

TEST_F(PVPPanelTest, LeavingTheArenaForgetsTheOpponentAndShowsTheHomeCityAgain) {
  std::vector<bool> homeCityHidden;
  const auto heard = CallBackFunctionWithObject::Named(nullptr, "hidden",
                                                       [&](const Payload& p) { homeCityHidden.push_back(p.AsBool()); });
  // Registered before the screen opens, so the event raised on opening is heard as well: true on
  // entering, false on leaving.
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, heard);
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // Set directly, as if a challenge had been started, so there is something for closing to clear.
  models->pvpModel->nowPVPRoleVo = std::make_shared<PVPRoleVo>();
  ui->DestroyInt(PANEL_ID::PVPPanel);
  RunFrames(60);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, heard);
  EXPECT_EQ(homeCityHidden, (std::vector<bool>{true, false}));
  EXPECT_EQ(models->pvpModel->nowPVPRoleVo, nullptr);
}

TEST_F(PVPPanelTest, ASeasonRewardOpensTheSeasonResult) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // A non-empty jjcReward in an ordinary arena answer is enough to bring up the season result over
  // the arena.
  RespondArena({{"jjcReward", "1|0|300"}});
  EXPECT_TRUE(ArenaTest::Shown(PANEL_ID::PVPSeasonResultPanel));
}

TEST_F(PVPPanelTest, TheSettlementIsTheComingMondayAtUtc8OnEveryDevice) {
  Start();
  // Monday 2027-01-11 00:00 at UTC+8.
  constexpr int64_t kMonday = 1'799'596'800'000;
  for (const char* zone : {"UTC", "America/New_York", "Asia/Shanghai"}) {
    SCOPED_TRACE(zone);
    // The C library picks up a changed TZ through tzset. The expected moment is the same for the
    // three zones, so a calculation in the device's local time would fail here.
    setenv("TZ", zone, 1);
    tzset();
    DataPool::instance->SetServerTime(kWednesdayNoon);
    EXPECT_EQ(PVPPanel::NextSettlement(), kMonday);
    // One hour into Monday the result is a full week after that Monday's midnight, 604800000 ms
    // later, not the midnight just passed.
    DataPool::instance->SetServerTime(kMonday + 3600000);
    EXPECT_EQ(PVPPanel::NextSettlement(), kMonday + 7 * 86400000LL) << "on a Monday, the next one";
  }
  unsetenv("TZ");
  tzset();
}

// On a held clock: a second left still reads one second, the refresh is free at its time itself
// and the settlement at its time itself has not come yet.
TEST_F(PVPPanelTest, TheCountdownsOnTheirLastMillisecond) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  const int64_t now = DataPool::instance->GetServerTime();
  struct Case {
    int64_t left;
    const char* text;
    bool free;
  };
  for (const Case& c : {Case{1000, "00：01", false}, Case{999, "00：00", false}, Case{1, "00：00", false},
                        Case{0, "00：00", true}}) {
    SCOPED_TRACE(c.left);
    // The target times are set and ShowTime is called with no frame in between, so the clock has
    // no chance to move. The text is the remaining time cut to whole seconds, and the refresh
    // turns free when nothing is left.
    panel->shuaxinTime = now + c.left;
    panel->jieSuanTime = now;
    panel->ShowTime();
    EXPECT_EQ(Text(panel->txtFleshTime), c.text);
    EXPECT_EQ(Shown(panel->btnFreeFlesh), c.free);
    EXPECT_EQ(Shown(panel->btnFlesh), !c.free);
    EXPECT_FALSE(panel->checkedJieSuan);
  }
}

TEST_F(PVPPanelTest, LeftOpenAcrossTheSettlementTheScreenClosesWithTheDialogOnce) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  EXPECT_FALSE(Text(panel->txtCountJieSuan).empty());
  // One millisecond past is the smallest step that counts, since a settlement time equal to the
  // clock does not trigger yet.
  panel->jieSuanTime = DataPool::instance->GetServerTime() - 1;
  RunFrames(3);
  TestConfirmPanel* dialog = Confirm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->request.desc, "0点至5点为结算时间，请在重新开启后进入");
  // The settlement time stayed in the past for three frames, yet the dialog was created once.
  EXPECT_EQ(dialog->createCount, 1);
  RunFrames(60);
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPPanel), nullptr);
}

TEST_F(PVPPanelTest, AClosedArenaRefusesTheScreenAndClosesAnOpenOne) {
  Start();
  ASSERT_NE(OpenArena(), nullptr);
  // Only a hot-fix closes the arena: its own body reports it open at any time.
  struct Closed {
    // Fills the hook in the constructor and clears it in the destructor, so a failed ASSERT that
    // leaves the test early cannot keep the arena closed for later tests.
    Closed() {
      VEYRUN_HOTFIX_SLOT_(&PVPModel::CheckTime).Fill([](const PVPModel*) { return false; });
    }
    ~Closed() { VEYRUN_HOTFIX_SLOT_(&PVPModel::CheckTime).Clear(); }
  } closed;
  // This button normally opens the tier overview; the closed check comes first and replaces that
  // with the dialog and the closing of the arena.
  Click(panel->btnDuanWei);
  TestConfirmPanel* dialog = Confirm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->request.desc, "0点至5点为结算时间，请在重新开启后进入");
  RunFrames(60);
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPPanel), nullptr);
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPDuanWeiInfoPanel), nullptr) << "the tap did nothing else";
  // The catalogue refuses the screen with its tip.
  ui->CreateAsync(PANEL_ID::PVPPanel);
  RunFrames(10);
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPPanel), nullptr);
  EXPECT_EQ(Tips().back(), "0点至5点为结算时间，请在重新开启后进入。");
}

}  // namespace
}  // namespace Veyrun::Testing
