// The footprints to the tracked cell on the move map (12 × 8 nodes of 32 × 24, spacing 48): the
// line each route lays, left and right feet, the direction parts, the fade-in, footprints going
// as the avatar reaches them, the retrack when it strays, and the small maps' side through a
// scene double.
//
// Node (X, Y) stands at (32 X + 16, 0, 24 Y · 1.3054) = (32 X + 16, 0, 31.3296 Y). Samples lie
// every 48 units along the route from the start node's point; footprint k stands midway between
// sample k and sample min(k + 3, last). The expected values below are worked from that by hand.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/cells/CellMoveFixture.h"
#include "exploration/world/TrackingStepCell.h"
#include "exploration/world/TrackingStepComponent.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/time/Time.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using Engine::Vector3;

// A route from node (0, 0) along row 0 to node (7, 0): samples 16, 64, 112, 160, 208, so
// footprints at 88 (16 | 160), 136 (64 | 208), 160, 184 and 208.
const std::vector<Node> kRow = {Node(1, 0), Node(2, 0), Node(3, 0), Node(4, 0), Node(5, 0), Node(6, 0), Node(7, 0)};
const std::vector<float> kRowSteps = {88, 136, 160, 184, 208};

// The small walkable map's scene, as far as the footprints read it: its avatar.
class TestNormalScene : public NormalMapScene {
 public:
  void OnTanSuoItemClick(NormalMapCell*, Vector3) override {}
};

class TrackingStepTest : public CellMoveTest {
 public:
  // The move map loaded and the footprints initialised with a counting retrack.
  void LoadSteps() {
    Load();
    steps = scene->trackingStepComponent.Get();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->length, TrackingStepComponent::kSceneLength);
    Reinit([this] { ++retracks; });
  }

  // Init again and wait for its template.
  void Reinit(std::function<void()> onRetrack) {
    steps->stepTemplate.reset();
    steps->Init(32, 24, std::move(onRetrack), scene.Get());
    ASSERT_TRUE(RunUntil([&] { return steps->stepTemplate.has_value(); })) << "the footprint template never arrived";
  }

  // A route drawn: Create, then the component's next frame.
  void Draw(const std::vector<Node>& path, Vector3 start = {20, 5}, Vector3 target = {230, 5}) {
    steps->Create(path, start, target, nullptr);
    RunFrames(1);
  }

  // The footprints under the component that are not on their way out.
  int OnTheGround() const {
    int n = 0;
    Engine::Transform* under = steps->transform();
    for (int i = 0; i < under->childCount(); ++i) n += !under->GetChild(i)->gameObject()->IsDestroyPending();
    return n;
  }

  void AvatarAt(Vector3 local) {
    scene->mainCharactor->transform()->SetPosition(steps->transform()->TransformPoint(local));
  }
  void NodeChanged() { EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode); }

  static float Alpha(const TrackingStepCell* cell) {
    EXPECT_EQ(cell->sprites.size(), 3u);
    const float a = cell->sprites.front()->color.a;
    for (const auto& sprite : cell->sprites) EXPECT_EQ(sprite->color.a, a) << "every picture fades together";
    return a;
  }

  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const auto& cell : steps->nowCells) xs.push_back(cell->transform()->localPosition().x);
    return xs;
  }

  TrackingStepComponent* steps = nullptr;
  int retracks = 0;
};

// ---- The line.

struct LineCase {
  const char* name;
  std::vector<Node> path;
  Vector3 start;
  Vector3 target;
  std::vector<Vector3> at;  // component-local positions of the footprints
  float yaw;                // of every direction part but the last
};

const LineCase kLines[] = {
    {"AlongARow", kRow, {20, 5}, {230, 5}, {{88, 0, 0}, {136, 0, 0}, {160, 0, 0}, {184, 0, 0}, {208, 0, 0}}, -90},
    // Back along the row from node (7, 0): samples 240, 192, 144, 96, 48; facing −x turns the
    // other way.
    {"BackAlongARow",
     {Node(6, 0), Node(5, 0), Node(4, 0), Node(3, 0), Node(2, 0), Node(1, 0), Node(0, 0)},
     {230, 5},
     {20, 5},
     {{168, 0, 0}, {120, 0, 0}, {96, 0, 0}, {72, 0, 0}, {48, 0, 0}},
     90},
    // A diagonal of segments 44.7833 long (32 across, 31.3296 deep): samples at 0 and 48 along
    // it, so footprint 0 halfway (24) and footprint 1 on sample 1; the yaw is
    // −arccos(31.3296 / 44.7833) = −134.3935°.
    {"Diagonal",
     {Node(1, 1), Node(2, 2)},
     {20, 5},
     {70, 55},
     {{16 + 32 * 24 / 44.78330f, 0, 31.3296f * 24 / 44.78330f},
      {16 + 32 * 48 / 44.78330f, 0, 31.3296f * 48 / 44.78330f}},
     -134.39350f},
};

TEST_F(TrackingStepTest, EachRouteLaysItsLineOfAlternatingFeet) {
  LoadSteps();
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    Draw(c.path, c.start, c.target);
    ASSERT_EQ(steps->nowCells.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      SCOPED_TRACE("footprint " + std::to_string(i));
      TrackingStepCell* cell = steps->nowCells[i].Get();
      ASSERT_NE(cell, nullptr);
      ExpectNear(cell->transform()->localPosition(), c.at[i]);
      EXPECT_EQ(cell->transform()->localScale(), Vector3::one());
      EXPECT_EQ(cell->objLeft->activeSelf(), i % 2 == 0);
      EXPECT_EQ(cell->objRight->activeSelf(), i % 2 == 1);
      const bool last = i + 1 == c.at.size();
      EXPECT_EQ(cell->rotateTrans->gameObject()->activeSelf(), !last) << "only the last has no direction part";
      if (!last) {
        EXPECT_NEAR(cell->rotateTrans->localRotation().eulerAngles().y, c.yaw, 1e-2);
      }
    }
    // Each drawing replaces the last one's footprints.
    EXPECT_EQ(OnTheGround(), static_cast<int>(c.at.size()));
  }
}

TEST_F(TrackingStepTest, ARouteIsDrawnOnTheNextFrame) {
  LoadSteps();
  steps->Create(kRow, {20, 5}, {230, 5}, nullptr);
  EXPECT_TRUE(steps->newPath);
  EXPECT_TRUE(steps->nowCells.empty());
  RunFrames(1);
  EXPECT_FALSE(steps->newPath);
  EXPECT_EQ(Xs(), kRowSteps);
}

TEST_F(TrackingStepTest, ARouteWithinOneNodeDrawsNothingAndKeepsTheLine) {
  LoadSteps();
  Draw(kRow);
  const auto before = steps->nowCells;
  // (25, 20) lies in node (0, 0), where the route starts.
  steps->Create({Node(3, 0)}, {20, 5}, {25, 20}, nullptr);
  EXPECT_FALSE(steps->newPath);
  RunFrames(1);
  EXPECT_EQ(steps->nowCells, before);
  EXPECT_EQ(OnTheGround(), 5);
}

TEST_F(TrackingStepTest, ClearTakesEveryFootprint) {
  LoadSteps();
  Draw(kRow);
  steps->Clear();
  EXPECT_TRUE(steps->nowCells.empty());
  EXPECT_EQ(OnTheGround(), 0);
  RunFrames(1);
  EXPECT_EQ(steps->transform()->childCount(), 0);
}

// ---- The fade-in.

TEST_F(TrackingStepTest, TheFirstDrawingFadesInOneByOneAndTheOneAfterARetrackShowsAtOnce) {
  LoadSteps();
  Draw(kRow);
  ASSERT_EQ(steps->nowCells.size(), 5u);
  const float drawn = steps->nowCells[0]->startDelay;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("footprint " + std::to_string(i));
    const TrackingStepCell* cell = steps->nowCells[i].Get();
    // Footprint i starts 0.1 · i s after the drawing and takes 0.2 s.
    EXPECT_NEAR(cell->startDelay - drawn, 0.1f * static_cast<float>(i), 1e-4);
    EXPECT_NEAR(cell->targetTime - cell->startDelay, 0.2f, 1e-4);
    EXPECT_LE(Alpha(cell), 0.1f);
  }
  // 0.15 s in: footprint 0 is three quarters in, 1 a quarter, 2 not yet (frames of 1/60 s).
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::time() >= drawn + 0.15f; }));
  EXPECT_NEAR(Alpha(steps->nowCells[0].Get()), 0.75f, 0.09f);
  EXPECT_NEAR(Alpha(steps->nowCells[1].Get()), 0.25f, 0.09f);
  EXPECT_EQ(Alpha(steps->nowCells[2].Get()), 0);
  EXPECT_EQ(Alpha(steps->nowCells[4].Get()), 0);
  // 0.7 s in every footprint is in and its hook is gone.
  const size_t hooks = FrameCenterManager::instance->Count();
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::time() >= drawn + 0.7f; }));
  for (const auto& cell : steps->nowCells) EXPECT_EQ(Alpha(cell.Get()), 1);
  EXPECT_LE(FrameCenterManager::instance->Count(), hooks - 4) << "the fades unhooked themselves";

  // Straying gives the line up; the new route shows at once.
  AvatarAt({88 + 257, 0, 0});
  NodeChanged();
  ASSERT_EQ(retracks, 1);
  Draw(kRow);
  ASSERT_EQ(steps->nowCells.size(), 5u);
  for (const auto& cell : steps->nowCells) EXPECT_EQ(Alpha(cell.Get()), 1);
  // And the drawing after that fades again.
  Draw(kRow);
  for (const auto& cell : steps->nowCells) EXPECT_EQ(Alpha(cell.Get()), 0);
}

TEST_F(TrackingStepTest, AFootprintGoneBeforeItsFadeEndsTakesItsHookWithIt) {
  LoadSteps();
  const size_t hooks = FrameCenterManager::instance->Count();
  Draw(kRow);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks + 5);
  steps->Clear();
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks);
}

// ---- Walking the line.

TEST_F(TrackingStepTest, AFootprintWithin64UnitsGoesButNeverTheLast) {
  LoadSteps();
  Draw(kRow);  // 88, 136, 160, 184, 208
  // Exactly 64 from the first keeps it; nearer takes it.
  AvatarAt({24, 0, 0});
  NodeChanged();
  EXPECT_EQ(Xs(), kRowSteps);
  AvatarAt({25, 0, 0});
  NodeChanged();
  EXPECT_EQ(Xs(), (std::vector<float>{136, 160, 184, 208}));
  EXPECT_EQ(OnTheGround(), 4);
  // Only the first is tested: standing on 184 takes 136 alone.
  AvatarAt({184, 0, 0});
  NodeChanged();
  EXPECT_EQ(Xs(), (std::vector<float>{160, 184, 208}));
  for (int i = 0; i < 5; ++i) NodeChanged();
  EXPECT_EQ(Xs(), (std::vector<float>{208}));
  AvatarAt({208, 0, 0});
  NodeChanged();
  EXPECT_EQ(Xs(), (std::vector<float>{208})) << "the last footprint stays";
  EXPECT_EQ(retracks, 0);
}

TEST_F(TrackingStepTest, StrayingBeyond256AsksForARouteOnceAndFreezesUntilItIsDrawn) {
  LoadSteps();
  Draw(kRow);
  // Exactly 256 from the first is not astray; in depth counts too.
  AvatarAt({88, 0, 256});
  NodeChanged();
  EXPECT_EQ(retracks, 0);
  EXPECT_EQ(steps->nowCells.size(), 5u);
  AvatarAt({88, 0, 256.5f});
  NodeChanged();
  EXPECT_EQ(retracks, 1);
  EXPECT_TRUE(steps->nowCells.empty());
  EXPECT_FALSE(steps->resetAlpha);
  EXPECT_EQ(OnTheGround(), 5) << "the old footprints stay on the ground";
  // Until a new route is drawn, node changes do nothing: no second ask, nothing taken.
  for (Vector3 at : {Vector3{88, 0, 400}, Vector3{88, 0, 0}}) {
    AvatarAt(at);
    NodeChanged();
  }
  EXPECT_EQ(retracks, 1);
  EXPECT_EQ(OnTheGround(), 5);
  // The new route replaces them.
  Draw({Node(1, 0), Node(2, 0)}, {20, 5}, {80, 5});  // samples 16 and 64: footprints 40, 64
  EXPECT_EQ(Xs(), (std::vector<float>{40, 64}));
  EXPECT_EQ(OnTheGround(), 2);
}

TEST_F(TrackingStepTest, TheSmallMapsNodeChangeIsNotTheExplorations) {
  LoadSteps();
  Draw(kRow);
  AvatarAt({88, 0, 0});
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EXPECT_EQ(steps->nowCells.size(), 5u);
}

// ---- The small walkable maps.

TEST_F(TrackingStepTest, TheSmallMapOverloadHearsItsOwnNodeChanges) {
  StartWorld();
  Engine::GameObject* root = Engine::GameObject::Create("NormalMapScene");
  Engine::Ref<TestNormalScene> normal(root->AddComponent<TestNormalScene>());
  Engine::GameObject* avatar = Engine::GameObject::Create("mainCharactor", root->transform());
  normal->mainCharactor = avatar->AddComponent<NormalMapCell>();
  Engine::GameObject* holder = Engine::GameObject::Create("trackingStep", root->transform());
  steps = holder->AddComponent<TrackingStepComponent>();
  steps->length = 48;
  steps->Init(
      32, 24, [this] { ++retracks; }, normal.Get());
  ASSERT_TRUE(RunUntil([&] { return steps->stepTemplate.has_value(); }));
  EXPECT_EQ(steps->normal3DScene.Get(), normal.Get());
  EXPECT_EQ(steps->tanSuo3DScene.Get(), nullptr);
  Draw(kRow);
  EventCenter& bus = EventCenter::instance();
  normal->mainCharactor->transform()->SetPosition(steps->transform()->TransformPoint({88, 0, 0}));
  bus.CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  EXPECT_EQ(steps->nowCells.size(), 5u) << "the exploration's event is not the small map's";
  bus.CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EXPECT_EQ(Xs(), (std::vector<float>{136, 160, 184, 208}));
  normal->mainCharactor->transform()->SetPosition(steps->transform()->TransformPoint({136, 0, 300}));
  bus.CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EXPECT_EQ(retracks, 1);
  // Its end removes its listeners.
  const size_t listening = bus.ListenerCount(GameEventTypeDefine::NormalUpdateNowNode);
  Engine::Object::Destroy(holder);
  RunFrames(1);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::NormalUpdateNowNode), listening - 1);
}

// ---- Init.

TEST_F(TrackingStepTest, InitClearsTheLineAndListensOnce) {
  LoadSteps();
  EventCenter& bus = EventCenter::instance();
  const size_t listening = bus.ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode);
  Draw(kRow);
  Reinit([] {});
  EXPECT_TRUE(steps->nowCells.empty());
  EXPECT_EQ(OnTheGround(), 0);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), listening);
}

TEST_F(TrackingStepTest, InitRefusesASpacingOrCellSizeThatWouldNeverEnd) {
  LoadSteps();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (auto [length, width] : {std::pair<float, int>{0, 32}, {-48, 32}, {nan, 32}, {48, 0}}) {
    SCOPED_TRACE(std::to_string(length) + " " + std::to_string(width));
    steps->length = 48;
    Reinit([] {});
    Draw(kRow);
    ASSERT_EQ(steps->nowCells.size(), 5u);
    log->Clear();
    steps->length = length;
    steps->Init(
        width, 24, [] {}, scene.Get());
    EXPECT_TRUE(log->Contains("TrackingStepComponent: refused spacing")) << "logged";
    EXPECT_EQ(OnTheGround(), 0) << "the old line goes";
    steps->length = 48;
    Draw(kRow);
    EXPECT_TRUE(steps->nowCells.empty()) << "and nothing is drawn";
  }
}

TEST_F(TrackingStepTest, ARouteWhoseEndsAreNotFiniteIsRefusedAndTheLineKept) {
  LoadSteps();
  Draw(kRow);
  const auto before = steps->nowCells;
  log->Clear();
  steps->Create(kRow, {std::numeric_limits<float>::infinity(), 5}, {230, 5}, nullptr);
  RunFrames(1);
  EXPECT_TRUE(log->Contains("TrackingStepComponent: a route whose ends are not finite"));
  EXPECT_EQ(steps->nowCells, before);
}

TEST_F(TrackingStepTest, AFarTargetIsDrawnUpToTheBound) {
  LoadSteps();
  log->Clear();
  // One segment of 48 × 10,000 units: more footprints than one drawing lays.
  Draw({Node(15000, 0)}, {20, 5}, {32.0f * 15000, 5});
  EXPECT_EQ(steps->nowCells.size(), TrackingStepComponent::kMaxSteps);
  EXPECT_EQ(log->Count("footprints; the rest are not drawn"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
