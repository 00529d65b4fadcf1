// A list load of 500 text assets through YooAssetManager, synchronous and asynchronous, per path.
// The packages are built once into a temporary folder and read as the desktop simulation does.

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/Settings.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace {

using namespace Veyrun;
namespace fs = std::filesystem;

constexpr int kPaths = 500;
// Frames a load of the list may take; past them it is stuck, not slow.
constexpr int kMaxLoadFrames = 10000;

struct Packages {
  fs::path root;
  std::string publicKey;
  std::vector<std::string> paths;
  bool ok = false;
};

const Packages& BuildOnce() {
  static const Packages built = [] {
    Packages p;
    p.root = fs::temp_directory_path() / ("veyrun-assets-bench-" + std::to_string(::getpid()));
    fs::remove_all(p.root);
    auto key = Assets::GenerateKeyPair();
    if (!key) return p;
    p.publicKey = key->publicKeyHex;
    for (const char* name : {YooAssetManager::kDefaultPackageName, YooAssetManager::kHotfixPackageName}) {
      Assets::PackageSource source;
      source.packageName = name;
      source.version = "1";
      Assets::BundleSource bundle{std::string(name) + "_main.bundle", {}};
      // Every tenth path has a hot-fix replacement.
      const bool hotfix = std::string(name) == YooAssetManager::kHotfixPackageName;
      for (int i = 0; i < kPaths; i += hotfix ? 10 : 1) {
        std::string root = hotfix ? "Assets/HotfixResources2/Plat_Android_NONE/1/" : "Assets/PackageResources/";
        bundle.entries.push_back({root + "Tables/t" + std::to_string(i) + ".txt", Assets::AssetKind::Text,
                                  std::string(256, static_cast<char>('a' + i % 26))});
      }
      source.bundles.push_back(std::move(bundle));
      std::string error;
      if (!Assets::WritePackage(source, p.root / "shipped" / name, key->privateKeyHex, &error)) return p;
    }
    for (int i = 0; i < kPaths; ++i) p.paths.push_back("Tables/t" + std::to_string(i));
    p.ok = true;
    return p;
  }();
  return built;
}

void BM_ListLoad(benchmark::State& state) {
#ifdef VEYRUN_DEV_TOOLS
  const Packages& packages = BuildOnce();
  if (!packages.ok) {
    state.SkipWithError("could not build the packages");
    return;
  }
  const bool async = state.range(0) != 0;
  Engine::Player::ResetEngine();
  Settings::Current().Set("assets.publicKey", packages.publicKey);
  Settings::Current().Set("assets.shippedRoot", (packages.root / "shipped").string());
  Settings::Current().Set("assets.cacheRoot", (packages.root / "cache").string());
  YooAssetManager::SceneSettings settings{EPlayMode::EditorSimulateMode, async, false};
  auto* manager = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
  bool ready = false;
  manager->Init([&](bool ok) { ready = ok; });
  for (int i = 0; i < 10 && !ready; ++i) Engine::Player::Step(1.0 / 60.0);
  if (!ready) {
    state.SkipWithError("packages did not initialise");
    return;
  }
  for (auto _ : state) {
    bool done = false;
    manager->LoadAsync(packages.paths, Assets::AssetKind::Text,
                       [&](const YooAssetManager::AssetMap& map, const std::vector<Assets::AssetHandlePtr>& handles) {
                         benchmark::DoNotOptimize(map.size() + handles.size());
                         done = true;
                       });
    for (int frame = 0; frame < kMaxLoadFrames && !done; ++frame) Engine::Player::Step(1.0 / 60.0);
    if (!done) {
      state.SkipWithError("the list did not load within its frames");
      break;
    }
  }
  state.counters["per_path"] =
      benchmark::Counter(kPaths, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Engine::Player::ResetEngine();
#else
  state.SkipWithError("the desktop simulation needs VEYRUN_DEV_TOOLS");
#endif
}
BENCHMARK(BM_ListLoad)->Arg(0)->Arg(1)->ArgNames({"async"})->Unit(benchmark::kMicrosecond);

}  // namespace
