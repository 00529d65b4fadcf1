// The sample world the player ships for its walk on the stand-ins (apps/player/world): every table
// of the loads is in the player's package and reads through the tables' own readers without a
// problem, each exploration map's walkable-map text loads, and the role that the logic-server
// stand-in gives agrees with the tables.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "framework/audio/IMusicTables.h"
#include "framework/pathfinding/Map.h"
#include "logicserver/SampleWorldRole.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/Package.h"
#include "platform/engine/Debug.h"
#include "player/PlayerSetup.h"
#include "support/EntryFixture.h"
#include "tables/CommonTables.h"
#include "tables/StaticAssetList.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/CodexTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/GoalTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "tables/login/ServerTables.h"
#include "tables/pools/TablePoolBase.h"
#include "tables/reader/CellReaders.h"
#include "tables/systems/GuideTables.h"
#include "tables/systems/PresentationTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/main/reddot/RedPointTool.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

constexpr const char* kRoot = "Assets/PackageResources/";

// The error lines of a recording, one a line.
std::string Errors(const Engine::LogRecorder& log) {
  std::string text;
  for (const Engine::LogLine& line : log.Lines())
    if (line.type == Engine::LogType::Error) text += line.text + "\n";
  return text;
}

size_t Rows(const std::vector<std::string>& words) { return words.size(); }
size_t Rows(const std::shared_ptr<const Tables::TablePoolBase>& pool) { return pool ? pool->RowCount() : 0; }

// A booted entry object whose table store holds the tables of the player's own package, read as
// the loading screen reads them: every asset of the full load, one after the other.
class SampleWorldTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    layers = PlayerHost::InstallLayers();
    Boot();
    Settings settings;
    PlayerHost::UseShippedPackages(settings);
    Assets::InitializeParameters parameters;
    parameters.shippedRoot = settings.Get("assets.shippedRoot");
    parameters.cacheRoot = cache.path();
    parameters.publicKeyHex = settings.Get("assets.publicKey");
    // Nothing is downloaded: the shipped files are all there is.
    parameters.fetch = [](const std::string&, std::chrono::milliseconds, Assets::FetchStop*) {
      return Assets::FetchResult{false, 0, {}, "offline"};
    };
    std::shared_ptr<Assets::Operation> opened = package.Initialize(parameters);
    ASSERT_EQ(opened->Status(), Assets::OperationStatus::Succeed) << opened->Error();
    store = StaticDataPool::instance;
    ASSERT_NE(store, nullptr);
    LoadTables();
  }
  void TearDown() override {
    EntryTest::TearDown();
    layers.End();
  }

  // The text of a shipped asset; null when the package lacks it.
  std::shared_ptr<const std::string> Text(const std::string& location) {
    Assets::AssetHandlePtr handle = package.LoadAssetSync(kRoot + location);
    const Assets::TextAsset* text = handle ? handle->Get<Assets::TextAsset>() : nullptr;
    return text ? std::make_shared<const std::string>(text->text) : nullptr;
  }

  void LoadTables() {
    log.Clear();
    std::vector<std::string> urls;
    std::vector<TableTarget> targets;
    store->CreateData(urls, targets);
    for (size_t i = 0; i < urls.size(); ++i) {
      if (std::shared_ptr<const std::string> text = Text(urls[i]))
        store->LoadedAsset(*text, targets[i]);
      else
        store->AssetMissing(targets[i]);
    }
    store->PublishLoad();
    loadErrors = Errors(log);
    log.Clear();
  }

  // The role the stand-in gives at the login and the world login, dispatched as the client
  // dispatches it.
  void ReceiveTheRole() {
    for (const char* message : SampleWorld::kLoginMessages) main->dataPool->AddServerData(message);
    for (const char* message : SampleWorld::kWorldMessages) main->dataPool->AddServerData(message);
    main->dataPool->Update();
  }
  ModelSet& Models() { return *main->dataPool->models; }

  InstallScope layers;
  TempFolder cache{"veyrun-sample-world"};
  Assets::Package package{"DefaultPackage"};
  StaticDataPool* store = nullptr;
  Engine::LogRecorder log;
  std::string loadErrors;
};

TEST_F(SampleWorldTest, EveryTableOfTheLoadsIsShippedAndReadsWithoutAProblem) {
  // Each problem names its table, line and column ("Config/Hero line 4 column 2: …").
  for (const Tables::TableReport& report : store->loadReports()) {
    for (const Tables::TableIssue& issue : report.issues()) ADD_FAILURE() << report.Describe(issue);
    if (report.total() > report.issues().size())
      ADD_FAILURE() << report.asset() << ": " << report.total() - report.issues().size() << " more problems";
  }
  // Nor does a reader log a problem of its own beside the reports.
  if (store->loadReports().empty()) {
    EXPECT_EQ(loadErrors, "");
  }
  // A sample of a table holds a row at least; the word list a word.
#define VEYRUN_EXPECT_ROWS(number, asset, field) EXPECT_GT(Rows(store->field), 0u) << asset << " has no row";
  VEYRUN_STATIC_ASSETS(VEYRUN_EXPECT_ROWS)
#undef VEYRUN_EXPECT_ROWS
}

TEST_F(SampleWorldTest, EveryExplorationMapLoadsAWalkableGridWithItsStartOnAWalkableCell) {
  ASSERT_TRUE(store->staticTanSuoMapPool);
  ASSERT_FALSE(store->staticTanSuoMapPool->datapool.empty());
  for (const StaticTanSuoMapVo& row : store->staticTanSuoMapPool->datapool) {
    SCOPED_TRACE("map " + std::to_string(row.id));
    std::shared_ptr<const std::string> text = Text(row.MapDataAsset());
    ASSERT_TRUE(text) << row.MapDataAsset() << " is not shipped";
    StaticTanSuoMapDataVo data;
    std::string reason;
    ASSERT_TRUE(StaticTanSuoMapDataVo::TryParse(*text, data, &reason)) << reason;
    AStarSpace::Map grid(data.width, data.height, data.cellWidth, data.cellHeight, data.mapData, data.fogData,
                         data.footPrintData, false);
    ASSERT_TRUE(grid.IsLoadFinish());
    ASSERT_FALSE(grid.IsLoadFailed());
    const int32_t x = Tables::MapCellX(row.startPos.x), y = Tables::MapCellY(row.startPos.y);
    ASSERT_TRUE(grid.Inside(x, y)) << "start cell " << x << ", " << y;
    EXPECT_NE(grid.GetMapData(x, y), 1) << "the start cell is blocked";
    // A walk ends only in a fog region that can open: the start's region opens at once.
    const StaticTanSuoFogVo* fog = store->staticTanSuoFogPool->GetStaticDataVo(grid.GetFogId(x, y), row.id);
    ASSERT_NE(fog, nullptr) << "the start cell lies in no fog region";
    EXPECT_TRUE(fog->condition.empty() || fog->condition.front() == StaticTanSuoFogVo::kAlways)
        << "the start cell lies under fog that does not open at once";
  }
  EXPECT_EQ(Errors(log), "");
}

TEST_F(SampleWorldTest, TheStandInsRoleAgreesWithTheTables) {
  ReceiveTheRole();
  EXPECT_EQ(Errors(log), "") << "the role's messages";
  ModelSet& models = Models();

  ASSERT_TRUE(models.roleVo);
  EXPECT_TRUE(store->staticZhuJueWeiJiePool->GetStaticDataVo(models.roleVo->level)) << "rank " << models.roleVo->level;
  EXPECT_TRUE(store->staticHeroPool->GetStaticDataVo(models.roleVo->templateId))
      << "head " << models.roleVo->templateId;

  ASSERT_FALSE(models.heroModel->heros.empty());
  std::vector<int32_t> heroIndexes;
  for (const std::shared_ptr<HeroVo>& hero : models.heroModel->heros) {
    heroIndexes.push_back(hero->index);
    const StaticHeroVo* row = store->staticHeroPool->GetStaticDataVo(hero->templateId);
    ASSERT_TRUE(row) << "hero " << hero->templateId;
    for (const SkillLevelVo& skill : hero->skills)
      EXPECT_TRUE(store->staticSkillPool->GetStaticDataVo(skill.templateId, skill.level))
          << "skill " << skill.templateId << " at level " << skill.level << " of hero " << hero->templateId;
    for (int32_t equip : {row->wuqiId, row->yifuId, row->shipinId})
      EXPECT_TRUE(store->staticEquipPool->GetStaticDataVo(equip, 1)) << "equipment " << equip;
  }
  for (const PackageModel::Item& item : models.packageModel->items)
    EXPECT_TRUE(item->staticItemVo()) << "item " << item->recordId;

  for (int32_t index : {1, BuZhenModel::kXueZhanIndex}) {
    const std::shared_ptr<BuZhenVo> team = models.buZhenModel->GetSavedBuZhenVo(index);
    ASSERT_TRUE(team) << "formation " << index;
    EXPECT_FALSE(team->poses.empty()) << "formation " << index;
    for (const BuZhenPosVo& pos : team->poses)
      EXPECT_NE(std::find(heroIndexes.begin(), heroIndexes.end(), pos.heroIndex), heroIndexes.end())
          << "formation " << index << " places hero " << pos.heroIndex;
    for (int32_t skill : team->skills) {
      if (skill != 0) {
        EXPECT_TRUE(store->staticMainSkillPool->GetStaticDataVoList(skill)) << "main skill " << skill;
      }
    }
  }
  for (const SkillMainModel::Skill& skill : models.skillMainModel->skills)
    EXPECT_TRUE(store->staticMainSkillPool->GetStaticDataVoList(skill->templateId))
        << "main skill " << skill->templateId;

  const TanSuoModel& world = *models.tanSuoModel;
  EXPECT_TRUE(store->staticTanSuoMapPool->GetStaticDataVo(world.nowMapId)) << "map " << world.nowMapId;
  for (const auto& map : world.mapVos) EXPECT_TRUE(store->staticTanSuoMapPool->GetStaticDataVo(map->mapId));
  ASSERT_FALSE(world.tasks.empty());
  for (const auto& task : world.tasks) EXPECT_TRUE(task->staticTanSuoTaskVo()) << "task " << task->id;
}

TEST_F(SampleWorldTest, TheMusicAndTheDotsOfTheMainScreenFindTheRowsTheRoleNeeds) {
  ReceiveTheRole();
  log.Clear();
  // A new role's music (2) is on its play list, the list of its maps' music.
  MusicList music = MusicTablesSeam::Get().GetPlayList();
  EXPECT_TRUE(std::any_of(music.begin(), music.end(), [](const auto& row) { return row && row->id == 2; }));
  // The dots look up the weekly arena's formation and the recharge ladder's steps.
  RedPointTool::XueZhanBuZhen();
  RedPointTool::LeiChong();
  EXPECT_EQ(Errors(log), "");
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
