// The rank-up result (2014): its timed sequence and skip, the plane-war notice, the skill,
// systems and formation-slot groups, and the unlock tips it requests at the end.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/maincharacter/MainCharactorFixture.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/maincharacter/MainWeiJieUpSkillInfoPanel.h"
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"

namespace Veyrun::Testing {
namespace {

using P = MainWeiJieUpResultPanel;

// Each test calls Start, then RiseTo, then OpenResult. The rise has to be in place before the
// panel opens, because OpenResult itself hands over at most the old level; everything else the
// panel shows must already be there. Table rows are set before Start, except in the skill test,
// which moves its skill from case to case.
class MainWeiJieUpResultTest : public MainCharactorTest {
 protected:
  // Opened by id as the openers elsewhere do, with InitLevel when a level is given.
  P* OpenResult(int32_t initLevel = -1) {
    Engine::GameObject* go = nullptr;
    // InitLevel runs inside the completion callback, so the panel has its old level before the
    // extra frame below. The default of -1 skips the call; 0 and above are passed on. The callback
    // writes to a local by reference, so the wait for it must stay in this function.
    ui->CreateAsync(PANEL_ID::MainWeiJieUpResultPanel, [&go, initLevel](Engine::GameObject* opened) {
      go = opened;
      if (auto* target = opened ? opened->GetComponentInChildren<IWeiJieUpResultTarget>(true) : nullptr)
        if (initLevel >= 0) target->InitLevel(initLevel);
    });
    EXPECT_TRUE(RunUntil([&go] { return go != nullptr; }, 60));
    RunFrames(1);
    // Replaced at each opening, so result.Find in a test that opens the panel twice looks in the
    // newer one.
    result = UiObject(go);
    return go ? go->GetComponent<P>() : nullptr;
  }
  // Reads the object's own flag and not its parents'. A group inside objDelay2 therefore counts as
  // shown once it is switched on itself, even while objDelay2 is still hidden, which lets tests
  // check the groups right after opening.
  static bool Shown(const Engine::Ref<Engine::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
  static bool Shown(const Engine::Ref<Ui::Widget>& w) { return w.Get() && w.Get()->gameObject()->activeSelf(); }
  OpenSystemTipPanel* Tip() const {
    return ui->GetPanelComponentById<OpenSystemTipPanel>(PANEL_ID::OpenSystemTipPanel);
  }
  UiObject result;
};

// A tier has five steps, so level L is in tier (L - 1) / 5 + 1. Levels 2 and 3 both give tier 1,
// while 5 gives 1 and 6 gives 2, which is the change of tier.
TEST_F(MainWeiJieUpResultTest, ARiseInATierAndAcrossTiersPlayTheirAnimationEffectSoundAndDelays) {
  struct Case {
    const char* name;
    int32_t from, to;
    const char* clip;
    const char* effect;
    const char* sound;
    // In seconds: 1.3 and 1.5 within a tier, 2.4 and 2.5 across tiers. The second group comes
    // before the first in both cases.
    int frames2, frames1;  // the second and first group show after about these frames (1/60 s)
  } cases[] = {
      {"within tier 1", 2, 3, "1", "Fx_weijieUpXiao", "UI/18-zjwj-1@1", 78, 90},
      {"tier 1 to 2", 5, 6, "1to2", "Fx_weijieUp", "UI/18-zjwj-1to2@1", 144, 150},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sounds.clear();
    RiseTo(c.from, c.to);
    P* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->animation, c.clip);
    EXPECT_FALSE(panel->spineWeiJie.Get()->GetCurrent(0)->loop);
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    ASSERT_TRUE(RunUntil([&] { return panel->objDelayEft.Get()->transform()->childCount() == 1; }, 5));
    EXPECT_EQ(panel->objDelayEft.Get()->transform()->GetChild(0)->gameObject()->name(), c.effect);
    EXPECT_FALSE(panel->closeable);
    // The checks sit just either side of each delay. For the tier change, counting the one frame
    // from OpenResult and no wait for the effect, objDelay2 is checked at frames 140 and 146
    // around 144, and objDelay1 at 146 and 152 around 150. The middle run is then 150 - 144 - 6 =
    // 0 frames, so a change to either delay needs these margins worked out again.
    RunFrames(c.frames2 - 5);
    EXPECT_FALSE(Shown(panel->objDelay2));
    RunFrames(6);
    EXPECT_TRUE(Shown(panel->objDelay2));
    RunFrames(c.frames1 - c.frames2 - 6);
    EXPECT_FALSE(Shown(panel->objDelay1));
    EXPECT_FALSE(panel->blSkip);
    RunFrames(6);
    EXPECT_TRUE(Shown(panel->objDelay1));
    // The sequence sets blSkip by itself when the first group appears; no tap has happened yet.
    // From here a tap can only close the panel, and only once closeable is set.
    EXPECT_TRUE(panel->blSkip);
    // Closable delayClose (1 s) after the first group, not before; a tap before does nothing.
    RunFrames(54);
    // With the group due at frame 150 and seen at 152, this check falls at 206 and the later one
    // at 213, either side of 210.
    EXPECT_FALSE(panel->closeable);
    result.Find("btnSkip").Click();
    RunFrames(1);
    EXPECT_TRUE(IsOpen(PANEL_ID::MainWeiJieUpResultPanel));
    RunFrames(6);
    EXPECT_TRUE(panel->closeable);
    result.Find("btnSkip").Click();
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::MainWeiJieUpResultPanel); }));
  }
}

TEST_F(MainWeiJieUpResultTest, SkipShowsEverythingAndTheScreenClosesOnATapOneSecondLater) {
  Start();
  RiseTo(5, 6);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  RunFrames(10);
  result.Find("btnSkip").Click();
  EXPECT_TRUE(panel->blSkip);
  // The check comes straight after the click with no frame run between, so the skip has to show
  // all three groups at once and not on the next update.
  for (auto* group : {&panel->objDelay1, &panel->objDelay2, &panel->objDelayEft}) EXPECT_TRUE(Shown(*group));
  // The clip stays on its track and is sped up a hundredfold, so it still ends in its final pose:
  // two seconds of animation pass in 0.02 s.
  EXPECT_FLOAT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->timeScale, 100);
  // The second runs from the skip. This tap comes after 55 frames and must not start the wait
  // again: closeable is expected at 55 + 1 + 8 = 64 frames, while a restarted wait would last
  // until 115.
  RunFrames(55);
  result.Find("btnSkip").Click();  // before the second is up: nothing
  RunFrames(1);
  EXPECT_TRUE(IsOpen(PANEL_ID::MainWeiJieUpResultPanel));
  EXPECT_FALSE(panel->closeable);
  RunFrames(8);
  EXPECT_TRUE(panel->closeable);
  // The timed groups were dropped: the first group's own close step never comes again.
  RunFrames(150);
  // About 225 frames have passed since opening, beyond the 150 + 60 = 210 at which the unskipped
  // sequence would have become closable, so a leftover step would have run by now.
  result.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::MainWeiJieUpResultPanel); }));
}

// Three conditions must hold together: the new level is the first step of its tier, the tier is 4
// to 6, and baoming is false. Each unasked case breaks just one of them. Level 16 is tier (16 - 1)
// / 5 + 1 = 4, step 1; level 17 is its step 2, and 11 is step 1 of tier 3.
TEST_F(MainWeiJieUpResultTest, OnlyTheFirstStepOfTierFourToSixWithoutSigningUpAsksToSignUpAgain) {
  struct Case {
    const char* name;
    int32_t level;
    bool baoming;
    bool asked;
  } cases[] = {
      {"tier 4 step 1", 16, false, true},  {"tier 5 step 1", 21, false, true},
      {"tier 6 step 1", 26, false, true},  {"tier 3 step 1", 11, false, false},
      {"tier 4 step 2", 17, false, false}, {"tier 4 step 1, signed up", 16, true, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    models->weiMianZhanModel->baoming = c.baoming;
    RiseTo(c.level - 1, c.level);
    P* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    RunFrames(3);
    // Request 303 and the dialog go together: one of each when asked, neither otherwise. Clearing
    // sent at the top of the case keeps an earlier request out of the count.
    EXPECT_EQ(Sent(303).size(), c.asked ? 1u : 0u);
    EXPECT_EQ(IsOpen(kConfirmPanelId), c.asked);
    if (c.asked) {
      auto* dialog = ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId);
      ASSERT_NE(dialog, nullptr);
      const std::string tier = AITool::GetWeiJie((c.level - 1) / 5 + 1);
      EXPECT_EQ(dialog->request.desc, "您已升至" + tier + "1阶，位面战也将进入" + tier + "战区，请重新报名位面战。");
      EXPECT_EQ(dialog->request.strTitle, "提示");
      EXPECT_TRUE(dialog->oneButton);
      // The dialog has to go before the next case, whose IsOpen check would otherwise find this
      // one.
      ui->Destroy(kConfirmPanelId);
    }
    ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
    RunFrames(2);
  }
}

TEST_F(MainWeiJieUpResultTest, ASkillGainedNowIsAnnouncedAndTippedButAPreviewedOneIsNot) {
  struct Case {
    const char* name;
    int32_t skillAt;
    bool gained;
  } cases[] = {{"gained now", 7, true}, {"the next to come", 9, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All unlocks are cleared first, or the skill left at level 7 by the first case would still be
    // gained in the second. An entry {3, id} brings up the skill group, as {6, n} does the
    // formation-slot group in the tests below.
    for (StaticZhuJueWeiJieVo& row : tables->staticZhuJueWeiJiePool->datapool) row.openParams.clear();
    Rank(c.skillAt).openParams = {{3, 60002}};
    RiseTo(6, 7);
    P* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->groupSkill));
    // The group shows in both cases. Exactly one of its two markers is on, depending on whether
    // the skill belongs to the level just reached or to a later one.
    EXPECT_EQ(Shown(panel->objSkillOpen), c.gained);
    EXPECT_EQ(Shown(panel->objSkillClose), !c.gained);
    EXPECT_EQ(result.Find("objDelay2/groupFit/groupSkill/txtSkillName").Text(), "寒冰箭");
    EXPECT_EQ(result.Find("objDelay2/groupFit/groupSkill/groupSkillNuQi/txtSkillNuQi").Text(), "消耗怒气:30");
    result.Find("btnSkip").Click();
    RunFrames(70);
    ASSERT_TRUE(panel->closeable);
    // The result panel is still open here and has had no closing tap: the tip is requested when
    // the wait ends, not when the player leaves.
    EXPECT_EQ(IsOpen(PANEL_ID::OpenSystemTipPanel), c.gained);
    if (c.gained) {
      ASSERT_TRUE(RunUntil([&] { return Tip() != nullptr; }));
      EXPECT_EQ(Tip()->nowSkillVo.templateId, 60002);
      EXPECT_TRUE(Tip()->objSkill.Get()->activeSelf());
      ui->Destroy(PANEL_ID::OpenSystemTipPanel);
    }
    ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
    RunFrames(2);
  }
}

// Missing rows must not stop the sequence. The unknown skill hides its group and the absent rank 0
// leaves the old name empty, yet the panel still becomes closable, and a skill that was left out
// asks for no tip.
TEST_F(MainWeiJieUpResultTest, ASkillWithoutItsRowAndAnOldLevelWithoutARowAreLeftOutAndLogged) {
  Rank(1).openParams = {{3, 69999}};
  Start();
  RiseTo(0, 1);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(panel->groupSkill));
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "青铜1阶");
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "");
  EXPECT_TRUE(log->Contains("69999"));
  EXPECT_TRUE(log->Contains("before the rise, 0"));
  result.Find("btnSkip").Click();
  RunFrames(70);
  EXPECT_TRUE(panel->closeable);
  EXPECT_FALSE(IsOpen(PANEL_ID::OpenSystemTipPanel));
}

TEST_F(MainWeiJieUpResultTest, APreviewedSystemShowsLockedIconsAndNoTip) {
  System(31, "公会", 0, 901, false, true);  // its task is done: skipped
  System(32, "远征", 0, 902, false, true);  // fixes the preview task
  System(33, "秘境", 0, 902, false, true);  // the same task
  System(34, "商店", 0, 903, false, true);  // another task
  Start();
  // The first system in table order whose task is unfinished fixes the previewed task, and the
  // systems sharing it are shown. With 901 done that is 902, giving two icons; 903 is left out
  // though it is unfinished too.
  models->tanSuoModel->finishedTaskIds = {901};
  RiseTo(2, 3);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->groupOpenSystem));
  EXPECT_TRUE(Shown(panel->objSystemClose));
  EXPECT_FALSE(Shown(panel->objSystemOpen));
  Engine::Transform* row = panel->widgetOpenSystem.Get()->transform();
  // The icons are not there right after opening, so the row is polled until both have arrived.
  ASSERT_TRUE(RunUntil([&] { return row->childCount() == 2; }));
  std::vector<std::string> names;
  for (int i = 0; i < row->childCount(); ++i) {
    auto* icon = row->GetChild(i)->gameObject()->GetComponent<MainWeiJieSystemOpenIcon>();
    ASSERT_NE(icon, nullptr);
    names.push_back(icon->txtName.Get()->text);
    EXPECT_TRUE(icon->objLock.Get()->activeSelf());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"远征", "秘境"}));
  result.Find("btnSkip").Click();
  RunFrames(70);
  EXPECT_TRUE(panel->closeable);
  EXPECT_FALSE(IsOpen(PANEL_ID::OpenSystemTipPanel));
}

TEST_F(MainWeiJieUpResultTest, AFormationSlotAloneIsShownButOpensNoTip) {
  Rank(4).openParams = {{6, 2}};
  Rank(13).openParams = {{6, 3}};
  Start();
  RiseTo(3, 4);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->groupBuZhen));
  EXPECT_TRUE(Shown(panel->objBuZhenOpen));
  EXPECT_EQ(panel->openBuZhenWeiJie->level, 4);
  // The next slot is found by searching later ranks, however far off: here nine levels on, at 13.
  // That is tier (13 - 1) / 5 + 1 = 3, step 3, which gives the name checked at the end.
  EXPECT_EQ(panel->openBuZhenNextWeiJie->level, 13);
  EXPECT_FALSE(Shown(panel->groupSkill));
  EXPECT_FALSE(Shown(panel->groupOpenSystem));
  result.Find("btnSkip").Click();
  RunFrames(70);
  EXPECT_TRUE(panel->closeable);
  // A new slot is not enough to request the tip, although the tip has a page for it.
  EXPECT_FALSE(IsOpen(PANEL_ID::OpenSystemTipPanel));
  ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
  RunFrames(2);
  // One rank later the slot is only the next one to come.
  RiseTo(4, 5);
  panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->objBuZhenClose));
  EXPECT_EQ(panel->txtBuZhen.Get()->text, "主角黄金3阶");
}

// The last two arguments of RiseTo are the stamina before and after. A jump from 40 to 90 does not
// bring up the cap line; only a differing cap does, as from level 5 to 6.
TEST_F(MainWeiJieUpResultTest, TheStaminaCapLineShowsOnlyWhenTheCapChanges) {
  Start();
  RiseTo(3, 4, 40, 90);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtLastTiLi.Get()->text, "40");
  EXPECT_EQ(panel->txtTiLi.Get()->text, "90");
  EXPECT_FALSE(Shown(panel->groupTiLiShangXian));
  ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
  RunFrames(2);
  RiseTo(5, 6);
  panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->groupTiLiShangXian));
  EXPECT_EQ(panel->txtLastTiLiShangXian.Get()->text, "110");
  EXPECT_EQ(panel->txtTiLiShangXian.Get()->text, "120");
}

TEST_F(MainWeiJieUpResultTest, ARiseOfTwoLevelsShowsThePassedRankButOnlyTheNewLevelsUnlocks) {
  System(41, "试炼", 4, 0, true, false);
  System(42, "公会", 5, 0, true, false);
  Rank(4).openParams = {{6, 2}};
  Start();
  for (int32_t passed : {3, -1}) {
    SCOPED_TRACE(passed);
    RiseTo(3, 5);
    P* panel = OpenResult(passed);
    ASSERT_NE(panel, nullptr);
    // Without InitLevel the panel takes the level just below the new one, 5 - 1 = 4, as the old
    // rank. A rise of more than one level therefore needs the old level passed in to show 3.
    EXPECT_EQ(panel->lastLevel, passed == -1 ? 4 : 3);
    EXPECT_EQ(panel->txtWeiJie1.Get()->text, passed == -1 ? "青铜4阶" : "青铜3阶");
    EXPECT_EQ(panel->txtWeiJie2.Get()->text, "青铜5阶");
    EXPECT_FALSE(Shown(panel->groupBuZhen)) << "the slot came at level 4";
    Engine::Transform* row = panel->widgetOpenSystem.Get()->transform();
    ASSERT_TRUE(RunUntil([&] { return row->childCount() == 1; }));
    // The system of level 4 stays out even when 3 is passed: the old level changes the rank name
    // only, while unlocks are matched against the new level.
    EXPECT_EQ(row->GetChild(0)->gameObject()->GetComponent<MainWeiJieSystemOpenIcon>()->txtName.Get()->text, "公会");
    EXPECT_FALSE(row->GetChild(0)->gameObject()->GetComponent<MainWeiJieSystemOpenIcon>()->objLock.Get()->activeSelf());
    ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
    RunFrames(2);
  }
}

TEST_F(MainWeiJieUpResultTest, TheSkillIconOpensTheSkillCardAtLevelOne) {
  Rank(7).openParams = {{3, 60001}};
  Start();
  RiseTo(6, 7);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  // The icon sits under objDelay2, which stays hidden until the sequence reaches it, so the skip
  // comes before the click.
  result.Find("btnSkip").Click();
  EXPECT_TRUE(result.Find("objDelay2/groupFit/groupSkill/imgSkill").Click());
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::MainWeiJieUpSkillInfoPanel); }));
  auto* card = ui->GetPanelComponentById<MainWeiJieUpSkillInfoPanel>(PANEL_ID::MainWeiJieUpSkillInfoPanel);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->skillMainLevelVo.templateId, 60001);
  EXPECT_EQ(card->skillMainLevelVo.level, 1);
  EXPECT_TRUE(card->skillMainLevelVo.open);
  ASSERT_NE(card->mainSkillBar.Get(), nullptr);
  EXPECT_EQ(card->mainSkillBar.Get()->txtSkillName.Get()->text, "烈焰斩");
}

TEST_F(MainWeiJieUpResultTest, TheResultAfterItsSequenceAsRecorded) {
  Rank(6).openParams = {{3, 60003}, {6, 2}};
  System(51, "竞技场", 6, 0, true, false);
  Start();
  RiseTo(5, 6, 20, 30);
  P* panel = OpenResult();
  ASSERT_NE(panel, nullptr);
  // No tap is made, so the panel runs its whole sequence: about 150 + 60 = 210 frames, well within
  // 400.
  ASSERT_TRUE(RunUntil([&] { return panel->closeable; }, 400));
  RunFrames(2);
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "青铜5阶");
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "白银1阶");
  EXPECT_TRUE(Shown(panel->groupSkill) && Shown(panel->groupOpenSystem) && Shown(panel->groupBuZhen));
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(result, "hero/MainWeiJieUpResultPanel-tier-change.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
