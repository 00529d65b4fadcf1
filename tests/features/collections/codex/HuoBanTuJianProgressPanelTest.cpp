// The collection progress panel: the first-get claim, then the star milestones with the bonus so
// far beside the bonus after the next claim, the claims sent and never granted here, the gain
// popup on the codex message, and moving on to the first quick-guide hero after a claim that
// leaves nothing here.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "framework/tools/Tools.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Follows a claim from the button to the request, the server's codex message and the redrawn
// panel. Tables3 gives one hero a first-get and three star rows, OpenFor shows the panel for a
// hero, and Labels and Claims turn cells and sent requests into strings that are easy to compare.
// Cell 1 shows the bonus so far and cell 2 the bonus after the next claim. A press sends a request
// at most; the state moves on when RespondCodex answers.
class HuoBanTuJianProgressPanelTest : public CodexTest {
 protected:
  static constexpr int32_t kHero = 901;

  // First-get attack 100 and life 1000; star rows 10, 20 and 30 add attack 10, 20 and 30 and
  // row 20 also physical defence 5.5. Star level 10, 20, 30 show 2, 4 and 6 stars.
  void Tables3() {
    AddHero(kHero, 3);
    // Attack is listed before life here while the labels show life first, so the order of the
    // popup and the order of the labels can be told apart.
    AddFirstGet(kHero, {AttributeVo(12, 100), AttributeVo(10, 1000)});
    AddStarRow(kHero, 10, {AttributeVo(12, 10)});
    // The fraction checks that a label keeps "+5.5" and does not round it.
    AddStarRow(kHero, 20, {AttributeVo(12, 20), AttributeVo(14, 5.5)});
    AddStarRow(kHero, 30, {AttributeVo(12, 30)});
    AddStarLevel(10, 2);
    AddStarLevel(20, 4);
    AddStarLevel(30, 6);
  }
  // The panel opens empty and gets its hero through Create. A null result means that it did not
  // open.
  HuoBanTuJianProgressPanel* OpenFor(int32_t heroId) {
    Open(PANEL_ID::HuoBanTuJianProgressPanel);
    RunFrames(2);
    auto* panel = ui->GetPanelComponentById<HuoBanTuJianProgressPanel>(PANEL_ID::HuoBanTuJianProgressPanel);
    if (panel) panel->Create(tables->staticHeroPool->GetStaticDataVo(heroId));
    RunFrames(1);
    return panel;
  }
  static std::vector<std::string> Labels(const HuoBanTuJianProgressCell& cell) {
    std::vector<std::string> out;
    for (const auto& label : cell.txtAtts) out.push_back(label ? label->text : "?");
    return out;
  }
  // Each request becomes "operate:param:id", with -1 for an absent field. The first-get claim
  // reads "1:0:901" and the claim of star row 30 reads "3:30:901". An empty result proves that a
  // press sent nothing.
  std::vector<std::string> Claims() const {
    std::vector<std::string> out;
    for (const Json& p : Sent(Opcodes::REQUEST_HERO_TUJIAN))
      out.push_back(std::to_string(p.value("operate", -1)) + ":" + std::to_string(p.value("param", -1)) + ":" +
                    std::to_string(p.value("id", -1)));
    return out;
  }
  static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
};

// The golden was recorded from this code and only detects change; the values in it are pinned
// by hand here (the four labels of both cells and the mask).
TEST_P(HuoBanTuJianProgressPanelTest, AnOwnedHeroClaimsItsFirstGetThenSeesItsFirstStarRow) {
  Tables3();
  Own(kHero, 0);
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  HuoBanTuJianProgressCell& one = *panel->huoBanTuJianProgressCell1;
  HuoBanTuJianProgressCell& two = *panel->huoBanTuJianProgressCell2;
  // Before the first claim there is no bonus so far, so cell 1 is masked with zeros and cell 2
  // shows the whole first-get.
  EXPECT_TRUE(Active(one.objMask));
  EXPECT_EQ(Labels(one), (std::vector<std::string>{"生命+0", "攻击+0", "物防+0", "法防+0"}));
  EXPECT_FALSE(Active(two.objMask));
  EXPECT_EQ(Labels(two), (std::vector<std::string>{"生命+1000", "攻击+100", "物防+0", "法防+0"}));
  EXPECT_TRUE(Active(panel->btnLingQu));
  EXPECT_TRUE(Active(panel->redpoint));
  EXPECT_FALSE(Active(panel->btnYiLingQu));
  EXPECT_EQ(panel->txtProgress->text, "0%");
  ExpectDump(UiObject(panel->gameObject()).Find("fitWidget"), "features/collections/HuoBanTuJianProgressPanel-first-get.txt");
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  EXPECT_EQ(Claims(), std::vector<std::string>{"1:0:901"});
  // Nothing granted until the server answers.
  EXPECT_TRUE(Active(one.objMask));
  RespondCodex({Entry(kHero, true)});
  Shown(PANEL_ID::HeroShuXingUpPanel);
  ASSERT_EQ(Recorded().gains.size(), 1u);
  EXPECT_EQ(Recorded().gains[0].second, "全体基础");
  ASSERT_EQ(Recorded().gains[0].first.size(), 2u);
  EXPECT_EQ(Recorded().gains[0].first[0].attLogic, 12);
  EXPECT_EQ(Recorded().gains[0].first[0].attValue, 100);
  // The gains are used up by the popup, so they can't be shown a second time with a later message.
  EXPECT_TRUE(models->tuJianModel->lastLingQuAtts.empty());
  // A missing target counts as 0 and fails the comparison without a null access.
  EXPECT_EQ(panel->targetHeroXingJiVo ? panel->targetHeroXingJiVo->level : 0, 10);
  EXPECT_EQ(Labels(one), (std::vector<std::string>{"生命+1000", "攻击+100", "物防+0", "法防+0"}));
  // The next claim is star row 10, which adds 10 attack to the first-get's 100; life stays at
  // 1000.
  EXPECT_EQ(Labels(two), (std::vector<std::string>{"生命+1000", "攻击+110", "物防+0", "法防+0"}));
  // 1 of 4 claimed.
  EXPECT_EQ(panel->txtProgress->text, "25%");
}

TEST_P(HuoBanTuJianProgressPanelTest, AHeroNotOwnedIsGreyAndItsClaimOnlyTellsTheCondition) {
  Tables3();
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Active(panel->redpoint));
  // The button still takes the press for a hero not owned. The answer is a tip with the condition,
  // and no request leaves.
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  RunFrames(2);
  EXPECT_TRUE(Claims().empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{"获得伙伴：英雄901后可以领取"});
}

TEST_P(HuoBanTuJianProgressPanelTest, StarRowsCompareTheBonusSoFarWithTheNextAndNameItsStars) {
  Tables3();
  // Star 15 lies between rows 10 and 20: row 10 is claimed, row 20 is next and out of reach.
  Own(kHero, 15);
  SetEntry(kHero, true, {10});
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  const HuoBanTuJianProgressCell& one = *panel->huoBanTuJianProgressCell1;
  const HuoBanTuJianProgressCell& two = *panel->huoBanTuJianProgressCell2;
  EXPECT_EQ(Labels(one), (std::vector<std::string>{"生命+1000", "攻击+110", "物防+0", "法防+0"}));
  // Attack goes from 100 + 10 to 110 + 20, and physical defence appears for the first time with
  // row 20.
  EXPECT_EQ(Labels(two), (std::vector<std::string>{"生命+1000", "攻击+130", "物防+5.5", "法防+0"}));
  // Level 10 shows two stars, so the second image is lit and the third is dim. Level 20 shows
  // four, so the fourth image of cell 2 is lit.
  EXPECT_EQ(one.imgStars[1]->spriteName, "TY_xingjin");
  EXPECT_EQ(one.imgStars[2]->spriteName, "TY_xinghui");
  EXPECT_EQ(two.imgStars[3]->spriteName, "TY_xingjin");
  // Star 15 is below 20: grey, no dot, the tip names level 20's four stars.
  EXPECT_FALSE(Active(panel->redpoint));
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  RunFrames(2);
  EXPECT_TRUE(Claims().empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{"英雄901升至4星后可领取"});
}

TEST_P(HuoBanTuJianProgressPanelTest, EverythingClaimedOrNoStarRowsShowsCellOneAloneWithTheMark) {
  Tables3();
  AddHero(902, 2);
  AddFirstGet(902, {AttributeVo(10, 50)});
  Own(kHero, 30);
  Own(902, 5);
  SetEntry(kHero, true, {10, 20, 30});
  SetEntry(902, true);
  Start();
  // Two ways to have nothing left: 901 has claimed all its star rows, 902 has no star rows and its
  // first-get is claimed. Both must end in the same layout.
  for (int32_t hero : {kHero, 902}) {
    SCOPED_TRACE(hero);
    HuoBanTuJianProgressPanel* panel = OpenFor(hero);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->huoBanTuJianProgressCell2->gameObject()->activeSelf());
    EXPECT_FALSE(Active(panel->groupArrow));
    EXPECT_FALSE(Active(panel->btnLingQu));
    EXPECT_FALSE(Active(panel->redpoint));
    EXPECT_TRUE(Active(panel->btnYiLingQu));
    // Centred alone: the cell sits on the container's middle.
    EXPECT_FLOAT_EQ(panel->huoBanTuJianProgressCell1->gameObject()->transform()->localPosition().x, 0.0f);
  }
  // Hero 902 is reported a single time.
  EXPECT_EQ(log->Count("hero 902 has no codex star rows"), 1u);
}

TEST_P(HuoBanTuJianProgressPanelTest, SwitchingHeroesThroughTheQuickGuideRestoresBothCells) {
  Tables3();
  AddHero(903, 2);
  AddFirstGet(903, {AttributeVo(10, 50)});
  Own(kHero, 30);
  Own(903, 1);
  // With everything claimed the panel first shows cell 1 alone, the state that the switch to 903
  // has to undo.
  SetEntry(kHero, true, {10, 20, 30});
  models->tuJianModel->tipDic[903] = true;
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->huoBanTuJianProgressCell2->gameObject()->activeSelf());
  // 903 is the one flagged hero, so it sits on the first button. Its first-get is unclaimed, which
  // is why both cells, the arrow and the claim button return.
  ASSERT_TRUE(UiObject(panel->btnQuickGuide[0].Get()).Click());
  EXPECT_EQ(panel->staticHeroVo->id, 903);
  EXPECT_TRUE(panel->huoBanTuJianProgressCell2->gameObject()->activeSelf());
  EXPECT_TRUE(Active(panel->groupArrow));
  EXPECT_TRUE(Active(panel->btnLingQu));
  EXPECT_FALSE(Active(panel->btnYiLingQu));
}

TEST_P(HuoBanTuJianProgressPanelTest, AClaimLeavingNothingHereMovesPanelAndPageToTheFirstQuickGuideHero) {
  Tables3();
  AddHero(900, 2);
  AddFirstGet(900, {AttributeVo(10, 50)});
  Own(kHero, 30);
  Own(900, 1);
  SetEntry(kHero, true, {10, 20});
  // 900 sorts before 901 in the map, so it is the first quick-guide hero even while 901 is flagged
  // too.
  models->tuJianModel->tipDic = {{900, true}, {kHero, true}};
  Start();
  Open(PANEL_ID::HuoBanTuJianPanel);
  RunFrames(2);
  auto* page = ui->GetPanelComponentById<HuoBanTuJianPanel>(PANEL_ID::HuoBanTuJianPanel);
  ASSERT_NE(page, nullptr);
  page->Create(tables->staticHeroPool->GetStaticDataVo(kHero), nullptr, true);
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Active(panel->redpoint));
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  EXPECT_EQ(Claims(), std::vector<std::string>{"3:30:901"});
  // The press alone must not move the panel; the move waits for the codex message.
  EXPECT_EQ(panel->staticHeroVo->id, kHero);
  RespondCodex({Entry(kHero, true, {10, 20, 30})});
  EXPECT_EQ(panel->staticHeroVo->id, 900);
  // The hero page behind the panel follows to 900, so both screens show the same hero. It was
  // created with the quick guide.
  EXPECT_EQ(page->staticHeroVo->id, 900);
  EXPECT_TRUE(Active(panel->btnLingQu));
}

TEST_P(HuoBanTuJianProgressPanelTest, AClaimLeavingNothingShowsTheSameHeroWhenItIsStillFirst) {
  Tables3();
  AddHero(905, 2);
  Own(kHero, 30);
  Own(905, 1);
  SetEntry(kHero, true, {10, 20});
  // 901 sorts before 905, so the first quick-guide hero is the one already shown. The panel stays
  // there and changes to the claimed mark.
  models->tuJianModel->tipDic = {{kHero, true}, {905, true}};
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  RespondCodex({Entry(kHero, true, {10, 20, 30})});
  EXPECT_EQ(panel->staticHeroVo->id, kHero);
  EXPECT_TRUE(Active(panel->btnYiLingQu));
}

// Covers the test further down as well: googletest expands an instantiation after all tests of the
// program are registered, so their order in the source does not matter.
INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianProgressPanelTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// The post-defeat coaching finds these by name: the group, the first child of "btnQuickGuide",
// the dot and the claim button.
TEST_P(HuoBanTuJianProgressPanelTest, TheCoachingFindsTheQuickGuideAndTheClaimByName) {
  Tables3();
  Own(kHero, 0);
  // Without a flag the quick-guide group would stay hidden, and the last check needs it visible.
  models->tuJianModel->tipDic[kHero] = true;
  Start();
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  Engine::Transform* root = panel->gameObject()->transform();
  Engine::Transform* buttons = Tools::FindChild(root, "btnQuickGuide");
  ASSERT_NE(buttons, nullptr);
  // The position counts as well as the name: another child placed before the first button would
  // send the coaching to the wrong object.
  EXPECT_EQ(buttons->GetChild(0)->gameObject(), panel->btnQuickGuide[0].Get());
  EXPECT_EQ(Tools::FindChild(root, "groupQuickGuide")->gameObject(), panel->groupQuickGuide.Get());
  EXPECT_EQ(Tools::FindChild(root, "redpoint")->gameObject(), panel->redpoint.Get());
  EXPECT_EQ(Tools::FindChild(root, "btnLingQu")->gameObject(), panel->btnLingQu.Get());
  // The list has its own quick guide under the same names, so the lookup starts from that screen's
  // root.
  UiObject list = Open(PANEL_ID::HuoBanTuJianListPanel);
  RunFrames(3);
  auto* shown = ui->GetPanelComponentById<HuoBanTuJianListPanel>(PANEL_ID::HuoBanTuJianListPanel);
  ASSERT_NE(shown, nullptr);
  Engine::Transform* listButtons = Tools::FindChild(list.get()->transform(), "btnQuickGuide");
  ASSERT_NE(listButtons, nullptr);
  EXPECT_EQ(listButtons->GetChild(0)->gameObject(), shown->btnQuickGuide[0].Get());
  EXPECT_TRUE(shown->groupQuickGuide->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
