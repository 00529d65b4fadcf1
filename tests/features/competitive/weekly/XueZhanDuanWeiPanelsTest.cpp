// The tiers: the tier-change show's small and big variants with their reveal times, the point
// change, the skip, the slot notice after it; the tier table's tabs, marker and own-row mark.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/XueZhanDuanWeiPanels.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

using C = XueZhanDuanWeiChangePanel;
using I = XueZhanDuanWeiInfoPanel;
using B = XueZhanDuanWeiInfoBar;

// Serves two screens. OpenShow sets the points and opens the tier-change show, keeping it and its
// component in the members, while Rows and Ranges read the tier table from whatever root they are
// given.
class XueZhanDuanWeiPanelsTest : public XueZhanTest {
 protected:
  UiObject OpenShow(int32_t last, int32_t now) {
    // The points go in before the panel opens, since the pair decides which variant plays: 1000 to
    // 1250 stays in one tier, 999 to 1300 goes from tier 1 to tier 3.
    Model().lastJiFen = last, Model().jifen = now;
    show = Open(PANEL_ID::XueZhanDuanWeiChangePanel);
    change = show ? show.get()->GetComponent<C>() : nullptr;
    return show;
  }
  std::vector<B*> Rows(Engine::GameObject* root) {
    std::vector<B*> out;
    if (!root) return out;
    // Bars without a table row behind them are left out, so callers may read staticVo freely.
    // Sorting by index makes the result independent of the order in which the children are found.
    for (B* bar : root->GetComponentsInChildren<B>(false))
      if (bar->staticVo) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](B* a, B* b) { return a->index < b->index; });
    return out;
  }
  // Gives the point ranges as displayed, in row order, so one comparison checks both the rows and
  // their sequence.
  std::vector<std::string> Ranges(Engine::GameObject* root) {
    std::vector<std::string> out;
    for (B* bar : Rows(root)) out.push_back(bar->txtJiFen->text);
    return out;
  }
  UiObject show;
  C* change = nullptr;
};

TEST_F(XueZhanDuanWeiPanelsTest, TheSameTierPlaysTheSmallShowAndAChangeEitherWayTheOldToNewShowWithLongerReveals) {
  Start();
  struct Case {
    int32_t last, now;
    const char* animation;
    float reveal;
    const char* before;
    const char* after;
  };
  // The small show has a single animation named after the tier, here "2" for steps 1 and 2 of tier
  // 2. A tier change names both ends, so going up plays "1to3" and going down "3to1".
  const Case cases[] = {
      {1000, 1250, "2", 1.3f, "xz2_1", "xz2_2"},
      {999, 1300, "1to3", 3.0f, "xz1_1", "xz3_1"},
      {1300, 999, "3to1", 3.0f, "xz3_1", "xz1_1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenShow(c.last, c.now));
    ASSERT_NE(change->rankAnim->GetCurrent(0), nullptr);
    EXPECT_EQ(change->rankAnim->GetCurrent(0)->animation, c.animation);
    EXPECT_FALSE(change->rankAnim->GetCurrent(0)->loop);
    EXPECT_FALSE(show.Find("groupDelay1").Active());
    // Checks about a tenth of a second on both sides of the reveal. For 1.3 s that is 78 frames,
    // so the groups must be hidden after 72 and visible after 84; for 3.0 s the two looks are at
    // 174 and 186.
    RunFrames(static_cast<int>(c.reveal * 60) - 6);
    EXPECT_FALSE(show.Find("groupDelay1").Active()) << c.animation;
    EXPECT_FALSE(show.Find("groupDelayEft").Active()) << c.animation;
    RunFrames(12);
    EXPECT_TRUE(show.Find("groupDelay1").Active()) << c.animation;
    EXPECT_TRUE(show.Find("groupDelay2").Active()) << c.animation;
    EXPECT_TRUE(show.Find("groupDelayEft").Active()) << c.animation;
    EXPECT_EQ(show.Find("groupDelay1/imgIconLast").SpriteName(), c.before);
    EXPECT_EQ(show.Find("groupDelay1/imgIconNow").SpriteName(), c.after);
    ui->Destroy(PANEL_ID::XueZhanDuanWeiChangePanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanDuanWeiPanelsTest, ALossShowsItsMinusSignAndThePointsOverTheRangesEnd) {
  Start();
  // The record names camp 2 as the winner and the points fall as well, so everything the show can
  // go by agrees on a defeat.
  Respond(Record(2).dump());
  RunFrames(2);
  ASSERT_TRUE(OpenShow(1020, 1000));
  // 1000 - 1020 gives -20, with the sign from the number itself. 1000 lies in the range 1000-1199,
  // whose end is the figure after the slash.
  EXPECT_EQ(show.Find("groupDelay2/txtAdd").Text(), "-20");
  EXPECT_EQ(show.Find("groupDelay2/txtJiFen").Text(), "1000/1199");
  EXPECT_TRUE(show.Find("objLose").Active());
  EXPECT_FALSE(show.Find("objWin").Active());
}

TEST_F(XueZhanDuanWeiPanelsTest, AnEarlyTapRevealsEverythingAtOnceAndTheNextTapCloses) {
  Start();
  ASSERT_TRUE(OpenShow(999, 1300));
  ASSERT_TRUE(show.Find("btnSkip").Click());
  RunFrames(1);
  EXPECT_TRUE(show.Find("groupDelay1").Active());
  EXPECT_TRUE(show.Find("groupDelay2").Active());
  EXPECT_TRUE(show.Find("groupDelayEft").Active());
  // The tap does not cut the animation off. It runs on at 100 times the speed and so reaches its
  // end almost at once.
  EXPECT_FLOAT_EQ(change->rankAnim->GetCurrent(0)->timeScale, 100.0f);
  // The first tap was spent on revealing, so the panel must still be open. Only the second one
  // closes it.
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::XueZhanDuanWeiChangePanel));
  ASSERT_TRUE(show.Find("btnSkip").Click());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanDuanWeiChangePanel));

  // After the first reveal a first tap closes.
  ASSERT_TRUE(OpenShow(1000, 1250));
  // 90 frames are 1.5 s, past the small show's reveal at 1.3 s. Nothing is left to bring forward,
  // so this tap closes.
  RunFrames(90);
  ASSERT_TRUE(show.Find("btnSkip").Click());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanDuanWeiChangePanel));
}

TEST_F(XueZhanDuanWeiPanelsTest, ClosingTheShowAtAnAssistSlotThresholdOpensTheSlotNotice) {
  Start();
  struct Case {
    int32_t battles;
    bool notice;
  };
  // 10 and 30 are thresholds, 11 and 29 their neighbours. The notice is tied to the exact count,
  // so it does not come back after later battles.
  for (const Case& c : {Case{10, true}, Case{30, true}, Case{11, false}, Case{29, false}}) {
    Model().totalBattleTime = c.battles;
    ASSERT_TRUE(OpenShow(1000, 1250));
    // Closing the show is what triggers the notice, so the panel is destroyed here without a tap.
    ui->Destroy(PANEL_ID::XueZhanDuanWeiChangePanel);
    RunFrames(5);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::XueZhanZhuZhanOpenPanel), c.notice) << c.battles;
    ui->Destroy(PANEL_ID::XueZhanZhuZhanOpenPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanDuanWeiPanelsTest, TheTableOpensOnTierSixWithTheMarkerOnTheOwnTiersTab) {
  Model().jifen = 1250;
  Start();
  UiObject table = Open(PANEL_ID::XueZhanDuanWeiInfoPanel);
  ASSERT_TRUE(table);
  auto* panel = table.get()->GetComponent<I>();
  RunFrames(2);
  // The table starts on tier 6 although 1250 points belong to tier 2. Only the marker points to
  // the own tier until its tab is clicked.
  EXPECT_EQ(panel->nowType, 6);
  EXPECT_EQ(Ranges(table.get()), (std::vector<std::string>{"3500-3999", "3000-3499"}));
  ASSERT_TRUE(table.Find("selectGroup/imgNow").Active());
  // Tier 2's tab is at position 4 from tier 6 down.
  EXPECT_FLOAT_EQ(panel->imgNow->transform()->localPosition().x,
                  table.Find("selectGroup/tab2").get()->transform()->localPosition().x);
  ASSERT_TRUE(table.Find("selectGroup/tab2").Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowType, 2);
  const std::vector<B*> rows = Rows(table.get());
  ASSERT_EQ(Ranges(table.get()), (std::vector<std::string>{"1200-1299", "1000-1199"}));
  // 1250 lies inside 1200-1299, the upper row, so that one carries the own-row mark and 1000-1199
  // does not.
  EXPECT_TRUE(rows[0]->groupYou->activeSelf());
  EXPECT_FALSE(rows[1]->groupYou->activeSelf());
  EXPECT_EQ(rows[0]->imgRankName->text, "白银");
  // Recorded from the screen itself: it only shows change; the values above are worked by hand.
  ExpectDump(table, "features/competitive/weekly/XueZhanDuanWeiInfoPanel-tier2.txt");
}

TEST_F(XueZhanDuanWeiPanelsTest, NoPointsHideTheMarkerAndARangesEndsMarkNoRow) {
  struct Case {
    int32_t points;
    bool marker;
    int32_t tab;
  };
  // 0 is the one value here without a marker, and 1 point is enough to show it. 1000, 1199 and
  // 1200 sit on the ends of tier 2's ranges.
  for (const Case& c :
       {Case{0, false, 1}, Case{1, true, 1}, Case{1000, true, 2}, Case{1199, true, 2}, Case{1200, true, 2}}) {
    Model().jifen = c.points;
    // The session is started in the first round only. Later rounds change the points and open the
    // table anew.
    if (!ui) Start();
    UiObject table = Open(PANEL_ID::XueZhanDuanWeiInfoPanel);
    ASSERT_TRUE(table);
    RunFrames(2);
    EXPECT_EQ(table.Find("selectGroup/imgNow").Active(), c.marker) << c.points;
    ASSERT_TRUE(table.Find("selectGroup/tab" + std::to_string(c.tab)).Click());
    RunFrames(2);
    // Both comparisons are strict, so a row is marked only for points between its ends. 1199 is
    // the end of one range and 1200 the start of the next, and neither marks a row.
    for (B* row : Rows(table.get()))
      EXPECT_EQ(row->groupYou->activeSelf(), row->staticVo->startJiFen < c.points && c.points < row->staticVo->endJiFen)
          << c.points << " " << row->txtJiFen->text;
    // Repeats the expectation as a plain fact for the three range ends, so that it does not rest
    // on the formula above alone.
    if (c.points == 1000 || c.points == 1199 || c.points == 1200) {
      for (B* row : Rows(table.get())) EXPECT_FALSE(row->groupYou->activeSelf()) << c.points;
    }
    ui->Destroy(PANEL_ID::XueZhanDuanWeiInfoPanel);
    RunFrames(3);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
