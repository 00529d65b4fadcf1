// The hero viewer (306) and the strategy guide (8): numbers, rank and stars of the viewed record,
// the attribute list it leads to, and the guide's same look from the codex and the hero page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/info/HeroChaKanPanel.h"
#include "ui/hero/info/HeroGongLvePanel.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "platform/ui/Widget.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"
#include "ui/hero/skills/HeroSkillComponent.h"
#include "ui/hero/skills/HeroSkillsFixture.h"

namespace Veyrun::Testing {
namespace {

// Checks the hero viewer with records built outside the player's model, and the strategy guide
// with heroes from it. The attribute list is replaced by a recording screen that writes the heroes
// it is given into the shared Sheets() list, which SetUp empties because it is static and outlives
// a test. The guide is opened once from a hero and once from a table row, and the two screens are
// compared as text dumps.
std::vector<HeroVo*>& Sheets() {
  static std::vector<HeroVo*> sheets;
  return sheets;
}

// Stands in for the attribute list and keeps the pointer it is given, so a test can compare the
// record itself rather than its text. Calls with a battle type other than 0 are not recorded.
class RecordingSheet final : public HeroShuXingPanelBase {
 public:
  void Create(HeroVo* hero, int32_t battleType) override {
    if (battleType == 0) Sheets().push_back(hero);
  }
};

class HeroChaKanPanelTest : public HeroSkillsTest {
 protected:
  void SetUp() override {
    HeroSkillsTest::SetUp();
    Sheets().clear();
    // Registered under the real panel id, so the viewer's button opens the recorder.
    AddScreen(PANEL_ID::HeroShuXingPanel, ScreenBuilder<RecordingSheet>({.name = "HeroShuXingPanel",
                                                                         .intPanelId = PANEL_ID::HeroShuXingPanel,
                                                                         .useDestroyTween = false}));
  }
  // Null when the screen or its component is absent. The panel is handed a raw pointer, so the
  // test must hold the hero while the screen is in use.
  HeroChaKanPanel* Viewer(HeroVo* hero) {
    viewer = Open(PANEL_ID::HeroChaKanPanel);
    auto* panel = viewer ? viewer.get()->GetComponent<HeroChaKanPanel>() : nullptr;
    if (panel) panel->Create(hero);
    RunFrames(2);
    return panel;
  }
  // Another player's hero: not in the model.
  static std::shared_ptr<HeroVo> Theirs(std::vector<AttributeVo> atts, int32_t xing = 21) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = 7001, hero->templateId = HeroSkillsTest::kB, hero->level = 67, hero->xing = xing;
    hero->zhanli = 1234567;
    hero->atts = std::move(atts);
    return hero;
  }
  UiObject viewer;
};

TEST_F(HeroChaKanPanelTest, NumbersRankAndStarsOfTheViewedRecord) {
  Start();
  // Large numbers are cut, not rounded: 543210 / 10000 gives 54万 and 999999999 / 100000000 gives
  // 9亿, while 98765.9 is still written out as 98765. Attribute 10 is listed twice and the first
  // entry wins, since the second would show 1.
  auto hero = Theirs({{10, 543210}, {12, 999999999}, {14, 98765.9}, {18, 5}, {10, 1}});
  HeroChaKanPanel* panel = Viewer(hero.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtShengMing.Get()->text, "54万");
  EXPECT_EQ(panel->txtGongJi.Get()->text, "9亿");
  EXPECT_EQ(panel->txtWuFang.Get()->text, "98765");
  EXPECT_EQ(panel->txtFaFang.Get()->text, "5");
  EXPECT_EQ(panel->txtZhanLi.Get()->text, "123万");
  EXPECT_EQ(panel->txtJuLi.Get()->text, "350");
  EXPECT_EQ(panel->txtSuDu.Get()->text, "120");
  // Rank 67: tier 4, step 7.
  EXPECT_EQ(panel->txtWeiJie.Get()->text, "史诗7阶");
  EXPECT_EQ(panel->txtWeiJieLevel.Get()->text, "7");
  EXPECT_EQ(panel->imgWeiJie.Get()->spriteName, "WEIJIE_04");
  // Star level 21 is seven stars: two red, then three gold.
  ASSERT_EQ(panel->imgStars.size(), 5u);
  const std::vector<std::string> stars = {"TY_xinghong", "TY_xinghong", "TY_xingjin", "TY_xingjin", "TY_xingjin"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel->imgStars[i].Get()->spriteName, stars[i]) << i;
  HeroSkillComponent* strip = panel->skillComponent.Get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->heroVo.Get(), hero.get());
  EXPECT_TRUE(strip->heroSkillBodyCells[0].Get()->gameObject()->activeSelf());
}

TEST_F(HeroChaKanPanelTest, AMissingAttributeLeavesItsLabelEmptyAndIsLogged) {
  Start();
  auto hero = Theirs({{10, 100}, {12, 200}, {18, 400}});
  // Must exist before the viewer is created, so that it catches the message about the missing
  // attribute.
  Engine::LogRecorder log;
  HeroChaKanPanel* panel = Viewer(hero.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtWuFang.Get()->text, "");
  EXPECT_EQ(panel->txtShengMing.Get()->text, "100");
  EXPECT_TRUE(log.Contains("hero 7001 has no attribute 14"));
}

TEST_F(HeroChaKanPanelTest, TheAttributeListShowsTheViewedHero) {
  Start();
  // With this hero in the model, a list that took its hero from there would record a different
  // pointer.
  Hero(1, kA, {});  // one of the player's own
  auto hero = Theirs({{10, 1}, {12, 1}, {14, 1}, {18, 1}});
  HeroChaKanPanel* panel = Viewer(hero.get());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->btnShuXing.Get()).Click());
  ASSERT_TRUE(RunUntil([] { return !Sheets().empty(); }));
  EXPECT_EQ(Sheets(), std::vector<HeroVo*>{hero.get()});
}

TEST_F(HeroChaKanPanelTest, TheGuideLooksTheSameFromTheCodexAndTheHeroPage) {
  Start();
  auto hero = Hero(1, kA, {});
  UiObject fromPage = Open(PANEL_ID::HeroGongLvePanel);
  ASSERT_TRUE(fromPage);
  auto* page = fromPage.get()->GetComponent<HeroGongLvePanel>();
  page->Create(hero.get());
  RunFrames(5);
  // Copied out before the screen is closed, to compare with the second one.
  const std::string pageDump = fromPage.Dump();
  EXPECT_EQ(page->heroVo.Get(), hero.get());
  EXPECT_EQ(page->myScroller.Get()->bars.size(), 0u);
  ui->DestroyInt(PANEL_ID::HeroGongLvePanel);
  RunFrames(60);

  UiObject fromCodex = Open(PANEL_ID::HeroGongLvePanel);
  ASSERT_TRUE(fromCodex);
  auto* codex = fromCodex.get()->GetComponent<HeroGongLvePanel>();
  // The codex passes the table row of the same template and no hero record: heroVo stays null, yet
  // the dump must match character for character.
  codex->Create(tables->staticHeroPool->GetStaticDataVo(kA));
  RunFrames(5);
  EXPECT_EQ(codex->heroVo.Get(), nullptr);
  EXPECT_EQ(fromCodex.Dump(), pageDump);
  EXPECT_EQ(codex->heroStaticInfoComponent.Get()->txtName.Get()->text, "英雄111");
  EXPECT_FALSE(codex->ifSart) << "never marked as started";
}

TEST_F(HeroChaKanPanelTest, TheAttributesPageOpensTheRealGuideWithItsHero) {
  Start();
  auto hero = Hero(1, kA, {});
  HeroShuXingComponent* page = Build<HeroShuXingComponent>(HeroShuXingComponent::Describe());
  ASSERT_NE(page, nullptr);
  page->Create(hero.get());
  ASSERT_TRUE(UiObject(page->btnGongLve.Get()).Click());
  auto* guide = OpenPanel<HeroGongLvePanel>(PANEL_ID::HeroGongLvePanel);
  ASSERT_NE(guide, nullptr);
  // Polled, because the hero may be handed over after the guide is already open.
  EXPECT_TRUE(RunUntil([guide, &hero] { return guide->heroVo.Get() == hero.get(); }));
}

}  // namespace
}  // namespace Veyrun::Testing
