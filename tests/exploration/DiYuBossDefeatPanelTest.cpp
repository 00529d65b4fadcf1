// The hell boss defeat notice (142) over a test package with the panel's own description (the
// exploration layer's install).

#include <gtest/gtest.h>

#include <memory>

#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoDiYuBossDefeatPanel.h"
#include "exploration/world/events/ITanSuoDiYuBossDefeatPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "support/screens/ScreenFixture.h"
#include "tables/exploration/MapTables.h"
#include "ui/UiInstall.h"

namespace Veyrun::Testing {
namespace {

// Opens the real panel through the UI manager and runs it with a map row and without one.
class DiYuBossDefeatPanelTest : public ScreenTest {
 protected:
  // The UI layer and the exploration panel are installed before the assets start and the manager
  // is created, so both are in place when a test opens the panel.
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoDiYuBossDefeatPanel));
    StartAssets();
    CreateManager();
  }
  // The screen fixture goes down first, while both installs still hold; they then end in the
  // reverse of the order in which they were made.
  void TearDown() override {
    ScreenTest::TearDown();
    screens.End();
    uiLayer.End();
  }

  InstallScope uiLayer;
  InstallScope screens;
};

TEST_F(DiYuBossDefeatPanelTest, TheMapNameFollowsTheHeadDirectlyAndAPressCloses) {
  UiObject screen = Open(PANEL_ID::TanSuoDiYuBossDefeatPanel);
  ASSERT_TRUE(screen);
  auto row = std::make_shared<StaticTanSuoMapVo>();
  row->id = 31;
  row->mapName = "幽暗森林";
  row->nandu = 1;
  // The defeat effect reaches the panel through the interface it opens it by.
  auto* panel = dynamic_cast<ITanSuoDiYuBossDefeatPanel*>(screen.get()->GetComponent<BasePanel>());
  // The cast gives null if the panel does not implement the interface, and the call below would
  // then dereference it.
  ASSERT_NE(panel, nullptr);
  panel->Create(row);
  EXPECT_EQ(screen.Find("txtDesc").Text(), "你净化了幽暗森林所有的费伦邪力！这个世界会永远铭记你，Ashkarn！！");
  EXPECT_TRUE(screen.Find("bg").Click());
  // The press is not expected to remove the panel at once, so the test runs on until the manager
  // no longer finds it.
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->GetPanelById(PANEL_ID::TanSuoDiYuBossDefeatPanel) == nullptr; }));
}

// A null row is accepted: the map name simply drops out of the sentence, the rest of the text
// stays, and the log records that the row was absent.
TEST_F(DiYuBossDefeatPanelTest, WithoutARowTheNoticeNamesNoMapAndIsLogged) {
  UiObject screen = Open(PANEL_ID::TanSuoDiYuBossDefeatPanel);
  ASSERT_TRUE(screen);
  screen.get()->GetComponent<TanSuoDiYuBossDefeatPanel>()->Create(nullptr);
  EXPECT_EQ(screen.Find("txtDesc").Text(), "你净化了所有的费伦邪力！这个世界会永远铭记你，Ashkarn！！");
  EXPECT_TRUE(log->Contains("TanSuoDiYuBossDefeatPanel: opened without a map row"));
}

}  // namespace
}  // namespace Veyrun::Testing
