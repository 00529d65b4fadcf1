// The main-skill tutorial over the control bar's three cells of a real battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "models/role/OpenSystemModel.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/ControlBarFixture.h"
#include "ui/battle/controls/SkillCell.h"
#include "ui/battle/guide/BattleSkillGuide.h"

namespace Veyrun::Testing {
namespace {

// Checks how the tutorial locks the three skill cells of a battle's control bar and opens them
// again. The fixture builds the bar first, then a table pool holding the guide step's delay;
// `AddGuide` hands the bar's cells to the component before its first frame. From there the
// open-system list decides whether the cells unlock at once or wait, and a guide event raised at
// the right guide and step starts the unlock show. The static allow list and `InSkillGuide` flag
// outlive the component, so the tests also check that they are cleared.
class BattleSkillGuideTest : public ControlBarTest {
 protected:
  void AddScreens() override {
    // When a pool already exists `pools` stays null, and the reset in TearDown does nothing.
    if (!ActivePool::instance) pools = std::make_unique<ActivePool>();
  }
  void SetUp() override {
    ControlBarTest::SetUp();
    Battle(BattleTypeDefine::FUBEN);
    norComponent->Create(control);
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
    // Guide 1's step 2 keeps the unlocked icon half a second.
    tables = std::make_unique<StaticDataPool>();
    auto steps = std::make_shared<StaticGuideStepPool>();
    StaticGuideStepVo row;
    row.id = BattleSkillGuide::kGuideId;
    row.step = BattleSkillGuide::kUnlockStep0;
    row.delayParam = 0.5f;
    steps->datapool.push_back(row);
    tables->staticGuideStepPool = steps;
  }
  void TearDown() override {
    tables.reset();
    ControlBarTest::TearDown();
    pools.reset();
  }

  // The component on the screen over the bar's cells; it starts on the next frame.
  BattleSkillGuide* AddGuide() {
    Engine::GameObject* go =
        Prefab::Build::Tree("BattleSkillGuide", BattleSkillGuide::Describe(), screen.get()->transform());
    auto* component = go ? go->GetComponent<BattleSkillGuide>() : nullptr;
    if (component) component->cells = norComponent->cells1;
    return component;
  }
  SkillCell& Cell(int i) const { return *norComponent->cells1[i].Get(); }
  // Compares the objects themselves, so only this very cell counts, not another one that looks the
  // same.
  static bool Allowed(const SkillCell& cell) {
    const auto& list = Ui::EventListener::guideBtns;
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == cell.gameObject(); });
  }

  std::unique_ptr<ActivePool> pools;
  std::unique_ptr<StaticDataPool> tables;
};

TEST_F(BattleSkillGuideTest, WithGuideOneFinishedTheCellsUnlockAtOnceAndTheComponentGoes) {
  // The entry 1 marks the guide as finished. The next test leaves it out, and with 4 alone the
  // cells stay locked.
  models->openSystemModel->openBtns = {4, 1};
  Engine::Ref<BattleSkillGuide> skillGuide(AddGuide());
  ASSERT_TRUE(skillGuide);
  RunFrames(2);
  EXPECT_EQ(skillGuide.Get(), nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(i).guideState, BattleSkillGuide::kUnlocked);
    EXPECT_TRUE(Cell(i).objUnLock->activeSelf());
    EXPECT_FALSE(Cell(i).objLock->activeSelf());
    EXPECT_FALSE(Allowed(Cell(i)));
  }
}

TEST_F(BattleSkillGuideTest, OtherwiseTheCellsStayLockedAndAllowListedUntilTheirStepShowsTheUnlock) {
  models->openSystemModel->openBtns = {4};
  Engine::Ref<BattleSkillGuide> skillGuide(AddGuide());
  RunFrames(1);
  ASSERT_TRUE(skillGuide);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(i).guideState, BattleSkillGuide::kLocked);
    EXPECT_TRUE(Cell(i).objLock->activeSelf());
    EXPECT_TRUE(Allowed(Cell(i)));
  }
  EXPECT_FALSE(BattleSkillGuide::InSkillGuide);
  EXPECT_FALSE(skillGuide->objGuide->activeSelf());

  // Another guide's step 2 unlocks nothing.
  guide.step = {5, 2};
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEventCommon);
  EXPECT_FALSE(BattleSkillGuide::InSkillGuide);

  guide.step = {1, 2};
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEventCommon);
  EXPECT_TRUE(BattleSkillGuide::InSkillGuide);
  EXPECT_TRUE(skillGuide->objGuide->activeSelf());
  EXPECT_EQ(skillGuide->tp->transform()->parent(), Cell(0).transform());
  // The icon hides itself at the end of its flight, which is the sign waited for here.
  ASSERT_TRUE(RunUntil([&] { return !skillGuide->tp->gameObject()->activeSelf(); }));
  // The icon landed; the cell opens after the step's half second.
  EXPECT_EQ(Cell(0).guideState, BattleSkillGuide::kLocked);
  // Forty frames outlast the half second in the step's row.
  RunFrames(40);
  EXPECT_EQ(Cell(0).guideState, BattleSkillGuide::kUnlocked);
  EXPECT_FALSE(skillGuide->objGuide->activeSelf());
  // One step opens one cell; the other two keep waiting for their own.
  EXPECT_EQ(Cell(1).guideState, BattleSkillGuide::kLocked);
  EXPECT_EQ(Cell(2).guideState, BattleSkillGuide::kLocked);

  // Destroyed while two cells are still locked, so the clean-up has to work in the middle of the
  // tutorial and not only after its last step.
  Engine::Object::Destroy(skillGuide->gameObject());
  RunFrames(1);
  EXPECT_FALSE(BattleSkillGuide::InSkillGuide);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Allowed(Cell(i)));
}

}  // namespace
}  // namespace Veyrun::Testing
