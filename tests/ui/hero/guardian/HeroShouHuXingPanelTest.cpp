// The guardian-star overview (tier maps, the breakthrough button, tier 6) and the battle win
// screen that takes the battle screen with it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/objects/Transform.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/guardian/GuardianFixture.h"

namespace Veyrun::Testing {
namespace {

// Opens the guardian-star overview for heroes of chosen guardian levels, checks what the panel
// shows, then feeds it server replies and watches it follow. Loading a map and closing a screen
// take frames, so the tests poll with RunUntil before they look. The last test leaves guardians
// aside and checks that the battle screen is already gone when its win screen is.
bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

class GuardianOverviewTest : public GuardianTest {
 protected:
  // Returns null when the screen did not open, so callers assert on the result; EXPECT is used
  // inside because the ASSERT macros need a void function. The panel gets a raw pointer, so the
  // caller keeps the hero's shared_ptr alive.
  HeroShouHuXingPanel* OpenOverview(const std::shared_ptr<HeroVo>& hero) {
    overview = Open(PANEL_ID::HeroShouHuXingPanel);
    auto* panel = overview ? overview.get()->GetComponent<HeroShouHuXingPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->Create(hero.get(), HeroShouHuXingTool::AttributeRow(*hero));
    EXPECT_TRUE(RunUntil([panel] { return panel->heroShouHuXingComponent.Get() != nullptr; }));
    return panel;
  }
  UiObject overview;
};

TEST_F(GuardianOverviewTest, TierSixUsesTierFivesMapAndLevels) {
  StaticHeroShouHuXingLevelVo six;
  six.level = 61, six.lLevel = 6, six.sLevel = 0;
  tables->staticHeroShouHuXingLevelPool->datapool.push_back(six);
  auto hero = Guardian(1, kRace0Hero, 61);
  Start();
  HeroShouHuXingPanel* panel = OpenOverview(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->lastlLevel, 6);
  std::vector<HeroShouHuXingCell*> cells = Cells(panel->heroShouHuXingComponent.Get());
  ASSERT_EQ(cells.size(), 11u) << "tier 5's map";
  for (size_t i = 0; i < cells.size(); ++i) {
    ASSERT_NE(cells[i]->cellLevelVo, nullptr);
    // The eleven cells cover levels 50 to 60; the hero's own level, 61, has no cell.
    EXPECT_EQ(cells[i]->cellLevelVo->level, 50 + static_cast<int32_t>(i)) << "tier 5's rows";
    EXPECT_TRUE(On(cells[i]->objEnable));
  }
  for (auto& star : panel->stars) EXPECT_EQ(star.Get()->spriteName, "TY_xinghong");
  EXPECT_FALSE(panel->ifSart) << "never marked as started";
}

TEST_F(GuardianOverviewTest, TheBreakthroughButtonShowsAtATiersLastSubLevelAndOpensTheUpgrade) {
  auto hero = Guardian(1, kRace0Hero, 8);
  Start();
  HeroShouHuXingPanel* panel = OpenOverview(hero);
  ASSERT_NE(panel, nullptr);
  HeroShouHuXingPageComponent* map = panel->heroShouHuXingComponent.Get();
  // Level 8 is one short of the tier's last sub-level: 9 brings the button, and 10 starts tier 1
  // and takes it away again.
  EXPECT_FALSE(On(panel->btnTuPo));
  Reply(*hero, 9);
  EXPECT_TRUE(On(panel->btnTuPo));
  EXPECT_EQ(panel->heroShouHuXingComponent.Get(), map) << "a sub-level step keeps the map";
  EXPECT_TRUE(overview.Find("btnTuPo").Click());
  UiObject screen = Shown(PANEL_ID::HeroShouHuXingConfirmPanel);
  ASSERT_TRUE(screen);
  auto* upgrade = screen.get()->GetComponent<HeroShouHuXingConfirmPanel>();
  EXPECT_EQ(upgrade->heroVo, hero.get());
  EXPECT_EQ(upgrade->staticHeroShengXingVo, panel->staticHeroShouHuXingVo);
  UIManager::Instance()->Destroy(PANEL_ID::HeroShouHuXingConfirmPanel);
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); }));
  Reply(*hero, 10);
  // Waiting for the tier number alone could leave the map pointer null for the checks below.
  ASSERT_TRUE(RunUntil([&] { return panel->lastlLevel == 1 && panel->heroShouHuXingComponent.Get(); }));
  EXPECT_NE(panel->heroShouHuXingComponent.Get(), map) << "a breakthrough loads the next tier's map";
  // One child means the old map has left the container.
  EXPECT_EQ(panel->tsComponent.Get()->childCount(), 1);
  EXPECT_FALSE(On(panel->btnTuPo));
}

TEST_F(GuardianOverviewTest, ClosingTheWinScreenClosesTheBattleScreenInTheSameStep) {
  Start();
  ASSERT_TRUE(Open(PANEL_ID::BattlePanel));
  UiObject win = Open(PANEL_ID::ShenGeBattleWinPanel);
  ASSERT_TRUE(win);
  // Starts true and is sampled in the first poll that finds the win screen gone; a check after the
  // wait would also accept a battle screen that closed later.
  bool battleOpenWhenWinGone = true;
  ASSERT_TRUE(win.Find("BtnCloseBg").Click());
  ASSERT_TRUE(RunUntil([&] {
    if (win) return false;
    battleOpenWhenWinGone = IsOpen(PANEL_ID::BattlePanel);
    return true;
  }));
  EXPECT_FALSE(battleOpenWhenWinGone);
}

}  // namespace
}  // namespace Veyrun::Testing
