// The hall's set order over 500 sets of four members, as every hall opening sorts them, beside
// a peer sorting the same sets by a precomputed integer key. Before timing, the hall's order is
// checked against the key order, which follows the rules one by one (the tests' table).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "models/collections/ChenLiePinModel.h"
#include "tables/collections/ExhibitTables.h"

namespace Veyrun {
namespace {

constexpr int kSets = 500;

using Sets = std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>;

// Sets with every rule in play: few colours, dots, owned counts, awakening and star sums that repeat.
Sets MakeSets() {
  std::mt19937 random(20270102);
  Sets sets;
  for (int i = 0; i < kSets; ++i) {
    auto row = std::make_shared<StaticChenLiePinTaoZhuangVo>();
    row->taozhuangId = 1 + static_cast<int32_t>(random() % 1000);
    row->color = 1 + static_cast<int32_t>(random() % 4);
    row->ids = {row->taozhuangId * 10 + 1, row->taozhuangId * 10 + 2, row->taozhuangId * 10 + 3,
                row->taozhuangId * 10 + 4};
    auto set = std::make_shared<ChenLiePinTaoZhuangData>(row, 0);
    set->tip = random() % 5 == 0;
    set->ownNum = static_cast<int32_t>(random() % 5);
    set->manJueXing = set->ownNum == 4 && random() % 6 == 0;
    set->juexingNum = set->ownNum > 0 ? static_cast<int32_t>(random() % 4) : 0;
    set->starNum = set->ownNum > 0 ? static_cast<int32_t>(random() % 12) : 0;
    sets.push_back(std::move(set));
  }
  return sets;
}

// The rules as one number: smaller comes first.
int64_t Key(const ChenLiePinTaoZhuangData& s) {
  const int64_t color = s.staticTaozhuangVo->color;
  return (int64_t{!s.tip} << 60) | (color << 52) | (int64_t{s.ownNum == 0} << 51) | (int64_t{!s.manJueXing} << 50) |
         (int64_t{1023 - s.juexingNum} << 40) | (int64_t{1023 - s.starNum} << 30) | s.staticTaozhuangVo->taozhuangId;
}

void KeyOrder(std::vector<std::pair<int64_t, ChenLiePinTaoZhuangData*>>& keyed) {
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void BM_HallOrder(benchmark::State& state) {
  const Sets source = MakeSets();
  {
    Sets sorted = source;
    ChenLiePinListPanel::Sort(sorted);
    std::vector<std::pair<int64_t, ChenLiePinTaoZhuangData*>> keyed;
    for (const auto& s : source) keyed.emplace_back(Key(*s), s.get());
    KeyOrder(keyed);
    for (size_t i = 0; i < sorted.size(); ++i)
      if (sorted[i].get() != keyed[i].second) {
        state.SkipWithError("the hall's order differs from the rules' order");
        return;
      }
  }
  for (auto _ : state) {
    Sets sets = source;
    ChenLiePinListPanel::Sort(sets);
    benchmark::DoNotOptimize(sets.data());
  }
  state.SetItemsProcessed(state.iterations() * kSets);
  state.counters["time_per_set"] =
      benchmark::Counter(static_cast<double>(kSets) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HallOrder);

// The peer: the same sets by their precomputed keys.
void BM_PrecomputedKeys(benchmark::State& state) {
  const Sets source = MakeSets();
  std::vector<std::pair<int64_t, ChenLiePinTaoZhuangData*>> base;
  for (const auto& s : source) base.emplace_back(Key(*s), s.get());
  for (auto _ : state) {
    auto keyed = base;
    KeyOrder(keyed);
    benchmark::DoNotOptimize(keyed.data());
  }
  state.SetItemsProcessed(state.iterations() * kSets);
  state.counters["time_per_set"] =
      benchmark::Counter(static_cast<double>(kSets) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrecomputedKeys);

}  // namespace
}  // namespace Veyrun

BENCHMARK_MAIN();
