// The three-battle result: the score after battles 1 and 2, the marks of the rows to come, the
// automatic close of a series, the points and knockout texts after battle 3, the tier show's
// condition, a winner outside 1–2, a fight of fewer than three battles, and the bounded polling.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPreliminaryFixture.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanChallengeResultPanel;
using R = WeiMianZhanChallengeResultBar;

// Builds fights from small replay and battle objects, opens the result screen after a chosen
// battle and follows what it shows, asks for and opens when closed. Replay supplies the two names
// and Played the winner and fighters; Fight stores the replays with no overall winner, and Show
// passes the battle just played to the panel. While battles remain, closing leads to the next
// replay. After the last one the panel polls until the model's winner is set, the link is lost or
// the limit is reached, and only then can it be closed.
std::shared_ptr<BattleVideoModel> Replay(const std::string& a, const std::string& b) {
  auto video = std::make_shared<BattleVideoModel>();
  video->roleVo_A = std::make_shared<BatVideoRoleVo>();
  video->roleVo_A->roleName = a;
  video->roleVo_B = std::make_shared<BatVideoRoleVo>();
  video->roleVo_B->roleName = b;
  return video;
}

// Each hp in the list becomes one fighter of camp 1; camp 2 gets none. Without the list the battle
// has a winner but no fighters to draw.
std::shared_ptr<BattleModel> Played(int32_t winCamp, std::vector<int32_t> hpCamp1 = {}) {
  auto battle = std::make_shared<BattleModel>();
  battle->theWinCamp = winCamp;
  for (int32_t hp : hpCamp1) {
    HeroBattleDataVo fighter;
    fighter.templateId = 0, fighter.hp = hp;
    battle->heroesCamp1.push_back(fighter);
  }
  return battle;
}

class WeiMianZhanChallengeResultPanelTest : public WeiMianZhanPreliminaryTest {
 protected:
  // A winner of 0 means that the result has not come yet, which is what keeps the panel polling
  // after the last battle. Battles past the given number stay null, and the names carry brackets
  // so that markup escaping shows.
  void Fight(int32_t battles = 3) {
    fight().winCamp = 0;
    fight().battle1 = Replay("我[b]", "敌[ff0000]");
    fight().battle2 = battles >= 2 ? Replay("我[b]", "敌[ff0000]") : nullptr;
    fight().battle3 = battles >= 3 ? Replay("我[b]", "敌[ff0000]") : nullptr;
    fight().ResetBattleModel();
  }
  // team is the number of the battle just played, counted from 1. The panel gets its data through
  // Create after opening, and one frame then lets its first update run.
  P* Show(int32_t type, int32_t team, std::shared_ptr<BattleModel> battle) {
    screen = Open(PANEL_ID::WeiMianZhanChallengeResultPanel);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    if (panel) panel->Create(type, team, std::move(battle));
    RunFrames(1);
    return panel;
  }
  // Closes the screen as the player would and lets its chaining run.
  void Close() {
    ui->Destroy(PANEL_ID::WeiMianZhanChallengeResultPanel);
    // The next screen is opened as a result of the closing, so the checks on it need these frames.
    RunFrames(3);
  }
  UiObject screen;
  P* panel = nullptr;
};

TEST(WeiMianZhanChallengeResultPointsTest, PointsGainedAreWrittenWithTheirSign) {
  struct Case {
    int32_t gained;
    const char* text;
  };
  // Only positive values get a plus; zero stands without a sign, and a negative number brings its
  // own minus.
  for (const Case& c : {Case{0, "0"}, Case{12, "+12"}, Case{1, "+1"}, Case{-7, "-7"}})
    EXPECT_EQ(P::PointsText(c.gained), c.text) << c.gained;
}

TEST_F(WeiMianZhanChallengeResultPanelTest, TheScoreSoFarAndTheMarksOfTheRowsToCome) {
  struct Case {
    int32_t team;
    int32_t winCamp;
    const char* a;
    const char* b;
  };
  Start();
  // Called once for both cases: the 1 for side A in the second case is battle 1's win kept from
  // the first pass. Battle 2, won by side 2, makes it 1 to 1, so the cases depend on their order.
  Fight();
  contest().lianXuNum = -1;
  for (const Case& c : {Case{1, 1, "1", "0"}, Case{2, 2, "1", "1"}}) {
    SCOPED_TRACE(c.team);
    ASSERT_NE(Show(26, c.team, Played(c.winCamp)), nullptr);
    EXPECT_TRUE(screen.Find("groupInGame").Active());
    EXPECT_EQ(screen.Find("groupInGame/txtPoint1").Text(), c.a);
    EXPECT_EQ(screen.Find("groupInGame/txtPoint2").Text(), c.b);
    // Rows count from 0 and team from 1, so the row numbered team is the next battle: after battle
    // 1 it is resultBar1_1.
    const std::string next = "resultBar" + std::to_string(c.team) + "_1";
    EXPECT_TRUE(screen.Find(next + "/objJiJiangDengChang").Active());
    EXPECT_FALSE(screen.Find(next + "/objWeiDengChang").Active());
    // Only after battle 1 is there a row beyond the next one.
    if (c.team == 1) {
      EXPECT_TRUE(screen.Find("resultBar2_2/objWeiDengChang").Active());
      EXPECT_FALSE(screen.Find("resultBar2_2/objJiJiangDengChang").Active());
    }
    EXPECT_TRUE(screen.Find("resultBar0_1/objWin").Active());
    EXPECT_TRUE(screen.Find("resultBar0_2/objLose").Active());
    EXPECT_EQ(screen.Find("txtName1").Text(), UITool::EscapeMarkup("敌[ff0000]")) << "names are escaped for markup";
    EXPECT_FALSE(screen.Find("groupAuto").Active()) << "no countdown without a series";
    // Five seconds at sixty frames a second, well past the three after which a series would close
    // the screen.
    RunFrames(300);
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanChallengeResultPanel)) << "the player closes it";
    Close();
    EXPECT_TRUE(IsOpen(PANEL_ID::BattlePanel)) << "closing replays the next battle";
    EXPECT_EQ(models->battleVideoModel, c.team == 1 ? fight().battle2 : fight().battle3);
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(2);
  }
}

TEST_F(WeiMianZhanChallengeResultPanelTest, AWinnerOutsideOneAndTwoCountsForNeitherSide) {
  Start();
  Fight();
  contest().lianXuNum = -1;
  // Battle 1 is stored with winner 5, which must add to neither score. Battle 2, won by side 1,
  // then gives 1 to 0.
  fight().CloneBattleModel(1, *Played(5));
  ASSERT_NE(Show(26, 2, Played(1)), nullptr);
  EXPECT_EQ(screen.Find("groupInGame/txtPoint1").Text(), "1");
  EXPECT_EQ(screen.Find("groupInGame/txtPoint2").Text(), "0");
}

TEST_F(WeiMianZhanChallengeResultPanelTest, ASeriesClosesEachScreenThreeSecondsAfterItsCountdownStarts) {
  Start();
  Fight();
  contest().lianXuNum = 2;
  ASSERT_NE(Show(26, 1, Played(1)), nullptr);
  EXPECT_TRUE(screen.Find("groupAuto").Active());
  EXPECT_EQ(screen.Find("groupAuto/txtAuto").Text(), "3秒后继续");
  // 150 frames are 2.5 s and the screen is still there; the 60 that follow bring it to 3.5 s, past
  // the countdown.
  RunFrames(150);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanChallengeResultPanel));
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanChallengeResultPanel));
  RunFrames(3);
  EXPECT_TRUE(IsOpen(PANEL_ID::BattlePanel));
  EXPECT_EQ(models->battleVideoModel, fight().battle2);
}

// The three seconds of the series' countdown and of the result requests are passed only once
// more than three seconds have gone: on the clock's own reading, three exactly is not yet.
TEST_F(WeiMianZhanChallengeResultPanelTest, ExactlyThreeSecondsAreNotYetPast) {
  Start();
  Fight();
  contest().lianXuNum = 2;
  ASSERT_NE(Show(26, 1, Played(1)), nullptr);
  // Moves the start back by exactly three seconds and calls the update directly. No frame lies
  // between the two, so the difference stays on the limit.
  panel->lastAutoTime = Engine::Time::time() - 3.0f;
  panel->OnFrameAutoChallenge();
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanChallengeResultPanel));
  ui->Destroy(PANEL_ID::WeiMianZhanChallengeResultPanel);
  RunFrames(3);

  contest().lianXuNum = -1;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  ASSERT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::GET_RESULT});
  panel->lastGetResultTime = Engine::Time::time() - 3.0f;
  panel->GetResult();
  EXPECT_EQ(Operates().size(), 1u);
  // A tenth of a second more passes the strict comparison, and the second request goes out.
  panel->lastGetResultTime = Engine::Time::time() - 3.1f;
  panel->GetResult();
  EXPECT_EQ(Operates().size(), 2u);
}

TEST_F(WeiMianZhanChallengeResultPanelTest, AfterBattleThreeItAsksForTheResultAndShowsThePoints) {
  Start();
  Fight();
  contest().lianXuNum = -1;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  EXPECT_FALSE(panel->closeable);
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::GET_RESULT});
  // 200 frames are about 3.3 s: one request at opening and one after the first interval.
  RunFrames(200);
  EXPECT_EQ(Operates().size(), 2u) << "once every 3 s";
  // The result is written into the model and no event announces it; the panel notices it in its
  // own frame update.
  fight().winCamp = 1, fight().attackGetJiFen = 12;
  RunFrames(2);
  EXPECT_TRUE(panel->closeable);
  EXPECT_TRUE(screen.Find("groupChallenge").Active());
  EXPECT_FALSE(screen.Find("groupInGame").Active());
  EXPECT_EQ(screen.Find("groupChallenge/txtJiFen1").Text(), "+12");
  EXPECT_EQ(screen.Find("groupChallenge/txtJiFen2").Text(), "+12");
  EXPECT_TRUE(screen.Find("groupChallenge/objChallengeWin").Active());
  EXPECT_FALSE(screen.Find("groupChallenge/objChallengeFail").Active());
  // Hand-worked: rows of battles 1 to 3 all played, side A won each shown battle.
  EXPECT_TRUE(screen.Find("resultBar2_1/objWin").Active());
  // This golden only detects change; the values above are the ones worked by hand.
  ExpectDump(screen, "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel-after-battle-3.txt");
}

TEST_F(WeiMianZhanChallengeResultPanelTest, PollingStopsAfterTwentyRequestsAndTheScreenCanBeClosed) {
  Start();
  Fight();
  contest().lianXuNum = 3;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  // 66 seconds. Twenty requests a little over 3 s apart need about 57 s after the first, so the
  // limit is reached with room for several more that must not come.
  RunFrames(60 * 3 * 22);
  EXPECT_EQ(Operates().size(), static_cast<size_t>(P::kMaxPolls));
  EXPECT_TRUE(panel->closeable);
  // Ending the series here matters for the close below: with the count still at 3, closing would
  // lead on to the next matching.
  EXPECT_EQ(contest().lianXuNum, -1) << "the series ends";
  Close();
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
}

TEST_F(WeiMianZhanChallengeResultPanelTest, ADisconnectStopsThePolling) {
  Start();
  Fight();
  contest().lianXuNum = -1;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload());
  // Ten seconds would have room for three more requests, so a count of 1 shows that the polling
  // ended with the link.
  RunFrames(60 * 10);
  EXPECT_EQ(Operates().size(), 1u);
  EXPECT_TRUE(panel->closeable);
}

TEST_F(WeiMianZhanChallengeResultPanelTest, KnockoutReplaysNameTheWinner) {
  struct Case {
    int32_t round;
    int32_t winCamp;
    const char* text;
  };
  Start();
  // The round picks the wording: 2 names the champion, 3 the third place, and 8 only says that the
  // winner advances. The middle case has side 2 win, so the name must follow the winner and not
  // the first player.
  for (const Case& c : {Case{2, 1, "恭喜甲勇夺冠军"}, Case{3, 2, "恭喜乙勇夺季军"}, Case{8, 1, "恭喜甲晋级"}}) {
    SCOPED_TRACE(c.round);
    // Knockout replays live in their own battle model, so the fight that the other tests fill is
    // not touched.
    WeiMianZhanBattleModel& biWu = *models->weiMianZhanBiWuBattleModel;
    biWu.battle1 = Replay("甲", "乙"), biWu.battle2 = Replay("甲", "乙"), biWu.battle3 = Replay("甲", "乙");
    biWu.winCamp = c.winCamp, biWu.videoRank = c.round;
    ASSERT_NE(Show(27, 3, Played(c.winCamp)), nullptr);
    RunFrames(2);
    EXPECT_TRUE(screen.Find("groupDianFeng").Active());
    EXPECT_FALSE(screen.Find("groupChallenge").Active());
    EXPECT_EQ(screen.Find("groupDianFeng/txtJingJi").Text(), c.text);
    EXPECT_TRUE(Operates().empty()) << "a known winner needs no request";
    Close();
  }
}

TEST_F(WeiMianZhanChallengeResultPanelTest, TheTierShowOpensOnlyWhenTheTierRoseAndTheStepDiffers) {
  struct Case {
    int32_t before;
    int32_t after;
    bool shows;
  };
  Start();
  // Bands: 0 (1,1), 150 (1,2), 250 (2,1), 350 (3,1), 450 (3,2).
  for (const Case& c : {Case{150, 250, true}, Case{50, 150, false}, Case{250, 350, false}, Case{250, 450, true},
                        Case{450, 150, false}}) {
    // 150 to 250 goes from (1,2) to (2,1): the tier rises and the step changes, so it shows. 250
    // to 350 goes from (2,1) to (3,1) with the same step and stays silent, as does 50 to 150
    // within tier 1. 450 to 150 is a fall.
    SCOPED_TRACE(std::to_string(c.before) + "->" + std::to_string(c.after));
    Fight();
    // The winner is known before the screen opens, so it becomes closeable without waiting for an
    // answer.
    fight().winCamp = 1;
    // The tier before comes from lastJiFen and the tier after from saijiJiFen; both are needed to
    // see a rise.
    contest().lianXuNum = -1, contest().lastJiFen = c.before, contest().saijiJiFen = c.after;
    ASSERT_NE(Show(26, 3, Played(1)), nullptr);
    RunFrames(2);
    Close();
    EXPECT_EQ(IsOpen(PANEL_ID::WeiMianZhanDuanWeiChangePanel), c.shows);
    ui->Destroy(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    RunFrames(2);
  }
}

TEST_F(WeiMianZhanChallengeResultPanelTest, ASeriesGoesOnToTheNextMatchingAndStopsWithinTheLastMinute) {
  Start();
  Fight();
  fight().winCamp = 1;
  contest().lianXuNum = 2;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  RunFrames(2);
  Close();
  // The step to the next matching takes one off the series, from 2 to 1.
  EXPECT_EQ(contest().lianXuNum, 1);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
  ui->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
  RunFrames(2);

  contest().lianXuNum = 3;
  // Thirty seconds before the close is inside the last minute, so the two challenges still to come
  // are given up with the same tip that the challenge screen uses.
  contest().yuxuanEndTime = DataPool::instance->GetServerTime() + 30'000;
  ASSERT_NE(Show(26, 3, Played(1)), nullptr);
  RunFrames(2);
  Close();
  EXPECT_TRUE(Tipped(WeiMianZhanChallengePanel::kClosing));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
}

TEST_F(WeiMianZhanChallengeResultPanelTest, AFightOfTwoBattlesEndsAfterTheSecond) {
  Start();
  Fight(2);
  contest().lianXuNum = -1;
  // With no third replay, battle 2 counts as the last one, so the panel polls for the result
  // instead of offering another battle.
  ASSERT_NE(Show(26, 2, Played(1)), nullptr);
  EXPECT_FALSE(panel->closeable) << "waits for the result as after a third battle";
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::GET_RESULT});
  fight().winCamp = 1;
  RunFrames(2);
  Close();
  EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel)) << "no third battle is replayed";
}

TEST_F(WeiMianZhanChallengeResultPanelTest, OnlyAFighterEndingWithNoHpIsDarkened) {
  std::vector<bool> greys;
  // Takes the place of the real greying and records each call in order, so that the test can see
  // which fighters were darkened without looking at materials.
  VEYRUN_HOTFIX_SLOT_(&AITool::SetImgGrey).Fill([&greys](Engine::GameObject*, bool grey) { greys.push_back(grey); });
  Start();
  Fight();
  contest().lianXuNum = -1;
  // Only hp 0 counts as fallen; 1 is the smallest value that must stay bright. Three fighters give
  // exactly three calls in their own order.
  ASSERT_NE(Show(26, 1, Played(1, {0, 1, 250})), nullptr);
  // Cleared as soon as the drawing is done, because the recorder refers to the local list and
  // would otherwise stay in place for later code.
  VEYRUN_HOTFIX_SLOT_(&AITool::SetImgGrey).Clear();
  // Row 1 of side A alone has fighters; the other played row (side B) has none.
  EXPECT_EQ(greys, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
