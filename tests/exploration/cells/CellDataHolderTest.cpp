// The cell data holders over a bare exploration scene (its own load stubbed out): the five cell
// templates at their asset paths, in both load modes. Creation, the show, hide and remove
// hand-on, the extents and the screen test are read off the scene's cell layer and the
// building cell's recorded slots.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/cells/TanSuoCellBaseData.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Takes the cell data holders through Create, Init, Show, Hide and Remove and checks when a cell
// comes into being, which row and scene it is given and which calls reach it. StartScene builds a
// scene by hand and Make ties a holder to it; Show then starts loading the kind's template. With
// asynchronous loads, frames have to run before the holder's cell link is set. Results come from
// the children of the cell layer, found by Made, and from the shows and hides lists that the
// building cell's filled slots write to. GetParam selects the load mode, true for asynchronous.
constexpr const char* kTemplates[] = {
    TanSuoCellNPCData::kTemplatePath,       TanSuoCellEnemyData::kTemplatePath,
    TanSuoCellResourceData::kTemplatePath,  TanSuoCellBuildingData::kTemplatePath,
    TanSuoCellChuanSongData::kTemplatePath,
};

template <class Row>
std::shared_ptr<Row> At(int32_t id, int32_t x, int32_t z) {
  // The concrete row type is kept, so that a test can set fields such as modelEdge before handing
  // the row to a holder.
  auto row = std::make_shared<Row>();
  row->id = id;
  row->mapId = 99;  // no map of the tests: nothing else makes cells of it
  row->SetPosition(x, z);
  return row;
}

// The order is left, right, up, down, the same order in which the rows' modelEdge is written in
// the tests.
std::array<float, 4> Extents(const TanSuoCellBaseData& holder) {
  return {holder.leftX, holder.rightX, holder.upY, holder.downY};
}

class CellDataHolderTest : public TanSuoWorldTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    // The camera set up in StartScene counts on this size to map one pixel to one ground unit.
    Engine::Screen::SetResolution(720, 1280, false);
    // With this slot empty the scene does not go on to load a world, so the cells under its layer
    // come from the holders under test.
    HotFix::MethodSlot<&TanSuo3DScene::OnResponseWorld>().Fill([](TanSuo3DScene*, const Payload&) {});
    // The scene's cell templates, kinds 1 to 5, at the holders' paths.
    for (int kind = 1; kind <= 5; ++kind) {
      // kTemplates is in kind order, so kind 2 reads index 1, the enemy's path; reordering the
      // array would put the wrong cell on a template. The part after the last slash becomes the
      // template's name.
      const std::string path = kTemplates[kind - 1];
      if (path != skipTemplate)
        AddPrefab(path, TanSuo3DScene::CellTemplate(path.substr(path.rfind('/') + 1).c_str(), kind));
    }
    // Records the call in place of the cell's own Show, so a building cell here loads no model and
    // the force flag can be checked.
    HotFix::MethodSlot<&TanSuo3DBuildingCell::Show>().Fill([this](TanSuo3DBuildingCell* cell, bool force) {
      shows.push_back({cell, force});
    });
    HotFix::MethodSlot<&TanSuo3DBuildingCell::Hide>().Fill(
        [this](TanSuo3DBuildingCell* cell) { hides.push_back(cell); });
  }

  // Assets, manager and a bare scene with its cell layer and a camera looking down on the ground:
  // screen x is ground x, screen y is ground z over 720 × 1280.
  void StartScene() {
    StartWorld(GetParam());
    GameObject* root = GameObject::Create("TanSuo3DScene");
    // Kept inactive until the camera and the cell layer are linked, so the scene component starts
    // up with both in place.
    root->SetActive(false);
    GameObject* lens = GameObject::Create("OverlayCamera", root->transform());
    lens->transform()->SetPosition({360, 1000, 640});
    lens->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // This is half the view height: 640 gives 1280 ground units on 1280 pixels. Centred on (360,
    // 640), the view covers x from 0 to 720 and z from 0 to 1280.
    camera->orthographicSize = 640;
    cells = GameObject::Create("cellTrans", root->transform());
    bare = root->AddComponent<TanSuo3DScene>();
    bare->overlayCamera = camera;
    bare->cellTrans = cells->transform();
    root->SetActive(true);
    RunFrames(1);
  }

  template <class Holder, class Row>
  void Make(Holder& holder, std::shared_ptr<Row> row) {
    // Create hands over the base row and the scene, and Init then gives the row in the kind's own
    // type. Both come before Show, which needs the scene to put the cell in.
    holder.Create(nullptr, nullptr, row, bare.Get());
    holder.Init(row);
  }

  // The cells of a kind under the cell layer (objects still alive this frame).
  template <class Cell>
  std::vector<Cell*> Made() const {
    std::vector<Cell*> found;
    // Before StartScene, or once the layer has been destroyed, the result is an empty list.
    Engine::Transform* layer = cells ? cells->transform() : nullptr;
    for (int i = 0; layer && i < layer->childCount(); ++i)
      if (auto* cell = layer->GetChild(i)->gameObject()->GetComponent<Cell>()) found.push_back(cell);
    return found;
  }

  struct Shown {
    TanSuo3DBuildingCell* cell;
    bool force;
  };
  std::string skipTemplate;
  Engine::Ref<TanSuo3DScene> bare;
  Engine::Ref<GameObject> cells;
  std::vector<Shown> shows;
  std::vector<TanSuo3DBuildingCell*> hides;
};

TEST_P(CellDataHolderTest, ShowStartsOneCreationAndPassesNothingOnUntilTheCellExists) {
  StartScene();
  TanSuoCellBuildingData holder;
  auto row = At<StaticTanSuoBuildingVo>(5, 200, 300);
  Make(holder, row);
  holder.Show(false);
  if (!GetParam()) {
    // Synchronous loads: the cell is there within the call and takes the show like any cell.
    ASSERT_EQ(Made<TanSuo3DBuildingCell>().size(), 1u);
    ASSERT_EQ(shows.size(), 1u);
    // Drops the show taken above, so the check that both modes share further down starts from an
    // empty list.
    shows.clear();
  } else {
    EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty()) << "a load is under way";
    // This second show must neither start another load nor be kept for the cell; the checks for
    // one cell and no recorded shows cover both.
    holder.Show(true);  // while the creation is in flight
  }
  RunUntil([&] { return holder.cell.Get() != nullptr; });
  // Extra frames, so that a second creation started by mistake would have time to appear before
  // the count.
  RunFrames(2);
  const auto made = Made<TanSuo3DBuildingCell>();
  ASSERT_EQ(made.size(), 1u) << "one creation only";
  TanSuo3DBuildingCell* cell = made[0];
  EXPECT_EQ(holder.cell.Get(), cell);
  EXPECT_TRUE(shows.empty()) << "the arriving cell gets Create and Init, no Show";
  EXPECT_EQ(cell->staticTanSuoItemVo, row);
  EXPECT_EQ(cell->staticTanSuoBuildingVo, row);
  EXPECT_EQ(cell->tansuoMap.Get(), bare.Get());
  EXPECT_EQ(cell->transform()->localPosition(), Vector3(200, 0, 300));
  EXPECT_EQ(cell->transform()->localScale(), Vector3::one());
  EXPECT_EQ(holder.baseCell.Get(), nullptr) << "the kinds fill only their own link";

  // Now that the cell exists, the call goes straight to it with the force flag unchanged.
  holder.Show(true);
  holder.Hide();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].cell, cell);
  EXPECT_TRUE(shows[0].force);
  EXPECT_EQ(hides, std::vector<TanSuo3DBuildingCell*>{cell});
  holder.Remove();
  RunFrames(2);
  EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty());
}

TEST_P(CellDataHolderTest, HideAndRemoveBeforeTheCellDoNothing) {
  StartScene();
  TanSuoCellBuildingData holder;
  Make(holder, At<StaticTanSuoBuildingVo>(6, 100, 100));
  // Taken before the calls, so that errors logged while the scene started do not count.
  const size_t errors = log->CountOf(Engine::LogType::Error);
  holder.Hide();
  holder.Remove();
  // Leaves time for a cell to turn up, in case either call had started a creation.
  RunFrames(3);
  EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty());
  EXPECT_TRUE(hides.empty());
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), errors);
  // The holder is as before: a show makes its cell.
  holder.Show(false);
  RunUntil([&] { return holder.cell.Get() != nullptr; });
  EXPECT_EQ(Made<TanSuo3DBuildingCell>().size(), 1u);
}

// A removed object never appears: the cell that arrives after a Remove, or after its holder has
// gone, is destroyed without being set up.
TEST_P(CellDataHolderTest, ACellArrivingAfterRemoveOrAfterItsHolderGoes) {
  if (!GetParam()) GTEST_SKIP() << "with synchronous loads no creation is ever in flight";
  StartScene();
  int creates = 0;
  // Counts set-ups in place of running them, which tells a cell that was destroyed on arrival from
  // one that was set up first and destroyed afterwards.
  HotFix::MethodSlot<&TanSuo3DBuildingCell::Create>().Fill(
      [&](TanSuo3DBuildingCell*, std::shared_ptr<AStarSpace::AStarPath>, std::shared_ptr<const StaticTanSuoMapVo>,
          std::shared_ptr<const StaticTanSuoItemVo>, TanSuo3DScene*) { ++creates; });
  TanSuoCellBuildingData removed;
  Make(removed, At<StaticTanSuoBuildingVo>(7, 100, 100));
  removed.Show(false);
  // No frame has run since the show, so the load is still in flight when the holder is told to
  // remove.
  removed.Remove();
  {
    // The holder dies at the end of this block with its load still under way, so the arriving cell
    // finds no holder to report to.
    auto gone = std::make_unique<TanSuoCellBuildingData>();
    Make(*gone, At<StaticTanSuoBuildingVo>(8, 100, 100));
    gone->Show(false);
  }
  RunFrames(10);
  EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty());
  EXPECT_EQ(removed.cell.Get(), nullptr);
  EXPECT_EQ(creates, 0);
  // After the cancelled creation a later show makes the cell again.
  removed.Show(false);
  // Remove cancels the creation in flight but does not close the holder for good.
  RunUntil([&] { return removed.cell.Get() != nullptr; });
  EXPECT_EQ(Made<TanSuo3DBuildingCell>().size(), 1u);
  EXPECT_EQ(creates, 1);
}

TEST_P(CellDataHolderTest, EachKindMakesItsOwnCellFromItsTemplate) {
  StartScene();
  TanSuoCellEnemyData enemy;
  TanSuoCellNPCData npc;
  TanSuoCellResourceData resource;
  TanSuoCellChuanSongData chuansong;
  auto enemyRow = At<StaticTanSuoEnemyVo>(11, 100, 100);
  auto npcRow = At<StaticTanSuoNPCVo>(12, 150, 100);
  auto resourceRow = At<StaticTanSuoResourceVo>(13, 200, 100);
  auto chuansongRow = At<StaticTanSuoChuanSongVo>(14, 250, 100);
  Make(enemy, enemyRow);
  Make(npc, npcRow);
  Make(resource, resourceRow);
  Make(chuansong, chuansongRow);
  for (TanSuoCellBaseData* holder : std::initializer_list<TanSuoCellBaseData*>{&enemy, &npc, &resource, &chuansong})
    holder->Show(false);
  // The four loads may finish in different frames, so this waits for the last link before any is
  // read.
  ASSERT_TRUE(RunUntil([&] { return enemy.cell && npc.cell && resource.cell && chuansong.cell; }));
  EXPECT_EQ(enemy.cell->staticTanSuoEnemyVo, enemyRow);
  EXPECT_EQ(npc.cell->staticTanSuoNPCVo, npcRow);
  EXPECT_EQ(resource.cell->staticTanSuoResourceVo, resourceRow);
  EXPECT_EQ(chuansong.cell->staticTanSuoChuanSongVo, chuansongRow);
  // The same row must be reachable through the base link as well as through the kind's own link.
  EXPECT_EQ(enemy.cell->staticTanSuoItemVo, enemyRow);
  EXPECT_EQ(chuansong.cell->transform()->localPosition(), Vector3(250, 0, 100));
  EXPECT_EQ(Made<TanSuo3DEnemyCell>().size(), 1u);
  EXPECT_EQ(Made<TanSuo3DResourceCell>().size(), 1u);
  EXPECT_EQ(Made<TanSuo3DChuanSongCell>().size(), 1u);
  EXPECT_EQ(Made<TanSuo3DNPCCell>().size(), 1u);
}

// The package of the tests without the building template.
class CellDataHolderNoTemplateTest : public CellDataHolderTest {
 public:
  // Set in the constructor because GoogleTest runs it before SetUp, where the templates are added.
  CellDataHolderNoTemplateTest() { skipTemplate = TanSuoCellBuildingData::kTemplatePath; }
};

TEST_P(CellDataHolderNoTemplateTest, ATemplateThatCannotBeLoadedLetsALaterShowTryAgain) {
  StartScene();
  TanSuoCellBuildingData holder;
  Make(holder, At<StaticTanSuoBuildingVo>(9, 100, 100));
  holder.Show(false);
  RunFrames(5);
  EXPECT_EQ(holder.cell.Get(), nullptr);
  // Read after the first failure. If the failed load left the holder marked as still creating, the
  // second show would do nothing and the count would stay the same.
  const size_t errors = log->CountOf(Engine::LogType::Error);
  EXPECT_GE(errors, 1u) << "the loader names the missing template";
  holder.Show(false);
  RunFrames(5);
  EXPECT_GT(log->CountOf(Engine::LogType::Error), errors) << "the second show asked again";
}

TEST_P(CellDataHolderTest, ExtentsComeFromTheEnemyAndNPCRowsUnlessAllZero) {
  TanSuoCellEnemyData zero;
  // A modelEdge of four zeros counts as not given, so the holder keeps its default of 100 to each
  // side.
  zero.Init(At<StaticTanSuoEnemyVo>(1, 0, 0));
  EXPECT_EQ(Extents(zero), (std::array<float, 4>{-100.f, 100.f, 100.f, -100.f}));

  auto edged = At<StaticTanSuoEnemyVo>(2, 0, 0);
  // One value other than zero is enough for the whole row to be used: up and down become 0 here
  // and do not fall back to 100.
  edged->modelEdge = {-30, 40, 0, 0};
  TanSuoCellEnemyData enemy;
  enemy.Init(edged);
  EXPECT_EQ(Extents(enemy), (std::array<float, 4>{-30.f, 40.f, 0.f, 0.f}));

  auto npcRow = At<StaticTanSuoNPCVo>(3, 0, 0);
  npcRow->modelEdge = {-1, 2, 3, -4};
  TanSuoCellNPCData npc;
  npc.Init(npcRow);
  EXPECT_EQ(Extents(npc), (std::array<float, 4>{-1.f, 2.f, 3.f, -4.f}));
  EXPECT_EQ(npc.staticTanSuoNPCVo, npcRow);
}

TEST_P(CellDataHolderTest, TheScreenTestProjectsTheFourExtentPoints) {
  StartScene();
  TanSuoCellBuildingData holder;
  // The building holder keeps the default extents of 100, so a point is tested 100 units from the
  // centre. At x = -150 the right point lies at -50, off the screen; at -50 it lies at 50, on it.
  // Upwards, z = 1430 puts the down point at 1330, beyond 1280, while 1330 puts it at 1230.
  struct Case {
    const char* what;
    int32_t x, z;
    bool inside;
  } cases[] = {
      {"centre", 360, 640, true},
      {"right point left of the screen", -150, 640, false},
      {"right point on the screen", -50, 640, true},
      {"left point right of the screen", 870, 640, false},
      {"left point on the screen", 770, 640, true},
      {"up point below the screen", 360, -150, false},
      {"up point on the screen", 360, -50, true},
      {"down point above the screen", 360, 1430, false},
      {"down point on the screen", 360, 1330, true},
  };
  for (const Case& c : cases) {
    // Calling Create again moves the one holder to the next position; the cell itself is not
    // needed for the test.
    holder.Create(nullptr, nullptr, At<StaticTanSuoBuildingVo>(1, c.x, c.z), bare.Get());
    holder.playingEvent = false;
    EXPECT_EQ(holder.CheckInScreen(), c.inside) << c.what;
    holder.playingEvent = true;
    // While an event plays, the flag overrides the projection, so the cases outside the screen
    // answer true as well.
    EXPECT_TRUE(holder.CheckInScreen()) << c.what << ": on screen while an event plays";
  }
  EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty()) << "the test makes no cell";
}

TEST_P(CellDataHolderTest, TheBaseLinkAnswersForTheLinkedCellOnly) {
  StartScene();
  TanSuoCellBaseData holder;
  // With no cell linked, the holder answers with its own node; once baseCell is set, the cell's
  // node takes its place, so X goes from 4 to 7.
  holder.nowNode = AStarSpace::Node(4, 5);
  EXPECT_FALSE(holder.GetVisiblity());
  EXPECT_EQ(holder.GetNowNode().X, 4);
  holder.StopCheckState();  // nothing to pass on
  holder.Show(true);
  EXPECT_TRUE(Made<TanSuo3DBuildingCell>().empty()) << "the base holder makes nothing";

  auto* cell = GameObject::Create("linked", cells->transform())->AddComponent<TanSuo3DBuildingCell>();
  cell->nowNode = AStarSpace::Node(7, 1);
  holder.baseCell = cell;
  EXPECT_EQ(holder.GetNowNode().X, 7);
  EXPECT_FALSE(holder.GetVisiblity()) << "no model yet";
  // A linked cell is not enough to be visible; the answer turns true when the cell has its model
  // object.
  cell->charactorObj = GameObject::Create("model", cell->transform());
  EXPECT_TRUE(holder.GetVisiblity());
}

// Gives the two runs readable suffixes in place of the indexes 0 and 1.
std::string ModeName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; }
INSTANTIATE_TEST_SUITE_P(AssetModes, CellDataHolderTest, ::testing::Bool(), ModeName);
// The derived fixture needs its own instantiation, and it runs just the test written for it, as
// GoogleTest does not hand the base suite's tests down.
INSTANTIATE_TEST_SUITE_P(AssetModes, CellDataHolderNoTemplateTest, ::testing::Bool(), ModeName);

}  // namespace
}  // namespace Veyrun::Testing
