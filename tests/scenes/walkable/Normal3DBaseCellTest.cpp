// The small walkable map's cell base and blockers over a real walk grid and the engine's
// colliders: the grid cell under a floor point, the per-frame check and see-through ground, the
// task-state marker requests, removal, and the barrier a hidden blocker leaves behind.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/markers/NormalTaskStateArgs.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/TalkBubble.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/NormalMapBlockers.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using Engine::GameObject;
using Engine::Vector3;

constexpr int kCellWidth = 32;
constexpr int kCellHeight = 24;
constexpr float kDepth = Normal3DBaseCell::kDepthScale;

// 6 × 4 cells of 32 × 24: see-through ground (2) at (2, 0) and (3, 0), a wall at (5, 3).
std::shared_ptr<AStarSpace::AStarPath> Grid() {
  // Row 0 comes first, and within a row x runs left to right: cell (x, y) is character 6 * y + x,
  // so (2, 0) is index 2 and (5, 3) is index 23, the last.
  const std::string walk =
      "002200"
      "000000"
      "000000"
      "000001";
  auto map = std::make_shared<AStarSpace::Map>(6, 4, kCellWidth, kCellHeight, walk, "", "", false);
  return std::make_shared<AStarSpace::AStarPath>(map);
}

// Where grid cell (x, y) stands, worked by hand: centred along x, on the row's edge along z.
Vector3 At(int32_t x, int32_t y) {
  // At(2, 1) is (32 * 2 + 16, 0, 24 * 1.3054), about (80, 0, 31.33). Computed here rather than by
  // the path grid, so that the tests do not check the grid against itself.
  return {static_cast<float>(kCellWidth * x + kCellWidth / 2), 0, static_cast<float>(kCellHeight * y) * kDepth};
}

// Records the grid cells it is told about.
class RecordingCell : public Normal3DBaseCell {
 public:
  std::vector<std::pair<int32_t, int32_t>> changes;
  void ChangeState(Node node) override {
    changes.emplace_back(node.X, node.Y);
    Normal3DBaseCell::ChangeState(node);
  }
};

class TestMarker : public TanSuoTaskState {
 public:
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> changes;
  void ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t power) override {
    changes.emplace_back(state, subtype, level, power);
  }
};

// MakeCell builds cells under a shared root and on one 6 x 4 grid, while the listeners set in
// SetUp collect what the cells ask for through events. A marker request is thus stored and not
// answered, and a test answers it itself when it needs a marker.
class Normal3DBaseCellTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAssets(false);
    CreateManager();
    scenes = CreateSceneManager();
    RunFrames(1);
    grid = Grid();
    root = GameObject::Create("Cells");
    events.Listen(GameEventTypeDefine::NormalAddTaskState, [this](const Payload& p) {
      if (const auto* args = p.As<NormalAddTaskStateArgs>()) addRequests.push_back(*args);
    });
    events.Listen(GameEventTypeDefine::NormalRemoveTaskState, [this](const Payload& p) {
      // A cell without a marker sends an empty reference, which is a valid payload and is stored
      // as null; a payload of another type also stores null but fails the test.
      const auto* ref = p.As<Engine::Ref<TanSuoTaskState>>();
      if (!ref) ADD_FAILURE() << "a NormalRemoveTaskState payload that is no marker";
      removed.push_back(ref ? ref->Get() : nullptr);
    });
  }

  void TearDown() override {
    // The listeners capture this fixture and a filled hot-fix slot may capture a test's locals, so
    // both are emptied before the engine is torn down.
    events.Clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
  }

  // A cell as its template makes it: model root, anchors and the choice marker (shown until the
  // cell wakes), standing at `at`; created on the grid unless told otherwise.
  template <class Cell = RecordingCell>
  Cell* MakeCell(Vector3 at, bool create = true) {
    GameObject* go = GameObject::Create("cell", root->transform());
    // Inactive until every anchor is assigned, so the cell does not wake with empty references.
    // Waking is also what hides the choice marker.
    go->SetActive(false);
    go->transform()->SetLocalPosition(at);
    auto* cell = go->AddComponent<Cell>();
    cell->matPropChanger = go->AddComponent<MatPropChanger>();
    cell->charactorTrans = GameObject::Create("charactor", go->transform())->transform();
    cell->tsBubble = GameObject::Create("bubble", go->transform())->transform();
    cell->tsTaskState = GameObject::Create("taskState", go->transform())->transform();
    cell->selectObj = GameObject::Create("select", go->transform());
    go->SetActive(true);
    if (create) cell->Create(grid, nullptr);
    return cell;
  }

  // A box collider on a child of the cell's model root, tagged `tag`.
  static Engine::BoxCollider* AddBox(Normal3DBaseCell* cell, const std::string& tag, Vector3 at, bool active = true) {
    GameObject* go = GameObject::Create("box-" + tag, cell->charactorTrans.Get());
    go->SetTag(tag);
    go->transform()->SetLocalPosition(at);
    go->SetActive(active);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    // A 20-unit cube reaches 10 to each side of its centre, so boxes 40 or 60 apart never touch.
    box->size = {20, 20, 20};
    return box;
  }

  _3DSceneManager* scenes = nullptr;
  std::shared_ptr<AStarSpace::AStarPath> grid;
  GameObject* root = nullptr;
  std::vector<NormalAddTaskStateArgs> addRequests;
  std::vector<TanSuoTaskState*> removed;
  TestListeners events;
};

// Half a cell, 12, is added to z before dividing by 1.3054 and by 24. Row 1 starts at z = 24 *
// 1.3054 - 12, about 19.33: (19.33 + 12) / 1.3054 / 24 is 1, while half a unit less gives about
// 0.98 and stays in row 0. Shifting after the division by 1.3054 would put both points in row 1.
TEST_F(Normal3DBaseCellTest, TheGridCellUnderAFloorPointShiftsHalfACellBeforeTheStretch) {
  const float h = kCellHeight;
  struct Case {
    const char* what;
    Vector3 at;
    int32_t x, y;
  } cases[] = {
      {"origin", {0, 0, 0}, 0, 0},
      {"half a cell short of row 1", {40, 0, h * kDepth - h / 2 - 0.5f}, 1, 0},
      {"row 1 begins half a cell early", {40, 0, h * kDepth - h / 2}, 1, 1},
      {"column 5", {5 * 32 + 31, 0, 0}, 5, 0},
      {"past the right edge: clamped", {1000, 0, 0}, 5, 0},
      {"past the far edge: clamped", {0, 0, 5000}, 0, 3},
      {"before the grid: clamped", {-50, 0, -200}, 0, 0},
  };
  for (const Case& c : cases) {
    RecordingCell* cell = MakeCell(c.at);
    EXPECT_EQ(cell->nowNode.X, c.x) << c.what;
    EXPECT_EQ(cell->nowNode.Y, c.y) << c.what;
    // lastNode starts out equal to nowNode, so a first check on the spot finds no move to report.
    EXPECT_TRUE(cell->lastNode.SameCell(cell->nowNode)) << c.what;
    EXPECT_TRUE(cell->GetNowNode().SameCell(cell->nowNode)) << c.what;
    EXPECT_TRUE(cell->changes.empty()) << c.what << ": creation is no state change";
  }
}

TEST_F(Normal3DBaseCellTest, CreationHidesTheChoiceMarkerWhichChooseCellShows) {
  RecordingCell* cell = MakeCell(At(1, 1));
  EXPECT_FALSE(cell->selectObj->activeSelf());
  cell->ChooseCell(true);
  EXPECT_TRUE(cell->selectObj->activeSelf());
  cell->ChooseCell(false);
  EXPECT_FALSE(cell->selectObj->activeSelf());
  EXPECT_EQ(cell->GetBlockRadius(), 18);
}

TEST_F(Normal3DBaseCellTest, TheStateCheckRunsOnceEachFrameWhileStartedAndStopsWithAFinalCheck) {
  RecordingCell* cell = MakeCell(At(0, 1));
  FrameCenterManager* frames = FrameCenterManager::instance;
  ASSERT_NE(frames, nullptr);
  const size_t hooks = frames->Count();

  cell->StopCheckState();
  EXPECT_TRUE(cell->changes.empty()) << "no check runs without a running one";

  cell->StartCheckState();
  // The cell moves between the two starts, so a check run by the second start would report (1, 1)
  // before a frame has passed.
  cell->transform()->SetLocalPosition(At(1, 1));
  cell->StartCheckState();
  EXPECT_TRUE(cell->changes.empty()) << "a second start runs no check of its own";
  EXPECT_EQ(frames->Count(), hooks + 1) << "started twice, hooked once";
  EXPECT_TRUE(cell->checkingState);

  RunFrames(1);
  cell->transform()->SetLocalPosition(At(1, 2));
  RunFrames(1);
  // This frame finds the cell where the last one left it and must add nothing, which is why two
  // changes stand for three frames.
  RunFrames(1);
  EXPECT_EQ(cell->changes, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}}));

  // No frame runs between this move and the stop, so (4, 2) can only come from the stop's own
  // check. The move after it goes unreported, leaving three changes.
  cell->transform()->SetLocalPosition(At(4, 2));
  cell->StopCheckState();
  EXPECT_EQ(cell->changes.back(), std::make_pair(4, 2)) << "the stop checks once more";
  cell->transform()->SetLocalPosition(At(0, 0));
  RunFrames(2);
  EXPECT_EQ(cell->changes.size(), 3u);
  EXPECT_EQ(frames->Count(), hooks);

  cell->StartCheckState();
  RunFrames(1);
  EXPECT_EQ(frames->Count(), hooks + 1);
  // Destroy takes effect while frames run, with the check still started, so the cell itself has to
  // take its hook out.
  Engine::Object::Destroy(cell->gameObject());
  RunFrames(2);
  EXPECT_EQ(frames->Count(), hooks) << "destruction removes the hook";
}

TEST_F(Normal3DBaseCellTest, SeeThroughGroundSetsHalfAlphaOnceAndOpaqueWhenLeft) {
  RecordingCell* cell = MakeCell(At(1, 0));
  std::vector<float> alphas;
  // Fills the slot in place of the real SetFloat, so the values arrive here and the cell needs no
  // material.
  HotFix::MethodSlot<&MatPropChanger::SetFloat>().Fill([&alphas](MatPropChanger*, std::string_view name, float value) {
    EXPECT_EQ(name, "_Alpha");
    alphas.push_back(value);
  });
  // The alpha is sent when see-through changes, not for each cell. The lists add up: entering at
  // (2, 0) sends 0.5, (3, 0) nothing, (2, 1) sends 1. The wall's value 1 and the -1 outside the
  // grid both count as opaque, so stepping from (3, 0) to (9, 0) sends 1 and going on to (-1, 2)
  // nothing.
  struct Step {
    Node node;
    std::vector<float> alphas;  // all set so far
    bool transparent;
  } steps[] = {
      {{1, 1}, {}, false},          // value 0
      {{2, 0}, {0.5f}, true},       // onto 2
      {{3, 0}, {0.5f}, true},       // 2 to 2: nothing
      {{2, 1}, {0.5f, 1}, false},   // off it
      {{5, 3}, {0.5f, 1}, false},   // a wall is not see-through
      {{3, 0}, {0.5f, 1, 0.5f}, true},
      {{9, 0}, {0.5f, 1, 0.5f, 1}, false},  // outside the grid reads -1
      {{-1, 2}, {0.5f, 1, 0.5f, 1}, false},
  };
  for (const Step& s : steps) {
    cell->ChangeState(s.node);
    EXPECT_EQ(alphas, s.alphas) << s.node.X << "," << s.node.Y;
    EXPECT_EQ(cell->blTransparent, s.transparent) << s.node.X << "," << s.node.Y;
  }
  EXPECT_EQ(grid->GetPositionInitInfo(Node(9, 0)), -1);
}

TEST_F(Normal3DBaseCellTest, AWalkOntoSeeThroughGroundTurnsTheMaterialsHalfTransparent) {
  RecordingCell* cell = MakeCell(At(1, 0));
  GameObject* model = GameObject::Create("model", cell->charactorTrans.Get());
  auto* skin = model->AddComponent<Engine::MeshRenderer>();
  skin->sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("cell"));
  const Engine::Material* shared = skin->sharedMaterial.get();
  cell->charactorObj = model;
  cell->matPropChanger->SetObject(model);
  cell->StartCheckState();
  cell->transform()->SetLocalPosition(At(2, 0));
  RunFrames(1);
  // The copies are fetched once and read again after the second move, so the changer must keep
  // working on the same ones.
  const std::vector<Engine::Material*> copies = cell->matPropChanger->materials();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->GetFloat("_Alpha"), 0.5f);
  cell->transform()->SetLocalPosition(At(2, 1));
  RunFrames(1);
  EXPECT_EQ(copies[0]->GetFloat("_Alpha"), 1.0f);
  EXPECT_EQ(shared->GetFloat("_Alpha"), 0) << "the shared material stays as it was";
}

TEST_F(Normal3DBaseCellTest, AMarkerIsAskedForOnceAndTheSameStateAtAnotherLevelLeavesIt) {
  RecordingCell* cell = MakeCell(At(1, 1));
  cell->ChangeTaskState(0, 0, 4);
  EXPECT_TRUE(addRequests.empty()) << "state 0, subtype 0 is what the cell shows: no marker";

  cell->ChangeTaskState(7, 0, -1);
  ASSERT_EQ(addRequests.size(), 1u);
  // A reference into addRequests, valid as long as no further request is added; the size check
  // below holds that to one.
  const NormalAddTaskStateArgs& request = addRequests[0];
  EXPECT_EQ(request.cell.Get(), cell);
  EXPECT_EQ(std::make_tuple(request.state, request.subtype, request.level), std::make_tuple(7, 0, -1));
  EXPECT_EQ(request.anchor.tsTaskState.Get(), cell->tsTaskState.Get());
  auto* marker = cell->gameObject()->AddComponent<TestMarker>();
  request.callback(marker);
  EXPECT_EQ(cell->tansuoTaskState.Get(), marker);

  struct Step {
    int32_t state, subtype, level;
    size_t changes;
  } steps[] = {
      {7, 0, 9, 0},  // the same state and subtype at another level: nothing
      {7, 2, 9, 1},
      {8, 2, 9, 2},
      {8, 2, 1, 2},
  };
  // The level is left out of the comparison but is passed on when state or subtype differs. The
  // last step keeps 8/2 and only lowers the level to 1, so the marker's latest change still has
  // level 9; power arrives as -1.
  for (const Step& s : steps) {
    cell->ChangeTaskState(s.state, s.subtype, s.level);
    EXPECT_EQ(marker->changes.size(), s.changes) << s.state << "/" << s.subtype << "/" << s.level;
  }
  EXPECT_EQ(marker->changes.back(), std::make_tuple(8, 2, 9, -1));
  EXPECT_EQ(addRequests.size(), 1u);
  EXPECT_EQ(std::make_pair(cell->nowTaskState, cell->nowTaskStateSubtype), std::make_pair(8, 2));
}

TEST_F(Normal3DBaseCellTest, TheApproachCellIsTheOffsetFromTheOwnCell) {
  RecordingCell* cell = MakeCell(At(2, 1));
  // An offset, not a grid position: (2, 1) + (1, 2) gives (3, 3).
  cell->targetNode = {1, 2};
  EXPECT_TRUE(cell->GetTargetNode().SameCell(Node(3, 3)));
  // (32 × 3 + 16, 0, 24 × 3 × 1.3054)
  const Vector3 target = cell->GetTargetPos();
  EXPECT_FLOAT_EQ(target.x, 112);
  EXPECT_FLOAT_EQ(target.y, 0);
  EXPECT_NEAR(target.z, 93.9888f, 1e-3);

  // Moves the object as well as its cell, without a frame: x = 32 * 4 + 16 = 144, z = 24 * 2 *
  // 1.3054 = 62.6592.
  cell->ResetPosition(Node(4, 2));
  EXPECT_TRUE(cell->nowNode.SameCell(Node(4, 2)));
  EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, 144);
  EXPECT_NEAR(cell->transform()->localPosition().z, 62.6592f, 1e-3);
}

TEST_F(Normal3DBaseCellTest, RemoveDropsTheMarkerThenTheObjectAndDestructionRunsTheAnimationsCallback) {
  RecordingCell* plain = MakeCell(At(0, 0));
  RecordingCell* marked = MakeCell(At(1, 0));
  auto* marker = marked->gameObject()->AddComponent<TestMarker>();
  marked->tansuoTaskState = marker;
  int animDestroyed = 0;
  marked->callBackAnimDestroy = [&animDestroyed] { ++animDestroyed; };
  marked->StartCheckState();
  const size_t hooks = FrameCenterManager::instance->Count();

  Engine::Ref<GameObject> plainObject(plain->gameObject());
  Engine::Ref<GameObject> markedObject(marked->gameObject());
  plain->Remove();
  marked->Remove();
  // Both events have been sent before a frame runs: a null for the plain cell and the marker for
  // the other. The plain cell has no animation callback, so the count of 1 below also covers
  // destruction with none set.
  EXPECT_EQ(removed, (std::vector<TanSuoTaskState*>{nullptr, marker}));
  RunFrames(2);
  EXPECT_FALSE(plainObject.Alive());
  EXPECT_FALSE(markedObject.Alive());
  EXPECT_EQ(animDestroyed, 1);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks - 1);
}

TEST_F(Normal3DBaseCellTest, CollidersIncludeInactiveOnesAndAuthoredBlockersAreRetagged) {
  RecordingCell* cell = MakeCell(At(0, 0));
  // Only the tag blocker is rewritten, to normalBlocker; the inactive TanSuo box is still gathered
  // and keeps its tag.
  AddBox(cell, "blocker", {0, 0, 0});
  AddBox(cell, "TanSuo", {0, 0, 40}, false);
  AddBox(cell, "Untagged", {40, 0, 0});
  cell->GetCollider();
  ASSERT_EQ(cell->colliders.size(), 3u);
  std::vector<std::string> tags;
  for (const auto& collider : cell->colliders) tags.push_back(collider->gameObject()->tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"normalBlocker", "TanSuo", "Untagged"}));
}

TEST_F(Normal3DBaseCellTest, TheModelsAnchorChildrenPlaceTheMarkers) {
  RecordingCell* cell = MakeCell(At(0, 0));
  GameObject* model = GameObject::Create("model", cell->charactorTrans.Get());
  GameObject* task = GameObject::Create("task", model->transform());
  task->transform()->SetLocalPosition({3, 80, 2});
  GameObject* choose = GameObject::Create("choose", model->transform());
  choose->transform()->SetLocalPosition({0, 1, 5});
  choose->transform()->SetLocalScale({2, 2, 2});
  cell->charactorObj = model;
  const Vector3 untouchedBubble = cell->tsBubble->position();
  cell->InitIconPosition();
  // World positions are compared because the anchor hangs under the model and the marker under the
  // cell.
  EXPECT_EQ(cell->tsTaskState->position(), task->transform()->position());
  EXPECT_EQ(cell->selectObj->transform()->position(), choose->transform()->position());
  EXPECT_EQ(cell->selectObj->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(cell->tsBubble->position(), untouchedBubble) << "no shadow, no talk anchor: nothing else moves";
}

TEST_F(Normal3DBaseCellTest, ABubbleIsAskedForOnlyWhileTheCellHasNone) {
  RecordingCell* cell = MakeCell(At(0, 0));
  GameObject* bubbleObject = GameObject::Create("bubble", root->transform());
  auto* bubble = bubbleObject->AddComponent<TalkBubble>();
  std::vector<AddTalkBubbleArgs> asked;
  events.Listen(GameEventTypeDefine::AddTalkBubble, [&](const Payload& p) {
    const auto* args = p.As<AddTalkBubbleArgs>();
    ASSERT_NE(args, nullptr);
    asked.push_back(*args);
    // The answer comes inside the event call, so GetBubble can already return it. The second call
    // finds the bubble kept and returns it although another path is named.
    args->onGetTalkBubble(bubble);  // answered at once
  });
  EXPECT_EQ(cell->GetBubble("Bubble1"), bubble);
  EXPECT_EQ(cell->GetBubble("Bubble2"), bubble);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].anchor.Get(), cell->tsBubble.Get());
  EXPECT_EQ(asked[0].bubblePath, "Bubble1");
  EXPECT_EQ(asked[0].voicePath, "");
  EXPECT_EQ(asked[0].type, TalkBubbleType::Normal);
}

// Picks straight down onto the floor point.
Engine::Collider* Hit(Vector3 at) {
  // The ray starts at y 500 and is 1000 long, so it passes the boxes, which span y -10 to 10. The
  // result is the collider it hits, or null when the way is free.
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast({{at.x, 500, at.z}, {0, -1, 0}}, &hit, 1000)) return nullptr;
  return hit.collider;
}

TEST_F(Normal3DBaseCellTest, AHiddenBlockerKeepsItsBarrierUntilClearTemp) {
  auto* blocker = MakeCell<NormalMapBlockers>(At(2, 2), false);
  Engine::BoxCollider* wall = AddBox(blocker, "blocker", {0, 0, 0});
  Engine::BoxCollider* prop = AddBox(blocker, "TanSuo", {60, 0, 0});
  blocker->Create(grid, nullptr);
  ASSERT_EQ(blocker->colliders.size(), 2u) << "Create gathers the colliders";
  const Vector3 wallAt = wall->transform()->position();
  EXPECT_EQ(Hit(wallAt), wall);

  blocker->Hide();
  EXPECT_FALSE(blocker->gameObject()->activeSelf());
  ASSERT_EQ(blocker->tempCollider.size(), 1u) << "only the blocking collider is copied";
  GameObject* copy = blocker->tempCollider[0].Get();
  // The copy hangs under the scene manager and not the blocker, whose inactive object would switch
  // it off as well.
  EXPECT_EQ(copy->transform()->parent(), scenes->transform());
  EXPECT_EQ(copy->tag(), "normalBlocker");
  EXPECT_EQ(copy->transform()->position(), wallAt);
  Engine::Collider* barrier = Hit(wallAt);
  ASSERT_NE(barrier, nullptr) << "the way stays barred";
  EXPECT_EQ(barrier->gameObject(), copy);
  EXPECT_EQ(Hit(prop->transform()->position()), nullptr);

  blocker->Show();
  EXPECT_TRUE(blocker->tempCollider.empty());
  // The copy is off the list at once, but the object needs the frame to go; until then it could
  // still stand at the wall's place and be hit.
  RunFrames(1);
  EXPECT_EQ(Hit(wallAt), wall) << "its own collider bars the way again";

  blocker->Hide();
  Engine::Ref<GameObject> second(blocker->tempCollider.at(0).Get());
  // The blocker is still hidden, so neither its own collider nor a copy is left to bar the way.
  blocker->ClearTemp();
  EXPECT_TRUE(blocker->tempCollider.empty());
  RunFrames(1);
  EXPECT_FALSE(second.Alive());
  EXPECT_EQ(Hit(wallAt), nullptr) << "the way is open";
}

TEST_F(Normal3DBaseCellTest, ABlockerDestroyedWhileHiddenTakesItsCopies) {
  auto* blocker = MakeCell<NormalMapBlockers>(At(1, 1), false);
  AddBox(blocker, "blocker", {0, 0, 0});
  auto* neverGathered = MakeCell<NormalMapBlockers>(At(3, 1), false);
  AddBox(neverGathered, "blocker", {0, 0, 0});
  blocker->Create(grid, nullptr);
  blocker->Hide();
  neverGathered->Hide();
  EXPECT_TRUE(neverGathered->tempCollider.empty()) << "colliders never gathered: nothing to copy";
  ASSERT_EQ(blocker->tempCollider.size(), 1u);
  Engine::Ref<GameObject> copy(blocker->tempCollider[0].Get());
  // The copy is no child of the blocker, so it would outlive it unless the blocker's destruction
  // removes it.
  Engine::Object::Destroy(blocker->gameObject());
  RunFrames(2);
  EXPECT_FALSE(copy.Alive());
}

}  // namespace
}  // namespace Veyrun::Testing
