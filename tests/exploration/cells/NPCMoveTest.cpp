// An NPC walking on the move map in scripted fixed steps of 0.02 s: paths in timed segments, the
// joystick with its wall sliding, the rush, turning, stopping and blockers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "exploration/cells/CellMoveFixture.h"
#include "platform/engine/Debug.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

class NPCMoveTest : public CellMoveTest {};

// ---- A path of one node: the node the NPC stands on.

struct OneNodeCase {
  const char* name;
  Vector3 offset;  // from the node's standing point
  int walkSteps;   // fixed steps of 0.02 s before the walk has ended
};

class NPCOneNodePathTest : public CellMoveTest, public ::testing::WithParamInterface<OneNodeCase> {};

TEST_P(NPCOneNodePathTest, WalksToTheStandingPointUnlessAlreadyThere) {
  Load();
  const OneNodeCase& c = GetParam();
  const Vector3 standing = StandingPoint(3, 2);
  TanSuo3DNPCCell* npc = MakeNPC(standing + c.offset);
  npc->Move(NodeList{Node(3, 2)});
  if (c.walkSteps == 0) {
    // Within 1e-5 of the point: ended at once, standing, no segment left on the fixed step.
    EXPECT_FALSE(npc->moving);
    EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkStand);
    EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
    Steps(3);
    ExpectNear(npc->transform()->localPosition(), standing + c.offset, 0);
    EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
    return;
  }
  EXPECT_TRUE(npc->moving);
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkNormal);
  // 64 units a second: the segment's time is its length / 64.
  EXPECT_NEAR(npc->duration, c.offset.magnitude() / 64, 1e-6);
  Steps(c.walkSteps - 1);
  EXPECT_TRUE(npc->moving);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 0u);
  Steps(1);
  ExpectNear(npc->transform()->localPosition(), standing);
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkStand);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
}

// 5.83 units take 0.091 s: five steps to arrive, a sixth to see the segment is over.
INSTANTIATE_TEST_SUITE_P(Cases, NPCOneNodePathTest,
                         ::testing::Values(OneNodeCase{"OnThePoint", {0, 0, 0}, 0},
                                           OneNodeCase{"AwayFromIt", {5, 0, 3}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCMoveTest, ZeroSpeedEndsEachSegmentAtOnceAndLogs) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(3, 2));
  npc->SetRunSpeed(0);
  npc->Move(NodeList{Node(4, 2), Node(5, 2)});
  Steps(4);
  // No step was taken and nothing was divided by zero; the walk ended as walks end.
  ExpectNear(npc->transform()->localPosition(), StandingPoint(3, 2), 0);
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
  EXPECT_TRUE(log->Contains("the segment ends at once"));
}

TEST_F(NPCMoveTest, PathWalksNodeByNodeInTimedSegments) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(3, 2));
  npc->Move(NodeList{Node(4, 2), Node(4, 3)});
  // 32 units east at 64 a second: after 0.25 s the first node.
  Steps(25);
  ExpectNear(npc->transform()->localPosition(), StandingPoint(4, 2));
  EXPECT_EQ(npc->nowNodeIndex, 0);
  // Then 31.33 units north: 0.49 s.
  Steps(27);
  ExpectNear(npc->transform()->localPosition(), StandingPoint(4, 3));
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
}

// ---- The joystick.

struct PushCase {
  const char* name;
  Vector3 start;
  Vector3 direction;
  float speed;
  Vector3 moved;  // expected offset
  bool turned;
};

class NPCPushTest : public CellMoveTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(NPCPushTest, MovesSlidesOrStays) {
  Load();
  const PushCase& c = GetParam();
  TanSuo3DNPCCell* npc = MakeNPC(c.start);
  npc->MoveDirection(c.direction, c.speed);
  ExpectNear(npc->transform()->localPosition(), c.start + c.moved);
  EXPECT_EQ(npc->tweenRotation->enabled(), c.turned);
  EXPECT_EQ(WalkSpeed(npc), c.moved == Vector3::zero() ? TanSuo3DNPCCell::kWalkStand : TanSuo3DNPCCell::kWalkNormal);
}

// Column 8 is the wall; row 8 lies outside the grid. Depth steps are stretched by 1.3054.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCPushTest,
    ::testing::Values(PushCase{"East", CellMoveTest::Centre(3, 3), {1, 0, 0}, 10, {10, 0, 0}, true},
                      PushCase{"NorthEast", CellMoveTest::Centre(3, 3), {0.6f, 0, 0.8f}, 10, {6, 0, 8 * 1.3054f}, true},
                      PushCase{
                          "AlongTheWall", CellMoveTest::Centre(7, 3), {0.6f, 0, 0.8f}, 40, {0, 0, 32 * 1.3054f}, true},
                      PushCase{"IntoTheCorner", CellMoveTest::Centre(7, 7), {0.6f, 0, 0.8f}, 40, {0, 0, 0}, false},
                      PushCase{"Released", CellMoveTest::Centre(3, 3), {0, 0, 0}, 0, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockerPushCase {
  const char* name;
  Vector3 direction;
  Vector3 moved;
  bool turned;
};

class NPCBlockerPushTest : public CellMoveTest, public ::testing::WithParamInterface<BlockerPushCase> {};

TEST_P(NPCBlockerPushTest, APushIntoABlockerSlidesAlongItsFace) {
  Load();
  const BlockerPushCase& c = GetParam();
  const Vector3 start = Centre(3, 3);
  TanSuo3DNPCCell* npc = MakeNPC(start);
  // A blocker wall 2 units east of the NPC, long in depth.
  Engine::GameObject* wall = Engine::GameObject::Create("wall");
  wall->transform()->SetParent(scene->cellTrans.Get(), false);
  wall->transform()->SetLocalPosition(start + Vector3{4, 0, 0});
  wall->SetTag("blocker");
  wall->AddComponent<Engine::BoxCollider>()->size = {4, 100, 400};
  npc->MoveDirection(c.direction, 10);
  ExpectNear(npc->transform()->localPosition(), start + c.moved);
  EXPECT_EQ(npc->tweenRotation->enabled(), c.turned);
  EXPECT_EQ(npc->blockObj.Get(), wall);
}

// The east part of a push is taken off; the north part (stretched by 1.3054) stays.
INSTANTIATE_TEST_SUITE_P(Cases, NPCBlockerPushTest,
                         ::testing::Values(BlockerPushCase{"NorthEast", {0.6f, 0, 0.8f}, {0, 0, 8 * 1.3054f}, true},
                                           BlockerPushCase{"StraightIn", {1, 0, 0}, {0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCMoveTest, JoystickStepCancelsAPathWalk) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(3, 2));
  npc->Move(NodeList{Node(5, 2)});
  Steps(2);
  npc->MoveDirection({0, 0, 1}, 5);
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(npc->nowPath, nullptr);
  const Vector3 held = npc->transform()->localPosition();
  Steps(5);
  ExpectNear(npc->transform()->localPosition(), held, 0);
}

// ---- The rush.

TEST_F(NPCMoveTest, ReleasingTheStickDuringARushKeepsTheRushPace) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(Centre(2, 2));
  npc->Rush();
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkRush);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoNPCRush, npc), 1u);
  npc->MoveDirection(Vector3::zero(), 0);
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkRush);
  // A second rush while rushing is ignored.
  npc->Rush();
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoNPCRush, npc), 1u);
}

TEST_F(NPCMoveTest, RushDuringAPathResumesItsEndNodeAfterTwoSeconds) {
  Load();
  std::vector<std::pair<Vector3, bool>> walks;
  HotFix::MethodSlot<&TanSuo3DScene::OnTanSuoMapMove>{}.Fill([&](TanSuo3DScene*, Vector3 pos, bool checkFog) {
    walks.push_back({pos, checkFog});
    return true;
  });
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(1, 1));
  npc->Move(NodeList{Node(2, 1), Node(3, 1), Node(3, 4)});
  Steps(3);
  npc->Rush();
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(npc->nowPath, nullptr);
  ASSERT_TRUE(npc->targetNodeBeforeRush.has_value());
  Steps(99);  // 1.98 s
  EXPECT_TRUE(walks.empty());
  EXPECT_TRUE(npc->rushing);
  Steps(2);
  ASSERT_EQ(walks.size(), 1u);
  ExpectNear(walks[0].first, StandingPoint(3, 4), 0);
  EXPECT_FALSE(walks[0].second);
  EXPECT_FALSE(npc->rushing);
  EXPECT_FALSE(npc->targetNodeBeforeRush.has_value());
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkAfterRush);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 0u);
}

struct RushEndCase {
  const char* name;
  bool stickHeld;
  size_t finishMoves;
};

class NPCRushEndTest : public CellMoveTest, public ::testing::WithParamInterface<RushEndCase> {};

TEST_P(NPCRushEndTest, ARushAloneEndsWithFinishMoveUnlessTheStickIsHeld) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(Centre(1, 1));
  npc->ChangeJoystickState(GetParam().stickHeld);
  npc->Rush();
  Steps(101);
  EXPECT_FALSE(npc->rushing);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), GetParam().finishMoves);
  // The rush steps are off the fixed step: the NPC stays where the rush left it.
  const Vector3 left = npc->transform()->localPosition();
  Steps(5);
  ExpectNear(npc->transform()->localPosition(), left, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCRushEndTest,
                         ::testing::Values(RushEndCase{"StickReleased", false, 1}, RushEndCase{"StickHeld", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RushStepCase {
  const char* name;
  float upSpeed;
  int joystickSteps;
};

class NPCRushStepTest : public CellMoveTest, public ::testing::WithParamInterface<RushStepCase> {};

TEST_P(NPCRushStepTest, ARushStepIsRushSpeedUpOverUpSpeedJoystickStepsRoundedUp) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(Centre(2, 2));
  npc->upSpeed = GetParam().upSpeed;
  npc->rotationTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  int calls = 0;
  Vector3 direction;
  float speed = -1;
  HotFix::MethodSlot<&TanSuo3DNPCCell::MoveDirection>{}.Fill([&](TanSuo3DNPCCell*, Vector3 d, float s) {
    ++calls;
    direction = d;
    speed = s;
  });
  npc->RushDirection();
  EXPECT_EQ(calls, GetParam().joystickSteps);
  if (calls > 0) {
    // Forward of the turning part, at the scene's joystick speed.
    ExpectNear(direction, {1, 0, 0});
    EXPECT_EQ(speed, scene->joyStickMoveSpeed);
  }
}

// 5 / 2 = 2.5 → 3; 5 / 1 → 5; 5 / 0.5 → 10; none without a speed factor, and a factor near zero
// is bounded.
INSTANTIATE_TEST_SUITE_P(Cases, NPCRushStepTest,
                         ::testing::Values(RushStepCase{"UpSpeed2", 2, 3}, RushStepCase{"UpSpeed1", 1, 5},
                                           RushStepCase{"UpSpeedHalf", 0.5f, 10}, RushStepCase{"UpSpeed0", 0, 0},
                                           RushStepCase{"UpSpeedNegative", -1, 0},
                                           RushStepCase{"UpSpeedTiny", 1e-6f, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Turning.

struct TurnCase {
  const char* name;
  float startYaw;
  Vector3 direction;
  bool animates;
  float tweenFrom;  // yaw the animation starts from
  float tweenTo;    // and where it ends
  float endYaw;     // as the rotation reads afterwards, in (-180, 180]
};

class NPCTurnTest : public CellMoveTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(NPCTurnTest, SnapsSmallTurnsAndAnimatesLargeOnesTheShortWay) {
  Load();
  const TurnCase& c = GetParam();
  TanSuo3DNPCCell* npc = MakeNPC(Centre(2, 2));
  npc->rotationTransform->SetLocalRotation(Engine::Quaternion::Euler(0, c.startYaw, 0));
  npc->Rotate(c.direction);
  Ui::TweenRotation* tween = npc->tweenRotation.Get();
  EXPECT_EQ(tween->enabled(), c.animates);
  if (c.animates) {
    EXPECT_NEAR(tween->from.y, c.tweenFrom, 1e-3);
    EXPECT_NEAR(tween->to.y, c.tweenTo, 1e-3);
    EXPECT_EQ(tween->duration, 0.3f);
    Steps(7);  // 0.14 s: not there yet
    EXPECT_GT(std::fabs(Yaw(npc) - c.endYaw), 1.0f);
    Steps(9);  // 0.32 s
  }
  EXPECT_NEAR(Yaw(npc), c.endYaw, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NPCTurnTest,
    ::testing::Values(
        TurnCase{"ThreeDegreesSnap", 0, {std::sin(0.0523599f), 0, std::cos(0.0523599f)}, false, 0, 0, 3},
        TurnCase{"QuarterTurnAnimates", 0, {1, 0, 0}, true, 0, 90, 90},
        TurnCase{
            "AcrossSouthTheShortWay", 170, {-std::sin(0.1745329f), 0, -std::cos(0.1745329f)}, true, 170, 190, -170},
        TurnCase{"AcrossNorthTheShortWay", -10, {std::sin(0.1745329f), 0, std::cos(0.1745329f)}, true, -10, 10, 10},
        TurnCase{"NoDirectionKeepsTheYaw", 40, {0, 0, 0}, false, 0, 0, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Stopping.

struct StopCase {
  const char* name;
  bool playingEvent;
  bool force;
  bool stops;
};

class NPCStopTest : public CellMoveTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NPCStopTest, StopNowWaitsForAOneShotEventForceStopNowDoesNot) {
  Load();
  const StopCase& c = GetParam();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(2, 2));
  npc->Move(NodeList{Node(6, 2)});
  Steps(2);
  npc->playingEvent = c.playingEvent;
  if (c.force)
    npc->ForceStopNow();
  else
    npc->StopNow();
  const Vector3 at = npc->transform()->localPosition();
  Steps(3);
  EXPECT_EQ(npc->moving, !c.stops);
  EXPECT_EQ(npc->nowPath == nullptr, c.stops);
  EXPECT_EQ(npc->transform()->localPosition() == at, c.stops);
  EXPECT_EQ(WalkSpeed(npc), c.stops ? TanSuo3DNPCCell::kWalkStand : TanSuo3DNPCCell::kWalkNormal);
  // A stop neither ends the walk as walks end nor reports it.
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCStopTest,
                         ::testing::Values(StopCase{"StopNow", false, false, true},
                                           StopCase{"StopNowDuringEvent", true, false, false},
                                           StopCase{"ForceStopNowDuringEvent", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Blockers.

struct BlockCase {
  const char* name;
  bool blockerOfTappedCell;
  size_t finishMoves;
};

class NPCBlockTest : public CellMoveTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(NPCBlockTest, ASegmentRunningIntoABlockerStops) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(1, 2));
  // A cell two nodes east whose blocker box stands across the way.
  TanSuo3DNPCCell* other = MakeNPC(StandingPoint(4, 2), "other");
  Engine::GameObject* box = Engine::GameObject::Create("blocker");
  box->transform()->SetParent(other->transform(), false);
  box->SetTag("blocker");
  box->AddComponent<Engine::BoxCollider>()->size = {8, 100, 100};
  if (GetParam().blockerOfTappedCell) scene->nowClickedCell = other;
  npc->Move(NodeList{Node(6, 2)});
  Steps(125);  // time enough to have reached node 6
  const float x = npc->transform()->localPosition().x;
  EXPECT_LT(x, StandingPoint(4, 2).x - 4);
  EXPECT_GT(x, StandingPoint(3, 2).x);
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(npc->blockObj.Get(), box);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), GetParam().finishMoves);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCBlockTest,
                         ::testing::Values(BlockCase{"OfTheTappedCell", true, 1}, BlockCase{"OfAnotherCell", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Putting down.

TEST_F(NPCMoveTest, ResetPositionStopsTheWalkAndRemembersThePlace) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(1, 1));
  npc->Move(NodeList{Node(5, 1)});
  Steps(3);
  npc->ResetPosition(Node(2, 5));
  EXPECT_EQ(npc->nowPath, nullptr);
  EXPECT_EQ(WalkSpeed(npc), TanSuo3DNPCCell::kWalkStand);
  ExpectNear(npc->transform()->localPosition(), StandingPoint(2, 5), 0);
  ExpectNear(npc->lastPosition, StandingPoint(2, 5), 0);
  ExpectNear(npc->lastFollowPosition, StandingPoint(2, 5), 0);
  EXPECT_EQ(npc->nowNode.X, 2);
  EXPECT_EQ(npc->nowNode.Y, 5);
  Steps(5);
  ExpectNear(npc->transform()->localPosition(), StandingPoint(2, 5), 0);
}

// ---- The node check and the follower.

struct FollowCase {
  const char* name;
  bool placementWaiting;          // a deferred stand-line placement of the leader's own
  std::vector<float> followFrom;  // x of each CheckFollow's position, in order
};

class NPCFollowCheckTest : public CellMoveTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(NPCFollowCheckTest, TheFollowerGetsATargetEveryFollowIndexNodeChanges) {
  Load();
  std::vector<float> from;
  HotFix::MethodSlot<&TanSuo3DNPCCell::CheckFollow>{}.Fill(
      [&](TanSuo3DNPCCell*, Vector3 position) { from.push_back(position.x); });
  TanSuo3DNPCCell* leader = MakeNPC(StandingPoint(1, 2), "leader");
  leader->lastNode = Node(1, 2);
  TanSuo3DNPCCell* follower = MakeNPC(StandingPoint(0, 2), "follower");
  follower->followIndex = 2;
  leader->followedCharactors = follower;
  if (GetParam().placementWaiting) leader->followStandTalkCallBack = [] {};
  // Four node changes (x 64, 96, 128, 160); the follower hears the first and the third, each
  // with where the leader stood at the follow update before.
  leader->Move(NodeList{Node(5, 2)});
  Steps(150);
  ASSERT_FALSE(leader->moving);
  EXPECT_EQ(from.size(), GetParam().followFrom.size());
  for (size_t i = 0; i < std::min(from.size(), GetParam().followFrom.size()); ++i)
    EXPECT_NEAR(from[i], GetParam().followFrom[i], 2) << "update " << i;
  EXPECT_TRUE(leader->lastNode->SameCell(Node(5, 2)));
  ExpectNear(leader->lastPosition, leader->transform()->localPosition(), 16);
}

// 64 units a second, 1.28 units a step: the change to node 2 is seen at x ≈ 64.
INSTANTIATE_TEST_SUITE_P(Cases, NPCFollowCheckTest,
                         ::testing::Values(FollowCase{"EverySecondChange", false, {48, 64}},
                                           FollowCase{"PlacementWaiting", true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- From the row's origin to its position.

struct OriginCase {
  const char* name;
  Tables::IntPair originReal;
  bool walks;
};

class NPCOriginTest : public CellMoveTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(NPCOriginTest, WalksFromTheOriginOnceWhenItDiffersFromThePosition) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(1, 1));
  auto row = std::make_shared<StaticTanSuoNPCVo>();
  row->realX = 144;
  row->realY = 63;
  row->x = 4;
  row->y = 2;
  row->originRealX = GetParam().originReal.x;
  row->originRealY = GetParam().originReal.y;
  npc->staticTanSuoNPCVo = row;
  npc->StartMoveOrigin();
  EXPECT_TRUE(npc->movedOrigin);
  EXPECT_EQ(npc->moving, GetParam().walks);
  Steps(80);
  ExpectNear(npc->transform()->localPosition(), GetParam().walks ? StandingPoint(4, 2) : StandingPoint(1, 1));
  // Once only: put back, it stays.
  npc->ResetPosition(Node(1, 1));
  npc->StartMoveOrigin();
  EXPECT_FALSE(npc->moving);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCOriginTest,
                         ::testing::Values(OriginCase{"OriginElsewhere", {48, 31}, true},
                                           OriginCase{"OriginIsThePosition", {144, 63}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCMoveTest, APathSkipsItsFirstNodeWhenTheNPCStandsOnIt) {
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(3, 2) + Vector3{4, 0, 2});
  npc->Move(NodeList{Node(3, 2), Node(5, 2)});
  // Straight toward node 5, not back to node 3's standing point first.
  EXPECT_EQ(npc->nowNodeIndex, 1);
  ExpectNear(npc->toPos, StandingPoint(5, 2), 0);
}

TEST_F(NPCMoveTest, ARushLoadsTheDashEffectTurnedLikeTheNPC) {
  AddPrefab("Effects/3DEft/TanSuoScene/Fx_Dash", Prefab::Node("Fx_Dash"));
  Load();
  TanSuo3DNPCCell* npc = MakeNPC(Centre(2, 2));
  // An animated turn to 45°, then a snap to 48°: the idle tween still ends at 45°.
  npc->Rotate({1, 0, 1});
  Steps(20);
  npc->Rotate({std::sin(0.837758f), 0, std::cos(0.837758f)});
  ASSERT_NEAR(Yaw(npc), 48, 1e-2);
  npc->Rush();
  EXPECT_NEAR(Yaw(npc), 48, 1e-2);
  ASSERT_TRUE(RunUntil([&] { return npc->transform()->Find("Fx_Dash") != nullptr; })) << "no dash effect";
  Engine::Transform* dash = npc->transform()->Find("Fx_Dash");
  EXPECT_EQ(dash->localPosition(), Vector3::zero());
  EXPECT_NEAR(dash->localRotation().eulerAngles().y, 48, 1e-2);
}

}  // namespace
}  // namespace Veyrun::Testing
