/*
 * Builds a main-screen world for benchmarks. The constructor resets the engine, installs the
 * models, publishes the pools, frame centres and timelines through static pointers, installs the
 * screens, then writes the packages and starts the asset manager. Frame() steps the engine, and
 * the EntryFrames component passes its updates on to those objects. A failed package or asset
 * start leaves its reason in error_, so callers check error() before they use assets.
 */
#include "support/MainScreenWorld.h"

#include <utility>

#include "core/DataPool.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "models/ModelFactory.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/BenchPackages.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/main/UiMainInstall.h"

namespace Veyrun::Bench {
namespace {

// The entry object's share of a frame: timeline, frame hooks, then the inbound messages.
class EntryFrames : public Engine::Behaviour {
 public:
  TimeLine* frameLine = nullptr;
  TimeLine* fixedLine = nullptr;
  FrameCenterManager* frames = nullptr;
  FrameCenterManager* fixed = nullptr;
  FrameCenterManager* late = nullptr;
  DataPool* pool = nullptr;

  void Update() override {
    frameLine->Update();
    frames->Update();
    pool->Update();
  }
  // The fixed step runs its hooks before its timeline, the reverse of Update.
  void FixedUpdate() override {
    fixed->Update();
    fixedLine->Update();
  }
  void LateUpdate() override { late->Update(); }
};

}  // namespace

void FillFaceTables(StaticDataPool& tables, int heroes) {
  auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
  for (int32_t level = 1; level <= 150; ++level) {
    StaticZhuJueWeiJieVo row;
    // Twenty-five small steps make a large one: level 25 gives lLevel 1 and sLevel 25, level 26
    // gives 2 and 1, level 150 gives 6 and 25.
    row.level = level, row.lLevel = (level - 1) / 25 + 1, row.sLevel = (level - 1) % 25 + 1;
    row.weiJieName = "阶" + std::to_string(level);
    ranks->datapool.push_back(row);
  }
  tables.staticZhuJueWeiJiePool = ranks;
  auto pool = std::make_shared<StaticHeroPool>();
  for (int i = 0; i < heroes; ++i) {
    StaticHeroVo hero;
    hero.id = 100 + i, hero.icon = "h" + std::to_string(i);
    pool->datapool.push_back(hero);
  }
  tables.staticHeroPool = pool;
}

std::vector<Assets::BundleEntry> PortraitFiles(int heroes) {
  std::vector<Assets::BundleEntry> files;
  // The names repeat the icons FillFaceTables assigns, so both need the same hero count for each
  // icon to have its file.
  for (int i = 0; i < heroes; ++i)
    files.push_back({ResourcePathStartDefine::GetHeroIcon("h" + std::to_string(i)) + ".tex", Assets::AssetKind::Texture,
                     "4 2\nPIXELS"});
  return files;
}

MainScreenWorld::MainScreenWorld(const std::string& name, const std::vector<std::string>& prefabs,
                                 std::vector<Assets::BundleEntry> extra, bool async) {
  StartEmptyEngine();
  modelLayer = Models::Install();
  pool = std::make_unique<DataPool>();
  pool->Init();
  tables = std::make_unique<StaticDataPool>();
  StaticDataPool::instance = tables.get();
  // These statics point at members of this object, so two worlds cannot be in use at once, and the
  // destructor has to clear them.
  FrameCenterManager::instance = &frames_;
  FrameCenterManager::fixInstance = &fixed_;
  FrameCenterManager::lateInstance = &late_;
  TimeLine::SetInstances(&frameLine_, &fixedLine_);
  mainLayer = UiMain::Install();
  auto* entry = Engine::GameObject::Create("GameMain")->AddComponent<EntryFrames>();
  entry->frameLine = &frameLine_, entry->fixedLine = &fixedLine_;
  entry->frames = &frames_, entry->fixed = &fixed_, entry->late = &late_;
  entry->pool = pool.get();
  PackageFiles files;
  for (const std::string& path : prefabs) files.shipped.push_back(PrefabEntry(path));
  for (Assets::BundleEntry& file : extra) files.shipped.push_back(std::move(file));
  if (!WritePackages(name, files)) {
    error_ = "the packages could not be written";
    // The constructor still completes, so the destructor will undo the installs; assets stays
    // null.
    return;
  }
  assets = StartAssetManager(async);
  if (!assets) error_ = "the asset manager did not initialise";
}

MainScreenWorld::~MainScreenWorld() {
  // The engine is reset first, while the centres, timelines and pool that EntryFrames holds as raw
  // pointers still exist.
  StopEngine();
  mainLayer.End();
  TimeLine::SetInstances(nullptr, nullptr);
  FrameCenterManager::instance = nullptr;
  FrameCenterManager::fixInstance = nullptr;
  FrameCenterManager::lateInstance = nullptr;
  StaticDataPool::instance = nullptr;
  pool.reset();
  modelLayer.End();
}

void MainScreenWorld::Frame() { Engine::Player::Step(1.0 / 60.0); }

}  // namespace Veyrun::Bench
