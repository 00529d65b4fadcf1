// The endless list at 100, 1 000 and 10 000 rows of 100 in a 500-high window: a frame of a
// fling (dragged, then gliding and settling), a frame at rest, emptying and refilling the list,
// and a jump to the last row. Counts heap allocations (support/CountingNew.cpp). Templates come
// from the prefab registry at once, so the list is measured, not the asset manager.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/CountingNew.h"
#include "ui/common/list/EndlessScrollView.h"

namespace {

using namespace Veyrun;

// One key for registering, for the asset's value, for adding rows and for unregistering; these
// must stay the same string.
constexpr const char* kRow = "UI/Bench/ListRow";
constexpr int kFlingFrames = 120;  // two seconds at 60 frames a second

// Owns the scene, the row template and a filled list for one benchmark run. The raw pointers
// belong to engine objects and are good until the destructor resets the engine.
struct ListBench {
  EndlessScrollView* list = nullptr;
  Ui::ScrollView* view = nullptr;
  // Kept as a member because loadTemplate captures the bare pointer: the asset has to outlive the
  // list's last template request.
  std::shared_ptr<Assets::Asset> asset;

  explicit ListBench(int rows) {
    Engine::Player::ResetEngine();
    Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("BenchScene");
    Assets::PrefabRegistry::Register(kRow, [](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("ListRow", parent);
      auto* w = go->AddComponent<Ui::Widget>();
      w->height = 100;
      w->width = 300;
      auto* bar = go->AddComponent<EndlessScrollBar>();
      bar->widget = w;
      Engine::GameObject::Create("Label", go->transform())->AddComponent<Ui::Widget>();
      return go;
    });
    asset = std::make_shared<Assets::Asset>();
    asset->kind = Assets::AssetKind::Prefab;
    asset->value = Assets::PrefabAsset{kRow};

    Engine::GameObject* go = Engine::GameObject::Create("List");
    // Held inactive while it is assembled. The drag object and the template loader are set before
    // SetActive(true), and rows are added after that.
    go->SetActive(false);
    auto* panel = go->AddComponent<Ui::Panel>();
    // 500 / 100 means five whole rows fit the window, whatever the length of the list.
    panel->SetBaseClipRegion({0, 0, 300, 500});
    view = go->AddComponent<Ui::ScrollView>();
    Engine::GameObject* content = Engine::GameObject::Create("Content", go->transform());
    list = go->AddComponent<EndlessScrollView>();
    list->dragObject = content->transform();
    const Assets::Asset* shared = asset.get();
    // Ignores the path and calls done before returning, so the list gets its template inside its
    // own call and no frame passes waiting for a load.
    list->loadTemplate = [shared](const std::string&, EndlessScrollView::TemplateDone done) { done(shared, nullptr); };
    go->SetActive(true);
    Fill(rows);
    list->Init();
  }
  // The engine is reset first, while the asset and the registered template still exist; the member
  // asset is released after this body.
  ~ListBench() {
    Engine::Player::ResetEngine();
    Assets::PrefabRegistry::Unregister(kRow);
  }
  // Appends without clearing, and leaves Init to the caller. The row's index serves as its
  // payload.
  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) list->AddChild(kRow, i);
  }
  static void Frame() { Engine::Player::Step(1.0 / 60.0); }
};

// perIteration is how many units one iteration covers, and it divides both figures. With 120
// frames per iteration, 2 iterations and 240 allocations, the result is 240 / (2 × 120) = 1 per
// frame. Call it after the loop, when iterations() is final.
void Report(benchmark::State& state, uint64_t allocations, double perIteration, const char* unit) {
  state.counters[std::string("ns_per_") + unit] =
      benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters[std::string("allocs_per_") + unit] =
      benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * perIteration));
}

// From the middle of the list: five frames of dragging, then gliding and settling, then back.
void BM_FlingFrame(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  ListBench b(rows);
  // Ten rows before the middle: 40, 490 and 4990 for the three sizes. A list under 20 rows would
  // make this negative.
  const int start = rows / 2 - 10;
  size_t live = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each round begins at the same row. The jump and the frame after it stay outside both the
    // clock and the allocation count.
    b.list->MoveToIndexSync(start);
    ListBench::Frame();
    const uint64_t before = Bench::AllocationCount();
    state.ResumeTiming();
    b.view->Press(true);
    for (int f = 0; f < 5; ++f) {
      // Five drags of 120 add up to 600, the height of six rows.
      b.view->Drag({0, 120});
      ListBench::Frame();
    }
    b.view->Press(false);
    // Starts at 5 because the drag used five frames; the total stays at kFlingFrames, the divisor
    // given to Report.
    for (int f = 5; f < kFlingFrames; ++f) ListBench::Frame();
    state.PauseTiming();
    allocations += Bench::AllocationCount() - before;
    // Sampled once per round after the last frame, so it is the largest end-of-fling count and not
    // a peak during the motion.
    live = std::max(live, b.list->bars.size());
    state.ResumeTiming();
  }
  Report(state, allocations, kFlingFrames, "frame");
  state.counters["live_rows"] = static_cast<double>(live);
}
BENCHMARK(BM_FlingFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_RestFrame(benchmark::State& state) {
  ListBench b(static_cast<int>(state.range(0)));
  b.list->MoveToIndexSync(static_cast<int>(state.range(0)) / 2);
  // Ten untimed frames let the jump's after-effects pass before the count starts.
  for (int f = 0; f < 10; ++f) ListBench::Frame();
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) ListBench::Frame();
  Report(state, Bench::AllocationCount() - before, 1, "frame");
}
BENCHMARK(BM_RestFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_RemoveRefillInit(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  ListBench b(rows);
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    // Has to precede Fill, which appends: without it a list of 100 would hold 200 rows after one
    // round.
    b.list->Remove();
    b.Fill(rows);
    b.list->Init();
  }
  // Divided by rows, so the sizes compare directly: 5 ms for 10,000 rows reads as 500 ns per row.
  Report(state, Bench::AllocationCount() - before, rows, "row");
}
BENCHMARK(BM_RemoveRefillInit)->Arg(100)->Arg(1000)->Arg(10000);

// Two jumps per round: to the last row and back to the first.
void BM_JumpToLast(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  ListBench b(rows);
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    // No frame is stepped between the jumps, so the figure holds just the work done inside
    // MoveToIndexSync. The last index is rows - 1, 99 for 100 rows.
    b.list->MoveToIndexSync(rows - 1);
    b.list->MoveToIndexSync(0);
  }
  // The 2 matches the two jumps in the loop; adding a jump means changing it too.
  Report(state, Bench::AllocationCount() - before, 2, "jump");
}
BENCHMARK(BM_JumpToLast)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
