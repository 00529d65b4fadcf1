// The hand-over of finished routes from the path workers to the main thread: results that
// arrive in one frame, many workers appending while frames swap the list out, and the real path
// tool's workers. Its own program, so the thread sanitizer build compiles only this beside the
// path finding tests.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "exploration/SceneMoveFixture.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "framework/pathfinding/PathTool.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;

class SceneMoveHandOverTest : public SceneMoveTest {};

TEST_F(SceneMoveHandOverTest, TwoResultsInOneFrameApplyInArrivalOrderAndTheLaterWins) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordWalks();
  scene->Move(Route({{3, 2}, {4, 2}}));
  scene->Move(Route({{3, 2}, {4, 3}, {5, 4}}));
  RunFrames(1);
  ASSERT_EQ(walks.size(), 2u);
  EXPECT_EQ(walks[0].size(), 2u);
  EXPECT_EQ(walks[1].size(), 3u);
  EXPECT_EQ(arrows.size(), 2u);
  // The next frame has nothing new.
  RunFrames(1);
  EXPECT_EQ(walks.size(), 2u);
}

TEST_F(SceneMoveHandOverTest, ATapOnTheGroundWalksTheAvatarAlongARouteFoundOnAWorker) {
  LoadAt(1, 2);
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  auto* enemy = AddCell<TanSuo3DEnemyCell>(6, 6, &TanSuo3DScene::enemyList);
  scene->nowClickedCell = enemy;
  scene->OnTanSuoMapClick(Centre(6, 3));
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
  EXPECT_EQ(scene->focusCell.Get(), Avatar());
  ASSERT_TRUE(RunUntil([&] { return Avatar()->nowNode.X == 6 && Avatar()->nowNode.Y == 3; }, 2000))
      << "at (" << Avatar()->nowNode.X << "," << Avatar()->nowNode.Y << ")";
  EXPECT_TRUE(tips.empty());
  // Every node on the way moved the fog centre; the last is the target's.
  ASSERT_FALSE(fog->centres.empty());
  EXPECT_EQ(fog->centres.back(), (std::pair<int32_t, int32_t>{6, 3}));
}

// Workers and the main thread at once: every result handed over arrives once, in each worker's
// order, while frames swap the list out (also run under the thread sanitizer).
TEST_F(SceneMoveHandOverTest, HandOverFromManyWorkersLosesNothing) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordWalks();
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  std::vector<std::jthread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) {
        // The path's length says who sent it and in what order: t + 1 nodes, the last X = i.
        NodeList path(static_cast<size_t>(t + 1), Node(3, 2));
        path.back() = Node(i % 8, 2);
        scene->Move(Route(path));
      }
    });
  const auto done = [&] { return walks.size() == static_cast<size_t>(kThreads * kEach); };
  for (int i = 0; i < 2000 && !done(); ++i) RunFrames(1);
  workers.clear();
  RunFrames(1);
  ASSERT_EQ(walks.size(), static_cast<size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (const NodeList& path : walks) {
    const size_t t = path.size() - 1;
    ASSERT_LT(t, static_cast<size_t>(kThreads));
    EXPECT_EQ(path.back().X, next[t]++ % 8) << "worker " << t;
  }
}

TEST_F(SceneMoveHandOverTest, RealPathWorkersHandTheirRoutesOver) {
  LoadAt(1, 1);
  ASSERT_FALSE(HasFatalFailure());
  RecordWalks();
  // Five searches at once: the tool's workers are all busy for a moment.
  int asked = 0;
  for (int i = 0; i < AStarSpace::PathTool::kMaxWorkers; ++i) asked += scene->OnTanSuoMapMove(Centre(2 + i, 5), false);
  ASSERT_GE(asked, 1);
  ASSERT_TRUE(RunUntil([&] { return walks.size() == static_cast<size_t>(asked); }, 2000));
  for (const NodeList& path : walks) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().Y, 5);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
