// The walk-or-teleport comparison's hand-over: its two results stored by path workers under the
// scene's lock while the main thread polls them in its frame hook, results of an earlier run
// arriving late, and the real path tool's workers. Also run under the thread sanitizer.

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "exploration/WrapFixture.h"

namespace Veyrun::Testing {
namespace {

class ComparePathHandOverTest : public ComparePathTest {};

TEST_F(ComparePathHandOverTest, RealPathWorkersFinishTheComparisonAsAWalk) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  Stand(1, 1);
  TanSuo3DChuanSongCell* teleport = MakeGate(4, 6);
  auto* enemy = AddCell<TanSuo3DEnemyCell>(5, 6, &TanSuo3DScene::enemyList);
  scene->autoCell = enemy;
  std::vector<TanSuoMapCell*> walked;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoItemClick,
                     [&](TanSuo3DScene*, TanSuoMapCell* cell, Engine::Vector3, bool checkFog) {
                       EXPECT_FALSE(checkFog);
                       walked.push_back(cell);
                     });
  scene->ComparePath(teleport);
  ASSERT_TRUE(scene->compareingPath) << "the tool refused a search with every worker idle";
  // About 210 units on foot against 32 + 500 through the teleport.
  ASSERT_TRUE(RunUntil([&] { return !scene->compareingPath; }, 2000));
  EXPECT_FALSE(scene->wraping);
  EXPECT_EQ(walked, std::vector<TanSuoMapCell*>{enemy});
}

// Each run's two results come from two threads while frames poll; a result of the run before,
// whose second search was refused, arrives from a third at the same time and is dropped. Every
// run ends exactly once, as a teleport (walking 20 × 50 against 50 + 500).
TEST_F(ComparePathHandOverTest, ResultsFromWorkersEndEachRunOnceAndLateOnesAreDropped) {
  Arrange();
  ASSERT_FALSE(HasFatalFailure());
  constexpr int kRuns = 30;
  const AStarSpace::Node from = Avatar()->GetNowNode();
  const AStarSpace::Node at = gate->GetNowNode();
  int ended = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Every other run is refused at its second search and walks at once.
    std::vector<AStarSpace::PathCallback> stale;
    refuse = 2;
    callbacks.clear();
    searches.clear();
    scene->ComparePath(gate);
    ASSERT_FALSE(scene->compareingPath);
    stale = std::move(callbacks);
    callbacks.clear();
    searches.clear();
    refuse = 0;
    scene->ComparePath(gate);
    ASSERT_EQ(callbacks.size(), 2u);
    {
      std::jthread late([&] {
        for (auto& back : stale) back(Straight(from, 1));
      });
      std::jthread walk([&] { callbacks[0](Straight(from, 20)); });
      std::jthread jump([&] { callbacks[1](Straight(at, 1)); });
      for (int i = 0; i < 2000 && scene->compareingPath; ++i) RunFrames(1);
    }
    RunFrames(1);
    ASSERT_FALSE(scene->compareingPath) << "run " << run;
    ended += static_cast<int>(wraps.size());
    wraps.clear();
  }
  EXPECT_EQ(ended, kRuns);
  // One walk per refused run, at once.
  EXPECT_EQ(walksTo.size(), static_cast<size_t>(kRuns));
}

}  // namespace
}  // namespace Veyrun::Testing
