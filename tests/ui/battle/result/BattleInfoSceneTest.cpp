/*
 * Checks the 3D scene behind the record screen: a grid of 5 columns and 8 rows on which a record's
 * heroes and an enemy line-up stand, over a map loaded by name. Create fills the cells, and each
 * cell then loads its own model, so tests wait for the handles before they look at what stands
 * where. The scene tests run with both a synchronous and an asynchronous loader, because with the
 * second a result can come after the request is out of date. Touches are sent through the scene's
 * camera, and the events they raise are recorded as text or followed into the panel's drawer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/result/stats/BattleInfo3DCell.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/battle/result/stats/BattleInfoScene.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kHeroModel = "bi_hero";
constexpr const char* kWolfModel = "bi_wolf";
constexpr const char* kFirstMap = "MHSC";     // the fixture's map, no collider
constexpr const char* kSecondMap = "BiField";  // a map with ground to tap on

// A pick box on the tap layer.
Prefab::Script<Engine::BoxCollider> PickBox(Engine::Vector3 size, Engine::Vector3 centre) {
  // The size and centre are captured by value, since the script runs later, when the prefab is set
  // up, and not during this call.
  return Prefab::Script<Engine::BoxCollider>([size, centre](Engine::BoxCollider& box) {
    box.size = size;
    box.center = centre;
    box.gameObject()->SetLayer(BuZhenScene::ObjectLayer());
  });
}

// The two lists run in parallel: heroIds[i] stands at poses[i]. They may differ in length, which
// one test uses.
BattleInfoVo Record(std::vector<int32_t> poses, std::vector<int32_t> heroIds) {
  BattleInfoVo vo;
  vo.battleType = 3, vo.roleName = "甲";
  vo.poses = std::move(poses);
  vo.heroIds = std::move(heroIds);
  return vo;
}

StaticBattleEnemyVo LineUp(const std::string& map, const std::vector<std::array<int32_t, 2>>& wolves) {
  StaticBattleEnemyVo row;
  row.tempLateId = 71;
  row.mapName = map;
  // posId counts along the rows of five: {1, 6} gives 1 + 5 × 6 = 31, and {4, 4} gives 24.
  for (auto [x, y] : wolves) {
    EnemyBuZhenVo entry;
    entry.x = x, entry.y = y, entry.posId = x + 5 * y, entry.enemyHeroId = BattleScreenTest::kWolf;
    entry.weijie = 9, entry.jiNengLv = 7;  // the card shows neither
    row.buZhenVos.push_back(entry);
  }
  return row;
}

// The battle-info scene over the shown-battle tables, the loader synchronous (false) or not.
class BattleInfoSceneTest : public BattleScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    main->testTouch = true;
    // Taps are aimed by projecting world points to the screen, so the screen has a fixed size.
    Engine::Screen::SetResolution(720, 1280, false);
    UseUnitModels(kHeroModel, kWolfModel);
    using namespace Prefab;
    // Each model's box is 2 high around a centre at height 1, so it reaches from 0 to 2 and
    // TapUnit's aim at height 1 meets its middle.
    for (const char* name : {kHeroModel, kWolfModel})
      AddPrefab(std::string("Model/ZhanDouHeros/") + name, Node(name).Add(PickBox({1, 2, 1}, {0, 1, 0})));
    // The ground is 0.1 thick and centred at -0.05, which puts its top at height 0, where
    // TapGround aims.
    AddPrefab(std::string(BattleInfoScene::kMapRoot) + kSecondMap,
              Node(kSecondMap).Add(PickBox({60, 0.1f, 60}, {0, -0.05f, 0})));
    UsePrefab(PathOf(PANEL_ID::BattleInfoPanel));
    UsePrefab(SceneIds::GetSceneString(Scenes::BattleInfoScene));
    EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenShowHeroInfo, CardRecorder());
    StartScreens(GetParam());
  }
  void TearDown() override {
    // The callback is built anew here. A lambda can't be compared, so the match rests on the owner
    // and the name, which must stay the same as in SetUp. It captures the fixture and must
    // therefore be gone before the fixture is.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenShowHeroInfo, CardRecorder());
    // The touches are global and would otherwise reach the next test.
    Engine::Input::SetTouches({});
    BattleScreenTest::TearDown();
  }

  // Turns each event into one line of text, so a test can compare the units, their order and their
  // number at once. An unexpected payload becomes "other" and makes that comparison fail.
  CallBackFunctionWithObject CardRecorder() {
    return CallBackFunctionWithObject::Named(&cards, "bi-cards", [this](const Payload& p) {
      if (const auto* hero = p.As<Engine::Ref<HeroVo>>())
        cards.push_back("hero " + std::to_string((*hero)->templateId));
      else if (const auto* enemy = p.As<std::shared_ptr<const EnemyBuZhenVo>>())
        cards.push_back("enemy " + std::to_string((*enemy)->enemyHeroId) + " promotion " +
                        std::to_string((*enemy)->weijie) + " skills " + std::to_string((*enemy)->jiNengLv));
      else
        cards.push_back(p.IsNone() ? "none" : "other");
    });
  }

  BattleInfoScene* OpenScene() {
    bool done = false;
    // With the synchronous loader the callback may already have run when this returns; the wait
    // below serves both modes.
    scenes->CreateAsync(Scenes::BattleInfoScene, [&](Engine::GameObject*) { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; })) << "the battle-info scene never arrived";
    RunFrames(1);  // its first frame
    return Scene();
  }
  BattleInfoScene* Scene() const { return dynamic_cast<BattleInfoScene*>(scenes->Get3DScene(Scenes::BattleInfoScene)); }

  // The model names standing on the cell (empty for none).
  std::vector<std::string> ModelsOn(int32_t x, int32_t y) const {
    // The list is also empty when the scene or the cell is missing, so a check for emptiness
    // should follow one that the scene is there.
    std::vector<std::string> names;
    BattleInfo3DCell* cell = Scene() ? Scene()->CellAt(x, y) : nullptr;
    if (cell && cell->tsHero)
      for (int i = 0; i < cell->tsHero->childCount(); ++i) names.push_back(cell->tsHero->GetChild(i)->gameObject()->name());
    return names;
  }
  // Frames until every cell that has a unit has its model handle.
  bool RunUntilLoaded() {
    // Cells without a table row are passed over. An id that names no unit therefore can't stall
    // the wait, and a grid without units counts as loaded at once.
    return RunUntil([&] {
      for (const auto& cell : Scene()->battleInfo3DCell)
        if ((cell->staticHeroVo || cell->staticEnemyShuXingVo) && !cell->assetHandle) return false;
      return true;
    });
  }

  Engine::Vector3 CellWorld(int32_t x, int32_t y, float height) const {
    return Scene()->CellAt(x, y)->transform()->TransformPoint({0, height, 0});
  }
  // A finger down and up on the screen point of a world point.
  void Tap(Engine::Vector3 world) {
    // One tap takes three frames: finger down, finger up, then no touch, so the next tap starts
    // from a clear state.
    const Engine::Vector3 p = Scene()->overlayCamera->WorldToScreenPoint(world);
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {p.x, p.y};
    t.phase = Engine::TouchPhase::Began;
    Engine::Input::SetTouches({t});
    RunFrames(1);
    t.phase = Engine::TouchPhase::Ended;
    Engine::Input::SetTouches({t});
    RunFrames(1);
    Engine::Input::SetTouches({});
    RunFrames(1);
  }
  void TapUnit(int32_t x, int32_t y) { Tap(CellWorld(x, y, 1)); }
  void TapGround(int32_t x, int32_t y) { Tap(CellWorld(x, y, 0)); }

  std::vector<std::string> cards;
};

// The suite runs twice; the parameter goes straight to StartScreens.
INSTANTIATE_TEST_SUITE_P(Loads, BattleInfoSceneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(BattleInfoSceneTest, CellsStandOnTheGridAtTheirNamedPositions) {
  ASSERT_TRUE(OpenScene());
  // 5 columns × 8 rows.
  ASSERT_EQ(Scene()->battleInfo3DCell.size(), 40u);
  struct Case {
    int32_t x, y;
    Engine::Vector3 at;  // 2.5x − 5, 0, 2.5y − 10
  };
  // The two corners and one cell between them. For (2, 1): 2.5 × 2 − 5 = 0 and 2.5 × 1 − 10 =
  // −7.5.
  for (const Case& c : {Case{0, 0, {-5, 0, -10}}, Case{2, 1, {0, 0, -7.5f}}, Case{4, 7, {5, 0, 7.5f}}}) {
    BattleInfo3DCell* cell = Scene()->CellAt(c.x, c.y);
    ASSERT_NE(cell, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(cell->pos, (BattleInfo3DCell::Pos{c.x, c.y}));
    EXPECT_EQ(cell->transform()->localPosition(), c.at);
    EXPECT_NE(cell->tsHero.Get(), nullptr);
  }
}

// A single cell needs neither the scene nor a loading mode, so this runs on the plain screen
// fixture and only once.
class BattleInfoCellTest : public ScreenTest {};

TEST_F(BattleInfoCellTest, ACellNamedOffTheGridKeepsItsAuthoredPlace) {
  // Each name breaks the pattern in its own way: no row, a column that is not a number, a column
  // past 4, a row past 7, another prefix, and a third number.
  for (const char* name : {"BuZhen3DCell2", "BuZhen3DCella,1", "BuZhen3DCell5,0", "BuZhen3DCell1,8", "Cell2,1",
                           "BuZhen3DCell2,1,3"}) {
    SCOPED_TRACE(name);
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetLocalPosition({1, 2, 3});
    BattleInfo3DCell* cell = go->AddComponent<BattleInfo3DCell>();
    // Set to a valid position that the name doesn't give, so that a cell changed by the failed
    // parse would show.
    cell->pos = {3, 3};
    cell->InitPos();
    EXPECT_EQ(cell->pos, (BattleInfo3DCell::Pos{3, 3}));
    EXPECT_EQ(go->transform()->localPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(log->Contains(std::string("\"") + name + "\" names no grid position"));
    Engine::Object::Destroy(go);
  }
}

TEST_P(BattleInfoSceneTest, TheRecordStandsOnItsPositionsAndTheLineUpOnItsCells) {
  ASSERT_TRUE(OpenScene());
  // Positions count along rows of five: 7 is 7 % 5 = 2 and 7 / 5 = 1, so cell (2, 1), and 0 is
  // cell (0, 0).
  const BattleInfoVo record = Record({7, 0}, {kHeroTemplate, kHeroTemplate});
  const StaticBattleEnemyVo lineUp = LineUp(kFirstMap, {{1, 6}, {4, 4}});
  Scene()->Create(&record, &lineUp);
  ASSERT_TRUE(RunUntilLoaded());
  // Position 7 is column 2, row 1.
  EXPECT_EQ(ModelsOn(2, 1), std::vector<std::string>{kHeroModel});
  EXPECT_EQ(Scene()->CellAt(2, 1)->heroId, kHeroTemplate);
  EXPECT_EQ(ModelsOn(0, 0), std::vector<std::string>{kHeroModel});
  EXPECT_EQ(ModelsOn(1, 6), std::vector<std::string>{kWolfModel});
  EXPECT_EQ(ModelsOn(4, 4), std::vector<std::string>{kWolfModel});
  EXPECT_TRUE(ModelsOn(1, 1).empty());

  // The other record rebuilds the units: the cells it leaves are emptied.
  const BattleInfoVo other = Record({3}, {kHeroTemplate});
  Scene()->Create(&other, &lineUp);
  ASSERT_TRUE(RunUntilLoaded());
  // One more frame lets the removal of the old models take effect before the cells are checked.
  RunFrames(1);
  EXPECT_TRUE(ModelsOn(2, 1).empty());
  EXPECT_TRUE(ModelsOn(0, 0).empty());
  EXPECT_EQ(ModelsOn(3, 0), std::vector<std::string>{kHeroModel});
  EXPECT_EQ(ModelsOn(1, 6), std::vector<std::string>{kWolfModel});
}

TEST_P(BattleInfoSceneTest, ARecordOfBadPairsPlacesOnlyTheGoodOnes) {
  ASSERT_TRUE(OpenScene());
  // 40 and -1 are off the grid, 999 names no hero, the last position has no hero.
  const BattleInfoVo record = Record({7, 40, -1, 2, 4}, {kHeroTemplate, kHeroTemplate, kHeroTemplate, 999});
  const StaticBattleEnemyVo lineUp = LineUp(kFirstMap, {});
  Scene()->Create(&record, &lineUp);
  ASSERT_TRUE(RunUntilLoaded());
  // Counted over the whole grid, so a unit put on a wrong cell is noticed and not just one missing
  // from the right cell.
  int32_t shown = 0;
  for (const auto& cell : Scene()->battleInfo3DCell) shown += cell->tsHero->childCount();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ModelsOn(2, 1), std::vector<std::string>{kHeroModel});
  EXPECT_TRUE(log->Contains("5 positions and 4 heroes"));
  EXPECT_TRUE(log->Contains("at position 40 is off the grid"));
  EXPECT_TRUE(log->Contains("at position -1 is off the grid"));
  EXPECT_TRUE(log->Contains("no hero template 999"));
  // Position 2 is cell (2, 0). The unknown hero 999 must leave the cell without a row, as if
  // nothing had been placed.
  EXPECT_FALSE(Scene()->CellAt(2, 0)->staticHeroVo);
}

TEST_P(BattleInfoSceneTest, TheSameMapKeepsItsObjectAndAnotherReplacesItAndReleasesItsHandle) {
  ASSERT_TRUE(OpenScene());
  const BattleInfoVo record = Record({7}, {kHeroTemplate});
  const StaticBattleEnemyVo first = LineUp(kFirstMap, {{1, 6}});
  Scene()->Create(&record, &first);
  ASSERT_TRUE(RunUntil([&] { return Scene()->mapHandle != nullptr; }));
  ASSERT_EQ(Scene()->tsMap->childCount(), 1);
  // The reference reads null once the object is destroyed, which the check after the map change
  // relies on.
  Engine::Ref<Engine::GameObject> firstMap = Scene()->tsMap->GetChild(0)->gameObject();
  // The test holds the handle itself, so it can still ask whether it is valid after the scene has
  // let go of it.
  const Assets::AssetHandlePtr firstHandle = Scene()->mapHandle;
  EXPECT_EQ(firstMap->transform()->localPosition(), Engine::Vector3::zero());

  const StaticBattleEnemyVo sameMap = LineUp(kFirstMap, {{3, 7}});
  Scene()->Create(&record, &sameMap);
  // Enough frames for a needless reload to show itself by a second child or another handle.
  RunFrames(3);
  ASSERT_EQ(Scene()->tsMap->childCount(), 1);
  EXPECT_EQ(Scene()->tsMap->GetChild(0)->gameObject(), firstMap.Get());
  EXPECT_EQ(Scene()->mapHandle, firstHandle);
  EXPECT_TRUE(firstHandle->IsValid());

  const StaticBattleEnemyVo otherMap = LineUp(kSecondMap, {{3, 7}});
  Scene()->Create(&record, &otherMap);
  // Waits for a different handle, since the old one may stay in place until the new map has
  // arrived.
  ASSERT_TRUE(RunUntil([&] { return Scene()->mapHandle && Scene()->mapHandle != firstHandle; }));
  RunFrames(1);
  EXPECT_FALSE(firstMap.Get()) << "the old map object goes";
  EXPECT_FALSE(firstHandle->IsValid()) << "the old map's handle is released";
  ASSERT_EQ(Scene()->tsMap->childCount(), 1);
  EXPECT_EQ(Scene()->tsMap->GetChild(0)->gameObject()->name(), kSecondMap);
  EXPECT_EQ(Scene()->lastMapName, kSecondMap);

  const Assets::AssetHandlePtr secondHandle = Scene()->mapHandle;
  scenes->Destroy(Scenes::BattleInfoScene);
  RunFrames(2);
  EXPECT_FALSE(secondHandle->IsValid()) << "the map's handle goes with the scene";
}

TEST_P(BattleInfoSceneTest, MapsAndModelsAskedForBeforeTheLastAreDropped) {
  ASSERT_TRUE(OpenScene());
  const BattleInfoVo record = Record({7}, {kHeroTemplate});
  const StaticBattleEnemyVo first = LineUp(kFirstMap, {});
  const StaticBattleEnemyVo second = LineUp(kSecondMap, {});
  Scene()->Create(&record, &first);
  // Asked for right after the first, so with the asynchronous loader the first map is still on its
  // way and must be discarded when it comes.
  Scene()->Create(&record, &second);
  BattleInfo3DCell* cell = Scene()->CellAt(2, 1);
  // The cell is given an enemy and emptied before its hero may have come.
  Scene()->CellAt(0, 0)->InitCell(kHeroTemplate);
  Scene()->CellAt(0, 0)->Clear();
  // This cell was given a hero by Create. The later request wins, whichever model arrives first.
  cell->InitEnemy(kWolf);
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(RunUntil([&] { return Scene()->mapHandle != nullptr; }));
  // Extra frames for late arrivals: a stale model or map would be attached now and break the
  // counts below.
  RunFrames(3);
  EXPECT_EQ(ModelsOn(2, 1), std::vector<std::string>{kWolfModel});
  EXPECT_TRUE(ModelsOn(0, 0).empty());
  EXPECT_FALSE(Scene()->CellAt(0, 0)->assetHandle);
  ASSERT_EQ(Scene()->tsMap->childCount(), 1);
  EXPECT_EQ(Scene()->tsMap->GetChild(0)->gameObject()->name(), kSecondMap);

  // A model on its way when the scene goes is released on arrival, not attached anywhere.
  cell->InitCell(kHeroTemplate);
  // Destroyed with no frame in between, so in the asynchronous mode the model arrives for a cell
  // that no longer exists. The cell pointer must not be used from here on.
  scenes->Destroy(Scenes::BattleInfoScene);
  RunFrames(5);
  EXPECT_EQ(Scene(), nullptr);
}

TEST_P(BattleInfoSceneTest, TapsRaiseTheUnitsCardAndATapOnTheMapRaisesNone) {
  ASSERT_TRUE(OpenScene());
  const BattleInfoVo record = Record({7}, {kHeroTemplate});
  // The second map is needed because it has ground to hit; the fixture's own map has no collider.
  const StaticBattleEnemyVo lineUp = LineUp(kSecondMap, {{1, 6}});
  Scene()->Create(&record, &lineUp);
  ASSERT_TRUE(RunUntilLoaded());
  // The units being loaded says nothing about the map, and the ground tap needs its collider.
  ASSERT_TRUE(RunUntil([&] { return Scene()->mapHandle != nullptr; }));
  TapUnit(2, 1);
  TapUnit(1, 6);
  // No unit stands on (4, 3), so the tap goes through to the ground.
  TapGround(4, 3);
  // Three taps, three events, in this order. The enemy's card says 1 and 1 although the line-up
  // holds 9 and 7.
  const std::vector<std::string> expected = {"hero " + std::to_string(kHeroTemplate),
                                             "enemy " + std::to_string(kWolf) + " promotion 1 skills 1", "none"};
  EXPECT_EQ(cards, expected);
}

TEST_P(BattleInfoSceneTest, OpenedThroughTheRecordScreenTheDrawerFollowsTheTaps) {
  UiObject shown = Open(PANEL_ID::BattleInfoPanel);
  BattleInfoPanel* panel = shown.get() ? shown.get()->GetComponent<BattleInfoPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  const BattleInfoVo record = Record({7}, {kHeroTemplate});
  const StaticBattleEnemyVo lineUp = LineUp(kSecondMap, {{1, 6}});
  panel->Create(&record, &lineUp);
  // Here the panel brings up the scene itself, so even the scene may be missing at first and is
  // tested before its members.
  ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->battleInfoVo && Scene()->mapHandle; }));
  ASSERT_TRUE(RunUntilLoaded());
  BuZhenHeroInfo* drawer = panel->buZhenHeroInfo.Get();
  ASSERT_NE(drawer, nullptr);

  TapUnit(2, 1);
  EXPECT_TRUE(drawer->blOpen);
  ASSERT_TRUE(drawer->heroVo);
  EXPECT_EQ(drawer->heroVo->templateId, kHeroTemplate);

  // Tapping another unit while the drawer is open swaps its content and keeps it open. The hero
  // must be cleared, or the drawer would hold two units at once.
  TapUnit(1, 6);
  EXPECT_TRUE(drawer->blOpen);
  EXPECT_FALSE(drawer->heroVo);
  ASSERT_TRUE(drawer->enemyBuZhenVo.has_value());
  EXPECT_EQ(drawer->enemyBuZhenVo->enemyHeroId, kWolf);
  EXPECT_EQ(drawer->enemyBuZhenVo->weijie, 1);
  EXPECT_EQ(drawer->enemyBuZhenVo->jiNengLv, 1);

  TapGround(4, 3);
  EXPECT_FALSE(drawer->blOpen);
}

}  // namespace
}  // namespace Veyrun::Testing
