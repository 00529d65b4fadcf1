// The drop-rate preview: five sections stacked from SS down to C, each with its caption, total
// and grid of heroes, built with synchronous and asynchronous asset loads.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/BoxShowPanel.h"
#include "features/recruit/HeroScreensFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// The parameter is the asynchronous-load flag handed to Start, so each test must give the same
// result for both ways of loading.
class BoxShowPanelTest : public HeroScreensTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HeroScreensTest::SetUp();
    // The heroes' own quality cycles from 1 to 4 (501 % 4 + 1 = 2) and mostly disagrees with the
    // grades below, so a section built from the hero instead of its row would show up as wrong.
    for (int32_t id = 501; id <= 511; ++id) AddHero(id, (id % 4) + 1, 0, 1);
    AddBoxShow(5, 501, "0.5%");
    for (int32_t id : {502, 503, 504, 505, 506}) AddBoxShow(4, id, "4%");
    AddBoxShow(3, 507, "1.5%");
    AddBoxShow(3, 508, "2.3%");
    // Grade 2 has no rows. Grade 1: a rate without "%", one that is no number, one too large to
    // be a finite number.
    AddBoxShow(1, 509, "2");
    // This rate and the next add nothing to the total, which stays 2.0%, but their heroes still
    // take cells: three rows give two lines, 232 high.
    AddBoxShow(1, 510, "abc%");
    AddBoxShow(1, 511, "1e999%");
  }

  UiObject OpenPreview() {
    Start(GetParam());
    UiObject screen = Open(PANEL_ID::BoxShowPanel);
    // The result of the wait is dropped here, so a test asserts Stacked() itself before it reads
    // any section.
    RunUntil([&] { return Stacked(); });
    return screen;
  }
  BoxShowPanel* Panel() { return ui->GetPanelComponentById<BoxShowPanel>(PANEL_ID::BoxShowPanel); }
  // The panel can exist before its sections do; a container height above 0 marks the stacking as
  // done.
  bool Stacked() {
    BoxShowPanel* panel = Panel();
    return panel && panel->container && panel->container->height > 0;
  }
  // Looks a section up by grade, not by position in bars, and skips empty references; null means
  // that no section has the grade.
  BoxShowBar* Section(int32_t grade) {
    for (const auto& ref : Panel()->bars)
      if (ref && ref->color == grade) return ref.Get();
    return nullptr;
  }
  UiObject SectionObject(int32_t grade) {
    BoxShowBar* bar = Section(grade);
    return UiObject(bar ? bar->gameObject() : nullptr);
  }
};

TEST_P(BoxShowPanelTest, SectionsStackFromSSDownToCEachUnderThePrevious) {
  UiObject screen = OpenPreview();
  ASSERT_TRUE(Stacked());
  ASSERT_EQ(Panel()->bars.size(), 5u);
  struct Case {
    int32_t grade;
    // Each y is the previous one less that section's head and grid: 0 - 196 = -196, then -196 -
    // 428 = -624, -624 - 196 = -820 and -820 - 80 = -900.
    float y;         // the sections' heights above it, summed
    int gridHeight;  // ⌈rows / 2⌉ × 116
    // The rows' rates added up, with one decimal: 5 × 4 gives 20.0% and 1.5 + 2.3 gives 3.8%. An
    // empty grade still shows 0.0%.
    const char* sum;
    const char* caption;
    const char* letter;
    const char* background;
  };
  // Heads are 80 high: SS 80 + 116, S 80 + 348, A 80 + 116, B 80 + 0, C 80 + 232.
  const Case cases[] = {
      {5, 0, 116, "0.5%", "总体SS抽取概率", "ss", "zhaohuangailv (6)"},
      {4, -196, 348, "20.0%", "总体S抽取概率", "s", "zhaohuangailv (5)"},
      {3, -624, 116, "3.8%", "总体A抽取概率", "a", "zhaohuangailv (2)"},
      {2, -820, 0, "0.0%", "总体B抽取概率", "b", "zhaohuangailv (4)"},
      {1, -900, 232, "2.0%", "总体C抽取概率", "c", "zhaohuangailv (3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    BoxShowBar* bar = Section(c.grade);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, c.y);
    EXPECT_EQ(bar->container->height, c.gridHeight);
    EXPECT_EQ(bar->widThis->height, 80 + c.gridHeight);
    EXPECT_EQ(bar->bg->height, 80 + c.gridHeight);
    UiObject section = SectionObject(c.grade);
    EXPECT_EQ(section.Find("container0/txtContainer/txtSum").Text(), c.sum);
    EXPECT_EQ(section.Find("container0/txtContainer/txtDesc").Text(), c.caption);
    EXPECT_EQ(section.Find("container0/imgColor").SpriteName(), c.letter);
    EXPECT_EQ(section.Find("container0/txtContainer/imgBgCol").SpriteName(), c.background);
  }
  // C starts 900 down and is 80 + 232 high, which makes 1212.
  EXPECT_EQ(Panel()->container->height, 1212);
  EXPECT_TRUE(log->Contains("rate \"abc%\" of hero 510 in grade 1"));
  EXPECT_TRUE(log->Contains("rate \"1e999%\" of hero 511 in grade 1"));
  const Engine::Color black{0, 0, 0, 1};
  EXPECT_EQ(Section(5)->txtDesc->color, black) << "the rarity colours stop at grade 4";
  // A dump taken while tweens still run would depend on the frame it was taken in.
  RunUntilTweensEnd();
  // Recorded from the screen's own output: it only detects change; the values above are pinned.
  ExpectDump(screen.Find("container"), "features/recruit/BoxShowSections.txt");
}

TEST_P(BoxShowPanelTest, CellsSitInTwoColumnsWithTheirRowsRates) {
  OpenPreview();
  ASSERT_TRUE(Stacked());
  BoxShowBar* bar = Section(4);
  ASSERT_NE(bar, nullptr);
  Engine::Transform* grid = bar->container->transform();
  ASSERT_EQ(grid->childCount(), 5);
  // Cell i stands at x = (i % 2) × 275 and y = -(i / 2) × 110, so cell 3 is at (275, -110).
  const Engine::Vector3 places[] = {{0, 0, 0}, {275, 0, 0}, {0, -110, 0}, {275, -110, 0}, {0, -220, 0}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Engine::Transform* cell = grid->GetChild(i);
    EXPECT_EQ(cell->localPosition(), places[i]);
    UiObject object(cell->gameObject());
    EXPECT_EQ(object.Find("txtRate").Text(), "4%") << "the rate as written";
    // Cell i belongs to hero 502 + i, so the cells must keep the order in which the rows were
    // added.
    EXPECT_EQ(object.Find("imgName").Text(), "英雄" + std::to_string(502 + i));
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, BoxShowPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
