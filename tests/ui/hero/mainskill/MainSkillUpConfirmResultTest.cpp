// The breakthrough confirm and the tier result of the main-skill upgrade: their texts, the
// result's two looks with their delays, skipping and closing, and rows the cost table lacks.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/TimeLine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "ui/hero/mainskill/MainSkillUpFixture.h"

namespace Veyrun::Testing {
namespace {

// Drives the breakthrough confirm and the tier result with rows taken from the small cost and
// skill tables. The confirm is given the row of the present level and looks one level ahead, while
// the result is given the level just reached and looks one back. Requests are read from the
// captured sends, sounds from the recorder in the fixture, and the reveals from the timeline's
// call count. A screen that lacks its neighbour row logs it and closes without sending or playing
// anything.
class MainSkillUpConfirmResultTest : public MainSkillUpTest {
 protected:
  // Cost and Row dereference what the pool finds, so the level has to be one the tables hold: 1 to
  // 6 for this skill.
  const StaticMainSkillCostVo& Cost(int32_t level) const {
    return *tables->staticMainSkillCostPool->GetStaticDataVoByLevel(kSkill, level);
  }
  const StaticSkillVo& Row(int32_t level) const { return *tables->staticMainSkillPool->GetStaticDataVo(kSkill, level); }
  // Create gets the row of the level reached, not of the level left: 5 shows the step from 4 to 5.
  // Null is returned when the screen did not open.
  MainSkillUpResultPanel* OpenResult(int32_t level) {
    result = Open(PANEL_ID::MainSkillUpResultPanel);
    auto* panel = result ? result.get()->GetComponent<MainSkillUpResultPanel>() : nullptr;
    if (panel) panel->Create(Cost(level), Row(level));
    return panel;
  }
  UiObject result;
};

TEST_F(MainSkillUpConfirmResultTest, TheConfirmJoinsTierAndStepWithAPlainPlusAndSendsOnce) {
  Start();
  CaptureSends();
  UiObject confirm = Open(PANEL_ID::MainSkillUpConfirmPanel);
  auto* panel = confirm ? confirm.get()->GetComponent<MainSkillUpConfirmPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  // Step 3 is the last of the first tier, so the next row is the breakthrough to 白银+1.
  panel->Create(Cost(3), Row(3));
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "青铜+3");
  EXPECT_EQ(panel->txtWeiJieLevel1.Get()->text, "3");
  EXPECT_EQ(panel->imgWeiJie1.Get()->spriteName, "WEIJIE_01");
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "白银+1");
  EXPECT_FALSE(panel->txtSkillDesc.Get()->text.empty());
  EXPECT_FALSE(panel->ifSart) << "the screen skips the base start step";
  confirm.Find("btnTuPo").Click();
  // Comparing the whole list of requests checks both the skill id and that a single one was sent.
  EXPECT_EQ(SkillRequests(), std::vector<int32_t>{kSkill});
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
}

TEST_F(MainSkillUpConfirmResultTest, ResultsWithinATierAndAcrossTiersPlayTheirOwnLook) {
  struct Case {
    int32_t level;
    const char* clip;
    const char* before;
    const char* after;
    int framesBefore;  // just before the first reveal
  };
  // Level 5 follows 4 inside the second tier, so the clip is "2"; level 4 follows 3 across the
  // border between tiers, so it is "1to2". The frame counts stop shortly before each delay ends,
  // and the following wait of up to 20 frames has to see the reveal.
  const Case cases[] = {
      {5, "2", "白银级+1", "白银级+2", 85},     // 1.5 s in a tier
      {4, "1to2", "青铜级+3", "白银级+1", 145},  // 2.5 s across
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    if (!UIManager::Instance()) Start();
    sounds.clear();
    MainSkillUpResultPanel* panel = OpenResult(c.level);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtWeiJie2.Get()->text, c.before);
    EXPECT_EQ(panel->txtWeiJie.Get()->text, c.after);
    EXPECT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->animation, c.clip);
    // The recorder appends "@" and the channel to the name, so level 5 must give "UI/18-zjwj-2@1":
    // one sound, matched to the clip, on channel 1.
    EXPECT_EQ(sounds, std::vector<std::string>{std::string("UI/18-zjwj-") + c.clip + "@1"});
    RunFrames(c.framesBefore);
    EXPECT_FALSE(panel->blSkip);
    EXPECT_FALSE(panel->objDelay1.Get()->activeSelf());
    ASSERT_TRUE(RunUntil([panel] { return panel->blSkip; }, 20));
    EXPECT_TRUE(panel->objDelay1.Get()->activeSelf());
    ASSERT_EQ(panel->objDelayEft.Get()->transform()->childCount(), 1);
    EXPECT_EQ(panel->objDelayEft.Get()->transform()->GetChild(0)->gameObject()->name(),
              c.level == 5 ? "Fx_weijieUpXiao" : "Fx_weijieUp");
    result.Find("btnSkip").Click();  // after the first reveal one tap closes
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpResultPanel); }));
  }
}

TEST_F(MainSkillUpConfirmResultTest, AnEarlyTapRevealsAllTheSecondClosesAndNoTimelineCallIsLeft) {
  Start();
  result = Open(PANEL_ID::MainSkillUpResultPanel);
  auto* panel = result ? result.get()->GetComponent<MainSkillUpResultPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  // The count is taken after opening but before Create, so the difference of three belongs to the
  // reveals that Create schedules.
  const size_t calls = TimeLine::GetInstance()->Count();
  panel->Create(Cost(4), Row(4));
  EXPECT_EQ(TimeLine::GetInstance()->Count(), calls + 3);
  RunFrames(2);
  // Two frames in, no reveal is due yet. The tap shows the three layers at once and speeds the
  // running animation up to a time scale of 100 so that it ends almost immediately.
  result.Find("btnSkip").Click();
  EXPECT_TRUE(panel->blSkip);
  for (auto* layer : {&panel->objDelay1, &panel->objDelay2, &panel->objDelayEft}) EXPECT_TRUE(layer->Get()->activeSelf());
  EXPECT_FLOAT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->timeScale, 100);
  // The first tap must not close the screen as well, so it is still expected to be open after two
  // frames.
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::MainSkillUpResultPanel));
  result.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpResultPanel); }));
  // The screen may stop counting as open before its object is destroyed. The timeline is compared
  // after the object has gone, when its pending calls must have been removed.
  ASSERT_TRUE(RunUntil([&] { return !result; }));
  EXPECT_EQ(TimeLine::GetInstance()->Count(), calls) << "the three reveals went with the screen";
}

// The confirm needs the row after the breakthrough, the result the row before its level.
TEST_F(MainSkillUpConfirmResultTest, AMissingNeighbourRowClosesTheScreenAtOnce) {
  Start();
  CaptureSends();
  log->Clear();
  UiObject confirm = Open(PANEL_ID::MainSkillUpConfirmPanel);
  auto* sure = confirm ? confirm.get()->GetComponent<MainSkillUpConfirmPanel>() : nullptr;
  ASSERT_NE(sure, nullptr);
  sure->Create(Cost(6), Row(6));
  EXPECT_EQ(log->Count("main skill 60001 has no cost row for level 7"), 1u);
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  EXPECT_TRUE(SkillRequests().empty());
  // After the end of the 32-bit range comes its start, a level no table holds.
  StaticMainSkillCostVo last = Cost(6);
  // The top row is copied and its level changed, so the table stays as it was. One more than
  // 2147483647 has to come out as -2147483648, the level named in the log, and the screen must
  // close as for any other missing row.
  last.level = std::numeric_limits<int32_t>::max();
  confirm = Open(PANEL_ID::MainSkillUpConfirmPanel);
  sure = confirm ? confirm.get()->GetComponent<MainSkillUpConfirmPanel>() : nullptr;
  ASSERT_NE(sure, nullptr);
  sure->Create(last, Row(6));
  EXPECT_EQ(log->Count("main skill 60001 has no cost row for level -2147483648"), 1u);
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  EXPECT_TRUE(SkillRequests().empty());
  sounds.clear();
  MainSkillUpResultPanel* panel = OpenResult(1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log->Count("main skill 60001 has no cost row for level 0"), 1u);
  // The missing row for level 0 has to stop the result before its sound starts, not merely before
  // its reveals.
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpResultPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
