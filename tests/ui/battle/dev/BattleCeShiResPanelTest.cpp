// The test battles' result view (2026) between stand-ins of the battle screen, the bench and
// the test statistics panel, which record what reaches them.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SelfTalkPause.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/dev/BattleCeShiResPanel.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/battle/result/IBattleResultNeighbours.h"

namespace Veyrun::Testing {
namespace {

// The static is built on first use and shared by the process, because the framework creates
// RecordingLog itself and a test has no other way to reach what it was given. The list owns its
// models, so a battle stays alive until SetUp or TearDown clears it.
std::vector<std::shared_ptr<BattleModel>>& LogModels() {
  static std::vector<std::shared_ptr<BattleModel>> models;
  return models;
}

class RecordingLog final : public BattleModelResultPanelBase {
 public:
  void Create(std::shared_ptr<BattleModel> model) override { LogModels().push_back(std::move(model)); }
};

class BattleCeShiResPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BattleScreens::Install(screens);
    UsePrefab(PathOf(PANEL_ID::BattleCeShiResPanel));
    AddScreen(PANEL_ID::BattlePanel, ScreenBuilder({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel}));
    AddScreen(PANEL_ID::CeShiPVPPanel, ScreenBuilder({.name = "CeShiPVPPanel", .intPanelId = PANEL_ID::CeShiPVPPanel}));
    AddScreen(PANEL_ID::BattleCeShiLogPanel,
              ScreenBuilder<RecordingLog>({.name = "BattleCeShiLogPanel", .intPanelId = PANEL_ID::BattleCeShiLogPanel}));
    StartAssets();
    CreateManager();
    LogModels().clear();
    Neighbours().calls.clear();
  }
  void TearDown() override {
    SelfTalkPause::pause = false;  // a flag of the process: no test leaves it set
    LogModels().clear();
    ScreenTest::TearDown();
    // Runs after the base teardown, so the screens' registration lasts as long as the manager may
    // use it.
    screens.End();
  }
  static StandIns::BattleResultNeighbours& Neighbours() { return BattleResultNeighboursSeam::standIn(); }

  // The battle screen, then the result view over it configured for the battle.
  BattleCeShiResPanel* OpenAfter(int32_t battleType) {
    // ASSERT macros need a function returning void, so a failed open is only recorded here.
    // Callers check the returned panel for null and stop there.
    EXPECT_TRUE(Open(PANEL_ID::BattlePanel));
    model = std::make_shared<BattleModel>();
    view = Open(PANEL_ID::BattleCeShiResPanel);
    auto* panel = view.get() ? view.get()->GetComponent<BattleCeShiResPanel>() : nullptr;
    // The model stays in the fixture so that tests can compare pointers: the panel must keep this
    // very battle, not an equal copy.
    if (panel) panel->Create("unused", battleType, 77, model);
    return panel;
  }

  InstallScope screens;
  std::shared_ptr<BattleModel> model;
  UiObject view;
};

TEST_F(BattleCeShiResPanelTest, ClosingAlwaysLeadsBackToTheBench) {
  for (int32_t type : {BattleTypeDefine::CESHI_ZHANDOU, BattleTypeDefine::CESHI_YANZHENGMANHUANG,
                       BattleTypeDefine::CESHI_YANZHENGPVP}) {
    SCOPED_TRACE(type);
    BattleCeShiResPanel* panel = OpenAfter(type);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->battleType, type);
    EXPECT_EQ(panel->battleId, 77);
    EXPECT_EQ(panel->battleModel, model);
    ASSERT_TRUE(view.Find("btnClose").Click());
    // The bench opens some frames after the click, so the test waits for it before checking that
    // the other two are gone.
    ASSERT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::CeShiPVPPanel); }));
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattleCeShiResPanel));
    // Without this the bench from one round would still be open in the next, and its RunUntil
    // would succeed at once, whatever the close button did.
    ui->Destroy(PANEL_ID::CeShiPVPPanel);
    RunFrames(2);
  }
}

TEST_F(BattleCeShiResPanelTest, TheTalkPauseItSetsIsClearedWhenItCloses) {
  // Starting from false proves that the true read below comes from opening the view.
  SelfTalkPause::pause = false;
  ASSERT_NE(OpenAfter(BattleTypeDefine::CESHI_YANZHENGMANHUANG), nullptr);
  EXPECT_TRUE(SelfTalkPause::pause);
  ASSERT_TRUE(view.Find("btnClose").Click());
  ASSERT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::BattleCeShiResPanel); }));
  RunFrames(1);
  EXPECT_FALSE(SelfTalkPause::pause);
}

TEST_F(BattleCeShiResPanelTest, TheLogButtonOpensTheTestStatisticsOnTheKeptBattle) {
  // Also for a replay: the statistics are always the test battle's own.
  ASSERT_NE(OpenAfter(BattleTypeDefine::CESHI_YANZHENGPVP), nullptr);
  ASSERT_TRUE(view.Find("btnLog").Click());
  ASSERT_TRUE(RunUntil([] { return !LogModels().empty(); }));
  // Comparing the whole list checks the count as well: a second Create, or another battle, fails
  // here.
  EXPECT_EQ(LogModels(), (std::vector<std::shared_ptr<BattleModel>>{model}));
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BattleCeShiResPanel)) << "the result view stays open";
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
