// The limited recruitment's target change: candidates five to a row with hidden trailing cells,
// the race and class filters, the featured card when it already is the target, and a confirmed
// change sent with the hero's id.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/XianDingZhaoMuChangePanel.h"
#include "features/recruit/XianDingZhaoMuFixture.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using Grid = std::vector<std::vector<int32_t>>;

// Opens the change panel over a known candidate list and reads back what it shows: Rows turns the
// grid into hero ids and Question returns the pending confirmation, so the tests compare plain
// numbers and text.
class XianDingZhaoMuChangePanelTest : public XianDingZhaoMuTest {
 protected:
  void SetUp() override {
    XianDingZhaoMuTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::XianDingZhaoMuChangePanel));
    UsePrefab(XianDingZhaoMuChangeBar::kPrefabPath);
    // Seven candidates 601..607: race id % 2, class id % 3 + 1; a zero and 999 (no row) skipped.
    for (int32_t id = 601; id <= 607; ++id) {
      StaticHeroVo row;
      row.id = id, row.zhongzu = id % 2, row.duty = id % 3 + 1, row.icon = "h" + std::to_string(id);
      row.name = "英雄" + std::to_string(id), row.color = 3;
      tables->staticHeroPool->datapool.push_back(row);
    }
    // The zero and 999 sit between real ids, so a skipped entry that left a gap would shift the
    // expected grid. Only the first event's table changes; the second has a pool of its own.
    tables->staticXianDingZhaoMuPool->datapool[0].lishiId = {601, 602, 0, 603, 604, 999, 605, 606, 607};
  }
  XianDingZhaoMuChangePanel* Panel() const {
    return ui->GetPanelComponentById<XianDingZhaoMuChangePanel>(PANEL_ID::XianDingZhaoMuChangePanel);
  }
  // The change panel is opened directly, without the event panel before it, so nowModel is set by
  // hand to the first event's model. The grid may need more than these three frames, so tests that
  // read it wait with RunUntil.
  UiObject OpenChange() {
    XianDingZhaoMuPanel::nowModel = models->xianDingZhaoMuModel.get();
    UiObject screen = Open(PANEL_ID::XianDingZhaoMuChangePanel);
    RunFrames(3);
    return screen;
  }
  // Yields five numbers per bar, with 0 for a cell that is missing, hidden or without a hero. With
  // the panel closed the result is empty, so it can be polled while the screen loads.
  Grid Rows() const {
    Grid rows;
    XianDingZhaoMuChangePanel* panel = Panel();
    if (!panel || !panel->scrollView) return rows;
    for (const auto& ref : panel->scrollView->bars) {
      auto* bar = dynamic_cast<XianDingZhaoMuChangeBar*>(ref.Get());
      if (!bar) continue;
      std::vector<int32_t> row;
      // activeSelf is checked as well as the hero, so a hidden cell counts as 0 even if it still
      // holds the hero of an earlier filter.
      for (auto* cell : {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get()})
        row.push_back(cell && cell->gameObject()->activeSelf() && cell->staticHeroVo ? cell->staticHeroVo->id : 0);
      rows.push_back(row);
    }
    return rows;
  }
  TestConfirmPanel* Question() const {
    return ui->nowConfirmPanel ? dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get()) : nullptr;
  }
};

TEST_F(XianDingZhaoMuChangePanelTest, SevenCandidatesFillOneRowAndTwoCellsOfTheNext) {
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 2; }));
  EXPECT_EQ(Rows(), (Grid{{601, 602, 603, 604, 605}, {606, 607, 0, 0, 0}}));
  // The id without a row must be reported in the log, not merely dropped.
  EXPECT_TRUE(log->Contains("999"));
  RunUntilTweensEnd();
  // Recorded from the screen's own output: it only detects change; the rows above are pinned.
  ExpectDump(UiObject(Panel()->scrollView->gameObject()), "features/recruit/XianDingZhaoMuChangeGrid.txt");
}

TEST_F(XianDingZhaoMuChangePanelTest, TheSameClassTappedAgainAndAllListEveryCandidate) {
  Start();
  UiObject screen = OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 2; }));
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn0").Click());  // class 1: 603, 606 (id % 3 == 0)
  RunFrames(3);
  EXPECT_EQ(Rows(), (Grid{{603, 606, 0, 0, 0}}));
  EXPECT_FALSE(Panel()->checkAll->Selected());
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn0").Click());
  RunFrames(3);
  // -1 means no class filter; a second tap on the chosen class returns to it.
  EXPECT_EQ(Panel()->nowZhiYe, -1);
  EXPECT_EQ(Rows(), (Grid{{601, 602, 603, 604, 605}, {606, 607, 0, 0, 0}}));
  // Race and class narrow together: odd ids leave 601, 603, 605 and 607, class 3 needs id % 3 ==
  // 2, which is 602 and 605, and only 605 meets both. Class buttons count from class 1, so btn2 is
  // class 3, whereas race btn1 is race 1.
  ASSERT_TRUE(screen.Find("selectGroupZhongZu/btn1").Click());  // race 1: 601, 603, 605, 607
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn2").Click());    // and class 3: 605
  RunFrames(3);
  EXPECT_EQ(Rows(), (Grid{{605, 0, 0, 0, 0}}));
  // Must drop both filters at once: clearing only the race would leave 602 and 605, and clearing
  // only the class would leave the four odd ids.
  ASSERT_TRUE(screen.Find("checkAll").Click());
  RunFrames(3);
  EXPECT_EQ(Rows(), (Grid{{601, 602, 603, 604, 605}, {606, 607, 0, 0, 0}}));
}

// Walks both outcomes: choosing the current target ends in a tip, with neither question nor
// request, while choosing another hero asks first and sends only after OK.
TEST_F(XianDingZhaoMuChangePanelTest, TheFeaturedCardAsTargetNeedsNoChangeAndACellChangeIsConfirmedAndSent) {
  Start();
  models->xianDingZhaoMuModel->nowHeroId = kHero;  // the featured hero
  UiObject screen = OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 2; }));
  EXPECT_EQ(screen.Find("btnNowHero/txtName").Text(), "英雄301");
  ASSERT_TRUE(screen.Find("btnNowHero").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前无需更换"});
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(EventSends().empty());
  auto* bar = dynamic_cast<XianDingZhaoMuChangeBar*>(Panel()->scrollView->bars[1].Get());
  ASSERT_NE(bar, nullptr);
  // Cell 1 of the second bar is candidate 5 + 1 = 6 counted from zero, hence 607. The handler is
  // called directly with the cell's own object.
  bar->cell1.Get()->BtnClick(bar->cell1.Get()->gameObject());  // 607
  RunFrames(3);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->request.desc, "招募目标即将更换为英雄607，是否确认？");
  EXPECT_TRUE(EventSends().empty());
  ui->PressConfirmOK();
  RunFrames(3);
  // The triple is pktId, operate and id, as EventSends decodes them. This test feeds in no server
  // answer before it expects the success tip and the closing.
  EXPECT_EQ(EventSends(), (std::vector<std::vector<int32_t>>{{61, 2, 607}}));
  EXPECT_EQ(Tips().back(), "更换成功");
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::XianDingZhaoMuChangePanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Static because the screens are built from prefabs and hold no link to the test; SetUp must empty
// it, or entries from an earlier test in the same process would remain.
struct SkillPages {
  std::vector<std::vector<int32_t>> skills;  // hero (0 none), skill id, level, open, type
  std::vector<int32_t> artifacts;            // the hero record's template id
  static SkillPages& Get() {
    static SkillPages pages;
    return pages;
  }
};

class FixtureSkillInfo final : public HeroSkillInfoPanelBase {
 public:
  void Create(HeroVo* hero, const SkillLevelVo& level, const StaticSkillVo& row, int32_t type) override {
    SkillPages::Get().skills.push_back({hero ? hero->templateId : 0, row.id, level.level, level.open ? 1 : 0, type});
  }
};

class FixtureArtifactInfo final : public HeroShenQiSkillInfoPanelBase {
 public:
  void Create(HeroVo* hero) override { SkillPages::Get().artifacts.push_back(hero ? hero->templateId : -1); }
};

class XianDingZhaoMuChangeSkillsTest : public XianDingZhaoMuChangePanelTest {
 protected:
  void SetUp() override {
    XianDingZhaoMuChangePanelTest::SetUp();
    SkillPages::Get() = {};
    AddScreen(PANEL_ID::HeroSkillInfoPanel, ScreenBuilder<FixtureSkillInfo>({.name = "HeroSkillInfoPanel",
                                                                             .intPanelId = PANEL_ID::HeroSkillInfoPanel,
                                                                             .useDestroyTween = false}));
    AddScreen(PANEL_ID::HeroShenQiSkillInfoPanel,
              ScreenBuilder<FixtureArtifactInfo>({.name = "HeroShenQiSkillInfoPanel",
                                                  .intPanelId = PANEL_ID::HeroShenQiSkillInfoPanel,
                                                  .useDestroyTween = false}));
    auto skills = std::make_shared<StaticSkillPool>();
    for (int32_t id : {11, 14}) {
      StaticSkillVo row;
      row.id = id, row.level = 1, row.icon = "s" + std::to_string(id);
      skills->datapool.push_back(row);
    }
    tables->staticSkillPool = skills;
    // Icon skill0 gets skill 11, skill1 nothing and skill3 the artifact skill 14, so one hero
    // covers both kinds of page and an icon that opens none.
    for (StaticHeroVo& row : tables->staticHeroPool->datapool)
      if (row.id == kHero) row.skillIdZhuDong = 11, row.skillIdBeiDong1 = 0, row.skillIdShenQi = 14;
  }
};

TEST_F(XianDingZhaoMuChangeSkillsTest, SkillIconsOpenTheSkillPagesOfTheFeaturedHero) {
  Start();
  UiObject screen = OpenChange();
  ASSERT_TRUE(screen.Find("imgSkills/skill0").Click());
  RunFrames(5);
  // Reads as no hero record, skill 11, level 1, open, type 0. The skill page is given no hero,
  // while the artifact page below gets a record with template id 301.
  EXPECT_EQ(SkillPages::Get().skills, (std::vector<std::vector<int32_t>>{{0, 11, 1, 1, 0}}));
  ASSERT_TRUE(screen.Find("imgSkills/skill1").Click());  // no first passive: nothing opens
  RunFrames(5);
  EXPECT_EQ(SkillPages::Get().skills.size(), 1u);
  ASSERT_TRUE(screen.Find("imgSkills/skill3").Click());
  RunFrames(5);
  EXPECT_EQ(SkillPages::Get().artifacts, std::vector<int32_t>{kHero}) << "a record of the unowned hero";
}

}  // namespace
}  // namespace Veyrun::Testing
