// The peak tournament's announcements: the qualified players paired two to a row with the list
// opened on the player's row, a decided round's advancers (winners by total power then match
// number, a bye as "轮空"), and the season standings by list position with the reward of each
// exact place; few players leave places empty, never read past the standings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanAnnounceFixture.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun::Testing {
namespace {

using S = WeiMianZhanDianFengStartPanel;
using SB = WeiMianZhanDianFengStartBar;
using V = WeiMianZhanDianFengVSPanel;
using VB = WeiMianZhanDianFengVSBar;
using R = WeiMianZhanDianFengSeasonResultPanel;
using RB = WeiMianZhanDianFengSeasonResultBar;

// Adds only two static readers on top of the shared announcement fixture, so every test below
// still does its own drawing, starting, opening and closing.
class WeiMianZhanDianFengAnnouncementsTest : public WeiMianZhanAnnounceTest {
 protected:
  // Each slot adds 1 when its own active flag is set and 0 otherwise, so the result is the number
  // of reward icons a bar has switched on. The slots are dereferenced without a null check, so a
  // bar must have all of them bound.
  static int ShownDrops(const RB& bar) {
    int n = 0;
    for (const auto& drop : bar.dropItem) n += drop->gameObject()->activeSelf();
    return n;
  }
  // An unbound reference reads as not active, so a false result covers both a marker that is
  // switched off and one that is absent.
  static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object->activeSelf(); }
};

// Places one and two sit in the fixed cells above the list, so a zero-based position p from 2
// upwards belongs to row (p - 2) / 2. Position 40 gives 38 / 2 = 19, and position 41 gives 39 / 2,
// rounded down to the same row 19.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, TheQualifiedListOpensOnTheRowHoldingThePlayer) {
  Start();
  struct Case {
    int32_t own;  // the player's position in the standings, -1 not listed
    int topRow;
  };
  // Positions 2 and 3 share row 0. Position 1 is in a fixed cell and -1 is nobody, and in both
  // cases the list stays at its top.
  for (const Case& c : {Case{2, 0}, Case{3, 0}, Case{40, 19}, Case{41, 19}, Case{1, 0}, Case{-1, 0}}) {
    // The standings are redrawn before the panel opens, because the expected top row depends on
    // the position drawn here.
    DrawRound(64, c.own);
    UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengStartPanel);
    ASSERT_TRUE(screen) << c.own;
    auto* panel = screen.get()->GetComponent<S>();
    ASSERT_TRUE(RunUntil([&] { return !Rows<SB>(screen).empty(); })) << c.own;
    // The first rows can exist before the scroll position is worth reading, so a few more frames
    // pass before TopIndex is checked.
    RunFrames(3);
    EXPECT_EQ(panel->scrollView->TopIndex(), c.topRow) << c.own;
    // 64 players less the two fixed cells leave 62, which at two to a row make 31 rows.
    EXPECT_EQ(panel->scrollView->datas.size(), 31u) << c.own;
    // The own marker on exactly the player's cell.
    EXPECT_EQ(Active(panel->cells1->objMe), c.own == 1) << c.own;
    EXPECT_FALSE(Active(panel->cells0->objMe)) << c.own;
    // Cells carry one-based places while own is zero-based, hence the + 1. For own = -1 the
    // comparison asks for place 0, which no cell has, so every marker must be off.
    for (SB* row : Rows<SB>(screen))
      for (auto* cell : {row->cell0.Get(), row->cell1.Get()})
        EXPECT_EQ(Active(cell->objMe), cell->rank == c.own + 1) << c.own << " place " << cell->rank;
    Close(PANEL_ID::WeiMianZhanDianFengStartPanel);
  }
}

// Names count from P0 and places from 1, so place n shows P(n - 1). The same shift runs through
// the fixed cells and the rows.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, TheQualifiedListShowsTopPlacesThenPairsByPlaceWithPortraits) {
  DrawRound(64);
  Start();
  UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengStartPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<S>();
  EXPECT_EQ(panel->cells0->txtRank->text, "1");
  EXPECT_EQ(panel->cells0->txtName->text, "P0");
  EXPECT_EQ(panel->cells1->txtRank->text, "2");
  EXPECT_EQ(panel->cells1->txtName->text, "P1");
  ASSERT_TRUE(RunUntil([&] { return !Rows<SB>(screen).empty(); }));
  const std::vector<SB*> rows = Rows<SB>(screen);
  // The expected values come from the row's own index and not from its place in the vector, so the
  // check doesn't depend on the order in which rows are found. Row 5, for example, must show
  // places 13 and 14 with P12 and P13.
  for (SB* row : rows) {
    // Row n holds places 2n + 3 and 2n + 4.
    EXPECT_EQ(row->cell0->txtRank->text, std::to_string(2 * row->index + 3));
    EXPECT_EQ(row->cell0->txtName->text, "P" + std::to_string(2 * row->index + 2));
    EXPECT_EQ(row->cell1->txtRank->text, std::to_string(2 * row->index + 4));
    EXPECT_EQ(row->cell1->txtName->text, "P" + std::to_string(2 * row->index + 3));
  }
  // Portraits can arrive later than the names, so the test waits for one texture before comparing
  // any. The two cells of row 0 expect different pictures, so a cell that took its neighbour's
  // portrait would fail.
  ASSERT_TRUE(RunUntil([&] { return !rows[0]->cell1->imgIcon->mainTexture.empty(); }));
  EXPECT_EQ(panel->cells0->imgIcon->mainTexture, "PicRes/heroIcon/pa_tx");
  EXPECT_EQ(rows[0]->cell0->imgIcon->mainTexture, "PicRes/heroIcon/pa_tx");
  EXPECT_EQ(rows[0]->cell1->imgIcon->mainTexture, "PicRes/heroIcon/pb_tx");
}

// The row count is the players beyond the first two, halved and rounded up: 5 players leave 3,
// which need two rows with the last half filled, and 6 leave 4, which fill both. With 0, 1 or 2
// players the list has no rows at all.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, FewOrOddStandingsLeavePlacesEmptyAndHideAMissingSecondCell) {
  Start();
  struct Case {
    int32_t players;
    const char* second;  // the name in second place
    size_t rows;
    bool lastSecondShown;
  };
  for (const Case& c : {Case{0, "", 0, false}, Case{1, "", 0, false}, Case{2, "P1", 0, false}, Case{5, "P1", 2, false},
                        Case{6, "P1", 2, true}}) {
    DrawRound(c.players);
    UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengStartPanel);
    ASSERT_TRUE(screen) << c.players;
    auto* panel = screen.get()->GetComponent<S>();
    EXPECT_EQ(panel->cells1->txtName->text, c.second) << c.players;
    // The place number stays on the second fixed cell even when nobody holds that place; only the
    // name goes empty.
    EXPECT_EQ(panel->cells1->txtRank->text, "2") << c.players;
    EXPECT_EQ(panel->scrollView->datas.size(), c.rows) << c.players;
    // Without rows there is no last one to look at, and calling back() on an empty vector is
    // undefined, so these checks run only when rows are expected.
    if (c.rows > 0) {
      ASSERT_TRUE(RunUntil([&] { return Rows<SB>(screen).size() == c.rows; })) << c.players;
      SB* last = Rows<SB>(screen).back();
      EXPECT_TRUE(last->cell0->gameObject()->activeSelf()) << c.players;
      // With 5 players the last row holds P4 alone, and its second cell must be hidden, not merely
      // blank. With 6 players P5 fills it.
      EXPECT_EQ(last->cell1->gameObject()->activeSelf(), c.lastSecondShown) << c.players;
    }
    Close(PANEL_ID::WeiMianZhanDianFengStartPanel);
  }
}

TEST_F(WeiMianZhanDianFengAnnouncementsTest,
       TheAdvancementListsWinnersByTotalPowerThenMatchNumberWithAByeAsNoOpponent) {
  // Seven players P0 to P6 pair up in order, so match n holds P(2n - 2) and P(2n - 1). The second
  // argument makes P3 the player, which places him on the losing side of match 2.
  DrawRound(7, 3);  // match 4 has no second player
  // A reference into the live model: the winners and powers written below must be in place before
  // the panel opens and sorts them.
  auto& round = Live().biwu64;
  // Match 1 won by its second side; the others by their first.
  round[0]->winId = round[0]->roleId2;
  for (size_t i = 1; i < round.size(); ++i) round[i]->winId = round[i]->roleId1;
  // Winner power as the sum of the three teams: P1 5999, P2 6000, P4 5999, P6 2000.
  round[0]->roleVo2->zhanli1 = 1000, round[0]->roleVo2->zhanli2 = 2000, round[0]->roleVo2->zhanli3 = 2999;
  // The first team's power alone would put P4 (5999) ahead of P2 (3000) and P1 (1000) last, so the
  // expected order comes out only when all three teams are added.
  round[1]->roleVo1->zhanli1 = 3000, round[1]->roleVo1->zhanli3 = 3000;
  round[2]->roleVo1->zhanli1 = 5999;
  round[3]->roleVo1->zhanli1 = 2000;
  Start();
  // The lambda calls Create on the opened panel, which is how the panel learns which round it has
  // to list.
  V* panel = OpenWith<V>(PANEL_ID::WeiMianZhanDianFengVSPanel, [](V& p) { p.Create(64); });
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rank, 64);
  EXPECT_EQ(panel->txtTitle->text, "晋级三十二强");
  EXPECT_EQ(panel->imgTitle->spriteName, "XUEZHAN_84tx_a");
  UiObject screen = Shown(PANEL_ID::WeiMianZhanDianFengVSPanel);
  ASSERT_TRUE(RunUntil([&] { return Rows<VB>(screen).size() == 4; }));
  std::vector<std::string> winners, losers;
  std::vector<int32_t> order;
  for (VB* row : Rows<VB>(screen)) {
    winners.push_back(row->cellWin->txtName->text);
    losers.push_back(row->cellLose->txtName->text);
    order.push_back(row->cellWin->xueZhanBiWuVo->index);
  }
  // P2 leads with 6000. P1 and P4 tie at 5999, so the lower match number, 1 before 3, decides, and
  // P6 closes with 2000.
  EXPECT_EQ(winners, (std::vector<std::string>{"P2", "P1", "P4", "P6"}));
  // Each loser is the other side of its winner's match. P6 had no opponent, so that cell shows the
  // bye text instead of a name.
  EXPECT_EQ(losers, (std::vector<std::string>{"P3", "P0", "P5", "轮空"}));
  EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 3, 4}));
  // The player is P3, who lost match 2 (the first row).
  VB* first = Rows<VB>(screen)[0];
  EXPECT_TRUE(Active(first->cellLose->objSelf));
  EXPECT_FALSE(Active(first->cellWin->objSelf));
  EXPECT_FALSE(Active(Rows<VB>(screen)[1]->cellLose->objSelf));
  VB* bye = Rows<VB>(screen)[3];
  // The winner's portrait is awaited first so that the empty texture of the bye cell means
  // something; straight after opening, a portrait still loading would look just the same.
  ASSERT_TRUE(RunUntil([&] { return !bye->cellWin->imgIcon->mainTexture.empty(); }));
  EXPECT_EQ(bye->cellWin->imgIcon->mainTexture, "PicRes/heroIcon/pa_tx");
  EXPECT_TRUE(bye->cellLose->imgIcon->mainTexture.empty());
}

// Only the round of 64 is drawn, so its 32 decided matches fill 32 rows while the later rounds
// keep their title and sprite over an empty list. Round 2 matches none of the titles and must
// leave text, sprite and list empty.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, EachRoundHasItsTitleAndAnUnknownRoundListsNothing) {
  DrawRound(64);
  // The first side wins every match, which gives each of the 32 matches a winner to list.
  for (const auto& match : Live().biwu64) match->winId = match->roleId1;
  Start();
  struct Case {
    int32_t round;
    const char* title;
    const char* sprite;
    size_t rows;
  };
  for (const Case& c : {Case{64, "晋级三十二强", "XUEZHAN_84tx_a", 32}, Case{32, "晋级十六强", "XUEZHAN_84tx", 0},
                        Case{16, "晋级八强", "XUEZHAN_85tx", 0}, Case{8, "晋级四强", "XUEZHAN_86tx", 0},
                        Case{4, "晋级二强", "XUEZHAN_87tx", 0}, Case{2, "", "", 0}}) {
    V* panel = OpenWith<V>(PANEL_ID::WeiMianZhanDianFengVSPanel, [&](V& p) { p.Create(c.round); });
    ASSERT_NE(panel, nullptr) << c.round;
    EXPECT_EQ(panel->txtTitle->text, c.title) << c.round;
    EXPECT_EQ(panel->imgTitle->spriteName, c.sprite) << c.round;
    EXPECT_EQ(panel->scrollView->datas.size(), c.rows) << c.round;
    Close(PANEL_ID::WeiMianZhanDianFengVSPanel);
  }
}

// Three podium bars take places 1 to 3 and the list starts at place 4, so row i shows place i + 4
// and 64 players leave 61 rows.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, TheSeasonStandingsNumberPlacesByPositionWithTheRewardOfTheExactPlace) {
  DrawRound(64);
  Start();
  UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<R>();
  struct Podium {
    RB* bar;
    const char* label;
    const char* name;
    int drops;
  };
  // The podium labels are fixed words, while the number of icons comes from the reward row for
  // that exact place: two, two and one.
  for (const Podium& p : {Podium{panel->rank1.Get(), "冠军", "P0", 2}, Podium{panel->rank2.Get(), "亚军", "P1", 2},
                          Podium{panel->rank3.Get(), "季军", "P2", 1}}) {
    EXPECT_EQ(p.bar->txtRank->text, p.label);
    EXPECT_EQ(p.bar->txtName->text, p.name);
    EXPECT_EQ(ShownDrops(*p.bar), p.drops) << p.name;
  }
  ASSERT_TRUE(RunUntil([&] { return Rows<RB>(screen).size() >= 2; }));
  EXPECT_EQ(panel->scrollView->datas.size(), 61u);
  const std::vector<RB*> rows = Rows<RB>(screen);
  // Fourth place: the badge instead of a text; fifth "8强"; sixth has no reward row.
  EXPECT_EQ(rows[0]->rank, 4);
  EXPECT_EQ(rows[0]->txtName->text, "P3");
  EXPECT_FALSE(rows[0]->txtRank->gameObject()->activeSelf());
  EXPECT_TRUE(Active(rows[0]->objDianJun));
  EXPECT_EQ(ShownDrops(*rows[0]), 1);
  EXPECT_EQ(rows[1]->rank, 5);
  EXPECT_EQ(rows[1]->txtRank->text, "8强");
  EXPECT_TRUE(rows[1]->txtRank->gameObject()->activeSelf());
  EXPECT_FALSE(Active(rows[1]->objDianJun));
  EXPECT_EQ(ShownDrops(*rows[1]), 1);
  // Only two rows were awaited, so a third may not exist yet. When it does, it is place 6 and must
  // show no icons.
  if (rows.size() > 2) {
    EXPECT_EQ(ShownDrops(*rows[2]), 0);
  }
  struct Label {
    int32_t place;
    const char* label;
  };
  // Both ends of the bands are probed: 8 closes the first, 9 to 16 the second, 17 to 32 the third
  // and 33 to 64 the last. The comparison is by characters, because PlaceOf returns a C string and
  // equal pointers can't be expected.
  for (const Label& c : {Label{8, "8强"}, Label{9, "16强"}, Label{16, "16强"}, Label{17, "32强"}, Label{32, "32强"},
                         Label{33, "64强"}, Label{64, "64强"}})
    EXPECT_STREQ(RB::PlaceOf(c.place), c.label) << c.place;
  // Place 4 has no text because its badge replaces it, and 65 lies past the last band. Both return
  // null, so callers have to test the result before using it as text.
  EXPECT_EQ(RB::PlaceOf(4), nullptr);
  EXPECT_EQ(RB::PlaceOf(65), nullptr);
}

// A bar can be filled again for another place, so Create has to switch off the icons left from the
// earlier one.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, APlaceWithoutARewardRowClearsTheItemsOfTheRowsLastPlace) {
  DrawRound(64);
  Start();
  UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
  ASSERT_TRUE(screen);
  RB* bar = screen.get()->GetComponent<R>()->rank1.Get();
  // The bar must start with icons showing; otherwise the zero below would hold even if nothing
  // were cleared.
  ASSERT_EQ(ShownDrops(*bar), 2);
  // The first side of match 4 is P6, since match n begins with P(2n - 2). Place 6 has a label from
  // the 5 to 8 band but no reward row.
  bar->Create(Payload::Of(RB::Row{6, Live().biwu64[3]->roleVo1}));
  EXPECT_EQ(ShownDrops(*bar), 0);
  EXPECT_EQ(bar->txtRank->text, "8强");
  EXPECT_EQ(bar->txtName->text, "P6");
}

// Up to three players fit on the podium, so the list stays empty in each case. The bars keep their
// place label and lose only the name.
TEST_F(WeiMianZhanDianFengAnnouncementsTest, FewerThanThreeStandingsLeaveThePodiumsLastPlacesEmpty) {
  Start();
  struct Case {
    int32_t players;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{0, "", ""}, Case{1, "P0", ""}, Case{2, "P0", "P1"}}) {
    DrawRound(c.players);
    UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
    ASSERT_TRUE(screen) << c.players;
    auto* panel = screen.get()->GetComponent<R>();
    EXPECT_EQ(panel->rank1->txtName->text, c.first) << c.players;
    EXPECT_EQ(panel->rank2->txtName->text, c.second) << c.players;
    EXPECT_EQ(panel->rank3->txtName->text, "") << c.players;
    EXPECT_EQ(panel->rank3->txtRank->text, "季军") << c.players;
    EXPECT_TRUE(panel->scrollView->datas.empty()) << c.players;
    Close(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
  }
}

TEST_F(WeiMianZhanDianFengAnnouncementsTest, TheStandingsListFitsBetweenItsMarkersBelowTheNotch) {
  DrawRound(64);
  Start();
  UiObject screen = OpenPanel(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
  ASSERT_TRUE(screen);
  auto* panel = screen.get()->GetComponent<R>();
  // Top marker at 640 - 400, bottom at -640 + 40: 840 between them, less the notch.
  const float height = 840.0f - static_cast<float>(NotichFit::GetHeight());
  EXPECT_FLOAT_EQ(panel->scrollView->panel->baseClipRegion().height, height);
  EXPECT_FLOAT_EQ(panel->scrollView->transform()->localPosition().y, height * 0.5f + 40.0f);
}

TEST_F(WeiMianZhanDianFengAnnouncementsTest, PeerNamesReachTheLabelsEscapedAndAMissingHeroRowStillShowsTheName) {
  // Four players make two matches, P0 against P1 and P2 against P3. The first sides win below, so
  // the standings become P0, P2, P1, P3.
  DrawRound(4);
  auto& round = Live().biwu64;
  round[0]->roleVo1->roleName = "[ff0000]红";
  round[0]->roleVo2->templateId = 424242;  // P1: no hero row
  for (const auto& match : round) match->winId = match->roleId1;
  Start();
  const std::string escaped = UITool::EscapeMarkup("[ff0000]红");
  // Confirms that escaping changes this name. If it did not, the checks below would also pass for
  // a label showing the raw text.
  ASSERT_NE(escaped, "[ff0000]红");
  UiObject start = OpenPanel(PANEL_ID::WeiMianZhanDianFengStartPanel);
  ASSERT_TRUE(start);
  auto* qualified = start.get()->GetComponent<S>();
  EXPECT_EQ(qualified->cells0->txtName->text, escaped);
  // Two of the four players are in the fixed cells, which leaves exactly one row for P1 and P3.
  ASSERT_TRUE(RunUntil([&] { return Rows<SB>(start).size() == 1; }));
  // The winners P0 and P2 first, then P1 and P3.
  SB* row = Rows<SB>(start)[0];
  EXPECT_EQ(row->cell0->txtName->text, "P1");
  // An absent portrait can only be judged after loading has had time to finish. P3's texture,
  // present by then, shows that it had.
  RunFrames(10);
  EXPECT_TRUE(row->cell0->imgIcon->mainTexture.empty());
  EXPECT_FALSE(row->cell1->imgIcon->mainTexture.empty());
  Close(PANEL_ID::WeiMianZhanDianFengStartPanel);

  // The same names go through the advancement list and then the season standings, since each panel
  // fills its own labels and each has to escape.
  V* vs = OpenWith<V>(PANEL_ID::WeiMianZhanDianFengVSPanel, [](V& p) { p.Create(64); });
  ASSERT_NE(vs, nullptr);
  UiObject screen = Shown(PANEL_ID::WeiMianZhanDianFengVSPanel);
  ASSERT_TRUE(RunUntil([&] { return Rows<VB>(screen).size() == 2; }));
  std::vector<std::string> winners;
  for (VB* bar : Rows<VB>(screen)) winners.push_back(bar->cellWin->txtName->text);
  EXPECT_EQ(winners, (std::vector<std::string>{escaped, "P2"}));
  Close(PANEL_ID::WeiMianZhanDianFengVSPanel);

  UiObject season = OpenPanel(PANEL_ID::WeiMianZhanDianFengSeasonResultPanel);
  ASSERT_TRUE(season);
  EXPECT_EQ(season.get()->GetComponent<R>()->rank1->txtName->text, escaped);
}

}  // namespace
}  // namespace Veyrun::Testing
