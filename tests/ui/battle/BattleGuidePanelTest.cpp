/*
 * Plays a guide row's cut-scene under a battle and preloads a guide's cut-scenes ahead of it. Each
 * fixture builds its prefabs and table rows in memory, so a path that was not registered counts as
 * missing from the manifest. The first group hands the panel a bare battle controller and reads
 * back the controller's children and its delayEndTime. The second counts how often the preload
 * callback runs and looks at the handles the panel keeps. Messages in the log are the evidence for
 * the paths that were refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/BattleScreens.h"

#include "battle/core/BattleControl.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "battle/view/effects/CutSceneFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"

namespace Veyrun::Testing {
namespace {

class BattleGuidePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    CutScenePlan plan;
    // One camera track with the single clip {0, 3}; the trigger 4 case expects delayEndTime to
    // become 3 because of it.
    plan.tracks = {
        {"Battle_Camera", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera), {{0, 3}}}};
    AddPrefab("PlayableAssets/BattleGuide/guide1", [plan](Engine::Transform* parent) {
      Engine::GameObject* go = MakeCutScene(plan, parent, "guide1")->gameObject();
      go->transform()->SetLocalPosition({1, 2, 3});  // as authored; placing resets it
      go->transform()->SetLocalScale({2, 2, 2});
      return go;
    });
    StartAssets(false);
    control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
    panel = Engine::GameObject::Create("BattleGuidePanel")->AddComponent<BattleGuidePanel>();
    panel->battleControl = control;
    RunFrames(1);
  }
  // Looks at direct children only and returns a separate list, so a caller may destroy the
  // cut-scenes while looping over the result.
  std::vector<BattleTimelineAnim*> Placed() const {
    std::vector<BattleTimelineAnim*> found;
    for (const auto& child : control->gameObject()->children())
      if (auto* anim = child->GetComponent<BattleTimelineAnim>()) found.push_back(anim);
    return found;
  }

  BattleControl* control = nullptr;
  BattleGuidePanel* panel = nullptr;
};

TEST_F(BattleGuidePanelTest, TheRowsCutScenePlaysUnderTheBattleAndTriggerFourHoldsTheResult) {
  struct Case {
    const char* name;
    std::string timeLinePath;
    int32_t triggerType;
    bool placed;
    float delayEndTime;
  };
  // Every case starts with delayEndTime at 1, so an expected 1 means the row left it alone and 3
  // means the cut-scene's length was taken over. The last path would lead back to guide1 if it
  // were resolved, yet it must be refused.
  const std::vector<Case> cases = {
      {"trigger 4", "guide1", 4, true, 3},
      {"another trigger", "guide1", 2, true, 1},
      {"not in the manifest", "guide2", 4, false, 1},
      {"a path out of its folder", "../BattleGuide/guide1", 4, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cut-scenes stay under the battle after they are played, so without this the second case
    // would count two children instead of one. It has to be immediate because the count follows in
    // the same frame.
    for (BattleTimelineAnim* anim : Placed()) Engine::Object::DestroyImmediate(anim->gameObject());
    control->delayEndTime = 1;
    // A recorder for each case keeps an earlier "is not loaded" from satisfying a later check.
    Engine::LogRecorder log;
    StaticBattleGuideVo row;
    row.timeLinePath = c.timeLinePath;
    row.triggerType = c.triggerType;
    panel->PlayTimeLine(row);
    const std::vector<BattleTimelineAnim*> placed = Placed();
    // This has to stop the test on a mismatch, since placed[0] is read further down.
    ASSERT_EQ(placed.size(), c.placed ? 1u : 0u);
    EXPECT_FLOAT_EQ(control->delayEndTime, c.delayEndTime);
    if (!c.placed) {
      EXPECT_TRUE(log.Contains("is not loaded"));
      continue;
    }
    Engine::Transform* t = placed[0]->transform();
    // The prefab was authored at (1, 2, 3) with scale 2, so zero and one can only come from the
    // panel's reset.
    EXPECT_EQ(t->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(t->localScale(), Engine::Vector3::one());
    EXPECT_TRUE(placed[0]->director->playing);
    EXPECT_EQ(placed[0]->battleControl.Get(), control);
  }
}

// The preload runs on asynchronous loads, as before a real battle.
class BattleGuidePreLoadTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // guide2 is left out on purpose: a row of guide 7 names it, which makes it the missing entry.
    for (const char* name : {"guide1", "guide3"})
      AddPrefab(std::string(BattleGuidePanel::kTimelineFolder) + name, [name](Engine::Transform* parent) {
        return MakeCutScene(CutScenePlan{}, parent, name)->gameObject();
      });
    StartAssets();
    tables = std::make_unique<StaticDataPool>();
    auto guides = std::make_shared<StaticBattleGuidePool>();
    // Guide 7 gets four rows, with the missing name between good ones and guide1 twice, so
    // skipping and repeated names are both covered. The row of guide 9 must not be loaded along
    // with them.
    for (auto [id, path] : std::vector<std::pair<int32_t, std::string>>{
             {7, "guide1"}, {7, "guide2"}, {7, "guide3"}, {7, "guide1"}, {9, "guide1"}}) {
      StaticBattleGuideVo row;
      row.id = id, row.timeLinePath = path, row.triggerType = 2;
      guides->datapool.push_back(row);
    }
    tables->staticBattleGuidePool = guides;
    panel = Engine::GameObject::Create("BattleGuidePanel")->AddComponent<BattleGuidePanel>();
    RunFrames(1);
  }
  void TearDown() override {
    // The pool is released while the base fixture is still up.
    tables.reset();
    ScreenTest::TearDown();
  }

  std::unique_ptr<StaticDataPool> tables;
  BattleGuidePanel* panel = nullptr;
};

TEST_F(BattleGuidePreLoadTest, TheRowsLoadAMissingNameIsSkippedAndLoggedAndOnFinishRunsOnce) {
  int finished = 0;
  panel->PreLoad(7, [&finished] { ++finished; });
  // Still zero straight after the call: the callback must not run before the loads are done.
  EXPECT_EQ(finished, 0) << "the screen waits for the loads";
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  // The extra frames give a second, unwanted callback time to show up.
  RunFrames(10);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log->Contains("guide 7 names \"PlayableAssets/BattleGuide/guide2\", which the manifest lacks; skipped"));
  EXPECT_FALSE(log->Contains("guide1\", which")) << "a loaded name is not logged";
  // guide1 (named twice) and guide3; the missing one keeps nothing.
  ASSERT_EQ(panel->assetHandles.size(), 2u);
  for (const auto& handle : panel->assetHandles) EXPECT_TRUE(handle->IsValid());

  // The preloaded cut-scene is there for the battle.
  BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  panel->battleControl = control;
  // The preload has already written to this log, so it is emptied to judge the playing alone.
  log->Clear();
  StaticBattleGuideVo row;
  row.timeLinePath = "guide3";
  panel->PlayTimeLine(row);
  EXPECT_FALSE(log->Contains("is not loaded"));
  EXPECT_EQ(control->transform()->childCount(), 1);
}

TEST_F(BattleGuidePreLoadTest, AGuideWithoutRowsFinishesAtOnce) {
  int finished = 0;
  panel->PreLoad(8, [&finished] { ++finished; });
  // Guide 8 has no row, so there is nothing to wait for and the callback runs inside PreLoad
  // itself.
  EXPECT_EQ(finished, 1);
  RunFrames(5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(panel->assetHandles.empty());
}

TEST_F(BattleGuidePreLoadTest, APanelGoneBeforeTheLoadsEndKeepsNothingAndStillFinishes) {
  int finished = 0;
  panel->PreLoad(9, [&finished] { ++finished; });
  // Guide 9 has one row, so its load is still pending when the panel goes. From here on the panel
  // pointer is dead; only the counter may be read.
  Engine::Object::DestroyImmediate(panel->gameObject());
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  EXPECT_EQ(finished, 1);
}

TEST_F(BattleGuidePreLoadTest, TheBattleScreensInstallRegistersItAtScreen4004sPath) {
  EXPECT_EQ(PathOf(PANEL_ID::BattleGuidePanel), BattleGuidePanel::kPrefabPath);
  // The path may or may not be registered already, so the test compares with this value at the end
  // instead of assuming false.
  const bool before = Assets::PrefabRegistry::Contains(BattleGuidePanel::kPrefabPath);
  {
    // The registration lives as long as this scope; leaving the block must undo it.
    InstallScope scope;
    BattleScreens::Install(scope);
    EXPECT_TRUE(Assets::PrefabRegistry::Contains(BattleGuidePanel::kPrefabPath));
    Engine::GameObject* built = Prefab::Build::Tree("BattleGuidePanel", BattleGuidePanel::Describe(), nullptr);
    ASSERT_NE(built, nullptr);
    BattleGuidePanel* screen = built->GetComponent<BattleGuidePanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->intPanelId, PANEL_ID::BattleGuidePanel);
  }
  EXPECT_EQ(Assets::PrefabRegistry::Contains(BattleGuidePanel::kPrefabPath), before);
}

}  // namespace
}  // namespace Veyrun::Testing
