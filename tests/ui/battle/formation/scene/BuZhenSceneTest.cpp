/*
 * Drives a battle formation scene through its public calls and checks what its own and enemy cells
 * then hold. The usual path is to open the scene, fill cells from a formation, a line-up or an
 * opponent, run frames until the models have arrived, and look at units, children and events. Much
 * of it is about asset handles: who holds each one, when it passes to the caller, and that the
 * count for a path falls to zero once scene and caller have let go. Tests on the load fixture run
 * with both a synchronous and an asynchronous loader, because the order of arrival decides which
 * handles a cell keeps.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IQualityConfig.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "ui/battle/formation/scene/BuZhenSceneFixture.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun::Testing {
namespace {

// The opponent's formation as far as `poses` reaches; its heroes 11 and 12.
std::shared_ptr<PVPRoleVo> Opponent(std::vector<int32_t> poses) {
  // The hero list holds 11 and then 12 whatever `poses` names, so tests can compare a cell's hero
  // with heros[0] or heros[1].
  auto opponent = std::make_shared<PVPRoleVo>();
  opponent->poses = std::move(poses);
  for (int32_t index : {11, 12}) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = index;
    hero->templateId = BuZhenSceneTest::kHeroTemplate;
    hero->camp = 1;
    opponent->heros.push_back(hero);
  }
  return opponent;
}

TEST_F(BuZhenSceneTest, CellsStandOnTheGridAtTheirNamedPositions) {
  ASSERT_TRUE(OpenScene());
  ASSERT_EQ(scene->buZhen3DCells.size(), 20u);
  ASSERT_EQ(scene->enemy3DCells.size(), 20u);
  struct Case {
    int32_t x, y;
    Engine::Vector3 at;  // 2.5x − 5, 0, 2.5y − 10
  };
  // The samples take corners and both sides of the border between own rows 0–3 and enemy rows 4–7.
  // For (2,3): 2.5·2 − 5 = 0 and 2.5·3 − 10 = −2.5.
  for (const Case& c : {Case{0, 0, {-5, 0, -10}}, Case{4, 0, {5, 0, -10}}, Case{2, 3, {0, 0, -2.5f}},
                        Case{1, 4, {-2.5f, 0, 0}}, Case{4, 7, {5, 0, 7.5f}}}) {
    BuZhen3DCell* cell = c.y < 4 ? Own(c.x, c.y) : Enemy(c.x, c.y);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject()->name(), "BuZhen3DCell" + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(cell->pos, (BuZhen3DCell::Pos{c.x, c.y}));
    EXPECT_EQ(cell->transform()->localPosition(), c.at) << c.x << "," << c.y;
    EXPECT_EQ(cell->initPos, c.at);
    EXPECT_EQ(cell->blEnemy, c.y >= 4);
    EXPECT_EQ(cell->planeCollider->gameObject()->layer(), Engine::LayerMask::NameToLayer("3DObject_1"));
  }
  EXPECT_EQ(scene->planeCollider->gameObject()->layer(), BuZhenScene::ObjectLayer());
  EXPECT_TRUE(scene->AllModelsLoaded());
}

TEST_F(BuZhenSceneTest, OpponentFormationIsTurnedByHalfATurn) {
  ASSERT_TRUE(OpenScene());
  // An entry's index is 5y + x in the opponent's own view, and the turn takes (x,y) to (4 − x, 7 −
  // y). Index 19 is 5·3 + 4, so (4,3), which lands on (0,4).
  std::vector<int32_t> poses(20, 0);
  poses[0] = 11;   // its cell (0,0) → enemy cell (4,7)
  poses[19] = 12;  // its cell (4,3) → enemy cell (0,4)
  const std::shared_ptr<PVPRoleVo> opponent = Opponent(std::move(poses));
  scene->InitBattlePVP(2, opponent);
  EXPECT_EQ(Enemy(4, 7)->heroVo, opponent->heros[0]);
  EXPECT_EQ(Enemy(0, 4)->heroVo, opponent->heros[1]);
  EXPECT_EQ(Enemy(0, 4)->heroIndex, 12);
  int32_t shown = 0;
  for (const auto& cell : scene->enemy3DCells) shown += cell->HoldsUnit() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  // The models are still on their way here, so the checks on children have to wait for
  // RunUntilLoaded.
  EXPECT_FALSE(scene->AllModelsLoaded());
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Enemy(4, 7)->tsHero->childCount(), 1);
  EXPECT_EQ(Enemy(4, 7)->tsHero->GetChild(0)->gameObject()->name(), kHeroModel);
  for (const auto& cell : scene->buZhen3DCells) EXPECT_EQ(cell->battleType, 2);

  // An entry of 0 empties the cell and keeps its last index.
  Enemy(4, 7)->InitPVP(0, opponent->heros);
  EXPECT_FALSE(Enemy(4, 7)->HoldsUnit());
  // The index of an emptied cell can therefore be stale; HoldsUnit, not heroIndex, tells whether a
  // cell is occupied.
  EXPECT_EQ(Enemy(4, 7)->heroIndex, 11);
}

TEST_P(BuZhenSceneLoadTest, MapWithTheSamePathLoadsNothingAndItsHandleIsHandedOverOnce) {
  ASSERT_TRUE(OpenScene());
  Engine::GameObject* first = nullptr;
  // A flag apart from the pointer, since a callback may also deliver a null map; waiting on the
  // pointer alone could not tell that from no answer.
  bool arrived = false;
  scene->InitMap(kMapPath, [&](Engine::GameObject* map) {
    arrived = true;
    first = map;
  });
  ASSERT_TRUE(RunUntil([&] { return arrived; }));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), scene->mapTrans.Get());

  Engine::GameObject* again = nullptr;
  bool atOnce = false;
  // No frame runs between this call and the check of `atOnce`, so the flag can be set only if the
  // callback ran inside InitMap, with either loader.
  scene->InitMap(kMapPath, [&](Engine::GameObject* map) {
    atOnce = true;
    again = map;
  });
  EXPECT_TRUE(atOnce) << "the held map is given back within the call";
  EXPECT_EQ(again, first);
  // Gives a second load, had one been started, time to attach its map before the children are
  // counted.
  RunFrames(3);
  EXPECT_EQ(scene->mapTrans->childCount(), 1);

  // Taking the handle moves the duty to release it to the caller. The scene answers with nothing
  // from then on, and the count stays at 1 past the scene's end until Release below.
  Assets::AssetHandlePtr handle = scene->GetMapHandle();
  ASSERT_TRUE(handle);
  EXPECT_FALSE(scene->GetMapHandle());
  scenes->Destroy(Scenes::BuZhenScene);
  RunFrames(2);
  EXPECT_TRUE(handle->IsValid()) << "the caller took the map's handle; the scene must not release it";
  EXPECT_EQ(HandlesOf(kMapPath), 1);
  handle->Release();
  EXPECT_EQ(HandlesOf(kMapPath), 0);
}

// Besides the models the scene and cells hold a map, a placed effect and a target line: after
// the scene went only the handles taken for the battle are held.
TEST_P(BuZhenSceneLoadTest, TakenModelHandlesOutliveTheSceneAndTheOthersAreReleased) {
  constexpr const char* kEffect = "Effects/3DEft/BuZhenScene/Fx_shangzhenOrange";  // the fixture hero's grade
  AddPrefab(kEffect, Prefab::Node("Fx_shangzhenOrange"));
  UseFormation(2);
  ASSERT_TRUE(OpenScene());
  scene->InitBattle(1, Wolves({{2, 6}}), nullptr);
  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0), BuZhenPosVo(2, 3, 1)});
  if (asyncLoads) {
    EXPECT_FALSE(Own(0, 0)->modelLoadFinish);
    EXPECT_FALSE(Own(0, 0)->GetFinalHandle()) << "no handle before the model arrives";
  }
  ASSERT_TRUE(RunUntilLoaded());
  // Held on to so that its validity can still be asked once the cell is gone.
  const Assets::AssetHandlePtr earlier = Own(0, 0)->finalHandle;
  ASSERT_TRUE(earlier);
  // Shown again: a second model load; the first one's handle stays with the cell.
  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0), BuZhenPosVo(2, 3, 1)});
  ASSERT_TRUE(RunUntilLoaded());
  // Each finished load adds a handle to this list. GetHeroHandle later takes just the latest one
  // out, which is why the size drops from 2 to 1 below.
  EXPECT_EQ(Own(0, 0)->heroHandles.size(), 2u);
  bool mapArrived = false;
  scene->InitMap(kMapPath, [&](Engine::GameObject*) { mapArrived = true; });
  Own(0, 0)->PlayUpEft();
  scene->ShowTargetLine(Own(0, 0));
  // Map, effect and target line arrive independently of each other, and the counts that follow
  // need all three.
  ASSERT_TRUE(RunUntil([&] {
    return mapArrived && Own(0, 0)->tsEft->childCount() == 1 &&
           scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>() != nullptr;
  }));
  // Establishes that each asset really is held once, so that the zeros after the scene's end mean
  // released and not never loaded.
  EXPECT_EQ(HandlesOf(kMapPath), 1);
  EXPECT_EQ(HandlesOf(kEffect), 1);
  EXPECT_EQ(HandlesOf(BuZhenTargetLine::kPrefabPath), 1);
  ASSERT_EQ(Own(0, 0)->assetHandles.size(), 1u);
  const Assets::AssetHandlePtr effect = Own(0, 0)->assetHandles[0];

  EXPECT_FALSE(Own(1, 1)->GetFinalHandle()) << "an empty cell has no model handle";
  // One handle per occupied cell, own cells first. Cell (0,0) has loaded twice but gives only its
  // last handle, hence three in all.
  std::vector<Assets::AssetHandlePtr> taken = scene->GetHeroHandle();
  ASSERT_EQ(taken.size(), 3u) << "two heroes, then the wolf";
  EXPECT_EQ(Own(0, 0)->heroHandles.size(), 1u);
  EXPECT_TRUE(scene->GetHeroHandle().empty()) << "each handle is handed over once";

  scenes->Destroy(Scenes::BuZhenScene);
  RunFrames(2);
  for (const auto& handle : taken) EXPECT_TRUE(handle->IsValid());
  EXPECT_FALSE(earlier->IsValid()) << "the handle the cell kept is released with it";
  EXPECT_FALSE(effect->IsValid());
  const std::string heroModel = std::string("Model/ZhanDouHeros/") + kHeroModel;
  const std::string wolfModel = std::string("Model/ZhanDouHeros/") + kWolfModel;
  // Both heroes share this model path, so the two taken handles are counted together; the handle
  // that cell (0,0) kept no longer adds to the count.
  EXPECT_EQ(HandlesOf(heroModel), 2);
  EXPECT_EQ(HandlesOf(wolfModel), 1);
  EXPECT_EQ(HandlesOf(kMapPath), 0);
  EXPECT_EQ(HandlesOf(kEffect), 0);
  EXPECT_EQ(HandlesOf(BuZhenTargetLine::kPrefabPath), 0);
  // The taken handles belong to the test now, and nothing else would bring these counts down to
  // zero.
  for (const auto& handle : taken) handle->Release();
  EXPECT_EQ(HandlesOf(heroModel), 0);
  EXPECT_EQ(HandlesOf(wolfModel), 0);
}

TEST_P(BuZhenSceneLoadTest, ModelsArriveWithTheirCollidersAndShadowAndAreDetachedByCell) {
  UseFormation(1);
  ASSERT_TRUE(OpenScene());
  scene->UpdateAllCell({BuZhenPosVo(1, 2, 1)});
  scene->InitBattle(1, Wolves({{1, 6}}), nullptr);
  // A synchronous loader has finished by the time UpdateAllCell and InitBattle return, an
  // asynchronous one has not; one expression covers both runs.
  EXPECT_EQ(Own(2, 1)->modelLoadFinish, !asyncLoads);
  EXPECT_EQ(scene->AllModelsLoaded(), !asyncLoads);
  ASSERT_TRUE(RunUntilLoaded());
  BuZhen3DCell* own = Own(2, 1);
  EXPECT_EQ(own->heroVo, OwnedHero(1));
  ASSERT_EQ(own->bodyCollider.size(), 1u);
  // A cell answers to the collider of its model as well as to that of its ground plane, but not to
  // another cell's plane.
  EXPECT_TRUE(own->CheckCollider(own->bodyCollider[0].Get()));
  EXPECT_TRUE(own->CheckCollider(own->planeCollider.Get()));
  EXPECT_FALSE(own->CheckCollider(Own(0, 0)->planeCollider.Get()));
  // The shadow plane is switched on with a unit; the empty cell (0,0) keeps its own switched off.
  EXPECT_TRUE(own->shadowPlane->gameObject()->activeSelf());
  EXPECT_EQ(own->shadowPlane->transform()->localScale(), (Engine::Vector3{2, 2, 2}));
  EXPECT_FALSE(Own(0, 0)->shadowPlane->gameObject()->activeSelf());
  EXPECT_EQ(Enemy(1, 6)->tsHero->GetChild(0)->gameObject()->name(), kWolfModel);

  // Each model comes paired with its cell position and is moved from the cell to the transform of
  // `scenes`. Enemy cells report the shared grid's coordinates, so the wolf is at (1,6) and not in
  // a row counted from 0.
  const BuZhenScene::ModelsByCell mine = scene->RestoreMyModel();
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].first, (std::array<int32_t, 2>{2, 1}));
  EXPECT_EQ(mine[0].second->transform()->parent(), scenes->transform());
  const BuZhenScene::ModelsByCell theirs = scene->RestoreEnemyModel();
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0].first, (std::array<int32_t, 2>{1, 6}));
  EXPECT_EQ(own->tsHero->childCount(), 0);
  EXPECT_TRUE(scene->RestoreMyModel().empty()) << "a cell whose model is gone is passed over";
  // The detached models no longer hang below their cells, so whoever took them has to destroy
  // them.
  for (const auto& [cell, model] : mine) Engine::Object::Destroy(model);
  for (const auto& [cell, model] : theirs) Engine::Object::Destroy(model);
}

TEST_F(BuZhenSceneTest, ClearingTheModelsKeepsAFixedAllyAndTheHeroListLeavesItOut) {
  UseFormation(2);
  ASSERT_TRUE(OpenScene());
  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0), BuZhenPosVo(2, 4, 0)});
  scene->InitBattle(1, Wolves({{2, 7}}), nullptr);
  // The ally comes from a table line-up, like an enemy, but stands on one of the player's cells.
  // It is thus known by enemyBuZhenVo, with blEnemy false and no heroVo, and having no heroVo
  // keeps it out of the hero list.
  scene->InitAlly(Wolves({{1, 0}}, 9));
  EXPECT_EQ(models->buZhenModel->allyVo->tempLateId, 9);
  BuZhen3DCell* ally = Own(1, 0);
  ASSERT_TRUE(ally->enemyBuZhenVo);
  EXPECT_FALSE(ally->blEnemy);
  EXPECT_FALSE(ally->heroVo);
  EXPECT_EQ(scene->RestoreForOurHeroList(), (BuZhenScene::HeroList{OwnedHero(1), OwnedHero(2)}));

  scene->HandleClearAllModel();
  EXPECT_FALSE(Own(0, 0)->HoldsUnit());
  EXPECT_FALSE(Own(4, 0)->HoldsUnit());
  EXPECT_TRUE(ally->HoldsUnit()) << "a fixed ally stays";
  EXPECT_FALSE(Enemy(2, 7)->HoldsUnit());
  EXPECT_TRUE(scene->RestoreForOurHeroList().empty());
  // Clearing shows the ally anew, so its model has to be waited for again before the child is
  // counted.
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(ally->tsHero->childCount(), 1) << "the ally is shown again";
}

// A cell shown again before its model arrived keeps only the model it asked for last; one shown
// again after its model arrived keeps that model's handle until it goes.
TEST_P(BuZhenSceneLoadTest, AModelThatArrivesAfterTheCellWasShownAgainIsDropped) {
  UseFormation(2);
  ASSERT_TRUE(OpenScene());
  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0)});
  // No frame passes between the two calls. With the asynchronous loader hero 1's model is still
  // pending when hero 2 replaces it; with the synchronous one it has already arrived.
  scene->UpdateAllCell({BuZhenPosVo(2, 0, 0)});
  ASSERT_TRUE(RunUntilLoaded());
  RunFrames(2);
  EXPECT_EQ(Own(0, 0)->heroVo, OwnedHero(2));
  EXPECT_EQ(Own(0, 0)->tsHero->childCount(), 1);
  // Asynchronous: the late first model is dropped with its handle, leaving 1. Synchronous: both
  // loads finished in turn, leaving 2.
  EXPECT_EQ(Own(0, 0)->heroHandles.size(), asyncLoads ? 1u : 2u);
  EXPECT_EQ(Own(0, 0)->bodyCollider.size(), 1u);
  scenes->Destroy(Scenes::BuZhenScene);
  RunFrames(2);
  EXPECT_EQ(HandlesOf(std::string("Model/ZhanDouHeros/") + kHeroModel), 0) << "the dropped model's handle too";
}

// A model asked for before its cell was emptied or destroyed is released when it comes; one
// that came before stays the cell's until the cell goes.
TEST_P(BuZhenSceneLoadTest, AModelThatArrivesAfterItsCellWasEmptiedOrDestroyedIsReleased) {
  const std::string heroModel = std::string("Model/ZhanDouHeros/") + kHeroModel;
  UseFormation(1);
  ASSERT_TRUE(OpenScene());
  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0)});
  scene->UpdateAllCell({});
  ASSERT_TRUE(RunUntilLoaded());
  // Extra frames let a late model turn up, so that a child count of 0 means it was turned away and
  // not that it is still to come.
  RunFrames(2);
  EXPECT_EQ(Own(0, 0)->tsHero->childCount(), 0);
  EXPECT_FALSE(Own(0, 0)->GetFinalHandle());
  // Synchronous: the model came before the cell was emptied, so the cell still holds its handle,
  // though GetFinalHandle no longer offers it. Asynchronous: the model came too late and its
  // handle was released at once.
  EXPECT_EQ(HandlesOf(heroModel), asyncLoads ? 0 : 1);

  scene->UpdateAllCell({BuZhenPosVo(1, 0, 0)});
  // Destroyed within the same frame as the request, so an asynchronous load outlives the cell that
  // asked for it.
  Engine::Object::DestroyImmediate(Own(0, 0)->gameObject());
  RunFrames(5);
  EXPECT_EQ(HandlesOf(heroModel), 0);
  EXPECT_FALSE(Engine::GameObject::Find(kHeroModel)) << "no model is left behind";
}

// A missing map still calls back, with nothing, and is asked for again next time.
TEST_F(BuZhenSceneTest, AMissingMapCallsBackWithNothingAndIsLoadedAgainLater) {
  ASSERT_TRUE(OpenScene());
  int calls = 0;
  // A non-null marker that is not dereferenced; only a callback that really passes null can make
  // the check below hold.
  Engine::GameObject* got = reinterpret_cast<Engine::GameObject*>(1);
  scene->InitMap("Model/BattleMap/none", [&](Engine::GameObject* map) {
    ++calls;
    got = map;
  });
  ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
  EXPECT_EQ(got, nullptr);
  EXPECT_FALSE(scene->GetMapHandle());
  scene->InitMap("Model/BattleMap/none", [&](Engine::GameObject*) { ++calls; });
  // Without a frame in between, an answer given within the call would already have raised the
  // count to 2, as it does for a map that is held.
  EXPECT_EQ(calls, 1) << "not answered from memory: it loads again";
  ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
}

// Returns whatever level the test last wrote to `quality`, so a single registered object can serve
// all cases.
class FixedShadowQuality : public IQualityConfig {
 public:
  void InitConfig() override {}
  int shadowQuality() const override { return quality; }
  int quality = 0;
};

// Below 3 the renderer casts no shadows and the models stand on blobs; from 3 it is the other
// way round.
TEST_F(BuZhenSceneTest, ShadowQualityChoosesBetweenBlobsAndRealShadows) {
  struct Case {
    int quality;
    bool blob;
    bool cameraShadows;
  };
  UseFormation(1);
  // Outlives every case; the fixture puts the stand-in back.
  static FixedShadowQuality quality;
  QualityConfigSeam::Set(&quality);
  // 2 and 3 lie on either side of the threshold; 0 is the low end.
  for (const Case& c : {Case{0, true, false}, Case{2, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(c.quality);
    // Has to be set before the scene opens, because the camera's shadow flag is checked straight
    // after opening.
    quality.quality = c.quality;
    ASSERT_TRUE(OpenScene());
    EXPECT_EQ(scene->overlayCamera->renderShadows, c.cameraShadows);
    scene->UpdateAllCell({BuZhenPosVo(1, 0, 0)});
    ASSERT_TRUE(RunUntilLoaded());
    // The plane itself is active at every level with a unit on the cell; the level switches just
    // the blob object beneath it.
    EXPECT_TRUE(Own(0, 0)->shadowPlane->gameObject()->activeSelf());
    EXPECT_EQ(Own(0, 0)->shadowPlane->shadowObj->activeSelf(), c.blob);
    // Each case needs a freshly opened scene, and the frames let the old one go first.
    scenes->Destroy(Scenes::BuZhenScene);
    RunFrames(2);
  }
  // A failed ASSERT in the loop returns before this line; the pointer left registered is then
  // still valid because the object is static.
  QualityConfigSeam::Set(nullptr);
}

TEST_F(BuZhenSceneTest, AddCellRedrawsOneCellAndTheHpCellsReportEachChange) {
  UseFormation(1);
  ASSERT_TRUE(OpenScene());
  scene->InitBattle(17, Wolves({{0, 7}}), nullptr);
  std::vector<BuZhen3DCell*> reported;
  const auto recorder = CallBackFunctionWithObject::Named(nullptr, "bz-hp", [&](const Payload& p) {
    if (auto* cell = p.As<Engine::Ref<BuZhen3DCell>>()) reported.push_back(cell->Get());
  });
  // Registered after InitBattle, so the list holds just what the AddCell calls report. The
  // recorder captures `reported` by reference and must be removed before that goes out of scope;
  // the same object is passed to both calls.
  EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenHPUpdate, recorder);
  scene->AddCell(3, 1, 1);
  // An index of −1 empties the cell and is stored as its heroIndex, unlike a PVP entry of 0, which
  // leaves the old index. Filling and emptying each send one report, hence Own(3, 1) twice.
  scene->AddCell(3, 1, -1);
  scene->AddCell(9, 9, 1);  // no such cell: nothing
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenHPUpdate, recorder);
  EXPECT_EQ(reported, (std::vector<BuZhen3DCell*>{Own(3, 1), Own(3, 1)}));
  EXPECT_EQ(Own(3, 1)->heroIndex, -1);
  EXPECT_FALSE(Own(3, 1)->HoldsUnit());
  EXPECT_TRUE(Enemy(0, 7)->HoldsUnit());
}

// Only its first row of three: indices 0–2 stand on the enemy cells (4,7), (3,7), (2,7); the
// indices of every other enemy cell lie past the list.
TEST_F(BuZhenSceneTest, AnOpponentIndexPastTheFormationLeavesTheCellEmpty) {
  ASSERT_TRUE(OpenScene());
  // Entry 0 in the middle leaves (3,7) empty although its index is inside the list. For the far
  // corner (0,4) the index is 5·(7 − 4) + (4 − 0) = 19, well past the three entries.
  const std::shared_ptr<PVPRoleVo> opponent = Opponent({11, 0, 12});
  scene->InitBattlePVP(2, opponent);
  EXPECT_EQ(Enemy(4, 7)->heroVo, opponent->heros[0]);
  EXPECT_EQ(Enemy(2, 7)->heroVo, opponent->heros[1]);
  for (const auto& cell : scene->enemy3DCells) {
    if (cell.Get() != Enemy(4, 7) && cell.Get() != Enemy(2, 7)) {
      EXPECT_FALSE(cell->HoldsUnit()) << cell->pos[0] << "," << cell->pos[1];
    }
  }
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Enemy(0, 4)->tsHero->childCount(), 0);
}

// A set-up given nothing keeps the battle the scene was set up for.
TEST_F(BuZhenSceneTest, NoLineUpOpponentOrAllyChangesNothing) {
  UseFormation(1);
  ASSERT_TRUE(OpenScene());
  scene->InitBattle(1, Wolves({{2, 6}}), nullptr);
  scene->InitAlly(Wolves({{1, 0}}, 9));
  // The battle types 7 and 2 differ from the 1 set before, so the final loop would show it if a
  // call had stored its type before noticing that its data was null.
  scene->InitBattle(7, nullptr, nullptr);
  scene->InitBattlePVP(2, nullptr);
  scene->InitAlly(nullptr);
  ASSERT_TRUE(models->buZhenModel->allyVo);
  EXPECT_EQ(models->buZhenModel->allyVo->tempLateId, 9);
  EXPECT_TRUE(Own(1, 0)->enemyBuZhenVo) << "the fixed ally stays";
  EXPECT_TRUE(Enemy(2, 6)->HoldsUnit());
  int32_t enemies = 0;
  for (const auto& cell : scene->enemy3DCells) enemies += cell->HoldsUnit() ? 1 : 0;
  EXPECT_EQ(enemies, 1);
  for (const auto* cells : {&scene->buZhen3DCells, &scene->enemy3DCells})
    for (const auto& cell : *cells) EXPECT_EQ(cell->battleType, 1);
}

// A table unit whose enemy has no attribute record still stands on its cell, without a model;
// as a fixed ally it has no duty for the target line.
TEST_F(BuZhenSceneTest, ATableUnitWithoutAnAttributeRecordStandsWithoutAModel) {
  constexpr int32_t kUnknown = 987654;
  ASSERT_TRUE(OpenScene());
  scene->InitBattle(1, Wolves({{1, 5}}, 5, kUnknown), nullptr);
  scene->InitAlly(Wolves({{1, 0}}, 9, kUnknown));
  // Must come to an end although no model will arrive: a unit without a model may not keep the
  // scene waiting.
  ASSERT_TRUE(RunUntilLoaded());
  RunFrames(2);
  for (BuZhen3DCell* cell : {Enemy(1, 5), Own(1, 0)}) {
    SCOPED_TRACE(cell->gameObject()->name());
    EXPECT_TRUE(cell->HoldsUnit());
    EXPECT_EQ(cell->tsHero->childCount(), 0);
    // The two queries answer differently for such a unit: GetDuty falls back to 1, while
    // GetThisPosHeroDuty gives −1 for none.
    EXPECT_EQ(cell->GetDuty(), 1);
    EXPECT_EQ(cell->GetThisPosHeroDuty(), -1);
  }
}

// An index that names no hero of the cell's hero source, the player's or a lent list.
TEST_F(BuZhenSceneTest, AnIndexNamingNoHeroEmptiesTheCellAndIsLogged) {
  UseFormation(1);
  ASSERT_TRUE(OpenScene());
  BuZhen3DCell* cell = Own(0, 0);
  for (const bool lent : {false, true}) {
    SCOPED_TRACE(lent ? "lent heroes" : "the player's heroes");
    // A null list makes the cell look among the player's heroes; otherwise it looks in the lent
    // list, which here holds hero 1 alone.
    cell->heroList = lent ? std::make_shared<const BuZhenScene::HeroList>(BuZhenScene::HeroList{OwnedHero(1)}) : nullptr;
    // The cell is filled first, so that the unknown index has a unit and a model to clear away.
    cell->InitCell(1);
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(cell->HoldsUnit());
    Engine::LogRecorder log;
    cell->InitCell(77);
    EXPECT_FALSE(cell->HoldsUnit());
    EXPECT_TRUE(log.Contains("index 77"));
    ASSERT_TRUE(RunUntilLoaded());
    RunFrames(2);
    EXPECT_EQ(cell->tsHero->childCount(), 0);
  }
}

// The generator names the two runs of each TEST_P Sync and Async, so a failure shows at once which
// order of arrival caused it.
INSTANTIATE_TEST_SUITE_P(Loader, BuZhenSceneLoadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
