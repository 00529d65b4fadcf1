// The set screen: member cells, summed attributes in bars of two, the one-key star-up with its
// guard, the activation popup and the tier animation after it (or after the detail closes), the
// move to the next set with something to raise, the arrows, and members without rows.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/Opcodes.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonShuXingCell.h"

namespace Veyrun::Testing {
namespace {

// Clicks through the set screen and feeds it answers, checking what is sent, which panels open and
// which set is shown afterwards. The tests fill tables and owned exhibits, call Start, then
// OpenSet; those that move between sets call HallOrder in between to put the hall's static list in
// place. A star-up goes from click to StarUps to Respond, and RunUntil then waits, because popups
// and moves may arrive some frames later. If the answer lifts the lowest member to a tier's level,
// the activation popup opens and holds back the row animation or the move until it closes.
class ChenLiePinTaoZhuangPanelTest : public ExhibitsTest {
 protected:
  // Set `set` of colour 1 with members `ids` (rows and ladders), the collection tier and a star
  // tier at level 3.
  void Set(int32_t set, std::vector<int32_t> ids) {
    for (int32_t id : ids) {
      AddExhibit(id, 1, set);
      AddLadder(id);
      Hold(9000 + id, 20);
    }
    AddTier(set, ids, 0, 0, {AttributeVo(kAttack, 5)});
    // Two members at level 2 are one step short of this tier, so the tests that need the popup
    // cross it by answering with level 3.
    AddTier(set, ids, 3, 1, {AttributeVo(kHp, 50)});
  }
  // The hall's order as a hall opening would leave it.
  void HallOrder() {
    for (const auto& set : models->chenLiePinModel->taozhuangList()) set->UpdateVo();
    ChenLiePinListPanel::chenliepinList = models->chenLiePinModel->taozhuangList();
    ChenLiePinListPanel::Sort(ChenLiePinListPanel::chenliepinList);
  }
  int32_t ShownSet() const { return SetScreen()->chenLiePinTaoZhuangData->staticTaozhuangVo->taozhuangId; }
  ChenLiePinStarAttBar2* Row(size_t k) const { return SetScreen()->starBars.at(k).Get(); }
  static bool ShowsActive(const ChenLiePinStarAttBar2& row) { return row.objActive->activeSelf(); }
  void Close(int32_t panelId) {
    ui->DestroyInt(panelId);
    // The three frames let the work that hangs on closing run, so a caller can check the shown set
    // straight after.
    RunFrames(3);
  }
};

// Both members stand at 3, so the level 3 tier is met from the start. Activation is a change and
// not a state: tiers already met on opening are drawn active and bring up no popup.
TEST_F(ChenLiePinTaoZhuangPanelTest, OpeningASetOpensNeitherTheActivationNorTheGainPopup) {
  Set(1, {501, 502});
  Own(501, 3);
  Own(502, 3);
  Start();
  UiObject screen = OpenSet(1);
  RunFrames(5);
  EXPECT_TRUE(Row(0)->active);
  EXPECT_TRUE(Row(1)->active);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HeroShuXingUpPanel));
  EXPECT_EQ(screen.Find("txtTaoZhuangName").Text(), "套装1");
  EXPECT_TRUE(screen.Find("containerCell/cell0").Active());
  EXPECT_TRUE(screen.Find("containerCell/cell1").Active());
  EXPECT_FALSE(screen.Find("containerCell/cell2").Active());
}

TEST_F(ChenLiePinTaoZhuangPanelTest, NothingToRaiseTipsAndSendsNothing) {
  Set(1, {501, 502});
  Own(501, 0);
  Start();
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{ChenLiePinTaoZhuangPanel::kNothingToRaise});
  EXPECT_TRUE(StarUps().empty());
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AOneKeyThatSwitchesOnTierTwoOpensItsPopupAndPlaysTheRowAfterIt) {
  Set(1, {501, 502});
  Own(501, 2, true);
  Own(502, 2, true);
  Start();
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(1);
  ASSERT_EQ(StarUps().size(), 1u);
  EXPECT_EQ(StarUps()[0].value("id", 0), 501) << "the set's first member";
  EXPECT_EQ(StarUps()[0].value("max", false), true);
  // Until the answer the buttons are ignored.
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  EXPECT_EQ(StarUps().size(), 1u);
  // The lowest level goes from 2 to 3, which is what the second tier asks for.
  Respond(Exhibits({{501, 3}, {502, 3}}));
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel); }, 60));
  auto* popup = ui->GetPanelComponentById<ChenLiePinTaoZhuangJiHuoPanel>(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->staticChenLiePinTaoZhuangVo->xingLevel, 3);
  // The attribute gain of every hero: attack 3 → 5 and HP 30 → 50 on both members.
  ASSERT_TRUE(RunUntil([&] { return !Popups().gains.empty(); }, 60));
  EXPECT_EQ(Popups().gains[0].second, "全体");
  // The flag is static and outlives the screen, so it has to be down again once the gain popup has
  // been shown.
  EXPECT_FALSE(ChenLiePinTaoZhuangPanel::showAtts);
  EXPECT_TRUE(Row(1)->active);
  EXPECT_FALSE(ShowsActive(*Row(1))) << "inactive look until the popup closes";
  Close(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  RunFrames(40);
  EXPECT_TRUE(ShowsActive(*Row(1)));
  EXPECT_EQ(ShownSet(), 1) << "the set still has a red dot";
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AOneKeyThatLeavesNoDotMovesToTheFirstQuickSet) {
  Set(1, {501, 502});
  Set(2, {601});
  Set(3, {701});
  Own(501, 0, true);
  Own(502, 0, true);
  Own(701, 0, true);
  Start();
  HallOrder();
  UiObject screen = OpenSet(1);
  EXPECT_TRUE(screen.Find("groupQuickGuide").Active());
  EXPECT_TRUE(screen.Find("leftPt").Active());
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  // Set before the answer, so that when it is handled only 701 has something to raise and set 1
  // has lost its dot.
  RedDots().tipIds = {701};
  // The lowest level goes from 0 to 1, short of 3: no tier switches on and no popup delays the
  // move. Set 2 has no dot and is passed over.
  Respond(Exhibits({{501, 1}, {502, 1}}));
  ASSERT_TRUE(RunUntil([&] { return ShownSet() == 3; }, 60)) << "no popup open: at once";
}

// Set 2 exists but 601 is not owned, so the one dot belongs to the set on screen, which the quick
// group must leave out.
TEST_F(ChenLiePinTaoZhuangPanelTest, WithoutAnotherDottedSetTheQuickGroupHides) {
  Set(1, {501, 502});
  Set(2, {601});
  Own(501, 0, true);
  Own(502, 0, true);
  Start();
  HallOrder();
  UiObject screen = OpenSet(1);
  EXPECT_FALSE(screen.Find("groupQuickGuide").Active()) << "the shown set's own dot is no quick icon";
}

TEST_F(ChenLiePinTaoZhuangPanelTest, WithThePopupOpenTheMoveWaitsUntilItCloses) {
  Set(1, {501, 502});
  Set(3, {701});
  Own(501, 2, true);
  Own(502, 2, true);
  Own(701, 0, true);
  Start();
  HallOrder();
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RedDots().tipIds = {701};
  Respond(Exhibits({{501, 3}, {502, 3}}));
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel); }, 60));
  // These frames give a move that ignored the popup time to show itself before the set is checked.
  RunFrames(3);
  EXPECT_EQ(ShownSet(), 1);
  Close(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  EXPECT_EQ(ShownSet(), 3);
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AStarUpInTheDetailShowsThePopupsOverItAndAnimatesWhenItCloses) {
  Set(1, {501, 502});
  // 501 is already at 3, so 502 alone holds the set's lowest level at 2, and raising it in the
  // detail switches the tier on.
  Own(501, 3, true);
  Own(502, 2, true);
  Start();
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("containerCell/cell1").Click());
  UiObject detail = Shown(PANEL_ID::ChenLiePinPanel);
  ASSERT_TRUE(detail);
  ASSERT_TRUE(detail.Find("btnShengXing").Click());
  RunFrames(1);
  ASSERT_EQ(StarUps().size(), 1u);
  EXPECT_EQ(StarUps()[0].value("id", 0), 502);
  Respond(Exhibits({{502, 3}}));
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel); }, 60));
  ASSERT_TRUE(RunUntil([&] { return !Popups().gains.empty(); }, 60));
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ChenLiePinPanel));
  // Two panels are open over the row here. Closing the popup alone must not start the animation,
  // or it would play out behind the detail.
  Close(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  RunFrames(40);
  EXPECT_FALSE(ShowsActive(*Row(1))) << "waits for the detail";
  Close(PANEL_ID::ChenLiePinPanel);
  RunFrames(40);
  EXPECT_TRUE(ShowsActive(*Row(1)));
}

TEST_F(ChenLiePinTaoZhuangPanelTest, ArrowsWrapBothWaysAndSkipDotlessSetsWhileTheirDotShows) {
  Set(1, {501});
  Set(2, {601});
  Set(3, {701});
  Own(501, 0);
  Own(601, 0);
  Own(701, 0);
  Start();
  HallOrder();
  UiObject screen = OpenSet(1);
  EXPECT_FALSE(screen.Find("leftPt").Active());
  ASSERT_TRUE(screen.Find("btnLeft").Click());
  EXPECT_EQ(ShownSet(), 3) << "left of the first is the last";
  ASSERT_TRUE(screen.Find("btnRight").Click());
  EXPECT_EQ(ShownSet(), 1) << "right of the last is the first";
  // Only set 3 has a dot: from 1 the right arrow skips 2.
  models->chenLiePinModel->GetChenLiePin(701)->tip = true;
  // The mark sits on the exhibit. UpdateVo carries it to the set and ShowView to the arrows, so
  // both are needed before the dot can be checked.
  SetOf(3)->UpdateVo();
  SetScreen()->ShowView();
  ASSERT_TRUE(screen.Find("rightPt").Active());
  ASSERT_TRUE(screen.Find("btnRight").Click());
  EXPECT_EQ(ShownSet(), 3);
  // No set with a dot although asked to stop at one: stays.
  EXPECT_EQ(SetScreen()->GetNextData(SetOf(2), false, true), SetOf(3));
  models->chenLiePinModel->GetChenLiePin(701)->tip = false;
  SetOf(3)->UpdateVo();
  // With nothing to stop at, the search has to end and hand back the set it began with, so the
  // caller still gets a set to show.
  EXPECT_EQ(SetScreen()->GetNextData(SetOf(2), false, true), SetOf(2));
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AnOddAttributeCountLeavesTheLastBarsSecondSlotEmpty) {
  Set(1, {501, 502, 503});
  // 503 adds a third code: attack, HP and physical defence.
  for (auto& row : tables->staticChenLiePinStarPool->datapool)
    if (row.id == 503) row.atts.push_back(AttributeVo(14, 4));
  Own(501, 1);
  Own(502, 2);
  Own(503, 0);
  Start();
  UiObject screen = OpenSet(1);
  // Hand-worked: attack 2 + 3 + 1 = 6, HP 20 + 30 + 10 = 60, physical defence 4.
  const UiObject bars = screen.Find("containerBottom/attBars");
  // Three codes fill the slots in order, code i going to bar i / 2, slot i % 2: attack to 0/0, HP
  // to 0/1, code 14 to 1/0. That leaves 1/1 empty and the third bar hidden.
  EXPECT_TRUE(bars.Find("att0/HeroCommonAttsBar/fitWidget/cell1").Active());
  EXPECT_TRUE(bars.Find("att1/HeroCommonAttsBar/fitWidget/cell0").Active());
  EXPECT_FALSE(bars.Find("att1/HeroCommonAttsBar/fitWidget/cell1").Active());
  EXPECT_FALSE(bars.Find("att2/HeroCommonAttsBar").Active());
  // An empty slot yields {0, 0}, which none of the expected pairs equals, so a missing cell fails
  // its check and does not end in a null read.
  const auto value = [&](size_t bar, int slot) {
    CommonShuXingBar* b = SetScreen()->attBars.at(bar).Get();
    CommonShuXingCell* cell = slot == 0 ? b->cell0.Get() : b->cell1.Get();
    return cell && cell->att ? std::pair{cell->att->attLogic, cell->att->attValue} : std::pair{0, 0.0};
  };
  EXPECT_EQ(value(0, 0), (std::pair{kAttack, 6.0}));
  EXPECT_EQ(value(0, 1), (std::pair{kHp, 60.0}));
  EXPECT_EQ(value(1, 0), (std::pair{14, 4.0}));
  // Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
  // slots above and the sums below are pinned by hand.
  ExpectDump(screen.Find("containerBottom"), "features/collections/ChenLiePinTaoZhuangPanel-odd-attributes.txt");
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AMemberWithoutARowIsLeftOutOfCellsAndSums) {
  Set(1, {501});
  // The set names 599, which has no exhibit row.
  tables->staticChenLiePinTaoZhuangPool->datapool.clear();
  // The tiers made by Set are cleared first, while 501 keeps its exhibit row and ladder; this tier
  // then defines the set as 501 and 599.
  AddTier(1, {501, 599}, 0, 0, {AttributeVo(kAttack, 5)});
  Own(501, 1);
  Start();
  UiObject screen = OpenSet(1);
  EXPECT_TRUE(screen.Find("containerCell/cell0").Active());
  EXPECT_FALSE(screen.Find("containerCell/cell1").Active());
  EXPECT_TRUE(log->Contains("names exhibit 599"));
  EXPECT_FALSE(screen.Find("containerBottom/attBars/att1/HeroCommonAttsBar").Active()) << "attack 2 and HP 20: one bar";
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AnUnansweredOneKeyIsReleasedAfterTenSeconds) {
  Set(1, {501});
  Own(501, 0, true);
  Start();
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  // 540 frames are 9 s at 60 per second, so the next click is still blocked; 70 more make 610,
  // past the 600 of ten seconds. The blocked click must not restart the wait, or the third would
  // be swallowed too.
  RunFrames(9 * 60);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  EXPECT_EQ(StarUps().size(), 1u);
  RunFrames(70);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  EXPECT_EQ(StarUps().size(), 2u);
}

TEST_F(ChenLiePinTaoZhuangPanelTest, AnUnownedCellIsASilhouetteWithGreyStarsAndTipsOnTap) {
  Set(1, {501, 502});
  Own(501, 3, true);
  Start();
  UiObject screen = OpenSet(1);
  UiObject cell = screen.Find("containerCell/cell1");
  auto* c = cell.get()->GetComponent<ChenLiePinCell>();
  ASSERT_NE(c, nullptr);
  // Black at full alpha keeps the sprite's outline and hides its colours; the frame sprite itself
  // is still set, as checked below.
  EXPECT_EQ(c->imgIcon->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(c->imgColor->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(cell.Find("stars/star0").SpriteName(), "TY_xinghui");
  EXPECT_FALSE(cell.Find("objRedpoint").Active());
  EXPECT_EQ(cell.Find("imgColor").SpriteName(), "CHENLIEGUAN_19");
  UiObject owned = screen.Find("containerCell/cell0");
  EXPECT_EQ(owned.Find("stars/star0").SpriteName(), "TY_xingjin") << "level 3 is star 1";
  EXPECT_TRUE(owned.Find("objRedpoint").Active());
  // The cell still takes clicks while its exhibit is not owned: the tap is answered by a tip
  // instead of the detail panel.
  ASSERT_TRUE(cell.Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{ChenLiePinCell::kNotOwned});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChenLiePinPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
