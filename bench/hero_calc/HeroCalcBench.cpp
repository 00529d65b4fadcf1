// The hero calculator over 200 heroes with tables of realistic size: 140 rank levels, 15 star
// levels, 100 artifact and 60 deification levels, 50 guardian stars, 600 equipment ids of 20
// levels each. Reports the time per hero (attributes plus combat power) and the allocations
// per hero.

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/CountingNew.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

constexpr int kHeroes = 200;
// Three slots for each of the 200 heroes, so every hero can wear equipment that no other hero
// shares.
constexpr int kEquipIds = 600;

// Writes one attribute cell as code|value pairs joined by #, each value being a draw from 1 to 50
// times `scale`. Codes 10 and 12 at scale 3 with draws 4 and 9 give "10|12#12|27".
std::string Atts(std::mt19937& rng, std::initializer_list<int> codes, int scale) {
  std::string cell;
  for (int code : codes) {
    if (!cell.empty()) cell += "#";
    cell += std::to_string(code) + "|" + std::to_string(static_cast<int>(rng() % 50 + 1) * scale);
  }
  return cell;
}

template <class Pool>
std::shared_ptr<Pool> Load(const std::string& text) {
  auto pool = std::make_shared<Pool>();
  Tables::TableReport report("bench");
  pool->AddData(StaticDataPool::LoadData(text, &report));
  // Any reported problem ends the process, so a malformed row can't leave a smaller table to be
  // timed unnoticed.
  if (!report.empty()) std::abort();
  return pool;
}

struct Fixture {
  std::unique_ptr<StaticDataPool> store = std::make_unique<StaticDataPool>();
  std::vector<StaticHeroVo> heroes;

  Fixture() {
    // One generator with a fixed seed feeds the tables in turn. Runs are repeatable, but adding a
    // draw or reordering the tables changes every later value.
    std::mt19937 rng(7);
    std::string rank = "h\r\n";
    for (int lv = 1; lv <= 140; ++lv)
      rank += std::to_string(lv) + ",1,1,n," + Atts(rng, {10, 12, 14, 18, 34}, lv) + ",1|0|100,0\r\n";
    store->staticHeroWeiJiePool = Load<StaticHeroWeiJiePool>(rank);
    std::string star = "h\r\n";
    for (int lv = 1; lv <= 15; ++lv)
      star += std::to_string(lv) + ",1,1," + Atts(rng, {11, 12, 13, 15, 19, 20}, 1) + ",10,\r\n";
    store->staticHeroShengXingPool = Load<StaticHeroShengXingPool>(star);
    std::string artifact = "h\r\n";
    for (int lv = 1; lv <= 100; ++lv)
      artifact += std::to_string(lv) + ",1,1," + Atts(rng, {10, 12, 13}, lv) + ",,0\r\n";
    store->staticHeroShenQiUpPool = Load<StaticHeroShenQiUpPool>(artifact);
    std::string shenhua = "h\r\n";
    for (int lv = 1; lv <= 60; ++lv) shenhua += std::to_string(lv) + ",1,1,0," + Atts(rng, {11, 13, 21}, 1) + ",,d\r\n";
    store->staticShenHuaPool = Load<StaticShenHuaPool>(shenhua);
    std::string guardian = "h\r\n";
    // All 50 rows carry the same attributes and differ only in id, and no random draw is used.
    for (int id = 1; id <= 50; ++id) guardian += std::to_string(id) + ",10|100|2.5#12|20|1,5|12|100#10|20|0.5,0\r\n";
    store->staticHeroShouHuXingPool = Load<StaticHeroShouHuXingPool>(guardian);
    std::string equip = "h\r\n";
    // 600 ids of 20 levels make 12,000 rows, by far the largest table here.
    for (int id = 1; id <= kEquipIds; ++id)
      for (int lv = 1; lv <= 20; ++lv)
        equip += std::to_string(id) + "," + std::to_string(lv) + ",1,1," + Atts(rng, {10, 12, 14}, lv) +
                 ",,icon,d,w,," + std::to_string(lv * 5) + "\r\n";
    store->staticEquipPool = Load<StaticEquipPool>(equip);

    for (int i = 0; i < kHeroes; ++i) {
      StaticHeroVo hero;
      hero.id = 80300001 + i;
      // The codes match those in the rank rows. The lists below name only some of their tables'
      // codes, such as 12 and 20 out of six for stars.
      hero.weiJieUp = {{10, 2}, {12, 1.5}, {14, 1.2}, {18, 1.2}, {34, 1}};
      hero.xingUp = {{12, 2}, {20, 1}};
      hero.shenQiUp = {{10, 1.1}, {12, 1.1}};
      hero.shenHuaUp = {{21, 1.5}};
      // Hero 0 gets ids 1, 2 and 3, hero 1 gets 4, 5 and 6, and hero 199 gets 598, 599 and 600.
      hero.wuqiId = 1 + (i * 3) % kEquipIds;
      hero.yifuId = 1 + (i * 3 + 1) % kEquipIds;
      hero.shipinId = 1 + (i * 3 + 2) % kEquipIds;
      hero.shouHuXingId = 1 + i % 50;
      heroes.push_back(hero);
    }
  }
};

void BM_HeroCalc(benchmark::State& state) {
  // Static because the library may call this function several times while settling the iteration
  // count; the tables are then parsed once.
  static Fixture fixture;
  int64_t sink = 0;
  uint64_t before = Bench::AllocationCount();
  int64_t calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < kHeroes; ++i) {
      const int lv = 1 + i % 20;
      // The remainders keep levels inside the loaded tables. Hero 39 gets rank 139, star 10,
      // artifact 40, deification 40 and equipment level 20.
      auto atts = HeroShuXingTool::GetHeroShuXing(&fixture.heroes[i], 100 + i % 40, 1 + i % 15, 1 + i % 100, 1 + i % 60,
                                                  1 + i % 30, lv, lv, lv);
      sink += HeroShuXingTool::GetZhanLi(atts);
    }
    calls += kHeroes;
  }
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(calls);
  // Calls are counted in millions, so the inverted rate reads in microseconds: 200,000 calls in
  // 0.5 s give 2.5.
  state.counters["us_per_hero"] =
      benchmark::Counter(static_cast<double>(calls) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_hero"] =
      benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(calls));
}
BENCHMARK(BM_HeroCalc);

}  // namespace
}  // namespace Veyrun

BENCHMARK_MAIN();
