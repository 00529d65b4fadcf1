// The avatar of a small walkable map in scripted fixed steps of 0.02 s, one per frame, on a
// 12 × 8 grid of 32 × 24 cells whose column 8 and the cells (5..7, 5) are walls: path segments,
// free steps with their fall-backs, the rush, turning, touching the chosen cell, the exhibits'
// speed bonus and the model's loading.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "exploration/world/MainFootPrint.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/pathfinding/AStarPath.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Tween.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::GameObject;
using Engine::Vector3;

// Fifty steps make one second, so the step counts in the tests read as times: 25 steps are 0.5 s
// and 101 steps are 2.02 s. SetUp gives the engine the same value.
constexpr float kStep = 0.02f;
// Floor z per unit of map depth: a row of 24 takes 24 × 1.3054 = 31.33 units of floor, while x is
// used unscaled.
constexpr float kDepth = 1.3054f;

// A cell that notes where the avatar stood when its click event came.
class ClickNotingCell : public Normal3DBaseCell {
 public:
  // Gets one entry for each click event, so its size is also the number of events.
  std::vector<Vector3> avatarAtClick;
  void ShowClickEvent() override {
    // The avatar is found through the cell's map, which has to be set, with its mainCharactor,
    // before the event comes.
    avatarAtClick.push_back(tansuoMap->mainCharactor->transform()->localPosition());
  }
};

// SetUp prepares the models, the map text and the event recording but no scene. Each test calls
// Load first, which fills scene and avatar, and then drives time by hand with Steps.
class Normal3DWalkerTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    std::string cells;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 12; ++x) cells += x == 8 || (y == 5 && x >= 5 && x <= 7) ? '1' : '0';
    AddAsset("MapData/trial/walls.txt", Assets::AssetKind::Text, "12#8\r\n32#24\r\n" + cells + "\r\n\r\n\r\n\r\n");
    // Derived fixtures add their prefabs through this hook, which has to run before StartAssets.
    AddAssets();
    // Loading is synchronous here. Load relies on it: it checks the map's completion flag right
    // after InitMap, without running a frame.
    StartAssets(false);
    CreateManager();
    Engine::Time::SetFixedDeltaTime(kStep);
    RunFrames(1);
    for (int32_t id : {GameEventTypeDefine::NormalFinishMove, GameEventTypeDefine::NormalNPCRush})
      events.Listen(id, [this, id](const Payload&) { raised.push_back(id); });
  }

  // The slots are cleared because a test may fill one with a lambda that refers to its own locals,
  // which are gone by now. The model layer was installed right after the base set-up and ends
  // after the base tear-down.
  void TearDown() override {
    events.Clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // The scene with its avatar (a turning part with an idle rotation tween, an animator) on the
  // map, the avatar at floor point `start`.
  void Load(Vector3 start = Centre(1, 1)) {
    GameObject* root = GameObject::Create("NormalScene");
    scene = root->AddComponent<Normal3DScene>();
    GameObject* body = GameObject::Create("Avatar", root->transform());
    avatar = body->AddComponent<Normal3DMainCharactorCell>();
    GameObject* turning = GameObject::Create("charactor", body->transform());
    auto* tween = turning->AddComponent<Ui::TweenRotation>();
    // Starts switched off, so that an enabled tween later means that a turn was started.
    tween->SetEnabled(false);
    avatar->charactorTrans = turning->transform();
    avatar->tweenRotation = tween;
    avatar->heroAnimator = body->AddComponent<HeroAnimator>();
    scene->mainCharactor = avatar;
    bool built = false;
    // The casts drop the fraction: for Centre(1, 1) z is 36 × 1.3054 = 46.99 and the map is given
    // 46. ResetPosition below puts the avatar back on the exact point.
    scene->InitMap({384, 250}, {static_cast<int32_t>(start.x), static_cast<int32_t>(start.z)}, "trial/walls", true,
                   [&built](bool ok) { built = ok; });
    ASSERT_TRUE(built);
    // The start is whole floor units; the tests place the avatar exactly.
    avatar->ResetPosition(Engine::Vector2{start.x, start.z});
    // Events raised while the map was built are dropped, so Count covers what happens after Load.
    raised.clear();
  }

  // More assets of the package.
  virtual void AddAssets() {}

  void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Player::Step(kStep);
  }

  Vector3 At() const { return avatar->transform()->localPosition(); }
  float Yaw() const { return avatar->charactorTrans->localRotation().eulerAngles().y; }
  // Sets the yaw directly, without the tween, to give a test a known starting direction.
  void Face(float yaw) { avatar->charactorTrans->SetLocalRotation(Engine::Quaternion::Euler(0, yaw, 0)); }
  size_t Count(int32_t id) const { return static_cast<size_t>(std::count(raised.begin(), raised.end(), id)); }

  // Row centres: in the middle of a cell both ways.
  static Vector3 Centre(int32_t x, int32_t y) { return {32.0f * x + 16, 0, (24.0f * y + 12) * kDepth}; }
  // The point a path node stands for: the middle of the column but the start of the row, half a
  // row short of Centre. Node (3, 2) is at x 112 and z 48 × 1.3054 = 62.66, its centre at z 78.32.
  static Vector3 StandingPoint(int32_t x, int32_t y) { return {32.0f * x + 16, 0, 24.0f * y * kDepth}; }

  InstallScope modelLayer;
  Engine::Ref<Normal3DScene> scene;
  Normal3DMainCharactorCell* avatar = nullptr;
  std::vector<int32_t> raised;
  TestListeners events;
};

// ---- Paths.

TEST_F(Normal3DWalkerTest, APathSkipsTheNodeTheAvatarStandsOnAndWalksTheRestInTimedSegments) {
  Load(StandingPoint(3, 2));
  // The first node is the avatar's own place. Walking to it would be a segment of no length, so
  // the index is already 1 when Move returns.
  avatar->Move(NodeList{Node(3, 2), Node(5, 2)});
  EXPECT_EQ(avatar->nowNodeIndex, 1) << "the own node is skipped without waiting a step";
  ExpectNear(avatar->toPos, StandingPoint(5, 2), 0);
  EXPECT_FLOAT_EQ(avatar->duration, 1.0f) << "64 units at 64 per second";
  EXPECT_FLOAT_EQ(avatar->heroAnimator->walkSpeed, Normal3DNPCCell::kWalkNormal);
  // Half of the one-second segment, hence half of its 64 units.
  Steps(25);
  ExpectNear(At(), StandingPoint(3, 2) + Vector3{32, 0, 0}, 1e-3f);
  // Makes 52 steps in all, two more than the segment's 50, which leaves room for the arrival to be
  // handled. The zero tolerance below demands that the avatar ends exactly on the node.
  Steps(27);
  ExpectNear(At(), StandingPoint(5, 2), 0);
  EXPECT_FALSE(avatar->moving);
  EXPECT_EQ(Count(GameEventTypeDefine::NormalFinishMove), 1u);
  EXPECT_FLOAT_EQ(avatar->heroAnimator->walkSpeed, Normal3DNPCCell::kWalkStand);
}

TEST_F(Normal3DWalkerTest, TheExhibitsSpeedBonusSpeedsUpPathWalks) {
  // A bonus of 20 is read as a percentage: 64 × 1.20 = 76.8. It is put in before Load, so the
  // speed is checked without any later refresh.
  DataPool::instance->models->chenLiePinModel->attributeVos.emplace_back(Normal3DMainCharactorCell::kSpeedAttribute,
                                                                         20);
  Load(StandingPoint(3, 2));
  EXPECT_FLOAT_EQ(avatar->nowSpeed, 76.8f);
  avatar->Move(NodeList{Node(5, 2)});
  EXPECT_FLOAT_EQ(avatar->duration, 64 / 76.8f);
}

// ---- Free steps.

struct FreeStepCase {
  const char* name;
  Vector3 from;
  Vector3 moved;  // relative
  // False if the yaw must stay as it was, which is expected when neither part of the step is
  // possible.
  bool turns;
};

class Normal3DFreeStepTest : public Normal3DWalkerTest, public ::testing::WithParamInterface<FreeStepCase> {};

// A step of 32 towards (0.6, 0, 0.8): 19.2 along x, 25.6 × 1.3054 along z.
TEST_P(Normal3DFreeStepTest, AStepIntoAWallFallsBackToItsXPartThenItsZPartElseStaysUnturned) {
  const FreeStepCase& c = GetParam();
  Load(c.from);
  // A known yaw of 0 lets the check at the end tell a turn from no turn.
  Face(0);
  avatar->MoveDirection({0.6f, 0, 0.8f}, 32);
  ExpectNear(At(), c.from + c.moved, 1e-3f);
  // Ends the movement but not the turn, which the following steps carry to its end.
  avatar->StopNow();
  Steps(16);  // the turn is tweened over 0.3 s
  // The fall-back cases expect the same yaw as the free one: the avatar faces where it was sent,
  // even if it slid along a single axis.
  EXPECT_NEAR(Yaw(), c.turns ? 36.87f : 0.0f, 1e-2) << "yaw of (0.6, 0.8) is atan2(0.6, 0.8)";
}

// Worked in map units, before the depth factor: from (7, 2) at (240, 60) the step leads to (259.2,
// 85.6), in wall cell (8, 3). Its x part alone ends in (8, 2), also wall, and its z part in (7,
// 3), which is free. From (7, 4) the parts end in (8, 4) and (7, 5), both walls, so nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normal3DFreeStepTest,
    ::testing::Values(FreeStepCase{"Free", Normal3DWalkerTest::Centre(2, 2), {19.2f, 0, 25.6f * kDepth}, true},
                      FreeStepCase{"WallEastTakesZ", Normal3DWalkerTest::Centre(7, 2), {0, 0, 25.6f * kDepth}, true},
                      FreeStepCase{"WallNorthTakesX", Normal3DWalkerTest::Centre(6, 4), {19.2f, 0, 0}, true},
                      FreeStepCase{"CornerStays", Normal3DWalkerTest::Centre(7, 4), {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct JoystickCase {
  const char* name;
  // The widget's y is depth on the floor: (0, 1, 0) moves the avatar along z.
  Vector3 screenDirection;  // as the widget reports it
  Vector3 moved;
};

class Normal3DJoystickTest : public Normal3DWalkerTest, public ::testing::WithParamInterface<JoystickCase> {};

TEST_P(Normal3DJoystickTest, OneReportAtFullStickMovesTheJoystickSpeed) {
  Load(Centre(3, 2));
  // The second argument is the full stick. One report moves 32 units at once, with no fixed step
  // run, and along z the depth factor makes that 41.77.
  scene->OnJoyStickMove(GetParam().screenDirection, 1);
  ExpectNear(At(), Centre(3, 2) + GetParam().moved, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Normal3DJoystickTest,
                         ::testing::Values(JoystickCase{"AlongX", {1, 0, 0}, {32, 0, 0}},
                                           JoystickCase{"AlongZ", {0, 1, 0}, {0, 0, 32 * kDepth}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Normal3DWalkerTest, AFreeStepDropsTheWalkedPath) {
  Load(StandingPoint(1, 1));
  avatar->Move(NodeList{Node(4, 1)});
  // Gets the walk under way first, so that there is a path to drop.
  Steps(2);
  avatar->MoveDirection({0, 0, 1}, 5);
  EXPECT_FALSE(avatar->moving);
  EXPECT_EQ(avatar->nowPath, nullptr);
  const Vector3 held = At();
  // A path still being followed would carry the avatar 64 × 0.1 = 6.4 units in these five steps.
  Steps(5);
  ExpectNear(At(), held, 0);
}

TEST_F(Normal3DWalkerTest, LockingOrHidingTheSceneStopsTheAvatarUnlessAnEventPlaysIt) {
  Load(StandingPoint(1, 1));
  avatar->Move(NodeList{Node(4, 1)});
  Steps(2);
  // The standing animation is expected at once, before another step runs.
  scene->SetClickable(false);
  EXPECT_FLOAT_EQ(avatar->heroAnimator->walkSpeed, Normal3DNPCCell::kWalkStand);
  const Vector3 held = At();
  Steps(3);
  ExpectNear(At(), held, 0);  // locked: the segment step is off

  scene->SetClickable(true);
  avatar->Move(NodeList{Node(4, 1)});
  Steps(2);
  // With this flag set, hiding the scene must leave the walk as it is. The scene is then shown
  // again so that the second hiding is a real change of state, this time with the flag off.
  avatar->playingEvent = true;
  scene->gameObject()->SetActive(false);
  EXPECT_TRUE(avatar->moving) << "an event animation holds the avatar";
  scene->gameObject()->SetActive(true);
  avatar->playingEvent = false;
  scene->gameObject()->SetActive(false);
  EXPECT_FALSE(avatar->moving);
  EXPECT_EQ(avatar->nowPath, nullptr);
}

// ---- The rush.

TEST_F(Normal3DWalkerTest, ARushMovesFiveJoystickStepsPerFixedStepForTwoSeconds) {
  Load(Centre(0, 1));
  // Yaw is measured from +z towards +x, so 90 sends the rush along the free row 1.
  Face(90);
  avatar->Rush();
  EXPECT_TRUE(avatar->rushing);
  EXPECT_EQ(Count(GameEventTypeDefine::NormalNPCRush), 1u);
  EXPECT_FLOAT_EQ(avatar->heroAnimator->walkSpeed, Normal3DNPCCell::kWalkRush);
  Steps(1);
  // From x 16 one fixed step leads to 176, still short of the wall that begins at x 256, so the
  // full distance can be checked.
  ExpectNear(At(), Centre(0, 1) + Vector3{5 * 32, 0, 0}, 1e-2f);
  avatar->Rush();
  EXPECT_EQ(Count(GameEventTypeDefine::NormalNPCRush), 1u) << "a rush while rushing is ignored";
  // Together with the first step this makes 98, just under the two seconds. The three steps after
  // it bring the total to 101, or 2.02 s.
  Steps(97);  // 1.96 s
  EXPECT_TRUE(avatar->rushing);
  Steps(3);
  EXPECT_FALSE(avatar->rushing);
  EXPECT_EQ(Count(GameEventTypeDefine::NormalFinishMove), 1u) << "no stick held: the rush ends with a stop";
  const Vector3 left = At();
  Steps(5);
  ExpectNear(At(), left, 0);
}

TEST_F(Normal3DWalkerTest, ARushEndingUnderAHeldStickRaisesNoStop) {
  Load(Centre(1, 1));
  // The stick is only reported as held; no direction is sent. That state alone must keep the end
  // of the rush from counting as a stop.
  scene->OnChangeJoystickState(true);
  avatar->Rush();
  Steps(101);
  EXPECT_FALSE(avatar->rushing);
  EXPECT_EQ(Count(GameEventTypeDefine::NormalFinishMove), 0u);
}

struct RushResumeCase {
  const char* name;
  int32_t startX;
  NodeList path;
  // Tells whether the walk is asked for again when the rush is over.
  bool resumes;
};

class Normal3DRushResumeTest : public Normal3DWalkerTest, public ::testing::WithParamInterface<RushResumeCase> {};

TEST_P(Normal3DRushResumeTest, AnInterruptedWalkResumesUnlessTheRushPassedNearItsEnd) {
  std::vector<Vector3> walks;
  // Stands in for the walk request: it notes the goal and starts no walk. The vector is held by
  // reference, so the slot must not be called once the test body has ended.
  HotFix::MethodSlot<&Normal3DScene::OnTanSuoMapMove>().Fill([&walks](Normal3DScene*, Vector3 goal) {
    walks.push_back(goal);
    return true;
  });
  const RushResumeCase& c = GetParam();
  Load(StandingPoint(c.startX, 1));
  avatar->Move(c.path);
  Steps(2);
  avatar->Rush();
  // The path is gone as soon as the rush starts, so a later resumption cannot depend on nowPath.
  EXPECT_FALSE(avatar->moving);
  EXPECT_EQ(avatar->nowPath, nullptr);
  Steps(101);
  EXPECT_FALSE(avatar->rushing);
  if (c.resumes) {
    ASSERT_EQ(walks.size(), 1u);
    const Node& end = c.path.back();
    // The new request aims at the standing point of the old path's last node, not at the middle of
    // its cell.
    ExpectNear(walks[0], StandingPoint(end.X, end.Y), 0);
    EXPECT_FLOAT_EQ(avatar->heroAnimator->walkSpeed, Normal3DNPCCell::kWalkAfterRush);
    // A resumed walk is not a stop, so the finish event is held back. In the other case the end of
    // the rush is the end of the movement and raises it once.
    EXPECT_EQ(Count(GameEventTypeDefine::NormalFinishMove), 0u);
  } else {
    EXPECT_TRUE(walks.empty());
    EXPECT_EQ(Count(GameEventTypeDefine::NormalFinishMove), 1u);
  }
}

// Towards +x from (7, 1) the rush is barred by the wall at once, 3 nodes short of (10, 1);
// from (1, 1) it passes (4, 1).
INSTANTIATE_TEST_SUITE_P(Cases, Normal3DRushResumeTest,
                         ::testing::Values(RushResumeCase{"FarEndResumes", 7, {Node(10, 1)}, true},
                                           RushResumeCase{"PassedEndForgets", 1, {Node(4, 1)}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Turning.

struct TurnCase {
  const char* name;
  float startYaw;
  float targetYaw;
  bool tweened;
  // The two tween ends are compared only in the cases where tweened is true.
  float tweenFrom;
  float tweenTo;
};

class Normal3DTurnTest : public Normal3DWalkerTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Normal3DTurnTest, SmallTurnsFromAPositiveYawAreImmediateAndAnyTurnFromANegativeOneIsTweened) {
  Load();
  const TurnCase& c = GetParam();
  Face(c.startYaw);
  const float rad = c.targetYaw * 3.14159265f / 180;
  // The x part is the sine and the z part the cosine, because yaw 0 looks along +z.
  avatar->Rotate({std::sin(rad), 0, std::cos(rad)});
  Ui::TweenRotation* tween = avatar->tweenRotation.Get();
  EXPECT_EQ(tween->enabled(), c.tweened);
  if (c.tweened) {
    EXPECT_NEAR(tween->from.y, c.tweenFrom, 1e-3);
    EXPECT_NEAR(tween->to.y, c.tweenTo, 1e-3);
    EXPECT_FLOAT_EQ(tween->duration, 0.3f);
  } else {
    EXPECT_NEAR(Yaw(), c.targetYaw, 1e-2);
  }
}

// From 170 to -170 the tween runs to -170 + 360 = 190, a turn of 20 degrees instead of 340. The
// negative start stays -10 in the tween rather than becoming 350.
INSTANTIATE_TEST_SUITE_P(Cases, Normal3DTurnTest,
                         ::testing::Values(TurnCase{"FourDegreesFromPositive", 10, 14, false, 0, 0},
                                           TurnCase{"TwoDegreesFromMinusTen", -10, -8, true, -10, -8},
                                           TurnCase{"WideTurnTheShortWay", 170, -170, true, 170, 190}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Touching the chosen cell.

TEST_F(Normal3DWalkerTest, TouchingTheChosenCellStepsBackBeforeItsClickEvent) {
  Load(StandingPoint(1, 1));
  GameObject* cellObject = GameObject::Create("chest", scene->transform());
  cellObject->transform()->SetLocalPosition(StandingPoint(4, 1));
  auto* chest = cellObject->AddComponent<ClickNotingCell>();
  chest->Create(scene->astar, scene.Get());
  // The collider sits on a child, so the touch has to be traced up to the cell on the parent
  // object.
  auto* box = GameObject::Create("body", cellObject->transform())->AddComponent<Engine::BoxCollider>();
  scene->nowClickedCell = chest;
  avatar->Move(NodeList{Node(4, 1)});
  Steps(10);
  const Vector3 before = avatar->lastPosition;
  // Makes sure the avatar has moved since lastPosition; otherwise stepping back could not be told
  // from staying.
  ASSERT_GT((At() - before).sqrMagnitude(), 0.0f);
  avatar->OnTriggerEnter(box);
  ASSERT_EQ(chest->avatarAtClick.size(), 1u);
  ExpectNear(chest->avatarAtClick[0], before, 0);
  EXPECT_FALSE(avatar->moving);

  // Another cell than the chosen one is passed by.
  auto* other = GameObject::Create("other", scene->transform())->AddComponent<Engine::BoxCollider>();
  // This cell is a valid one but is not nowClickedCell, so touching it must leave the walk
  // running.
  other->gameObject()->AddComponent<Normal3DBaseCell>();
  avatar->Move(NodeList{Node(1, 3)});
  Steps(3);
  avatar->OnTriggerEnter(other);
  EXPECT_TRUE(avatar->moving);
}

// ---- Switched off.

TEST_F(Normal3DWalkerTest, ASwitchedOffCharacterLeavesCopiesOfItsBlockersUntilSwitchedOnAgain) {
  Load();
  CreateSceneManager();
  GameObject* body = GameObject::Create("npc", scene->transform());
  auto* npc = body->AddComponent<Normal3DNPCCell>();
  GameObject* wall = GameObject::Create("wall", body->transform());
  // The two colliders differ in their tag: this one is copied when the character is switched off,
  // the trigger below is not.
  wall->SetTag(Normal3DBaseCell::kAuthoredBlockerTag);
  npc->colliders.emplace_back(wall->AddComponent<Engine::BoxCollider>());
  GameObject* trigger = GameObject::Create("trigger", body->transform());
  trigger->SetTag(Normal3DBaseCell::kBlockerTag);
  npc->colliders.emplace_back(trigger->AddComponent<Engine::BoxCollider>());
  body->SetActive(false);
  ASSERT_EQ(npc->tempCollider.size(), 1u) << "only a collider still tagged as authored is copied";
  // Taken before the character returns, because tempCollider is emptied then; the reference still
  // shows whether the copy itself was destroyed.
  Engine::Ref<GameObject> copy(npc->tempCollider[0].Get());
  EXPECT_TRUE(copy->CompareTag(Normal3DBaseCell::kAuthoredBlockerTag));
  body->SetActive(true);
  // The copy is looked at after a full frame, which gives its destruction time to take effect.
  RunFrames(1);
  EXPECT_TRUE(npc->tempCollider.empty());
  EXPECT_FALSE(copy);
}

// ---- The model.

class Normal3DAvatarModelTest : public Normal3DWalkerTest {
 public:
  // Runs inside SetUp, before the package starts, so the model is there when Load builds the
  // avatar.
  void AddAssets() override {
    using Prefab::Script;
    AddPrefab(Normal3DMainCharactorCell::kModelPath,
              Prefab::Node("MainCharactor")
                  .Add(Script<HeroAnimator>())
                  .Children({Prefab::Node("feet").Add(Script<MainFootPrint>()),
                             Prefab::Node("hit").Tag("blocker").Add(Script<Engine::BoxCollider>())}));
  }
};

TEST_F(Normal3DAvatarModelTest, TheModelLoadsOnceUnderTheTurningPartWithItsAnimatorFootprintsAndBlockers) {
  Load();
  GameObject* model = avatar->GetCharactorObj();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->parent(), avatar->charactorTrans.Get());
  ExpectNear(model->transform()->localScale(), {100, 100, 100}, 0);
  // The animator that Load put on the avatar's body has been replaced by the model's own.
  EXPECT_EQ(avatar->heroAnimator.Get(), model->GetComponent<HeroAnimator>());
  ASSERT_NE(avatar->footPrint.Get(), nullptr);
  ASSERT_EQ(avatar->colliders.size(), 1u);
  EXPECT_EQ(avatar->colliders[0]->gameObject()->tag(), Normal3DBaseCell::kBlockerTag)
      << "retagged: the avatar leaves no copies when switched off";
  // A second initialisation must find the model already there and add no second child.
  scene->InitMap(false);
  EXPECT_EQ(avatar->charactorTrans->childCount(), 1) << "loaded once";
}

}  // namespace
}  // namespace Veyrun::Testing
