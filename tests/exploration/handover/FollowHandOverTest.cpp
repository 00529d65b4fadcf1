// The hand-over of the avatar's follower routes from the path workers to the main thread, under
// the leader's one lock: routes from many workers while frames take them up, and routes that
// arrive after their leader has gone. Its own program, so the thread sanitizer build runs it.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "exploration/cells/NPCFollowFixture.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

class FollowHandOverTest : public NPCFollowTest {
 public:
  // The route callbacks the leader's searches hand to the path finder, kept instead of run.
  void KeepSearches() {
    HotFix::MethodSlot<&AStarSpace::AStarPath::GetPathListAsync>{}.Fill(
        [this](AStarSpace::AStarPath*, Vector3, Vector3, AStarSpace::PathCallback callBack) {
          searches.push_back(std::move(callBack));
        });
  }

  static Payload Route(NodeList path) {
    auto info = std::make_shared<AStarSpace::AsyncPathInfo>();
    info->path = std::move(path);
    return Payload::Of(info);
  }

  // A second avatar-kind cell leading `follower` (the scene's own avatar stays).
  TanSuo3DMainCharactorCell* MakeLeader(TanSuo3DNPCCell* follower) {
    Engine::GameObject* go = Engine::GameObject::Create("leader");
    go->transform()->SetParent(scene->cellTrans.Get(), false);
    auto* leader = go->AddComponent<TanSuo3DMainCharactorCell>();
    Dress(leader);
    leader->ResetPosition(Node(1, 1));
    Attach(leader, follower);
    return leader;
  }

  // The world loaded, `follower` behind its own avatar-kind leader, and the route callback of the
  // leader's first search.
  AStarSpace::PathCallback FirstSearch(TanSuo3DNPCCell*& follower) {
    Load();
    KeepSearches();
    follower = MakeFollower(2, 1, 5);
    leader = MakeLeader(follower);
    leader->CheckFollow(Centre(4, 1));
    EXPECT_EQ(searches.size(), 1u);
    return searches.empty() ? AStarSpace::PathCallback() : searches[0];
  }

  std::vector<AStarSpace::PathCallback> searches;
  TanSuo3DMainCharactorCell* leader = nullptr;
};

// Every route handed over arrives once and in each worker's order while frames take the list up;
// within a frame the later route replaces the earlier one in the follower's queue.
TEST_F(FollowHandOverTest, RoutesFromManyWorkersAreTakenUpWholeAndInOrder) {
  TanSuo3DNPCCell* follower = nullptr;
  const AStarSpace::PathCallback deliver = FirstSearch(follower);
  ASSERT_TRUE(deliver);
  // Each added point records the route it came from: X is the worker, Y the route's number.
  std::vector<std::pair<int32_t, int32_t>> added;
  HotFix::MethodSlot<&TanSuo3DNPCCell::AddFollowQueue>{}.Fill([&](TanSuo3DNPCCell* cell, Vector3 at) {
    if (cell == follower) added.emplace_back(static_cast<int32_t>(at.x) / 32, static_cast<int32_t>(at.z / kDepth + 0.5f) / 24);
  });
  constexpr int kThreads = 3;
  constexpr int kEach = 40;
  std::vector<std::jthread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([deliver, t] {
      for (int i = 0; i < kEach; ++i) deliver(Route(NodeList{Node(t, i % 8), Node(t, i % 8)}));
    });
  const auto done = [&] { return added.size() == static_cast<size_t>(2 * kThreads * kEach); };
  for (int i = 0; i < 4000 && !done(); ++i) RunFrames(1);
  workers.clear();
  RunFrames(1);
  ASSERT_EQ(added.size(), static_cast<size_t>(2 * kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (size_t i = 0; i < added.size(); i += 2) {
    const auto [t, y] = added[i];
    ASSERT_LT(t, kThreads);
    EXPECT_EQ(added[i + 1], added[i]) << "a route was read half-added";
    EXPECT_EQ(y, next[static_cast<size_t>(t)]++ % 8) << "worker " << t;
  }
}

// A route that arrives after its leader has gone reaches nothing, also while the leader goes.
TEST_F(FollowHandOverTest, ADestroyedLeaderDropsLateRoutes) {
  TanSuo3DNPCCell* follower = nullptr;
  const AStarSpace::PathCallback deliver = FirstSearch(follower);
  ASSERT_TRUE(deliver);
  follower->moveQueue = {StandingPoint(3, 5)};
  std::atomic<bool> stop{false};
  std::atomic<int> sent{0};
  std::jthread worker([&] {
    while (!stop) {
      deliver(Route(NodeList{Node(6, 6)}));
      ++sent;
    }
  });
  while (sent < 10) std::this_thread::yield();
  Engine::Ref<TanSuo3DMainCharactorCell> gone(leader);
  Engine::Object::Destroy(leader->gameObject());
  RunFrames(3);
  EXPECT_EQ(gone.Get(), nullptr);
  const int before = sent;
  while (sent < before + 10) std::this_thread::yield();
  stop = true;
  worker.join();
  deliver(Route(NodeList{Node(7, 7)}));
  RunFrames(3);
  // Whatever arrived before the leader went was taken up by it; nothing came after.
  for (const Vector3& p : follower->moveQueue) EXPECT_FALSE(p.x > 7 * 32.0f) << "a late route was applied";
  EXPECT_TRUE(follower->moveQueue.empty() || follower->moveQueue.back().x < 7 * 32.0f);
}

}  // namespace
}  // namespace Veyrun::Testing
