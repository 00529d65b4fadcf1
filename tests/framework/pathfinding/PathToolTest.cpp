/*
 * Drives route requests through worker threads and checks the routes, the limits on running
 * workers and the way answers come back. PathTool tries a straight line first, then joins grid
 * legs to a route over the mesh, or searches the grid alone when there are no regions to use. Its
 * requests and those made directly on the AStarPath share one grid search, so each search must
 * have that state to itself. Answers reach a callback on the worker's thread; the tests collect
 * them in a Receiver that can hold callbacks back, or in an AsyncPathInbox emptied from the
 * calling thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/HotFix.h"
#include "framework/pathfinding/GridText.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {
namespace {

using Testing::At;
using Testing::DrawMap;
using Testing::kWalled;
const char* const kRegions = Testing::kWalledRegions;

std::string Text(const NodeList& path) {
  std::string text;
  for (const Node& node : path) text += "(" + std::to_string(node.X) + "," + std::to_string(node.Y) + ")";
  return text.empty() ? "empty" : text;
}

// Collects the infos its callbacks receive, on any thread; a gate can hold the callbacks.
class Receiver {
 public:
  // The callback captures this, so the Receiver must outlive the workers that may still call it.
  // An arrival is counted before the gate and its info stored after it, which lets a test see that
  // a worker is inside the callback although no answer has been recorded. Waiting on the condition
  // gives up the mutex, so several workers can be held here at once.
  PathCallback Callback() {
    return [this](const Payload& payload) {
      std::unique_lock lock(mutex_);
      ++entered_;
      changed_.notify_all();
      changed_.wait(lock, [&] { return open_; });
      infos_.push_back(*payload.As<std::shared_ptr<AsyncPathInfo>>());
      changed_.notify_all();
    };
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Returns false if the count is not reached in 20 seconds, so a lost worker fails the test
  // instead of hanging it.
  bool WaitEntered(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return entered_ >= count; });
  }
  // Returns a copy of everything received so far. That can be more than count, or fewer after the
  // 20 seconds, so callers check the size.
  std::vector<std::shared_ptr<AsyncPathInfo>> Wait(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(20), [&] { return infos_.size() >= count; });
    return infos_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  size_t entered_ = 0;
  std::vector<std::shared_ptr<AsyncPathInfo>> infos_;
};

// Ties one map to the grid search, the mesh and the tool, so a cell changed on the map is seen by
// all of them. Members are initialised in declaration order and the later ones use the earlier, so
// map has to stay first and tool last. They are destroyed in reverse, the tool before the grid
// search and map it works on. An empty mesh text leaves no regions.
struct World {
  explicit World(const std::vector<std::string>& rows, const std::string& mesh = "", const std::string& fog = "")
      : map(DrawMap(rows, fog)),
        astar(std::make_shared<AStarPath>(map)),
        tool(astar, std::make_shared<MeshNavigation>(mesh, map)) {}
  std::shared_ptr<Map> map;
  std::shared_ptr<AStarPath> astar;
  PathTool tool;
};

// Makes a threaded request look synchronous; null means that no answer came in time.
std::shared_ptr<AsyncPathInfo> AskTool(World& world, Engine::Vector3 from, Engine::Vector3 to, bool checkFog) {
  Receiver receiver;
  world.tool.GetPathListAsync(from, to, receiver.Callback(), checkFog);
  auto infos = receiver.Wait(1);
  return infos.empty() ? nullptr : infos.front();
}

TEST(PathToolTest, ThreadedRoutes) {
  // The target (39, 9) lies in cell (3, 0) like the start, hence the empty route of the first row.
  // The info must still carry the positions as they were asked, not the cells' own.
  const Testing::RouteCase cases[] = {
      {"one cell", kRegions, "", At(3, 0), {39, 9, 0}, true, "empty"},
      {"straight: the target node, whatever the regions", kRegions, "", At(0, 0), At(8, 1), true, "(8,1)"},
      // The start cell, the first leg (1, 0), the waypoints, the last leg (0, 4); smoothed once.
      {"joined route", kRegions, "", At(0, 0), At(0, 4), true, "(0,0)(9,1)(9,3)(0,4)"},
      {"under two regions: the smoothed grid route", "1|0|1", "", At(0, 0), At(0, 4), true, "(1,0)(9,2)(8,3)(0,4)"},
      {"with the request's fog flag on", "1|0|1", "3|9|2", At(0, 0), At(0, 4), true, "empty"},
      // Smoothing honours the fog on the gap whatever the request said.
      {"and off", "1|0|1", "3|9|2", At(0, 0), At(0, 4), false, "(1,0)(8,1)(9,2)(8,3)(0,4)"},
  };
  for (const auto& c : cases) {
    World world(kWalled, c.mesh, c.fog);
    const auto info = AskTool(world, c.from, c.to, c.checkFog);
    ASSERT_NE(info, nullptr) << c.what;
    EXPECT_EQ(Text(info->path), c.route) << c.what;
    EXPECT_EQ(info->startPos, c.from);
    EXPECT_EQ(info->endPos, c.to);
    EXPECT_FALSE(info->interrapt);
  }
}

TEST(PathToolTest, TheSynchronousRouteSmoothsEachLegAndStopsAtAnUnwalkableWaypoint) {
  World world(kWalled, kRegions);
  // Here the legs are simply appended: the leg to the first waypoint ends on (1, 0) and the
  // waypoint list begins with it, so that cell appears twice. The threaded route for the same
  // request is smoothed as a whole and drops it.
  EXPECT_EQ(Text(world.tool.GetPathList(At(0, 0), At(0, 4), true)), "(1,0)(1,0)(9,1)(9,3)(1,4)(0,4)");
  World single(kWalled, "1|0|1");
  EXPECT_EQ(Text(single.tool.GetPathList(At(0, 0), At(0, 4), false)), "(1,0)(9,2)(8,3)(0,4)");
  // Standing on a blocked cell before a blocked goal: the replacement goal falls back to the
  // start, the region answer is [start, start], and the start fails the walkable test at once.
  world.map->SetMapData(3, 0, 1);
  world.map->SetMapData(4, 0, 1);
  world.map->SetMapData(5, 0, 1);
  EXPECT_EQ(Text(world.tool.GetPathList(At(3, 0), At(5, 0), true)), "empty");
  EXPECT_EQ(Text(AskTool(world, At(3, 0), At(5, 0), true)->path), "(3,0)(3,0)");
}

TEST(PathToolTest, StraightCheck) {
  World world(kWalled, kRegions);
  // Null covers three different cases: the same cell, a target outside the grid, and a wall in
  // between.
  EXPECT_EQ(world.tool.CheckStraight(At(0, 0), At(0, 0), true), nullptr);
  EXPECT_EQ(world.tool.CheckStraight(At(0, 0), At(11, 0), true), nullptr);
  EXPECT_EQ(world.tool.CheckStraight(At(0, 0), At(0, 4), true), nullptr);
  const NodePtr node = world.tool.CheckStraight(At(0, 0), At(7, 1), true);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(Text({*node}), "(7,1)");
}

TEST(PathToolTest, ASixthRequestIsRefusedAndNeverCalledBack) {
  World world(kWalled, kRegions);
  Receiver receiver;
  receiver.Hold();
  Engine::LogRecorder log;
  // The targets are (1, 0) to (5, 0), so the goal (9, 0) used below marks the refused request and
  // no other.
  for (int i = 0; i < PathTool::kMaxWorkers; ++i)
    EXPECT_TRUE(world.tool.GetPathListAsync(At(0, 0), At(i + 1, 0), receiver.Callback(), true));
  // All workers must be inside their held callbacks before the next request; otherwise one could
  // finish early and free a slot.
  ASSERT_TRUE(receiver.WaitEntered(PathTool::kMaxWorkers));
  EXPECT_FALSE(log.Contains("thread out of range"));
  EXPECT_FALSE(world.tool.GetPathListAsync(At(0, 0), At(9, 0), receiver.Callback(), true));
  EXPECT_EQ(log.Count("thread out of range"), 1u);
  receiver.Release();
  const auto infos = receiver.Wait(PathTool::kMaxWorkers);
  EXPECT_EQ(infos.size(), static_cast<size_t>(PathTool::kMaxWorkers));
  // A finished worker takes requests again.
  EXPECT_TRUE(world.tool.GetPathListAsync(At(0, 0), At(9, 0), receiver.Callback(), true));
  EXPECT_EQ(receiver.Wait(PathTool::kMaxWorkers + 1).size(), static_cast<size_t>(PathTool::kMaxWorkers + 1));
  EXPECT_EQ(log.Count("thread out of range"), 1u);
  // This list was copied before the later request to (9, 0) was made, so an entry with that goal
  // could only come from the refused one.
  for (const auto& info : infos) EXPECT_NE(info->endPos, At(9, 0)) << "the refused request never answered";
}

TEST(PathToolTest, AFourthGridRequestIsRefused) {
  World world(kWalled);
  Receiver receiver;
  receiver.Hold();
  Engine::LogRecorder log;
  // The first callback holds the grid lock, the other two wait for it: all three are running.
  for (int i = 0; i < AStarPath::kMaxWorkers; ++i)
    world.astar->GetPathListAsync(At(0, 0), At(0, 4), receiver.Callback());
  // Only one arrival can be awaited, because the callback runs under the grid lock and the other
  // two workers cannot get that far.
  ASSERT_TRUE(receiver.WaitEntered(1));
  world.astar->GetPathListAsync(At(0, 0), At(0, 4), receiver.Callback());
  EXPECT_EQ(log.Count("thread out of range"), 1u);
  receiver.Release();
  const auto infos = receiver.Wait(AStarPath::kMaxWorkers);
  ASSERT_EQ(infos.size(), static_cast<size_t>(AStarPath::kMaxWorkers));
  EXPECT_EQ(Text(infos.front()->path), "(1,0)(9,2)(8,3)(0,4)") << "smoothed";
}

TEST(PathToolTest, AnInterruptedRouteArrivesEmptyAndFlagged) {
  World world(kWalled);
  // Replaces the line check so that the first test of a line interrupts the search from within,
  // with no dependence on timing. Returning true reports each line as blocked, so the straight
  // shortcut cannot answer first. The cast is needed because HasBarrier is const and Interrapt is
  // not.
  VEYRUN_HOTFIX_FILL(&AStarPath::HasBarrier, [](const AStarPath* self, const Node&, const Node&, bool) {
    const_cast<AStarPath*>(self)->Interrapt();
    return true;
  });
  const auto info = AskTool(world, At(0, 0), At(0, 4), true);
  Receiver grid;
  world.astar->GetPathListAsync(At(0, 0), At(0, 4), grid.Callback());
  const auto gridInfos = grid.Wait(1);
  // Cleared before the first ASSERT, which leaves the test on failure and would otherwise carry
  // the replacement into later tests.
  VEYRUN_HOTFIX_FILL(&AStarPath::HasBarrier, nullptr);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->interrapt);
  EXPECT_TRUE(info->path.empty());
  ASSERT_EQ(gridInfos.size(), 1u);
  EXPECT_TRUE(gridInfos.front()->interrapt);
  EXPECT_TRUE(gridInfos.front()->path.empty());
}

TEST(PathToolTest, ConcurrentRequestsNeverShareASearch) {
  // A maze-like map with regions, so the workers search both the graph and the grid.
  std::mt19937 random(7);
  std::vector<std::string> rows(40, std::string(40, '.'));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (random() % 100 < 25) rows[y][x] = '#';
  std::string mesh;
  for (int i = 0; i < 12; ++i) {
    int x, y;
    do {
      x = static_cast<int>(random() % 40), y = static_cast<int>(random() % 40);
    } while (rows[y][x] == '#');
    rows[y][x] = '.';
    // Ids start at 1 and the links wrap round the twelve regions: region 1 leads to 2 and 6,
    // region 12 to 1 and 5. The links thus form a ring with shortcuts, though walls on the grid
    // can still cut them.
    mesh += std::to_string(x) + "|" + std::to_string(y) + "|" + std::to_string(i + 1) + "|" +
            std::to_string((i + 1) % 12 + 1) + "|" + std::to_string((i + 5) % 12 + 1) + "#";
  }
  World world(rows, mesh);
  Receiver receiver;
  size_t accepted = 0;
  Engine::LogRecorder log;
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < PathTool::kMaxWorkers; ++i) {
      const Engine::Vector3 from = At(static_cast<int>(random() % 40), static_cast<int>(random() % 40));
      const Engine::Vector3 to = At(static_cast<int>(random() % 40), static_cast<int>(random() % 40));
      world.tool.GetPathListAsync(from, to, receiver.Callback(), random() % 2);
      world.astar->GetPathListAsync(from, to, receiver.Callback());
    }
    // Waits for at least one new answer per round, so rounds overlap with workers still running
    // but some slots come free.
    accepted = receiver.Wait(accepted + 1).size();
  }
  // Refusals are logged during the request itself, so the count is final once the loop has ended.
  // Of 20 * 2 * 5 = 200 requests, each is either refused with one log line or answered once, which
  // gives the number to wait for.
  const size_t refused = log.Count("thread out of range");
  const auto infos = receiver.Wait(20 * 2 * PathTool::kMaxWorkers - refused);
  EXPECT_EQ(infos.size() + refused, 20u * 2 * PathTool::kMaxWorkers);
  EXPECT_EQ(world.astar->aStarPathWriteData.overlaps.load(), 0);
  EXPECT_EQ(world.tool.mesh->aStarPathWriteData.overlaps.load(), 0);
  // Every info owns its route: no two share a node object.
  std::set<const Node*> seen;
  for (const auto& info : infos)
    for (const Node& node : info->path) EXPECT_TRUE(seen.insert(&node).second);
}

TEST(PathToolTest, ADestroyedToolJoinsItsWorkers) {
  std::vector<std::string> rows(200, std::string(200, '.'));
  // Builds a serpentine: walls on odd rows leave one gap, at column 0 when y % 4 is 1 and at
  // column 199 otherwise. A route has to cross the grid in almost every open row, roughly 20,000
  // steps, so workers are likely to be busy when the world goes away.
  for (int y = 1; y < 199; y += 2) rows[y].replace(y % 4 == 1 ? 1 : 0, 199, std::string(199, '#'));
  // Declared outside the block so that it outlives the world, whose workers may call it during
  // destruction.
  Receiver receiver;
  {
    World world(rows);
    for (int i = 0; i < PathTool::kMaxWorkers; ++i)
      world.tool.GetPathListAsync(At(0, 0), At(199 - i, 198), receiver.Callback(), false);
    for (int i = 0; i < AStarPath::kMaxWorkers; ++i)
      world.astar->GetPathListAsync(At(0, 0), At(199 - i, 198), receiver.Callback());
  }
  // Joined: every accepted request has answered, most of them cut short.
  EXPECT_EQ(receiver.Wait(0).size(), static_cast<size_t>(PathTool::kMaxWorkers + AStarPath::kMaxWorkers));
}

TEST(PathToolTest, AWorkerThatFailsIsLoggedCountedFinishedAndNeverCallsBack) {
  World world(kWalled, kRegions);
  Engine::LogRecorder log;
  std::atomic<int> called{0};
  // Two rounds more than there are slots: if a failure kept its slot, the sixth request would be
  // refused. Each round waits for its callback before the next request.
  for (int i = 0; i < PathTool::kMaxWorkers + 2; ++i) {
    world.tool.GetPathListAsync(
        At(0, 0), At(1, 0), [&](const Payload&) { ++called, throw std::runtime_error("no memory"); }, true);
    // Up to 20 s: a loaded machine can hold a worker back for seconds.
    for (int wait = 0; wait < 20000 && called.load() <= i; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The counter rises before the exception is thrown and the log line is written after it, so the
  // last line needs a wait of its own.
  for (int wait = 0; wait < 20000 && log.Count("PathTool worker failed: no memory") < PathTool::kMaxWorkers + 2u; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(log.Count("PathTool worker failed: no memory"), PathTool::kMaxWorkers + 2u);
  EXPECT_FALSE(log.Contains("thread out of range")) << "a failure never uses up a slot";
}

// An empty payload and a null info are both dropped, so Take never has to hand out a null. Close
// discards what is pending as well as what arrives later, which is why neither a nor b comes out
// after it.
TEST(AsyncPathInboxTest, InfosAreTakenInArrivalOrderAndAClosedReceiverKeepsNothing) {
  auto inbox = AsyncPathInbox::Create();
  PathCallback callback = inbox->Callback();
  auto a = std::make_shared<AsyncPathInfo>(), b = std::make_shared<AsyncPathInfo>();
  callback(Payload::Of(a));
  callback(Payload());
  callback(Payload::Of(std::shared_ptr<AsyncPathInfo>()));
  callback(Payload::Of(b));
  const auto taken = inbox->Take();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], a);
  EXPECT_EQ(taken[1], b);
  EXPECT_TRUE(inbox->Take().empty()) << "the pending list was swapped out";

  callback(Payload::Of(a));
  inbox->Close();
  callback(Payload::Of(b));
  EXPECT_TRUE(inbox->Take().empty());

  inbox.reset();
  callback(Payload::Of(a));  // the receiver is gone: dropped
}

TEST(AsyncPathInboxTest, ResultsFromWorkersArriveOnTheNextTake) {
  World world(kWalled, kRegions);
  auto inbox = AsyncPathInbox::Create();
  world.tool.GetPathListAsync(At(0, 0), At(0, 4), inbox->Callback(), true);
  std::vector<std::shared_ptr<AsyncPathInfo>> taken;
  // Stands for a frame loop: the worker only stores the info, and the calling thread picks it up
  // at its next Take.
  for (int frame = 0; frame < 5000 && taken.empty(); ++frame) {
    taken = inbox->Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(Text(taken.front()->path), "(0,0)(9,1)(9,3)(0,4)");
}

}  // namespace
}  // namespace Veyrun::AStarSpace
