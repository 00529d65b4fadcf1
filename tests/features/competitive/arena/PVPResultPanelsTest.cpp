// The arena's victory and defeat screens (1008, 1021), the season result (360) and the tier
// overview (361).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/arena/ArenaFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Covers four screens with one pattern: set the scores or rewards, open the screen, compare its
// widgets. The screen member holds the one opened last, and loops close it before opening the
// next.
class PVPResultPanelsTest : public ArenaTest {
 protected:
  template <class Screen>
  Screen* OpenScreen(int32_t id) {
    screen = Open(id);
    RunFrames(3);
    return screen ? screen.get()->GetComponent<Screen>() : nullptr;
  }
  // Lists the reward cells in use as pairs of item id and count; inactive cells and those without
  // data are skipped. The item type is not part of the pair.
  static std::vector<std::pair<int32_t, int64_t>> Shown(const std::vector<Engine::Ref<DropItem>>& cells) {
    std::vector<std::pair<int32_t, int64_t>> out;
    for (const auto& cell : cells)
      if (cell.Get() && cell->gameObject()->activeSelf() && cell->dropVo)
        out.emplace_back(cell->dropVo->itemId, cell->dropVo->itemNum);
    return out;
  }
  UiObject screen;
};

TEST_F(PVPResultPanelsTest, TheResultScreensShowTheScoreChange) {
  struct Case {
    bool won;
    int32_t before, after;
    const char* score;
    const char* change;
  };
  // A victory shows the score from before the battle, a defeat the one after it: 1200 to 1225
  // reads 1200 and +25, while 1200 to 1190 reads 1190 and -10. A defeat that costs nothing keeps
  // its minus sign.
  const Case cases[] = {
      {true, 1200, 1225, "1200", "+25"}, {false, 1200, 1190, "1190", "-10"}, {false, 1200, 1200, "1200", "-0"}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // Both scores are in place before the screen opens: the old one in the arena panel's static,
    // the new one in the role data.
    PVPPanel::lastJiFen = c.before;
    models->roleVo->jjJifen = c.after;
    const int32_t id = c.won ? PANEL_ID::PVPWinPanel : PANEL_ID::PVPFailPanel;
    // The two screens are different types, so each branch is cast to the shared base to give the
    // conditional one type.
    PVPResultPanel* result = c.won ? static_cast<PVPResultPanel*>(OpenScreen<PVPWinPanel>(id))
                                   : static_cast<PVPResultPanel*>(OpenScreen<PVPFailPanel>(id));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->txtJiFen->text, c.score);
    EXPECT_EQ(result->txtJiFenAdd->text, c.change);
    EXPECT_EQ(result->txtDuanWei->text, "白银");
    // The step follows the new score. At 1190 it is 1, although the old score of 1200 belonged to
    // step 2.
    EXPECT_EQ(result->txtRankLevel->text, c.after >= 1200 ? "2" : "1");
    EXPECT_TRUE(result->groupInfo->activeSelf());
    EXPECT_FALSE(result->groupLoad->activeSelf());
    ui->DestroyInt(id);
    RunFrames(60);
  }
}

TEST_F(PVPResultPanelsTest, AVictoryRewardNamingAnItemTwiceShowsItOnceWithTheCountsAdded) {
  // The first and third entries name the same item and become one cell of 50 + 25 = 75, at the
  // place where the item first appeared.
  models->battleVideoModel->A_dropData = "1|0|50#5|7|1#1|0|25";
  models->pvpModel->linkWinTime = 4;
  Start();
  PVPWinPanel* win = OpenScreen<PVPWinPanel>(PANEL_ID::PVPWinPanel);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(Shown(win->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{0, 75}, {7, 1}}));
  EXPECT_EQ(win->txtLianSheng->text, "4");
}

TEST_F(PVPResultPanelsTest, TheSeasonButtonShowsTheCurrentPageThenClaimsAndCloses) {
  // This is the score of the past season held by the model, separate from the static in PVPPanel.
  // 3100 gives the name of tier 6 on the first page, and the current 1000 gives that of tier 2 on
  // the second.
  models->pvpModel->lastJiFen = 3100;
  models->pvpModel->jjcReward = "1|0|300#1|0|200";
  models->roleVo->jjJifen = 1000;
  Start();
  PVPSeasonResultPanel* season = OpenScreen<PVPSeasonResultPanel>(PANEL_ID::PVPSeasonResultPanel);
  ASSERT_NE(season, nullptr);
  EXPECT_TRUE(season->objBefore->activeSelf());
  EXPECT_FALSE(season->objNow->activeSelf());
  EXPECT_EQ(season->imgRankName0->text, "半神");
  EXPECT_EQ(season->txtJiFen0->text, "3100");
  EXPECT_EQ(season->imgRankName1->text, "白银");
  EXPECT_EQ(Shown(season->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{0, 500}}));

  // The first tap turns the page from the past season to the current one and sends nothing. The
  // second claims the reward and closes the screen, so a single tap must not count as a claim.
  ASSERT_TRUE(UiObject(season->btnGet.Get()).Click());
  EXPECT_TRUE(season->objNow->activeSelf());
  EXPECT_TRUE(Operates().empty());
  ASSERT_TRUE(UiObject(season->btnGet.Get()).Click());
  EXPECT_EQ(Operates(), (std::vector<int32_t>{PVPPacket::JJC_REWARD}));
  RunFrames(60);
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPSeasonResultPanel), nullptr);
}

TEST_F(PVPResultPanelsTest, TheOverviewOpensOnTierSixAndMarksTheOwnTierTab) {
  models->roleVo->jjJifen = 1100;
  Start();
  PVPDuanWeiInfoPanel* overview = OpenScreen<PVPDuanWeiInfoPanel>(PANEL_ID::PVPDuanWeiInfoPanel);
  ASSERT_NE(overview, nullptr);
  // The page shown first is the highest tier whatever the player's score; the own tier is pointed
  // out by the marker over its tab.
  EXPECT_EQ(overview->nowType, 6);
  std::vector<DuanWeiCell*> cells = Bars<DuanWeiCell>(screen.get());
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->txtJiFen->text, "3500-3999") << "the tier's steps, last row first";
  EXPECT_EQ(cells[1]->txtJiFen->text, "3000-3499");
  EXPECT_TRUE(overview->imgNow->activeSelf());
  // Tier 2 is the fifth tab: tabs are stored from tier 6 down.
  SelectBtn* tierTwo = overview->selectGroup->selects.at(4).Get();
  EXPECT_EQ(tierTwo->index, 2);
  EXPECT_EQ(overview->imgNow->transform()->localPosition().x, tierTwo->transform()->localPosition().x);

  // OnTab takes the tier number, not the position of the tab: 2 opens the tier stored at position
  // 4.
  overview->OnTab(2);
  RunFrames(3);
  cells = Bars<DuanWeiCell>(screen.get());
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[1]->groupYou->activeSelf()) << "1000 < 1100 < 1199";
  EXPECT_FALSE(cells[0]->groupYou->activeSelf());
}

TEST_F(PVPResultPanelsTest, AScoreOnAStepsEdgeMarksNoRowAndZeroHidesTheMarker) {
  Start();
  // The own row is marked when the score lies strictly between its ends, so 1000 and 1199 mark
  // nothing, and neither does 0 on the row starting at 0. Score 1 belongs to tier 1 and is looked
  // at on the tier 2 page; it shows that the tab marker returns as soon as the score is not 0.
  for (int32_t score : {1000, 1199, 0, 1}) {
    SCOPED_TRACE(score);
    models->roleVo->jjJifen = score;
    PVPDuanWeiInfoPanel* overview = OpenScreen<PVPDuanWeiInfoPanel>(PANEL_ID::PVPDuanWeiInfoPanel);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->imgNow->activeSelf(), score != 0);
    overview->OnTab(score == 0 ? 1 : 2);
    RunFrames(3);
    for (DuanWeiCell* cell : Bars<DuanWeiCell>(screen.get())) EXPECT_FALSE(cell->groupYou->activeSelf());
    ui->DestroyInt(PANEL_ID::PVPDuanWeiInfoPanel);
    RunFrames(60);
  }
}

TEST_F(PVPResultPanelsTest, AnAdviceButtonClosesTheDefeatAndLeadsOn) {
  // The exhibit list and the recruitment screen stand in until their features land.
  AddScreen(PANEL_ID::ChenLiePinListPanel,
            ScreenBuilder({.name = "ChenLiePinListPanel", .intPanelId = PANEL_ID::ChenLiePinListPanel}));
  AddScreen(PANEL_ID::ZhaoMuPanel, ScreenBuilder({.name = "ZhaoMuPanel", .intPanelId = PANEL_ID::ZhaoMuPanel}));
  Start();
  std::vector<int64_t> tabs;
  const auto heard =
      CallBackFunctionWithObject::Named(nullptr, "tabs", [&tabs](const Payload& p) { tabs.push_back(p.AsInt()); });
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMainPanel, heard);
  struct Case {
    // A pointer to member lets one loop press a different button on a freshly opened screen each
    // time.
    Engine::Ref<Engine::GameObject> PVPFailPanel::*button;
    int64_t tab;     // 0: none raised
    int32_t opened;  // 0: none
  };
  const Case cases[] = {{&PVPFailPanel::btnHeroList, 3, 0},
                        {&PVPFailPanel::btnBuZhen, 4, 0},
                        {&PVPFailPanel::btnChenLiePin, 0, PANEL_ID::ChenLiePinListPanel},
                        {&PVPFailPanel::btnZhaoMu, 0, PANEL_ID::ZhaoMuPanel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab * 1000 + c.opened);
    // The listener stays registered across the cases, so tabs raised by the previous button are
    // dropped first.
    tabs.clear();
    PVPFailPanel* fail = OpenScreen<PVPFailPanel>(PANEL_ID::PVPFailPanel);
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(UiObject((fail->*c.button).Get()).Click());
    RunFrames(60);
    EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::PVPFailPanel), nullptr);
    // The first two buttons raise a tab change and open no screen; the other two open a screen and
    // must raise no tab change.
    EXPECT_EQ(tabs, c.tab ? std::vector<int64_t>{c.tab} : std::vector<int64_t>{});
    if (c.opened) {
      EXPECT_NE(ui->GetPanelByIntId(c.opened), nullptr);
      // Closed again so that the next defeat screen opens without it.
      ui->DestroyInt(c.opened);
      RunFrames(60);
    }
  }
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMainPanel, heard);
}

TEST_F(PVPResultPanelsTest, AScoreOutsideEveryRangeTakesTheLastTier) {
  // The last row ends at 3999, so neither score matches a range. The screen falls back to that
  // row, tier 6 in step 2, instead of leaving the tier blank.
  models->roleVo->jjJifen = 99999;
  PVPPanel::lastJiFen = 99990;
  Start();
  PVPWinPanel* win = OpenScreen<PVPWinPanel>(PANEL_ID::PVPWinPanel);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->txtDuanWei->text, "半神");
  EXPECT_EQ(win->txtRankLevel->text, "2");
}

}  // namespace
}  // namespace Veyrun::Testing
