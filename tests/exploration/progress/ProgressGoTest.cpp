// The walk button of a goal row: the nearest target not yet done, a target behind fog that
// cannot open counting 10000 more, becomes the scene's tracked cell; without one the scene picks
// its own target.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"

#include "base/HotFix.h"
#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/Node.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;

// Taps the walk button of one goal row and checks which enemy cell the scene tracks afterwards,
// what the model remembers and which events were raised. SetUp opens the world scene and swaps
// enemy lookup, cell positions, the fog test and the two route routines for versions that read or
// count in this fixture's members. A test first places enemies with Enemy and may close a fog
// column, then calls Walk, which returns once the progress panel has closed. The swaps and
// listeners capture the fixture, so a test's results are read from its counters and lists.
class ProgressGoTest : public ProgressTest {
 public:
  void SetUp() override {
    ProgressTest::SetUp();
    StartWorld();
    ASSERT_TRUE(OpenScene());
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(scene->mainCharactor);
    // With the hero at the origin, a target's step count is simply X + Y, so {4, 3} is 7 steps
    // away.
    scene->mainCharactor->nowNode = {0, 0};
    if (!scene->fog) scene->fog = Engine::GameObject::Create("fog", scene->gameObject()->transform())
                                      ->AddComponent<TanSuo3DFogController>();
    // Emptied before Enemy adds a cell, so the bare cells of the tests skip their usual startup.
    VEYRUN_HOTFIX_FILL(&TanSuo3DEnemyCell::Awake, [](TanSuo3DEnemyCell*) {});
    VEYRUN_HOTFIX_FILL(&TanSuo3DEnemyCell::Start, [](TanSuo3DEnemyCell*) {});
    VEYRUN_HOTFIX_FILL(&TanSuo3DEnemyCell::GetNowNode, [this](TanSuo3DEnemyCell* cell) { return nodes[cell]; });
    // An id that no test placed gives null, as 13 does in the defeated-enemies test.
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::GetNearestEnemyById, [this](TanSuo3DScene*, int32_t id) -> TanSuo3DEnemyCell* {
      auto it = enemies.find(id);
      return it == enemies.end() ? nullptr : it->second.Get();
    });
    VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::GetNodeCanOpen,
                       [this](TanSuo3DFogController*, Node node) { return node.X != closedColumn; });
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::GetTrackingRoute, [this](TanSuo3DScene*) { ++routes; });
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::SeekTracking, [this](TanSuo3DScene*) { ++seeks; });
    for (int32_t code : {GameEventTypeDefine::TanSuoTrackingTask, GameEventTypeDefine::TanSuoAutoTracking}) {
      auto listener = CallBackFunctionWithObject::Named(nullptr, "ProgressGoTest." + std::to_string(code),
                                                        [this, code](const Payload&) { raised.push_back(code); });
      EventCenter::instance().AddListener(code, listener);
      listeners.emplace_back(code, listener);
    }
  }
  void TearDown() override {
    // The listeners capture this fixture, so they have to leave the shared event center before it
    // is destroyed.
    for (auto& [code, listener] : listeners) EventCenter::instance().RemoveListener(code, listener);
    for (auto& [id, cell] : enemies)
      if (cell) Engine::Object::Destroy(cell->gameObject());
    ProgressTest::TearDown();
  }
  // Registers the cell twice: by id for the scene's lookup and by address for its position. Needs
  // the scene that SetUp opened.
  void Enemy(int32_t id, Node at) {
    auto* cell = Engine::GameObject::Create("enemy" + std::to_string(id), scene->gameObject()->transform())
                     ->AddComponent<TanSuo3DEnemyCell>();
    enemies[id] = cell;
    nodes[cell] = at;
  }
  // The goal's walk button tapped in an open progress panel.
  void Walk(int32_t goalType, std::vector<int32_t> enemyIds) {
    // The goal has progress 0 and lists region 5, which the map has open; without an open region
    // the row would show no walk button to tap.
    model->nowMap->progressVoList = {State(Goal(40, goalType, std::move(enemyIds), 10, {5}), 0)};
    TanSuoProgressPanel* panel = OpenProgress();
    ASSERT_TRUE(panel);
    auto* row = BarAt<TanSuoProgressBar>(panel->scrollView.Get(), 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(UiObject(row->gameObject()).Find("btnGo").Click());
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoProgressPanel); })) << "the panel closes";
  }

  std::map<int32_t, Engine::Ref<TanSuo3DEnemyCell>> enemies;
  std::map<TanSuo3DEnemyCell*, Node> nodes;
  // Column whose fog cannot open; -1 matches no enemy placed here, so fog blocks nothing until a
  // test sets it.
  int32_t closedColumn = -1;
  int routes = 0;
  int seeks = 0;
  std::vector<int32_t> raised;
  std::vector<std::pair<int32_t, CallBackFunctionWithObject>> listeners;
};

TEST_F(ProgressGoTest, TheNearestOpenEnemyWinsOverACloserOneBehindFogThatCannotOpen) {
  Enemy(11, {5, 0});  // 5 steps, but its fog cannot open: 10005
  Enemy(12, {4, 3});  // 7 steps
  closedColumn = 5;
  Walk(2, {11, 12});
  EXPECT_EQ(scene->trackingCell.Get(), enemies[12].Get());
  EXPECT_TRUE(model->progressTracking);
  EXPECT_EQ(model->nowTrackingProgressId, 40);
  EXPECT_EQ(routes, 1);
  EXPECT_EQ(seeks, 0);
  // The order counts too: the tracking event comes before the auto-tracking one.
  EXPECT_EQ(raised, (std::vector<int32_t>{GameEventTypeDefine::TanSuoTrackingTask, GameEventTypeDefine::TanSuoAutoTracking}));
  EXPECT_EQ(taskListUpdates, 1);
}

TEST_F(ProgressGoTest, EnemiesAlreadyDefeatedAreSkippedAndWithNoneLeftTheSceneChoosesItself) {
  Enemy(11, {1, 0});
  Enemy(12, {2, 0});
  model->nowMap->killEnemys = {11, 12};
  // Set beforehand so that the false expected below shows the tap cleared it.
  model->progressTracking = true;
  Walk(2, {11, 12, 13});  // 13 has no cell
  EXPECT_NE(scene->trackingCell.Get(), enemies[11].Get());
  EXPECT_NE(scene->trackingCell.Get(), enemies[12].Get());
  EXPECT_FALSE(model->progressTracking);
  // The goal stays the followed one even though no target was found; a goal of another type resets
  // this to -1 instead.
  EXPECT_EQ(model->nowTrackingProgressId, 40);
  EXPECT_EQ(seeks, 1);
  EXPECT_EQ(routes, 0);
  EXPECT_EQ(taskListUpdates, 1);
}

TEST_F(ProgressGoTest, AGoalOfAnotherTypeLetsTheSceneChooseAndStopsFollowingGoals) {
  model->nowTrackingProgressId = 40;
  model->progressTracking = true;
  Walk(1, {1});
  EXPECT_EQ(model->nowTrackingProgressId, -1);
  EXPECT_FALSE(model->progressTracking);
  EXPECT_EQ(seeks, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
