// The exploration world's life cycle and map load: scene 6 opened through the 3D scene manager
// over the test package, its map text read from "MapData/" and its grid filled on its own
// thread, in both asset modes; what other layers fill is observed through the calls the
// scene makes.

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "TanSuoWorldFixture.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IQualityConfig.h"
#include "core/services/StandIns.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/time/Time.h"
#include "support/JsonInstances.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

// Journal names of a complete first load, compared whole with Steps(), so an added, dropped or
// swapped step fails the test. The two fog entries carry region numbers and follow the order
// stored in the map record, 6 before 5, not numeric order.
const std::vector<std::string> kLoadSteps = {"MapText",          "Grid",
                                             "PathFinders",      "UpdateFog 6",
                                             "UpdateFog 5",      "Clear",
                                             "Unload",           "BuZhenScene",
                                             "Avatar",           "Tiles",
                                             "Camera",           "CreateNPCs",
                                             "CreateEnemies",    "CreateResources",
                                             "CreateBuildings",  "CreateChuanSong",
                                             "CreateAnimations", "Fog",
                                             "Finish",           "Done"};

// The steps of a later load of the same scene object: the map-change sound before the end.
std::vector<std::string> LaterLoadSteps() {
  // Works on a copy, since kLoadSteps is shared by the tests. Inserting at end() - 1 puts the
  // sound between "Finish" and "Done", so "Done" stays the last entry.
  std::vector<std::string> steps = kLoadSteps;
  steps.insert(steps.end() - 1, "ChangeMapSound");
  return steps;
}

// Returns the first journal entry with this name, or nullptr when the step has not been logged
// yet, which lets tests poll it inside RunUntil. The pointer aims into scene.loadJournal, so use
// it before the journal grows or restarts.
const TanSuo3DScene::LoadStep* Step(const TanSuo3DScene& scene, const std::string& name) {
  for (const auto& step : scene.loadJournal)
    if (step.name == name) return &step;
  return nullptr;
}

// The assets the scene holds, by manifest key (their location below the package root).
std::vector<std::string> Held(const TanSuo3DScene& scene) {
  // Cutting this prefix leaves the manifest key: "Assets/PackageResources/Model/BattleMap/xuedi"
  // becomes "Model/BattleMap/xuedi". A location outside the root is kept whole, so it shows up in
  // a failed comparison instead of being lost.
  constexpr std::string_view kRoot = "Assets/PackageResources/";
  std::vector<std::string> held;
  for (const auto& handle : scene.assetHandles)
    if (handle) {
      const std::string& at = handle->Location();
      held.push_back(at.starts_with(kRoot) ? at.substr(kRoot.size()) : at);
    }
  // Sorted so that comparisons do not depend on the order in which the handles were acquired;
  // expected lists must therefore be written in sorted order too.
  std::ranges::sort(held);
  return held;
}

// The bool parameter is the asset mode handed to StartWorld. Just the full load test runs in both
// modes; the other tests use the plain fixture and StartWorld's default.
class TanSuo3DSceneLoadTest : public TanSuoWorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TanSuo3DSceneLoadTest, TheLoadRunsItsStepsInOrderWithTheirWaitsAndEndsWithTheLoadingScreenClosed) {
  RecordSounds();
  std::vector<std::string> unloads;
  // Stores the last journal name at the moment of the call, which ties the unload to a step of the
  // load. The empty string covers a call made before the scene exists or before its first step.
  VEYRUN_HOTFIX_FILL(&YooAssetManager::UnloadUnusedAssets, [&](YooAssetManager*) {
    unloads.push_back(scene && !scene->loadJournal.empty() ? scene->loadJournal.back().name : "");
  });
  std::vector<std::string> fogCalls;
  VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::ResetWalkedOpen,
                     [&](TanSuo3DFogController*) { fogCalls.push_back("ResetWalkedOpen"); });
  // The arguments are checked inside the hook because they matter at the moment of the call: the
  // fog must receive the current record and a grid whose filling has already finished, not one
  // that finishes later.
  VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::Init, [&](TanSuo3DFogController*, std::shared_ptr<TanSuoMapVo> vo,
                                                       std::shared_ptr<AStarSpace::Map> grid, TanSuo3DScene* world) {
    EXPECT_EQ(vo, model->nowMap);
    EXPECT_TRUE(grid && grid->IsLoadFinish());
    EXPECT_EQ(world, scene.Get());
    fogCalls.push_back("Init");
  });
  StartWorld(GetParam());
  // The main screen opens the loading screen before the world.
  ASSERT_NE(OpenAsync(PANEL_ID::TanSuoMapLoadingPanel), nullptr);
  // The loading screen is already open here, so its absence at the end of the load shows that it
  // was closed and not that it never appeared.
  TanSuo3DScene* world = OpenScene();
  ASSERT_NE(world, nullptr);

  // Frame by frame: the model's load is unfinished until the loading screen has gone.
  int finishedFrames = 0;
  // Stops two frames after the model reports the load finished, or after 600 frames, which is ten
  // seconds at 60 frames a second, so a stuck load fails at the assertion below instead of
  // hanging.
  for (int frame = 0; frame < 600 && finishedFrames < 2; ++frame) {
    RunFrames(1);
    if (!model->loadFinish) {
      // Guards the order of the end: "Done" must not be in the journal during a frame that still
      // leaves loadFinish false. An empty journal is allowed because the first step may not have
      // started yet.
      EXPECT_TRUE(world->loadJournal.empty() || world->loadJournal.back().name != "Done");
      continue;
    }
    // The post-increment makes these checks run on the first finished frame alone. By then "Done"
    // must be logged and the loading screen gone, with no extra frame granted for the closing.
    if (finishedFrames++ == 0) {
      EXPECT_EQ(world->loadJournal.back().name, "Done");
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel));
    }
  }
  ASSERT_TRUE(model->loadFinish) << "the load never finished";
  EXPECT_EQ(Steps(), kLoadSteps);

  // The waits between the cell kinds: seconds of game time, or one frame.
  struct Wait {
    const char* from;
    const char* to;
    double seconds;  // 0: the next frame
  };
  // Length of one frame, used as the upper slack of a timed wait. A wait can end only on a frame,
  // so 0.1 s may show as anything from 0.1 up to just under 0.1167 s.
  const double frame = 1.0 / 60.0;
  for (const Wait& w : {Wait{"CreateNPCs", "CreateEnemies", 0.1}, Wait{"CreateEnemies", "CreateResources", 0.1},
                        Wait{"CreateResources", "CreateBuildings", 0.2}, Wait{"CreateBuildings", "CreateChuanSong", 0},
                        Wait{"CreateChuanSong", "CreateAnimations", 0}, Wait{"CreateAnimations", "Fog", 0.1},
                        Wait{"Fog", "Finish", 0.1}, Wait{"Finish", "Done", 0.1}, Wait{"Unload", "BuZhenScene", 0},
                        Wait{"Camera", "CreateNPCs", 0}}) {
    const auto* a = Step(*world, w.from);
    const auto* b = Step(*world, w.to);
    ASSERT_TRUE(a && b) << w.from << " → " << w.to;
    if (w.seconds == 0) {
      // A one-frame wait is checked by frame number and must be exactly one: 0 would mean both
      // steps ran in the same frame, 2 that a frame was wasted.
      EXPECT_EQ(b->frame, a->frame + 1) << w.from << " → " << w.to;
    } else {
      // The lower bound proves that the wait happened and the upper one that no second wait
      // slipped in. The 1e-6 absorbs rounding in the time differences.
      EXPECT_GE(b->time - a->time, w.seconds - 1e-6) << w.from << " → " << w.to;
      EXPECT_LT(b->time - a->time, w.seconds + frame + 1e-6) << w.from << " → " << w.to;
    }
  }

  // The grid came from the model, filled on its worker, fog regions opened in the record's order.
  ASSERT_NE(world->map, nullptr);
  // The same object is expected, not an equal one: the scene must share the grid that the model
  // keeps under the map's id.
  EXPECT_EQ(world->map, model->loadedMapData.at(kMap));
  EXPECT_TRUE(world->map->IsLoadFinish());
  EXPECT_EQ(world->updatedFog, (std::vector<int32_t>{6, 5}));
  EXPECT_EQ(world->map->GetFogData(0, 0), 0);
  EXPECT_EQ(world->map->GetFogData(1, 1), 0);
  ASSERT_NE(world->astar, nullptr);
  ASSERT_NE(world->mesh, nullptr);
  ASSERT_NE(world->pathTool, nullptr);
  // The path tool, and the avatar checked further down, must hold the scene's own path finder, so
  // that all of them search the same grid.
  EXPECT_EQ(world->pathTool->astar, world->astar);
  EXPECT_EQ(fogCalls, (std::vector<std::string>{"ResetWalkedOpen", "Init"}));
  EXPECT_EQ(unloads, (std::vector<std::string>{"Unload"})) << "unused assets unloaded once, after the old handles went";

  // The avatar at the saved position under charactorTrans, the camera on it.
  TanSuo3DMainCharactorCell* avatar = world->mainCharactor.Get();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->transform()->parent(), world->charactorTrans.Get());
  EXPECT_EQ(avatar->transform()->localPosition(), Vector3(40, 0, 20));
  EXPECT_EQ(avatar->aStarPath, world->astar);
  EXPECT_EQ(avatar->tansuoMap.Get(), world);
  EXPECT_TRUE(avatar->showed);
  EXPECT_EQ(world->focusCell.Get(), avatar);
  ASSERT_NE(world->virtualCamera, nullptr);
  EXPECT_EQ(world->virtualCamera->driven.Get(), world->overlayCamera->transform());
  // The virtual camera's place when the load ended (later late frames store the overlay camera's).
  const Vector3 cameraAt = world->virtualCamera->transform()->localPosition();
  // Compared with a tolerance, and with the virtual camera's own transform, so the test does not
  // depend on a fixed camera position.
  EXPECT_NEAR(world->lastCameraPos.x, cameraAt.x, 1e-3);
  EXPECT_NEAR(world->lastCameraPos.y, cameraAt.y, 1e-3);
  EXPECT_NEAR(world->lastCameraPos.z, cameraAt.z, 1e-3);
  EXPECT_EQ(world->lastCameraSize, world->overlayCamera->orthographicSize);
  EXPECT_EQ(world->MainCharactorCell(), avatar);

  // The formation scene is held, not placed; environment and effect are placed and held.
  EXPECT_EQ(Held(*world), (std::vector<std::string>{"Effects/TanSuo/SceneEffect/forest", "Model/BattleMap/xuedi",
                                                    "Model/TanSuo2/Environment/forest"}));
  ASSERT_EQ(world->tsEnvironment->childCount(), 1);
  EXPECT_EQ(world->tsEnvironment->GetChild(0)->gameObject()->name(), "forest");
  ASSERT_EQ(world->eftTrans->childCount(), 1);

  // The first load plays no map-change sound and ends with the blur off.
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(world->firstInit);
  EXPECT_EQ(world->lastMapId, kMap);
  ASSERT_NE(world->volumeConfigComponent, nullptr);
  EXPECT_FALSE(world->volumeConfigComponent->checkGuassianBlur);
}

TEST_F(TanSuoWorldTest, EachCellTemplateOfTheSceneCopiesAsItsKind) {
  StartWorld();
  TanSuo3DScene* world = OpenScene();
  ASSERT_NE(world, nullptr);
  // One row per template: a pointer to the scene's member, so the table can name fields without
  // reading them, the name expected on the copy, and a check that hides the cell type behind a
  // common signature.
  struct Case {
    Engine::Ref<Engine::GameObject> TanSuo3DScene::*field;
    const char* name;
    std::function<bool(Engine::GameObject*)> isKind;
  };
  // The argument is a typed null pointer that carries a type and is never dereferenced. The cell
  // type is recovered from it, and the returned check asks an object for that component.
  auto kind = [](auto* sample) {
    using T = std::remove_pointer_t<decltype(sample)>;
    return [](Engine::GameObject* go) { return go->GetComponent<T>() != nullptr; };
  };
  const std::vector<Case> cases = {
      {&TanSuo3DScene::mainCharactorTemplate, "mainCharactorTemplate", kind((TanSuo3DMainCharactorCell*)nullptr)},
      {&TanSuo3DScene::npcTemplate, "npcTemplate", kind((TanSuo3DNPCCell*)nullptr)},
      {&TanSuo3DScene::enemyTemplate, "enemyTemplate", kind((TanSuo3DEnemyCell*)nullptr)},
      {&TanSuo3DScene::resourceTemplate, "resourceTemplate", kind((TanSuo3DResourceCell*)nullptr)},
      {&TanSuo3DScene::buildingTemplate, "buildingTemplate", kind((TanSuo3DBuildingCell*)nullptr)},
      {&TanSuo3DScene::chuansongTemplate, "chuansongTemplate", kind((TanSuo3DChuanSongCell*)nullptr)},
      {&TanSuo3DScene::animTemplate, "animTemplate", kind((TanSuo3DAnimCell*)nullptr)},
  };
  for (const Case& c : cases) {
    Engine::GameObject* original = (world->*c.field).Get();
    ASSERT_NE(original, nullptr) << c.name;
    // Belongs with the activeInHierarchy check on the copy below: the template is off where it
    // sits, yet its copy must be on as soon as it is placed under itemTrans, without this test
    // activating it.
    EXPECT_FALSE(original->activeInHierarchy()) << c.name << ": a template never runs";
    Engine::GameObject* copy = Engine::Instantiate(original, world->itemTrans.Get(), Vector3(3, 0, 4));
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_TRUE(c.isKind(copy)) << c.name;
    // The copy must carry the template's exact name, with no suffix such as Unity's "(Clone)".
    EXPECT_EQ(copy->name(), c.name);
    EXPECT_TRUE(copy->activeInHierarchy()) << c.name;
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(3, 0, 4)) << c.name;
  }
  // The one avatar is the avatar kind; the other kinds are not avatars.
  EXPECT_EQ(world->npcTemplate->GetComponent<TanSuo3DMainCharactorCell>(), nullptr);
}

// Bool() supplies false and then true, and the name generator turns them into the suffixes Sync
// and Async, so a failure tells which asset mode broke.
INSTANTIATE_TEST_SUITE_P(AssetModes, TanSuo3DSceneLoadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

// The halves are picked to tell rounding rules apart: 2.5 must give 2, where rounding half up
// gives 3, and 3.5 must give 4, where cutting off gives 3. The whole 3.0 is the control case.
TEST_F(TanSuoWorldTest, TheGroundIsTiledWithTileCountsRoundedHalfToEven) {
  // Cells of 32 × 24 on tiles of 64 × 48: w / 2 columns and h / 2 rows, so 5 → 2.5 → 2,
  // 7 → 3.5 → 4 and 6 → 3.0 → 3 in either direction.
  struct Case {
    int w, h;
    int32_t columns, rows;
  };
  const std::vector<Case> cases = {{5, 7, 2, 4}, {7, 6, 4, 3}, {6, 5, 3, 2}};
  // Map ids come from the grid width, giving 105, 107 and 106, and the text name uses the width as
  // well. A new case therefore needs a width not used by the others.
  auto id = [](const Case& c) { return 100 + c.w; };
  for (const Case& c : cases) {
    const std::string text = "tiles/" + std::to_string(c.w);
    // The pair is the tile size, while the cell size of 32 × 24 stands in the map text. The tile
    // counts follow from both: 5 cells × 32 / 64 = 2.5 columns.
    maps->datapool.push_back(Row(id(c), text, {64, 48}));
    AddAsset("MapData/" + text + ".txt", Assets::AssetKind::Text, MapText(c.w, c.h, 32, 24));
  }
  StartWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "×" + std::to_string(c.h));
    // The model needs a record for the id before the map is loaded, since neither opening the
    // scene nor the simulated response adds one in this test.
    auto vo = std::make_shared<TanSuoMapVo>();
    vo->mapId = id(c);
    model->mapVos.push_back(vo);
    model->nowMapId = id(c);
    // The first case opens the scene; the later ones send a world response for a new id, so the
    // same scene object must replace its tiles and size instead of starting from an empty state.
    if (!scene) {
      OpenScene();
    } else {
      World(id(c), 10, 10, 7);
    }
    // loadFinish alone is not enough: it can still be true from the previous case just after the
    // response. Waiting for lastMapId as well ensures that the checks read the new map.
    ASSERT_TRUE(RunUntil([&] { return model->loadFinish && scene->lastMapId == id(c); }));
    // The size comes from the rounded tile counts, not from the cells. For 5 × 7 it is 2 × 64 =
    // 128 by 4 × 48 = 192, while the cells themselves would span 160 by 168.
    EXPECT_EQ(scene->realSize, (Tables::IntPair{c.columns * 64, c.rows * 48}));
    ASSERT_EQ(scene->mapGroups.size(), static_cast<size_t>(c.columns * c.rows));
    for (int32_t i = 0; i < c.rows; ++i)
      for (int32_t j = 0; j < c.columns; ++j) {
        // Tiles are stored row by row. With 2 columns, the tile in row 1, column 1 is number 1 × 2
        // + 1 = 3, and its own index must agree with its place in the list.
        const TanSuoMapGroupData& tile = *scene->mapGroups[static_cast<size_t>(i * c.columns + j)];
        EXPECT_EQ(tile.index, i * c.columns + j);
        EXPECT_EQ(tile.eachMapWidth, 64);
        EXPECT_EQ(tile.eachMapHeight, 48);
        EXPECT_EQ(tile.tansuoMap.Get(), scene.Get());
        EXPECT_EQ(tile.staticTanSuoMapVo.get(), scene->staticTanSuoMapVo.get());
        // Positions are tile centres: half a width of 32, then 64 per column, so column 1 lies at
        // 96.
        EXPECT_FLOAT_EQ(tile.localPosition.x, 32 + 64.0f * j);
        EXPECT_FLOAT_EQ(tile.localPosition.y, 0);
        // 48 × 1.3054 = 62.6592 per row, the first centred at 31.3296.
        EXPECT_NEAR(tile.localPosition.z, 31.3296 + 62.6592 * i, 1e-3);
      }
  }
}

TEST_F(TanSuoWorldTest, AFirstFrameWithoutARecordEntersTheMapOpensTheLoadingScreenAndLoads) {
  // Both the list and the current record are emptied, so the first frame finds nothing for the map
  // and has to take the path that enters it.
  model->mapVos.clear();
  model->nowMap.reset();
  Connect();
  StartWorld();
  OpenScene();
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel); }, 60));
  auto* loading = ui->GetPanelComponentById<TestMapLoadingPanel>(PANEL_ID::TanSuoMapLoadingPanel);
  ASSERT_NE(loading, nullptr);
  // The loading panel's rows hold the map ids it was given; a single entry shows that it was
  // filled once, for this map.
  EXPECT_EQ(loading->rows, (std::vector<int32_t>{kMap}));
  ASSERT_TRUE(Loaded());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel));
  // The record made by the model is the one loaded.
  ASSERT_NE(model->GetMapVo(kMap), nullptr);
  // Pointer equality: the scene must work on the model's own record, so that later changes to that
  // record are seen by both.
  EXPECT_EQ(scene->nowMapVo, model->GetMapVo(kMap));
  // The map change went to the server: exploration request, operate 7.
  auto changes = [&] {
    return std::ranges::count_if(server->Received(), [](const std::string& text) {
      // With exceptions switched off, text that is not JSON yields a discarded value, which
      // is_object() rejects. Missing fields read as -1 and match none of the wanted values, so
      // unrelated traffic is skipped.
      Json j = Json::parse(text, nullptr, false);
      return j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 7 &&
             j.value("id", -1) == kMap;
    });
  };
  // The server receives the message on its own time, so the count is polled. Asking for exactly 1
  // means that merely finding a request is not enough if a duplicate has already arrived.
  EXPECT_TRUE(server->WaitFor([&] { return changes() == 1; }));
}

TEST_F(TanSuoWorldTest, AResponseForTheCurrentMapRefreshesWithoutReloadingAndMovesTheAvatarOnAMove) {
  std::vector<std::string> calls;
  // Builds a recorder for any scene method: the generic parameter pack accepts whatever arguments
  // the hooked method takes and ignores them. The list is captured by reference, so it must
  // outlive the hooks' use.
  auto note = [&](const char* name) { return [&calls, name](TanSuo3DScene*, auto&&...) { calls.push_back(name); }; };
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  // Hooked only after the load has ended, because the load itself has creation steps for enemies
  // and resources, whose calls would otherwise mix with those of the refresh.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnCheckUnLockFog, note("OnCheckUnLockFog"));
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::CreateEnemies, note("CreateEnemies"));
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::CreateResources, note("CreateResources"));
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoTrackingTask, note("OnTanSuoTrackingTask"));
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::GetNearestCell, note("GetNearestCell"));
  // The journal's length serves as the reload detector: a refresh must add no step to it.
  const size_t steps = scene->loadJournal.size();
  const Engine::Ref<TanSuo3DMainCharactorCell> avatar = scene->mainCharactor;

  // Another operate: a refresh, the avatar stays.
  World(kMap, 100, 30, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnCheckUnLockFog", "CreateEnemies", "CreateResources",
                                             "OnTanSuoTrackingTask", "GetNearestCell"}));
  EXPECT_EQ(scene->loadJournal.size(), steps) << "no reload";
  EXPECT_TRUE(model->loadFinish);
  EXPECT_EQ(avatar->transform()->localPosition(), Vector3(40, 0, 20));

  // A move (operate 1): the avatar goes to the new cell.
  calls.clear();
  World(kMap, 100, 30, 1);
  EXPECT_EQ(calls.size(), 5u);
  // The same object must have moved; an avatar created anew at the target cell would pass the
  // position check but fail here.
  EXPECT_EQ(scene->mainCharactor.Get(), avatar.Get());
  // The response's two coordinates lie on the ground plane: 100 becomes x, 30 becomes z, and y
  // stays 0.
  EXPECT_EQ(avatar->transform()->localPosition(), Vector3(100, 0, 30));
}

TEST_F(TanSuoWorldTest, AMapChangeEmptiesTheWorldBehindTheLoadingScreenThenLoadsTheNewMapWithItsSound) {
  RecordSounds();
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  // Cells on the map, a small map open and the camera following.
  auto* npc = Engine::Instantiate(scene->npcTemplate.Get(), scene->itemTrans.Get(), Vector3(1, 0, 1))
                  ->GetComponent<TanSuo3DNPCCell>();
  scene->npcList.emplace_back(npc);
  FrameCenterManager::lateInstance->AddListener(scene->gameObject(),
                                                FrameAction::Make(scene.Get(), &TanSuo3DScene::OnFrameFollowCharactor));
  // Counted after the follow hook was added, so a smaller count later shows that a hook was
  // removed.
  const size_t lateHooks = FrameCenterManager::lateInstance->Count();
  // Tracking values are set away from their resting state, so the reset to false and -1 below can
  // be told from values that never changed.
  model->progressTracking = true;
  model->nowTrackingProgressId = 12;
  ASSERT_NE(OpenAsync(PANEL_ID::TanSuoSmallMapPanel2), nullptr);
  const std::vector<std::string> heldBefore = Held(*scene);
  // Copying the shared pointers keeps the handle objects alive after the scene drops them, so
  // their validity can still be asked once the new map is loaded.
  std::vector<Assets::AssetHandlePtr> oldHandles = scene->assetHandles;
  const Engine::Ref<TanSuo3DMainCharactorCell> oldAvatar = scene->mainCharactor;

  // The map change forgets the tapped cells before it closes the small map (whose close may
  // forget them again).
  auto order = std::make_shared<std::vector<std::string>>();
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::ClearClickCell,
                     [order](TanSuo3DScene*, const Payload&) { order->push_back("clear"); });
  auto* smallMap = ui->GetPanelComponentById<TestSmallMapPanel>(PANEL_ID::TanSuoSmallMapPanel2);
  ASSERT_NE(smallMap, nullptr);
  smallMap->onRemove = [order] { order->push_back("close"); };
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload(kOtherMap));
  // Checked without running a frame: the list must be emptied within the event call itself, while
  // the cells' objects get one frame to disappear from itemTrans.
  EXPECT_TRUE(scene->npcList.empty());
  ASSERT_FALSE(order->empty());
  EXPECT_EQ(order->front(), "clear");
  // Counts the "clear" entries before the first "close", and exactly one is allowed. If the panel
  // has not closed yet, find returns the end and the whole list is counted; clears after the close
  // do not matter.
  EXPECT_EQ(std::ranges::count(order->begin(), std::ranges::find(*order, "close"), "clear"), 1);
  EXPECT_FALSE(model->progressTracking);
  EXPECT_EQ(model->nowTrackingProgressId, -1);
  RunFrames(1);
  EXPECT_EQ(scene->itemTrans->childCount(), 0);
  EXPECT_LT(FrameCenterManager::lateInstance->Count(), lateHooks) << "the follow hook is gone";
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel); }, 60));
  EXPECT_EQ(ui->GetPanelComponentById<TestMapLoadingPanel>(PANEL_ID::TanSuoMapLoadingPanel)->rows,
            (std::vector<int32_t>{kOtherMap}));
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoSmallMapPanel2); }, 60));
  EXPECT_TRUE(model->loadFinish) << "nothing loads before the server names the new map";

  // The server's 1201 with the new current map loads it.
  model->mapVos.push_back(std::make_shared<TanSuoMapVo>());
  model->mapVos.back()->mapId = kOtherMap;
  World(kOtherMap, 50, 40, 7);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(scene->lastMapId, kOtherMap);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel));
  EXPECT_EQ(played, (std::vector<std::string>{TanSuo3DScene::kChangeMapSound}));
  EXPECT_FALSE(oldAvatar.Alive()) << "the old avatar went with the old map";
  ASSERT_NE(scene->mainCharactor.Get(), nullptr);
  EXPECT_EQ(scene->mainCharactor->transform()->localPosition(), Vector3(50, 0, 40));
  // The old map's handles were released, the new map's held.
  for (const auto& handle : oldHandles) EXPECT_FALSE(handle->IsValid()) << handle->Location();
  // Both maps use the same three assets, so the key lists are equal although the old handles have
  // just been shown to be released; the new ones must have been acquired afresh.
  EXPECT_EQ(Held(*scene), heldBefore);
  EXPECT_EQ(scene->realSize, (Tables::IntPair{192, 64})) << "6 × 3 cells: 3 × 2.25 → 3 × 2 tiles";
}

TEST_F(TanSuoWorldTest, DestroyingTheSceneMidLoadStopsTheLoadAndLeavesNoListenerHookOrDelayedCall) {
  StartWorld();
  EventCenter& bus = EventCenter::instance();
  const int32_t ids[] = {GameEventTypeDefine::TanSuoFinishMove,
                         GameEventTypeDefine::TanSuoTrackingTask,
                         GameEventTypeDefine::TanSuoAutoTracking,
                         GameEventTypeDefine::TanSuoLockView,
                         GameEventTypeDefine::TanSuoCheckUnLockFog,
                         Opcodes::RESPONSE_WORLD,
                         Opcodes::RESPONSE_MAINTASK,
                         GameEventTypeDefine::TanSuoMainTriggerEnter,
                         GameEventTypeDefine::ShadowQualityChange,
                         GameEventTypeDefine::PnOpen,
                         GameEventTypeDefine::PnClose,
                         GameEventTypeDefine::StartChangeMap,
                         GameEventTypeDefine::TanSuoTaskStateClick,
                         GameEventTypeDefine::HideTanSuoModels};
  std::vector<size_t> before;
  // Listener counts are taken before the scene opens and compared as differences, so listeners
  // that belong to other parts of the fixture do not disturb the result.
  for (int32_t id : ids) before.push_back(bus.ListenerCount(id));
  const size_t frameHooks = FrameCenterManager::instance->Count();
  const size_t lateHooks = FrameCenterManager::lateInstance->Count();
  const size_t delayed = TimeLine::GetInstance()->Count();

  OpenScene();
  // Exactly one more per event: a missing registration and a double one both fail, and the double
  // one would be called twice per event.
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus.ListenerCount(ids[i]), before[i] + 1) << ids[i];
  // Stops in the middle of the load, after enemies and before the 0.1 s wait for resources has run
  // out, so the destruction meets a load that is waiting.
  ASSERT_TRUE(RunUntil([&] { return Step(*scene, "CreateEnemies") != nullptr; }));
  // Mid-load, with a follow hook, a delayed call and the reflection hook of an earlier load.
  FrameCenterManager::instance->AddListener(scene->gameObject(),
                                            FrameAction::Make(scene.Get(), &TanSuo3DScene::OnUpdatePos));
  FrameCenterManager::instance->AddListener(scene->gameObject(),
                                            FrameAction::Make(scene.Get(), &TanSuo3DScene::OnDragSpring));
  FrameCenterManager::lateInstance->AddListener(scene->gameObject(),
                                                FrameAction::Make(scene.Get(), &TanSuo3DScene::OnFrameFollowCharactor));
  bool delayedRan = false;
  // The delay of 0.05 s is about three frames, well within the 30 frames run after the
  // destruction, so the call would fire if it were left behind.
  TimeLine::GetInstance()->AddTimeEvent(
      TimeLineCall::Named(scene.Get(), "test", [&](const Payload&) { delayedRan = true; }), 0.05f, {},
      scene->gameObject());
  // A tracked reference instead of a raw pointer, because the object is asked about after its
  // destruction and Alive() must still be answerable.
  const Engine::Ref<Engine::GameObject> root(scene->gameObject());
  Engine::Object::Destroy(root.Get());
  RunFrames(30);
  ASSERT_FALSE(root.Alive());
  EXPECT_FALSE(model->loadFinish);
  EXPECT_FALSE(delayedRan);
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus.ListenerCount(ids[i]), before[i]) << ids[i];
  EXPECT_EQ(FrameCenterManager::instance->Count(), frameHooks);
  EXPECT_EQ(FrameCenterManager::lateInstance->Count(), lateHooks);
  EXPECT_EQ(TimeLine::GetInstance()->Count(), delayed);
}

TEST_F(TanSuoWorldTest, DestroyingALoadedSceneReleasesTheAssetsItHeldAndItsReflectionHook) {
  StartWorld();
  const size_t frameHooks = FrameCenterManager::instance->Count();
  OpenScene();
  ASSERT_TRUE(Loaded());
  // The baseline was taken after StartWorld and before the scene opened, so the difference of one
  // belongs to the scene alone; no follow hook may remain among the ordinary frame hooks after a
  // load.
  EXPECT_EQ(FrameCenterManager::instance->Count(), frameHooks + 1) << "the reflection hook, once";
  const std::vector<Assets::AssetHandlePtr> held = scene->assetHandles;
  ASSERT_EQ(held.size(), 3u);
  Engine::Object::Destroy(scene->gameObject());
  RunFrames(2);
  for (const auto& handle : held) EXPECT_FALSE(handle->IsValid()) << handle->Location();
  EXPECT_EQ(FrameCenterManager::instance->Count(), frameHooks);
}

TEST_F(TanSuoWorldTest, ShadowsFollowTheQualitySettingAndTheFirstFrameSwitchesTheBlurOff) {
  auto& quality = QualityConfigSeam::standIn();
  quality.shadow = 3;
  StartWorld();
  OpenScene();
  // One frame is enough: the camera's shadows and the blur are set up at the start and do not wait
  // for the map load.
  RunFrames(1);
  ASSERT_NE(scene->overlayCamera, nullptr);
  EXPECT_TRUE(scene->overlayCamera->renderShadows);
  quality.shadow = 2;
  // The event carries no value, so the new level has to come from the quality setting. It is
  // lowered from 3 to 2 to test both sides of the limit.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange);
  EXPECT_FALSE(scene->overlayCamera->renderShadows) << "on only above 2";
  quality.shadow = 0;
  EXPECT_FALSE(scene->volumeConfigComponent->checkGuassianBlur);
}

TEST_F(TanSuoWorldTest, EnablingPutsTheCameraOffsetBack) {
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  scene->cameraOffsetTrans->SetLocalPosition({1, 2, 3});
  // Switching the object off and on runs its enabling code again. The offset was moved by hand
  // just before, so the old value can return only if enabling writes it.
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  EXPECT_EQ(scene->cameraOffsetTrans->localPosition(), scene->cameraOffset);
  EXPECT_EQ(scene->cameraOffset, Vector3(0, 1500, -1258.635f));
}

// ---- Bad input.

TEST_F(TanSuoWorldTest, AMissingOrRefusedMapTextStopsTheLoadClosesTheLoadingScreenAndALaterResponseLoadsAgain) {
  struct Case {
    const char* path;
    const char* said;
  };
  // The header announces 3 × 2 cells, but the cell section holds one row of two characters. The
  // asset exists and can be read, so the failure must come from checking its content.
  AddAsset("MapData/broken.txt", Assets::AssetKind::Text, "3#2\r\n32#24\r\n01\r\n\r\n\r\n");
  maps->datapool.push_back(Row(31, "missing", {64, 32}));
  maps->datapool.push_back(Row(32, "broken", {64, 32}));
  // The text name climbs out of "MapData/" with "../". The load must end just as for a missing
  // text.
  maps->datapool.push_back(Row(33, "../forest/a", {64, 32}));
  std::vector<bool> clickable;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::SetClickable, [&](TanSuo3DScene*, bool b) { clickable.push_back(b); });
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  // These are copies of shared pointers and of the fog list, taken after a good load. Holding them
  // keeps the old grid and text alive, so the later equality checks cannot match a new object at a
  // reused address.
  const auto record = model->nowMap;
  const std::vector<int32_t> fog = record->openFogIds;
  const Engine::Ref<TanSuo3DMainCharactorCell> avatar = scene->mainCharactor;
  const auto grid = scene->map;
  const auto text = scene->mapData;
  ASSERT_TRUE(grid && text);
  // The good load has already made calls here; dropping them means that a true found in the loop
  // comes from a failing load.
  clickable.clear();
  for (int32_t id : {31, 32, 33}) {
    SCOPED_TRACE(id);
    // Emptied per map, so the "MapData/" message has to come from this attempt and not from the
    // one before.
    log->Clear();
    ASSERT_NE(OpenAsync(PANEL_ID::TanSuoMapLoadingPanel), nullptr);
    auto vo = std::make_shared<TanSuoMapVo>();
    vo->mapId = id;
    model->mapVos.push_back(vo);
    World(id, 10, 10, 7);
    ASSERT_TRUE(RunUntil([&] { return Step(*scene, "Failed") != nullptr; }, 120));
    EXPECT_TRUE(log->Contains("map " + std::to_string(id))) << "the map is named";
    EXPECT_TRUE(log->Contains("MapData/")) << "the text's key is named";
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel); }, 30));
    EXPECT_FALSE(model->loadFinish);
    // Calls with false are allowed; what must not happen is a true, since input would then be
    // enabled on a map that did not load.
    EXPECT_TRUE(std::ranges::find(clickable, true) == clickable.end()) << "input stays off";
    // What the previous map left is untouched.
    EXPECT_EQ(record->openFogIds, fog);
    EXPECT_TRUE(avatar.Alive());
    EXPECT_EQ(scene->map, grid);
    EXPECT_EQ(scene->mapData, text);
    // The journal starts afresh with each attempt and stops at the failure: no grid, fog or
    // clearing step may follow, which is why the previous map's objects survive.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"MapText", "Failed"}));
  }
  // A later response for a failed map tries it again; one for a good map loads it.
  World(31, 10, 10, 7);
  ASSERT_TRUE(RunUntil([&] { return Step(*scene, "Failed") != nullptr; }, 120));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"MapText", "Failed"}));
  // kMap was also the last map loaded well, yet a full load is expected and not the refresh that a
  // response for the current map normally gets, because the failed attempts lie in between.
  World(kMap, 40, 20, 0);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(scene->lastMapId, kMap);
  // The scene object has completed a load before, so this one counts as a later load and includes
  // the map-change sound, even though it returns to the same map.
  EXPECT_EQ(Steps(), LaterLoadSteps());
  EXPECT_EQ(clickable.back(), true);
}

}  // namespace
}  // namespace Veyrun::Testing
