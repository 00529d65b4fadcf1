// The weekly arena's hub: the day's challenges and chest, the closed window and the formation
// lock from the weekly calendar, the settlement countdown with its one refresh, the rank, the
// season claim, the skip box and the single or continuous start.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/weekly/XueZhanChallengePanel.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "platform/engine/media/Playback.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanChallengePanel;

// Drives the weekly arena's hub with state answers, a server clock set by hand and button taps,
// then reads its labels, the requests sent and the screens opened. OpenHub sets hub and panel, so
// it comes before any other step on the screen. RespondState delivers new state as the server
// would, while time-bound checks set the clock and call the panel's own methods at once, because
// frames move the clock on. Count tells how often a numbered request was sent, and Tipped searches
// the tips shown so far.
class XueZhanChallengePanelTest : public XueZhanTest {
 protected:
  UiObject OpenHub() {
    hub = Open(PANEL_ID::XueZhanChallengePanel);
    RunFrames(1);
    panel = hub ? hub.get()->GetComponent<P>() : nullptr;
    return hub;
  }
  // An old tip is found as well as a new one. A test that repeats the same tip has to compare the
  // number of tips before and after.
  bool Tipped(const std::string& text) const {
    for (const std::string& tip : Tips())
      if (tip == text) return true;
    return false;
  }
  UiObject hub;
  P* panel = nullptr;
};

TEST_F(XueZhanChallengePanelTest, TheChallengesLeftShowAsCountBarAndUsedAndNoneLeftRefusesTheStart) {
  // A formation is in place so that the refusal below comes from the missing challenges and not
  // from an empty team.
  UseArenaFormation(3);
  Start();
  ASSERT_TRUE(OpenHub());
  struct Case {
    int left;
    const char* count;
    const char* used;
    float fill;
  };
  // With 4 of 10 left, 6 are used and the bar stands at 6/10 = 0.6. The case with none left comes
  // last, because the tap on start below relies on it.
  for (const Case& c : {Case{10, "10/10", "0", 0.0f}, Case{4, "4/10", "6", 0.6f}, Case{0, "0/10", "10", 1.0f}}) {
    RespondState({{"d", c.left}});
    EXPECT_EQ(hub.Find("txtChallengeNum").Text(), c.count) << c.left;
    EXPECT_EQ(hub.Find("txtChallengeNum2").Text(), c.used) << c.left;
    EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount, c.fill) << c.left;
  }
  ASSERT_TRUE(hub.Find("btnStart").Click());
  RunFrames(3);
  EXPECT_TRUE(Tipped(P::kNoChallenges));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel));
  // Request 1 is the challenge itself, the one TestBattle sends. Neither the matching screen nor
  // the request may follow a refusal.
  EXPECT_EQ(Count(1), 0);
}

TEST_F(XueZhanChallengePanelTest, TheDailyChestMovesAfterTenChallengesAndATapClaimsItElseShowsThePreview) {
  Start();
  ASSERT_TRUE(OpenHub());
  struct Case {
    int made;
    bool claimed;
    const char* animation;
  };
  // The unclaimed chest at ten comes last on purpose, since the tap after the loop needs a chest
  // that can be claimed.
  for (const Case& c : {Case{9, false, "budong"}, Case{10, true, "yilingqu"}, Case{10, false, "dong"}}) {
    RespondState({{"g", c.made}, {"f", c.claimed}});
    ASSERT_NE(panel->boxAnim->GetCurrent(0), nullptr);
    EXPECT_EQ(panel->boxAnim->GetCurrent(0)->animation, c.animation) << c.made << c.claimed;
    EXPECT_TRUE(panel->boxAnim->GetCurrent(0)->loop);
  }
  ASSERT_TRUE(hub.Find("btnBox").Click());
  RunFrames(2);
  EXPECT_EQ(Count(2), 1);

  RespondState({{"g", 10}, {"f", true}});
  ASSERT_TRUE(hub.Find("btnBox").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kBoxClaimed));
  // Still one claim in all: the tap on a claimed chest gives its tip and sends nothing.
  EXPECT_EQ(Count(2), 1);

  // Nine made: the preview of the tier's chest (1000 points: tier 2 step 1, 200 of item 4).
  RespondState({{"g", 9}, {"f", false}});
  ASSERT_TRUE(hub.Find("btnBox").Click());
  UiObject preview = Shown(PANEL_ID::BoxInfoPanel);
  ASSERT_TRUE(preview);
  EXPECT_EQ(Count(2), 1);
}

TEST_F(XueZhanChallengePanelTest, ChallengesAreRefusedStrictlyBetweenFriday1830AndSaturdayMidnight) {
  UseArenaFormation(3);
  Start();
  ASSERT_TRUE(OpenHub());
  struct Case {
    int64_t at;
    bool refused;
  };
  // Both bounds are open: at exactly 18:30 a start is allowed, one millisecond later it is
  // refused, and at Saturday 00:00 it is allowed again.
  for (const Case& c :
       {Case{kFriday1830, false}, Case{kFriday1830 + 1, true}, Case{kSaturday0 - 1, true}, Case{kSaturday0, false}}) {
    DataPool::instance->SetServerTime(c.at);
    const size_t tips = Tips().size();
    // The handler is called directly, before any frame runs. A frame in between would move the
    // clock and push the case at 18:30 itself into the refused range.
    panel->BtnClick(panel->btnStart.Get());
    RunFrames(3);
    const std::vector<std::string> after = Tips();
    // The tip must be new as well as right, because the same text from the pass before is still in
    // the list.
    const bool refused = after.size() > tips && after.back() == P::kClosedWindow;
    EXPECT_EQ(refused, c.refused) << c.at;
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel), !c.refused) << c.at;
    // The matching screen is closed after each pass, or the check for the next refused case would
    // find it open.
    ui->Destroy(PANEL_ID::XueZhanPiPeiPanel);
    RunFrames(2);
  }
}

TEST_F(XueZhanChallengePanelTest, TheLockCountdownAndSignFollowTheCalendarOnlyForAnOldServerWithSetUpTimes) {
  Start();
  ASSERT_TRUE(OpenHub());
  struct Case {
    int64_t at;
    int64_t openDays;
    int bz, zz;
    bool countdown, lock;
  };
  // Each row changes one thing against the plain cases: the time, the age of the server or one of
  // the two calendar values. Sign and lock exclude each other: the sign runs before Thursday
  // 00:00, the lock holds after it and ends before Friday 18:30.
  const Case cases[] = {
      {kWednesdayNoon, 30, 1, 1, true, false},  // before Thursday 00:00
      {kThursday0, 30, 1, 1, false, false},  // the countdown's end itself
      {kThursday0 + kDayMs / 2, 30, 1, 1, false, true},
      {kFriday1830, 30, 1, 1, false, false},  // the bounds are strict
      {kFriday1830 + 1, 30, 1, 1, false, false},
      {kWednesday4, 30, 1, 1, false, false},
      {kThursday0 + kDayMs / 2, 14, 1, 1, false, true},   // open exactly 14 days
      {kThursday0 + kDayMs / 2, 13, 1, 1, false, false},  // open under 14 days
      {kThursday0 + kDayMs / 2, 30, 0, 1, false, false},
      {kWednesdayNoon, 30, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    DataPool::instance->SetServerTime(c.at);
    // The opening time is counted back from the case's own clock, so the server's age is exact. 14
    // days is old enough, 13 is not.
    models->roleVo->kaifuTime = c.at - c.openDays * kDayMs;
    Model().bzTime = c.bz, Model().zzTime = c.zz;
    // Both steps are called by hand, so the case is judged at the time just set and no frame can
    // carry it over a bound.
    panel->CheckLock();
    panel->OnFrameCountDown();
    EXPECT_EQ(hub.Find("objCountDown").Active(), c.countdown) << c.at << " " << c.openDays << c.bz << c.zz;
    EXPECT_EQ(hub.Find("objBuZhenLock").Active(), c.lock) << c.at << " " << c.openDays << c.bz << c.zz;
  }
  DataPool::instance->SetServerTime(kWednesdayNoon);
  models->roleVo->kaifuTime = kWednesdayNoon - 30 * kDayMs;
  Model().bzTime = Model().zzTime = 1;
  panel->CheckLock();
  panel->OnFrameCountDown();
  // From Wednesday noon to Thursday 00:00 is exactly 12 hours, which the label shows as long as no
  // time passes in between.
  EXPECT_EQ(hub.Find("objCountDown/txtCountDownLock").Text(), "12小时00分00秒");

  // The state answer and the formation answer each check the lock and the formation dot again.
  RespondState({{"m", 0}});
  // Zero stands for no countdown, and the sign goes with it. Sending 1 for the same field brings
  // the end time back.
  EXPECT_EQ(panel->showCountDownTime, 0);
  EXPECT_FALSE(hub.Find("objCountDown").Active());
  RespondState({{"m", 1}});
  EXPECT_NE(panel->showCountDownTime, 0);
  // The flag is raised without telling the hub, so the dot can appear only if the formation answer
  // makes the hub read it again.
  RedPointManager::Instance().blXueZhanBuZhen = true;
  Respond(Json{{"pd", Opcodes::RESPONSE_BUZHEN}}.dump());
  RunFrames(2);
  EXPECT_TRUE(hub.Find("btnBuZhen/ptBuZhen").Active());
}

TEST_F(XueZhanChallengePanelTest, AtTheSettlementItselfTheCountdownHasNotMovedOn) {
  DataPool::instance->SetServerTime(kFriday1830 - 1000);
  Start();
  ASSERT_TRUE(OpenHub());
  // The server clock runs on with the frames' real time, so the moment is read at once.
  DataPool::instance->SetServerTime(kFriday1830);
  panel->CheckJieSuanTime();
  EXPECT_EQ(panel->jieSuanTime, kFriday1830);
  panel->OnFrameCountDown();
  // At the settlement the time left is zero but not yet past, so the move to the next week must
  // wait.
  EXPECT_FALSE(panel->checkedJieSuan);
}

TEST_F(XueZhanChallengePanelTest,
       KeptOpenAcrossTheSettlementTheCountdownMovesAWeekOnAndOneRefreshFollowsFiveSecondsLater) {
  DataPool::instance->SetServerTime(kFriday1830 - 1000);
  Start();
  ASSERT_TRUE(OpenHub());
  EXPECT_EQ(panel->jieSuanTime, kFriday1830);
  EXPECT_EQ(Count(4), 1);  // the opening request
  // The clock stood one second before the settlement, and about a second of frames carries it
  // across.
  RunFrames(60);
  EXPECT_EQ(panel->jieSuanTime, kFriday1830 + P::kWeekMs);
  EXPECT_TRUE(panel->checkedJieSuan);
  // A full week is 168 hours. Some moments of it have already gone, so the label starts at 167.
  EXPECT_EQ(hub.Find("widgetJieSuan/txtCountJieSuan").Text().substr(0, 9), "167小时");
  // About four seconds after the move the refresh is not yet due. The next two seconds take it
  // past five, and the count rises to 2.
  RunFrames(4 * 60);
  EXPECT_EQ(Count(4), 1);
  RunFrames(2 * 60);
  EXPECT_EQ(Count(4), 2);
  // Twenty more seconds without another request show that the refresh does not repeat.
  RunFrames(20 * 60);
  EXPECT_EQ(Count(4), 2);
}

TEST_F(XueZhanChallengePanelTest, OpeningAsksForTheWeeklyRankingAndAnyRankingAnswerSetsTheRank) {
  Start();
  ASSERT_TRUE(OpenHub());
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_RANK);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("rankId", 0), 8);
  EXPECT_EQ(asked[0].value("rankType", 0), 1);
  const Json me{{"a", 37}, {"b", 0}, {"c", "我"}, {"d", 1}, {"e", 100}, {"f", 900}};
  // The hub asked for list 8 but is answered with list 4. It takes the own rank from the answer
  // without looking at the list, hence 37.
  Respond(Json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", 4}, {"meRank", me}, {"roleList", Json::array()}}.dump());
  RunFrames(2);
  EXPECT_EQ(hub.Find("txtRank").Text(), "37");
}

TEST_F(XueZhanChallengePanelTest, APendingSeasonRewardSendsOneClaimPerRefresh) {
  Start();
  ASSERT_TRUE(OpenHub());
  EXPECT_EQ(Count(3), 0);
  RespondState({{"o", "1|0|100"}});
  EXPECT_EQ(Count(3), 1);
  RespondState({{"o", "1|0|100"}});
  // The claim follows from the state answer, not from a remembered mark: the same pending reward
  // sent twice gives two claims.
  EXPECT_EQ(Count(3), 2);
  RespondState({{"o", ""}});
  EXPECT_EQ(Count(3), 2);
}

TEST_F(XueZhanChallengePanelTest, TheTierTheStreakAndTheSeasonRewardComeFromThePoints) {
  Start();
  ASSERT_TRUE(OpenHub());
  RespondState({{"a", 1250}, {"e", 4}});
  EXPECT_EQ(hub.Find("txtJiFen").Text(), "1250");
  EXPECT_EQ(hub.Find("txtLianSheng").Text(), "4");
  // 1250 points belong to tier 2, and the animation, icon and name must agree on it. The tier
  // animation plays once, unlike the chest's loop.
  EXPECT_EQ(panel->rankAnim->GetCurrent(0)->animation, "2");
  EXPECT_FALSE(panel->rankAnim->GetCurrent(0)->loop);
  EXPECT_EQ(hub.Find("rank/imgIcon").SpriteName(), "xz2_0");
  EXPECT_EQ(hub.Find("rank/imgRankName").SpriteName(), "xz2_2");
  EXPECT_TRUE(hub.Find("widgetItems/dropItem0").Active());
  // The season reward here has one item, so the second cell has to be switched off.
  EXPECT_FALSE(hub.Find("widgetItems/dropItem1").Active());
  // Points past every row: the last row's tier.
  RespondState({{"a", 99999}});
  EXPECT_EQ(hub.Find("rank/imgRankName").SpriteName(), "xz6_2");
  // Recorded from the screen itself: it only shows change; the values above are worked by hand.
  ExpectDump(hub, "features/competitive/weekly/XueZhanChallengePanel.txt");
}

TEST_F(XueZhanChallengePanelTest, TheSkipBoxStoresThePreferenceWithItsTipAndAStrangeStoredValueReadsAsOff) {
  Start();
  ASSERT_TRUE(OpenHub());
  EXPECT_FALSE(panel->ckeckSkipAnim->Selected());
  ASSERT_TRUE(hub.Find("ckeckSkipAnim").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kSkipOn));
  // The fallback -1 separates a preference never stored from one stored as 0, which matters for
  // the second tap.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(WeeklyParts::SkipKey(), -1), 1);
  ASSERT_TRUE(hub.Find("ckeckSkipAnim").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kSkipOff));
  EXPECT_EQ(Store::PlayerPrefs::GetInt(WeeklyParts::SkipKey(), -1), 0);

  // The odd value is written past the panel, so SetCheckBox has to read it again. It must leave
  // the box off and record the value in the log.
  Store::PlayerPrefs::SetInt(WeeklyParts::SkipKey(), 7);
  panel->SetCheckBox();
  EXPECT_FALSE(panel->ckeckSkipAnim->Selected());
  EXPECT_TRUE(log->Contains("the stored skip preference 7 is neither 0 nor 1"));
}

// The three starts alternate on purpose: series, single, series. The single start has to clear the
// mark the first one left, and the event has to set it again. Each matching screen is closed
// before the next start, so Shown cannot find the old one.
TEST_F(XueZhanChallengePanelTest, StartAndSeriesOpenTheMatchingAndTheSeriesEventActsAsTheSeriesButton) {
  UseArenaFormation(3);
  Start();
  ASSERT_TRUE(OpenHub());
  ASSERT_TRUE(hub.Find("btnLianXu").Click());
  ASSERT_TRUE(Shown(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_TRUE(Model().ifLianXu);
  ui->Destroy(PANEL_ID::XueZhanPiPeiPanel);
  RunFrames(2);

  ASSERT_TRUE(hub.Find("btnStart").Click());
  ASSERT_TRUE(Shown(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_FALSE(Model().ifLianXu);
  ui->Destroy(PANEL_ID::XueZhanPiPeiPanel);
  RunFrames(2);

  EventCenter::instance().CallEvent(GameEventTypeDefine::XueZhanLianXuChallenge, Payload());
  ASSERT_TRUE(Shown(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_TRUE(Model().ifLianXu);
}

TEST_F(XueZhanChallengePanelTest, AnEmptyFormationIsRefusedAndTheFormationDotAsksFirst) {
  Start();
  ASSERT_TRUE(OpenHub());
  ASSERT_TRUE(hub.Find("btnStart").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kNoFormation));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel));

  // The team is filled after the refusal, so the rest of the test gets past the empty-formation
  // check and reaches the question about the dot.
  UseArenaFormation(2);
  RedPointManager::Instance().blXueZhanBuZhen = true;
  // Setting the flag does not redraw the dot, so the check is run by hand. The dot must be visible
  // before the tap.
  panel->CheckBuZhenPoint();
  ASSERT_TRUE(hub.Find("btnBuZhen/ptBuZhen").Active());
  ASSERT_TRUE(hub.Find("btnLianXu").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->request.desc, P::kAskFormation);
  EXPECT_EQ(confirm->request.strOK, "前往布阵");
  EXPECT_EQ(confirm->request.strCancel, "继续挑战");
  EXPECT_TRUE(confirm->request.exceptGuide);
  // Cancel is labelled as going on with the challenge, so it leads to the matching. The series
  // choice made before the dialog must survive it.
  ASSERT_TRUE(dialog.Find("BtnCancel").Click());
  ASSERT_TRUE(Shown(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_TRUE(Model().ifLianXu);
}

TEST_F(XueZhanChallengePanelTest, OpeningRaisesTheHubEventsAndTheButtonsOpenTheirScreens) {
  int hides = 0, shows = 0, opens = 0;
  // One event serves both directions: true on opening counts as a hide, false on closing as a
  // show.
  const auto hide =
      CallBackFunctionWithObject::Named(nullptr, "hide", [&](const Payload& p) { (p.AsBool() ? hides : shows) += 1; });
  const auto open = CallBackFunctionWithObject::Named(nullptr, "open", [&](const Payload&) { ++opens; });
  // The listeners are added before the hub opens, because the events counted are raised during
  // opening.
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, hide);
  EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, open);
  Start();
  ASSERT_TRUE(OpenHub());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(opens, 1);
  ASSERT_TRUE(hub.Find("btnRule").Click());
  EXPECT_TRUE(Shown(PANEL_ID::XueZhanDuanWeiInfoPanel));
  ASSERT_TRUE(hub.Find("btnZhanJi").Click());
  EXPECT_TRUE(Shown(PANEL_ID::XueZhanZhanJiPanel));
  ASSERT_TRUE(hub.Find("btnRank").Click());
  EXPECT_TRUE(Shown(PANEL_ID::RankingPanel));
  ui->Destroy(PANEL_ID::XueZhanChallengePanel);
  RunFrames(3);
  EXPECT_EQ(shows, 1);
  // The callbacks hold references to local counters, so they have to be removed before the test
  // returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, hide);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, open);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(XueZhanChallengePanelTest, TheFormationButtonOpensTheArenaFormationOnItsMap) {
  UseArenaFormation(2);
  // The formation screen and the rows of its two lists need their prefabs registered before the
  // button can open it.
  for (const char* path : {BuZhenPanel::kPrefabPath, BuZhenSkillListBar::kPrefabPath, BuZhenSaveListBar::kPrefabPath})
    UsePrefab(path);
  Start();
  ASSERT_TRUE(OpenHub());
  // The formation's own scene and map loads stand aside: the map's callback comes back empty.
  std::vector<std::string> maps;
  int setUps = 0;
  // The replacement records the path and reports a null map at once, so the opening goes on
  // without a real map and its failure branch is taken.
  VEYRUN_HOTFIX_SLOT_(&BuZhenPanel::InitMap)
      .Fill([&](BuZhenPanel*, const std::string& path, BuZhenPanel::MapFinish done) {
        maps.push_back(path);
        if (done) done(nullptr);
      });
  VEYRUN_HOTFIX_SLOT_(&BuZhenPanel::InitBattleXueZhan).Fill([&](BuZhenPanel*) { ++setUps; });
  ASSERT_TRUE(hub.Find("btnBuZhen").Click());
  // Waiting for the screen alone would be too early, since the set-up count is read afterwards.
  const bool opened = RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BuZhenPanel) && setUps > 0; });
  // The slots are emptied before the assertion. If it failed first, the replacements would stay in
  // place with references to locals that are gone.
  VEYRUN_HOTFIX_SLOT_(&BuZhenPanel::InitMap).Clear();
  VEYRUN_HOTFIX_SLOT_(&BuZhenPanel::InitBattleXueZhan).Clear();
  ASSERT_TRUE(opened);
  EXPECT_EQ(maps, std::vector<std::string>{P::kFormationMap});
  EXPECT_EQ(setUps, 1);
  EXPECT_TRUE(log->Contains("the formation map Model/BattleMap/xuedi did not arrive"));
}

#if VEYRUN_DEV_TOOLS
TEST_F(XueZhanChallengePanelTest, TheDevelopmentEntriesShowATierChangeAndSendAChallenge) {
  Start();
  ASSERT_TRUE(OpenHub());
  // 999 is one point below the 1000 that the chest test places in tier 2, and 1300 is above it, so
  // the result crosses a tier and the change screen appears.
  panel->testLastJiFen = 999, panel->testNowJiFen = 1300;
  panel->TestResult();
  EXPECT_TRUE(Shown(PANEL_ID::XueZhanDuanWeiChangePanel));
  EXPECT_EQ(Model().lastJiFen, 999);
  EXPECT_EQ(Model().jifen, 1300);
  panel->TestBattle();
  RunFrames(1);
  EXPECT_EQ(Count(1), 1);
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
