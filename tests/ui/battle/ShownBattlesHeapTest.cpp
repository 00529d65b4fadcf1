// Shown battles leave the heap flat. Forty seeded 7 against 7 battles, each on the battle screen
// with its models from the opening to the result panel and both screens closed again, with the
// journal off as the player runs: once 5 battles have warmed the caches, the heap in use may not
// grow by more than 64 kB over the other 35, and once the screens are closed the package's assets
// are held by as many handles (the object pool's) as after the first battle. Here the journal
// grew the heap by about 118 kB a battle, and the fighters' shadows, copied without a handle, by
// 14 handles kept for good and about 7 kB a battle.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/defines/GameDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Journal.h"
#include "support/HeapUse.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kWinPanel = 2012;
constexpr int32_t kFailPanel = 2013;

class ShownBattlesHeapTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    AddScreen(kWinPanel, ScreenBuilder({.name = "BattleWinPanel", .intPanelId = kWinPanel, .useDestroyTween = false}));
    AddScreen(kFailPanel,
              ScreenBuilder({.name = "BattleFailPanel", .intPanelId = kFailPanel, .useDestroyTween = false}));
    StartScreens();
    // As in the player's main scene: the battle's sounds are asked for.
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  }
};

TEST_F(ShownBattlesHeapTest, FortyShownBattlesLeaveTheHeapFlat) {
  constexpr int kBattles = 40;
  constexpr int kWarmUp = 5;
  Engine::Journal::SetEnabled(false);
  UseFormation(7);
  HeapRounds heap(kBattles, kWarmUp);
  int heldAfterFirst = -1;
  for (int battle = 1; battle <= kBattles; ++battle) {
    SeedBattles(11 + battle);
    UiObject screen = Open(PANEL_ID::BattlePanel);
    auto* panel = screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
    ASSERT_NE(panel, nullptr) << "battle " << battle;
    panel->CreatePVE(BattleTypeDefine::FUBEN, 1, EnemyTemplate(7), {}, {}, Engine::GameObject::Create("Map"), nullptr,
                     0);
    ASSERT_NE(RunBattleToEnd(), nullptr) << "battle " << battle;
    ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kWinPanel) || ui->HadOpenPanel(kFailPanel); }))
        << "battle " << battle;
    for (int32_t id : {kWinPanel, kFailPanel, static_cast<int32_t>(PANEL_ID::BattlePanel)}) ui->Destroy(id);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattlePanel); })) << "battle " << battle;
    RunFrames(5);
    if (battle == 1) heldAfterFirst = assets->resourcePackage->HeldHandleCount();
    ASSERT_EQ(assets->resourcePackage->HeldHandleCount(), heldAfterFirst) << "battle " << battle;
    screenReports.clear();
    log->Clear();
    heap.AfterRound(battle);
  }
  EXPECT_LT(heap.Growth(), 64 * 1024) << "bytes grown over " << kBattles - kWarmUp << " battles";
}

}  // namespace
}  // namespace Veyrun::Testing
