// Closing a reward window of 40 cells: each cell hands its entry (gold, so an icon burst) to the
// open fly panel, and with the cells hidden the burst starts in the same frame. Measures that
// frame per icon with 10 icons a burst, and heap allocations per flight with 0 and 10 icons
// once the icon pool is warm: their difference over 10 is the allocation per icon
// (support/CountingNew.cpp). The packages are written into a temporary folder (support/BenchPackages.cpp).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/BenchPackages.h"
#include "support/CountingNew.h"
#include "ui/UiInstall.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/TweenPositionBezier.h"
#include "ui/common/rewards/ZuanShiEffect.h"

namespace {

using namespace Veyrun;

constexpr int kCells = 40;
constexpr const char* kIconPath = "Fx/coin";

// The burst of gold with `icons` icons a burst; the icons spring for a long time, so they are
// all in flight when the frame ends.
void RegisterTemplates(int icons) {
  using namespace Prefab;
  Register(std::string(DropItemFlyPanel::kEffectRoot) + "JinBiEft",
           Node("JinBiEft").Add(Script<ZuanShiEffect>([icons](ZuanShiEffect& fx) {
             fx.path2 = kIconPath;
             fx.num = icons;
             fx.lineDuration = 100;
             fx.lineDurationRange = 0;
             fx.lineRandomRange = 40;
           })));
  Register(kIconPath, Node("Coin").Add(Prefab::TweenPosition().Paused()).Add(Script<TweenPositionBezier>()));
}

std::vector<std::string> PrefabPaths() {
  return {DropItemFlyPanel::kPrefabPath,
          DropItemFlyTweenGroup::kPrefabPath,
          DropItemFlyTweenGroup2::kPrefabPath,
          DropItem::kTemplatePaths[0],
          DropItem::kTemplatePaths[1],
          std::string(DropItemFlyPanel::kEffectRoot) + "JinBiEft",
          kIconPath};
}

// The templates and the gold icon in the default package.
bool WritePackages() {
  Bench::PackageFiles files;
  for (const std::string& path : PrefabPaths()) files.shipped.push_back(Bench::PrefabEntry(path));
  files.shipped.push_back({std::string("PicRes/itemIcon/") + ResourceType::GetResourceIcon(1) + ".tex",
                           Assets::AssetKind::Texture, "4 2\nPIXELS"});
  return Bench::WritePackages("reward-fly", files);
}

// Icons of every burst back to their pool and the flights gone, as if their time had passed.
void Clear(DropItemFlyPanel* panel) {
  ActivePool* pools = ActivePool::instance;
  for (ZuanShiEffect* fx : panel->gameObject()->GetComponentsInChildren<ZuanShiEffect>(true)) {
    std::vector<Engine::GameObject*> icons;
    for (const auto& child : fx->gameObject()->children())
      if (child->GetComponent<TweenPositionBezier>() && child->activeSelf()) icons.push_back(child.get());
    for (Engine::GameObject* icon : icons) pools->PutRes(kIconPath, icon, true);
  }
  std::vector<Engine::GameObject*> flights;
  for (const auto& child : panel->gameObject()->children())
    if (!child->name().starts_with("trans")) flights.push_back(child.get());
  for (Engine::GameObject* go : flights) Engine::Object::Destroy(go);
  for (auto& handle : panel->assetHandles)
    if (handle) handle->Release();
  panel->assetHandles.clear();
}

void BM_CloseWindowOfBursts(benchmark::State& state) {
#ifdef VEYRUN_DEV_TOOLS
  if (!WritePackages()) {
    state.SkipWithError("could not build the packages");
    return;
  }
  const int icons = static_cast<int>(state.range(0));
  Engine::Player::ResetEngine();
  InstallScope uiLayer = UiLayer::Install();
  RegisterTemplates(icons);
  {
    TimeLine frameLine, fixedLine;
    TimeLine::SetInstances(&frameLine, &fixedLine);
    ActivePool pools;
    const bool ready = Bench::StartAssetManager(false) != nullptr;
    Engine::GameObject* holder = Engine::GameObject::Create("UIRoot");
    holder->SetActive(false);
    Engine::GameObject* center = Engine::GameObject::Create("Center", holder->transform());
    UIManager* ui = holder->AddComponent<UIManager>();
    ui->center = center->transform();
    holder->SetActive(true);
    DropItemFlyPanel* panel = nullptr;
    ui->CreateAsync(
        PANEL_ID::DropItemFlyPanel,
        [&](Engine::GameObject* go) { panel = go ? go->GetComponent<DropItemFlyPanel>() : nullptr; }, false,
        kLayerOfId);
    Engine::Player::Step(1.0 / 60.0);
    if (!ready || !panel || !panel->ifStarted) {
      state.SkipWithError("the fly panel did not open");
      Engine::Player::ResetEngine();
      return;
    }
    // The window's cells.
    Engine::GameObject* window = Engine::GameObject::Create("Window", holder->transform());
    std::vector<DropItem*> cells;
    const DropVo gold(1, 0, 100);
    for (int i = 0; i < kCells; ++i) {
      auto* cell = Prefab::Build::Tree("DropItem", DropItem::Describe("DropItem"), window->transform())
                       ->GetComponent<DropItem>();
      cell->transform()->SetLocalPosition({static_cast<float>(i % 5) * 120, static_cast<float>(i / 5) * 120, 0});
      cell->Create(&gold);
      cells.push_back(cell);
    }
    auto close = [&] {
      for (DropItem* cell : cells) cell->ShowFlyEft({0, 0, 0}, false);
      Engine::Player::Step(1.0 / 60.0);
    };
    // Warm: the templates loaded and every icon made and parked once.
    for (int i = 0; i < 3; ++i) {
      close();
      Clear(panel);
      Engine::Player::Step(1.0 / 60.0);
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
      const uint64_t before = Bench::AllocationCount();
      close();
      allocations += Bench::AllocationCount() - before;
      state.PauseTiming();
      Clear(panel);
      Engine::Player::Step(1.0 / 60.0);
      state.ResumeTiming();
    }
    const double flights = static_cast<double>(kCells) * static_cast<double>(state.iterations());
    state.counters["allocs_per_flight"] = benchmark::Counter(static_cast<double>(allocations) / flights);
    if (icons > 0)
      state.counters["ns_per_icon"] =
          benchmark::Counter(static_cast<double>(kCells * icons),
                             benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Object::Destroy(holder);
    Engine::Player::Step(1.0 / 60.0);
    TimeLine::SetInstances(nullptr, nullptr);
  }
  uiLayer.End();
  Engine::Player::ResetEngine();
#else
  state.SkipWithError("the desktop simulation needs VEYRUN_DEV_TOOLS");
#endif
}
BENCHMARK(BM_CloseWindowOfBursts)->Arg(0)->Arg(10)->ArgNames({"icons"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
