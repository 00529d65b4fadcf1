// The gem page's grid order and the synthesis pick over a bag of 2,000 gems of mixed quality
// and lock state, each run from the same shuffled bag; reported per gem.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "models/hero/HeroVo.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun {
namespace {

constexpr int kGems = 2000;

struct GemBag {
  StaticDataPool tables;
  std::vector<GemDisplay::Gem> shuffled;

  GemBag() {
    Bench::StartEmptyEngine();
    auto rows = std::make_shared<StaticBaoShiPool>();
    for (int32_t quality = 1; quality <= 7; ++quality) {
      StaticBaoShiVo row;
      row.id = quality, row.color = quality;
      rows->datapool.push_back(row);
    }
    tables.staticBaoShiPool = rows;
    std::mt19937 random(7);
    for (int i = 0; i < kGems; ++i) {
      auto gem = std::make_shared<BaoShiVo>();
      gem->index = i + 1;
      gem->templateId = static_cast<int32_t>(random() % 7) + 1;
      gem->suo = random() % 5 == 0;
      gem->staticBaoShiVo();  // the row lookup is the model's, done once per gem
      shuffled.push_back(gem);
    }
    std::shuffle(shuffled.begin(), shuffled.end(), random);
  }
  static GemBag& Get() {
    static GemBag bag;
    return bag;
  }
};

void BM_GemGridSort(benchmark::State& state) {
  GemBag& bag = GemBag::Get();
  std::vector<GemDisplay::Gem> gems;
  for (auto _ : state) {
    state.PauseTiming();
    gems = bag.shuffled;
    state.ResumeTiming();
    GemDisplay::SortForPage(gems);
    benchmark::DoNotOptimize(gems.data());
  }
  state.SetItemsProcessed(state.iterations() * kGems);
}
BENCHMARK(BM_GemGridSort);

void BM_GemSynthesisPick(benchmark::State& state) {
  GemBag& bag = GemBag::Get();
  std::vector<GemDisplay::Gem> gems;
  size_t picked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gems = bag.shuffled;
    state.ResumeTiming();
    picked += GemDisplay::PickForSynthesis(gems).size();
    benchmark::DoNotOptimize(picked);
  }
  state.SetItemsProcessed(state.iterations() * kGems);
}
BENCHMARK(BM_GemSynthesisPick);

}  // namespace
}  // namespace Veyrun
