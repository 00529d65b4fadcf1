// What the exploration world does with bad outside input and with the waits that never end: a
// map text or grid that never comes, a locked current map, a saved position outside the map,
// and map rows naming assets that are missing or are no manifest keys.

#include <algorithm>

#include "TanSuoWorldFixture.h"
#include "base/Settings.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

bool HasStep(const TanSuo3DScene& scene, const std::string& name) {
  return std::ranges::any_of(scene.loadJournal, [&](const auto& step) { return step.name == name; });
}

TEST_F(TanSuoWorldTest, AMapTextThatNeverArrivesEndsTheLoadAfterTheSettingsWaitOfRealTime) {
  Settings::Current().Set(TanSuo3DScene::kLoadWaitSetting, "2");
  // The text load never calls back.
  VEYRUN_HOTFIX_FILL(&StaticTanSuoMapVo::InitMapData, [](const StaticTanSuoMapVo*, std::function<void()>) {});
  StartWorld();
  ASSERT_NE(OpenAsync(PANEL_ID::TanSuoMapLoadingPanel), nullptr);
  OpenScene();
  ASSERT_TRUE(RunUntil([&] { return HasStep(*scene, "MapText"); }, 10));
  EXPECT_FLOAT_EQ(scene->loadWaitSeconds, 2);
  const double from = Engine::Time::realtimeSinceStartupAsDouble();
  ASSERT_TRUE(RunUntil([&] { return HasStep(*scene, "Failed"); }, 200));
  const double waited = Engine::Time::realtimeSinceStartupAsDouble() - from;
  EXPECT_GE(waited, 2 - 1e-6);
  EXPECT_LT(waited, 2 + 2.0 / 60);
  EXPECT_TRUE(log->Contains("map 7: the map text MapData/forest/a did not arrive in time"));
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel); }, 30));
  EXPECT_FALSE(model->loadFinish);
  Settings::Current().Reset();
}

TEST_F(TanSuoWorldTest, AGridThatCannotBeReadEndsTheLoadAndIsNotKept) {
  StartWorld();
  maps->GetStaticDataVo(kMap)->InitMapData();
  ASSERT_TRUE(RunUntil([&] { return maps->GetStaticDataVo(kMap)->mapData() != nullptr; }));
  // The model holds a grid of this map that names more rows than its walk line holds: it
  // publishes its failure.
  auto text = maps->GetStaticDataVo(kMap)->mapData();
  model->loadedMapData[kMap] =
      std::make_shared<AStarSpace::Map>(text->width, text->height + 1, text->cellWidth, text->cellHeight, text->mapData,
                                        text->fogData, text->footPrintData, true);
  OpenScene();
  ASSERT_TRUE(RunUntil([&] { return HasStep(*scene, "Failed"); }, 120));
  EXPECT_TRUE(log->Contains("map 7: the walk grid of MapData/forest/a could not be read"));
  EXPECT_EQ(model->loadedMapData.count(kMap), 0u) << "a failed grid is not kept, so a later load parses again";
  World(kMap, 40, 20, 0);
  EXPECT_TRUE(Loaded()) << "the next response loads the map";
}

TEST_F(TanSuoWorldTest, ALockedCurrentMapIsShownOverAnEmptyRecordOfTheScenesOwn) {
  maps->datapool.push_back(Row(40, "forest/a", {64, 32}));
  maps->datapool.back().taskId = 999;  // never finished
  model->nowMapId = 40;
  Connect();
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  ASSERT_NE(scene->nowMapVo, nullptr);
  EXPECT_EQ(scene->nowMapVo->mapId, 40);
  EXPECT_TRUE(scene->nowMapVo->openFogIds.empty());
  EXPECT_EQ(model->GetMapVo(40), nullptr) << "not stored in the model";
  EXPECT_TRUE(log->Contains("map 40 cannot be entered now"));
  // Nothing sent: a heartbeat goes out after, and arrives alone.
  RunFrames(5);
  for (const std::string& text : server->Received()) EXPECT_EQ(text.find("\"operate\""), std::string::npos) << text;
}

TEST_F(TanSuoWorldTest, ACurrentMapWithoutARowStopsAtOnceAndTheLoadingScreenDoesNotStay) {
  model->nowMapId = 99;
  StartWorld();
  OpenScene();
  ASSERT_TRUE(RunUntil([&] { return HasStep(*scene, "Failed"); }, 30));
  EXPECT_TRUE(log->Contains("map 99 has no row in Config/TanSuoMap"));
  // The loading screen the map change asked for arrives after the stop, and goes.
  RunFrames(30);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapLoadingPanel));
  EXPECT_FALSE(ui->IsLoading(PANEL_ID::TanSuoMapLoadingPanel));
  EXPECT_FALSE(model->loadFinish);
  EXPECT_EQ(scene->mainCharactor.Get(), nullptr);
}

TEST_F(TanSuoWorldTest, APositionOutsideTheMapPutsTheAvatarInsideItLoggedOnce) {
  // The map is 5 × 2 cells of 32 × 24 on 2 × 2 tiles of 64 × 32: x within 0…127, z within the
  // grid's depth 2 × 24 × 1.3054 = 62.66.
  model->nowPos = {5000, -30};
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  const Vector3 at = scene->mainCharactor->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 127);
  EXPECT_FLOAT_EQ(at.z, 0);
  EXPECT_EQ(log->Count("lies outside map 7"), 1u);
  World(kMap, -5, 900, 1);
  const Vector3 moved = scene->mainCharactor->transform()->localPosition();
  EXPECT_FLOAT_EQ(moved.x, 0);
  EXPECT_NEAR(moved.z, 2 * 24 * 1.3054 - 1, 1e-3);
  EXPECT_EQ(log->Count("lies outside map 7"), 1u) << "once per load";
  World(kMap, 60, 30, 1);
  EXPECT_EQ(scene->mainCharactor->transform()->localPosition(), Vector3(60, 0, 30));
}

TEST_F(TanSuoWorldTest, MissingOrUnsafeRowAssetsAreSkippedAndTheLoadGoesOn) {
  struct Case {
    const char* buzhen;
    const char* file;
    std::vector<const char*> logged;
  };
  const std::vector<Case> cases = {
      {"nothere",
       "gone",
       {"Model/BattleMap/nothere could not be loaded", "Model/TanSuo2/Environment/gone could not be loaded",
        "Effects/TanSuo/SceneEffect/gone could not be loaded"}},
      {"../xuedi",
       "/forest",
       {"no usable formation scene (\"../xuedi\")", "no usable environment (\"/forest\")",
        "no usable scene effect (\"/forest\")"}},
      {"", "", {"no usable formation scene (\"\")", "no usable environment (\"\")"}},
  };
  int32_t id = 50;
  for (const Case& c : cases) {
    StaticTanSuoMapVo row = Row(id++, "forest/a", {64, 32});
    row.buzhenScene = c.buzhen;
    row.fileName = c.file;
    maps->datapool.push_back(row);
  }
  StartWorld();
  id = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    log->Clear();
    auto vo = std::make_shared<TanSuoMapVo>();
    vo->mapId = id;
    model->mapVos.push_back(vo);
    model->nowMapId = id;
    if (!scene) {
      OpenScene();
    } else {
      World(id, 10, 10, 7);
    }
    ASSERT_TRUE(RunUntil([&] { return model->loadFinish && scene->lastMapId == id; }));
    for (const char* line : c.logged) EXPECT_TRUE(log->Contains(line)) << line;
    EXPECT_TRUE(scene->assetHandles.empty());
    EXPECT_EQ(scene->tsEnvironment->childCount(), 0);
    EXPECT_EQ(scene->eftTrans->childCount(), 0);
    ++id;
  }
}

}  // namespace
}  // namespace Veyrun::Testing
