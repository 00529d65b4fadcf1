// The match support screen: the request on opening, the supporter shares, the checks in their
// order across the support windows, the confirm and the stake sent with the side fixed at the
// press, the stake remembered between openings, stakes the table does not know, and a round
// without a stake row.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "framework/tools/UITool.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanYaZhuPanel;

// Drives the support screen from opening to the stake request, with the clock, the diamonds and
// the match's existing stakes set by each test. Shown seeds the model, opens the panel and answers
// it; OpenSupport alone leaves the panel waiting for its answer. A press on support either adds a
// tip or opens the confirm dialog, and only the dialog's OK leads to a request that Stakes can
// find. The chosen side and the last stake are static members of the panel class, so they outlive
// a single panel and are checked through P.
class WeiMianZhanYaZhuPanelTest : public WeiMianZhanSupportTest {
 protected:
  // The cell's opening: the match from the model and the round the cell stands for.
  P* OpenSupport(int32_t index, int32_t round) {
    // The model must already hold the match, since it is looked up here and handed to the panel on
    // creation.
    auto match = MatchVo(index);
    panel = OpenWith<P>(PANEL_ID::WeiMianZhanYaZhuPanel, [match, round](P& p) { p.Create(match, round); });
    return panel;
  }
  // A match of `round` in the model, then its screen opened and answered.
  P* Shown(Json match, int32_t round) {
    // The same match is sent twice on purpose: the first time so that MatchVo can find it, the
    // second as the answer the open panel waits for. A null return lets the caller's ASSERT_NE end
    // the test.
    const int32_t index = match["j"];
    RespondBracket({match});
    if (!OpenSupport(index, round)) return nullptr;
    RespondBracket({match});
    return panel;
  }
  // Sides count from 1, with 0 meaning none chosen, so side 2 is selects[1]. ClickStake below
  // takes the button's position from 0 instead.
  bool ClickCamp(int32_t camp) { return UiObject(panel->selectGroupCamp->selects[camp - 1]->gameObject()).Click(); }
  bool ClickStake(int k) { return UiObject(panel->selectGroup->selects[k]->gameObject()).Click(); }
  void Support() {
    // A failed ASSERT leaves only this helper, not the test that called it; the test's own checks
    // on tips and stakes still run.
    ASSERT_TRUE(UiObject(panel->btnSupport.Get()).Click());
    RunFrames(3);
  }
  std::vector<Json> Stakes() const {
    std::vector<Json> out;
    // Opening the screen sends the same opcode with GETONEDATA, so stakes have to be told apart by
    // their operate value.
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU))
      if (p.value("operate", 0) == WeiMianZhanBiWuPacket::XIAZHU) out.push_back(p);
    return out;
  }
  // Gives null while no confirm dialog is open, which the tests use as the sign that a press was
  // refused.
  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
  std::vector<bool> StakesEnabled() const {
    std::vector<bool> out;
    for (const auto& b : panel->selectGroup->selects) out.push_back(b->Enable());
    return out;
  }
  P* panel = nullptr;
};

TEST_F(WeiMianZhanYaZhuPanelTest, OpeningAsksForTheMatchAndTheAnswerDrawsBothPlayers) {
  Start();
  RespondBracket({Match(40, 16)});
  // Forgets the earlier requests, so that exactly one is left to count after the opening.
  sent.clear();
  ASSERT_NE(OpenSupport(40, 16), nullptr);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanBiWuPacket::GETONEDATA);
  EXPECT_EQ(asked[0].value("index", 0), 40);
  EXPECT_EQ(asked[0].value("rank", 0), 16);
  EXPECT_FALSE(UiObject(panel->group.Get()).Active()) << "nothing before the answer";
  RespondBracket({Match(40, 16)});
  EXPECT_TRUE(UiObject(panel->group.Get()).Active());
  EXPECT_EQ(panel->txtName0->text, "甲");
  EXPECT_EQ(panel->txtName1->text, "乙");
  // Team 2 of the second player: heroes 13 and 14, power their sum, its one skill.
  std::vector<int32_t> heroes;
  // An empty place would read 0 here, so the comparison checks both the heroes and their
  // positions.
  for (const auto& hero : panel->bar1_2->heros) heroes.push_back(hero ? hero->index : 0);
  EXPECT_EQ(heroes, (std::vector<int32_t>{13, 14}));
  EXPECT_EQ(panel->bar1_2->txtZhanLi->text, "2700");
  ASSERT_EQ(panel->bar1_2->skills.size(), 1u);
  EXPECT_EQ(panel->bar1_2->skills[0]->templateId, 60002);
  EXPECT_EQ(panel->txtPrice0->text, "150");
  EXPECT_EQ(panel->txtPrice2->text, "450");
}

TEST_F(WeiMianZhanYaZhuPanelTest, SupporterSharesAreWholePercentages) {
  struct Case {
    int32_t first, second;
    const char* one;
    const char* two;
  };
  Start();
  // The first share is cut down to a whole number and the second is what remains to 100. For 2 and
  // 1 that gives 200 / 3 = 66 and 100 - 66 = 34, where rounding would give 67 and 33. With no
  // supporters both sides read 0%, so the remainder rule must not apply there.
  for (const Case& c : {Case{0, 0, "0%", "0%"}, Case{1, 2, "33%", "67%"}, Case{2, 1, "66%", "34%"},
                        Case{5, 0, "100%", "0%"}}) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    ASSERT_NE(Shown(Match(40, 16, c.first, c.second), 16), nullptr);
    EXPECT_EQ(panel->txtYaZhu0->text, c.one);
    EXPECT_EQ(panel->txtYaZhu1->text, c.two);
    // The panel is closed and given frames to go away, so that the next case opens a fresh one.
    ui->DestroyInt(PANEL_ID::WeiMianZhanYaZhuPanel);
    RunFrames(30);
  }
}

TEST_F(WeiMianZhanYaZhuPanelTest, OutsideTheWindowTheSidesAreDeadAndTheSideCheckComesFirst) {
  Start();
  // One minute before the round's window opens.
  SetNow(Opens(16) - 60'000);
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  EXPECT_FALSE(ClickCamp(1)) << "side buttons take no press";
  EXPECT_EQ(P::chooseCamp, 0);
  EXPECT_EQ(StakesEnabled(), (std::vector<bool>{false, false, false}));
  Support();
  // The window is closed as well, yet the tip is the one about the side. That fixes the order: the
  // side is checked before the window.
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNoSide}));
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(WeiMianZhanYaZhuPanelTest, AMatchOfAnotherRoundAnswersNotInTheWindow) {
  Start();
  // Picked during the round-16 window, pressed once the clock stands in the round-8 window.
  SetNow(Opens(16) + 60'000);
  // The side must be picked while the window is open, because outside it the side buttons take no
  // press. The clock is moved only afterwards, which lets the press get past the side check and
  // reach the window check.
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  ASSERT_TRUE(ClickCamp(1));
  EXPECT_EQ(P::chooseCamp, 1);
  // The later steps need a real gap between the two windows; if the table let them touch or
  // overlap, the moment just after the first closes would prove nothing.
  ASSERT_LT(Closes(16), Opens(8));
  SetNow(Opens(8) + 60'000);
  Support();
  // Between the windows too.
  SetNow(Closes(16) + 60'000);
  Support();
  // Tips accumulate over the test, so two equal entries mean that each of the two presses was
  // refused for the same reason.
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNotOpen, P::kNotOpen}));
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(WeiMianZhanYaZhuPanelTest, DiamondsBelowTheStakeAreRefusedAndExactlyTheStakeAsks) {
  struct Case {
    int32_t diamonds;
    bool asks;
  };
  Start();
  SetNow(Opens(16) + 60'000);
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  ASSERT_TRUE(ClickCamp(2));
  // Position 1 is the second stake, and nowSelect then holds its amount, 300, not its position.
  ASSERT_TRUE(ClickStake(1));
  EXPECT_EQ(panel->selectGroup->nowSelect, 300);
  // The refused case has to come first: once the dialog has opened it stays, and Dialog() would no
  // longer be null for a later refusal.
  for (const Case& c : {Case{299, false}, Case{300, true}}) {
    SCOPED_TRACE(c.diamonds);
    models->roleVo->zuanshi = c.diamonds;
    Support();
    EXPECT_EQ(Dialog() != nullptr, c.asks);
  }
  // One tip after two presses: 299 was refused and 300 passed silently, so only a balance strictly
  // below the stake is turned away.
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNoDiamonds}));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->request.strTitle, "提示");
  EXPECT_EQ(Dialog()->request.desc, "一场比赛只能支持一次，是否确定消耗300钻石支持乙？");
  EXPECT_TRUE(Stakes().empty()) << "nothing before the confirm";
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  const std::vector<Json> stakes = Stakes();
  ASSERT_EQ(stakes.size(), 1u);
  EXPECT_EQ(stakes[0].value("index", 0), 40);
  EXPECT_EQ(stakes[0].value("rank", 0), 16);
  EXPECT_EQ(stakes[0].value("rmb", 0), 300);
  EXPECT_EQ(stakes[0].value("roleId", ""), "p2");
  // The default is also an empty array, so this holds both when the key is absent and when it is
  // sent empty.
  EXPECT_EQ(stakes[0].value("ya64", Json::array()), Json::array());
}

TEST_F(WeiMianZhanYaZhuPanelTest, ARefreshWhileTheDialogIsOpenCannotChangeTheSide) {
  Start();
  SetNow(Opens(16) + 60'000);
  // More than any stake of this round, so the press cannot stop at the diamond check.
  models->roleVo->zuanshi = 10'000;
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  ASSERT_TRUE(ClickCamp(2));
  Support();
  ASSERT_NE(Dialog(), nullptr);
  // The bracket's own refresh of the unstaked match clears the class-wide side.
  RespondBracket({Match(40, 16, 3, 4)});
  // The shared side is back to 0 while the dialog is still open. If the confirm read it again
  // instead of keeping the side from the press, the request below could not carry "p2".
  EXPECT_EQ(P::chooseCamp, 0);
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  const std::vector<Json> stakes = Stakes();
  ASSERT_EQ(stakes.size(), 1u);
  EXPECT_EQ(stakes[0].value("roleId", ""), "p2") << "the side fixed at the press";
}

TEST_F(WeiMianZhanYaZhuPanelTest, AlreadySupportedLocksTheScreenOnTheStake) {
  struct Case {
    int32_t ya1, ya2;
    int32_t side;
    std::vector<bool> enabled;
    int32_t selected;
  };
  Start();
  SetNow(Opens(16) + 60'000);
  // The nonzero one of the two stakes tells the side, and its amount picks the button among 150,
  // 300 and 450: 300 on side 2 enables only the middle button. 123 matches none of them, but the
  // side is still locked to 1.
  for (const Case& c : {Case{0, 300, 2, {false, true, false}, 300}, Case{450, 0, 1, {false, false, true}, 450},
                        // A stake the table does not know: nothing enabled, nothing selected.
                        Case{123, 0, 1, {false, false, false}, 0}}) {
    SCOPED_TRACE(c.ya1 + c.ya2);
    ASSERT_NE(Shown(Match(40, 16, 1, 1, c.ya1, c.ya2), 16), nullptr);
    EXPECT_EQ(P::chooseCamp, c.side);
    EXPECT_EQ(panel->selectGroupCamp->nowSelect, c.side);
    EXPECT_EQ(StakesEnabled(), c.enabled);
    EXPECT_EQ(panel->selectGroup->nowSelect, c.selected);
    // Each button's index is its stake amount, so a selected value of 0 matches no button and all
    // must be unselected.
    for (const auto& b : panel->selectGroup->selects) EXPECT_EQ(b->ifSel, b->index == c.selected);
    EXPECT_FALSE(UiObject(panel->btnSupport.Get()).Active());
    EXPECT_TRUE(UiObject(panel->btnYiZhiChi.Get()).Active());
    // Tries the side that was not supported, even though the window is open: the existing stake
    // alone keeps the side buttons dead.
    EXPECT_FALSE(ClickCamp(c.side == 1 ? 2 : 1));
    ui->DestroyInt(PANEL_ID::WeiMianZhanYaZhuPanel);
    RunFrames(30);
  }
}

TEST_F(WeiMianZhanYaZhuPanelTest, ASupportedMatchAnswersAlreadySupported) {
  Start();
  SetNow(Opens(16) + 60'000);
  models->roleVo->zuanshi = 10'000;
  // The window is open and the diamonds suffice, so the tip below can only come from the stake of
  // 150 already placed on the first side.
  ASSERT_NE(Shown(Match(40, 16, 1, 0, 150, 0), 16), nullptr);
  // The press itself, past the hidden button.
  panel->BtnClick(panel->btnSupport.Get());
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kSupported}));
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WeiMianZhanYaZhuPanelTest, TheInfoButtonOpensTheLineupOfTheMatch) {
  Start();
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  // Leaves only the lineup's own request to be counted, not the one this screen sent on opening.
  sent.clear();
  ASSERT_TRUE(UiObject(panel->btnInfo.Get()).Click());
  ASSERT_TRUE(WeiMianZhanScreensTest::Shown(PANEL_ID::WeiMianZhanYaZhuInfoPanel));
  auto* lineup = ui->GetPanelComponentById<WeiMianZhanYaZhuInfoPanel>(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
  EXPECT_EQ(lineup->weiMianZhanBiWuVo, MatchVo(40));
  ASSERT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU).size(), 1u);
  EXPECT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU)[0].value("index", 0), 40);
}

TEST_F(WeiMianZhanYaZhuPanelTest, TheLastStakeIsPreselectedOnAnyMatch) {
  Start();
  SetNow(Opens(16) + 60'000);
  ASSERT_NE(Shown(Match(40, 16), 16), nullptr);
  EXPECT_EQ(panel->selectGroup->nowSelect, 150) << "the first stake before any choice";
  ASSERT_TRUE(ClickStake(2));
  // What is remembered is the position of the button, 2, not the amount 450.
  EXPECT_EQ(P::lastChoose, 2);
  ui->DestroyInt(PANEL_ID::WeiMianZhanYaZhuPanel);
  RunFrames(30);
  // Another match of another round: its own third stake.
  ASSERT_NE(Shown(Match(60, 4), 4), nullptr);
  // Position 2 in the round-4 row stands for 750, while in round 16 it was 450. An amount carried
  // over would not select this.
  EXPECT_EQ(panel->selectGroup->nowSelect, 750);
}

TEST_F(WeiMianZhanYaZhuPanelTest, ARoundWithoutAStakeRowOffersAndSendsNothing) {
  // Emptied before the panel opens, so that its lookup for round 16 finds nothing.
  tables->staticWeiMianZhanYaZhuPool->datapool.clear();
  Start();
  SetNow(Opens(16) + 60'000);
  models->roleVo->zuanshi = 10'000;
  RespondBracket({Match(40, 16)});
  ASSERT_NE(OpenSupport(40, 16), nullptr);
  RespondBracket({Match(40, 16)});
  EXPECT_TRUE(log->Contains("Config/WeiMianZhanYaZhu has no row for round 16"));
  EXPECT_FALSE(UiObject(panel->group.Get()).Active()) << "nothing drawn";
  EXPECT_EQ(StakesEnabled(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(ClickCamp(1));
  // Sets the side by hand, as the buttons refuse it. With the window open and enough diamonds too,
  // only the missing stake row is left to stop the press.
  P::chooseCamp = 1;
  // The press itself, past the hidden content.
  panel->BtnClick(panel->btnSupport.Get());
  RunFrames(3);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(WeiMianZhanYaZhuPanelTest, AnAnswerMissingAKeyKeepsTheShownValue) {
  Start();
  ASSERT_NE(Shown(Match(40, 16, 1, 3), 16), nullptr);
  EXPECT_EQ(panel->txtYaZhu0->text, "25%");
  Json partial = Match(40, 16, 9, 3);
  // With this key gone the new count of 9 never arrives. Had it been taken, the share would be 9
  // of 12, or 75%, instead of the 25% from 1 of 4.
  partial.erase("e");
  RespondBracket({partial});
  EXPECT_EQ(MatchVo(40)->yazhuRenShu1, 1) << "the model keeps the supporters it had";
  EXPECT_EQ(panel->txtYaZhu0->text, "25%");
}

TEST_F(WeiMianZhanYaZhuPanelTest, OpenedWithoutAMatchDrawsNothing) {
  Start();
  panel = OpenWith<P>(PANEL_ID::WeiMianZhanYaZhuPanel, [](P& p) { p.Create(nullptr, 16); });
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(log->Contains("opened without a match"));
  // An answer for a real match still arrives, and a panel without a match must not take it as its
  // own.
  RespondBracket({Match(40, 16)});
  EXPECT_FALSE(UiObject(panel->group.Get()).Active());
  panel->BtnClick(panel->btnSupport.Get());
  RunFrames(3);
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(WeiMianZhanYaZhuPanelTest, PeerNamesReachTheLabelsEscaped) {
  Start();
  ASSERT_NE(Shown(Match(40, 16, 0, 0, 0, 0, SimpleCard("p1", "[ff0000]红"), SimpleCard("p2", "乙", 10)), 16), nullptr);
  EXPECT_EQ(panel->txtName0->text, UITool::EscapeMarkup("[ff0000]红"));
  // Guards the line above: if EscapeMarkup handed the name back unchanged, the two would still be
  // equal and the test would prove nothing.
  EXPECT_NE(panel->txtName0->text, "[ff0000]红");
}

// Recorded from the screen's own output: it only detects change; the shares, names, team and
// stakes are pinned above and in this test.
TEST_F(WeiMianZhanYaZhuPanelTest, TheDrawnScreenMatchesItsGolden) {
  Start();
  // A fixed moment inside the window, since the window decides which buttons are enabled and so
  // what the dump contains.
  SetNow(Opens(16) + 60'000);
  ASSERT_NE(Shown(Match(40, 16, 1, 2), 16), nullptr);
  EXPECT_EQ(panel->txtYaZhu0->text, "33%");
  ExpectDump(UiObject(panel->gameObject()), "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel-match.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
