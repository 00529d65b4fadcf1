// The first load of an exploration map, frame by frame, on the main thread: the map's text asset
// from a bundle not opened before (its size and SHA-256 checked), the text parsed, the walk grid
// filled, the opened fog regions applied, the path finders, the ground tiles, the fog controller
// and its groups, from the scene's first frame to the frame the model's load has finished. The
// world is the game's own (entry object, asset manager over a signed package on disk, the
// exploration layer's templates), with a map of S × S walk cells of 32 × 24: 12 fog regions of
// (60 S / 512)² cells, 6 of them opened, with their fog cells and a walked trail remembered,
// and a second map text of the same size in the same bundle. At S = 512 the text is about
// 0.95 MB and the bundle about 2 MB. No cells stand on the map: their frames do not grow with it.
//
// Reported: the worst frame of a load (the manual time: its mean over the loads; the median and
// the largest), its frame count and the sum of its frames. The peer, measured in the same run: the same load at
// S = 64, whose frames hold the same steps with an eighth of the text. Target: every frame under
// 3 ms at S = 512 (a 16.7 ms frame on a phone about five times slower than this machine), and
// the worst frame at S = 512 within a small factor of the one at S = 64.
//
// Frames are paced at 60 a second, each stepping 1/60 s of game and real time; the workers (bundle
// check, text parse, grid fill) run beside them, so a load takes as many frames as they need.
// Instructions per frame on the main thread, free of the machine's noise: run the 512 case under
// valgrind --tool=callgrind --separate-threads=yes --dump-after='Veyrun::Engine::Player::Step(double)'
// and read the summary of each dump of thread 1 (a dump that holds the next load's set-up is no frame).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/InstallScope.h"
#include "base/Seam.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/services/StandIns.h"
#include "exploration/ExplorationInstall.h"
#include "exploration/world/TanSuo3DMapGroup.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/assets/YooAssetManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace {

using namespace Veyrun;
namespace fs = std::filesystem;

constexpr int32_t kMapId = 7;
constexpr int32_t kOtherMapId = 8;
constexpr int32_t kCellWidth = 32;
constexpr int32_t kCellHeight = 24;
constexpr int kRegions = 12;
constexpr int kOpenedRegions = 6;
constexpr int kMaxFrames = 200000;
constexpr const char* kRoot = "Assets/PackageResources/";
// The templates the map row names, the avatar's model and the ground tiles' pictures: plain
// objects.
std::vector<std::string> MapPrefabs(int32_t side) {
  std::vector<std::string> paths = {"Model/BattleMap/bench", "Model/TanSuo2/Environment/bench",
                                    "Effects/TanSuo/SceneEffect/bench", TanSuo3DMainCharactorCell::kModelPath};
  const int32_t tiles = (side * kCellWidth / 720 + 1) * (side * kCellHeight / 1280 + 1);
  for (int32_t tile = 0; tile < tiles; ++tile)
    paths.push_back(std::string(TanSuo3DMapGroup::kPictureFolder) + "bench/" + std::to_string(tile));
  return paths;
}

struct Region {
  int32_t id, x0, y0, side;
};

std::vector<Region> Regions(int32_t side) {
  std::vector<Region> regions;
  const int32_t regionSide = std::max(2, 60 * side / 512);
  for (int k = 0; k < kRegions; ++k) {
    const int32_t column = k % 4, row = k / 4;
    regions.push_back({k + 1, 8 + column * (side / 4), 8 + row * (side / 3), regionSide});
  }
  return regions;
}

// "W#H", "CW#CH", walk, fog, mesh and footprint layers, cut at CR LF.
std::string MapText(int32_t side) {
  const size_t cells = static_cast<size_t>(side) * static_cast<size_t>(side);
  std::string walk(cells, '0');
  for (int32_t i = 0; i < side; ++i) walk[static_cast<size_t>(i)] = walk[cells - 1 - static_cast<size_t>(i)] = '1';
  std::string fog;
  for (const Region& r : Regions(side))
    for (int32_t y = r.y0; y < r.y0 + r.side; ++y)
      for (int32_t x = r.x0; x < r.x0 + r.side; ++x)
        fog += std::to_string(r.id) + "|" + std::to_string(x) + "|" + std::to_string(y) + "#";
  std::string mesh;
  const int32_t step = std::max(4, side / 16);
  int32_t node = 1;
  for (int32_t y = step; y < side - 1; y += step)
    for (int32_t x = step; x < side - 1; x += step, ++node)
      mesh += std::to_string(x) + "|" + std::to_string(y) + "|" + std::to_string(node) + "|" +
              std::to_string(node + 1) + "|" + std::to_string(node > 1 ? node - 1 : node + 2) + "#";
  std::string footprint(cells, '0');
  for (size_t i = 0; i < cells; i += 7) footprint[i] = static_cast<char>('1' + i % 2);
  return std::to_string(side) + "#" + std::to_string(side) + "\r\n" + std::to_string(kCellWidth) + "#" +
         std::to_string(kCellHeight) + "\r\n" + walk + "\r\n" + fog + "\r\n" + mesh + "\r\n" + footprint;
}

// The signed packages, written once per map size.
struct PackageFiles {
  fs::path root;
  Assets::KeyPair key = *Assets::GenerateKeyPair();
  size_t textBytes = 0;
  size_t bundleBytes = 0;

  std::string error;

  explicit PackageFiles(int32_t side) {
    root = fs::temp_directory_path() / ("veyrun-bench-mapload-" + std::to_string(::getpid())) / std::to_string(side);
    fs::remove_all(root);
    const std::string text = MapText(side);
    textBytes = text.size();
    // Every template the exploration layer registers, and those the map row names.
    InstallScope layer = Exploration::Install();
    std::vector<std::string> prefabs = Assets::PrefabRegistry::Paths();
    layer.End();
    for (std::string& path : MapPrefabs(side)) prefabs.push_back(std::move(path));
    Assets::BundleSource main{"DefaultPackage_main.bundle", {}};
    for (const std::string& path : prefabs)
      main.entries.push_back({kRoot + path + ".prefab", Assets::AssetKind::Prefab, path});
    // The fog's decoration.
    main.entries.push_back({std::string(kRoot) + TanSuo3DMapGroup::kPictureFolder + "Fog/benchfog.tex",
                            Assets::AssetKind::Texture, "2 2\n" + std::string(16, '\x7f')});
    Assets::BundleSource maps{"DefaultPackage_maps.bundle",
                              {{std::string(kRoot) + "MapData/bench/a.txt", Assets::AssetKind::Text, text},
                               {std::string(kRoot) + "MapData/bench/b.txt", Assets::AssetKind::Text, text}}};
    Write("DefaultPackage", {main, maps});
    Write("HotfixPackage",
          {{"HotfixPackage_main.bundle", {{"Assets/HotfixResources2/none.txt", Assets::AssetKind::Text, "-"}}}});
    std::error_code ec;
    bundleBytes = fs::file_size(root / "shipped" / "DefaultPackage" / "DefaultPackage_maps.bundle", ec);
  }
  ~PackageFiles() {
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::remove(root.parent_path(), ec);
  }
  void Write(const std::string& name, std::vector<Assets::BundleSource> bundles) {
    Assets::PackageSource source;
    source.packageName = name;
    source.version = "1";
    source.bundles = std::move(bundles);
    std::string why;
    if (!Assets::WritePackage(source, root / "shipped" / name, key.privateKeyHex, &why) && error.empty())
      error = "package " + name + " not written: " + why;
  }
};

StaticTanSuoMapVo MapRow(int32_t id, const std::string& text) {
  StaticTanSuoMapVo row;
  row.id = id;
  row.mapDataPath = text;
  row.eachMapSize = {720, 1280};
  row.buzhenScene = "bench";
  row.fileName = "bench";
  row.fogImageResource = "benchfog";
  row.startPos = {100, 100};
  return row;
}

// A fresh game over the packages, its exploration map record as a returning player has it.
class LoadWorld {
 public:
  LoadWorld(const PackageFiles& files, int32_t side) {
    Bench::StartEmptyEngine();
    Seams::UseStandIns();
    StandIns::ResetAll();
    Settings& settings = Settings::Current();
    settings.Reset();
    settings.Set("assets.publicKey", files.key.publicKeyHex);
    settings.Set("assets.shippedRoot", (files.root / "shipped").string());
    settings.Set("assets.cacheRoot", (files.root / "cache").string());
    // Under an instruction counter the workers take minutes: the load waits for them.
    settings.Set(TanSuo3DScene::kLoadWaitSetting, "3600");
    Engine::GameObject::Create("GameMain")->AddComponent<GameMain>();
    models_ = Models::Install();
    DataPool::instance->Init();
    tables_ = std::make_unique<StaticDataPool>();
    auto maps = std::make_shared<StaticTanSuoMapPool>();
    maps->datapool = {MapRow(kMapId, "bench/a"), MapRow(kOtherMapId, "bench/b")};
    tables_->staticTanSuoMapPool = maps;
    auto fogRows = std::make_shared<StaticTanSuoFogPool>();
    for (const Region& r : Regions(side)) {
      StaticTanSuoFogVo row;
      row.id = r.id;
      row.mapId = kMapId;
      // The closed ones wait for a task the player has not finished.
      row.condition = {StaticTanSuoFogVo::kTaskFinished};
      row.conditionParam = {999999};
      fogRows->datapool.push_back(row);
    }
    tables_->staticTanSuoFogPool = fogRows;
    exploration_ = Exploration::Install();

    TanSuoModel& model = *DataPool::instance->models->tanSuoModel;
    model.nowMapId = kMapId;
    model.nowPos = {side * kCellWidth / 2, static_cast<int32_t>(side * kCellHeight / 2 * TanSuo3DScene::kDepthScale)};
    auto record = std::make_shared<TanSuoMapVo>();
    record->mapId = kMapId;
    const int32_t fogWidth = (side + 3) / 4 + 4;
    const std::vector<Region> regions = Regions(side);
    for (int k = 0; k < kOpenedRegions; ++k) {
      const Region& r = regions[static_cast<size_t>(k)];
      record->openFogIds.push_back(r.id);
      for (int32_t cy = (r.y0 + 8) / 4; cy <= (r.y0 + r.side + 8) / 4; ++cy)
        for (int32_t cx = (r.x0 + 8) / 4; cx <= (r.x0 + r.side + 8) / 4; ++cx)
          record->fogIndexes.push_back(cx + cy * fogWidth);
    }
    for (int32_t c = 2; c < fogWidth - 2; ++c) record->fogIndexes.push_back(c + (fogWidth / 2) * fogWidth);
    model.mapVos.push_back(record);
    model.nowMap = record;

    mapPrefabs_ = MapPrefabs(side);
    for (const std::string& path : mapPrefabs_)
      Assets::PrefabRegistry::Register(path, [name = path.substr(path.rfind('/') + 1)](Engine::Transform* parent) {
        return Engine::GameObject::Create(name, parent);
      });
    YooAssetManager::SceneSettings assetSettings;
    assetSettings.PlayMode = EPlayMode::EditorSimulateMode;
    auto* assets = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(assetSettings);
    bool ready = false;
    assets->Init([&ready](bool ok) { ready = ok; });
    for (int i = 0; i < 100 && !ready; ++i) Engine::Player::Step(1.0 / 60.0);
    if (!ready) error = "the packages did not initialise";
  }
  std::string error;

  ~LoadWorld() {
    Bench::StopEngine();
    for (const std::string& path : mapPrefabs_) Assets::PrefabRegistry::Unregister(path);
    exploration_.End();
    tables_.reset();
    models_.End();
    Settings::Current().Reset();
  }

  struct Frames {
    double worst = 0;
    double total = 0;
    int count = 0;
  };

  // From the frame the scene is made to the one the model's load finishes.
  Frames Load() {
    using Clock = std::chrono::steady_clock;
    Frames frames;
    const auto made = Clock::now();
    Assets::PrefabRegistry::Instantiate(TanSuo3DScene::kPrefabPath);
    double building = std::chrono::duration<double>(Clock::now() - made).count();
    const TanSuoModel& model = *DataPool::instance->models->tanSuoModel;
    const auto frame = std::chrono::microseconds(1'000'000 / 60);
    while (!model.loadFinish && frames.count < kMaxFrames) {
      const auto start = Clock::now();
      Engine::Player::Step(1.0 / 60.0);
      // The scene's build and its first frame are one frame of the game.
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count() + building;
      building = 0;
      frames.worst = std::max(frames.worst, seconds);
      frames.total += seconds;
      ++frames.count;
      // Paced as the game is, so the workers have the wall-clock time of real frames.
      std::this_thread::sleep_until(start + frame);
    }
    if (!model.loadFinish) error = "the map load never finished";
    return frames;
  }

 private:
  std::vector<std::string> mapPrefabs_;
  InstallScope models_;
  InstallScope exploration_;
  std::unique_ptr<StaticDataPool> tables_;
};

void BM_FirstMapLoadFrames(benchmark::State& state) {
  const auto side = static_cast<int32_t>(state.range(0));
  const PackageFiles files(side);
  if (!files.error.empty()) {
    state.SkipWithError(files.error.c_str());
    return;
  }
  std::vector<double> worst;
  double frameCount = 0, total = 0;
  for (auto _ : state) {
    LoadWorld world(files, side);
    const LoadWorld::Frames frames = world.error.empty() ? world.Load() : LoadWorld::Frames{};
    if (!world.error.empty()) {
      state.SkipWithError(world.error.c_str());
      break;
    }
    state.SetIterationTime(frames.worst);
    worst.push_back(frames.worst);
    frameCount += frames.count;
    total += frames.total;
  }
  if (worst.empty()) return;
  const auto n = static_cast<double>(worst.size());
  std::sort(worst.begin(), worst.end());
  // The median load's worst frame, and the worst of all (a busy machine's preemptions land there).
  state.counters["worst_median_ms"] = worst[worst.size() / 2] * 1e3;
  state.counters["worst_max_ms"] = worst.back() * 1e3;
  state.counters["frames"] = frameCount / n;
  state.counters["load_ms"] = total / n * 1e3;
  state.counters["text_kB"] = static_cast<double>(files.textBytes) / 1024;
  state.counters["bundle_kB"] = static_cast<double>(files.bundleBytes) / 1024;
}
BENCHMARK(BM_FirstMapLoadFrames)->Arg(64)->Arg(512)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
