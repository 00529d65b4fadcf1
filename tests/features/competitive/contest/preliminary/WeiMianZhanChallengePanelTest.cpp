// The preliminary's challenge screen: the series length the day allows, the daily box before and
// at ten challenges, the last-minute refusal, the formation lock until three answers, the
// weekly arena's series event, and a zone id without a row.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPreliminaryFixture.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanChallengePanel;

// Sets the contest's counters and times directly, opens the challenge screen and checks which
// screen, request or tip each button leads to. OpenChallenge keeps both the screen object, for
// finding children by path, and the panel component, for calling BtnClick or ShowView. Values
// changed while the screen is open reach its drawing only through ShowView, whereas a press judges
// the values current at that moment. Incoming answers and lost links are played by calling the
// event centre.
class WeiMianZhanChallengePanelTest : public WeiMianZhanPreliminaryTest {
 protected:
  P* OpenChallenge() {
    screen = Open(PANEL_ID::WeiMianZhanChallengePanel);
    RunFrames(1);
    // Null when the screen did not open, so that the ASSERT_NE in each test stops it before the
    // pointer is used.
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return panel;
  }
  std::string BoxAnimation() const {
    // Track 0 can be empty; the result is then an empty string, which equals none of the expected
    // animation names.
    Engine::SkeletonAnimation::TrackEntry* entry = panel->boxAnim->GetCurrent(0);
    return entry ? entry->animation : std::string();
  }
  UiObject screen;
  P* panel = nullptr;
};

TEST_F(WeiMianZhanChallengePanelTest, ASeriesIsAsLongAsTheDayAllowsAtMostTen) {
  struct Case {
    int32_t todayTimes;
    int32_t series;
  };
  Start();
  // The length is the smaller of 10 and what is left of 300 for the day: 300 - 295 = 5, 300 - 299
  // = 1, and 290 leaves exactly 10.
  for (const Case& c : {Case{295, 5}, Case{0, 10}, Case{299, 1}, Case{290, 10}}) {
    SCOPED_TRACE(c.todayTimes);
    contest().todayTimes = c.todayTimes;
    ASSERT_NE(OpenChallenge(), nullptr);
    EXPECT_TRUE(screen.Find("btnLianXu").Click());
    RunFrames(2);
    EXPECT_EQ(contest().lianXuNum, c.series);
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
    // Both screens go, so that the next case starts from a newly opened challenge screen with its
    // own count.
    ui->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
    ui->Destroy(PANEL_ID::WeiMianZhanChallengePanel);
    RunFrames(2);
  }
}

TEST_F(WeiMianZhanChallengePanelTest, ASingleChallengeRunsNoSeriesAndUsedUpChallengesAreRefused) {
  Start();
  contest().todayTimes = 12;
  ASSERT_NE(OpenChallenge(), nullptr);
  EXPECT_TRUE(screen.Find("btnStart").Click());
  RunFrames(2);
  // -1 marks that no series is running.
  EXPECT_EQ(contest().lianXuNum, -1);
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::CHALLENGE}) << "the matching sends it";
  ui->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
  RunFrames(2);
  // The screen stays open from the first press, so the limit is judged at the press and not at the
  // opening.
  contest().todayTimes = 300;
  EXPECT_TRUE(screen.Find("btnStart").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kNoChallenges));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
}

TEST_F(WeiMianZhanChallengePanelTest, NoStartWithinTheLastMinuteBeforeTheClose) {
  struct Case {
    int64_t beforeClose;
    bool opens;
  };
  Start();
  ASSERT_NE(OpenChallenge(), nullptr);
  // Exactly 60'000 ms before the close still starts, and one millisecond less does not. The
  // negative case lies after the close and gets the same refusal.
  for (const Case& c : {Case{59'999, false}, Case{60'000, true}, Case{60'001, true}, Case{-5'000, false}}) {
    SCOPED_TRACE(c.beforeClose);
    // Worked out anew for each case, with no frame run before the press, so that frame time cannot
    // carry the 60'000 case over the limit.
    contest().yuxuanEndTime = DataPool::instance->GetServerTime() + c.beforeClose;
    // Tips of earlier cases stay in the list. A refusal therefore needs a longer list as well as
    // the right last tip.
    const size_t tips = Tips().size();
    panel->BtnClick(panel->btnStart.Get());
    RunFrames(2);
    EXPECT_EQ(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel), c.opens);
    EXPECT_EQ(Tips().size() > tips && Tips().back() == P::kClosing, !c.opens);
    ui->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
    RunFrames(2);
  }
}

TEST_F(WeiMianZhanChallengePanelTest, TheBoxPreviewsBeforeTenChallengesAndIsClaimedAtTen) {
  Start();
  contest().todayTimes = 9;
  ASSERT_NE(OpenChallenge(), nullptr);
  EXPECT_EQ(BoxAnimation(), "budong");
  EXPECT_EQ(screen.Find("txtChallengeNum2").Text(), "9");
  EXPECT_TRUE(screen.Find("btnBox").Click());
  RunFrames(3);
  EXPECT_TRUE(IsOpen(PANEL_ID::BoxInfoPanel));
  EXPECT_TRUE(Operates().empty());
  ui->Destroy(PANEL_ID::BoxInfoPanel);
  RunFrames(2);

  contest().todayTimes = 10;
  // The counter was written straight into the model, so the box is redrawn by hand.
  panel->ShowView();
  EXPECT_EQ(BoxAnimation(), "dong");
  EXPECT_TRUE(screen.Find("btnBox").Click());
  RunFrames(2);
  // The list holds everything sent since the start, so this also shows that the preview at nine
  // challenges sent nothing.
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::GET_REWARD});
  EXPECT_FALSE(IsOpen(PANEL_ID::BoxInfoPanel));

  contest().todayReward = true;
  panel->ShowView();
  EXPECT_EQ(BoxAnimation(), "yilingqu");
  EXPECT_TRUE(screen.Find("btnBox").Click());
  RunFrames(2);
  EXPECT_TRUE(Tipped(P::kBoxClaimed));
  // Still the one claim from before: pressing a claimed box gives a tip and no second request.
  EXPECT_EQ(Operates().size(), 1u);
}

TEST_F(WeiMianZhanChallengePanelTest, ButtonsStayLockedAfterTheFormationButtonUntilThreeAnswers) {
  Start();
  ASSERT_NE(OpenChallenge(), nullptr);
  EXPECT_TRUE(screen.Find("btnBuZhen").Click());
  RunFrames(1);
  EXPECT_FALSE(panel->clickable);
  // After each of the first two answers a press on start must do nothing, and the formation screen
  // must not be open yet. The third answer both unlocks the buttons and opens it.
  for (int answer = 0; answer < 2; ++answer) {
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
    RunFrames(1);
    panel->BtnClick(panel->btnStart.Get());
    RunFrames(2);
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel)) << "after answer " << answer + 1;
    EXPECT_FALSE(IsOpen(PANEL_ID::BuZhenPanel));
  }
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  RunFrames(3);
  EXPECT_TRUE(panel->clickable);
  EXPECT_TRUE(IsOpen(PANEL_ID::BuZhenPanel));
  // A fourth answer (another screen's save) opens nothing more.
  ui->Destroy(PANEL_ID::BuZhenPanel);
  // Lets the closing finish, so that the check below cannot see the old formation screen.
  RunFrames(2);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::BuZhenPanel));
}

TEST_F(WeiMianZhanChallengePanelTest, ALostLinkUnlocksTheButtonsTheFormationButtonLocked) {
  Start();
  ASSERT_NE(OpenChallenge(), nullptr);
  EXPECT_TRUE(screen.Find("btnBuZhen").Click());
  RunFrames(1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  ASSERT_FALSE(panel->clickable);
  // The teams' records go nowhere: their last answers never come.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
  EXPECT_TRUE(panel->clickable);
  // A late answer after the reconnection opens no formation screen on its own.
  for (int answer = 0; answer < 2; ++answer) EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  // One answer before the lost link and two after make three in all. If the wait had only been
  // unlocked and not dropped, the formation screen would open here.
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::BuZhenPanel));
}

TEST_F(WeiMianZhanChallengePanelTest, TheWeeklySeriesEventStartsAContestSeriesWhenTheChecksAllow) {
  Start();
  contest().todayTimes = 296;
  ASSERT_NE(OpenChallenge(), nullptr);
  EventCenter::instance().CallEvent(GameEventTypeDefine::XueZhanLianXuChallenge, Payload());
  RunFrames(2);
  // 300 - 296 = 4: the event uses the same length rule as the series button.
  EXPECT_EQ(contest().lianXuNum, 4);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
  ui->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
  RunFrames(2);
  // One second before the close, so the event must meet the same last-minute refusal as a press.
  contest().yuxuanEndTime = DataPool::instance->GetServerTime() + 1'000;
  EventCenter::instance().CallEvent(GameEventTypeDefine::XueZhanLianXuChallenge, Payload());
  RunFrames(2);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
  EXPECT_TRUE(Tipped(P::kClosing));
}

TEST_F(WeiMianZhanChallengePanelTest, TheScreenDrawsItsFiguresAndAZoneWithoutARowLeavesTheNameEmpty) {
  Start();
  contest().zhanquID = 7, contest().saijiJiFen = 150, contest().rank = 42, contest().todayTimes = 0;
  ASSERT_NE(OpenChallenge(), nullptr);
  EXPECT_EQ(screen.Find("txtZhanQu").Text(), "七区");
  EXPECT_EQ(screen.Find("txtJiFen").Text(), "150");
  EXPECT_EQ(screen.Find("txtZhanQuRank").Text(), "42");
  EXPECT_EQ(screen.Find("rank/imgIcon").SpriteName(), "wmz1_0");
  EXPECT_EQ(screen.Find("rank/imgRankName").SpriteName(), "wmz1_2");
  EXPECT_TRUE(screen.Find("btnStart/ptChallenge").Active());
  // 99 has no row in the zone table, so the name must be emptied and not keep the one from zone 7.
  contest().zhanquID = 99, contest().saijiJiFen = -20, contest().todayTimes = 3;
  panel->ShowView();
  EXPECT_EQ(screen.Find("txtZhanQu").Text(), "");
  EXPECT_EQ(screen.Find("txtJiFen").Text(), "-20") << "negative points are shown as sent";
  EXPECT_FALSE(screen.Find("btnStart/ptChallenge").Active());
  // Three of the ten challenges the box needs: 3 / 10 = 0.3.
  EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount, 0.3f);
  ExpectDump(screen, "features/competitive/contest/preliminary/WeiMianZhanChallengePanel-screen.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
