// The tier change show: a step within one tier against a change of tier (animation, effect and
// stage delays), the points texts, the skip that reveals all before the close, and the marks of
// the last replayed battle.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "features/competitive/contest/preliminary/WeiMianZhanPreliminaryFixture.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

using C = WeiMianZhanDuanWeiChangePanel;

// Plays the show for a pair of points, before and after, and checks its animation, texts, timing
// and closing. OpenShow puts the points and a replay with the chosen winner into the models, then
// opens the screen and keeps it in screen and panel for the other helpers. Time passes only as
// frames are run, counted as 60 to the second. Tests with several cases destroy the screen between
// them, so each case starts its delays afresh.
class WeiMianZhanDuanWeiChangePanelTest : public WeiMianZhanPreliminaryTest {
 protected:
  // The models are written before the screen opens, since the points and the winner reach it only
  // through them. Start must have run first.
  C* OpenShow(int32_t before, int32_t after, int32_t lastWinCamp) {
    contest().lastJiFen = before, contest().saijiJiFen = after;
    auto video = std::make_shared<BattleVideoModel>();
    video->winCamp = lastWinCamp;
    models->battleVideoModel = video;
    screen = Open(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    panel = screen ? screen.get()->GetComponent<C>() : nullptr;
    return panel;
  }
  std::string Animation() const {
    Engine::SkeletonAnimation::TrackEntry* entry = panel->rankAnim->GetCurrent(0);
    // No entry on track 0 gives an empty name, so the comparison fails instead of dereferencing
    // null.
    return entry ? entry->animation : std::string();
  }
  // Seconds until group `name` shows, up to `limit`; -1 when it never does.
  double SecondsUntilShown(const char* name, double limit) {
    // The group is looked at before a frame is run, so one that already shows gives 0. A limit of
    // 5 allows 300 frames, and a group first seen after 180 gives 3.0.
    for (int frame = 0; frame < limit * 60; ++frame) {
      if (screen.Find(name).Active()) return frame / 60.0;
      RunFrames(1);
    }
    return -1;
  }
  UiObject screen;
  C* panel = nullptr;
};

TEST_F(WeiMianZhanDuanWeiChangePanelTest, AStepWithinATierAndAChangeOfTier) {
  struct Case {
    int32_t before;
    int32_t after;
    const char* animation;
    double delay;
    const char* add;
    const char* jifen;
  };
  Start();
  // From 50 to 150 the band changes from 0–99 to 100–199, both in tier 1, so the gain is 100 and
  // the upper end shown is 199. From 250 to 330 the tier changes from 2 to 3, with a gain of 80
  // and an upper end of 399.
  for (const Case& c : {Case{50, 150, "1", 1.3, "100", "150/199"}, Case{250, 330, "2to3", 3.0, "80", "330/399"}}) {
    SCOPED_TRACE(c.animation);
    ASSERT_NE(OpenShow(c.before, c.after, 1), nullptr);
    EXPECT_EQ(Animation(), c.animation);
    EXPECT_EQ(screen.Find("groupDelay2/txtAdd").Text(), c.add);
    EXPECT_EQ(screen.Find("groupDelay2/txtJiFen").Text(), c.jifen);
    EXPECT_FALSE(screen.Find("groupDelay1").Active());
    EXPECT_NEAR(SecondsUntilShown("groupDelay1", 5), c.delay, 0.1);
    EXPECT_TRUE(panel->blSkip);
    // The panel pointer is of no use after this; the next OpenShow sets it again.
    ui->Destroy(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    RunFrames(60);
  }
}

TEST_F(WeiMianZhanDuanWeiChangePanelTest, AFirstTapRevealsAllAndTheSecondCloses) {
  Start();
  ASSERT_NE(OpenShow(50, 150, 2), nullptr);
  // Half a second is well short of the 1.3 seconds this step needs, so it is the tap that reveals
  // groupDelay1.
  RunFrames(30);
  EXPECT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(1);
  EXPECT_TRUE(screen.Find("groupDelay1").Active());
  EXPECT_TRUE(screen.Find("groupDelay2").Active());
  EXPECT_TRUE(screen.Find("groupDelayEft").Active());
  // The skip speeds the animation up a hundredfold and leaves its track entry in place.
  EXPECT_FLOAT_EQ(panel->rankAnim->GetCurrent(0)->timeScale, 100);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanDuanWeiChangePanel));
  EXPECT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanDuanWeiChangePanel));
}

TEST_F(WeiMianZhanDuanWeiChangePanelTest, TheMarksFollowTheLastReplayedBattle) {
  struct Case {
    int32_t winCamp;
    bool win;
    bool lose;
  };
  Start();
  // The points are the same in all three cases, so only the winner can change the marks. A winner
  // of 0 shows neither.
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
    SCOPED_TRACE(c.winCamp);
    ASSERT_NE(OpenShow(150, 250, c.winCamp), nullptr);
    EXPECT_EQ(screen.Find("objWin").Active(), c.win);
    EXPECT_EQ(screen.Find("objLose").Active(), c.lose);
    ui->Destroy(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    RunFrames(60);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
