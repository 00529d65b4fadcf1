// A list load of 500 text assets through YooAssetManager, synchronous and asynchronous, per path.
// The packages are written into a temporary folder and read as the desktop simulation does
// (support/BenchPackages.cpp).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/assets/YooAssetManager.h"
#include "platform/engine/time/Player.h"
#include "support/BenchPackages.h"

namespace {

using namespace Veyrun;

constexpr int kPaths = 500;
// Frames a load of the list may take; past them it is stuck, not slow.
constexpr int kMaxLoadFrames = 10000;

std::string PathOf(int i) { return "Tables/t" + std::to_string(i); }

// Every path in the default package, every tenth with a hot-fix replacement.
bool WritePackages() {
  Bench::PackageFiles files;
  for (int i = 0; i < kPaths; ++i) {
    const std::string text(256, static_cast<char>('a' + i % 26));
    Assets::BundleEntry entry{PathOf(i) + ".txt", Assets::AssetKind::Text, text};
    if (i % 10 == 0) files.hotfix.push_back(entry);
    files.shipped.push_back(std::move(entry));
  }
  return Bench::WritePackages("assets", files);
}

void BM_ListLoad(benchmark::State& state) {
#ifdef VEYRUN_DEV_TOOLS
  if (!WritePackages()) {
    state.SkipWithError("could not build the packages");
    return;
  }
  const bool async = state.range(0) != 0;
  Engine::Player::ResetEngine();
  YooAssetManager* manager = Bench::StartAssetManager(async);
  if (!manager) {
    state.SkipWithError("packages did not initialise");
    return;
  }
  std::vector<std::string> paths;
  for (int i = 0; i < kPaths; ++i) paths.push_back(PathOf(i));
  for (auto _ : state) {
    bool done = false;
    manager->LoadAsync(paths, Assets::AssetKind::Text,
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
