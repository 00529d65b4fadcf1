// The skill strip and its cells: which icons show and where, their looks by record, rank and
// artifact grade, what a tap opens or tips, the redraw on hero updates and the page-0 strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/Opcodes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"
#include "ui/hero/skills/HeroSkillComponent.h"
#include "ui/hero/skills/HeroSkillInfoPanel.h"
#include "ui/hero/skills/HeroSkillsFixture.h"

namespace Veyrun::Testing {
namespace {

// The two icon colours the tests expect: white for a skill that can be used, black for one that is
// closed or not yet reached.
const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kBlack{0, 0, 0, 1};

// The strip has five fixed cells: 0 is the normal attack, 1 the active skill, 2 and 3 the passives
// and 4 the artifact. A cell without a skill is hidden and keeps its index, so tests can address
// cells by number whatever the hero has.
class HeroSkillComponentTest : public HeroSkillsTest {
 protected:
  // The strip gets a plain pointer, so the test has to hold the hero for as long as it uses the
  // strip.
  HeroSkillComponent* Strip(const std::shared_ptr<HeroVo>& hero) {
    HeroSkillComponent* strip = Build<HeroSkillComponent>(HeroSkillComponent::Describe());
    if (strip) strip->Create(hero.get());
    return strip;
  }
  static HeroSkillBodyCell* Cell(HeroSkillComponent* strip, size_t i) { return strip->heroSkillBodyCells[i].Get(); }
  // The cell's own flag, independent of whether its parents are active.
  static bool Shown(HeroSkillBodyCell* cell) { return cell->gameObject()->activeSelf(); }
  static float X(HeroSkillBodyCell* cell) { return cell->transform()->localPosition().x; }
};

TEST_F(HeroSkillComponentTest, OnlyTheSkillsTheHeroHasShowCentredFortyFourApart) {
  struct Case {
    int32_t templateId;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {kA, {true, true, true, false, true}},  // no second passive
      {kB, {true, true, true, true, true}},
  };
  Start();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateId);
    const int32_t base = c.templateId == kA ? 100 : 200;
    // Records for all four skills are given to both heroes, also 103 to the one without a second
    // passive. Its cell 3 stays hidden, so the template decides what shows, not the records.
    auto hero = Hero(index++, c.templateId, {Rec(base + 1, 1), Rec(base + 2, 1), Rec(base + 3, 1), Rec(base + 4, 1)});
    HeroSkillComponent* strip = Strip(hero);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->heroSkillBodyCells.size(), 5u);
    std::vector<float> xs;
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(Shown(Cell(strip, i)), c.shown[i]) << i;
      if (c.shown[i]) xs.push_back(X(Cell(strip, i)));
    }
    // Each cell is 100 wide: neighbours 144 apart, the row centred on the container.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 144) << i;
    // Equal distances and opposite ends together fix the whole row: four cells stand at −216, −72,
    // 72 and 216, five run from −288 to 288.
    EXPECT_FLOAT_EQ(xs.front() + xs.back(), 0);
    const int count = static_cast<int>(xs.size());
    // Only the shown cells count: 4 × 100 + 3 × 44 = 532 for four and 676 for five.
    EXPECT_EQ(strip->skillContainer.Get()->width, count * 100 + (count - 1) * 44);
  }
}

TEST_F(HeroSkillComponentTest, TheNormalAttackIsAlwaysAnOpenFirstLevel) {
  Start();
  // The records say level 5 and closed: the attack ignores them.
  auto hero = Hero(1, kA, {Rec(100, 5, false), Rec(101, 2)});
  HeroSkillComponent* strip = Strip(hero);
  ASSERT_NE(strip, nullptr);
  HeroSkillBodyCell* attack = Cell(strip, 0);
  // Checked before the fields are read, since the level record is optional and empty for a skill
  // the hero has no record of.
  ASSERT_TRUE(attack->skillLevelVo.has_value());
  EXPECT_EQ(attack->skillLevelVo->level, 1);
  EXPECT_TRUE(attack->skillLevelVo->open);
  EXPECT_EQ(attack->txtJie.Get()->text, "1");
  EXPECT_EQ(attack->imgIcon.Get()->color, kWhite);
  EXPECT_TRUE(attack->objSkill.Get()->activeSelf());
  EXPECT_FALSE(attack->objLock.Get()->activeSelf());
}

TEST_F(HeroSkillComponentTest, LooksFollowTheRecordAndTheArtifactRank) {
  struct Case {
    const char* name;
    int32_t level;
    bool open;
    size_t cell;
    bool lit, jieShown;
    std::string jie;
  };
  // Ranks 35 and 36 are the two sides of the artifact's limit. An open passive is lit at rank 10,
  // so the limit is the artifact's alone, and a closed skill stays dark even at rank 60.
  const Case cases[] = {
      {"artifact below rank 36", 35, true, 4, false, false, "史诗3阶"},
      {"artifact from rank 36", 36, true, 4, true, true, "史诗3阶"},
      {"closed artifact", 60, false, 4, false, false, "史诗3阶"},
      {"open passive", 10, true, 2, true, false, "2"},
      {"closed passive", 60, false, 2, false, false, "2"},
  };
  Start();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hero = Hero(index++, kA, {Rec(101, 1), Rec(102, 2, c.open), Rec(104, 1, c.open)}, c.level);
    HeroSkillComponent* strip = Strip(hero);
    ASSERT_NE(strip, nullptr);
    HeroSkillBodyCell* cell = Cell(strip, c.cell);
    EXPECT_EQ(cell->imgIcon.Get()->color, c.lit ? kWhite : kBlack);
    // The text is written even where its label is hidden, so it is compared in each case and the
    // visibility is checked on its own. The passives' level is never shown.
    EXPECT_EQ(cell->txtJie.Get()->text, c.jie);
    EXPECT_EQ(cell->txtJie.Get()->gameObject()->activeSelf(), c.jieShown);
  }
}

TEST_F(HeroSkillComponentTest, ATapWithoutARecordTipsByKindAndOpensNothing) {
  struct Case {
    const char* name;
    int32_t skillId, kind;
    bool redrawnWithoutRecord;  // drawn once with the record, then without
    std::vector<std::string> tips;
  };
  // The tip depends on the kind passed to the cell, not on the skill: 104 gives one text as kind 2
  // and another as kind 4. Passive and active skills stay silent.
  const Case cases[] = {
      {"artifact", 104, 2, false, {"该伙伴没有此技能。"}},
      {"artifact named as kind 4", 104, 4, false, {"该伙伴没有神器技能。"}},
      {"passive", 102, 1, false, {}},
      {"active", 101, 0, false, {}},
      {"artifact that lost its record", 104, 2, true, {"该伙伴没有此技能。"}},
      {"active that lost its record", 101, 0, true, {}},
  };
  Start();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hero = Hero(index++, kA, {Rec(100, 1)});
    HeroSkillBodyCell* cell = Build<HeroSkillBodyCell>(HeroSkillBodyCell::Describe());
    ASSERT_NE(cell, nullptr);
    // Cells are drawn again on updates, so a skill row left from the first draw could make the tap
    // open a panel for a skill the hero no longer has. Removing the record between two draws
    // brings this about.
    if (c.redrawnWithoutRecord) {
      hero->skills.push_back(Rec(c.skillId, 1));
      cell->Create(hero.get(), c.skillId, c.kind);
      ASSERT_NE(cell->staticSkillVo, nullptr);
      hero->skills.pop_back();
    }
    cell->Create(hero.get(), c.skillId, c.kind);
    EXPECT_EQ(cell->staticSkillVo, nullptr) << "no row kept from an earlier draw";
    EXPECT_TRUE(cell->objLock.Get()->activeSelf());
    const size_t before = Tips().size();
    ASSERT_TRUE(UiObject(cell->gameObject()).Click());
    // Gives a panel or a late tip time to appear, so that the checks for nothing mean something.
    RunFrames(10);
    const std::vector<std::string> tips = Tips();
    // Compares all tips added since the tap, so an extra one fails as well as a missing one.
    EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(before), tips.end()), c.tips);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroSkillInfoPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroShenQiSkillInfoPanel));
  }
}

TEST_F(HeroSkillComponentTest, ATapOpensTheSkillInfoWithItsRecordOrTheArtifactScreen) {
  Start();
  auto hero = Hero(1, kA, {Rec(101, 2), Rec(102, 3), Rec(104, 1)});
  HeroSkillComponent* strip = Strip(hero);
  ASSERT_NE(strip, nullptr);
  struct Case {
    size_t cell;
    int32_t kind, level;
  };
  // The hero has no record for the normal attack, yet cell 0 passes level 1 on to the panel; the
  // other two pass the levels of their records, 2 and 3.
  for (const Case& c : {Case{0, 3, 1}, Case{1, 0, 2}, Case{2, 1, 3}}) {
    SCOPED_TRACE(c.cell);
    ASSERT_TRUE(UiObject(Cell(strip, c.cell)->gameObject()).Click());
    auto* info = OpenPanel<HeroSkillInfoPanel>(PANEL_ID::HeroSkillInfoPanel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->heroVo.Get(), hero.get());
    EXPECT_EQ(info->skillType, c.kind);
    ASSERT_TRUE(info->skillLevelVo.has_value());
    EXPECT_EQ(info->skillLevelVo->level, c.level);
    // The same row, not just an equal one: the panel takes over what the cell found when it was
    // drawn.
    EXPECT_EQ(info->staticSkillVo, Cell(strip, c.cell)->staticSkillVo);
    ui->DestroyInt(PANEL_ID::HeroSkillInfoPanel);
    // Lets the closed panel go, so that the next tap is judged by a panel it opened itself.
    RunFrames(60);
  }
  ASSERT_TRUE(UiObject(Cell(strip, 4)->gameObject()).Click());
  auto* artifact = OpenPanel<HeroShenQiSkillInfoPanel>(PANEL_ID::HeroShenQiSkillInfoPanel);
  ASSERT_NE(artifact, nullptr);
  EXPECT_EQ(artifact->heroVo, hero.get());
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroSkillInfoPanel));
}

TEST_F(HeroSkillComponentTest, ASkillWithoutRowsIsHiddenAndLoggedWithTheHeroAndSkill) {
  Start();
  auto hero = Hero(42, kBroken, {Rec(777, 1)});
  // Created after the start and the hero, so the lines it holds come from drawing the strip.
  Engine::LogRecorder log;
  HeroSkillComponent* strip = Strip(hero);
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(Shown(Cell(strip, 1)));
  // The message names the hero's index, template and skill, enough to find the broken table row
  // from a log.
  EXPECT_TRUE(log.Contains("hero 42 (template 113) has skill 777"));
  // Only the normal attack takes a place, at the centre.
  EXPECT_TRUE(Shown(Cell(strip, 0)));
  // A hidden cell leaves no gap: with one cell left, the row is centred on it.
  EXPECT_FLOAT_EQ(X(Cell(strip, 0)), 0);
}

TEST_F(HeroSkillComponentTest, HeroUpdatesRedrawWhileShownAndTheDotFollowsTheArtifactTip) {
  Start();
  auto hero = Hero(1, kA, {Rec(101, 1)});
  HeroSkillComponent* strip = Strip(hero);
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->redpoint.Get()->activeSelf());
  hero->shenqiTip = true;
  // Changing the flag alone draws nothing; the strip reads the hero again when the update event
  // arrives.
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_TRUE(strip->redpoint.Get()->activeSelf());

  hero->skills = {Rec(101, 3)};
  strip->gameObject()->SetActive(false);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Cell(strip, 1)->txtJie.Get()->text, "1") << "hidden: no redraw";
  strip->gameObject()->SetActive(true);
  // Raised a second time because the event that came while the strip was hidden drew nothing. The
  // record now shows as level 3.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Cell(strip, 1)->txtJie.Get()->text, "3");
  // Recorded from the strip's own output: it only detects change; the values are pinned above.
  ExpectDump(UiObject(strip->gameObject()), "hero/HeroSkillComponent-four-skills.txt");
}

TEST_F(HeroSkillComponentTest, TheAttributesPageDrawsItsStripWithTheHero) {
  Start();
  // This template has all five skills, so each cell must show and an incomplete strip on the page
  // cannot pass unnoticed.
  auto hero = Hero(1, kB, {Rec(201, 1), Rec(202, 1), Rec(203, 1), Rec(204, 1)});
  HeroShuXingComponent* page = Build<HeroShuXingComponent>(HeroShuXingComponent::Describe());
  ASSERT_NE(page, nullptr);
  page->Create(hero.get());
  HeroSkillComponent* strip = page->skillComponent.Get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->heroVo.Get(), hero.get());
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(Shown(Cell(strip, i))) << i;
}

}  // namespace
}  // namespace Veyrun::Testing
