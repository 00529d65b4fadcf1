// Walks on the small walkable map over real path workers, in both asset load modes: the goal of
// a chosen cell, results handed over in arrival order, the refused fourth search, the interrupt
// after half a second with the main-thread fallback. Workers are waited for by the wall clock.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::GameObject;
using Engine::Vector3;

// Records the routes the avatar is given instead of walking them.
class FixtureAvatar : public Normal3DMainCharactorCell {
 public:
  // One entry per Move call, so the tests read the size as the number of routes handed to the
  // avatar and the last entry as the route that wins.
  std::vector<NodeList> moves;
  void Move(const NodeList& path) override { moves.push_back(path); }
};

using WalkScene = Normal3DScene;

class Normal3DSceneWalkTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 public:
  // The parameter picks the asset load mode. The map size given to InitMap matches the text asset:
  // 10 columns of 32 make 320 and 6 rows of 24 make 144. The avatar is made only after the build
  // callback, because MakeCell hands the scene's astar to the new cell.
  void SetUp() override {
    ScreenTest::SetUp();
    // 10 × 6 free cells of 32 × 24.
    AddAsset("MapData/trial/walk.txt", Assets::AssetKind::Text,
             "10#6\r\n32#24\r\n" + std::string(60, '0') + "\r\n\r\n\r\n\r\n");
    StartAssets(GetParam());
    CreateManager();
    RunFrames(1);
    GameObject* root = GameObject::Create("NormalScene");
    scene = root->AddComponent<WalkScene>();
    bool built = false;
    scene->InitMap({320, 144}, {16, 0}, "trial/walk", true, [&built](bool ok) { built = ok; });
    ASSERT_TRUE(RunUntil([&built] { return built; }, 120));
    avatar = MakeCell<FixtureAvatar>(At(0, 0));
    scene->mainCharactor = avatar;
  }

  void TearDown() override {
    // Searches get to finish before the method handlers are cleared and the scene is torn down;
    // the wait gives up after ten seconds.
    WaitForWorkers();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
  }

  // Builds a cell the way the scene expects it: placed under the scene's transform, with a child
  // as its selection mark, and only then created against the scene's finder.
  template <class Cell = Normal3DBaseCell>
  Cell* MakeCell(Vector3 at) {
    GameObject* go = GameObject::Create("cell", scene->transform());
    go->transform()->SetLocalPosition(at);
    auto* cell = go->AddComponent<Cell>();
    cell->selectObj = GameObject::Create("select", go->transform());
    cell->Create(scene->astar, scene.Get());
    return cell;
  }

  // World point of a grid cell: the middle of the column in x, the start of the row in z,
  // stretched by 1.3054. At(9, 0) is x = 9 * 32 + 16 = 304, z = 0.
  static Vector3 At(int32_t x, int32_t y) { return {32.0f * x + 16, 0, 24.0f * y * 1.3054f}; }

  // Wall clock, bounded: until no search of the scene's finders runs.
  bool WaitForWorkers() {
    // Runs no frames, so finished results stay queued in the scene until a test runs one. A
    // missing scene or finder counts as idle, which lets TearDown call this after a failed SetUp.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if ((!scene || !scene->astar || scene->astar->RunningSearches() == 0) &&
          (!scene || !scene->pathTool || scene->pathTool->RunningSearches() == 0))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Frames of 1/60 s with a little wall time between them, so a worker can answer, until `done`.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
    // 200 frames are about 3.3 s of game time but only some 0.4 s of sleeping. The condition is
    // tested before each frame and once more after the last.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      RunFrames(1);
    }
    return done();
  }

  Engine::Ref<WalkScene> scene;
  FixtureAvatar* avatar = nullptr;
};

TEST_P(Normal3DSceneWalkTest, AChosenCellIsWalkedToAtItsApproachUnlessThatIsItsOwnRow0Cell) {
  std::vector<Vector3> goals;
  // Catches the goal where a click turns into a walk request, so these cases need no search.
  HotFix::MethodSlot<&Normal3DScene::OnTanSuoMapMove>().Fill([&goals](Normal3DScene*, Vector3 goal) {
    goals.push_back(goal);
    return true;
  });
  struct Case {
    const char* what;
    Node at;
    Engine::Vector2Int approach;
    // True where the goal must be the touched point itself, false where it must be the cell's
    // GetTargetPos.
    bool touchedPoint;
  } cases[] = {
      {"row 0, approach in its own cell", {4, 0}, {0, 0}, true},
      {"row 0, approach beside it", {4, 0}, {1, 0}, false},
      {"row 2, approach in its own cell: the approach row reads 0", {4, 2}, {0, 0}, false},
      {"row 0, approach a row up: still its own column and row 0", {4, 0}, {0, 1}, true},
  };
  // Lies in column 4 (140 / 32 = 4.4) and row 0 (10 / 1.3054 is about 7.7, under 24), the same
  // cell as the row 0 cases.
  const Vector3 touched{140, 0, 10};
  for (const Case& c : cases) {
    goals.clear();
    Normal3DBaseCell* cell = MakeCell(At(c.at.X, c.at.Y));
    cell->targetNode = c.approach;
    scene->OnTanSuoItemClick(cell, touched);
    ASSERT_EQ(goals.size(), 1u) << c.what;
    EXPECT_EQ(goals[0], c.touchedPoint ? touched : cell->GetTargetPos()) << c.what;
    EXPECT_EQ(scene->nowClickedCell.Get(), cell) << c.what;
  }

  goals.clear();
  scene->OnTanSuoItemClick(avatar, touched);
  avatar->rushing = true;
  scene->OnTanSuoItemClick(MakeCell(At(2, 2)), touched);
  scene->OnTanSuoMapClick(touched);
  EXPECT_TRUE(goals.empty()) << "neither the avatar nor anything while it rushes";
  avatar->rushing = false;
  scene->clickable = false;
  scene->OnTanSuoMapClick(touched);
  EXPECT_TRUE(goals.empty()) << "a floor tap waits for the scene to take touches";
  scene->clickable = true;
  scene->OnTanSuoMapClick(touched);
  EXPECT_EQ(goals.size(), 1u);
  // The loop left its last cell recorded here; after an accepted floor tap no cell counts as
  // clicked.
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
}

TEST_P(Normal3DSceneWalkTest, TwoRequestsAreAppliedInArrivalOrderAndTheLaterWins) {
  scene->OnTanSuoMapMove(At(9, 0));
  scene->OnTanSuoMapMove(At(0, 5));
  ASSERT_TRUE(WaitForWorkers());
  // Two workers may finish in either order, so the expected order is read from the queue and not
  // taken from the order of the requests.
  std::vector<Vector3> arrived;
  {
    // Workers add to this queue, hence the lock. The block releases it before the next frame,
    // which takes the results out on this thread.
    std::lock_guard lock(scene->awaitingPathsLock);
    for (const auto& info : scene->awaitingPaths) arrived.push_back(info->endPos);
  }
  ASSERT_EQ(arrived.size(), 2u);
  RunFrames(1);
  ASSERT_EQ(avatar->moves.size(), 2u);
  // The grid-space goals: (x, z / 1.3054).
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_FALSE(avatar->moves[i].empty());
    const Node& end = avatar->moves[i].back();
    // Truncation gives the cell: a goal at x = 304 is 304 / 32 = 9.5, column 9.
    EXPECT_EQ(end.X, static_cast<int32_t>(arrived[i].x / 32)) << i;
    EXPECT_EQ(end.Y, static_cast<int32_t>(arrived[i].y / 24)) << i;
  }
  EXPECT_EQ(scene->startSeekTime, 0);
  EXPECT_TRUE(scene->awaitingPathsClone.empty());
}

TEST_P(Normal3DSceneWalkTest, AFourthConcurrentRequestIsRefused) {
  Engine::LogRecorder logs;
  {
    // Holding the grid keeps three searches running.
    auto hold = scene->astar->Lock();
    // The requests go to rows 0 to 3 of the last column; with three searches stuck on the grid,
    // one of the four has to be turned away.
    for (int i = 0; i < 4; ++i) scene->OnTanSuoMapMove(At(9, i));
  }
  // The grid lock ended with the block above. Waiting while still holding it would run into the
  // ten-second limit.
  ASSERT_TRUE(WaitForWorkers());
  EXPECT_EQ(logs.Count("thread out of range"), 1u);
  RunFrames(1);
  EXPECT_EQ(avatar->moves.size(), 3u);
}

TEST_P(Normal3DSceneWalkTest, ASearchHeldPastHalfASecondIsInterruptedAndTheFallbackWalks) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // A worker's search stands still at its straight test until the scene interrupts it. The
  // frames wait until it stands there: an interrupt before a search begins is cleared by it.
  std::atomic<int> held{0};
  // Waits on the wall clock without running frames, so no game time passes towards the interrupt
  // while the worker gets going.
  auto heldAt = [&held](int n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (held.load() < n && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return held.load() >= n;
  };
  HotFix::MethodSlot<&AStarSpace::AStarPath::HasBarrier>().Fill(
      [mainThread, &held](const AStarSpace::AStarPath* self, const Node&, const Node&, bool) {
        // The main thread must not wait here: it runs the frames that raise the interrupt, so it
        // would hold itself up until the deadline.
        if (std::this_thread::get_id() == mainThread) return true;
        // Counted before the wait, so the test knows the worker stands here and an interrupt will
        // reach it.
        ++held;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!self->interrapted.load() && std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
      });
  std::vector<std::pair<Vector3, Vector3>> fallbacks;
  bool emptyFallback = false;
  HotFix::MethodSlot<&AStarSpace::PathTool::GetPathList>().Fill(
      [&](AStarSpace::PathTool*, Vector3 from, Vector3 to, bool checkFog) {
        EXPECT_TRUE(checkFog);
        // Records the end points of each fallback. The route returned ends in column 9, which the
        // test later finds in the avatar's move.
        fallbacks.emplace_back(from, to);
        return emptyFallback ? NodeList{} : NodeList{Node(0, 0), Node(5, 0), Node(9, 0)};
      });

  scene->OnTanSuoMapMove(At(9, 0));
  ASSERT_TRUE(heldAt(1));
  // 29 / 60 = 0.483 s.
  RunFrames(29);  // under half a second of game time
  EXPECT_FALSE(scene->astar->interrapted.load());
  EXPECT_TRUE(avatar->moves.empty());
  FramesUntil([this] { return !avatar->moves.empty(); }, 200);
  ASSERT_EQ(avatar->moves.size(), 1u);
  EXPECT_EQ(avatar->moves[0].back().X, 9);
  ASSERT_EQ(fallbacks.size(), 1u);
  EXPECT_NEAR(fallbacks[0].second.x, At(9, 0).x, 1e-3);
  EXPECT_NEAR(fallbacks[0].first.x, At(0, 0).x, 1e-3);

  emptyFallback = true;
  // The interrupted search must be over before the counter is reset, or it could still raise it
  // and heldAt would return before the second search stands still.
  ASSERT_TRUE(WaitForWorkers());
  held = 0;
  scene->OnTanSuoMapMove(At(9, 3));
  ASSERT_TRUE(heldAt(1));
  // Waits for the fallback call and not for a move, since an empty route must not produce one. The
  // two frames after it give a wrong move or a repeated fallback time to show.
  FramesUntil([&fallbacks] { return fallbacks.size() == 2; }, 200);
  RunFrames(2);
  EXPECT_EQ(fallbacks.size(), 2u);
  EXPECT_EQ(avatar->moves.size(), 1u) << "an empty fallback leaves the avatar still";
}

INSTANTIATE_TEST_SUITE_P(LoadModes, Normal3DSceneWalkTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
