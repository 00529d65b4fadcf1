// The small walkable map's scene over the asset manager of a test package in both load modes:
// the map built from its text (and refused from a bad one), the map description's cells, clamped
// start and size, and the cell in reach.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/NormalMapData.h"
#include "support/screens/ScreenFixture.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using Engine::GameObject;
using Engine::Vector3;

// A walkable-map text: sizes, the walk digits, no fog, mesh or footprints.
std::string MapText(const std::string& size, const std::string& cellSize, const std::string& walk) {
  // CR LF ends each line; after the walk layer come three empty lines, one for each part left out.
  return size + "\r\n" + cellSize + "\r\n" + walk + "\r\n\r\n\r\n\r\n";
}

using FixtureScene = Normal3DScene;

// Each test runs twice: with GetParam() false the loader completes within the call, with true only
// in later frames.
class Normal3DSceneTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    // 8 × 4 cells of 32 × 24: 256 wide, 96 deep (125.3 stretched).
    AddAsset("MapData/daily/hub.txt", Assets::AssetKind::Text, MapText("8#4", "32#24", std::string(32, '0')));
    // One digit short of 8 × 4 = 32. The next text has the right length but a last character that
    // is no digit, so the count and the content of the layer are refused separately.
    AddAsset("MapData/daily/short.txt", Assets::AssetKind::Text, MapText("8#4", "32#24", std::string(31, '0')));
    AddAsset("MapData/daily/letters.txt", Assets::AssetKind::Text,
             MapText("8#4", "32#24", std::string(31, '0') + "x"));
    // One walk digit does not match this size either, yet the expected reason is the grid, so the
    // size has to be refused before the layer is.
    AddAsset("MapData/daily/huge.txt", Assets::AssetKind::Text, MapText("99999#4", "32#24", "0"));
    StartAssets(GetParam());
    CreateManager();
    RunFrames(1);
    GameObject* root = GameObject::Create("NormalScene");
    scene = root->AddComponent<FixtureScene>();
    scene->cellTrans = GameObject::Create("Cells", root->transform())->transform();
    avatar = GameObject::Create("Avatar", root->transform())->AddComponent<Normal3DMainCharactorCell>();
    scene->mainCharactor = avatar;
    // Null is recorded too: the scene reports it when no cell is in reach, so a report of nothing
    // can be told from no report.
    scene->OnCheckNeareatCell = [this](NormalMapCell* cell) { reports.push_back(cell); };
  }

  void TearDown() override {
    // Method slots are filled through one shared registry, so a replacement left in it would carry
    // over into the next test.
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
  }

  // InitMap, then frames until its completion came; what it was told (none when it never came).
  std::optional<bool> Load(Engine::Vector2 size, Engine::Vector2Int start, const std::string& path, bool reset = true) {
    std::optional<bool> told;
    scene->InitMap(size, start, path, reset, [&told](bool built) { told = built; });
    if (!GetParam()) {
      EXPECT_TRUE(told.has_value()) << "a loader that completes at once builds within the call";
    }
    // In synchronous mode the condition already holds here. In asynchronous mode an unanswered
    // load ends at the limit of 120 and returns an empty optional, which the callers' comparisons
    // with true or false reject.
    RunUntil([&told] { return told.has_value(); }, 120);
    return told;
  }

  // A cell under the scene's cell root at a floor point; not yet created on a grid.
  Normal3DBaseCell* MakeCell(Vector3 at, int32_t radius = 18) {
    GameObject* go = GameObject::Create("cell", scene->cellTrans.Get());
    go->transform()->SetLocalPosition(at);
    auto* cell = go->AddComponent<Normal3DBaseCell>();
    // The radius is compared with the squared distance in grid cells, not with floor units: 18
    // takes in a cell 3 columns and 3 rows away (9 + 9), but not one 4 columns and 2 rows away (16
    // + 4 = 20).
    cell->actionRadius = radius;
    return cell;
  }

  // Grid cell (x, y) as a floor point.
  static Vector3 At(int32_t x, int32_t y) { return {32.0f * x + 16, 0, 24.0f * y * 1.3054f}; }

  // The avatar's floor point.
  Vector3 AvatarAt() const { return avatar->transform()->localPosition(); }

  Engine::Ref<FixtureScene> scene;
  Normal3DMainCharactorCell* avatar = nullptr;
  std::vector<NormalMapCell*> reports;
};

TEST_P(Normal3DSceneTest, AMapIsBuiltFromItsTextWithItsFinders) {
  EXPECT_EQ(Load({200, 90}, {40, 30}, "daily/hub"), std::optional<bool>(true));
  ASSERT_TRUE(scene->map && scene->astar && scene->mesh && scene->pathTool && scene->mapData);
  EXPECT_EQ(scene->mapData->width, 8);
  EXPECT_EQ(scene->astar->cellWidth, 32);
  EXPECT_EQ(scene->astar->cellHeight, 24);
  EXPECT_EQ(scene->astar->GetPositionInitInfo(Node(7, 3)), 0);
  EXPECT_EQ(scene->realSize.x, 200);
  EXPECT_EQ(scene->realSize.y, 90);
  EXPECT_EQ(scene->assetHandles.size(), 1u);
  EXPECT_EQ(AvatarAt(), (Vector3{40, 0, 30})) << "the avatar stands at the start";
  EXPECT_EQ(avatar->aStarPath, scene->astar);
}

TEST_P(Normal3DSceneTest, ARefusedMapTextBuildsNoMapAndSaysWhy) {
  struct Case {
    const char* path;
    const char* reason;  // a fragment of the log line
  } cases[] = {
      {"daily/short", "walk layer"},
      {"daily/letters", "walk layer"},
      {"daily/huge", "grid"},
      {"daily/missing", "could not be loaded"},
      {"../secret", "no usable asset name"},
  };
  // A good map goes in first: each refusal can then be checked for leaving that grid in place, by
  // comparing its address.
  ASSERT_EQ(Load({200, 90}, {0, 0}, "daily/hub"), std::optional<bool>(true));
  const auto* kept = scene->astar.get();
  // A point other than the start {0, 0} that each refused load passes, so placing the avatar again
  // would show.
  avatar->transform()->SetLocalPosition({99, 0, 77});
  for (const Case& c : cases) {
    Engine::LogRecorder logs;
    EXPECT_EQ(Load({200, 90}, {0, 0}, c.path), std::optional<bool>(false)) << c.path;
    EXPECT_TRUE(logs.Contains(std::string("MapData/") + c.path)) << c.path;
    EXPECT_TRUE(logs.Contains(c.reason)) << c.path;
    EXPECT_EQ(scene->astar.get(), kept) << c.path << ": the map held stays";
  }
  EXPECT_EQ(AvatarAt(), (Vector3{99, 0, 77})) << "no map, no new start";
}

TEST_P(Normal3DSceneTest, AStartOrSizeOutsideTheGridIsClampedAndLogged) {
  struct Case {
    Engine::Vector2 size;
    Engine::Vector2Int start;
    Engine::Vector2 keptSize;
    // The two limits differ in depth: a size is held to the unstretched 96, a start to the
    // stretched 125.3. The start is a whole number, so the largest ones kept are 255 and 125: 256
    // becomes 255, 126 becomes 125, and -1 becomes 0.
    Engine::Vector2Int keptStart;
    bool logged;
  } cases[] = {
      {{256, 96}, {255, 125}, {256, 96}, {255, 125}, false},  // the far corner: 96 × 1.3054 = 125.3
      {{300, 96}, {40, 30}, {256, 96}, {40, 30}, true},
      {{256, -5}, {40, 30}, {256, 0}, {40, 30}, true},
      {{256, 96}, {256, 30}, {256, 96}, {255, 30}, true},
      {{256, 96}, {-1, 126}, {256, 96}, {0, 125}, true},
  };
  for (const Case& c : cases) {
    Engine::LogRecorder logs;
    ASSERT_EQ(Load(c.size, c.start, "daily/hub"), std::optional<bool>(true));
    EXPECT_EQ(scene->realSize.x, c.keptSize.x) << c.start.x << "," << c.start.y;
    EXPECT_EQ(scene->realSize.y, c.keptSize.y) << c.start.x << "," << c.start.y;
    EXPECT_EQ(AvatarAt(), (Vector3{static_cast<float>(c.keptStart.x), 0, static_cast<float>(c.keptStart.y)}))
        << c.start.x << "," << c.start.y;
    EXPECT_EQ(logs.Contains("outside the grid"), c.logged) << c.start.x << "," << c.start.y;
    EXPECT_EQ(logs.Contains("daily/hub"), c.logged);
  }
}

TEST_P(Normal3DSceneTest, TheMapDescriptionCreatesItsCellsOnceTheMapIsThere) {
  GameObject* mapObject = GameObject::Create("Menu");
  auto* data = mapObject->AddComponent<NormalMapData>();
  data->realSize = {256, 96};
  data->startPos = {16, 0};
  data->mapDataPath = "daily/hub";
  Normal3DBaseCell* first = MakeCell(At(2, 1));
  // At gives the middle of the column and the stretched start of the row: 32 × 6 + 16 = 208 and 24
  // × 3 × 1.3054 = 93.99. The cell's node is checked against (6, 3) below.
  Normal3DBaseCell* second = MakeCell(At(6, 3));
  data->cells = {first, second};
  data->Init(scene.Get());
  if (GetParam()) {
    EXPECT_EQ(first->aStarPath, nullptr) << "no cell is created before the map is there";
    RunUntil([first] { return first->aStarPath != nullptr; }, 120);
  }
  ASSERT_NE(scene->astar, nullptr);
  EXPECT_EQ(first->aStarPath, scene->astar);
  EXPECT_EQ(second->tansuoMap.Get(), scene.Get());
  EXPECT_TRUE(second->nowNode.SameCell(Node(6, 3)));
  ASSERT_EQ(scene->baseCells.size(), 2u);
  EXPECT_EQ(scene->baseCells[0].Get(), first);

  // A description whose text is refused creates no cell.
  Engine::LogRecorder logs;
  // The map loaded by the first description is still held at this point, so the cell stays off the
  // grid because its own description's load failed, not for want of a grid.
  auto* broken = mapObject->AddComponent<NormalMapData>();
  broken->mapDataPath = "daily/short";
  Normal3DBaseCell* orphan = MakeCell(At(1, 1));
  broken->cells = {orphan};
  broken->Init(scene.Get());
  // Checking that something does not happen needs a fixed number of frames: 30 for a load that
  // completes later, 1 for one already done.
  RunFrames(GetParam() ? 30 : 1);
  EXPECT_EQ(orphan->aStarPath, nullptr);
  EXPECT_TRUE(logs.Contains("its cells are not created"));
}

TEST_P(Normal3DSceneTest, TheLastCellInReachInListOrderIsReported) {
  ASSERT_EQ(Load({256, 96}, {0, 0}, "daily/hub"), std::optional<bool>(true));
  // Hides the fixture's avatar of the same name. Made after the load, it has to be created on the
  // grid by hand so that it has a node to measure from.
  Normal3DBaseCell* avatar = MakeCell(At(3, 1));
  avatar->Create(scene->astar, scene.Get());
  scene->mainCharactor = avatar;
  // Squared grid distances from (3, 1): 1, 4 + 4 = 8, 16 + 4 = 20, 0 + 4 = 4.
  Normal3DBaseCell* near = MakeCell(At(4, 1));
  Normal3DBaseCell* diagonal = MakeCell(At(5, 3));
  Normal3DBaseCell* far = MakeCell(At(7, 3));
  Normal3DBaseCell* tight = MakeCell(At(3, 3), 3);
  Normal3DBaseCell* edge = MakeCell(At(3, 3), 4);
  for (Normal3DBaseCell* cell : {near, diagonal, far, tight, edge}) cell->Create(scene->astar, scene.Get());

  struct Case {
    std::vector<Normal3DBaseCell*> list;
    NormalMapCell* reported;
  } cases[] = {
      {{near, diagonal}, diagonal},  // both in reach: the later one, not the nearer
      {{diagonal, near}, near},
      {{near, far}, near},          // 20 > 18
      {{far, tight}, nullptr},      // 4 > 3
      {{far, edge}, edge},          // 4 = 4: on its edge is in reach
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    reports.clear();
    std::vector<Engine::Ref<Normal3DBaseCell>> list(c.list.begin(), c.list.end());
    scene->InitCell(list);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], c.reported);
  }

  scene->InitCell({near, diagonal});
  // Taken before the removal, because the Ref can still be asked whether the object is alive when
  // the raw pointer may no longer be used.
  Engine::Ref<GameObject> gone(diagonal->gameObject());
  scene->RemoveCell(diagonal);
  ASSERT_EQ(scene->baseCells.size(), 1u);
  EXPECT_EQ(scene->baseCells[0].Get(), near);
  // The cell leaves the list at once, but its object is checked only after a frame, as its
  // destruction may wait until then.
  RunFrames(1);
  EXPECT_FALSE(gone.Alive());
}

TEST_P(Normal3DSceneTest, OnlyTheChosenCellShowsItsMarker) {
  ASSERT_EQ(Load({256, 96}, {0, 0}, "daily/hub"), std::optional<bool>(true));
  std::vector<Normal3DBaseCell*> cells;
  // These cells are not created on the grid: choosing needs only the scene's list and each cell's
  // selectObj.
  for (int x = 0; x < 3; ++x) {
    Normal3DBaseCell* cell = MakeCell(At(x, 0));
    cell->selectObj = GameObject::Create("select", cell->transform());
    cells.push_back(cell);
  }
  scene->InitCell({cells[0], cells[1], cells[2]});
  scene->SetChoose(cells[1]);
  EXPECT_EQ(std::vector<bool>({cells[0]->selectObj->activeSelf(), cells[1]->selectObj->activeSelf(),
                               cells[2]->selectObj->activeSelf()}),
            std::vector<bool>({false, true, false}));
  scene->SetChoose(nullptr);
  EXPECT_FALSE(cells[1]->selectObj->activeSelf());
}

// The value false is named Sync and true Async, so the name of a failed test tells its load mode.
INSTANTIATE_TEST_SUITE_P(LoadModes, Normal3DSceneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
