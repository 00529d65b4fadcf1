/*
 * Checks how the battle map model turns a table row into a navigation mesh, refuses a bad row and
 * answers movement questions over the mesh. The main fixture fills the static tables first, then
 * creates a battle and borrows its model. Tests load a map by id, put bare fighters into the
 * centre's active list and compare the answers with exact cells. A second fixture boots the entry
 * instead, and checks that a new set of models carries a formation map that belongs to no battle.
 */
#include "battle/space/BattleMapModel.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Payload.h"
#include "battle/BattleTestSupport.h"
#include "battle/space/AstarNavMesh.h"
#include "battle/space/BattleMapModels.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {
namespace {

// A refused load logs one error that begins with this text; for an id without a row it is the
// whole text.
constexpr const char* kMissing = "战斗地图数据检索错误(不允许出现的情况)";
// These ids select rows of maps/GameMap.csv. The maps are 5 columns wide, and the two open ones
// have 8 and 9 rows.
constexpr int32_t kOpen8 = 1;
constexpr int32_t kOpen9 = 2;
constexpr int32_t kHoled8 = 3;  // holes (1,3), (3,5), (0,6); (3,3) has walk code 7

std::shared_ptr<StaticGameMapPool> LoadMaps() {
  return Testing::LoadBattleTable<StaticGameMapPool>("maps/GameMap.csv");
}

class BattleMapModelTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The tables go in before InitBattle creates the battle. The model pointer is read last
    // because it belongs to that battle, and a further InitBattle call means reading it again.
    store = std::make_unique<StaticDataPool>();
    store->staticGameMapPool = LoadMaps();
    InitBattle();
    model = control->battleMapModel.get();
  }
  void TearDown() override {
    // Released by hand, since a plain member would outlive TearDown and so outlast the base
    // fixture's cleanup.
    store.reset();
    BattleTest::TearDown();
  }

  // Adds a fighter with only the parts the map questions read here: camp, position and body
  // radius. The active list shares ownership, so the returned raw pointer stays usable while the
  // battle keeps that list.
  BaseActive* Put(int32_t camp, float x, float y, int32_t radius = 0) {
    auto f = std::make_shared<BaseActive>();
    f->battleRoleVo = std::make_shared<BattleRoleVo>();
    f->battleRoleVo->now_camp = camp;
    f->stateVo = std::make_shared<StateVo>();
    f->stateVo->nowPos->x = x;
    f->stateVo->nowPos->y = y;
    f->excRadiu = radius;
    centre()->activeList.push_back(f);
    return f.get();
  }

  // A map row made by hand: the table reader only makes whole grids.
  void AddRow(int32_t id, int32_t w, int32_t h, std::vector<FloorPosVo> cells) {
    StaticGameMapVo row;
    row.tempLateId = id;
    row.mapLW = w;
    row.mapLH = h;
    row.listPos = std::move(cells);
    // The row goes straight into the pool with nothing checked on the way, so a fault in it is
    // first met when the model loads the map.
    store->staticGameMapPool->datapool.push_back(std::move(row));
  }

  // Makes a full grid of walkable cells, column by column, so cell (x, y) sits at index x * h + y.
  // In a 5 by 8 grid the last index, 39, is (4, 7).
  static std::vector<FloorPosVo> Grid(int32_t w, int32_t h) {
    std::vector<FloorPosVo> cells;
    for (int32_t x = 0; x < w; ++x)
      for (int32_t y = 0; y < h; ++y) cells.emplace_back(x, y, 1);
    return cells;
  }

  std::unique_ptr<StaticDataPool> store;
  // Borrowed from the current battle, not owned.
  BattleMapModel* model = nullptr;
};

TEST_F(BattleMapModelTest, AFreshModelHasNoMap) {
  BattleMapModel fresh;
  // An id of -1 stands for no map. The size already reads 5 by 8 at this point although the mesh
  // has no nodes, so the size alone does not tell whether a map is loaded.
  EXPECT_EQ(fresh.nowUseMapId, -1);
  EXPECT_EQ(fresh.now_W, 5);
  EXPECT_EQ(fresh.now_L, 8);
  ASSERT_NE(fresh.navMesh, nullptr);
  EXPECT_TRUE(fresh.navMesh->allList.empty());
  EXPECT_EQ(fresh.navMesh->battleControl, nullptr);
}

TEST_F(BattleMapModelTest, AMapBuildsItsNodesColumnByColumn) {
  struct Case {
    int32_t map;
    int32_t rows;
  } cases[] = {{kOpen8, 8}, {kOpen9, 9}};
  // One model loads both maps in turn, so the second pass also shows that the 40 old nodes are
  // replaced by 45 and not added to.
  for (const Case& c : cases) {
    model->CreateInitBuZhenMapData(c.map);
    EXPECT_EQ(model->now_W, 5);
    EXPECT_EQ(model->now_L, c.rows);
    const auto& nodes = model->navMesh->allList;
    ASSERT_EQ(nodes.size(), static_cast<size_t>(5 * c.rows));
    for (size_t k = 0; k < nodes.size(); ++k) {
      // Node k lies in column k / rows and row k % rows. Index 13 is (1, 5) on the 8-row map but
      // (1, 4) on the 9-row one, so an index must not be carried from one map to another.
      EXPECT_EQ(nodes[k].x, static_cast<int32_t>(k) / c.rows) << k;
      EXPECT_EQ(nodes[k].y, static_cast<int32_t>(k) % c.rows) << k;
    }
    // This way of loading takes no battle, and the mesh keeps none.
    EXPECT_EQ(model->navMesh->battleControl, nullptr);
  }
}

TEST_F(BattleMapModelTest, DigitZeroIsAHoleAndAnyOtherDigitIsWalkable) {
  model->CreateInitMapData(kHoled8, control);
  // Holes are gathered in node order, so (0, 6) comes first. Cell (3, 3) is absent from the
  // result, which is how its code of 7 proves walkable.
  std::vector<std::pair<int32_t, int32_t>> holes;
  for (const AstarNode& n : model->navMesh->allList)
    if (n.ifDong) holes.emplace_back(n.x, n.y);
  EXPECT_EQ(holes, (std::vector<std::pair<int32_t, int32_t>>{{0, 6}, {1, 3}, {3, 5}}));
  EXPECT_EQ(model->navMesh->battleControl, control);
}

TEST_F(BattleMapModelTest, TheLoadedMapIsBuiltOnceAndKeepsItsBattle) {
  model->CreateInitMapData(kOpen8, control);
  // The reference is kept across the loads below, so it depends on the model refilling its mesh
  // and not replacing it.
  AstarNavMesh& mesh = *model->navMesh;
  mesh.allList[3].ifDong = true;  // survives only if nothing rebuilds the mesh
  model->CreateInitMapData(kOpen8, control);
  // A repeated id returns early even through the call without a battle, so the battle given first
  // stays in place.
  model->CreateInitBuZhenMapData(kOpen8);
  EXPECT_TRUE(mesh.allList[3].ifDong);
  EXPECT_EQ(mesh.battleControl, control);
  // Going to another map and back forces a real rebuild. That restores node 3, cell (0, 3), and
  // also drops the battle, because the last build was given none.
  model->CreateInitBuZhenMapData(kOpen9);
  model->CreateInitBuZhenMapData(kOpen8);
  EXPECT_FALSE(mesh.allList[3].ifDong);
  EXPECT_EQ(mesh.battleControl, nullptr);
}

TEST_F(BattleMapModelTest, TheScratchCellListIsEmptyOutsideALoad) {
  // The question is answered from the scratch list and not from the mesh, so it says no before a
  // load and, for walkable cells too, after one.
  EXPECT_FALSE(model->ThisFloorIfOpen(0, 0));
  model->CreateInitMapData(kHoled8, control);
  EXPECT_TRUE(model->nowMapData.empty());
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < 8; ++y) EXPECT_FALSE(model->ThisFloorIfOpen(x, y)) << x << "," << y;
  // The shared scratch vector is left at (4, 7), the last cell the loop asked about.
  EXPECT_EQ(model->putV2->x, 4.0f);
  EXPECT_EQ(model->putV2->y, 7.0f);
  // While it holds cells: walkable ones only.
  model->nowMapData = {{1, 1, 2}, {1, 2, 0}};
  EXPECT_TRUE(model->ThisFloorIfOpen(1, 1));
  EXPECT_FALSE(model->ThisFloorIfOpen(1, 2));
  // A cell that is not in the list counts as closed, just like one listed with code 0.
  EXPECT_FALSE(model->ThisFloorIfOpen(2, 2));
}

TEST_F(BattleMapModelTest, AMissingOrMalformedMapIsLoggedAndKeepsTheLoadedOne) {
  AddRow(20, 5, 8, Grid(5, 7));  // too few cells
  std::vector<FloorPosVo> twice = Grid(5, 8);
  // The count stays at 40, so counting cells would not notice this fault; the repeated cell has to
  // be found as such.
  twice[39] = FloorPosVo(0, 0, 1);  // (0, 0) twice, (4, 7) missing
  AddRow(21, 5, 8, twice);
  std::vector<FloorPosVo> outside = Grid(5, 8);
  // Columns run from 0 to 4, so x = 5 lies just outside. The count is right here too.
  outside[0] = FloorPosVo(5, 0, 1);
  AddRow(22, 5, 8, outside);
  std::vector<FloorPosVo> negative = Grid(5, 8);
  negative[0] = FloorPosVo(0, -1, 1);
  AddRow(23, 5, 8, negative);
  AddRow(24, 5, 9, Grid(5, 9));  // a whole hand-made grid loads
  // A good map goes in first, so that each refusal below has something to preserve.
  model->CreateInitMapData(kOpen9, control);
  // Id 99 has no row, and 20 to 23 are the broken rows added above. The same model takes them one
  // after another, so a refusal must also leave it fit for the next load.
  for (int32_t id : {99, 10, 11, 12, 20, 21, 22, 23}) {
    SCOPED_TRACE(id);
    Engine::LogRecorder log;
    model->CreateInitMapData(id, control);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check and leaves room for details after the fixed text.
    EXPECT_EQ(log.Lines()[0].text.rfind(kMissing, 0), 0u) << log.Lines()[0].text;
    EXPECT_EQ(model->nowUseMapId, kOpen9);
    EXPECT_EQ(model->now_L, 9);
    EXPECT_EQ(model->navMesh->allList.size(), 45u);
  }
  Engine::LogRecorder log;
  model->CreateInitBuZhenMapData(99);
  EXPECT_EQ(log.Lines().at(0).text, kMissing);
  model->CreateInitBuZhenMapData(24);
  // Row 24 was added by hand like the broken ones, so they were refused for their cells and not
  // for where they came from.
  EXPECT_EQ(model->nowUseMapId, 24);
  // No map at all: an empty grid where nobody moves.
  BattleMapModel none;
  none.CreateInitMapData(99, control);
  EXPECT_EQ(none.nowUseMapId, -1);
  EXPECT_TRUE(none.navMesh->allList.empty());
}

TEST_F(BattleMapModelTest, TheNextStepIsThePathsSecondCellWhereTheBodyFits) {
  // The wanted cell is the second on the path, unless the body would not fit there. From (2, 1) to
  // (2, 3) the path is (2, 1), (2, 2), (2, 3), which gives (2, 2). With radius 100 that cell is
  // too near the target, so the fighter stays; a target at (2, 4) leaves enough room. From (2, 2)
  // with radius 85 the step to (2, 3) is refused because its neighbour (1, 3) is a hole.
  struct Case {
    const char* name;
    float ax, ay;
    int32_t radius;
    float tx, ty;
    float wx, wy;
  } cases[] = {
      {"adjacent target: own cell", 2, 1, 0, 2, 2, 2, 1},
      {"two cells on", 2, 1, 0, 2, 3, 2, 2},
      {"a diagonal", 0, 0, 0, 2, 2, 1, 1},
      {"a big body fits", 2, 1, 100, 2, 4, 2, 2},
      {"a big body beside its target stays", 2, 1, 100, 2, 3, 2, 1},
      {"a big body beside a hole stays", 2, 2, 85, 2, 5, 2, 2},
      {"same cell", 3, 3, 0, 3, 3, 3, 3},
      {"no path", 0, 0, 0, 1, 3, 0, 0},  // the target stands on a hole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new battle for each case keeps earlier fighters from standing in the way, and makes the
    // old model pointer stale.
    InitBattle();
    model = control->battleMapModel.get();
    model->CreateInitMapData(kHoled8, control);
    BaseActive* atk = Put(1, c.ax, c.ay, c.radius);
    BaseActive* target = Put(2, c.tx, c.ty);
    std::shared_ptr<BattleV2> got = model->GetOkPosByTowActor(atk, target);
    EXPECT_EQ(got->x, c.wx);
    EXPECT_EQ(got->y, c.wy);
    EXPECT_NE(got, atk->stateVo->nowPos);  // always a copy
  }
}

TEST_F(BattleMapModelTest, TheOtherQuestionsReachTheMesh) {
  // The map is open, and the only fighters are camp 1 at (2, 1) and camp 2 at (2, 5), so the
  // answers below follow from those two cells.
  model->CreateInitMapData(kOpen8, control);
  BaseActive* atk = Put(1, 2, 1);
  BaseActive* target = Put(2, 2, 5);
  // One step from row 1 towards row 5 is row 2.
  EXPECT_EQ(model->GetOkPosByTowPosWhenNoWay(atk->stateVo->nowPos, BattleV2(2, 5))->y, 2.0f);
  EXPECT_EQ(model->GetJumpTargetByStartPos(*atk->stateVo->nowPos, 1, true)->y, 7.0f);
  std::shared_ptr<BattleV2> landing = model->GetJumpLuoDiPosByTowActor(atk, target);
  // Of the four cells next to the target, the first in map order: none has its exact angle.
  EXPECT_EQ(landing->x, 1.0f);
  EXPECT_EQ(landing->y, 5.0f);
  std::shared_ptr<BattleV2> summon = model->GetZhaoHuanPosByActor(BattleV2(0, 0), BattleV2(0, 1));
  // The starting cell is itself free, so it is the answer.
  EXPECT_EQ(summon->x, 0.0f);
  EXPECT_EQ(summon->y, 0.0f);
  // The answer lies in the column beside camp 2's only fighter, who stands in column 2.
  EXPECT_EQ(model->GetPosMaxNeighborNumByCamp(2)->x, 1.0f);
  EXPECT_EQ(model->GetGreatAOEPosByEnemyCamp(2, BattleV2(2, 4), 0)->y, 4.0f);
  // The cell asked about is taken by the target, so the answer moves on to the row after it.
  EXPECT_EQ(model->GetMinDesFreePos(BattleV2(2, 5), BattleV2(0, 1))->y, 6.0f);
  EXPECT_EQ(model->GetOkPosByCampInLastPos(2)->y, 7.0f);
  model->OnClear();
  // Clearing keeps the loaded map, so the same id would not be built again afterwards.
  EXPECT_EQ(model->nowUseMapId, kOpen8);
}

// ---- the formation screens' model ----

class FormationMapModelTest : public Testing::EntryTest {
 protected:
  void TearDown() override {
    // The seam is static and outlives this test, so it is emptied before the entry is taken down.
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
  }
};

TEST_F(FormationMapModelTest, TheBattleLayerAddsTheFormationMapToEveryNewSetOfModels) {
  // Both installs come before Boot, which makes the first set of models, and both scopes live to
  // the end of the test because Quit makes another set.
  InstallScope maps;
  Battle::InstallBattleMapModels(maps);  // before the model layer's: either order works
  InstallScope modelLayer = Models::Install();
  Boot();
  DataPool* pool = main->dataPool.get();
  ASSERT_NE(pool->models->battleBZMapModel, nullptr);
  EXPECT_EQ(pool->models->battleBZMapModel->now_L, 8);
  EXPECT_EQ(pool->models->battleBZMapModel->navMesh->battleControl, nullptr);
  EXPECT_NE(pool->models->roleVo, nullptr);  // the model layer's own models too
  // Logout makes a fresh set, the formation map included.
  std::weak_ptr<BattleMapModel> first = pool->models->battleBZMapModel;
  main->Quit(Payload());
  // An expired weak pointer proves that the old map was freed. Comparing addresses would not,
  // since a new object may reuse the old address.
  EXPECT_TRUE(first.expired());
  EXPECT_NE(pool->models->battleBZMapModel, nullptr);
}

}  // namespace
}  // namespace Veyrun
