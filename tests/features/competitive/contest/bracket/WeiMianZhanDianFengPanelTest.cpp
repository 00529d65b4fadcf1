// The contest's bracket screen of 64: the round and block opened on from the first data, later
// data keeping them, the arrows and tabs, the refresh times of the pending round, the stage
// announcements once per season, last season's bracket from its log, the zone and replays.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanPeakFixture.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/records/BattleVideoModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class WeiMianZhanDianFengPanelTest : public WeiMianZhanPeakTest {};

// The first answer selects the latest round that has matches. nowIndex counts rounds from -1 for
// 64 through 0, 1, 2 and 3 for 32, 16, 8 and 4, up to 4 for the final. The latest round has
// nothing to its right, and the round of 64 has nothing to its left.
TEST_F(WeiMianZhanDianFengPanelTest, TheFirstDataChoosesTheRoundAndBlockAndTheArrows) {
  struct Case {
    const char* name;
    std::vector<Json> matches;
    int32_t nowIndex, nowSelect;
    bool left, right;
  };
  std::vector<Json> semis = {M(61, 4, "p1", "p17"), M(62, 4, "p33", "p49")};
  // nowSelect is the first block of the chosen round: -8 for 64, 4 for 16 and 6 for the final. The
  // semi-finals aren't split into blocks, and the third case expects 0 there.
  const std::vector<Case> cases = {
      {"round 64 only", Bracket64(1), -1, -8, false, false},
      {"with the final", Bracket64(6), 4, 6, true, false},
      {"semi-finals first", semis, 3, 0, true, false},
      {"round 16 last", Bracket64(3), 1, 4, true, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->ClearAllPanel();
    RunFrames(3);
    // This answer fills the model before the screen exists. The screen must still wait for an
    // answer of its own instead of drawing what was already held.
    RespondBracket(c.matches, 1);
    ASSERT_NE(OpenBracket(), nullptr);
    EXPECT_TRUE(On(bracket->objWait)) << "waiting for this screen's answer";
    EXPECT_FALSE(On(bracket->groupView));
    RespondBracket(c.matches, 1);
    EXPECT_FALSE(On(bracket->objWait));
    EXPECT_TRUE(On(bracket->groupView));
    EXPECT_EQ(bracket->nowIndex, c.nowIndex);
    // On the first data the latest round and the round on screen are equal; later answers can move
    // them apart.
    EXPECT_EQ(bracket->maxIndex, c.nowIndex);
    EXPECT_EQ(bracket->nowSelect, c.nowSelect);
    EXPECT_EQ(On(bracket->btnLeft), c.left);
    EXPECT_EQ(On(bracket->btnRight), c.right);
  }
}

TEST_F(WeiMianZhanDianFengPanelTest, ALaterRoundRaisesTheLatestButKeepsTheRoundOnScreen) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  // Opening sends one request for the bracket and one for the mail, before any answer has come.
  EXPECT_EQ(BracketRequests(), 1);
  EXPECT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_EMAIL).size(), 1u);
  RespondBracket(Bracket64(1), 1);
  ASSERT_EQ(bracket->nowIndex, -1);
  EXPECT_TRUE(On(bracket->group64));
  EXPECT_EQ(bracket->cell32->cells0[0]->weiMianZhanBiWuVo->index, 1);
  // The round of 32 arrives while the round of 64 is on screen. Only maxIndex moves, from -1 to 0,
  // which is what brings up the right arrow; the player isn't pulled away from what he is viewing.
  RespondBracket(Bracket64(2), 1);
  EXPECT_EQ(bracket->maxIndex, 0);
  EXPECT_EQ(bracket->nowIndex, -1);
  EXPECT_EQ(bracket->nowSelect, -8);
  EXPECT_TRUE(On(bracket->btnRight));
  EXPECT_TRUE(On(bracket->group64));
  EXPECT_EQ(bracket->cell32->cells0[0]->rank, 64);
  // Right: round 32, block 0, its next-round cells from the round of 16 (none yet).
  ASSERT_TRUE(UiObject(bracket->btnRight.Get()).Click());
  RunFrames(1);
  EXPECT_EQ(bracket->nowIndex, 0);
  EXPECT_EQ(bracket->nowSelect, 0);
  EXPECT_TRUE(On(bracket->group32));
  EXPECT_FALSE(On(bracket->group64));
  // Match numbers run on across rounds: 1 to 32 belong to the round of 64, so the first match of
  // the round of 32 is 33.
  EXPECT_EQ(bracket->cell32->cells0[0]->weiMianZhanBiWuVo->index, 33);
  EXPECT_EQ(bracket->cell32->cells1[0]->weiMianZhanBiWuVo, nullptr);
  // Left again, and a tab: block 3 of round 64 is positions 12–15 and round 32's 6 and 7.
  ASSERT_TRUE(UiObject(bracket->btnLeft.Get()).Click());
  RunFrames(1);
  EXPECT_EQ(bracket->nowIndex, -1);
  EXPECT_EQ(bracket->nowSelect, -8);
  EXPECT_FALSE(On(bracket->btnLeft));
  ASSERT_TRUE(UiObject(bracket->selectGroup1->selects[3]->gameObject()).Click());
  RunFrames(1);
  // Tab 3 adds to the round's first selection: -8 + 3 = -5. Four matches to a block then make 3 *
  // 4 + 1 = 13 the first match.
  EXPECT_EQ(bracket->nowSelect, -5);
  EXPECT_EQ(bracket->cell32->cells0[0]->weiMianZhanBiWuVo->index, 13);
  EXPECT_EQ(bracket->cell32->cells1[1]->weiMianZhanBiWuVo->index, 33 + 7);
}

// The second answer holds the same matches, now with winners. It must redraw the block of the
// round already on screen and not fall back to a block of some other round.
TEST_F(WeiMianZhanDianFengPanelTest, TheRoundOf8StaysDrawnWhenLaterDataArrives) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBracket(Bracket64(4), 1);
  ASSERT_EQ(bracket->nowIndex, 2);
  EXPECT_EQ(bracket->cell32->cells0[0]->rank, 8);
  RespondBracket(Bracket64(4, true), 1);
  EXPECT_EQ(bracket->cell32->cells0[0]->rank, 8) << "not redrawn as another round's block";
  // The three earlier rounds use up 32 + 16 + 8 = 56 numbers, so the round of 8 begins at 57.
  EXPECT_EQ(bracket->cell32->cells0[0]->weiMianZhanBiWuVo->index, 57);
}

// The three times are the opening of the pending round, the close of its support and one minute
// after its battles. The pending round is the first one not yet decided, so adding winners to the
// round of 64 moves all three times on to the round of 32.
TEST_F(WeiMianZhanDianFengPanelTest, RefreshTimesOfThePendingRoundFireOnceAndPastOnesNever) {
  struct Case {
    const char* name;
    std::vector<Json> matches;
    std::array<int64_t, 3> times;
  };
  const std::vector<Case> cases = {
      {"round 64 undecided", Bracket64(1), {Utc8(2025, 1, 22), Utc8(2025, 1, 22, 20, 55), Utc8(2025, 1, 22, 21, 1)}},
      {"round 32 next", Bracket64(1, true),
       {Utc8(2025, 1, 22, 21, 10), Utc8(2025, 1, 23, 20, 55), Utc8(2025, 1, 23, 21, 1)}},
      {"the final pending", Bracket64(6),
       {Utc8(2025, 1, 26, 21, 10), Utc8(2025, 1, 27, 20, 55), Utc8(2025, 1, 27, 21, 1)}},
      {"all decided: next month's round 64", Bracket64(6, true),
       {Utc8(2025, 1, 22, 0, 0, 10), Utc8(2025, 1, 22, 20, 55), Utc8(2025, 1, 22, 21, 1)}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->ClearAllPanel();
    RunFrames(3);
    ASSERT_NE(OpenBracket(), nullptr);
    RespondBracket(c.matches, 1);
    // Compared as a whole array, so a time stored in the wrong slot fails as well.
    EXPECT_EQ(bracket->reflesh.times, c.times);
  }
  // Round 64's window: its opening has passed and never fires; the close and the battles once.
  ui->ClearAllPanel();
  RunFrames(3);
  // At noon the opening is already behind, so it must be treated as done instead of firing on the
  // first frame. Only 20:55 and 21:01 are still ahead.
  SetNow(Utc8(2025, 1, 22, 12));
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBracket(Bracket64(1), 1);
  // Drops the request made by the opening, so the counts below are refreshes alone.
  sent.clear();
  RunFrames(5);
  EXPECT_EQ(BracketRequests(), 0);
  // Each jump passes exactly one of the remaining times, 20:55 here and 21:01 below, and each must
  // add one request. No answer is given in between, so the stored times stay those of the round of
  // 64.
  SetNow(Utc8(2025, 1, 22, 20, 56));
  RunFrames(3);
  EXPECT_EQ(BracketRequests(), 1);
  SetNow(Utc8(2025, 1, 22, 21, 2));
  RunFrames(3);
  EXPECT_EQ(BracketRequests(), 2);
  RunFrames(10);
  EXPECT_EQ(BracketRequests(), 2) << "each fires once";
}

TEST_F(WeiMianZhanDianFengPanelTest, WithoutAScheduleTheBracketIsNotAskedForOnEveryAnswer) {
  // A contest state whose schedule was never computed reads 0 for every round: of the three
  // times only "a minute after the battles" (60 s) is set, long past.
  models->weiMianZhanModel = std::make_shared<WeiMianZhanModel>();
  contest().zhanquID = kZone;
  contest().index = kSeason;
  // Confirms the premise: if the schedule had been filled in, the loop below would test nothing.
  ASSERT_EQ(T(64, 1), 0);
  Start();
  SetNow(Utc8(2025, 1, 22, 12));
  ASSERT_NE(OpenBracket(), nullptr);
  ASSERT_EQ(BracketRequests(), 1) << "the opening";
  // Each answer computes the times afresh and finds 60,000 ms long past. If the screen forgot that
  // it had fired this time, every answer would cause a request and every request another answer,
  // without end.
  for (int answer = 0; answer < 6; ++answer) {
    SCOPED_TRACE(answer);
    RespondBracket(Bracket64(1), 1);
    RunFrames(3);
  }
  EXPECT_EQ(bracket->reflesh.times, (std::array<int64_t, 3>{0, 0, 60'000}));
  // One request from the opening and one from the passed time; the other five answers add none.
  EXPECT_EQ(BracketRequests(), 2) << "the passed time fires once, not once per round trip";
}

// What is stored under each stage's key is the season number, and a stage is announced only while
// the stored value is below the current season. The test goes through start, advancement and final
// standings in one season, then raises the season.
TEST_F(WeiMianZhanDianFengPanelTest, EachStageIsAnnouncedOncePerSeasonAndAgainForTheNext) {
  Start();
  SetNow(Utc8(2025, 1, 22, 12));
  ASSERT_NE(OpenBracket(), nullptr);
  // Round 64's last match undecided: the start list.
  RespondBracket(Bracket64(1), 1);
  RunFrames(3);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanDianFengStartPanel));
  const std::string startKey = "player01_7_WeiMianZhanDianFengTip64_Start";
  EXPECT_EQ(P::TipKey("_WeiMianZhanDianFengTip64_Start"), startKey);
  // The fallback of -1 separates a key that was never written from one holding a season.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(startKey, -1), kSeason);
  // Closed so that later checks on open panels concern only the next announcement.
  ui->Destroy(PANEL_ID::WeiMianZhanDianFengStartPanel);
  // Decided: the advancement list of round 64, once.
  SetNow(Utc8(2025, 1, 22, 21, 5));
  RespondBracket(Bracket64(1, true), 1);
  RunFrames(3);
  // The stub records the round passed to each advancement panel; a single 64 shows that it opened
  // once and for the right round.
  EXPECT_EQ(WeiMianZhanPeakStageStub::rounds, std::vector<int32_t>{64});
  EXPECT_EQ(Store::PlayerPrefs::GetInt("player01_7_WeiMianZhanDianFengTip64", -1), kSeason);
  ui->Destroy(PANEL_ID::WeiMianZhanDianFengVSPanel);
  // The same answer again, with the panel closed: only the stored season can keep it from opening
  // a second time.
  RespondBracket(Bracket64(1, true), 1);
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanDianFengVSPanel)) << "once this season";
  // The final decided: the standings, without storing the lower stages.
  RespondBracket(Bracket64(6, true), 1);
  RunFrames(3);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel));
  EXPECT_EQ(Store::PlayerPrefs::GetInt("player01_7_WeiMianZhanDianFengTip2", -1), kSeason);
  // Jumping straight to a decided final stores its own key only. The key for the round of 4 still
  // reads the fallback.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("player01_7_WeiMianZhanDianFengTip4", -1), -1);
  ui->ClearAllPanel();
  RunFrames(3);
  // A new season announces again; a stored value above the season (ruling: below only) does not.
  for (auto [season, shown] : {std::pair{kSeason, false}, std::pair{kSeason + 1, true}}) {
    SCOPED_TRACE(season);
    contest().index = season;
    ASSERT_NE(OpenBracket(), nullptr);
    RespondBracket(Bracket64(6, true), 1);
    RunFrames(3);
    EXPECT_EQ(IsOpen(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel), shown);
    ui->ClearAllPanel();
    RunFrames(3);
  }
}

TEST_F(WeiMianZhanDianFengPanelTest, TheZoneNameComesFromTheZoneRowOrStaysEmpty) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  EXPECT_EQ(bracket->txtZhanQu->text, "七区");
  ui->ClearAllPanel();
  RunFrames(3);
  // No zone row has this id, and the label must come out empty, not keep the earlier name.
  contest().zhanquID = 99;
  ASSERT_NE(OpenBracket(), nullptr);
  EXPECT_EQ(bracket->txtZhanQu->text, "");
  ui->ClearAllPanel();
  RunFrames(3);
  // Zone 1 is a zone id like any other.
  StaticWeiMianZhanServerVo first;
  first.zhanquID = 1, first.desc = "一区", first.platType = StaticWeiMianZhanServerVo::kPlatTypeOther;
  // The row goes into the table before the screen opens, because the name is looked up during
  // opening.
  tables->staticWeiMianZhanServerPool->datapool.push_back(first);
  contest().zhanquID = 1;
  ASSERT_NE(OpenBracket(), nullptr);
  EXPECT_EQ(bracket->txtZhanQu->text, "一区");
}

// A past season takes two steps: first the list of seasons for the zone, then the log of the
// latest one. The live bracket is never requested, and the result is drawn as a finished
// tournament without time display, announcements or refreshes.
TEST_F(WeiMianZhanDianFengPanelTest, LastSeasonIsRebuiltFromTheLatestLogInRoundThenMatchOrder) {
  Start();
  ASSERT_NE(OpenBracket(true), nullptr);
  EXPECT_EQ(BracketRequests(), 0);
  const std::vector<Json> asked = LogRequests(WeiMianZhanMingRenTangPacket::LOG_TIME);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("wmzId", 0), kZone);
  EXPECT_EQ(bracket->txtZhanQu->text, "七区");
  // The list offers seasons 3 and 4, and the screen has to ask for the higher one.
  Respond(Seasons({3, 4}));
  RunFrames(3);
  const std::vector<Json> season = LogRequests(WeiMianZhanMingRenTangPacket::GET_DATA);
  ASSERT_EQ(season.size(), 1u);
  EXPECT_EQ(season[0].value("index", 0), 4) << "the latest season";
  EXPECT_EQ(season[0].value("wmzId", 0), kZone);
  // Another season's log (the hall of fame's) draws nothing while the latest is not held.
  Respond(SeasonLog(3));
  RunFrames(3);
  EXPECT_TRUE(On(bracket->objWait));
  EXPECT_FALSE(On(bracket->groupView));
  Respond(SeasonLog(4));
  RunFrames(3);
  EXPECT_FALSE(On(bracket->objWait));
  EXPECT_TRUE(On(bracket->objTitlePast));
  EXPECT_FALSE(On(bracket->objTitleNow));
  EXPECT_FALSE(On(bracket->groupTime));
  // The log reaches the final, so the screen opens on index 4 just as a live bracket would.
  EXPECT_EQ(bracket->nowIndex, 4);
  // Round 64 sorted by match number: q1… the log's sides, p1 against p2 first.
  ASSERT_NE(bracket->biwuModel, nullptr);
  ASSERT_EQ(bracket->biwuModel->biwu64.size(), 4u);
  EXPECT_EQ(bracket->biwuModel->biwu64[0]->roleId1, "p1");
  EXPECT_EQ(bracket->biwuModel->biwu8[0]->roleId1, "q1");
  // Two steps left lead from the final (4) over the semi-finals (3) to the round of 8 (2).
  ASSERT_TRUE(UiObject(bracket->btnLeft.Get()).Click());
  RunFrames(1);
  ASSERT_TRUE(UiObject(bracket->btnLeft.Get()).Click());
  RunFrames(1);
  ASSERT_EQ(bracket->nowIndex, 2);
  const C& eight = *bracket->cell32->cells0[0];
  EXPECT_EQ(eight.txtName0->text, "旧q1");
  EXPECT_EQ(eight.lineUp[0]->spriteName, C::kWinLine);
  EXPECT_TRUE(On(eight.btnVedio));
  // Never announced, never refreshed.
  RunFrames(3);
  for (int32_t id : {PANEL_ID::WeiMianZhanDianFengStartPanel, PANEL_ID::WeiMianZhanDianFengVSPanel,
                     PANEL_ID::WeiMianZhanDianFengSeasonResultPanel})
    EXPECT_FALSE(IsOpen(id));
  // All zeros means that no refresh was ever scheduled, so moving the clock past the whole
  // tournament below must send nothing.
  EXPECT_EQ(bracket->reflesh.times, (std::array<int64_t, 3>{}));
  SetNow(Utc8(2025, 1, 28));
  RunFrames(3);
  EXPECT_EQ(BracketRequests(), 0);
  // A replay of last season plays from the log.
  ASSERT_TRUE(UiObject(eight.btnVedio.Get()).Click());
  RunFrames(1);
  const WeiMianZhanBattleModel& fight = *models->weiMianZhanBiWuBattleModel;
  EXPECT_EQ(fight.videoRank, 8);
  // The first battle is already loaded one frame after the click, taken from the log and with
  // nothing sent. A live replay has to ask for its record instead.
  ASSERT_NE(fight.battle1, nullptr);
  ASSERT_NE(fight.battle1->roleVo_A, nullptr);
  EXPECT_EQ(fight.battle1->roleVo_A->roleId, "q1");
  EXPECT_EQ(BracketRequests(), 0) << "nothing asked of the server";
}

TEST_F(WeiMianZhanDianFengPanelTest, ALatestSeasonAlreadyHeldIsDrawnWithoutAsking) {
  Start();
  // The log arrives before the screen is opened and stays in the model. The screen has to find it
  // there once the list names season 4 as the latest.
  Respond(SeasonLog(4));  // fetched earlier by another screen
  RunFrames(3);
  ASSERT_NE(OpenBracket(true), nullptr);
  Respond(Seasons({3, 4}));
  RunFrames(3);
  // The list of seasons is still needed to know which one is the latest; only the second request
  // is spared.
  EXPECT_TRUE(LogRequests(WeiMianZhanMingRenTangPacket::GET_DATA).empty());
  EXPECT_FALSE(On(bracket->objWait));
  EXPECT_EQ(bracket->nowIndex, 4);
  EXPECT_EQ(bracket->nowSelect, 6);
  WeiMianZhanDianFeng2Cell* final = bracket->cell2.Get();
  EXPECT_TRUE(On(final->group0)) << "a past season's champion is never hidden";
  EXPECT_EQ(final->txtName1->text, "旧q1");
}

// An empty list of seasons ends the waiting and shows the empty notice. A zone without a row is a
// different case: nothing is asked and the screen goes on waiting.
TEST_F(WeiMianZhanDianFengPanelTest, LastSeasonWithoutSeasonsOrZoneAsksNothingMore) {
  Start();
  ASSERT_NE(OpenBracket(true), nullptr);
  Respond(Seasons({}));
  RunFrames(3);
  EXPECT_TRUE(On(bracket->objEmpty));
  EXPECT_FALSE(On(bracket->objWait));
  EXPECT_TRUE(LogRequests(WeiMianZhanMingRenTangPacket::GET_DATA).empty());
  ui->ClearAllPanel();
  RunFrames(3);
  sent.clear();
  contest().zhanquID = 99;
  ASSERT_NE(OpenBracket(true), nullptr);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_WEIMIANZHAN_LOG).empty());
  EXPECT_EQ(bracket->txtZhanQu->text, "");
  // Even if a list of seasons arrives, a screen without a zone must not go on to ask for a log.
  Respond(Seasons({4}));
  RunFrames(3);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_WEIMIANZHAN_LOG).empty());
  EXPECT_TRUE(On(bracket->objWait));
}

TEST_F(WeiMianZhanDianFengPanelTest, ALiveReplayAsksForTheMatchAndNamesItsRound) {
  Start();
  // An hour after the battles, so the decided matches of the round of 32 offer their replay.
  SetNow(Utc8(2025, 1, 23, 22));  // after round 32's battles
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBracket(Bracket64(2, true), 1);
  ASSERT_EQ(bracket->nowIndex, 0);
  const C& cell = *bracket->cell32->cells0[1];
  ASSERT_TRUE(On(cell.btnVedio));
  sent.clear();
  ASSERT_TRUE(UiObject(cell.btnVedio.Get()).Click());
  RunFrames(1);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanBiWuPacket::LUXIANG);
  // Position 1 of block 0 in the round of 32 is match 33 + 1 = 34. The request carries the round
  // as well as the number.
  EXPECT_EQ(asked[0].value("index", 0), 34);
  EXPECT_EQ(asked[0].value("rank", 0), 32);
  // The round is noted at the click, before any record has come back, so the battle already knows
  // which round it replays.
  EXPECT_EQ(models->weiMianZhanBiWuBattleModel->videoRank, 32);
}

TEST_F(WeiMianZhanDianFengPanelTest, AClosedScreenNoLongerAnswersNorRefreshes) {
  Start();
  SetNow(Utc8(2025, 1, 22, 12));
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBracket(Bracket64(1), 1);
  ui->ClearAllPanel();
  RunFrames(3);
  ASSERT_FALSE(IsOpen(PANEL_ID::WeiMianZhanDianFengPanel));
  sent.clear();
  // On an open screen this decided round would announce the advancement and the replay answer
  // below would start a battle. After closing, neither may happen, so the screen has to stop
  // listening when it goes.
  RespondBracket(Bracket64(1, true), 1);
  Respond(Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LUXIANG}, {"a", 27}, {"b", 1}}.dump());
  SetNow(Utc8(2025, 1, 22, 21, 2));  // past both remaining refresh times
  RunFrames(5);
  EXPECT_EQ(BracketRequests(), 0);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanDianFengVSPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel));
}

TEST_F(WeiMianZhanDianFengPanelTest, TheButtonsOpenTheMailboxAndTheRulesAndTheDotsFollowTheFlags) {
  Start();
  // Both flags are raised before opening, so the first drawing already has to show them.
  RedPointManager::Instance().blWeiMianZhanEmail = true;
  RedPointManager::Instance().blWeiMianZhanBiWu = true;
  SetNow(Utc8(2025, 1, 22, 12));
  ASSERT_NE(OpenBracket(), nullptr);
  // The mail dot follows its own flag and is checked before any bracket data has arrived; the
  // support dots are checked only after the answer.
  EXPECT_TRUE(On(bracket->pt));
  RespondBracket(Bracket64(1), 1);
  for (const auto& dot : bracket->yazhuPt) EXPECT_TRUE(On(dot)) << "round 64's window";
  EXPECT_EQ(bracket->txtYaZhuTime->text, AITool::GetTimeString(Utc8(2025, 1, 22, 20, 55)));
  // The label shows the battle time itself, 21:00, while the refresh for the same battles is set
  // one minute later.
  EXPECT_EQ(bracket->txtStartTime->text, AITool::GetTimeString(Utc8(2025, 1, 22, 21)));
  RedPointManager::Instance().blWeiMianZhanEmail = false;
  // The flag was lowered first, so when this mail answer makes the screen look again, it finds the
  // flag down and hides the dot.
  Respond(Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_EMAIL}, {"operate", 4}, {"a", 0}, {"b", 0}}.dump());
  RunFrames(3);
  EXPECT_FALSE(On(bracket->pt));
  ASSERT_TRUE(UiObject(bracket->btnReward.Get()).Click());
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanDianFengRewardPanel));
  ASSERT_TRUE(UiObject(bracket->btnInfo.Get()).Click());
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanRulePanel));
}

}  // namespace
}  // namespace Veyrun::Testing

// ---------------------------------------------------------------------------------------------
// Over a socket: the opening asks for the bracket (1133); a replay asks for its record (1145),
// which plays its first battle on the battle screen and ends on the three-battle result.

namespace Veyrun::Testing {
namespace {

// Runs the same screen against a scripted server on a real link, so requests and answers travel as
// text instead of being captured and injected by the test.
class WeiMianZhanDianFengServerTest : public XueZhanTest {
 protected:
  // Capturing has to be off, or the requests would stop in the fixture and the server would never
  // see them.
  WeiMianZhanDianFengServerTest() { captureSends = false; }
  void SetUp() override {
    XueZhanTest::SetUp();
    for (int32_t id : {PANEL_ID::WeiMianZhanDianFengPanel, PANEL_ID::WeiMianZhanChallengeResultPanel})
      UsePrefab(PathOf(id));
    AddScreen(PANEL_ID::WeiMianZhanDianFengStartPanel,
              ScreenBuilder({.name = "ScreenStart", .intPanelId = PANEL_ID::WeiMianZhanDianFengStartPanel}));
    models->weiMianZhanModel->SetTargetTime();  // the tournament of January 2027, not begun
    std::string replays[3];
    // The three battles of one match are built here, numbered 11 to 13. The packet id is removed
    // because each replay travels as JSON text inside the record answer and isn't a packet of its
    // own.
    for (int k = 0; k < 3; ++k) {
      Json replay = Record(k == 1 ? 2 : 1, 27, 11 + k);
      replay.erase("pd");
      replays[k] = replay.dump();
    }
    const auto card = [](const std::string& id) {
      return Json{{"a", 30001}, {"b", "名" + id}, {"c", 60}, {"d", id}, {"f", 1500}};
    };
    // A single match of the round of 64, number 1, already won by p1, so that its replay can be
    // offered.
    Json match = {{"a", "p1"}, {"c", "p2"}, {"g", card("p1")}, {"h", card("p2")}, {"i", 64}, {"j", 1}, {"k", "p1"}};
    const std::string bracketText = Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_BIWU},
                                         {"operate", 1},
                                         {"day", 6},
                                         {"biwuList", Json::array({match})}}
                                        .dump();
    const std::string recordText = Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LUXIANG},
                                        {"a", 27},
                                        {"b", 1},
                                        {"c", replays[0]},
                                        {"d", replays[1]},
                                        {"e", replays[2]}}
                                       .dump();
    // The handler captures both answers by value, since the local strings are gone once SetUp
    // returns and the server goes on using them.
    server = std::make_unique<ScriptedLogicServer>(
        ScriptedLogicServer::Options{}, [bracketText, recordText](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          // Parsing runs without exceptions: unreadable text gives a discarded value, which is no
          // object, and gets the empty reply below.
          const Json j = Json::parse(text, nullptr, false);
          if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_WEIMIANZHAN_BIWU) return reply;
          const int32_t operate = j.value("operate", 0);
          if (operate == WeiMianZhanBiWuPacket::GETALLDATA) reply.texts.push_back(bracketText);
          // The record is sent only for match 1 of the round of 64. A replay request with another
          // number or round stays unanswered, and the test then fails while waiting for the
          // battle.
          if (operate == WeiMianZhanBiWuPacket::LUXIANG && j.value("index", 0) == 1 && j.value("rank", 0) == 64)
            reply.texts.push_back(recordText);
          return reply;
        });
  }
  void TearDown() override {
    // The server is taken down first, while the rest of the fixture still exists.
    server.reset();
    XueZhanTest::TearDown();
  }
  // Reads everything the server has received so far and counts the bracket requests with this
  // operation. The text is parsed anew on each call, so the count is current whenever it is asked
  // for.
  int Received(int32_t operate) const {
    int n = 0;
    for (const std::string& text : server->Received(0)) {
      const Json j = Json::parse(text, nullptr, false);
      n += j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_WEIMIANZHAN_BIWU && j.value("operate", 0) == operate;
    }
    return n;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(WeiMianZhanDianFengServerTest, TheOpeningFetchesTheBracketAndAReplayEndsOnTheThreeBattleResult) {
  Start();
  LinkTo(*server);
  ui->CreateAsync(PANEL_ID::WeiMianZhanDianFengPanel, [](Engine::GameObject* go) {
    // The callback may get a null object or one without the panel, so both are checked before
    // Create(false) starts the live bracket.
    if (auto* panel = go ? go->GetComponent<WeiMianZhanDianFengPanel>() : nullptr) panel->Create(false);
  });
  // The wait is on the model first and on the screen second: the data may be held before the panel
  // has drawn it, and the cell used below exists only after the first drawing.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->weiMianZhanBiWuModel->biwu64.size() == 1; }));
  auto* bracket = ui->GetPanelByIntId(PANEL_ID::WeiMianZhanDianFengPanel)->GetComponent<WeiMianZhanDianFengPanel>();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return bracket->nowIndex == -1 && !bracket->firstInit; }));
  EXPECT_EQ(Received(WeiMianZhanBiWuPacket::GETALLDATA), 1);
  WeiMianZhanDianFengCell* cell = bracket->cell32->cells0[0].Get();
  // Checks the whole chain of parents, not just the button's own flag, because a button under a
  // hidden group could not really be clicked.
  ASSERT_TRUE(cell->btnVedio.Get() && cell->btnVedio.Get()->activeInHierarchy()) << "decided before the tournament";
  ASSERT_TRUE(UiObject(cell->btnVedio.Get()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattlePanel); }));
  // A single click must send a single request, even though many frames have run by now.
  EXPECT_EQ(Received(WeiMianZhanBiWuPacket::LUXIANG), 1);
  EXPECT_EQ(models->weiMianZhanBiWuBattleModel->videoRank, 64);
  // The replay runs to its end without further input, and the result screen then opens on the
  // first battle of the three.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::WeiMianZhanChallengeResultPanel); }));
  auto* result = ui->GetPanelByIntId(PANEL_ID::WeiMianZhanChallengeResultPanel)
                     ->GetComponent<WeiMianZhanChallengeResultPanel>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->team, 1) << "the first of the three battles";
}

}  // namespace
}  // namespace Veyrun::Testing
