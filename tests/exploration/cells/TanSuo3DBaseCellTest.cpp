// The exploration cell base over a real walk grid, the engine's colliders and the asset manager
// of a test package (both load modes): placement and blocks, the first load and region fog,
// show and hide, the node check with its transparency, task marker requests, the screen test.

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "ui/common/widgets/TalkBubbleComponent.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuoModelInfo.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/prefab/Prefab.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/widgets/TalkBubble.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "platform/engine/Application.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Registered as a prefab in SetUp and used by MakeCell unless a test names another model;
// "Model/TanSuo2/NPC/withinfo" is the variant that carries a TanSuoModelInfo.
constexpr const char* kModel = "Model/TanSuo2/NPC/cellbase";
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 24;

// A fog that clears nothing: it gives the same answer for whatever node is asked about, taken from
// `open`, and only notes the positions it was told to clear. `open` starts false, so a test has to
// set it before a cell counts as uncovered.
class TestFog : public TanSuo3DFogController {
 public:
  bool open = false;
  std::vector<std::pair<int32_t, int32_t>> cleared;
  bool GetNodeOpen(AStarSpace::Node) override { return open; }
  void SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>*) override {
    cleared.emplace_back(pos.x, pos.y);
  }
};

// Records each call instead of drawing a marker, and does not pass it on to the base class. The
// vectors keep the order of calls, so a test can compare a whole sequence and clear it between two
// steps.
class TestMarker : public TanSuoTaskState {
 public:
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> changes;
  std::vector<bool> shows;
  int anims = 0;
  void ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t power) override {
    changes.emplace_back(state, subtype, level, power);
  }
  void Show(bool show) override { shows.push_back(show); }
  void PlayAnim() override { ++anims; }
};

// A grid of 6 × 4 cells of 32 × 24: walk value 2 at (2, 0) and (3, 0), 1 at (5, 3); fog region 9
// closes (1, 1).
std::shared_ptr<AStarSpace::AStarPath> Grid() {
  // The four adjacent literals join into one string of 24 characters, row y = 0 first. Node (x, y)
  // is character y * 6 + x, so the closing 1 at (5, 3) is character 3 * 6 + 5 = 23.
  const std::string walk =
      "002200"
      "000000"
      "000000"
      "000001";
  auto map = std::make_shared<AStarSpace::Map>(6, 4, kCellWidth, kCellHeight, walk, "9|1|1", "", false);
  return std::make_shared<AStarSpace::AStarPath>(map);
}

// The standing point of node (x, y) read as a ground position.
Vector3 At(int32_t x, int32_t y) {
  // X is the middle of the node while z uses the node's edge without half a height: At(2, 1) is x
  // = 32 * 2 + 16 = 80 and z = 24 * kDepthScale. The tests place cells with this and expect
  // GetTargetPos to return the same value exactly.
  return {static_cast<float>(kCellWidth * x + kCellWidth / 2), 0,
          static_cast<float>(kCellHeight * y) * TanSuo3DBaseCell::kDepthScale};
}

// Origin and current position are equal, so a test cannot tell which of the two a cell read. The
// id depends on x alone, which means rows in the same column share it. Width, blocks, forceShow
// and openPosition keep their defaults; the tests set them before the cell is created.
std::shared_ptr<StaticTanSuoItemVo> Row(int32_t x, int32_t y) {
  auto row = std::make_shared<StaticTanSuoItemVo>();
  row->id = 40 + x;
  row->x = row->originX = x;
  row->y = row->originY = y;
  const Vector3 at = At(x, y);
  row->realX = row->originRealX = static_cast<int32_t>(at.x);
  row->realY = row->originRealY = static_cast<int32_t>(at.z);
  return row;
}

// The bool parameter goes to StartAssets and picks the load mode: with false a model is there by
// the time Show returns, with true it arrives in a later frame. Expectations that hold in both
// modes therefore wait through ModelLoaded first.
class TanSuo3DBaseCellTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Screen::SetResolution(720, 1280, false);
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // The scene's own load is not under test: its first frame loads nothing.
    HotFix::MethodSlot<&TanSuo3DScene::OnResponseWorld>().Fill([](TanSuo3DScene*, const Payload&) {});
    using namespace Prefab;
    // The three anchors stand at different offsets, so a marker, selection or bubble put on the
    // wrong one is noticed. The animator on "body" matters for the bubble test, and "hit" is the
    // one collider that a loaded cell should collect.
    AddPrefab(
        kModel,
        Node("cellbase")
            .Children({
                Node("task").At(1, 80, 2),
                Node("choose").At(0, 0, 3),
                Node("talk").At(0, 120, 0),
                Node("body").Add(Script<Engine::Animator>()).Children({Node("hit").Add(Script<Engine::BoxCollider>())}),
                Node("skin").Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& r) {
                  r.sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("cell"));
                })),
            }));
    // Left and right, and up and down, differ in size here, so a mixed-up extent changes the
    // result. The event position (2, 1) also differs from the open position used in the target
    // node test.
    AddPrefab("Model/TanSuo2/NPC/withinfo", Node("withinfo").Add(Script<TanSuoModelInfo>([](TanSuoModelInfo& info) {
      info.left = -10;
      info.right = 20;
      info.up = 30;
      info.down = -40;
      info.eventPos = {2, 1};
      info.actionRadius = 7;
    })));
    StartAssets(GetParam());
    CreateManager();
    RunFrames(1);
    BuildScene();
    grid = Grid();
    Listen(GameEventTypeDefine::TanSuoAddTaskState, [this](const Payload& p) {
      if (const auto* args = p.As<TanSuoAddTaskStateArgs>()) addRequests.push_back(*args);
    });
    // A payload of another type is recorded as a null entry rather than skipped, so a removal sent
    // with the wrong content still fails the comparison in the test.
    Listen(GameEventTypeDefine::TanSuoRemoveTaskState, [this](const Payload& p) {
      const auto* ref = p.As<Engine::Ref<TanSuoTaskState>>();
      removed.push_back(ref ? ref->Get() : nullptr);
    });
  }

  void TearDown() override {
    // Listeners and method slots go first because their lambdas capture the fixture or local
    // variables of a test body that has already ended. Clearing them before the base teardown
    // keeps a late event or call from reaching those. The model layer ends last, since SetUp
    // installed it before the scene and the cells existed.
    events.Clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    modelLayer.End();
  }

  void Listen(int32_t id, std::function<void(const Payload&)> fn) { events.Listen(id, std::move(fn)); }

  // A scene object with a camera looking along +z over x 0…720, y 0…1280, and the test fog.
  void BuildScene() {
    GameObject* root = GameObject::Create("TanSuo3DScene");
    // The root stays inactive while the camera, item parent and fog are assigned, so the scene
    // component wakes with its references in place. Activating it earlier would let it wake with
    // them empty.
    root->SetActive(false);
    GameObject* lens = GameObject::Create("OverlayCamera", root->transform());
    lens->transform()->SetPosition({360, 640, -1000});
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // An orthographic size of 640 is half the view's height, which matches the 720 × 1280 screen
    // set in SetUp. One world unit is then one pixel, and with the camera at (360, 640) the world
    // origin falls on the screen's lower left corner. The numbers of the screen test rely on this.
    camera->orthographicSize = 640;
    items = GameObject::Create("Items", root->transform());
    scene = root->AddComponent<TanSuo3DScene>();
    scene->overlayCamera = camera;
    scene->itemTrans = items->transform();
    // The scene and the fixture refer to the same object, so a test that changes `fog->open`
    // changes what the cells see through the scene.
    scene->fog = fog = GameObject::Create("Fog", root->transform())->AddComponent<TestFog>();
    root->SetActive(true);
    RunFrames(1);
  }

  // A cell made as its template makes it: anchors below, the selection marker shown until the
  // cell wakes. Created on the grid with `row`.
  TanSuo3DBaseCell* MakeCell(std::shared_ptr<StaticTanSuoItemVo> row, const std::string& model = kModel,
                             bool create = true) {
    GameObject* go = GameObject::Create("cell", items->transform());
    // Inactive until every member is bound, for the same reason as the scene root; Create runs
    // only after the cell has woken.
    go->SetActive(false);
    auto* cell = go->AddComponent<TanSuo3DBaseCell>();
    cell->matPropChanger = go->AddComponent<MatPropChanger>();
    GameObject* turning = GameObject::Create("rotation", go->transform());
    cell->rotationTransform = turning->transform();
    // The model's parent hangs below the turning node, so a rotation of that node turns the model
    // while the bubble, marker and selection objects beside it keep their own orientation.
    cell->charactorTrans = GameObject::Create("charactor", turning->transform())->transform();
    cell->tsBubble = GameObject::Create("bubble", go->transform())->transform();
    cell->tsTaskState = GameObject::Create("taskState", go->transform())->transform();
    cell->selectObj = GameObject::Create("select", go->transform());
    cell->modelPath = model;
    go->SetActive(true);
    // Without this call the cell has no grid, row or scene. A test that passes `create` as false
    // must set whatever the methods it calls will read, as the screen test does with tansuoMap.
    if (create) cell->Create(grid, nullptr, std::move(row), scene.Get());
    return cell;
  }

  // Frames until the model is there (or not: the frames run out).
  bool ModelLoaded(TanSuo3DBaseCell* cell) {
    // In the synchronous mode this is true at once. Where no load is expected all 60 frames run,
    // which gives a load started by mistake time to show up.
    return RunUntil([cell] { return cell->charactorObj.Alive(); }, 60);
  }

  int32_t Walk(int32_t x, int32_t y) const { return grid->GetPositionInfo(AStarSpace::Node(x, y)); }

  InstallScope modelLayer;
  std::shared_ptr<AStarSpace::AStarPath> grid;
  Engine::Ref<TanSuo3DScene> scene;
  Engine::Ref<TestFog> fog;
  GameObject* items = nullptr;
  std::vector<TanSuoAddTaskStateArgs> addRequests;
  std::vector<TanSuoTaskState*> removed;
  TestListeners events;
};

TEST_P(TanSuo3DBaseCellTest, CreatePlacesTheCellOnItsOriginAndHidesTheSelection) {
  auto row = Row(4, 2);
  row->width = 4;
  TanSuo3DBaseCell* cell = MakeCell(row);
  EXPECT_FALSE(cell->selectObj->activeSelf());
  EXPECT_EQ(cell->nowNode.X, 4);
  EXPECT_EQ(cell->nowNode.Y, 2);
  EXPECT_EQ(cell->transform()->localPosition(),
            Vector3(static_cast<float>(row->originRealX), 0, static_cast<float>(row->originRealY)));
  EXPECT_EQ(cell->halfWidth, 3) << "ceiling of (4 + 1) / 2";
  // Because Create leaves lastNode empty, the tests that rely on CheckState assign nowNode to it
  // themselves before the first check.
  EXPECT_FALSE(cell->lastNode.has_value()) << "the base makes no start node";
  cell->ChooseCell(true);
  EXPECT_TRUE(cell->selectObj->activeSelf());
  cell->ChooseCell(false);
  EXPECT_FALSE(cell->selectObj->activeSelf());
}

TEST_P(TanSuo3DBaseCellTest, RegionFogAndForceShowDecideTheFirstLoad) {
  struct Case {
    const char* what;
    int32_t x, y;  // (1, 1) lies under closed region 9
    bool rowForce;
    bool argForce;
    bool loads;
  } cases[] = {
      {"open region", 0, 1, false, false, true},
      {"closed region", 1, 1, false, false, false},
      {"closed region, forced by the call", 1, 1, false, true, true},
      {"closed region, forced by the row", 1, 1, true, false, true},
  };
  for (const Case& c : cases) {
    auto row = Row(c.x, c.y);
    row->forceShow = c.rowForce;
    TanSuo3DBaseCell* cell = MakeCell(row);
    cell->Show(c.argForce);
    // `showed` is read before any frame runs: it follows from the decision in Show and does not
    // wait for the model.
    EXPECT_EQ(cell->showed, c.loads) << c.what;
    EXPECT_EQ(ModelLoaded(cell), c.loads) << c.what;
    EXPECT_EQ(cell->GetVisiblity(), c.loads) << c.what;
    if (!c.loads) continue;
    GameObject* model = cell->charactorObj.Get();
    EXPECT_EQ(model->transform()->parent(), cell->charactorTrans.Get()) << c.what;
    EXPECT_EQ(model->transform()->localScale(), Vector3(100, 100, 100)) << c.what;
    // Half a turn about y may read back as 180 or -180 degrees, so only the size of the angle is
    // compared, with a small tolerance.
    EXPECT_NEAR(std::fabs(cell->rotationTransform->localRotation().eulerAngles().y), 180, 1e-3) << c.what;
    EXPECT_EQ(cell->assetHandles.size(), 1u) << c.what;
    ASSERT_EQ(cell->colliders.size(), 1u) << c.what;
    EXPECT_EQ(cell->colliders[0]->gameObject()->name(), "hit") << c.what;
  }
  // Region 9 opened: the closed cell's Show(false) now loads.
  TanSuo3DBaseCell* late = MakeCell(Row(1, 1));
  // This refused call comes first on purpose: it shows that a refusal is not remembered and that
  // the same call succeeds once the region is open.
  late->Show(false);
  EXPECT_FALSE(ModelLoaded(late));
  grid->map->UpdateFog(9);
  late->Show(false);
  EXPECT_TRUE(ModelLoaded(late));
}

TEST_P(TanSuo3DBaseCellTest, TheModelsAnchorsPlaceMarkerSelectionAndBubble) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->Show(false);
  ASSERT_TRUE(ModelLoaded(cell));
  GameObject* model = cell->charactorObj.Get();
  // Searches the direct children only and yields the zero vector when the name is not found. No
  // anchor stands there, since the cell on node (0, 0) is already at x = 16, so a missing child
  // cannot pass for a match.
  auto childAt = [model](const char* name) {
    for (const auto& child : model->children())
      if (child->name() == name) return child->transform()->position();
    return Vector3{};
  };
  EXPECT_EQ(cell->tsTaskState->position(), childAt("task"));
  EXPECT_EQ(cell->selectObj->transform()->position(), childAt("choose"));
  // The bubble anchor rides on the animated body.
  EXPECT_EQ(cell->tsBubble->parent()->gameObject()->name(), "body");
  EXPECT_EQ(cell->tsBubble->position(), childAt("talk"));
}

TEST_P(TanSuo3DBaseCellTest, HideOfAForceShownCellDoesNothing) {
  struct Case {
    const char* what;
    bool rowForce;
    bool argForce;
    bool hides;
  } cases[] = {
      {"plain", false, false, true},
      {"forced by the call", false, true, false},
      {"forced by the row", true, false, false},
  };
  for (const Case& c : cases) {
    auto row = Row(0, 0);
    row->forceShow = c.rowForce;
    TanSuo3DBaseCell* cell = MakeCell(row);
    auto* marker = cell->gameObject()->AddComponent<TestMarker>();
    // The marker is set directly instead of through the request and its callback, so that its
    // recorded calls come from Show and Hide alone.
    cell->tansuoTaskState = marker;
    cell->Show(c.argForce);
    ASSERT_TRUE(ModelLoaded(cell)) << c.what;
    marker->shows.clear();
    cell->Hide();
    EXPECT_EQ(cell->showed, !c.hides) << c.what;
    EXPECT_EQ(cell->charactorObj->activeSelf(), !c.hides) << c.what;
    EXPECT_EQ(marker->shows, c.hides ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
    if (!c.hides) continue;
    cell->Show(false);
    EXPECT_TRUE(cell->charactorObj->activeSelf()) << c.what << ": shown again without a load";
    // The hide adds false and the second show adds true although the fog still reports closed.
    // Only the appear animation waits for the fog, not this call.
    EXPECT_EQ(marker->shows, (std::vector<bool>{false, true})) << c.what;
    EXPECT_EQ(cell->assetHandles.size(), 1u) << c.what;
  }
}

TEST_P(TanSuo3DBaseCellTest, NoSecondLoad) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->Show(false);
  cell->Show(false);
  // Hidden and shown again while the first load may still run.
  cell->Hide();
  cell->Show(true);
  ASSERT_TRUE(ModelLoaded(cell));
  // The extra frames let a second load, had one been started, finish and add a child or a handle
  // before the counts are checked.
  RunFrames(5);
  cell->Show(false);
  cell->Show(true);
  RunFrames(5);
  EXPECT_EQ(cell->charactorTrans->childCount(), 1);
  EXPECT_EQ(cell->assetHandles.size(), 1u);
  EXPECT_TRUE(cell->charactorObj->activeSelf()) << "the load shows the model whatever came between";
}

TEST_P(TanSuo3DBaseCellTest, AMarkerIsAskedForOnceAndAnEqualStateChangesNothing) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->ChangeTaskState(0, 0, 4, 0);
  EXPECT_TRUE(addRequests.empty()) << "state 0, subtype 0 is the stored state: no marker";

  cell->ChangeTaskState(3, 0, 5, 900);
  ASSERT_EQ(addRequests.size(), 1u);
  EXPECT_EQ(addRequests[0].cell.Get(), cell);
  EXPECT_EQ(addRequests[0].state, 3);
  EXPECT_EQ(addRequests[0].subtype, 0);
  EXPECT_EQ(addRequests[0].level, 5);
  auto* marker = cell->gameObject()->AddComponent<TestMarker>();
  // Handing the marker over does not call ChangeState on it: the first step below still expects no
  // change. The state reaches a new marker through the request's own values.
  addRequests[0].callback(marker);
  EXPECT_EQ(cell->tansuoTaskState.Get(), marker);

  // `changes` is the running total, not the number added by the step. Going from (3, 0) to (3, 4)
  // makes it 1, the level going from 9 to 2 leaves it at 1, and state 8 makes it 2.
  struct Step {
    int32_t state, subtype, level;
    size_t changes;
  } steps[] = {
      {3, 0, 9, 0},  // equal state and subtype, another level: nothing
      {3, 4, 9, 1},
      {3, 4, 2, 1},
      {8, 4, 2, 2},
  };
  for (const Step& s : steps) {
    cell->ChangeTaskState(s.state, s.subtype, s.level, 7);
    EXPECT_EQ(marker->changes.size(), s.changes) << s.state << "/" << s.subtype << "/" << s.level;
  }
  EXPECT_EQ(marker->changes.back(), std::make_tuple(8, 4, 2, 7));
  EXPECT_EQ(addRequests.size(), 1u);
  EXPECT_EQ(cell->GetTaskState(), 8);
  EXPECT_EQ(cell->nowTaskStateSubtype, 4);
}

TEST_P(TanSuo3DBaseCellTest, TheMarkerAppearsOnceTheFogIsClearedAndHidesWhileAnEventPlays) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  auto* marker = cell->gameObject()->AddComponent<TestMarker>();
  cell->tansuoTaskState = marker;
  cell->Show(false);
  EXPECT_EQ(marker->anims, 0) << "fog not yet cleared";
  fog->open = true;
  cell->Show(false);
  cell->Show(false);
  EXPECT_EQ(marker->anims, 1);
  cell->ChangeTaskState(2, 0, 0, 0);
  cell->Show(false);
  EXPECT_EQ(marker->anims, 2) << "a state change plays the appear animation again";
  ASSERT_TRUE(ModelLoaded(cell));
  // The earlier Show calls have already left entries, so they are dropped to compare only what the
  // event calls below produce. That sequence must end with true, meaning the marker is visible
  // again once the event is over.
  marker->shows.clear();
  cell->StartPlayAnim(true);
  cell->StartPlayAnim(false);
  EXPECT_TRUE(cell->playingEvent);
  cell->CheckTaskState();
  cell->StopPlayAnim(false);
  EXPECT_FALSE(cell->playingEvent);
  cell->CheckTaskState();
  EXPECT_EQ(marker->shows, (std::vector<bool>{true, false, false, true}));
}

TEST_P(TanSuo3DBaseCellTest, TransparencyFollowsTheInitialWalkValueOnce) {
  TanSuo3DBaseCell* cell = MakeCell(Row(1, 0));
  cell->lastNode = cell->nowNode;
  cell->Show(false);
  ASSERT_TRUE(ModelLoaded(cell));
  std::vector<float> alphas;
  // The slot's function runs in place of SetFloat, so it has to write the value into the materials
  // itself. Without that loop the check of the skin's material at the end would have nothing to
  // read.
  HotFix::MethodSlot<&MatPropChanger::SetFloat>().Fill(
      [&alphas](MatPropChanger* changer, std::string_view name, float value) {
        EXPECT_EQ(name, "_Alpha");
        alphas.push_back(value);
        for (Engine::Material* material : changer->materials()) material->SetFloat(name, value);
      });
  // The list holds all values so far, so an unchanged list means the step wrote nothing. Moving
  // from (1, 1) onto (2, 0) adds 0.5, the moves between (2, 0) and (3, 0) add nothing, and leaving
  // for (2, 1) adds 1.
  struct Step {
    int32_t x, y;
    std::vector<float> alphas;  // all set so far
  } steps[] = {
      {1, 1, {}},                            // walk value 0
      {2, 0, {0.5f}},                        // onto 2
      {3, 0, {0.5f}},                        // 2 to 2: nothing
      {2, 0, {0.5f}},    {2, 1, {0.5f, 1}},  // off it
      {1, 1, {0.5f, 1}},
  };
  for (const Step& s : steps) {
    cell->transform()->SetLocalPosition(At(s.x, s.y));
    cell->CheckState();
    EXPECT_EQ(cell->nowNode.X, s.x);
    EXPECT_EQ(cell->nowNode.Y, s.y);
    EXPECT_EQ(alphas, s.alphas) << "at " << s.x << "," << s.y;
  }
  // The copy of the model's material carries it; the asset's own material does not.
  auto* skin = cell->charactorObj->GetComponentInChildren<Engine::MeshRenderer>(true);
  EXPECT_FLOAT_EQ(skin->material()->GetFloat("_Alpha"), 1);
  EXPECT_FALSE(skin->sharedMaterial->HasFloat("_Alpha"));
}

TEST_P(TanSuo3DBaseCellTest, BlocksAreWrittenAndRestoredInTheWalkLayer) {
  struct Case {
    const char* what;
    // Each triple is an offset from the cell's node followed by the value to write. From (3, 2),
    // {0, 1, 3} puts 3 on (3, 3), while {-9, 0, 1} would land on x = -6 and {0, 9, 1} on y = 11,
    // both outside the 6 × 4 grid.
    std::vector<Tables::IntTriple> blocks;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> blocked;  // (x, y, value) while on the map
  } cases[] = {
      {"no blocks", {}, {}},
      {"own node and offsets", {{1, 0, 1}, {0, 1, 3}}, {{3, 2, 1}, {4, 2, 1}, {3, 3, 3}}},
      {"outside the grid ignored", {{-9, 0, 1}, {0, 9, 1}}, {{3, 2, 1}}},
  };
  for (const Case& c : cases) {
    auto row = Row(3, 2);
    row->blocks = c.blocks;
    // The cases share one grid, so the walk layer is reset before each. Otherwise blocks from an
    // earlier case could satisfy or spoil the next.
    grid->map->ResetMapData();
    // Something else blocked the cell's own node before.
    grid->AddBlock(3, 2, 1);
    TanSuo3DBaseCell* cell = MakeCell(row);
    if (c.blocked.empty()) {
      EXPECT_EQ(Walk(3, 2), 1) << c.what << ": an empty list writes nothing";
    }
    for (const auto& [x, y, value] : c.blocked) EXPECT_EQ(Walk(x, y), value) << c.what << " at " << x << "," << y;
    cell->RemoveMapData();
    // The value goes back to the map's initial 0, not to the 1 that stood there just before the
    // cell was created. This holds even for the empty list, where the cell itself had written
    // nothing.
    EXPECT_EQ(Walk(3, 2), 0) << c.what << ": the own node is restored";
    for (const auto& [x, y, value] : c.blocked) EXPECT_EQ(Walk(x, y), 0) << c.what << " at " << x << "," << y;
    Engine::Object::Destroy(cell->gameObject());
  }
}

TEST_P(TanSuo3DBaseCellTest, MapDataSwitchesTheModelsColliders) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->Show(true);
  ASSERT_TRUE(ModelLoaded(cell));
  ASSERT_EQ(cell->colliders.size(), 1u);
  cell->RemoveMapData();
  EXPECT_FALSE(cell->colliders[0]->enabled);
  cell->AddMapData();
  EXPECT_TRUE(cell->colliders[0]->enabled);
}

TEST_P(TanSuo3DBaseCellTest, StartCheckStateTwiceKeepsOneHookAndTheFirstFogChoice) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->lastNode = cell->nowNode;
  // Counts are compared with this starting value, because other objects may have frame hooks of
  // their own.
  const size_t before = FrameCenterManager::instance->Count();
  cell->StartCheckState(false);
  cell->StartCheckState(true);
  EXPECT_EQ(FrameCenterManager::instance->Count(), before + 1);
  EXPECT_FALSE(cell->clearFog);
  cell->transform()->SetLocalPosition(At(2, 2));
  RunFrames(1);
  EXPECT_EQ(cell->nowNode.X, 2) << "the hook checks every frame";
  EXPECT_TRUE(fog->cleared.empty());
  cell->StopCheckState();
  // A second stop must be harmless. The later start and the final count would reveal a hook
  // removed twice or left behind.
  cell->StopCheckState();
  cell->transform()->SetLocalPosition(At(4, 2));
  RunFrames(2);
  EXPECT_EQ(cell->nowNode.X, 2) << "no hook any more";

  cell->StartCheckState(true);
  EXPECT_EQ(cell->nowNode.X, 4) << "the start checks at once";
  // The list was empty until now, as the earlier start did not ask for clearing. The one entry is
  // the move from (2, 2) to (4, 2), found by the start before any frame has run.
  EXPECT_EQ(fog->cleared, (std::vector<std::pair<int32_t, int32_t>>{{4, 2}}));
  cell->StopCheckState();
  Engine::Object::Destroy(cell->gameObject());
  // Destroy takes effect with the frames, so the count is read only after the cell is gone.
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::instance->Count(), before);
}

TEST_P(TanSuo3DBaseCellTest, TheScreenTestUsesTheFourProjectedPoints) {
  // No row and no Create: the test needs only a position, the extents and the scene that holds the
  // camera.
  TanSuo3DBaseCell* cell = MakeCell(nullptr, kModel, false);
  cell->tansuoMap = scene.Get();
  // The pairs bracket the default extents. With the cell at x = -150 its right point is off the
  // screen and at -50 it is on it, so the right extent lies between 50 and 150; the other three
  // sides are bounded in the same way.
  struct Case {
    const char* what;
    Vector3 at;
    bool inside;
  } cases[] = {
      {"centre", {360, 640, 0}, true},
      {"right point left of the screen", {-150, 640, 0}, false},
      {"right point on the screen", {-50, 640, 0}, true},
      {"left point right of the screen", {870, 640, 0}, false},
      {"left point on the screen", {770, 640, 0}, true},
      {"top point below the screen", {360, -150, 0}, false},
      {"top point on the screen", {360, -50, 0}, true},
      {"bottom point above the screen", {360, 1430, 0}, false},
      {"bottom point on the screen", {360, 1330, 0}, true},
  };
  for (const Case& c : cases) {
    cell->transform()->SetPosition(c.at);
    // Reset in each pass, since the previous one left it true and CheckInScreen would then report
    // inside whatever the position.
    cell->playingEvent = false;
    EXPECT_EQ(cell->CheckInScreen(), c.inside) << c.what;
    cell->playingEvent = true;
    EXPECT_TRUE(cell->CheckInScreen()) << c.what << ": inside while an event plays";
  }
  cell->playingEvent = false;
  // The model's extents replace the defaults once it has loaded.
  cell->modelPath = "Model/TanSuo2/NPC/withinfo";
  cell->Show(true);
  ASSERT_TRUE(ModelLoaded(cell));
  EXPECT_EQ(cell->leftX, -10);
  EXPECT_EQ(cell->GetBlockRadius(), 7);
  // The right point is at -30 + 20 = -10, left of the screen; from -10 it is at 10 and inside.
  cell->transform()->SetPosition({-30, 640, 0});
  EXPECT_FALSE(cell->CheckInScreen()) << "right extent 20";
  cell->transform()->SetPosition({-10, 640, 0});
  EXPECT_TRUE(cell->CheckInScreen());
}

TEST_P(TanSuo3DBaseCellTest, TheTargetNodeIsTheOpenPositionOrTheModelsEventPosition) {
  auto row = Row(1, 1);
  row->openPosition = {1, -1};
  TanSuo3DBaseCell* cell = MakeCell(row, "Model/TanSuo2/NPC/withinfo");
  struct Expect {
    int32_t x, y;
  };
  auto check = [&](Expect e, const char* what) {
    AStarSpace::Node node = cell->GetTargetNode();
    EXPECT_EQ(node.X, e.x) << what;
    EXPECT_EQ(node.Y, e.y) << what;
    EXPECT_EQ(cell->GetTargetPos(), At(e.x, e.y)) << what;
  };
  check({2, 0}, "the row's open position");
  // Forced, because node (1, 1) lies under the closed region and an unforced Show would load
  // nothing. The target then moves from (1 + 1, 1 - 1) = (2, 0) to (1 + 2, 1 + 1) = (3, 2).
  cell->Show(true);
  ASSERT_TRUE(ModelLoaded(cell));
  check({3, 2}, "the model's event position");
}

TEST_P(TanSuo3DBaseCellTest, RemoveGivesTheGridBackDropsTheMarkerAndDestroysTheCell) {
  auto row = Row(3, 2);
  row->blocks = {{1, 0, 1}};
  TanSuo3DBaseCell* cell = MakeCell(row);
  auto* marker = cell->gameObject()->AddComponent<TestMarker>();
  cell->tansuoTaskState = marker;
  cell->Show(true);
  ASSERT_TRUE(ModelLoaded(cell));
  int destroyCallbacks = 0;
  cell->callBackAnimDestroy = [&destroyCallbacks] { ++destroyCallbacks; };
  std::vector<Engine::Ref<TanSuo3DBaseCell>> clicked;
  Listen(GameEventTypeDefine::TanSuoItemClick, [&clicked](const Payload& p) {
    if (const auto* ref = p.As<Engine::Ref<TanSuo3DBaseCell>>()) clicked.push_back(*ref);
  });
  cell->BtnClick(cell->charactorObj.Get());
  EXPECT_TRUE(clicked.empty()) << "only the cell's own object";
  cell->BtnClick(cell->gameObject());
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].Get(), cell);

  Engine::Ref<GameObject> object(cell->gameObject());
  // A weak pointer, so that the test does not keep the handle alive itself and can see the cell
  // let go of it.
  std::weak_ptr<Assets::AssetHandle> handle = cell->assetHandles.at(0);
  cell->Remove();
  // The grid and the marker request are checked before any frame runs: Remove deals with both at
  // once, while the object and its model handle go during the following frames.
  EXPECT_EQ(Walk(3, 2), 0);
  EXPECT_EQ(Walk(4, 2), 0);
  EXPECT_EQ(removed, std::vector<TanSuoTaskState*>{marker});
  RunFrames(2);
  EXPECT_FALSE(object);
  EXPECT_EQ(destroyCallbacks, 1);
  EXPECT_TRUE(handle.expired()) << "the model's handle is released";
}

TEST_P(TanSuo3DBaseCellTest, TheAdaptedNodeStandsHalfTheRowsWidthOutOnTheFarSide) {
  struct Case {
    int32_t width;
    int32_t x;  // expected X; Y stays 2
  } cases[] = {{1, 1}, {3, 0}};
  // The distance is (width + 1) / 2 nodes: width 1 gives 1 and X = 2 - 1 = 1, width 3 gives 2 and
  // X = 2 - 2 = 0.
  for (const Case& c : cases) {
    auto row = Row(2, 2);
    row->width = c.width;
    TanSuo3DBaseCell* cell = MakeCell(row);
    AStarSpace::NodePtr node = cell->GetAdaptedNode(cell->nowNode, {1, 0});
    ASSERT_NE(node, nullptr) << c.width;
    EXPECT_EQ(node->X, c.x) << c.width;
    EXPECT_EQ(node->Y, 2) << c.width << ": the neighbour on the -x side faces most away from +x";
  }
  // Blocks all eight neighbours of (2, 2) but not the node itself, so no candidate is left and the
  // result is null. It comes after the table because these blocks stay on the shared grid.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) grid->AddBlock(2 + dx, 2 + dy, 1);
  TanSuo3DBaseCell* boxed = MakeCell(Row(2, 2));
  EXPECT_EQ(boxed->GetAdaptedNode(boxed->nowNode, {1, 0}), nullptr);
}

TEST_P(TanSuo3DBaseCellTest, AModelLoadedAfterAHideIsShownAnyway) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  cell->Show(false);
  cell->Hide();
  ASSERT_TRUE(ModelLoaded(cell));
  // A later load shows the model and the scene's next cull decides again; a load within the
  // call landed before the hide, which then hid it.
  EXPECT_EQ(cell->charactorObj->activeSelf(), GetParam());
  // The arriving model does not touch `showed`, so in the asynchronous mode the model is active
  // while the cell still counts as hidden.
  EXPECT_FALSE(cell->showed);
}

TEST_P(TanSuo3DBaseCellTest, ABubbleRequestDropsTheShownBubbleAndAsksTheBubbleLayer) {
  TanSuo3DBaseCell* cell = MakeCell(Row(0, 0));
  std::vector<AddTalkBubbleArgs> requests;
  Listen(GameEventTypeDefine::AddTalkBubble, [&requests](const Payload& p) {
    if (const auto* args = p.As<AddTalkBubbleArgs>()) requests.push_back(*args);
  });
  GameObject* old = GameObject::Create("oldBubble");
  // Delivers the bubble the way an answered request would, which makes it the one the cell is
  // showing when the next request comes.
  cell->OnGetTalkBubble(old->AddComponent<TalkBubble>());
  Engine::Ref<GameObject> oldRef(old);
  TalkBubble* handed = nullptr;
  cell->GetBubble([&handed](TalkBubble* bubble) { handed = bubble; }, "TalkBubble/TanSuo");
  RunFrames(1);
  EXPECT_FALSE(oldRef) << "the bubble shown before is destroyed";
  ASSERT_EQ(requests.size(), 1u);
  const AddTalkBubbleArgs& args = requests[0];
  EXPECT_EQ(args.anchor.Get(), cell->tsBubble.Get());
  EXPECT_EQ(args.bubblePath, "TalkBubble/TanSuo");
  EXPECT_EQ(args.offset, Vector3::zero());
  EXPECT_EQ(args.voicePath, "");
  EXPECT_EQ(args.type, TalkBubbleType::TanSuo);
  // The test plays the bubble layer's part and answers the request by hand; nothing reaches the
  // caller's delegate before that.
  auto* fresh = GameObject::Create("bubble")->AddComponent<TalkBubble>();
  ASSERT_TRUE(args.onGetTalkBubble);
  args.onGetTalkBubble(fresh);
  EXPECT_EQ(handed, fresh) << "the caller's delegate receives the new bubble";
}

INSTANTIATE_TEST_SUITE_P(AssetModes, TanSuo3DBaseCellTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
