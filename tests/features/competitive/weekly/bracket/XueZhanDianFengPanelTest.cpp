// The weekly bracket screen: the round shown from the data, refresh times of the pending round,
// the closed days with last week's bracket, the once-per-season announcements and replays.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFeng32Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengFixture.h"
#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanDianFengPanel;

// Adds nothing to the shared fixture and gives these tests a suite name of their own. Most of them
// call Start(), then OpenBracket(), then RespondBiWu(); swapping the last two matters, because the
// open or closed state is settled when the screen opens.
class XueZhanDianFengPanelTest : public XueZhanDianFengTest {};

// Index 0 stands for the round of 32 and index 4 for the final. With no match drawn both the shown
// round and the furthest round stay at 0.
TEST_F(XueZhanDianFengPanelTest, AnEmptyBracketStaysOnRound32UndrawnAndSchedulesThisWeeksRound32) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  // Opening the screen sends one request by itself, so later counts of refreshes have to allow for
  // it or clear the record first.
  EXPECT_EQ(BracketRequests(), 1);
  EXPECT_FALSE(On(bracket->groupView)) << "hidden until the answer";
  RespondBiWu({});
  EXPECT_TRUE(On(bracket->groupView));
  EXPECT_EQ(bracket->nowIndex, 0);
  EXPECT_EQ(bracket->maxIndex, 0);
  for (const auto& cell : bracket->cell32->cells0) {
    EXPECT_FALSE(On(cell->group0));
    EXPECT_TRUE(On(cell->objUnknow0));
  }
  EXPECT_TRUE(XueZhanDianFengStageStub::rounds.empty());
  for (int32_t id : {PANEL_ID::XueZhanDianFengStartPanel, PANEL_ID::XueZhanDianFengResultPanel})
    EXPECT_FALSE(IsOpen(id)) << "nothing announced";
  // Friday 18:30, 20:59 and 21:01 of this week.
  EXPECT_EQ(bracket->reflesh.times,
            (std::array<int64_t, 3>{kFriday1830, kFriday1830 + 149 * 60'000, kFriday1830 + 151 * 60'000}));
  // Ties T(32, 1), which other tests use as the opening of round 32's window, to the Friday
  // constant.
  EXPECT_EQ(T(32, 1), kFriday1830);
}

TEST_F(XueZhanDianFengPanelTest, AFullyDecidedBracketFirstRefreshesTenSecondsAfterFriday1830) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBiWu(Decided());
  EXPECT_EQ(bracket->maxIndex, 4);
  EXPECT_EQ(bracket->nowIndex, 4);
  // With nothing drawn the first time is Friday 18:30 sharp; with matches drawn and all of them
  // decided it moves 10,000 ms later.
  EXPECT_EQ(bracket->reflesh.times[0], kFriday1830 + 10'000);
  EXPECT_EQ(bracket->reflesh.times[1], T(32, 2));
  EXPECT_EQ(bracket->reflesh.times[2], T(32, 3) + 60'000);
}

TEST_F(XueZhanDianFengPanelTest, AFinalWithIndexZeroCountsAsNoFinal) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r = Decided();
  // The final's record exists and has both players, but its match number is 0. That number alone
  // makes the furthest round 3 instead of 4.
  r.final = Match(0, "p1", "p17");
  RespondBiWu(r);
  EXPECT_EQ(bracket->maxIndex, 3);
  EXPECT_EQ(bracket->nowIndex, 3);
  // The shown round is already the furthest one, so there is nothing to the right even though a
  // final was sent.
  EXPECT_FALSE(On(bracket->btnRight));
  EXPECT_TRUE(On(bracket->btnLeft));
}

// The counterpart of the next test: here the old bracket is already held when the screen opens,
// and that makes it open closed.
TEST_F(XueZhanDianFengPanelTest, OnWednesdayLastWeeksBracketIsClosedUnderThePastTitleAndBtnLastShowsIt) {
  Start();
  RespondBiWu(Decided());  // held before the screen opens
  ASSERT_NE(OpenBracket(), nullptr);
  EXPECT_FALSE(On(bracket->groupOpen));
  EXPECT_TRUE(On(bracket->groupClose));
  // openTime is the moment the countdown runs to, not the time left.
  EXPECT_EQ(bracket->openTime, kFriday1830);
  RunFrames(1);
  // 2 days 6 h 30 min to Friday 18:30.
  EXPECT_EQ(bracket->txtOpenTime->text, AITool::GetCountDownString4(kFriday1830));
  // The same bracket arrives again with the screen open. A redraw must not undo the closed state
  // chosen at opening.
  RespondBiWu(Decided());
  EXPECT_TRUE(On(bracket->groupClose)) << "data does not decide the closed state";
  ASSERT_TRUE(UiObject(bracket->btnLast.Get()).Click());
  RunFrames(1);
  EXPECT_TRUE(On(bracket->groupOpen));
  EXPECT_FALSE(On(bracket->groupClose));
  EXPECT_TRUE(On(bracket->objTitlePast));
  EXPECT_FALSE(On(bracket->objTitleNow));
  // The countdown ends on its own at Friday 18:30.
  SetNow(kFriday1830 + 1);
  // The clock stands 1 ms past the target, and the frames let the countdown notice it. openTime
  // then drops to 0, which marks that no countdown is running, and the bracket opened through
  // btnLast stays in view.
  RunFrames(2);
  EXPECT_EQ(bracket->openTime, 0);
  EXPECT_TRUE(On(bracket->groupOpen));
}

TEST_F(XueZhanDianFengPanelTest, TheClosedStateIsDecidedOnOpeningNotOnData) {
  Start();
  // No bracket is held yet at this point, so the screen opens in its open state although it is
  // Wednesday.
  ASSERT_NE(OpenBracket(), nullptr);
  EXPECT_TRUE(On(bracket->groupOpen));
  RespondBiWu(Decided());
  EXPECT_TRUE(On(bracket->groupOpen)) << "still open after the old bracket arrives";
  EXPECT_FALSE(On(bracket->groupClose));
  EXPECT_TRUE(On(bracket->objTitlePast)) << "the title follows the data";
}

TEST_F(XueZhanDianFengPanelTest, EachStageIsAnnouncedOncePerSeasonAndADecidedFinalOnlyByTheStandings) {
  struct Case {
    const char* name;
    Rounds rounds;
    int32_t panelId;
    std::vector<int32_t> vsRounds;
    const char* stage;
  };
  // Two matches without a winner: the tournament has begun and nothing is decided, which calls for
  // the start announcement.
  Rounds started;
  started.r32 = {Match(1, "p1", "p2"), Match(2, "p3", "p4")};
  Rounds after32;
  // Both matches have winners, p1 and p3, and these two meet in the round of 16. This is the state
  // in which the round of 32 is announced as finished.
  after32.r32 = {Match(1, "p1", "p2", "p1"), Match(2, "p3", "p4", "p3")};
  after32.r16 = {Match(1, "p1", "p3")};
  const std::vector<Case> cases = {
      {"start", started, PANEL_ID::XueZhanDianFengStartPanel, {}, "_XueZhanDianFengTip32_Start"},
      {"after 32", after32, PANEL_ID::XueZhanDianFengVSPanel, {32}, "_XueZhanDianFengTip32_"},
      {"final", Decided(), PANEL_ID::XueZhanDianFengResultPanel, {}, "_XueZhanDianFengTip2_"},
  };
  Start();
  // The season number. It is the value stored under a stage's key, so it must be set before the
  // first announcement.
  Model().index = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored seasons, the stub's recorded rounds and open panels all outlive a pass of the loop.
    // Any of them left over would make the next case look already announced or already open.
    Store::PlayerPrefs::DeleteAll();
    XueZhanDianFengStageStub::rounds.clear();
    ui->ClearAllPanel();
    RunFrames(5);
    SetNow(kFriday1830 + 60'000);  // open week
    // The first opening announces and stores the season; the second finds the season stored and
    // stays quiet.
    for (int opening = 0; opening < 2; ++opening) {
      ASSERT_NE(OpenBracket(), nullptr);
      RespondBiWu(c.rounds);
      RunFrames(5);
      EXPECT_EQ(IsOpen(c.panelId), opening == 0) << "opening " << opening;
      if (c.panelId == PANEL_ID::XueZhanDianFengVSPanel) {
        // The stub's list is not cleared between the two openings, so finding {32} again after the
        // second one shows that the advancement panel was not created twice.
        EXPECT_EQ(XueZhanDianFengStageStub::rounds, c.vsRounds);
      }
      // Closes the announcement along with the bracket; otherwise IsOpen() would still see the
      // first one during the second opening.
      ui->ClearAllPanel();
      RunFrames(5);
    }
    // The key joins player, stage and model name. For the start stage it reads
    // "player01_7_XueZhanDianFengTip32_StartVeyrun.XueZhanModel".
    const std::string key = "player01_7" + std::string(c.stage) + "Veyrun.XueZhanModel";
    EXPECT_EQ(P::TipKey(c.stage), key);
    EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), 5);
    // Only that stage: no lower one was stored.
    if (c.panelId == PANEL_ID::XueZhanDianFengResultPanel) {
      // -1 is the default for a key that was never written. A decided final skips the earlier
      // stages without marking them as announced.
      EXPECT_EQ(Store::PlayerPrefs::GetInt(P::TipKey("_XueZhanDianFengTip4_"), -1), -1);
    }
  }
  // A new season announces again.
  Model().index = 6;
  // The stored values are not cleared after the last case, so the final's key still holds 5. It
  // differs from season 6, and the standings open again.
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBiWu(Decided());
  RunFrames(5);
  EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanDianFengResultPanel));
}

TEST_F(XueZhanDianFengPanelTest, PastTimesNeverFireFutureOnesOnceAndTwoTogetherOnConsecutiveFrames) {
  Start();
  // 60 minutes after the opening, so 19:30 on Friday.
  SetNow(kFriday1830 + 60 * 60'000);  // inside round 32's window: its opening has passed
  ASSERT_NE(OpenBracket(), nullptr);
  RespondBiWu({});
  // Drops the request sent by the opening itself, so that the counts below start from zero.
  sent.clear();
  RunFrames(5);
  EXPECT_EQ(BracketRequests(), 0) << "the passed opening never fires";
  // Support closing and the battles pass together.
  SetNow(T(32, 3) + 61'000);
  // Both times are due by now, yet one frame sends one request. The second waits for the next
  // frame.
  RunFrames(1);
  EXPECT_EQ(BracketRequests(), 1);
  RunFrames(1);
  EXPECT_EQ(BracketRequests(), 2);
  RunFrames(10);
  EXPECT_EQ(BracketRequests(), 2) << "each fires once";
}

TEST_F(XueZhanDianFengPanelTest, BlocksAndRoundsFollowTheArrowsAndTabs) {
  Start();
  SetNow(kFriday1830 + 60'000);
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r;
  // Match numbers run from 100 to 115 so that a number can't be mistaken for a list position.
  for (int i = 0; i < 16; ++i) r.r32.push_back(Match(100 + i, "a" + std::to_string(i), "b" + std::to_string(i)));
  r.r16 = {Match(1, "a0", "a2")};
  RespondBiWu(r);
  EXPECT_EQ(bracket->nowIndex, 1);
  // The round of 32 has four blocks, 0 to 3, of four matches. On the round of 16 the selection is
  // 4, one past them, and going back left returns it to block 0.
  EXPECT_EQ(bracket->nowSelect, 4);
  ASSERT_TRUE(UiObject(bracket->btnLeft.Get()).Click());
  RunFrames(1);
  EXPECT_EQ(bracket->nowIndex, 0);
  EXPECT_EQ(bracket->nowSelect, 0);
  EXPECT_EQ(bracket->cell32->cells0[0]->xueZhanBiWuVo->index, 100);
  ASSERT_TRUE(UiObject(bracket->selectGroup->selects[3]->gameObject()).Click());
  RunFrames(1);
  // Block 3: positions 12 to 15 by list position, whatever their numbers.
  EXPECT_EQ(bracket->cell32->cells0[0]->xueZhanBiWuVo->index, 112);
  // cells1 shows the round of 16 beside the block. That list has a single match, so block 3 gets a
  // null record there.
  EXPECT_EQ(bracket->cell32->cells1[0]->xueZhanBiWuVo, nullptr) << "past the round of 16's end";
}

TEST_F(XueZhanDianFengPanelTest, AReplayAsksForTheMatchAndItsRecordPlaysOnTheBattleScreen) {
  Start();
  SetNow(kFriday1830 + 60'000);
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r;
  r.r32 = {Match(9, "p1", "p2", "p1")};
  // Two minutes past T(32, 3), set before the answer is drawn, so the match is both decided and
  // over when its cell is filled.
  SetNow(T(32, 3) + 120'000);
  RespondBiWu(r);
  // Picks the round of 32 by hand. ShowView() and ChangeSelect() then redraw the screen and fill
  // the cells for it.
  bracket->nowIndex = 0;
  bracket->ShowView();
  bracket->ChangeSelect();
  XueZhanDianFengCell* cell = bracket->cell32->cells0[0].Get();
  ASSERT_TRUE(On(cell->btnVedio));
  sent.clear();
  ASSERT_TRUE(UiObject(cell->btnVedio.Get()).Click());
  RunFrames(1);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_XUEZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), XueZhanBiWuPacket::LUXIANG);
  EXPECT_EQ(asked[0].value("index", 0), 9);
  EXPECT_EQ(asked[0].value("rank", 0), 32);
  // Both values are statics set by the click, before the record is answered, so the replay's round
  // is known by the time the battle ends.
  EXPECT_EQ(XueZhanDianFengCell::replayRank, 32);
  EXPECT_EQ(XueZhanBiWuResultPanel::nowRank, 32) << "the replay result is told its round";
  Respond(Record(1, 12).dump());
  EXPECT_TRUE(Shown(PANEL_ID::BattlePanel, 120));
}

}  // namespace
}  // namespace Veyrun::Testing

// ---------------------------------------------------------------------------------------------
// Over a socket: a scheduled refresh → 1101; a replay → 1011 → the battle screen.

namespace Veyrun::Testing {
namespace {

// Runs the same screen against a scripted server that answers two operations, the whole bracket
// and a replay, and stays silent on everything else.
class XueZhanDianFengServerTest : public XueZhanDianFengTest {
 protected:
  void SetUp() override {
    XueZhanDianFengTest::SetUp();
    // Lets the packets go out to the socket; the base fixture's SetUp() has to run first, as this
    // changes its setting.
    captureSends = false;
    Rounds r;
    r.r32 = {Match(9, "p1", "p2", "p1")};
    const std::string bracketText = BiWu(r);
    const std::string recordText = Record(1, 12).dump();
    // The handler takes both texts by value because it is called long after SetUp() has returned
    // and its locals are gone.
    server = std::make_unique<ScriptedLogicServer>(
        ScriptedLogicServer::Options{}, [bracketText, recordText](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const Json j = Json::parse(text, nullptr, false);
          // Parsing without exceptions yields a discarded value for bad text. The is_object() test
          // must come first, since value() throws on anything but an object.
          if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_XUEZHAN_BIWU) return reply;
          const int32_t operate = j.value("operate", 0);
          if (operate == XueZhanBiWuPacket::GETALLDATA) reply.texts.push_back(bracketText);
          if (operate == XueZhanBiWuPacket::LUXIANG) reply.texts.push_back(recordText);
          return reply;
        });
  }
  void TearDown() override {
    // The server goes before the base fixture is torn down, the reverse of the order in SetUp().
    server.reset();
    XueZhanDianFengTest::TearDown();
  }
  // Counts the bracket packets with this operation that reached the server, as opposed to Sent(),
  // which reads captured sends.
  int Received(int32_t operate) const {
    int n = 0;
    for (const std::string& text : server->Received(0)) {
      const Json j = Json::parse(text, nullptr, false);
      n += j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_XUEZHAN_BIWU && j.value("operate", 0) == operate;
    }
    return n;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(XueZhanDianFengServerTest, AScheduledRefreshAndAReplayGoOverTheSocket) {
  // Five seconds before support opens, so the first refresh, 10 s after the opening, is still
  // ahead when the bracket is drawn.
  SetNow(kFriday1830 - 5'000);
  Start();
  LinkTo(*server);
  ASSERT_NE(OpenBracket(), nullptr);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return BiWuModel().biwu32.size() == 1; }));
  // Every drawn match decided: the first refresh is 10 s after support opens.
  EXPECT_EQ(bracket->reflesh.times[0], kFriday1830 + 10'000);
  SetNow(kFriday1830 + 11'000);
  // The opening sent the first request; the refresh, one second overdue at this clock, sends the
  // second.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Received(XueZhanBiWuPacket::GETALLDATA) == 2; }));
  SetNow(T(32, 3) + 120'000);
  // The cells were drawn before the match was played. Selecting again redraws them at the new
  // time, and the replay button comes on.
  bracket->ChangeSelect();
  XueZhanDianFengCell* cell = bracket->cell32->cells0[0].Get();
  ASSERT_TRUE(On(cell->btnVedio));
  ASSERT_TRUE(UiObject(cell->btnVedio.Get()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::BattlePanel); }));
  EXPECT_EQ(Received(XueZhanBiWuPacket::LUXIANG), 1);
}

}  // namespace
}  // namespace Veyrun::Testing
