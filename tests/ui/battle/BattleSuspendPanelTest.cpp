/*
 * Drives the pause dialog over a paused battle and checks what its buttons leave behind. The
 * fixture starts a battle at speed 2, pauses it, opens the dialog and hands it a restart callback;
 * the tests then click buttons by node name, let two frames pass and read the battle's state, the
 * open panels and two counters. One counter takes restart callbacks, the other the battle's end
 * events, so a battle given up can be told from one that ended with a result. The last test checks
 * that installing the battle screens registers their prefabs and that the scope undoes it.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "battle/core/BattleCenter.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/assets/PrefabRegistry.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/BattleSuspendPanel.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/battle/controls/ControlBarFixture.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;
using Events = GameEventTypeDefine;

// The pause dialog over the control bar's test screen (the battle screen, panel 4) and a
// running battle at speed 2, paused as the pause button leaves it.
class BattleSuspendPanelTest : public ControlBarTest {
 protected:
  void AddScreens() override { AddScreen(PANEL_ID::BattleSuspendPanel, BattleSuspendPanel::Describe()); }
  void SetUp() override {
    ControlBarTest::SetUp();
    for (int32_t event : kEndEvents) EventCenter::instance().AddListener(event, Ends());
  }
  // The callbacks capture this fixture, so they leave the shared event centre before the fixture
  // goes.
  void TearDown() override {
    for (int32_t event : kEndEvents) EventCenter::instance().RemoveListener(event, Ends());
    ControlBarTest::TearDown();
  }

  // Opens the dialog over a paused battle of `type`.
  BattleSuspendPanel* OpenOver(int32_t type) {
    // Order matters here: the speed is 2 before the pause, because that is the speed a later
    // continue has to bring back. The result is null when the screen did not open or lacks the
    // component, so callers assert on it.
    Battle(type);
    centre().ifWorking = true;
    model().jiaSuBeiShu = 2;
    control->MakeBattlePause();
    dialog = Open(PANEL_ID::BattleSuspendPanel);
    auto* panel = dialog.get() ? dialog.get()->GetComponent<BattleSuspendPanel>() : nullptr;
    if (panel) panel->Create([this] { ++restarts; }, control);
    return panel;
  }
  // SetUp and TearDown each build a fresh callback here; what the two have in common is the null
  // object and the name "ends", so both must stay the same for the removal to match.
  CallBackFunctionWithObject Ends() {
    return CallBackFunctionWithObject::Named(nullptr, "ends", [this](const Payload&) { ++ends; });
  }
  BattleCenter& centre() const { return *control->battleCenter; }
  bool Open2022() const { return ui->HadOpenPanel(PANEL_ID::BattleSuspendPanel); }
  bool BattleScreenOpen() const { return ui->HadOpenPanel(kPanelId); }

  static constexpr int32_t kEndEvents[] = {Events::BattleEnd, Events::BattlePanelWhileResult, Events::BattleOnResult,
                                           Events::BattleSimpleResult};
  UiObject dialog;
  int restarts = 0;
  int ends = 0;
};

TEST_F(BattleSuspendPanelTest, GiveUpAndRetryAbandonTheBattleWithoutAResult) {
  struct Case {
    const char* button;
    int restarts;
  };
  const Case cases[] = {{"btnFangQi", 0}, {"btnChongShi", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The first round's button closes the battle screen too, so the second round has to open it
    // again before a dialog can lie over it.
    if (!BattleScreenOpen()) screen = Open(kPanelId);
    restarts = ends = 0;
    ASSERT_TRUE(OpenOver(Type::FUBEN));
    ASSERT_TRUE(dialog.Find(c.button).Click());
    RunFrames(2);
    EXPECT_FALSE(centre().ifWorking);
    EXPECT_FALSE(BattleScreenOpen());
    EXPECT_FALSE(Open2022());
    EXPECT_EQ(restarts, c.restarts);
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(BattleSuspendPanelTest, ContinueResumesOnlyABattleStillAtSpeedZero) {
  ASSERT_TRUE(OpenOver(Type::FUBEN));
  ASSERT_TRUE(dialog.Find("btnJiXu").Click());
  RunFrames(2);
  EXPECT_EQ(model().jiaSuBeiShu, 2);
  EXPECT_FALSE(Open2022());
  EXPECT_TRUE(BattleScreenOpen());
  EXPECT_TRUE(centre().ifWorking);

  // Set to speed 1 while paused (the speed button): continue leaves it, resuming would bring back 2.
  ASSERT_TRUE(OpenOver(Type::FUBEN));
  model().jiaSuBeiShu = 1;
  ASSERT_TRUE(dialog.Find("btnJiXu").Click());
  RunFrames(2);
  EXPECT_EQ(model().jiaSuBeiShu, 1);
  EXPECT_FALSE(Open2022());
}

TEST_F(BattleSuspendPanelTest, TheAdvanceTrialHasNoRetryAndMovesItsTwoButtons) {
  struct Case {
    int32_t type;
    bool retry;
    Engine::Vector3 giveUp;
    Engine::Vector3 resume;
  };
  // The second case shifts both buttons 31 to the left and lowers give-up from 60 to -50, while
  // resume keeps its height of -160.
  const Case cases[] = {{Type::FUBEN, true, {0, 60, 0}, {0, -160, 0}},
                        {Type::JINJIESHILIAN, false, {-31, -50, 0}, {-31, -160, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(OpenOver(c.type));
    EXPECT_EQ(dialog.Find("btnChongShi").Active(), c.retry);
    const Engine::Vector3 giveUp = dialog.Find("btnFangQi").get()->transform()->localPosition();
    const Engine::Vector3 resume = dialog.Find("btnJiXu").get()->transform()->localPosition();
    EXPECT_FLOAT_EQ(giveUp.x, c.giveUp.x);
    EXPECT_FLOAT_EQ(giveUp.y, c.giveUp.y);
    EXPECT_FLOAT_EQ(resume.x, c.resume.x);
    EXPECT_FLOAT_EQ(resume.y, c.resume.y);
    // Closes this case's dialog, so that the next case reads positions from a newly opened one.
    ASSERT_TRUE(dialog.Find("btnJiXu").Click());
    RunFrames(2);
    EXPECT_FALSE(Open2022());
  }
}

TEST_F(BattleSuspendPanelTest, TheBattleScreensInstallRegistersItAndTheSkillDescriptionAtTheirScreensPaths) {
  const char* paths[] = {BattleSuspendPanel::kPrefabPath, HeroSingleSkillInfoPanel::kPrefabPath};
  EXPECT_EQ(PathOf(PANEL_ID::BattleSuspendPanel), paths[0]);
  EXPECT_EQ(PathOf(PANEL_ID::HeroSingleSkillInfoPanel), paths[1]);
  // Taken before the install, so the last check holds whether or not the path was registered
  // already: the end of the scope must bring back the earlier state, not simply an absent entry.
  const bool before = Assets::PrefabRegistry::Contains(paths[1]);
  {
    InstallScope scope;
    BattleScreens::Install(scope);
    for (const char* path : paths) EXPECT_TRUE(Assets::PrefabRegistry::Contains(path)) << path;
  }
  EXPECT_EQ(Assets::PrefabRegistry::Contains(paths[1]), before);
}

}  // namespace
}  // namespace Veyrun::Testing
