// The bracket cells over one fixture bracket drawn by the bracket screen: byes, undrawn records,
// winner lines, weakening, support buttons by the schedule, next-round cells and the champion.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/bracket/XueZhanDianFeng2Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFeng32Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengFixture.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using C = XueZhanDianFengCell;

// Draws one small bracket through the real screen and reads the cells that result. A test calls
// Start, sets the clock, then has Block send the fixture and draw it. A cell takes its look from
// the clock at the moment it is drawn, so a later SetNow shows nothing until the next draw. Within
// a block, cells0 holds matches of the selected round, starting at position 4 for block 1, and
// cells1 holds matches of the round after it.
class XueZhanDianFengCellTest : public XueZhanDianFengTest {
 protected:
  // Round 32: a decided match, a bye, a record with index 0 naming players, a match staked on
  // the left, then index -1; three round-16 matches, the first staked.
  static Rounds Fixture() {
    Rounds r;
    // The order in the list, not the index passed first, gives the position the tests read:
    // position 2 is the record with index 0. The 100 here and the 150 below are stakes on the left
    // side, equal to the first price of their round in the stake rows.
    r.r32 = {Match(1, "p1", "p2", "p1"), Match(2, "p3", ""), Match(0, "p5", "p6"), Match(4, "p7", "p8", "", 100)};
    r.r32.push_back(Match(-1, "p9", "p10"));
    r.r16 = {Match(11, "p1", "p3", "", 150), Match(12, "p7", "p9"), Match(13, "p11", "p13")};
    // Three entries for p1 make the run that weakens it: 3 times 5 % is the -15% the tests expect.
    r.winIds = {"p1", "p1", "p1"};
    return r;
  }
  // The screen opened on the fixture, block `block` of round 32 drawn.
  XueZhanDianFeng32Cell* Block(int32_t block = 0) {
    // The screen is opened once per test and reused by later calls. The fixture is sent again each
    // time, so a test with bracket data of its own must not go through here.
    if (!bracket && !OpenBracket()) return nullptr;
    RespondBiWu(Fixture());
    bracket->OnSelect(block);
    return bracket->cell32.Get();
  }
  // Compared as a set, because a match in the cases shows at most one of the three at a time.
  struct Look {
    bool zhiChi, yiZhiChi, vedio;
  };
  static Look Buttons(const C& cell) { return {On(cell.btnZhiChi), On(cell.btnYiZhiChi), On(cell.btnVedio)}; }
  static std::string Bg(const C& cell) { return cell.imgBg0->spriteName; }
};

TEST_F(XueZhanDianFengCellTest, EachMatchOfTheFixtureAtEachTime) {
  struct Case {
    const char* when;
    // Half an hour after 18:30 is the 19:00 row, and 152 minutes after it is the 21:02 row.
    int64_t offsetFromFriday1830;  // ms
    int position;
    Look look;
    const char* bg;  // "" when not checked
  };
  const int64_t hour = 3'600'000;
  const int64_t wednesday = kWednesdayNoon - kFriday1830;
  // Position 0 has its winner in the data at all three times, yet it offers support during the
  // window and a replay outside it. The schedule therefore outranks the recorded winner.
  const std::vector<Case> cases = {
      // Before the tournament: decided, bye, undrawn, undecided.
      {"wed", wednesday, 0, {false, false, true}, C::kDecidedBg},
      {"wed", wednesday, 1, {false, false, false}, ""},
      {"wed", wednesday, 3, {false, false, false}, C::kPendingBg},
      // Round 32's window: staked shows already supported.
      {"fri 19", hour / 2, 3, {false, true, false}, C::kPendingBg},
      {"fri 19", hour / 2, 1, {false, false, false}, ""},
      {"fri 19", hour / 2, 0, {true, false, false}, C::kPendingBg},
      // After round 32's battles: decided again.
      {"fri 21:02", 152 * 60'000, 0, {false, false, true}, C::kDecidedBg},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + " position " + std::to_string(c.position));
    SetNow(kFriday1830 + c.offsetFromFriday1830);
    XueZhanDianFeng32Cell* block = Block();
    ASSERT_NE(block, nullptr);
    const C& cell = *block->cells0[c.position];
    const Look look = Buttons(cell);
    EXPECT_EQ(look.zhiChi, c.look.zhiChi);
    EXPECT_EQ(look.yiZhiChi, c.look.yiZhiChi);
    EXPECT_EQ(look.vedio, c.look.vedio);
    if (*c.bg) {
      EXPECT_EQ(Bg(cell), c.bg);
    }
  }
}

TEST_F(XueZhanDianFengCellTest, ByesUndrawnRecordsWinnerLinesAndWeakening) {
  Start();
  XueZhanDianFeng32Cell* block = Block();
  ASSERT_NE(block, nullptr);
  const C& decided = *block->cells0[0];
  // p1 stands on the left and won, so the upper line is the winning one and the lower stays plain.
  EXPECT_EQ(decided.lineUp[0]->spriteName, C::kWinLine);
  EXPECT_EQ(decided.lineDown[0]->spriteName, C::kLine);
  EXPECT_TRUE(On(decided.groupBuff0));
  EXPECT_EQ(decided.txtBuff0->text, "-15%") << "a run of three at 5 % each";
  EXPECT_FALSE(On(decided.groupBuff1));
  EXPECT_EQ(decided.txtName0->text, "名p1");
  // Match 2 has p3 on the left and an empty role id on the right, so only side 1 carries the bye
  // mark.
  const C& bye = *block->cells0[1];
  EXPECT_TRUE(On(bye.objLunKong1));
  EXPECT_FALSE(On(bye.objLunKong0));
  EXPECT_FALSE(bye.txtName1->gameObject()->activeInHierarchy()) << "a bye has no name";
  const C& undrawn = *block->cells0[2];
  EXPECT_FALSE(On(undrawn.group0)) << "index 0 is undrawn even with names";
  EXPECT_TRUE(On(undrawn.objUnknow0));
  // Block 1 starts at position 4: index -1, then past the list's end.
  block = Block(1);
  EXPECT_FALSE(On(block->cells0[0]->group0)) << "index -1 is undrawn";
  // The list has five records, so position 5 has none and the cell must hold null instead of a
  // record.
  EXPECT_EQ(block->cells0[1]->xueZhanBiWuVo, nullptr);
  EXPECT_TRUE(On(block->cells0[1]->objUnknow1));
}

// Twenty wins at 5 % would reach -100%, but the count stops at 18 and 18 times 5 gives -90%. Block
// is avoided here because it would send the plain fixture with its run of three over this one.
TEST_F(XueZhanDianFengCellTest, ARunOfTwentyCountsEighteen) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r = Fixture();
  r.winIds.assign(20, "p1");
  RespondBiWu(r);
  bracket->OnSelect(0);
  EXPECT_EQ(bracket->cell32->cells0[0]->txtBuff0->text, "-90%");
}

TEST_F(XueZhanDianFengCellTest, TheRedDotNeedsTheFlagAndTheSupportButton) {
  Start();
  // The flag and the time are the same for both matches. Match 1 still has an open support button,
  // while the match with 100 staked does not, and that alone decides the dot.
  RedPointManager::Instance().blXueZhanBiWu = true;
  SetNow(kFriday1830 + 30 * 60'000);
  XueZhanDianFeng32Cell* block = Block();
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(On(block->cells0[0]->redpoint));
  EXPECT_FALSE(On(block->cells0[3]->redpoint)) << "staked: already supported, no dot";
}

TEST_F(XueZhanDianFengCellTest, ALaterRoundBeforeItsWindowShowsNoButtonAndKeepsItsBackground) {
  Start();
  XueZhanDianFeng32Cell* block = Block();  // Wednesday: undecided round-16 cells
  ASSERT_NE(block, nullptr);
  // Round 32 takes the first four indexes, one for each block of four matches, so 4 is the first
  // block of round 16.
  bracket->OnSelect(4);  // round 16, block 0
  const C& cell = *block->cells0[0];
  ASSERT_EQ(cell.rank, 16);
  EXPECT_EQ(Bg(cell), C::kPendingBg);
  // A marker in place of a real sprite name: if the next draw set a background, the marker would
  // be lost.
  cell.imgBg0->spriteName = "kept";
  SetNow(kFriday1830 + 30 * 60'000);  // round 32's window, before round 16's
  // No new message is sent, so the moved clock is the only difference between the two draws of
  // this cell.
  bracket->OnSelect(4);
  EXPECT_EQ(Bg(cell), "kept");
  EXPECT_FALSE(On(cell.btnZhiChi));
  EXPECT_FALSE(On(cell.btnYiZhiChi));
  EXPECT_FALSE(On(cell.btnVedio));
}

TEST_F(XueZhanDianFengCellTest, NextRoundCellsNeverReplayOrSupportButMayShowAlreadySupported) {
  Start();
  // The offsets stand for Friday 19:00, Wednesday noon and Friday 21:30.
  for (int64_t offset : {int64_t{30 * 60'000}, int64_t{kWednesdayNoon - kFriday1830}, int64_t{3 * 3'600'000}}) {
    SCOPED_TRACE(offset);
    SetNow(kFriday1830 + offset);
    XueZhanDianFeng32Cell* block = Block();
    ASSERT_NE(block, nullptr);
    for (const auto& next : block->cells1) {
      EXPECT_FALSE(On(next->btnVedio));
      EXPECT_FALSE(On(next->btnZhiChi));
    }
    // In round 32's window the staked round-16 match follows round 32's schedule.
    if (offset == 30 * 60'000) {
      // This is match 11 with 150 on its left side. Drawn as part of the selected round 16 at the
      // same time, it shows no button at all, so the same record looks different in cells0 and
      // cells1.
      EXPECT_TRUE(On(block->cells1[0]->btnYiZhiChi));
    }
  }
}

TEST_F(XueZhanDianFengCellTest, TheChampionStaysSecretUntilThreeMinutesAfterTheFinal) {
  struct Case {
    const char* when;
    int64_t now;
    bool shown;
  };
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  // The final's battles are at T(2, 3): two minutes later is still inside the delay, four minutes
  // later is past it. By Friday 19:00 round 32 has opened, so a champion already in the data is
  // hidden again.
  const std::vector<Case> cases = {
      {"sunday 21:02", T(2, 3) + 2 * 60'000, false},
      {"sunday 21:04", T(2, 3) + 4 * 60'000, true},
      {"wednesday, last week's", kWednesdayNoon, true},
      {"friday 19:00", kFriday1830 + 30 * 60'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    SetNow(c.now);
    RespondBiWu(Decided());
    // The index is set directly and ShowView then draws the final, so cell2 is read only after
    // that call.
    bracket->nowIndex = 4;
    bracket->ShowView();
    XueZhanDianFeng2Cell* final = bracket->cell2.Get();
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(On(final->group0), c.shown);
    EXPECT_EQ(On(final->groupUnknow), !c.shown);
    if (c.shown) {
      // p1 is the left side of the final, but the champion's name is read from txtName1.
      EXPECT_EQ(final->txtName1->text, "名p1");
    }
  }
}

// The tournament runs from round 32's opening to each round's battles, both included: on those
// times themselves a decided match shows no replay, and the champion stays secret.
TEST_F(XueZhanDianFengCellTest, OnTheTournamentsOpeningAndARoundsBattlesThemselvesTheTournamentRuns) {
  // The field shown means the replay button in the first table and the champion in the second.
  struct Case {
    const char* when;
    int64_t now;
    bool shown;
  };
  Start();
  XueZhanDianFeng32Cell* block = Block();
  ASSERT_NE(block, nullptr);
  // The reference is kept through the loop, since Show redraws the record the cell already holds
  // and only the clock changes.
  C& decided = *block->cells0[0];
  const Case replays[] = {
      {"a millisecond before the opening", T(32, 1) - 1, true},
      {"the opening", T(32, 1), false},
      {"round 32's battles", T(32, 3), false},
      {"a millisecond after them", T(32, 3) + 1, true},
  };
  for (const Case& c : replays) {
    SCOPED_TRACE(c.when);
    SetNow(c.now);
    decided.Show();
    EXPECT_EQ(On(decided.btnVedio), c.shown);
  }
  // The small fixture has no final, so the fully decided bracket replaces it before the champion
  // cases.
  RespondBiWu(Decided());
  bracket->nowIndex = 4;
  bracket->ShowView();
  XueZhanDianFeng2Cell* final = bracket->cell2.Get();
  ASSERT_NE(final, nullptr);
  const Case champions[] = {
      {"a millisecond before the opening", T(32, 1) - 1, true},
      {"the opening", T(32, 1), false},
      {"three minutes after the final's battles", T(2, 3) + 180'000, false},
      {"a millisecond later", T(2, 3) + 180'001, true},
  };
  // 180000 ms is exactly three minutes and still secret; one millisecond more reveals the
  // champion, so the end of the delay belongs to it.
  for (const Case& c : champions) {
    SCOPED_TRACE(c.when);
    SetNow(c.now);
    final->ShowView();
    EXPECT_EQ(On(final->group0), c.shown);
  }
}

TEST_F(XueZhanDianFengCellTest, NamesReachLabelsEscapedAndAMissingPortraitRowLeavesTheName) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r;
  Json m = Match(1, "p1", "p2");
  // The left card sits under "g" with its name in "b"; the right card sits under "h" with its
  // portrait template in "a".
  m["g"]["b"] = "[ff0000]红";
  m["h"]["a"] = 99999999;  // no hero row
  r.r32 = {m};
  RespondBiWu(r);
  bracket->OnSelect(0);
  const C& cell = *bracket->cell32->cells0[0];
  // Comparing with the result of EscapeMarkup pins that the label receives escaped text, not how
  // the escaping is written.
  EXPECT_EQ(cell.txtName0->text, UITool::EscapeMarkup("[ff0000]红"));
  // A failed portrait lookup must not end the drawing before the name is set.
  EXPECT_EQ(cell.txtName1->text, "名p2");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Adds no members; the separate type gives the dump its own suite name while Block and the fixture
// stay available.
class XueZhanDianFengGoldenTest : public XueZhanDianFengCellTest {};

// The dump only detects change; the values that matter are pinned by the cases above.
TEST_F(XueZhanDianFengGoldenTest, TheFixtureBracketDuringRound32sWindow) {
  Start();
  SetNow(kFriday1830 + 30 * 60'000);
  ASSERT_NE(Block(), nullptr);
  EXPECT_EQ(bracket->cell32->cells0[0]->txtBuff0->text, "-15%");
  ExpectDump(UiObject(bracket->gameObject()),
             "features/competitive/weekly/bracket/XueZhanDianFengPanel-round32-window.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(XueZhanDianFengCellTest, UnreadableMatchesAndWinnersOfNeitherSideAreDrawnSafely) {
  Start();
  ASSERT_NE(OpenBracket(), nullptr);
  Rounds r;
  Json noIndex = Match(5, "p1", "p2");
  noIndex.erase("i");  // skipped by the model
  // p9 plays on neither side of the first match, and the second record lacks its index key.
  r.r32 = {Match(1, "p1", "p2", "p9"), noIndex};
  RespondBiWu(r);
  bracket->OnSelect(0);
  // One record left of two shows that the bad one was dropped without losing the rest of the
  // message.
  ASSERT_EQ(BiWuModel().biwu32.size(), 1u);
  const C& odd = *bracket->cell32->cells0[0];
  EXPECT_EQ(odd.lineUp[0]->spriteName, C::kLine);
  EXPECT_EQ(odd.lineDown[0]->spriteName, C::kLine);
  // A winner id decides the match for the replay button even when it fits no side, while the lines
  // need it to equal one of the two.
  EXPECT_TRUE(On(odd.btnVedio)) << "decided, with no winner line";
  EXPECT_EQ(bracket->cell32->cells0[1]->xueZhanBiWuVo, nullptr);
  EXPECT_TRUE(On(bracket->cell32->cells0[1]->objUnknow0));
}

}  // namespace
}  // namespace Veyrun::Testing
