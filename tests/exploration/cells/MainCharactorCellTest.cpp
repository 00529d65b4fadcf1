// The avatar on the move map: its creation from the saved position, its speed from the stored
// level, stopping in front of the tapped cell it touches, never blocking, and its node reports.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "exploration/cells/CellMoveFixture.h"
#include "exploration/world/MainFootPrint.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TanSuoSpeedSetting.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

// Base of the suites that need a live avatar; the suite that replaces the creation call derives
// from CellMoveTest directly instead.
class MainCharactorCellTest : public CellMoveTest {
 public:
  // The loaded avatar, dressed like the NPCs of the tests and standing at a node centre.
  TanSuo3DMainCharactorCell* Avatar(Vector3 at = Centre(3, 3)) {
    // The avatar is the one Load made for the scene, so Load has to run first. A gtest ASSERT
    // cannot be used in a function that returns a value, hence the EXPECT followed by a null
    // return; callers that must not go on check the pointer again.
    TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
    EXPECT_NE(avatar, nullptr);
    if (!avatar) return nullptr;
    Dress(avatar);
    // Only x and z are passed on; the y of the given point has no effect here.
    avatar->ResetPosition(at.x, at.z);
    return avatar;
  }
};

// ---- Creation.

struct SavedCase {
  const char* name;
  // Saved position in map units, not in nodes; the test checks which node it turns into.
  Tables::IntPair nowPos;
  Node node;
  // True when the position falls outside the grid, which must still yield a row but leave exactly
  // one log entry.
  bool logged;
};

class AvatarCreateTest : public CellMoveTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(AvatarCreateTest, TheRowStandsOnTheSavedNodeClampedIntoTheGrid) {
  model->nowPos = GetParam().nowPos;
  std::shared_ptr<const StaticTanSuoItemVo> row;
  std::string modelPath;
  // The slot has to be filled before Load, because Load is what triggers the creation. The lambda
  // keeps the row and model path it is handed and builds nothing; it writes to both locals by
  // reference, so they are declared ahead of it.
  HotFix::MethodSlot<&TanSuo3DNPCCell::Create>{}.Fill(
      [&](TanSuo3DNPCCell* cell, std::shared_ptr<AStarSpace::AStarPath>, std::shared_ptr<const StaticTanSuoMapVo>,
          std::shared_ptr<const StaticTanSuoItemVo> item, TanSuo3DScene*) {
        row = item;
        modelPath = cell->modelPath;
      });
  Load();
  // Stops here if the creation call never came, since the next lines read through the pointer.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->x, GetParam().node.X);
  EXPECT_EQ(row->y, GetParam().node.Y);
  EXPECT_EQ(row->trackName, "Main");
  EXPECT_EQ(modelPath, "Model/TanSuo2/NPC/MainCharactor");
  EXPECT_EQ(log->Count("lies outside the grid"), GetParam().logged ? 1u : 0u);
}

// Node of (x, z): (x / 32, (z + 12) / 1.3054 / 24), truncated.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarCreateTest,
                         ::testing::Values(SavedCase{"Inside", {80, 60}, Node(2, 2), false},
                                           SavedCase{"BeyondTheFarCorner", {5000, 5000}, Node(11, 7), true},
                                           SavedCase{"BeforeTheOrigin", {-100, -300}, Node(0, 0), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Speed.

struct SpeedCase {
  const char* name;
  // An empty optional leaves the key unwritten, which is a different case from a stored 0, though
  // both must end at level 1.
  std::optional<int32_t> stored;
  float defaultUpSpeed;
  double exhibit;  // the move-speed exhibit bonus in percent; 0 for none
  float upSpeed;
};

class AvatarSpeedTest : public MainCharactorCellTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AvatarSpeedTest, StoredLevelTimesExhibitFactorAndTemplateBonus) {
  const SpeedCase& c = GetParam();
  if (c.stored) Store::PlayerPrefs::SetInt(TanSuoSpeedSetting::Key(), *c.stored);
  // With a bonus of 0 no attribute is added at all, so those cases also cover an empty exhibit
  // list.
  if (c.exhibit != 0) DataPool::instance->models->chenLiePinModel->attributeVos.emplace_back(108, c.exhibit);
  Load();
  TanSuo3DMainCharactorCell* avatar = Avatar();
  ASSERT_NE(avatar, nullptr);
  TanSuo3DNPCCell* follower = MakeNPC(Centre(1, 1), "follower");
  // The follower has to be linked before CheckNowSpeed, as that call is expected to hand the new
  // speed on to it.
  avatar->followedCharactors = follower;
  avatar->defaultUpSpeed = c.defaultUpSpeed;
  // Writing defaultUpSpeed alone is not relied on to change the speed; the call brings level,
  // exhibit and template bonus together into upSpeed and nowSpeed.
  avatar->CheckNowSpeed();
  EXPECT_FLOAT_EQ(avatar->upSpeed, c.upSpeed);
  // The base speed is 64 units a second, so an upSpeed of 2.5 gives 160 for the avatar and its
  // follower alike.
  EXPECT_FLOAT_EQ(avatar->nowSpeed, 64 * c.upSpeed);
  EXPECT_FLOAT_EQ(follower->nowSpeed, 64 * c.upSpeed);
  // Joystick steps scale with it.
  const Vector3 from = avatar->transform()->localPosition();
  // A step of 10 along x becomes 25 units when upSpeed is 2.5.
  avatar->MoveDirection({1, 0, 0}, 10);
  ExpectNear(avatar->transform()->localPosition(), from + Vector3{10 * c.upSpeed, 0, 0});
}

// upSpeed = (1 + exhibit / 100 + defaultUpSpeed) × level. A stored 0 would stop the avatar for
// good: it reads as 1.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarSpeedTest,
                         ::testing::Values(SpeedCase{"Absent", std::nullopt, 0, 0, 1},
                                           SpeedCase{"LevelTwo", 2, 0, 0, 2}, SpeedCase{"StoredZero", 0, 0, 0, 1},
                                           SpeedCase{"LevelTwoWithTemplateBonus", 2, 0.5f, 0, 3},
                                           SpeedCase{"LevelTwoWithExhibit", 2, 0, 25, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Touching the tapped cell.

struct TouchCase {
  const char* name;
  bool tapped;
  bool hasRow;
  // Anything but {0, 0} makes the touch count for nothing: no event and no step back.
  Tables::IntPair openPosition;
  Vector3 cameFrom;  // lastPosition, relative to where the avatar stands
  bool raised;
  Vector3 after;  // where the avatar stands afterwards, relative
};

class AvatarTouchTest : public MainCharactorCellTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(AvatarTouchTest, StopsTenUnitsShortOfTheTappedCellItTouches) {
  const TouchCase& c = GetParam();
  Load();
  const Vector3 at = Centre(3, 3);
  TanSuo3DMainCharactorCell* avatar = Avatar(at);
  ASSERT_NE(avatar, nullptr);
  TanSuo3DNPCCell* cell = MakeNPC(Centre(4, 3), "touched");
  // Without a row the cell keeps none, and a touch must then pass quietly even though the cell was
  // tapped.
  if (c.hasRow) {
    auto row = std::make_shared<StaticTanSuoItemVo>();
    row->openPosition = c.openPosition;
    cell->staticTanSuoItemVo = row;
  }
  // The collider sits on a child of the cell, so the touch handler has to find the cell from the
  // collider's parents and not only on the object it was given.
  Engine::GameObject* body = Engine::GameObject::Create("body");
  body->transform()->SetParent(cell->transform(), false);
  auto* collider = body->AddComponent<Engine::BoxCollider>();
  if (c.tapped) scene->nowClickedCell = cell;
  // Set by hand in place of a walk: the step back goes towards lastPosition, so this alone decides
  // its direction.
  avatar->lastPosition = at + c.cameFrom;
  avatar->OnTriggerEnter(collider);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoMainTriggerEnter, cell), c.raised ? 1u : 0u);
  ExpectNear(avatar->transform()->localPosition(), at + c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvatarTouchTest,
    ::testing::Values(TouchCase{"TappedCell", true, true, {0, 0}, {-30, 0, -40}, true, {-6, 0, -8}},
                      TouchCase{"TappedCellRightBehind", true, true, {0, 0}, {0, 0, 0}, true, {0, 0, 0}},
                      TouchCase{"AnotherCell", false, true, {0, 0}, {-30, 0, -40}, false, {0, 0, 0}},
                      TouchCase{"TappedCellWithOpenPosition", true, true, {1, 0}, {-30, 0, -40}, false, {0, 0, 0}},
                      TouchCase{"TappedCellWithoutRow", true, false, {0, 0}, {-30, 0, -40}, false, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainCharactorCellTest, WalkingIntoTheTappedCellRaisesTheTouchOnceAndStepsBack) {
  Load();
  TanSuo3DMainCharactorCell* avatar = Avatar(StandingPoint(1, 2));
  // The avatar's body from its template is the trigger.
  auto* trigger = avatar->gameObject()->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger);
  EXPECT_TRUE(avatar->gameObject()->CompareTag("TanSuo"));
  TanSuo3DNPCCell* cell = MakeNPC(StandingPoint(5, 2), "tapped");
  cell->staticTanSuoItemVo = std::make_shared<StaticTanSuoItemVo>();
  cell->gameObject()->AddComponent<Engine::BoxCollider>()->size = {20, 100, 20};
  // The tapped cell must be known before the walk starts, because the touch is compared with it.
  // The route ends one node beyond the cell, so arriving at the goal cannot be what stops the
  // avatar.
  scene->nowClickedCell = cell;
  avatar->Move(NodeList{Node(6, 2)});
  ASSERT_TRUE(RunUntil([&] { return Count(GameEventTypeDefine::TanSuoMainTriggerEnter, cell) > 0; }, 200))
      << "the avatar never touched the cell";
  // The boxes met when the avatar came within 20 of the cell; it stands 10 further back, still.
  EXPECT_FALSE(avatar->moving);
  const float x = avatar->transform()->localPosition().x;
  // The tolerance of 2 leaves room for the overlap being noticed partway through a step.
  EXPECT_NEAR(x, StandingPoint(5, 2).x - 20 - 10, 2);
  // More steps after the stop show that stepping out of the overlap neither raises a second touch
  // nor leaves any movement; x must stay exactly equal.
  Steps(30);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoMainTriggerEnter, cell), 1u);
  EXPECT_EQ(avatar->transform()->localPosition().x, x);
}

// ---- Stopping, blocking, reporting.

TEST_F(MainCharactorCellTest, StopNowGoesBackToWhereTheNodeBeganAndClearsTheArrows) {
  Load();
  int cleared = 0;
  HotFix::MethodSlot<&RouteArrow3DComponent::Clear>{}.Fill(
      [&](RouteArrow3DComponent*, bool all, bool path) { cleared += all && path; });
  TanSuo3DMainCharactorCell* avatar = Avatar(StandingPoint(2, 2));
  avatar->Move(NodeList{Node(6, 2)});
  Steps(10);
  // Copied before stopping, so the check does not depend on what StopNow does to lastPosition
  // itself.
  const Vector3 mark = avatar->lastPosition;
  // During a one-shot event it stays.
  avatar->playingEvent = true;
  avatar->StopNow();
  EXPECT_TRUE(avatar->moving);
  EXPECT_EQ(cleared, 0);
  avatar->playingEvent = false;
  avatar->StopNow();
  EXPECT_FALSE(avatar->moving);
  ExpectNear(avatar->transform()->localPosition(), mark, 0);
  EXPECT_EQ(cleared, 1);
}

TEST_F(MainCharactorCellTest, NeverBlocksTheGridNorSwitchesItsColliders) {
  Load();
  TanSuo3DMainCharactorCell* avatar = Avatar(StandingPoint(2, 2));
  auto row = std::make_shared<StaticTanSuoItemVo>();
  // For an ordinary cell these offsets would claim its own node and the one to its right. At the
  // goal (4, 2) that means (4, 2) and (5, 2), which are checked below together with the starting
  // node.
  row->blocks = {{0, 0, 1}, {1, 0, 1}};
  avatar->staticTanSuoItemVo = row;
  auto* collider = avatar->gameObject()->AddComponent<Engine::BoxCollider>();
  // The list is filled so that there is a collider to switch off; it must stay enabled both while
  // walking and after arrival.
  avatar->colliders = {collider};
  avatar->Move(NodeList{Node(4, 2)});
  EXPECT_TRUE(collider->enabled);
  Steps(60);  // 64 units at 64 a second
  ASSERT_FALSE(avatar->moving);
  EXPECT_TRUE(collider->enabled);
  for (const Node& node : {Node(4, 2), Node(5, 2), Node(2, 2)}) EXPECT_EQ(scene->astar->GetPositionInfo(node), 0);
}

TEST_F(MainCharactorCellTest, EveryNodeChangeReachesTheScene) {
  Load();
  std::vector<Node> reported;
  // Filled after Load, so reports made while the scene is being built are not in the list.
  HotFix::MethodSlot<&TanSuo3DScene::UpdateNowNode>{}.Fill(
      [&](TanSuo3DScene*, Node node) { reported.push_back(node); });
  TanSuo3DMainCharactorCell* avatar = Avatar();
  avatar->ChangeState(Node(4, 5));
  // Exactly one entry also shows that placing the avatar with ResetPosition reports nothing by
  // itself.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_TRUE(reported[0].SameCell(Node(4, 5)));
}

TEST_F(MainCharactorCellTest, FootprintLayerReachesTheEmitterOnceThereIsOne) {
  Load();
  TanSuo3DMainCharactorCell* avatar = Avatar();
  avatar->ChangeFootPrint(3);  // no emitter yet: nothing
  auto* prints = avatar->gameObject()->AddComponent<MainFootPrint>();
  prints->Init(avatar, {"a", "b", "c", "d"}, {"sa", "sb", "sc", "sd"});
  avatar->footPrint = prints;
  // The index counts from 0 and picks from both lists at once, so 3 selects the last entry of
  // each, "d" and "sd".
  avatar->ChangeFootPrint(3);
  EXPECT_EQ(prints->resourcePath, "d");
  EXPECT_EQ(prints->footprintPath, "sd");
}

TEST_F(MainCharactorCellTest, ShowLoadsTheModelOnceAndHandsItsPartsTheCell) {
  // The map row and the prefab are prepared before Load, since the avatar reads its footprint
  // lists and requests its model from there on.
  maps->datapool.back().footprintList = {"Model/TanSuo2/Foot/a", "Model/TanSuo2/Foot/b"};
  maps->datapool.back().footYinXiaoList = {"step_a", "step_b"};
  AddPrefab(TanSuo3DMainCharactorCell::kModelPath,
            Prefab::Node("MainCharactor")
                .Add(Prefab::Script<HeroAnimator>())
                .Children({Prefab::Node("foot").Add(Prefab::Script<MainFootPrint>())}));
  Load();
  // Taken from the scene without Dress, so the body checked below is the one the load brings. It
  // arrives some frames later, hence the wait.
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  ASSERT_NE(avatar, nullptr);
  ASSERT_TRUE(RunUntil([&] { return avatar->charactorObj.Get() != nullptr; })) << "the model never came";
  Engine::GameObject* body = avatar->charactorObj.Get();
  EXPECT_TRUE(avatar->showed);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_EQ(avatar->heroAnimator.Get(), body->GetComponent<HeroAnimator>());
  // The emitter sits on a child of the model, while the animator is on its root; both have to be
  // found.
  ASSERT_NE(avatar->footPrint.Get(), nullptr);
  EXPECT_EQ(avatar->footPrint->npc3DCell.Get(), avatar);
  EXPECT_EQ(avatar->footPrint->resourcePaths, maps->datapool.back().footprintList);
  EXPECT_EQ(avatar->footPrint->footprintPaths, maps->datapool.back().footYinXiaoList);
  EXPECT_EQ(avatar->footPrint->resourcePath, "Model/TanSuo2/Foot/a");
  avatar->ChangeFootPrint(1);
  EXPECT_EQ(avatar->footPrint->resourcePath, "Model/TanSuo2/Foot/b");
  EXPECT_EQ(avatar->footPrint->footprintPath, "step_b");
  // Shown again, hidden or not, it loads nothing more.
  const size_t handles = avatar->assetHandles.size();
  avatar->Show(false);
  avatar->Show(true);
  RunFrames(5);
  EXPECT_EQ(avatar->assetHandles.size(), handles);
  EXPECT_EQ(avatar->charactorObj.Get(), body);
}

TEST_F(MainCharactorCellTest, TheLoadingScreensCloseBringsTheArrivalEffect) {
  AddPrefab("Effects/3DEft/TanSuoScene/Fx_chuansong_end", Prefab::Node("Fx_chuansong_end"));
  Load();
  TanSuo3DMainCharactorCell* avatar = Avatar(Centre(4, 2));
  const size_t handles = avatar->assetHandles.size();
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShowChuanSongEffect, Payload());
  ASSERT_TRUE(RunUntil([&] { return avatar->assetHandles.size() > handles; })) << "no effect came";
  // The effect becomes a sibling of the avatar, not a child, and so outlives it. The parent is
  // fetched now because it is still needed once the avatar is destroyed.
  Engine::Transform* parent = avatar->transform()->parent();
  Engine::Transform* effect = parent->Find("Fx_chuansong_end");
  ASSERT_NE(effect, nullptr);
  ExpectNear(effect->localPosition(), Centre(4, 2), 0);
  EXPECT_EQ(effect->localScale(), Vector3::one());
  // Gone with the avatar: no more effects afterwards.
  Engine::Object::Destroy(avatar->gameObject());
  RunFrames(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShowChuanSongEffect, Payload());
  RunFrames(5);
  int effects = 0;
  for (int i = 0; i < parent->childCount(); ++i)
    effects += parent->GetChild(i)->gameObject()->name() == "Fx_chuansong_end";
  // The one left is the first effect; a second would mean the destroyed avatar still answered the
  // event.
  EXPECT_EQ(effects, 1);
}

TEST_F(MainCharactorCellTest, AWalkReportsEveryNewNodeInOrder) {
  Load();
  std::vector<Node> reported;
  HotFix::MethodSlot<&TanSuo3DScene::UpdateNowNode>{}.Fill(
      [&](TanSuo3DScene*, Node node) { reported.push_back(node); });
  TanSuo3DMainCharactorCell* avatar = Avatar(StandingPoint(2, 2));
  avatar->Move(NodeList{Node(3, 2), Node(4, 2)});
  // Two nodes of 32 units take about 60 steps at 64 units a second; 10 more give some slack.
  Steps(70);
  ASSERT_FALSE(avatar->moving);
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (const Node& n : reported) cells.push_back({n.X, n.Y});
  // The node the walk starts on is reported too, so a route of two nodes gives three entries. Only
  // X and Y are compared.
  EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {3, 2}, {4, 2}}));
  // The mark may trail the avatar by at most one node width, 32 units.
  ExpectNear(avatar->lastPosition, avatar->transform()->localPosition(), 32);
}

}  // namespace
}  // namespace Veyrun::Testing
