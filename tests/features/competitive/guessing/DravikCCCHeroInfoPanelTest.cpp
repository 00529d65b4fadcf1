// The hero information: a template fully grown by its grade, and its skill cells centred.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/guessing/DravikCCCFixture.h"
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"

namespace Veyrun::Testing {
namespace {

// Opens the hero panel on templates built by hand and checks the hero it derives, its skill row
// and its biography button. SetUp adds level rows to three tables; the highest level of each, 30,
// 12 and 7, is what the grade test expects back. Show starts the client on first use, opens the
// panel, hands it the template and runs two frames before the caller reads anything. The looping
// tests destroy the panel at the end of a case, because the next case opens the same id.
class DravikCCCHeroInfoPanelTest : public DravikCCCTest {
 protected:
  void SetUp() override {
    DravikCCCTest::SetUp();
    for (int level : {1, 2, 30}) {
      StaticHeroShenQiUpVo artifact;
      artifact.level = level;
      tables->staticHeroShenQiUpPool->datapool.push_back(artifact);
    }
    for (int level : {1, 12}) {
      StaticShenHuaVo deification;
      deification.level = level;
      tables->staticShenHuaPool->datapool.push_back(deification);
    }
    for (int level : {1, 7}) {
      StaticHeroShouHuXingLevelVo guardian;
      guardian.level = level;
      tables->staticHeroShouHuXingLevelPool->datapool.push_back(guardian);
    }
  }
  DravikCCCHeroInfoPanel* Show(const StaticHeroVo& hero) {
    // Looping tests call this several times, so the client starts only while ui is still null.
    if (!ui) Start();
    Engine::GameObject* go = OpenAsync(PANEL_ID::DravikCCCHeroInfoPanel);
    // A panel that failed to open comes back as null, which the caller's ASSERT_NE reports instead
    // of a crash here.
    auto* panel = go ? go->GetComponent<DravikCCCHeroInfoPanel>() : nullptr;
    if (panel) panel->Create(hero);
    RunFrames(2);
    return panel;
  }
  // A passive or artifact id of 0 means that the template lacks that skill; the other two skills
  // are always set.
  static StaticHeroVo Template(int32_t color, int32_t beiDong1, int32_t beiDong2, int32_t shenQi) {
    StaticHeroVo hero;
    hero.id = 301, hero.name = "英雄", hero.color = color, hero.maxLevel = 140;
    hero.skillIdPuGong = 1001, hero.skillIdZhuDong = 1002;
    hero.skillIdBeiDong1 = beiDong1, hero.skillIdBeiDong2 = beiDong2, hero.skillIdShenQi = shenQi;
    return hero;
  }
};

TEST_F(DravikCCCHeroInfoPanelTest, TheGradeDecidesArtifactDeificationAndGuardianLevels) {
  struct Case {
    int32_t color;
    int32_t shenqi, shenhua, shouhuxing;
  };
  // Grade 2 gets none of the three. Grade 3 gets the highest level in each table, for example 30
  // out of 1, 2 and 30.
  for (const Case& c : {Case{2, 0, 0, 0}, Case{3, 30, 12, 7}}) {
    SCOPED_TRACE(c.color);
    DravikCCCHeroInfoPanel* panel = Show(Template(c.color, 1003, 1004, 1005));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->heroVo->shenqi, c.shenqi);
    EXPECT_EQ(panel->heroVo->shenhua, c.shenhua);
    EXPECT_EQ(panel->heroVo->shouhuxing, c.shouhuxing);
    // Always fully grown, whatever the fighter had.
    EXPECT_EQ(panel->heroVo->xing, 50);
    // The level comes from the template's maxLevel of 140.
    EXPECT_EQ(panel->heroVo->level, 140);
    EXPECT_EQ(panel->heroVo->templateId, 301);
    ui->DestroyInt(PANEL_ID::DravikCCCHeroInfoPanel);
    RunFrames(40);
  }
}

TEST_F(DravikCCCHeroInfoPanelTest, OnlySkillsTheTemplateHasAreShownInACentredRow) {
  struct Case {
    const char* name;
    int32_t beiDong1, beiDong2, shenQi;
    std::vector<int> shown;
  };
  // The numbers in shown are cell indices: 2 and 3 belong to the passives, 4 to the artifact.
  // Without the second passive cell 3 goes dark and the artifact stays in cell 4; it does not move
  // up an index.
  const Case cases[] = {
      {"all five", 1003, 1004, 1005, {0, 1, 2, 3, 4}},
      {"no second passive", 1003, 0, 1005, {0, 1, 2, 4}},
      {"no passives and no artifact", 0, 0, 0, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DravikCCCHeroInfoPanel* panel = Show(Template(3, c.beiDong1, c.beiDong2, c.shenQi));
    ASSERT_NE(panel, nullptr);
    UiObject info(panel->gameObject());
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
      EXPECT_EQ(info.Find("skillContainer/skill" + std::to_string(i)).Active(), expected) << i;
      // Only visible cells count towards the row, so hidden ones are left out of the positions.
      if (expected) xs.push_back(panel->heroSkillBodyCells[i].Get()->gameObject()->transform()->localPosition().x);
    }
    // Has to hold before front and back are read, as both are undefined on an empty vector.
    ASSERT_EQ(xs.size(), c.shown.size());
    // In a row centred on x 0 the first and last cells are mirror images. This checks the two
    // ends, not the spacing between them.
    EXPECT_FLOAT_EQ(xs.front(), -xs.back());
    ui->DestroyInt(PANEL_ID::DravikCCCHeroInfoPanel);
    RunFrames(40);
  }
}

TEST_F(DravikCCCHeroInfoPanelTest, TheBiographyButtonOpensTheHerosBiography) {
  // A bare screen under the biography's id is enough, since only its opening is checked.
  AddScreen(PANEL_ID::HeroZhuanJiPanel, ScreenBuilder({.name = "HeroZhuanJiPanel", .intPanelId = PANEL_ID::HeroZhuanJiPanel}));
  const StaticHeroVo hero = Template(3, 0, 0, 0);
  // Show hands the hero straight to the panel, so the pool has to be given the same template
  // separately.
  tables->staticHeroPool->datapool.push_back(hero);
  DravikCCCHeroInfoPanel* panel = Show(hero);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->gameObject()).Find("btnZhuanJi").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::HeroZhuanJiPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
