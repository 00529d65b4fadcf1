// The artifact skill info screen: level rows with their locks and texts, the buttons by hero
// state and by whether the hero detail screen is open, and the way to the artifact page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tools/UITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"
#include "ui/hero/artifact/ShenQiFixture.h"

namespace Veyrun::Testing {
namespace {

// Tests open the info screen through Info, which waits until the rows for all skill levels are
// built, and then compare rows and buttons with a table of cases. The button tests also need the
// hero detail screen, which ShowPage from the fixture opens under the info screen.
class HeroShenQiSkillInfoPanelTest : public ShenQiTest {
 protected:
  void SetUp() override {
    ShenQiTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::HeroShenQiSkillInfoPanel));
    UsePrefab(HeroShenQiSkillInfoBar::kPrefabPath);
  }
  // Opens the screen, fills it with the hero and waits for three rows, one for each level of the
  // fixture's skill. It returns null if the screen or its component is missing, so callers assert
  // on the result.
  HeroShenQiSkillInfoPanel* Info(const std::shared_ptr<HeroVo>& hero) {
    info = Open(PANEL_ID::HeroShenQiSkillInfoPanel);
    auto* panel = info ? info.get()->GetComponent<HeroShenQiSkillInfoPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->Create(hero.get());
    EXPECT_TRUE(RunUntil([panel] { return panel->bars.size() == 3; }));
    return panel;
  }
  // The screen Info opened last, kept for the dump at the end of the locked-button test.
  UiObject info;
};

TEST_F(HeroShenQiSkillInfoPanelTest, EachLevelRowShowsItsLockAndText) {
  struct Case {
    int32_t shenqi;
    std::vector<std::string> unlocks;  // "" where the row is unlocked
  };
  // Level 2 names artifact level 4 (白银0), level 3 level 7 (no such row: the step words stay empty).
  const Case cases[] = {
      {0, {"(伙伴5星史诗1阶开启)", "(神器白银0解锁)", "(神器解锁)"}},
      {1, {"", "(神器白银0解锁)", "(神器解锁)"}},
      {4, {"", "", "(神器解锁)"}},
  };
  Start();
  int32_t index = 1;
  // The skill's levels open at artifact levels 1, 4 and 7. At artifact level 4 rows one and two
  // are therefore unlocked, while row three stays locked because the table ends at 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shenqi);
    auto hero = Artifact(index++, c.shenqi);
    HeroShenQiSkillInfoPanel* panel = Info(hero);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtName.Get()->text, "圣光1");
    EXPECT_EQ(panel->txtDesc1.Get()->text, "(短述)");
    EXPECT_EQ(panel->txtDesc2.Get()->text, "很久以前");
    for (size_t i = 0; i < panel->bars.size(); ++i) {
      SCOPED_TRACE(i);
      HeroShenQiSkillInfoBar* bar = panel->bars[i].Get();
      EXPECT_EQ(bar->txtLevel.Get()->text, "等级" + std::to_string(i + 1));
      // An empty expected text marks an unlocked row. Its label is hidden then, so the label's
      // text is compared only for locked rows.
      const bool locked = !c.unlocks[i].empty();
      EXPECT_EQ(bar->txtUnlock.Get()->gameObject()->activeSelf(), locked);
      if (locked) {
        EXPECT_EQ(bar->txtUnlock.Get()->text, c.unlocks[i]);
      }
      EXPECT_EQ(bar->txtTitle.Get()->color, locked ? bar->colorGrey : bar->zhudongColor);
      // The colours come from the row's own fields, so the check follows the rule (grey when
      // locked) and not fixed colour values.
      const std::string c1 = UITool::ColorHex(locked ? bar->colorGrey : bar->zhudongColor);
      const std::string c2 = UITool::ColorHex(locked ? bar->colorGrey : bar->colorGreen);
      // The first row uses the skill's desc, where # gives way to the third part of "0|0|100", so
      // it reads 100. Later rows use nextDesc, whose empty [] takes the number's colour: row two
      // reads 200 and row three 300.
      const std::string expected = i == 0 ? "[" + c1 + "]造成[" + c2 + "]100[-]点伤害[-]"
                                          : "[" + c1 + "]伤害提升至[" + c2 + "]" + std::to_string(100 * (i + 1)) + "[-][-]";
      EXPECT_EQ(bar->txtDesc.Get()->text, expected);
      // Extra (unlock height + 3 when locked) + description + base.
      EXPECT_EQ(bar->uiWidget.Get()->height, (locked ? 33 : 0) + 40 + 40);
    }
    ClosePanel(panel);
    RunFrames(30);
  }
}

TEST_F(HeroShenQiSkillInfoPanelTest, ButtonsShowOnlyWithTheDetailScreenOpen) {
  struct Case {
    int32_t shenqi, rank, xing;
    bool go, open, grey;
  };
  // The first two cases differ only in rank, so 45 against 46 pins the exact edge of the open rule
  // at star value 25. The third hero already has an artifact and gets the go button instead.
  const Case cases[] = {
      {0, 45, 25, false, true, true},   // below the open rule
      {0, 46, 25, false, true, false},  // may open
      {2, 50, 25, true, false, false},
  };
  Start();
  int32_t index = 1;
  // The closed state has to come first, because the detail screen stays open for all the cases
  // after ShowPage.
  for (const bool detailOpen : {false, true}) {
    if (detailOpen) {
      // Index 90 keeps this hero apart from the case heroes, which count up from 1.
      ASSERT_NE(ShowPage(Artifact(90, 1)), nullptr);
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(detailOpen) + "/" + std::to_string(c.shenqi) + "/" + std::to_string(c.rank));
      auto hero = Artifact(index++, c.shenqi, c.rank, c.xing);
      HeroShenQiSkillInfoPanel* panel = Info(hero);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(On(panel->btnGo), detailOpen && c.go);
      EXPECT_EQ(On(panel->btnOpen), detailOpen && c.open);
      // The grey look is compared only where the open button is shown.
      if (detailOpen && c.open) {
        EXPECT_EQ(Greyed(panel->btnOpen), c.grey);
      }
      ClosePanel(panel);
      RunFrames(30);
    }
  }
}

TEST_F(HeroShenQiSkillInfoPanelTest, GoClosesTheInfoAndSwitchesTheOpenDetailScreenToTheArtifactPage) {
  auto hero = Artifact(7, 2);
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  // Leaves the artifact page that ShowPage had selected. Otherwise the page check after the click
  // would hold even if go switched nothing.
  detail->ChangePage(0);
  RunFrames(5);
  Engine::GameObject* detailObject = detail->gameObject();
  HeroShenQiSkillInfoPanel* panel = Info(hero);
  ASSERT_NE(panel, nullptr);
  UiObject(panel->btnGo.Get()).Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShenQiSkillInfoPanel); }));
  EXPECT_EQ(detail->nowIndex, HeroPanel::kShenQiPage);
  // Comparing the object itself shows that go reused the open screen: a reopened one would have
  // the right page but be another object.
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::HeroPanel), detailObject) << "the same screen, not reopened";
}

TEST_F(HeroShenQiSkillInfoPanelTest, BelowTheOpenRuleTheOpenButtonOnlyTips) {
  auto shown = Artifact(90, 1);
  // Rank 45 is one below the first rank that may open the artifact, so the tap must end in a tip.
  auto hero = Artifact(7, 0, 45);
  Start();
  ASSERT_NE(ShowPage(shown), nullptr);
  // Starts on page 0, so that an unwanted switch to the artifact page would show in nowIndex at
  // the end.
  detail->ChangePage(0);
  HeroShenQiSkillInfoPanel* panel = Info(hero);
  ASSERT_NE(panel, nullptr);
  UiObject(panel->btnOpen.Get()).Click();
  RunFrames(3);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "需要伙伴5星史诗1开启");
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShenQiSkillInfoPanel));
  EXPECT_EQ(detail->nowIndex, 0);
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(info, "HeroShenQiSkillInfoPanel-locked.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
