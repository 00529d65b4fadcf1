// The codex hero page: the hero at its maximum growth whether owned or not, completion and tip
// flag, the quick guide only for pages that asked for it, browsing the list's order with
// wrap-around, and the attribute sheet of the preview hero.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "platform/ui/Widget.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"

namespace Veyrun::Testing {
namespace {

// Opens the hero page by its panel id, gives it a hero through Create and compares the figures,
// skills, buttons and preview hero it then holds. Opening and creating are separate steps, which
// OpenPage joins; a test may call Create again on the same page to change hero, close action or
// quick guide. The preview in tempVo is built from table maxima and not from the owned hero.
// Browsing reads the static HuoBanTuJianListPanel::nowList, which a test can fill without opening
// the list.
class HuoBanTuJianPanelTest : public CodexTest {
 protected:
  // Gives the artifact, deification and guardian tables the top levels 30, 20 and 12. These
  // differ, so a value taken from the wrong table shows up at once.
  void MaxTables() {
    for (int32_t level : {1, 2, 30}) {
      StaticHeroShenQiUpVo row;
      row.level = level;
      tables->staticHeroShenQiUpPool->datapool.push_back(row);
    }
    for (int32_t level : {1, 20}) {
      StaticShenHuaVo row;
      row.level = level;
      tables->staticShenHuaPool->datapool.push_back(row);
    }
    for (int32_t level : {1, 12}) {
      StaticHeroShouHuXingLevelVo row;
      row.level = level;
      tables->staticHeroShouHuXingLevelPool->datapool.push_back(row);
    }
    StaticHeroWeiJieVo rank;
    // Four attributes with four different values, so that two figures in swapped labels fail the
    // comparison.
    rank.level = 10, rank.atts = {AttributeVo(10, 12345), AttributeVo(12, 678), AttributeVo(14, 90), AttributeVo(18, 80)};
    tables->staticHeroWeiJiePool->datapool.push_back(rank);
  }
  // Opens the page and creates it for the hero.
  HuoBanTuJianPanel* OpenPage(int32_t heroId, bool guide) {
    // Returns null when the page did not open, and passes no close action.
    UiObject page = Open(PANEL_ID::HuoBanTuJianPanel);
    RunFrames(2);
    auto* shown = ui->GetPanelComponentById<HuoBanTuJianPanel>(PANEL_ID::HuoBanTuJianPanel);
    if (!shown) return nullptr;
    shown->Create(tables->staticHeroPool->GetStaticDataVo(heroId), nullptr, guide);
    RunFrames(2);
    return shown;
  }
  // The order is life, attack, physical and magical defence, matching attributes 10, 12, 14 and 18
  // of the rank row.
  static std::vector<std::string> Figures(const HuoBanTuJianPanel& page) {
    return {page.txtShengMing->text, page.txtGongJi->text, page.txtWuFang->text, page.txtFaFang->text};
  }
  // Keeps one entry for each cell, a missing one counting as hidden, so two results can be
  // compared place by place.
  static std::vector<bool> SkillsShown(const HuoBanTuJianPanel& page) {
    std::vector<bool> out;
    for (const auto& cell : page.heroSkillBodyCells) out.push_back(cell && cell->gameObject()->activeSelf());
    return out;
  }
};

TEST_P(HuoBanTuJianPanelTest, AHeroNotOwnedShowsTheSameMaximumWithZeroPercentAndNoDot) {
  MaxTables();
  // Multipliers of 1 leave the rank row unchanged: 12345 x 1 shows as "12345".
  AddHero(801, 3).weiJieUp = {AttributeVo(10, 1), AttributeVo(12, 1), AttributeVo(14, 1), AttributeVo(18, 1)};
  Start();
  HuoBanTuJianPanel* page = OpenPage(801, true);
  ASSERT_NE(page, nullptr);
  const std::vector<std::string> unowned = Figures(*page);
  // The rank row of the template's top rank (10) times its multipliers of 1.
  EXPECT_EQ(unowned, (std::vector<std::string>{"12345", "678", "90", "80"}));
  const std::vector<bool> skills = SkillsShown(*page);
  EXPECT_EQ(page->txtWanChengDu->text, "0%");
  EXPECT_FALSE(page->redpoint->activeSelf());
  EXPECT_EQ(page->tempVo->level, 10);
  EXPECT_EQ(page->tempVo->xing, HuoBanTuJianPanel::kMaxStar);
  // Owned at star 3, far from the preview's growth: had the page used the owned hero, the figures
  // or skills could differ from those recorded above.
  Own(801, 3);
  // The hero's single reward is also claimed, 1 of 1, which gives 100%. The dot comes from the
  // flag set by hand and not from that count.
  AddFirstGet(801, {AttributeVo(12, 1)});
  SetEntry(801, true);
  models->tuJianModel->tipDic[801] = true;
  // Ownership, codex entry and flag were changed after the page was drawn, so it is created again
  // to pick them up.
  page->Create(tables->staticHeroPool->GetStaticDataVo(801), nullptr, true);
  EXPECT_EQ(Figures(*page), unowned);
  EXPECT_EQ(SkillsShown(*page), skills);
  EXPECT_EQ(page->txtWanChengDu->text, "100%");
  EXPECT_TRUE(page->redpoint->activeSelf());
}

TEST_P(HuoBanTuJianPanelTest, ArtifactDeificationAndGuardianAtTheTableMaximaFromColourThree) {
  MaxTables();
  AddHero(811, 2);
  AddHero(812, 3);
  Start();
  struct Case {
    int32_t hero;
    int32_t shenqi, shenhua, shouhuxing;
  };
  // The two sides of the colour limit: 2 leaves all three at 0, and 3 takes the last level of each
  // table.
  for (const Case& c : {Case{811, 0, 0, 0}, Case{812, 30, 20, 12}}) {
    HuoBanTuJianPanel* page = OpenPage(c.hero, true);
    ASSERT_NE(page, nullptr);
    SCOPED_TRACE(c.hero);
    EXPECT_EQ(page->tempVo->shenqi, c.shenqi);
    EXPECT_EQ(page->tempVo->shenhua, c.shenhua);
    EXPECT_EQ(page->tempVo->shouhuxing, c.shouhuxing);
  }
}

TEST_P(HuoBanTuJianPanelTest, TheQuickGuideShowsOnlyOnPagesThatAskedForIt) {
  for (int32_t id : {821, 822, 823, 824, 825}) AddHero(id, 3);
  Start();
  HuoBanTuJianPanel* page = OpenPage(821, true);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->groupQuickGuide->activeSelf());
  auto& tips = models->tuJianModel->tipDic;
  // Inserted out of order on purpose of the check: the map sorts by key, so the buttons get 822,
  // 823 and 824, and 825 finds no place although it was set first.
  tips[825] = true, tips[822] = true, tips[824] = true, tips[823] = true;
  RespondCodex({});
  EXPECT_TRUE(page->groupQuickGuide->activeSelf());
  // Map order, three buttons.
  EXPECT_EQ(page->staticHeroVos, (std::vector<int32_t>{822, 823, 824}));
  // Created by another screen: no quick guide, collection and browse buttons, even after a
  // codex message and a later Create that asks for it.
  page->Create(tables->staticHeroPool->GetStaticDataVo(822), nullptr, false);
  RespondCodex({});
  // Once a page was created without the quick guide, a later true does not bring it back. The
  // flags are still set, so the group would appear here if the page forgot.
  page->Create(tables->staticHeroPool->GetStaticDataVo(822), nullptr, true);
  EXPECT_FALSE(page->groupQuickGuide->activeSelf());
  EXPECT_FALSE(page->btnShouJiDu->activeSelf());
  EXPECT_FALSE(page->btnLeft->activeSelf());
  EXPECT_FALSE(page->btnRight->activeSelf());
}

TEST_P(HuoBanTuJianPanelTest, LeftOnTheFirstShowsTheLastRightOnTheLastTheFirst) {
  for (int32_t id : {831, 832, 833}) AddHero(id, 3);
  // The browse order is the list's and not the order of ids, so the right button goes from 833
  // down to 832.
  HuoBanTuJianListPanel::nowList = {833, 832, 831};
  Start();
  HuoBanTuJianPanel* page = OpenPage(833, true);
  ASSERT_NE(page, nullptr);
  UiObject screen(page->gameObject());
  struct Step {
    const char* button;
    int32_t shown;
  };
  // From 833 in first place, left wraps to the last, 831, and right wraps back to 833. The last
  // two steps move to 832 and back inside the list.
  for (const Step& step : {Step{"btnLeft", 831}, Step{"btnRight", 833}, Step{"btnRight", 832}, Step{"btnLeft", 833}}) {
    ASSERT_TRUE(screen.Find(step.button).Click());
    EXPECT_EQ(page->staticHeroVo->id, step.shown) << step.button;
  }
  // A hero missing from the list: right gives the first, left the last.
  HuoBanTuJianListPanel::nowList = {832, 831};
  ASSERT_TRUE(screen.Find("btnRight").Click());
  EXPECT_EQ(page->staticHeroVo->id, 832);
}

TEST_P(HuoBanTuJianPanelTest, TheSheetGetsThePreviewHeroAndClosingRunsTheAction) {
  AddHero(841, 3);
  Start();
  HuoBanTuJianPanel* page = OpenPage(841, true);
  ASSERT_NE(page, nullptr);
  bool closed = false;
  // This second Create replaces the empty close action of OpenPage with one that can be observed.
  page->Create(tables->staticHeroPool->GetStaticDataVo(841), [&closed] { closed = true; }, true);
  ASSERT_TRUE(UiObject(page->gameObject()).Find("btnShuXing").Click());
  Shown(PANEL_ID::HeroTuJianShuXingPanel);
  // The record holds the star of the hero handed to the sheet. The hero is not owned, so kMaxStar
  // can come from the preview alone.
  EXPECT_EQ(Recorded().sheets, std::vector<int32_t>{HuoBanTuJianPanel::kMaxStar});
  ui->Destroy(PANEL_ID::HuoBanTuJianPanel);
  // The close action is checked after the closing tweens and two more frames, since Destroy does
  // not promise that it has run on return.
  RunUntilTweensEnd();
  RunFrames(2);
  EXPECT_TRUE(closed);
}

TEST_P(HuoBanTuJianPanelTest, TheReplacementCardsPageIsTheSameScreen) {
  AddHero(851, 2);
  Start();
  Open(PANEL_ID::HuoBanTuJianSimplePanel);
  RunFrames(2);
  // Looked up through the interface, which is enough to call Create; the cast below then proves
  // which class stands behind this panel id.
  auto* page = ui->GetPanelComponentById<IHeroAlbumTarget>(PANEL_ID::HuoBanTuJianSimplePanel);
  ASSERT_NE(page, nullptr);
  page->Create(tables->staticHeroPool->GetStaticDataVo(851), nullptr, false);
  auto* shown = dynamic_cast<HuoBanTuJianPanel*>(page);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->staticHeroVo->id, 851);
  // A null hero changes nothing.
  page->Create(nullptr, nullptr, false);
  EXPECT_EQ(shown->staticHeroVo->id, 851);
  EXPECT_TRUE(log->Contains("no hero row to show"));
}

INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianPanelTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
