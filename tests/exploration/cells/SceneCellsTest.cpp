// The exploration scene's cells from the tables: each kind's shown rules over fixture rows, on the
// map load and on a task change (response 1202), with stand-ins for the cells' bodies so only the
// scene's bookkeeping is seen; enemies' pre-battle events, NPCs bound into map events, lookups
// and removals.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "platform/engine/Journal.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

// The body of a cell kind stood in for: Create keeps its arguments, Init counts, Remove destroys.
template <class Kind, class Row>
class Body : public Kind {
 public:
  // Read back by CheckKind: a cell kept through a refresh must still show 1 here.
  int inits = 0;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, std::shared_ptr<const StaticTanSuoMapVo> map,
              std::shared_ptr<const StaticTanSuoItemVo> row, TanSuo3DScene* scene) override {
    this->aStarPath = std::move(aStarPath);
    this->staticTanSuoMapVo = std::move(map);
    this->staticTanSuoItemVo = std::move(row);
    this->tansuoMap = scene;
  }
  void Init(std::shared_ptr<const Row>) override { ++inits; }
  // The whole game object goes, not only the component. Tests run frames after a removal before
  // they look at the result.
  void Remove() override { Engine::Object::Destroy(this->gameObject()); }
};
using NpcBody = Body<TanSuo3DNPCCell, StaticTanSuoNPCVo>;
using EnemyBody = Body<TanSuo3DEnemyCell, StaticTanSuoEnemyVo>;
using ResourceBody = Body<TanSuo3DResourceCell, StaticTanSuoResourceVo>;
using BuildingBody = Body<TanSuo3DBuildingCell, StaticTanSuoBuildingVo>;
using ChuanSongBody = Body<TanSuo3DChuanSongCell, StaticTanSuoChuanSongVo>;

// One row of a kind's table: whether it has a cell after the load (progress A) and after a task
// change (progress B).
struct Case {
  // Cases must stand in the order of the table's rows, because ExpectedA and ExpectedB get the
  // list order by walking them backwards.
  int32_t id;
  bool shownA;
  bool shownB;
};

// A test fills the pools, calls Load, checks progress A, then calls ChangeProgress, runs frames
// and checks progress B. The rows have to be in the pools before Load, because the load makes the
// cells from them. Kinds a test leaves unfilled have empty tables, so only the rows under test
// produce cells.
class SceneCellsTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    npcs = Pool<StaticTanSuoNPCPool>(&StaticDataPool::staticTanSuoNPCPool);
    enemies = Pool<StaticTanSuoEnemyPool>(&StaticDataPool::staticTanSuoEnemyPool);
    resources = Pool<StaticTanSuoResourcePool>(&StaticDataPool::staticTanSuoResourcePool);
    buildings = Pool<StaticTanSuoBuildingPool>(&StaticDataPool::staticTanSuoBuildingPool);
    chuansongs = Pool<StaticTanSuoChuanSongPool>(&StaticDataPool::staticTanSuoChuanSongPool);
    events = Pool<StaticTanSuoMapEventPool>(&StaticDataPool::staticTanSuoMapEventPool);
    // Progress A: task 100 is done and 101 is not, so a row with show 1 and showId 100 has its
    // cell from the load, while one with showId 101 waits for ChangeProgress.
    model->finishedTaskIds = {100};
  }

  // Puts a new empty pool into the given field of the static tables and returns the same object.
  // Fixture and tables share it, so rows a test assigns to datapool later are the ones the scene
  // reads.
  template <class P>
  std::shared_ptr<P> Pool(std::shared_ptr<P> StaticDataPool::*field) {
    auto pool = std::make_shared<P>();
    // Goes through get() because the standard smart pointers have no ->* operator of their own.
    tables.get()->*field = pool;
    return pool;
  }

  // Makes a row that lies on the opened map and has default values otherwise.
  template <class Row>
  static Row OnMap(int32_t id, const std::function<void(Row&)>& set = {}) {
    Row row;
    row.id = id;
    row.mapId = kMap;
    // The setter runs last so that it can override the map too, as NPC 18 does with kOtherMap. The
    // check is needed because calling an empty std::function throws.
    if (set) set(row);
    return row;
  }

  // An inactive template whose copies carry the stand-in body `B`.
  template <class B>
  Engine::GameObject* Template(const char* name) {
    Engine::GameObject* original = Engine::GameObject::Create(name, scene->transform());
    original->SetActive(false);
    // The builder runs for each copy, after this function has returned, so it captures the name as
    // its own std::string and not as the caller's pointer.
    Engine::MarkTemplate(original, [name = std::string(name)](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create(name, parent);
      go->AddComponent<B>();
      Engine::GameObject* turn = Engine::GameObject::Create("rotation", go->transform());
      go->GetComponent<B>()->rotationTransform = turn->transform();
      return go;
    });
    return original;
  }

  // The world opened over the rows, with stand-ins for the bodies, and loaded.
  void Load() {
    StartWorld();
    // A failed ASSERT leaves only Load, not the test that called it. That is why tests check scene
    // again before using it.
    ASSERT_TRUE(OpenScene());
    // Templates need the open scene as their parent and must be replaced before Loaded, since the
    // cells of the load are copied from them.
    scene->npcTemplate = Template<NpcBody>("npc");
    scene->enemyTemplate = Template<EnemyBody>("enemy");
    scene->resourceTemplate = Template<ResourceBody>("resource");
    scene->buildingTemplate = Template<BuildingBody>("building");
    scene->chuansongTemplate = Template<ChuanSongBody>("chuansong");
    ASSERT_TRUE(Loaded());
  }

  // Progress B: task 101 finished, enemies 31, 32 and the value 2 killed, box 51 opened; then the
  // task answer.
  void ChangeProgress() {
    // Task 100 stays in the list, so rows that were shown because of it keep their cells.
    model->finishedTaskIds = {100, 101};
    // The state is changed before the answer is handed over, because the refresh it starts judges
    // the rows by these lists.
    scene->nowMapVo->killEnemys = {31, 32, 2};
    scene->nowMapVo->openBoxes = {51};
    scene->OnResponseMainTask({});
  }

  // A destroyed cell or one without a row becomes -1 instead of being skipped, so a stale entry
  // makes the comparison with the expected ids fail.
  template <class Cell>
  static std::vector<int32_t> Ids(const std::vector<Engine::Ref<Cell>>& list) {
    std::vector<int32_t> ids;
    for (const auto& ref : list) ids.push_back(ref && ref->staticTanSuoItemVo ? ref->staticTanSuoItemVo->id : -1);
    return ids;
  }
  // Map-event cells keep their row in a different field. Overload resolution prefers this plain
  // function to the template above.
  static std::vector<int32_t> Ids(const std::vector<Engine::Ref<TanSuo3DAnimCell>>& list) {
    std::vector<int32_t> ids;
    for (const auto& ref : list) ids.push_back(ref && ref->staticTanSuoMapEventVo ? ref->staticTanSuoMapEventVo->id : -1);
    return ids;
  }

  // After the load: the shown rows, the last row first. After the change: the cells kept, in their
  // order, then the rows newly shown, the last first.
  static std::vector<int32_t> ExpectedA(const std::vector<Case>& cases) {
    // With the NPC cases, 11, 12, 14 and 15 are shown at the load, which gives 15, 14, 12, 11.
    std::vector<int32_t> ids;
    for (auto it = cases.rbegin(); it != cases.rend(); ++it)
      if (it->shownA) ids.push_back(it->id);
    return ids;
  }
  // With the NPC cases, 15, 12 and 11 are kept and 14 drops out, then 16 and 13 are new: 15, 12,
  // 11, 16, 13. Two passes are needed because new cells go behind the kept ones whatever their
  // place in the table.
  static std::vector<int32_t> ExpectedB(const std::vector<Case>& cases) {
    std::vector<int32_t> ids;
    for (auto it = cases.rbegin(); it != cases.rend(); ++it)
      if (it->shownA && it->shownB) ids.push_back(it->id);
    for (auto it = cases.rbegin(); it != cases.rend(); ++it)
      if (!it->shownA && it->shownB) ids.push_back(it->id);
    return ids;
  }

  // Loads, checks the list, moves every cell, changes the progress and checks again: the cells
  // kept are the same objects where they were, initialised once.
  template <class B, class Cell>
  void CheckKind(const std::vector<Case>& cases, std::vector<Engine::Ref<Cell>> TanSuo3DScene::*list) {
    Load();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Ids((*scene).*list), ExpectedA(cases));
    std::vector<Cell*> before;
    for (const auto& ref : (*scene).*list) {
      // The id goes into z so that each cell has its own position, one a refresh would disturb if
      // it placed a kept cell again.
      ref->transform()->SetLocalPosition({7, 0, static_cast<float>(ref->staticTanSuoItemVo->id)});
      before.push_back(ref.Get());
    }
    ChangeProgress();
    RunFrames(2);
    EXPECT_EQ(Ids((*scene).*list), ExpectedB(cases));
    for (const auto& ref : (*scene).*list) {
      ASSERT_TRUE(ref);
      const int32_t id = ref->staticTanSuoItemVo->id;
      // Cells made by the refresh were never moved, so the position check does not apply to them.
      if (std::find(before.begin(), before.end(), ref.Get()) == before.end()) continue;
      EXPECT_EQ(ref->transform()->localPosition(), (Vector3{7, 0, static_cast<float>(id)})) << id;
    }
    for (Cell* cell : before) {
      // Pointers in before may belong to cells destroyed by now. They are only compared with the
      // live list, and followed just when found there.
      const bool kept = std::any_of(((*scene).*list).begin(), ((*scene).*list).end(),
                                    [cell](const Engine::Ref<Cell>& ref) { return ref.Get() == cell; });
      if (kept) {
        EXPECT_EQ(dynamic_cast<B*>(cell)->inits, 1);
      }
    }
  }

  // The pools are the very objects held by the tables, so a test also sees what the scene writes
  // into rows, such as trackName.
  std::shared_ptr<StaticTanSuoNPCPool> npcs;
  std::shared_ptr<StaticTanSuoEnemyPool> enemies;
  std::shared_ptr<StaticTanSuoResourcePool> resources;
  std::shared_ptr<StaticTanSuoBuildingPool> buildings;
  std::shared_ptr<StaticTanSuoChuanSongPool> chuansongs;
  std::shared_ptr<StaticTanSuoMapEventPool> events;
};

TEST_F(SceneCellsTest, NPCsFollowShowAndDisappear) {
  using R = StaticTanSuoNPCVo;
  // One finished task of disappearId is enough: 14 goes when 101 is done although 102 is not,
  // while 15 waits for 102 and stays. Row 17 has show 1, so its showId 2 is not met by the killed
  // value 2. Row 18 has no case, so a cell for it would break the list comparison.
  npcs->datapool = {
      OnMap<R>(11),
      OnMap<R>(12, [](R& r) { r.show = 1, r.showId = 100; }),
      OnMap<R>(13, [](R& r) { r.show = 1, r.showId = 101; }),
      OnMap<R>(14, [](R& r) { r.disappear = 1, r.disappearId = {102, 101}; }),
      OnMap<R>(15, [](R& r) { r.disappear = 1, r.disappearId = {102}; }),
      // showId 2 without show 1: shown only while the killed list holds the value 2.
      OnMap<R>(16, [](R& r) { r.showId = 2; }),
      OnMap<R>(17, [](R& r) { r.show = 1, r.showId = 2; }),
      OnMap<R>(18, [](R& r) { r.mapId = kOtherMap; }),
  };
  CheckKind<NpcBody>({{11, true, true},
                              {12, true, true},
                              {13, false, true},
                              {14, true, false},
                              {15, true, true},
                              {16, false, true},
                              {17, false, false}},
                             &TanSuo3DScene::npcList);
}

TEST_F(SceneCellsTest, EnemiesGoOnceKilledWhateverTheirDisappear) {
  using R = StaticTanSuoEnemyVo;
  // Rows 24 and 32 both have disappear 2, but only 32 is in the killed list, so only 32 goes. Row
  // 31 goes without any disappear setting, and 23 leaves through task 101 without being killed.
  enemies->datapool = {
      OnMap<R>(21),
      OnMap<R>(22, [](R& r) { r.show = 1, r.showId = 101; }),
      OnMap<R>(23, [](R& r) { r.disappear = 1, r.disappearId = 101; }),
      OnMap<R>(24, [](R& r) { r.disappear = 2; }),
      OnMap<R>(31),
      OnMap<R>(32, [](R& r) { r.disappear = 2; }),
  };
  CheckKind<EnemyBody>(
      {{21, true, true}, {22, false, true}, {23, true, false}, {24, true, true}, {31, true, false}, {32, true, false}},
      &TanSuo3DScene::enemyList);
}

TEST_F(SceneCellsTest, ResourcesGoOnceOpened) {
  using R = StaticTanSuoResourceVo;
  // Row 51 sets no condition and leaves only because ChangeProgress puts its id into openBoxes.
  resources->datapool = {
      OnMap<R>(41),
      OnMap<R>(42, [](R& r) { r.show = 1, r.showId = 101; }),
      OnMap<R>(43, [](R& r) { r.show = 1, r.showId = 100; }),
      OnMap<R>(51),
  };
  CheckKind<ResourceBody>({{41, true, true}, {42, false, true}, {43, true, true}, {51, true, false}},
                                  &TanSuo3DScene::resourceList);
}

TEST_F(SceneCellsTest, BuildingsFollowShowAndDisappear) {
  using R = StaticTanSuoBuildingVo;
  buildings->datapool = {
      OnMap<R>(61),
      OnMap<R>(62, [](R& r) { r.show = 1, r.showId = 101; }),
      OnMap<R>(63, [](R& r) { r.disappear = 1, r.disappearId = 101; }),
      // Only disappear 1 asks anything of a building.
      OnMap<R>(64, [](R& r) { r.disappear = 2, r.disappearId = 101; }),
  };
  CheckKind<BuildingBody>({{61, true, true}, {62, false, true}, {63, true, false}, {64, true, true}},
                                  &TanSuo3DScene::buildingList);
}

TEST_F(SceneCellsTest, TeleportsAlwaysGetACellAndTasksLeaveThemAlone) {
  using R = StaticTanSuoChuanSongVo;
  chuansongs->datapool = {OnMap<R>(71), OnMap<R>(72), OnMap<R>(73, [](R& r) { r.mapId = kOtherMap; })};
  Load();
  ASSERT_TRUE(scene);
  EXPECT_EQ(Ids(scene->chuansongList), (std::vector<int32_t>{72, 71}));
  // The list runs backwards through the table, so cells[0] is teleport 72 and cells[1] is 71.
  const std::vector<TanSuo3DChuanSongCell*> cells = {scene->chuansongList[0].Get(), scene->chuansongList[1].Get()};
  ChangeProgress();
  RunFrames(2);
  ASSERT_EQ(scene->chuansongList.size(), 2u);
  EXPECT_EQ(scene->chuansongList[0].Get(), cells[0]);
  EXPECT_EQ(scene->GetChuanSongByID(71), (std::vector<TanSuo3DChuanSongCell*>{cells[1]}));
}

TEST_F(SceneCellsTest, MapEventsFollowShowIdAndDisappearId) {
  using R = StaticTanSuoMapEventVo;
  // Rows 82 and 83 share showId 0 and differ in disappearId: with 0 there is no cell at all, with
  // 101 the cell stays until that task is done. Row 85 lives exactly between tasks 100 and 101.
  events->datapool = {
      OnMap<R>(81, [](R& r) { r.showId = -1; }),
      OnMap<R>(82, [](R& r) { r.showId = 0, r.disappearId = 0; }),
      OnMap<R>(83, [](R& r) { r.showId = 0, r.disappearId = 101; }),
      OnMap<R>(84, [](R& r) { r.showId = 101; }),
      OnMap<R>(85, [](R& r) { r.showId = 100, r.disappearId = 101; }),
  };
  const std::vector<Case> cases = {
      {81, false, false}, {82, false, false}, {83, true, false}, {84, false, true}, {85, true, false}};
  Load();
  ASSERT_TRUE(scene);
  EXPECT_EQ(Ids(scene->animList), ExpectedA(cases));
  ChangeProgress();
  RunFrames(2);
  EXPECT_EQ(Ids(scene->animList), ExpectedB(cases));
  // Only what the list holds lies under animTrans: the row with showId -1 made nothing.
  EXPECT_EQ(scene->animTrans->childCount(), static_cast<int>(scene->animList.size()));
}

// A map-event row with showId -1 is never touched, even when a holder of it is in the list.
TEST_F(SceneCellsTest, AMapEventWithShowIdMinusOneIsNeverTouched) {
  using R = StaticTanSuoMapEventVo;
  events->datapool = {OnMap<R>(81, [](R& r) { r.showId = -1; })};
  Load();
  ASSERT_TRUE(scene);
  // The holder is built by hand because the scene makes none for a row with showId -1.
  Engine::GameObject* go = Engine::GameObject::Create("held", scene->animTrans.Get());
  TanSuo3DAnimCell* holder = go->AddComponent<TanSuo3DAnimCell>();
  holder->staticTanSuoMapEventVo = events->Hold(&events->datapool[0]);
  scene->animList.emplace_back(holder);
  ChangeProgress();
  RunFrames(2);
  // Still id 81 and not -1, so the refresh neither destroyed the holder nor took it off the list.
  EXPECT_EQ(Ids(scene->animList), (std::vector<int32_t>{81}));
  EXPECT_TRUE(scene->animList[0]);
}

TEST_F(SceneCellsTest, APreBattleEventHolderTakesItsEnemyAndOutlivesRefreshes) {
  using E = StaticTanSuoEnemyVo;
  using R = StaticTanSuoMapEventVo;
  enemies->datapool = {
      OnMap<E>(25, [](E& r) { r.eventIdBeforeBattle = 90, r.trackName = "old"; }),
      OnMap<E>(26, [](E& r) { r.eventIdBeforeBattle = 999, r.trackName = "kept"; }),
  };
  // With showId -1 the row gets no cell of its own, so a holder under animTrans can only come from
  // enemy 25.
  events->datapool = {OnMap<R>(90, [](R& r) { r.showId = -1, r.trackNames = {"Boss", "Other"}; })};
  Load();
  ASSERT_TRUE(scene);
  EXPECT_TRUE(scene->animList.empty());
  ASSERT_EQ(scene->animTrans->childCount(), 1);
  // Reached through animTrans because the holder is not entered in animList.
  Engine::Ref<TanSuo3DAnimCell> holder(scene->animTrans->GetChild(0)->gameObject()->GetComponent<TanSuo3DAnimCell>());
  ASSERT_TRUE(holder);
  ASSERT_TRUE(holder->staticTanSuoMapEventVo);
  EXPECT_EQ(holder->staticTanSuoMapEventVo->id, 90);
  ASSERT_EQ(holder->storedNpc.size(), 1u);
  EXPECT_EQ(holder->storedNpc[0].Get(), scene->GetEnemyByID(25).at(0));
  // The first of the event's track names is written into the enemy's table row, replacing "old".
  EXPECT_EQ(enemies->datapool[0].trackName, "Boss");
  // An event id without its row: the enemy has its cell and no holder; its track name stays.
  EXPECT_EQ(scene->GetEnemyByID(26).size(), 1u);
  EXPECT_EQ(enemies->datapool[1].trackName, "kept");
  EXPECT_TRUE(log->Contains("pre-battle event 999"));

  ChangeProgress();
  RunFrames(2);
  EXPECT_TRUE(holder);
  EXPECT_EQ(scene->animTrans->childCount(), 1);
  // Still one entry: the refresh did not add the enemy a second time.
  EXPECT_EQ(holder->storedNpc.size(), 1u);
}

TEST_F(SceneCellsTest, NPCsBoundIntoAMapEventJoinItWithTheirTrackNamesAndPose) {
  using N = StaticTanSuoNPCVo;
  using R = StaticTanSuoMapEventVo;
  npcs->datapool = {
      OnMap<N>(11, [](N& r) { r.trackName = "own11"; }),
      OnMap<N>(12, [](N& r) { r.trackName = "own12"; }),
      OnMap<N>(13, [](N& r) { r.trackName = "own13"; }),
  };
  // trackNames shorter than npcId: the NPC past its end keeps its name; 77 has no cell.
  events->datapool = {
      OnMap<R>(86, [](R& r) { r.showId = 100, r.npcId = {12, 11, 77}, r.trackNames = {"Second"}; }),
      OnMap<R>(87, [](R& r) { r.showId = 101, r.npcId = {13}, r.trackNames = {"Third"}, r.copyPosAndVec = true; }),
  };
  Load();
  ASSERT_TRUE(scene);
  EXPECT_EQ(Ids(scene->npcList), (std::vector<int32_t>{13, 12, 11}));
  ASSERT_EQ(Ids(scene->animList), (std::vector<int32_t>{86}));
  TanSuo3DAnimCell* first = scene->animList[0].Get();
  // Two of the three ids in npcId: 77 finds no cell and is left out without leaving an empty
  // entry.
  ASSERT_EQ(first->storedNpc.size(), 2u);
  EXPECT_EQ(first->storedNpc[0].Get(), scene->GetNPCByID(12).at(0));
  EXPECT_EQ(first->storedNpc[1].Get(), scene->GetNPCByID(11).at(0));
  EXPECT_EQ(npcs->datapool[1].trackName, "Second");
  EXPECT_EQ(npcs->datapool[0].trackName, "own11");
  // Without copyPosAndVec the holder stays at the origin of animTrans.
  EXPECT_EQ(first->transform()->localPosition(), Vector3::zero());

  TanSuo3DNPCCell* third = scene->GetNPCByID(13).at(0);
  // Position is set on the cell and rotation on its rotationTransform, the two places the pose is
  // taken from. Both must be set before ChangeProgress, which creates the holder of event 87.
  third->transform()->SetPosition({96, 0, 40});
  third->rotationTransform->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  ChangeProgress();
  RunFrames(2);
  ASSERT_EQ(Ids(scene->animList), (std::vector<int32_t>{86, 87}));
  TanSuo3DAnimCell* second = scene->animList[1].Get();
  EXPECT_EQ(second->transform()->position(), (Vector3{96, 0, 40}));
  const Engine::Quaternion turned = second->transform()->rotation();
  const Engine::Quaternion expected = Engine::Quaternion::Euler(0, 90, 0);
  // A turn about the y axis leaves x and z at 0, so y and w describe it fully; for 90 degrees both
  // are about 0.7071.
  EXPECT_NEAR(turned.y, expected.y, 1e-5);
  EXPECT_NEAR(turned.w, expected.w, 1e-5);
  ASSERT_EQ(second->storedNpc.size(), 1u);
  EXPECT_EQ(second->storedNpc[0].Get(), third);
  EXPECT_EQ(npcs->datapool[2].trackName, "Third");
}

TEST_F(SceneCellsTest, LookupsAndRemovalsWorkOnTheLists) {
  using R = StaticTanSuoResourceVo;
  resources->datapool = {OnMap<R>(41), OnMap<R>(42)};
  buildings->datapool = {OnMap<StaticTanSuoBuildingVo>(61)};
  Load();
  ASSERT_TRUE(scene);
  EXPECT_TRUE(scene->GetResourceByID(43).empty());
  std::vector<TanSuo3DResourceCell*> found = scene->GetResourceByID(41);
  ASSERT_EQ(found.size(), 1u);
  // A Ref turns false once its object is destroyed, which the raw pointer in found cannot show.
  Engine::Ref<TanSuo3DResourceCell> box(found[0]);
  scene->RemoveResource(box.Get());
  RunFrames(1);
  EXPECT_FALSE(box);
  // The entry itself is gone from the list; a leftover one would appear as -1.
  EXPECT_EQ(Ids(scene->resourceList), (std::vector<int32_t>{42}));
  // A cell destroyed elsewhere counts as none: the next refresh makes it again.
  Engine::Object::Destroy(scene->GetBuildingByID(61).at(0)->gameObject());
  RunFrames(1);
  EXPECT_TRUE(scene->GetBuildingByID(61).empty());
  scene->CreateBuildings();
  // Exactly one cell: the dead one no longer counts and the new one is not doubled.
  EXPECT_EQ(scene->GetBuildingByID(61).size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
