// The route arrows on the move map (12 × 8 nodes of 32 × 24, spacing 32): the trail each kind of
// route draws, the green arrows the avatar walks over, the end of a walk, the small maps' side
// through a scene double, and the refusals of what would never end or is not a number.
//
// Node (X, Y) stands at (32 X + 16, 0, 24 Y · 1.3054) = (32 X + 16, 0, 31.3296 Y); the expected
// positions below are worked from that by hand.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/cells/CellMoveFixture.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/RouteArrowCell.h"
#include "platform/engine/time/Time.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using Engine::Vector3;

// One arrow as a test reads it.
struct Arrow {
  float x;
  float z;
  bool big;
};

// The small walkable map's scene, as far as the arrows read it: its avatar.
class TestNormalScene : public NormalMapScene {
 public:
  void OnTanSuoItemClick(NormalMapCell*, Vector3) override {}
};

class RouteArrowTest : public CellMoveTest {
 public:
  // The move map loaded and its arrows ready.
  void LoadArrows() {
    Load();
    arrows = scene->routeArrowComponent.Get();
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(RunUntil([&] { return arrows->preObj.has_value(); })) << "the arrow template never arrived";
  }

  static std::vector<Arrow> Read(const std::vector<Engine::Ref<RouteArrowCell>>& cells, bool walkable) {
    std::vector<Arrow> out;
    for (const auto& ref : cells) {
      RouteArrowCell* cell = ref.Get();
      EXPECT_NE(cell, nullptr);
      if (!cell) continue;
      EXPECT_EQ(cell->walkable, walkable);
      EXPECT_EQ(cell->objGreen->activeSelf(), walkable);
      EXPECT_EQ(cell->objRed->activeSelf(), !walkable);
      const bool big = cell->objBig->activeSelf();
      EXPECT_EQ(cell->objBig1->activeSelf(), big);
      EXPECT_EQ(cell->objSmall->activeSelf(), !big);
      EXPECT_EQ(cell->objSmall1->activeSelf(), !big);
      const Vector3 at = cell->transform()->localPosition();
      EXPECT_EQ(at.y, 0);
      EXPECT_EQ(cell->transform()->localScale(), Vector3::one());
      out.push_back({at.x, at.z, big});
    }
    return out;
  }

  static void ExpectArrows(const std::vector<Arrow>& actual, const std::vector<Arrow>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      SCOPED_TRACE("arrow " + std::to_string(i));
      EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
      EXPECT_NEAR(actual[i].z, expected[i].z, 1e-3);
      EXPECT_EQ(actual[i].big, expected[i].big);
    }
  }

  // The arrows shown under the component after a frame (hidden ones wait for reuse).
  int LiveArrows() {
    RunFrames(1);
    int shown = 0;
    Engine::Transform* under = arrows->transform();
    for (int i = 0; i < under->childCount(); ++i) shown += under->GetChild(i)->gameObject()->activeSelf();
    return shown;
  }

  // The avatar standing on a component-local ground point.
  void AvatarAt(Vector3 local) {
    scene->mainCharactor->transform()->SetPosition(arrows->transform()->TransformPoint(local));
  }

  // A route from node (0, 0) along row 0 to node (4, 0), the target.
  void DrawToTheTarget(Engine::GameObject* cell = nullptr) {
    arrows->Create({Node(1, 0), Node(2, 0), Node(3, 0), Node(4, 0)}, {20, 5}, {150, 5}, cell);
  }
  // A route from node (0, 0) that stops at node (2, 0), short of node (6, 0).
  void DrawShort(Engine::GameObject* cell = nullptr) {
    arrows->Create({Node(1, 0), Node(2, 0)}, {20, 5}, {210, 5}, cell);
  }

  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  RouteArrow3DComponent* arrows = nullptr;
};

// ---- The trail of each kind of route.

struct TrailCase {
  const char* name;
  std::vector<Node> path;
  Vector3 start;   // plane position: node (x / 32, y / 24)
  Vector3 target;  // likewise
  bool onCell;
  std::vector<Arrow> green;
  std::vector<Arrow> red;
};

// Samples lie every 32 units along the route from the start node's point; each small green arrow
// stands midway between its sample and the one three further on (or the last).
const TrailCase kTrails[] = {
    // One segment of 32: one sample, so one small arrow on the start and the big one at the end.
    {"ShorterThanTheSpacing", {Node(1, 0)}, {20, 5}, {40, 5}, false, {{16, 0, false}, {48, 0, true}}, {}},
    // Samples 16, 48, 80, 112; midpoints towards the sample three on: 64, 80, 96, 112.
    {"EndsOnTheTarget",
     {Node(1, 0), Node(2, 0), Node(3, 0), Node(4, 0)},
     {20, 5},
     {150, 5},
     false,
     {{64, 0, false}, {80, 0, false}, {96, 0, false}, {112, 0, false}, {144, 0, true}},
     {}},
    // A diagonal of two segments of 44.783: samples 32 and 64 units along it, the third carried
    // over into the second segment.
    {"CarriesOverSegments",
     {Node(1, 1), Node(2, 2)},
     {20, 5},
     {70, 55},
     false,
     {{38.86567f, 22.38663f, false}, {50.29850f, 33.57995f, false}, {61.73133f, 44.77326f, false}, {80, 62.6592f, true}},
     {}},
    // Ends at 80, short of 208 (D = 128): the end arrow turns small, red at 112, 144, 176 and the
    // big red one on the target.
    {"ShortOfTheTarget",
     {Node(1, 0), Node(2, 0)},
     {20, 5},
     {210, 5},
     false,
     {{32, 0, false}, {48, 0, false}, {80, 0, false}},
     {{112, 0, false}, {144, 0, false}, {176, 0, false}, {208, 0, true}}},
    {"ShortOfATappedCell",
     {Node(1, 0), Node(2, 0)},
     {20, 5},
     {210, 5},
     true,
     {{32, 0, false}, {48, 0, false}, {80, 0, false}},
     {{112, 0, false}, {144, 0, false}, {176, 0, false}, {208, 0, true}}},
    // No route: the red trail starts on the avatar's node (16) towards 112.
    {"EmptyRoute", {}, {20, 5}, {100, 5}, false, {}, {{48, 0, false}, {80, 0, false}, {112, 0, true}}},
    // In depth: node (0, 2) stands 62.6592 deep, so one small red arrow 32 in.
    {"EmptyRouteInDepth", {}, {20, 5}, {20, 50}, false, {}, {{16, 32, false}, {16, 62.6592f, true}}},
};

TEST_F(RouteArrowTest, EachRouteDrawsItsTrail) {
  LoadArrows();
  Engine::GameObject* cell = Engine::GameObject::Create("tappedCell");
  for (const TrailCase& c : kTrails) {
    SCOPED_TRACE(c.name);
    arrows->Create(c.path, c.start, c.target, c.onCell ? cell : nullptr);
    ExpectArrows(Read(arrows->nowCells, true), c.green);
    ExpectArrows(Read(arrows->diswalkableCells, false), c.red);
    for (const auto& red : arrows->diswalkableCells)
      EXPECT_EQ(red->gameObject()->activeSelf(), !c.onCell) << "a route to a tapped cell hides its red trail";
    for (const auto& green : arrows->nowCells) EXPECT_TRUE(green->gameObject()->activeSelf());
    // Each drawing replaces the last one's arrows.
    EXPECT_EQ(LiveArrows(), static_cast<int>(c.green.size() + (c.onCell ? 0 : c.red.size())));
  }
}

TEST_F(RouteArrowTest, ATapOnTheAvatarsOwnNodeKeepsTheTrail) {
  LoadArrows();
  DrawShort();
  const auto green = arrows->nowCells;
  const auto red = arrows->diswalkableCells;
  // (25, 20) lies in node (0, 0), where the route starts.
  arrows->Create({Node(3, 0)}, {20, 5}, {25, 20}, nullptr);
  EXPECT_EQ(arrows->nowCells, green);
  EXPECT_EQ(arrows->diswalkableCells, red);
  EXPECT_EQ(LiveArrows(), 7);
}

TEST_F(RouteArrowTest, NothingIsDrawnBeforeTheTemplateArrives) {
  Load();
  arrows = scene->routeArrowComponent.Get();
  ASSERT_NE(arrows, nullptr);
  arrows->preObj.reset();
  DrawToTheTarget();
  EXPECT_TRUE(arrows->nowCells.empty());
  EXPECT_EQ(LiveArrows(), 0);
}

// ---- Walking over the arrows.

TEST_F(RouteArrowTest, EveryGreenArrowWithin64UnitsGoesOnANodeChange) {
  LoadArrows();
  DrawToTheTarget();  // small 64, 80, 96, 112, big 144
  // Exactly 64 from 80 (kept), 48 from 64 (gone): only the nearer ones go.
  AvatarAt({16, 0, 0});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  ExpectArrows(Read(arrows->nowCells, true), {{80, 0, false}, {96, 0, false}, {112, 0, false}, {144, 0, true}});
  // Standing at 150 reaches 96, 112 and 144 but not 80, wherever they are in the list.
  AvatarAt({150, 0, 0});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  ExpectArrows(Read(arrows->nowCells, true), {{80, 0, false}});
  EXPECT_EQ(LiveArrows(), 1);
  // The straight distance counts height too.
  AvatarAt({80, 64, 0});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  EXPECT_EQ(arrows->nowCells.size(), 1u);
}

TEST_F(RouteArrowTest, TheEndOfAWalkTakesGreenAtOnceAndRedThreeSecondsLater) {
  LoadArrows();
  DrawShort();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove);
  EXPECT_TRUE(arrows->nowCells.empty());
  EXPECT_EQ(arrows->diswalkableCells.size(), 4u);
  RunSeconds(2.9f);
  EXPECT_EQ(arrows->diswalkableCells.size(), 4u);
  RunSeconds(0.2f);
  EXPECT_TRUE(arrows->diswalkableCells.empty());
  EXPECT_EQ(LiveArrows(), 0);
}

TEST_F(RouteArrowTest, ANewRouteWithinThreeSecondsCancelsThePendingRedRemoval) {
  LoadArrows();
  DrawShort();
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalFinishMove);  // either walk end
  RunSeconds(1);
  DrawShort();
  const auto red = arrows->diswalkableCells;
  ASSERT_EQ(red.size(), 4u);
  RunSeconds(4);
  EXPECT_EQ(arrows->diswalkableCells, red);
  EXPECT_EQ(LiveArrows(), 7);
}

// ---- Init.

TEST_F(RouteArrowTest, InitClearsTheArrowsAndListensOnce) {
  LoadArrows();
  EventCenter& bus = EventCenter::instance();
  const size_t listening = bus.ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode);
  DrawShort();
  arrows->Init(32, 24, 1.5f, scene.Get());
  ASSERT_TRUE(RunUntil([&] { return arrows->disappearSpeed == 1.5f; }));
  EXPECT_TRUE(arrows->nowCells.empty());
  EXPECT_TRUE(arrows->diswalkableCells.empty());
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), listening);
}

TEST_F(RouteArrowTest, InitAlsoCancelsAPendingRedRemoval) {
  LoadArrows();
  TimeLine* timeLine = TimeLine::GetInstance();
  DrawShort();
  const size_t before = timeLine->Count();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove);
  EXPECT_EQ(timeLine->Count(), before + 1);
  arrows->Init(32, 24, 2, scene.Get());
  ASSERT_TRUE(RunUntil([&] { return arrows->disappearSpeed == 2; }));
  EXPECT_EQ(timeLine->Count(), before);
}

// ---- The small walkable maps.

class NormalRouteArrowTest : public RouteArrowTest {
 public:
  // A component under a small map's scene double, initialised from it, with its avatar.
  void InitNormal() {
    StartWorld();
    Engine::GameObject* root = Engine::GameObject::Create("NormalMapScene");
    normal = root->AddComponent<TestNormalScene>();
    Engine::GameObject* avatar = Engine::GameObject::Create("mainCharactor", root->transform());
    normal->mainCharactor = avatar->AddComponent<NormalMapCell>();
    Engine::GameObject* holder = Engine::GameObject::Create("routeArrow", root->transform());
    arrows = holder->AddComponent<RouteArrow3DComponent>();
    arrows->length = 32;
    arrows->Init(32, 24, 1, normal.Get());
    ASSERT_TRUE(RunUntil([&] { return arrows->preObj.has_value(); }));
  }
  void NormalAvatarAt(Vector3 local) {
    normal->mainCharactor->transform()->SetPosition(arrows->transform()->TransformPoint(local));
  }

  Engine::Ref<TestNormalScene> normal;
};

TEST_F(NormalRouteArrowTest, OnlyTheFirstGreenArrowGoesAndNeverTheLast) {
  InitNormal();
  DrawToTheTarget();  // small 64, 80, 96, 112, big 144
  EventCenter& bus = EventCenter::instance();
  // On 96: the first arrow (64, 32 away) goes, 80 stays though it is nearer.
  NormalAvatarAt({96, 0, 0});
  bus.CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  ExpectArrows(Read(arrows->nowCells, true), {{80, 0, false}, {96, 0, false}, {112, 0, false}, {144, 0, true}});
  // Far from the first: nothing goes.
  NormalAvatarAt({300, 0, 0});
  bus.CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EXPECT_EQ(arrows->nowCells.size(), 4u);
  // The exploration event is not the small map's.
  NormalAvatarAt({80, 0, 0});
  bus.CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  EXPECT_EQ(arrows->nowCells.size(), 4u);
  // Walking on to the end: the last arrow stays until the walk ends.
  for (float x : {80.0f, 96.0f, 112.0f, 144.0f, 144.0f}) {
    NormalAvatarAt({x, 0, 0});
    bus.CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  }
  ExpectArrows(Read(arrows->nowCells, true), {{144, 0, true}});
  bus.CallEvent(GameEventTypeDefine::NormalFinishMove);
  EXPECT_TRUE(arrows->nowCells.empty());
  EXPECT_EQ(LiveArrows(), 0);
}

TEST_F(NormalRouteArrowTest, DestroyRemovesTheListenersAndThePendingRedRemoval) {
  InitNormal();
  RunFrames(1);  // the component's first frame: it hears the walk ends from now on
  DrawShort();
  EventCenter& bus = EventCenter::instance();
  bus.CallEvent(GameEventTypeDefine::TanSuoFinishMove);
  TimeLine* timeLine = TimeLine::GetInstance();
  const size_t pending = timeLine->Count();
  std::vector<int32_t> removed;
  const void* component = arrows;
  HotFix::MethodSlot<&EventCenter::RemoveListener>{}.Fill(
      [&](EventCenter*, int32_t id, const CallBackFunctionWithObject& listener) {
        if (listener.target() == component) removed.push_back(id);
      });
  Engine::Object::Destroy(arrows->gameObject());
  RunFrames(1);
  HotFix::Registry::Instance().ClearAll();
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<int32_t>{GameEventTypeDefine::TanSuoFinishMove,
                                           GameEventTypeDefine::TanSuoUpdateNowNode,
                                           GameEventTypeDefine::NormalFinishMove,
                                           GameEventTypeDefine::NormalUpdateNowNode}));
  EXPECT_EQ(timeLine->Count(), pending - 1) << "the red removal went with the component";
}

// ---- Refusals.

TEST_F(NormalRouteArrowTest, InitRefusesASpacingThatWouldNeverEnd) {
  InitNormal();
  for (float length : {0.0f, -32.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(length);
    arrows->length = 32;
    DrawShort();
    log->Clear();
    arrows->length = length;
    arrows->Init(32, 24, 1, normal.Get());
    EXPECT_TRUE(log->Contains("RouteArrow3DComponent: refused spacing")) << "logged";
    RunFrames(2);
    EXPECT_TRUE(arrows->nowCells.empty()) << "the old trail goes";
    DrawShort();
    EXPECT_TRUE(arrows->nowCells.empty()) << "and nothing is drawn";
    EXPECT_EQ(LiveArrows(), 0);
    // A good spacing draws again.
    arrows->length = 32;
    arrows->Init(32, 24, 1, normal.Get());
    ASSERT_TRUE(RunUntil([&] { return arrows->preObj.has_value(); }));
  }
}

TEST_F(NormalRouteArrowTest, ASpacingChangedAfterInitDrawsNothing) {
  InitNormal();
  arrows->length = 0;
  DrawShort();
  EXPECT_TRUE(log->Contains("spacing 0.000000 is not a positive finite number"));
  EXPECT_EQ(LiveArrows(), 0);
}

TEST_F(NormalRouteArrowTest, ARouteThatIsNotFiniteIsRefusedAndTheTrailKept) {
  InitNormal();
  DrawShort();
  const auto green = arrows->nowCells;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (auto [start, target] : {std::pair<Vector3, Vector3>{{nan, 5}, {100, 5}}, {{20, 5}, {100, inf}}}) {
    log->Clear();
    arrows->Create({Node(1, 0)}, start, target, nullptr);
    EXPECT_TRUE(log->Contains("is not finite; no arrows are drawn"));
    EXPECT_EQ(arrows->nowCells, green);
  }
}

TEST_F(NormalRouteArrowTest, AFarTargetIsDrawnUpToTheBound) {
  InitNormal();
  log->Clear();
  // 32 × 10,000 units off: more red arrows than one drawing places.
  arrows->Create({}, {20, 5}, {32.0f * 10000, 5}, nullptr);
  EXPECT_EQ(arrows->diswalkableCells.size(), RouteArrow3DComponent::kMaxArrows);
  EXPECT_EQ(log->Count("arrows; the rest are not drawn"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
