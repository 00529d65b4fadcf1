// The tournament's announcements: the 32 players (bars past the count hidden), a decided round's
// advancers (winners by power then match number, a bye as "轮空", the own marker), the final
// standings by list position with their rewards (empty top places when few stand), and the rules
// screen's reward rows.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/bracket/XueZhanBracketFixture.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengStartPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengVSPanel.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using S = XueZhanDianFengStartPanel;
using V = XueZhanDianFengVSPanel;
using R = XueZhanDianFengResultBar;

// Holds the steps the announcement tests share: DecideRoundOf32() edits the model's own match
// records, so it belongs after DrawRound() and before the screen that reads them is opened.
class XueZhanDianFengPanelsTest : public XueZhanBracketTest {
 protected:
  // Opens the screen and lets three frames pass, so that callers read it after it has had time to
  // fill itself.
  UiObject OpenPanel(int32_t id) {
    UiObject screen = Open(id);
    RunFrames(3);
    return screen;
  }
  // Every match of the round of 32 won by its first side.
  void DecideRoundOf32() {
    for (const auto& match : Bracket().biwu32) match->winId = match->roleId1;
  }
  // Unused drops stay in the bar's list and are merely inactive, so the list's size would not tell
  // how many are shown. Each active one adds 1.
  int ShownDrops(const R& bar) {
    int n = 0;
    for (const auto& drop : bar.dropItem) n += drop->gameObject()->activeSelf();
    return n;
  }
};

TEST_F(XueZhanDianFengPanelsTest, TheStartAnnouncementShowsEachPlayerInPlaceAndHidesTheBarsPastTheCount) {
  // Draws 31 players, P0 to P30, by default: one fewer than the 32 bars, which leaves the last bar
  // to test hiding and gives the round of 32 one bye.
  DrawRound();
  Start();
  UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengStartPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<S>();
  ASSERT_EQ(panel->cells.size(), 32u);
  // Before any decision the standings are by points: player k in place k + 1.
  for (int i = 0; i < 31; ++i) {
    ASSERT_TRUE(panel->cells[i]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(panel->cells[i]->txtRank->text, std::to_string(i + 1));
    EXPECT_EQ(panel->cells[i]->txtName->text, "P" + std::to_string(i));
  }
  EXPECT_FALSE(panel->cells[31]->gameObject()->activeSelf());
  // Icons load over later frames, so the textures are waited for instead of being read at once.
  ASSERT_TRUE(RunUntil([&] { return !panel->cells[1]->imgIcon->mainTexture.empty(); }));
  EXPECT_EQ(panel->cells[0]->imgIcon->mainTexture, "PicRes/heroIcon/pa_tx");
  EXPECT_EQ(panel->cells[1]->imgIcon->mainTexture, "PicRes/heroIcon/pb_tx");
}

TEST_F(XueZhanDianFengPanelsTest, TheAdvancementListsWinnersByPowerThenMatchNumberWithAByeAsNoOpponent) {
  DrawRound();
  DecideRoundOf32();
  // Matches 2 and 3 (players 2 and 4) given equal winner power: the lower match number first.
  Bracket().biwu32[2]->roleVo1->zhanli = Bracket().biwu32[1]->roleVo1->zhanli;
  Start();
  UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengVSPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<V>();
  // The panel is told which round was decided, here 32, and builds its title and rows from that.
  panel->Create(32);
  RunFrames(2);
  EXPECT_EQ(panel->txtTitle->text, "晋级十六强");
  EXPECT_EQ(panel->imgTitle->spriteName, "XUEZHAN_84tx");
  std::vector<std::string> winners, losers;
  // The winner and loser of a match share an index in the two lists, so the winner's row decides
  // whether the pair is counted.
  for (size_t i = 0; i < panel->cellWin.size(); ++i) {
    if (!panel->cellWin[i]->gameObject()->activeSelf()) continue;
    winners.push_back(panel->cellWin[i]->txtName->text);
    losers.push_back(panel->cellLose[i]->txtName->text);
  }
  // 16 winners from 16 matches. P2 and P4 have equal power, and P2 stands first because match 2
  // comes before match 3.
  EXPECT_EQ(winners, (std::vector<std::string>{"P0", "P2", "P4", "P6", "P8", "P10", "P12", "P14", "P16", "P18",
                                               "P20", "P22", "P24", "P26", "P28", "P30"}));
  // P30 is the 31st player and has nobody to meet, so the last row names the bye instead of a
  // loser.
  EXPECT_EQ(losers.back(), "轮空");
  EXPECT_EQ(losers[0], "P1");
  EXPECT_EQ(panel->cellWin[0]->xueZhanBiWuVo->index, 1);
  EXPECT_EQ(panel->cellWin[1]->xueZhanBiWuVo->index, 2);
  EXPECT_EQ(panel->cellWin[2]->xueZhanBiWuVo->index, 3);
  // The player is r3, who lost match 2.
  EXPECT_TRUE(panel->cellLose[1]->objSelf->activeSelf());
  EXPECT_FALSE(panel->cellWin[1]->objSelf->activeSelf());
  // The container grows with the rows shown: 16 times the height of one row.
  EXPECT_EQ(panel->container->height, 16 * panel->cellWin[0]->widget->height);
  // Waiting for a real loser's icon first gives the check on the bye weight: its texture is empty
  // after others have loaded, not merely because loading has yet to start.
  ASSERT_TRUE(RunUntil([&] { return !panel->cellLose[0]->imgIcon->mainTexture.empty(); }));
  EXPECT_EQ(panel->cellLose[0]->imgIcon->mainTexture, "PicRes/heroIcon/pb_tx");
  EXPECT_TRUE(panel->cellLose[15]->imgIcon->mainTexture.empty());
}

TEST_F(XueZhanDianFengPanelsTest, TheAdvancementOfEachRoundTitlesItAndAnUnknownRoundShowsNoRows) {
  DrawRound();
  Start();
  struct Case {
    int32_t round;
    const char* title;
    const char* sprite;
  };
  // The title names the round the winners move into, so 16 announces the last eight. Round 5 does
  // not exist and gets an empty title and sprite.
  for (const Case& c : {Case{16, "晋级八强", "XUEZHAN_85tx"}, Case{8, "晋级四强", "XUEZHAN_86tx"},
                        Case{4, "晋级二强", "XUEZHAN_87tx"}, Case{5, "", ""}}) {
    UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengVSPanel);
    auto* panel = screen.get()->GetComponent<V>();
    panel->Create(c.round);
    EXPECT_EQ(panel->txtTitle->text, c.title) << c.round;
    EXPECT_EQ(panel->imgTitle->spriteName, c.sprite) << c.round;
    // No matches of those rounds yet: no row.
    EXPECT_FALSE(panel->cellWin[0]->gameObject()->activeSelf()) << c.round;
    // No rows, so the height comes to 0 by the same sum as above.
    EXPECT_EQ(panel->container->height, 0);
    // Removes the panel and gives it frames to go, so that the next round is created on a new one
    // and can't show a leftover title.
    ui->Destroy(PANEL_ID::XueZhanDianFengVSPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanDianFengPanelsTest, TheStandingsCountPlacesByPositionWithTheRewardOfEachPlacesRange) {
  DrawRound();
  Start();
  UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengResultPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<XueZhanDianFengResultPanel>();
  // The first two places have bars of their own; the list below starts after them.
  EXPECT_EQ(panel->rank1->txtRank->text, "1");
  EXPECT_EQ(panel->rank1->txtName->text, "P0");
  EXPECT_EQ(panel->rank2->txtRank->text, "2");
  EXPECT_EQ(panel->rank2->txtName->text, "P1");
  EXPECT_EQ(ShownDrops(*panel->rank1), 2);
  std::vector<R*> rows;
  for (R* bar : screen.Find("scrollView").get()->GetComponentsInChildren<R>(false)) rows.push_back(bar);
  // A lower bound, because the loop checks whichever rows are present by their own rank and needs
  // no full count.
  ASSERT_GE(rows.size(), 6u);
  for (R* bar : rows) {
    // Ranks count from 1 and player names from 0: the row of rank 3 shows P2.
    EXPECT_EQ(bar->roleVo->roleName, "P" + std::to_string(bar->rank - 1));
    EXPECT_EQ(bar->txtRank->text, R::PlaceOf(bar->rank)) << bar->rank;
    EXPECT_EQ(ShownDrops(*bar), 1) << bar->rank;
  }
  struct Case {
    int32_t place;
    const char* label;
  };
  // Takes both ends of the ranges 3 to 4, 5 to 8, 9 to 16 and 17 to 32, where a slip by one would
  // show.
  for (const Case& c : {Case{3, "4强"}, Case{4, "4强"}, Case{5, "8强"}, Case{8, "8强"}, Case{9, "16强"},
                        Case{16, "16强"}, Case{17, "32强"}, Case{32, "32强"}})
    EXPECT_STREQ(R::PlaceOf(c.place), c.label) << c.place;
  // Beyond place 32 the result is a null pointer, not an empty label, so a caller must test it
  // before using it as text.
  EXPECT_EQ(R::PlaceOf(33), nullptr);
}

TEST_F(XueZhanDianFengPanelsTest, FewerThanTwoStandingsLeaveTheTopPlacesEmpty) {
  struct Case {
    int players;
    const char* first;
  };
  // Zero and one player are the two counts that can't fill both top places.
  for (const Case& c : {Case{0, ""}, Case{1, "P0"}}) {
    DrawRound(c.players);
    // Start() runs in the first pass alone, as ui exists from then on. The second pass replaces
    // the players under a running UI.
    if (!ui) Start();
    UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengResultPanel);
    ASSERT_TRUE(screen);
    auto* panel = screen.get()->GetComponent<XueZhanDianFengResultPanel>();
    EXPECT_EQ(panel->rank1->txtName->text, c.first) << c.players;
    EXPECT_EQ(panel->rank2->txtName->text, "") << c.players;
    // An empty place keeps its number; it is the name that stays blank.
    EXPECT_EQ(panel->rank2->txtRank->text, "2") << c.players;
    EXPECT_TRUE(screen.Find("scrollView").get()->GetComponentsInChildren<R>(false).empty());
    ui->Destroy(PANEL_ID::XueZhanDianFengResultPanel);
    RunFrames(3);
  }
}

// No bracket is drawn here: the rows show the rewards without any players.
TEST_F(XueZhanDianFengPanelsTest, TheRulesRowsShowTheRewardOfTheirExactRank) {
  Start();
  UiObject screen = OpenPanel(PANEL_ID::XueZhanDianFengRulePanel);
  ASSERT_TRUE(screen);
  struct Case {
    int32_t rank;
    int drops;
  };
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{4, 1}, Case{32, 1}}) {
    // The rows are found by object name, which ends in the place they stand for: rank1, rank2,
    // rank4 and rank32.
    auto* bar = screen.Find("rank" + std::to_string(c.rank)).get()->GetComponent<XueZhanDianFengRuleBar>();
    ASSERT_NE(bar, nullptr) << c.rank;
    int shown = 0;
    for (const auto& drop : bar->dropItems) shown += drop->gameObject()->activeSelf();
    EXPECT_EQ(shown, c.drops) << c.rank;
    // Checks that the container around the drops was given a width, without pinning the number.
    EXPECT_GT(bar->fitContainer->width, 0) << c.rank;
  }
}

}  // namespace
}  // namespace Veyrun::Testing
