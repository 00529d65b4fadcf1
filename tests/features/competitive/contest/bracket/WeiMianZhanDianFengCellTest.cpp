// The contest bracket's cells over the 64-player fixture drawn by the bracket screen: byes, the
// buttons and lines by the round's schedule on the injected clock, the round of 64's one support
// list, the next-round cells, the final's winner, the support screens and unreadable input.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanPeakFixture.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

class WeiMianZhanDianFengCellTest : public WeiMianZhanPeakTest {
 protected:
  // The screen opened once, the clock at `now`, the matches answered afresh and block `select`
  // drawn.
  WeiMianZhanDianFeng32Cell* Draw(int64_t now, const std::vector<Json>& matches, int32_t select) {
    // The clock moves before the answer arrives, because the cells choose buttons and lines from
    // the current time as they are drawn.
    SetNow(now);
    // The bracket is opened by the first call only; later calls reuse the screen with new data. A
    // failed opening returns null, which callers assert on.
    if (!bracket && !OpenBracket()) return nullptr;
    RespondBracket(matches, 1);
    // The block is selected after the answer, so the case's own block is the one left on screen
    // whatever the screen showed before.
    bracket->OnSelect(select);
    return bracket->cell32.Get();
  }
  // Round 64 decided, two matches of round 32: the first supported on side 2.
  static std::vector<Json> Round32Supported() {
    // The round of 64 takes match numbers 1 to 32, so the round of 32 starts at 33. Both added
    // matches have no winner, and 34 is left without support.
    std::vector<Json> m = Bracket64(1, true);
    m.push_back(M(33, 32, "p1", "p3", "", 0, 1));
    m.push_back(M(34, 32, "p5", "p7"));
    return m;
  }
};

// Each case fixes a time, a set of matches and the round of 64 picks, then reads one cell of one
// block. Selections -8 to -1 are the eight blocks of the round of 64 and 0 is the first of the
// round of 32. With four matches to a block, selection -6 at position 1 is match 2 * 4 + 1 + 1 =
// 10.
TEST_F(WeiMianZhanDianFengCellTest, ButtonsByesAndLinesOfEachMatchOnTheClock) {
  struct Case {
    const char* name;
    int64_t now;
    std::vector<Json> matches;
    int32_t select;
    int position;
    std::vector<int32_t> ya64;
    bool zhiChi, yiZhiChi, vedio;
    bool bye0, bye1;
    const char* line0;  // the first lineUp sprite
  };
  // The round of 64 takes support on 22 January until 20:55 and fights at 21:00. The time 20:57
  // therefore falls between the two, where support is closed and no result may show yet, and 21:01
  // falls just after the battles.
  const int64_t before = Utc8(2025, 1, 10, 12);
  const int64_t window64 = Utc8(2025, 1, 22, 12);
  const int64_t closed64 = Utc8(2025, 1, 22, 20, 57);
  const int64_t fought64 = Utc8(2025, 1, 22, 21, 1);
  const int64_t window32 = Utc8(2025, 1, 23, 12);
  const char* plain = C::kLine;
  // The picks of the round of 64 count for the whole round: the pick {1} replaces the support
  // button even on match 32 (selection -1, position 3). The same list has no effect on match 34,
  // because the round of 32 keeps support per match. A bye that was decided draws the winning line
  // but offers no replay.
  const std::vector<Case> cases = {
      {"both empty in the window", window64, Bracket64(1), -6, 1, {}, false, false, false, true, true, plain},
      {"both empty after the battles", fought64, Bracket64(1, true), -6, 1, {}, false, false, false, true, true, plain},
      {"one empty before the tournament", before, Bracket64(1), -8, 1, {}, false, false, false, false, true, plain},
      {"one empty in the window", window64, Bracket64(1), -8, 1, {}, false, false, false, false, true, plain},
      {"one empty decided", fought64, Bracket64(1, true), -8, 1, {}, false, false, false, false, true, C::kWinLine},
      {"round 64 open, no picks", window64, Bracket64(1), -8, 0, {}, true, false, false, false, false, plain},
      {"round 64 open, picks made", window64, Bracket64(1), -8, 0, {1, 2}, false, true, false, false, false, plain},
      {"round 64 picks cover every match", window64, Bracket64(1), -1, 3, {1}, false, true, false, false, false,
       plain},
      {"round 32 supported on side 2", window32, Round32Supported(), 0, 0, {}, false, true, false, false, false,
       plain},
      {"round 32 not supported", window32, Round32Supported(), 0, 1, {1}, true, false, false, false, false, plain},
      {"decided before its battles", closed64, Bracket64(1, true), -8, 0, {}, false, false, false, false, false,
       plain},
      {"decided after its battles", fought64, Bracket64(1, true), -8, 0, {}, false, false, true, false, false,
       C::kWinLine},
      {"undecided after its battles", fought64, Bracket64(1), -8, 0, {}, false, false, false, false, false, plain},
  };
  Start();
  // The red dot needs this flag as well as an open support button. With the flag raised, the dot
  // can be compared directly with zhiChi.
  RedPointManager::Instance().blWeiMianZhanBiWu = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The picks are set before drawing, since the cell reads them to choose between the two
    // support buttons.
    contest().ya64 = c.ya64;
    WeiMianZhanDianFeng32Cell* block = Draw(c.now, c.matches, c.select);
    ASSERT_NE(block, nullptr);
    const C& cell = *block->cells0[c.position];
    EXPECT_EQ(On(cell.btnZhiChi), c.zhiChi);
    EXPECT_EQ(On(cell.btnYiZhiChi), c.yiZhiChi);
    EXPECT_EQ(On(cell.btnVedio), c.vedio);
    EXPECT_EQ(On(cell.redpoint), c.zhiChi) << "the dot goes with the support button";
    EXPECT_EQ(On(cell.objLunKong0), c.bye0);
    EXPECT_EQ(On(cell.objLunKong1), c.bye1);
    ASSERT_FALSE(cell.lineUp.empty());
    EXPECT_EQ(cell.lineUp[0]->spriteName, c.line0);
    // Next-round cells never offer replay or support.
    for (const auto& next : block->cells1) {
      EXPECT_FALSE(On(next->btnVedio));
      EXPECT_FALSE(On(next->btnZhiChi));
    }
  }
}

// The same clock and matches that show a dot in the table above, but without raising the flag: the
// support button stays and the dot goes.
TEST_F(WeiMianZhanDianFengCellTest, TheRedDotNeedsTheFlag) {
  Start();
  WeiMianZhanDianFeng32Cell* block = Draw(Utc8(2025, 1, 22, 12), Bracket64(1), -8);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(On(block->cells0[0]->btnZhiChi));
  EXPECT_FALSE(On(block->cells0[0]->redpoint));
}

TEST_F(WeiMianZhanDianFengCellTest, TheFinalShowsItsLinesAtOnceAndItsWinnerThreeMinutesLater) {
  struct Case {
    const char* name;
    int64_t afterBattles;  // ms after T(2, 3)
    bool winner;
  };
  // The winner is held back for 180 seconds after the battles, so 179 s still hides it and 181 s
  // shows it. The win line and the replay are there from the first second.
  const std::vector<Case> cases = {
      {"at the battles", 1'000, false}, {"179 s", 179'000, false}, {"181 s", 181'000, true}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Selection 6 is the final, which is drawn by cell2, so the returned block of four is not used
    // here.
    Draw(T(2, 3) + c.afterBattles, Bracket64(6, true), 6);
    WeiMianZhanDianFeng2Cell* final = bracket->cell2.Get();
    ASSERT_TRUE(On(Engine::Ref<Engine::GameObject>(final->gameObject())));
    const C& match = *final->cell0;
    EXPECT_EQ(match.lineUp[0]->spriteName, C::kWinLine) << "p1 won";
    EXPECT_TRUE(On(match.btnVedio));
    EXPECT_EQ(On(final->group0), c.winner);
    EXPECT_EQ(On(final->groupUnknow), !c.winner);
    if (c.winner) {
      EXPECT_EQ(final->txtName1->text, "名p1");
    }
  }
  // The third-place match follows the final's schedule.
  bracket->OnSelect(7);
  WeiMianZhanDianFeng2Cell* third = bracket->cell2.Get();
  EXPECT_EQ(third->cell0->rank, 2);
  EXPECT_EQ(third->xuezhanVo->index, 64);
  EXPECT_EQ(third->txtName1->text, "名p17");
  // Before the final's window the tournament hides the winner too; past seasons never do.
  SetNow(Utc8(2025, 1, 25, 12));
  third->Create(2, bracket->biwuModel, false);
  EXPECT_FALSE(On(third->group0));
  // With the last argument true the clock is ignored, so at the very time that hid the winner a
  // moment ago he is shown.
  third->Create(2, bracket->biwuModel, true);
  EXPECT_TRUE(On(third->group0));
}

// On each schedule time itself the earlier state still holds: the battles and the tournament's
// opening have not passed yet.
TEST_F(WeiMianZhanDianFengCellTest, ADecidedMatchOnTheBattleTimeOrTheOpeningItselfShowsNoWinner) {
  Start();
  WeiMianZhanDianFeng32Cell* block = Draw(T(64, 3), Bracket64(1, true), -8);
  ASSERT_NE(block, nullptr);
  WeiMianZhanDianFengCell& cell = *block->cells0[0];
  struct Case {
    const char* name;
    int64_t now;
    bool vedio;
    const char* line0;
  };
  // Both ends of the hidden span belong to it: a decided match shows no result from T(64, 1) up to
  // and including T(64, 3). One millisecond outside on either side brings back the replay and the
  // win line.
  const Case cases[] = {
      {"the battle time", T(64, 3), false, C::kLine},
      {"a millisecond after it", T(64, 3) + 1, true, C::kWinLine},
      {"the tournament's opening", T(64, 1), false, C::kLine},
      {"a millisecond before it", T(64, 1) - 1, true, C::kWinLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.now);
    // Show redraws the same cell from the record it already holds, so the clock is the only thing
    // that differs between cases.
    cell.Show();
    EXPECT_EQ(On(cell.btnVedio), c.vedio);
    EXPECT_EQ(cell.lineUp[0]->spriteName, c.line0);
  }
}

TEST_F(WeiMianZhanDianFengCellTest, TheFinalsWinnerIsSecretFromTheRoundOf32ToThreeMinutesAfterItsBattles) {
  Start();
  Draw(T(2, 3) + 1'000, Bracket64(6, true), 6);
  WeiMianZhanDianFeng2Cell* final = bracket->cell2.Get();
  ASSERT_NE(final, nullptr);
  struct Case {
    int64_t now;
    bool winner;
  };
  // The span here is T(32, 1) to T(2, 3) + 180,000 ms, both ends included. It starts at the round
  // of 32, not at the final's own window.
  for (const Case& c : {Case{T(32, 1) - 1, true}, Case{T(32, 1), false}, Case{T(2, 3) + 180'000, false},
                        Case{T(2, 3) + 180'001, true}}) {
    SCOPED_TRACE(c.now);
    SetNow(c.now);
    // Create is called again after each clock change because the cell decides on visibility while
    // it is being filled.
    final->Create(2, bracket->biwuModel, false);
    EXPECT_EQ(On(final->group0), c.winner);
  }
}

TEST_F(WeiMianZhanDianFengCellTest, SemiFinalsAndTheFinalInOneView) {
  Start();
  SetNow(Utc8(2025, 1, 26, 12));  // the semi-finals' window
  ASSERT_NE(OpenBracket(), nullptr);
  // Four decided rounds end with the round of 8. Adding match 61 alone makes the semi-finals the
  // latest round while one of the two is still absent.
  std::vector<Json> m = Bracket64(4, true);
  m.push_back(M(61, 4, "p1", "p17"));  // one semi-final only
  RespondBracket(m, 1);
  ASSERT_EQ(bracket->nowIndex, 3);
  // One view holds three cells: the semi-finals in cell0 and cell1, and the final in cell2. Only
  // the cell with a real match may offer support.
  WeiMianZhanDianFeng4Cell* semis = bracket->cell4.Get();
  EXPECT_TRUE(On(semis->cell0->btnZhiChi));
  EXPECT_TRUE(On(semis->cell1->objUnknow0)) << "the missing semi-final";
  EXPECT_FALSE(On(semis->cell1->group0));
  EXPECT_FALSE(On(semis->cell1->btnZhiChi));
  EXPECT_TRUE(On(semis->cell2->objUnknow0)) << "the fresh final record";
  EXPECT_FALSE(On(semis->cell2->btnZhiChi));
}

TEST_F(WeiMianZhanDianFengCellTest, SupportOpensTheMatchScreenOrTheRoundOf64Picks) {
  Start();
  WeiMianZhanDianFeng32Cell* block = Draw(Utc8(2025, 1, 23, 12), Round32Supported(), 0);
  ASSERT_NE(block, nullptr);
  // Position 1 of block 0 is match 34, the one nobody has supported yet, so its button is there to
  // click.
  ASSERT_TRUE(UiObject(block->cells0[1]->btnZhiChi.Get()).Click());
  UiObject support = Shown(PANEL_ID::WeiMianZhanYaZhuPanel);
  ASSERT_TRUE(support);
  RunFrames(2);
  const auto* panel = support.get()->GetComponent<WeiMianZhanYaZhuPanel>();
  ASSERT_NE(panel, nullptr);
  // Compares pointers: the support screen must work on the very record held by the cell, along
  // with its round.
  EXPECT_EQ(panel->weiMianZhanBiWuVo, block->cells0[1]->weiMianZhanBiWuVo);
  EXPECT_EQ(panel->rank, 32);
  // Closed here so that the last check can tell that the round of 64 opens its own screen and not
  // this one.
  ui->Destroy(PANEL_ID::WeiMianZhanYaZhuPanel);
  RunFrames(2);
  block = Draw(Utc8(2025, 1, 22, 12), Bracket64(1), -8);
  ASSERT_TRUE(UiObject(block->cells0[0]->btnZhiChi.Get()).Click());
  EXPECT_TRUE(Shown(PANEL_ID::WeiMianZhanYaZhu64Panel));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanYaZhuPanel));
}

TEST_F(WeiMianZhanDianFengCellTest, UnreadableOrMissingMatchesDrawUnknownAndNamesAreEscaped) {
  Start();
  std::vector<Json> m;
  Json noIndex = M(2, 64, "p3", "p4");
  // A match without its number can't be placed in the bracket, so this one leaves position 1 as
  // empty as the positions for which nothing was sent.
  noIndex.erase("j");  // skipped by the model
  Json named = M(1, 64, "p1", "p2");
  // The first side gets a name containing colour markup and the second a hero without a table row.
  // This way one cell covers both the escaping and the absent portrait.
  named["g"]["b"] = "[ff0000]红";
  named["h"]["a"] = 99999999;  // no hero row
  m.push_back(named);
  m.push_back(noIndex);
  WeiMianZhanDianFeng32Cell* block = Draw(Utc8(2025, 1, 22, 12), m, -8);
  ASSERT_NE(block, nullptr);
  const C& cell = *block->cells0[0];
  EXPECT_EQ(cell.txtName0->text, UITool::EscapeMarkup("[ff0000]红"));
  EXPECT_EQ(cell.txtName1->text, "名p2") << "the name without its portrait";
  EXPECT_TRUE(WidgetOn(cell.txtName1));
  EXPECT_EQ(cell.icon1->mainTexture, "");
  for (int position : {1, 2, 3}) {
    SCOPED_TRACE(position);
    const C& missing = *block->cells0[position];
    EXPECT_EQ(missing.weiMianZhanBiWuVo, nullptr);
    EXPECT_TRUE(On(missing.objUnknow0));
    EXPECT_TRUE(On(missing.objUnknow1));
    EXPECT_FALSE(On(missing.group0));
    EXPECT_FALSE(On(missing.btnZhiChi));
  }
  // A block past every list.
  bracket->OnSelect(-1);
  EXPECT_TRUE(On(bracket->cell32->cells0[3]->objUnknow0));
}

// The dump only detects change; the values that matter are pinned by the cases above.
TEST_F(WeiMianZhanDianFengCellTest, GoldenTheLiveBracketInRound64sWindow) {
  Start();
  RedPointManager::Instance().blWeiMianZhanBiWu = true;
  ASSERT_NE(Draw(Utc8(2025, 1, 22, 12), Bracket64(1), -8), nullptr);
  // These two checks hold on their own, so a dump accepted by mistake with the wrong names or byes
  // would still fail.
  EXPECT_EQ(bracket->cell32->cells0[0]->txtName0->text, "名p1");
  EXPECT_TRUE(On(bracket->cell32->cells0[1]->objLunKong1));
  ExpectDump(UiObject(bracket->gameObject()),
             "features/competitive/contest/bracket/WeiMianZhanDianFengPanel-round64-window.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
