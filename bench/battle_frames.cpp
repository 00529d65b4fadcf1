// Whole headless battles from a fixed seed on the development battles (the game's fighters with
// the development judges), with 1, 7 and 20 fighters a side (20 fills every start cell), the
// trace off and hashed, and with real skills at 7 and 20. Counters: logic frames, battles and
// (with real skills) execution hits per second, heap allocations per logic frame (counted by
// support/CountingNew.cpp; the frame a battle ends in, which writes the end-of-battle report, is
// counted apart, per battle); the complexity fit is over the fighters a side.
//
// Before timing, each size is checked against the golden outcome the tests pin
// (tests/fixtures/battle/dev_battles.txt, with the toughness bands of ChenLiePinDian.csv beside
// it; VEYRUN_FIXTURES names another fixtures folder).
//
// Then the 7 against 7 battle with flying normal attacks, summons and end passives that
// tests/fixtures/battle/flight_battles.txt records, and the dense 5 against 5 battle of
// channels, fields and links of tests/fixtures/battle/channel_battles.txt (each checked first),
// trace off; and one settled hit against 10, 50 and 200 live executions, which it asks for
// their absorption.
//
// Then battles from the real set-ups over the fixture tables, as the determinism tests run
// them (tests/fixtures/battle/setup_battles.txt, checked first): a template battle, an arena
// record, the multi-bar boss record and the test bench, trace off.

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/services/SkillServices.h"
#include "battle/settlement/SkillTool.h"
#include "core/DataPool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "support/BattleFixtures.h"
#include "support/CountingNew.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

BattleControl& Control() {
  static BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  return *control;
}

// The game's skills with every hit of an execution counted.
class CountingCentre final : public BattleSkiUnitCenter {
 public:
  const std::vector<BaseActive*>& MakeTakeOnlySkiEffect(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                                        const std::vector<PasSkiEftVo>& eftVos, bool flag) override {
    ++hits;
    return BattleSkiUnitCenter::MakeTakeOnlySkiEffect(skub, fdVo, eftVos, flag);
  }
  static inline int64_t hits = 0;
};

class CountingSkills final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return std::make_shared<CountingCentre>(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = std::make_shared<BaseJudgerSkillCast>();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

// Allocations per logic frame before the last, and per battle in the frame it ends in.
void SetAllocationCounters(benchmark::State& state, const Bench::FrameAllocations& allocations, int64_t frames) {
  const auto battles = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      frames > 0 ? static_cast<double>(allocations.running) / static_cast<double>(frames - state.iterations()) : 0;
  state.counters["allocs/battle end"] = battles > 0 ? static_cast<double>(allocations.ending) / battles : 0;
}

// Runs `run` once per iteration and sets the counters: frames, battles and (with `hits`)
// execution hits per second, and the allocations.
template <class Run>
void TimeBattles(benchmark::State& state, Run run, bool hits) {
  int64_t frames = 0;
  Bench::FrameAllocations allocations;
  CountingCentre::hits = 0;
  for (auto _ : state) {
    const Bench::DevOutcome o = run(&allocations);
    if (!o.ended) {
      state.SkipWithError("the battle did not end within its time limit");
      break;
    }
    frames += o.frame;
    benchmark::DoNotOptimize(o);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (hits)
    state.counters["hits/s"] =
        benchmark::Counter(static_cast<double>(CountingCentre::hits), benchmark::Counter::kIsRate);
  SetAllocationCounters(state, allocations, frames);
}

// With `realSkills` the same battles cast with the game's judges and executions (normal attacks
// of execution code 1 and ultimates; the 7 against 7 battle is the one
// tests/fixtures/battle/skill_battles.txt records) and count their hits.
void BM_BattleFrames(benchmark::State& state, BattleTraceMode mode, bool realSkills) {
  const auto perSide = static_cast<int32_t>(state.range(0));
  BattleControl& control = Control();
  static CountingSkills counting;
  ISkillServices* skills = realSkills ? &counting : nullptr;
  if (!realSkills && !Bench::MatchesDevGolden(control, perSide)) {
    state.SkipWithError("the battle differs from the tests' golden outcome (or the golden file is missing)");
    return;
  }
  TimeBattles(
      state,
      [&](Bench::FrameAllocations* allocations) {
        return Bench::RunDevBattle(control, perSide, mode, allocations, skills);
      },
      realSkills);
  state.SetComplexityN(perSide);
}

BENCHMARK_CAPTURE(BM_BattleFrames, trace_off, BattleTraceMode::Off, false)->Arg(1)->Arg(7)->Arg(20)->Complexity();
BENCHMARK_CAPTURE(BM_BattleFrames, trace_hash, BattleTraceMode::Hash, false)->Arg(1)->Arg(7)->Arg(20)->Complexity();
BENCHMARK_CAPTURE(BM_BattleFrames, skills_trace_off, BattleTraceMode::Off, true)->Arg(7)->Arg(20)->Complexity();

// ---- The flight battle and the dense channel battle ----

// The development battle of 7 against 7 whose normal attacks fly (execution codes 1, 2, 3, 5, 9
// and 12), whose ultimates summon (effect codes 11 and 30) and whose executions end with passives.
DevBattle::Spec FlightSpec() {
  DevBattle::Spec spec;
  spec.realSkills = true;
  spec.flights = true;
  return spec;
}

// The development battle of 5 against 5 whose ultimates channel (execution codes 4, 7, 10, 11,
// 13, 17, 18, 20 and 22: storms, a grab, strikes, a whirlwind, an absorbing field, a roar,
// healing links, a barrage and blows), run to its time limit of 1800 frames.
DevBattle::Spec ChannelSpec() {
  DevBattle::Spec spec;
  spec.perSide = 5;
  spec.realSkills = true;
  spec.channels = true;
  return spec;
}

// The battle of `spec` with these skill services, run to its end.
Bench::DevOutcome RunRealBattle(BattleControl& control, DevBattle::Spec spec, BattleTraceMode mode,
                                ISkillServices* skills, Bench::FrameAllocations* allocations = nullptr) {
  Bench::UseFixtureToughness();
  static const bool summons = [] {
    StaticDataPool::instance->staticZhaoHuanPool = DevBattle::FlightSummonRows();
    return true;
  }();
  (void)summons;
  control.trace().SetMode(mode);
  spec.skillServices = skills;
  DevBattle::Build(control, spec);
  control.StartZhanDou(1);
  BattleCenter& centre = *control.battleCenter;
  Bench::RunFrames(centre, allocations);
  return {!centre.IFWorking(), centre.nowShengFuState, centre.nowFrame, centre.seed.front(), control.trace().hash()};
}

// Whether it still ends as the golden line of tests/fixtures/battle/<file> records.
bool RealBattleMatchesGolden(BattleControl& control, const DevBattle::Spec& spec, const char* file,
                             ISkillServices* skills) {
  std::ifstream in(Bench::BattleFixture(file));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string name;
    int32_t seed = 0;
    size_t draws = 0;
    Bench::DevOutcome o;
    row >> name >> seed >> o.result >> o.frame >> o.state >> draws >> std::hex >> o.hash;
    const Bench::DevOutcome check = RunRealBattle(control, spec, BattleTraceMode::Hash, skills);
    return row && check.ended && o.result == check.result && o.frame == check.frame && o.state == check.state &&
           o.hash == check.hash;
  }
  return false;
}

void BM_RealBattle(benchmark::State& state, DevBattle::Spec (*spec)(), const char* golden) {
  BattleControl& control = Control();
  static CountingSkills counting;
  if (!RealBattleMatchesGolden(control, spec(), golden, &counting)) {
    state.SkipWithError("the battle differs from the tests' golden outcome (or the golden file is missing)");
    return;
  }
  TimeBattles(
      state,
      [&](Bench::FrameAllocations* allocations) {
        return RunRealBattle(control, spec(), BattleTraceMode::Off, &counting, allocations);
      },
      true);
}

BENCHMARK_CAPTURE(BM_RealBattle, flights, &FlightSpec, "flight_battles.txt");
BENCHMARK_CAPTURE(BM_RealBattle, channels_dense, &ChannelSpec, "channel_battles.txt");

// ---- One hit against many live executions ----

// Every hit of the school the field absorbs asks each live execution for its share. One settled
// hit of fixed damage on an ally of a caster with live executions, one in five of them an
// absorbing field (the others channelled storms, which answer 0); the fit is over the number of
// live executions.
void BM_HitAgainstLiveExecutions(benchmark::State& state) {
  const auto live = static_cast<int32_t>(state.range(0));
  BattleControl& control = Control();
  static CountingSkills counting;
  RunRealBattle(control, ChannelSpec(), BattleTraceMode::Off, &counting);
  BattleCenter& battle = *control.battleCenter;
  BattleSkiUnitCenter& centre = *control.battleSkiUnitCenter;
  // The channel battle's slot 1 of camp 1 carries the field's passive.
  BaseActive* caster = nullptr;
  BaseActive* attacker = nullptr;
  for (const auto& f : battle.GetAllActiveList()) {
    if (f->battleRoleVo->now_camp == 1 &&
        f->GetOnlyBeiDongByType(PasSkiEftDefine::AbsorbMagDmgWhenAtSkiContinueBelowPoint))
      caster = f.get();
    if (f->battleRoleVo->now_camp == 2 && !attacker) attacker = f.get();
  }
  if (!caster || !attacker) {
    state.SkipWithError("the channel battle has no field caster or no attacker");
    return;
  }
  // Both alive and in place for every hit; the channel keeps the fields working.
  for (BaseActive* f : {caster, attacker}) {
    f->battleRoleVo->hp = f->battleRoleVo->initHp;
    f->stateVo->state = StateDefine::NONE;
  }
  caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
  static StaticEffectVo field, storm;
  field.eftType = SkillDefine::Execute_LongHouChang;
  field.targetType = SkillDefine::JudgeTarget_OwnPosAndOwnFoward;
  field.eftAllTime = 1 << 30;
  storm = field;
  storm.eftType = SkillDefine::Execute_BaoFengXue;
  auto skill = std::make_shared<BattleSkillVo>(std::make_shared<StaticSkillVo>());
  centre.GetAllSkillExecuteUnit().clear();
  for (int32_t k = 0; k < live; ++k) {
    auto unit = centre.GetSkiUnitByEffectType(k % 5 == 0 ? field.eftType : storm.eftType);
    unit->Create(caster, SkiLockTargetData::New(), skill, k % 5 == 0 ? &field : &storm, battle.nowFrame, false,
                 &control);
    centre.GetAllSkillExecuteUnit().push_back(std::move(unit));
  }
  // One record shared by all fields, never exhausted.
  skill->longHouMaxAbsorbDmg = int64_t{1} << 62;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    skill->longHouNowAbsorbDmg = 0;
    skill->remDmgLongHou.clear();
    caster->battleRoleVo->hp = caster->battleRoleVo->initHp;
    SkillTool::HurtSettlement(attacker, caster, DmgTypeDefine::GuDingFaShang, 100, 1000, nullptr, false, control);
    benchmark::DoNotOptimize(caster->battleRoleVo->hp);
  }
  state.counters["live executions"] = live;
  state.counters["allocs/hit"] = state.iterations() > 0 ? static_cast<double>(Bench::AllocationCount() - before) /
                                                              static_cast<double>(state.iterations())
                                                        : 0;
  state.SetComplexityN(live);
  centre.GetAllSkillExecuteUnit().clear();
}

BENCHMARK(BM_HitAgainstLiveExecutions)->Arg(10)->Arg(50)->Arg(200)->Complexity(benchmark::oN);

// ---- Battles from the set-ups ----

template <class Pool>
std::shared_ptr<Pool> Table(const std::string& name) {
  auto pool = std::make_shared<Pool>();
  pool->AddData(StaticDataPool::LoadData(Bench::BattleFixtureTable(name), nullptr));
  return pool;
}

StaticBattleEnemyVo Template(const std::vector<int32_t>& enemies, int32_t tempLateId, int32_t row = 6) {
  StaticBattleEnemyVo t;
  t.tempLateId = tempLateId;
  for (size_t k = 0; k < enemies.size(); ++k) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = enemies[k];
    slot.QiangHuaXiShu = 1;
    slot.x = static_cast<int32_t>(k);
    slot.y = row;
    t.buZhenVos.push_back(slot);
  }
  return t;
}

// The fixture tables and models the determinism tests set up battles with (see
// tests/battle/BattleSetUpSupport.cpp), made once.
struct SetUpWorld {
  SetUpWorld() {
    Bench::UseFixtureToughness();
    modelLayer = Models::Install();
    pool = std::make_unique<DataPool>();
    StaticDataPool& store = *StaticDataPool::instance;
    store.staticSkillPool = Table<StaticSkillPool>("Skill.csv");
    store.staticEnemyShuXingPool = Table<StaticEnemyShuXingPool>("EnemyShuXing.csv");
    store.staticHeroPool = Table<StaticHeroPool>("Hero.csv");
    store.staticGameMapPool = Table<StaticGameMapPool>("maps/GameMap.csv");
    store.staticEffectPool = Table<StaticEffectPool>("Effect.csv");
    store.staticMainSkillPool = Table<StaticMainSkillPool>("MainSkill.csv");
    auto* hero = const_cast<StaticHeroVo*>(store.staticHeroPool->GetStaticDataVo(80300001));
    hero->skillIdPuGong = 10001;
    hero->weiJieUp = {{10, 1}, {12, 1}};
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    StaticHeroWeiJieVo rank;
    rank.level = rank.sLevel = rank.lLevel = 1;
    rank.atts = {{10, 1000}, {12, 100}};
    ranks->datapool.push_back(rank);
    store.staticHeroWeiJiePool = ranks;
    auto bars = std::make_shared<StaticShenHuaBossPool>();
    auto templates = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t bar = 0; bar < 3; ++bar) {
      StaticShenHuaBossVo row;
      row.id = bar + 1;
      row.type = 1;
      row.battleId = 901 + bar;
      bars->datapool.push_back(row);
      StaticBattleEnemyVo t = Template({2002}, 901 + bar);
      t.buZhenVos[0].QiangHuaXiShu = static_cast<float>(bar + 1);
      t.buZhenVos[0].x = 2;
      t.buZhenVos[0].jiNengLv = 1;
      templates->datapool.push_back(t);
    }
    store.staticShenHuaBossPool = bars;
    store.staticBattleEnemyPool = templates;
    ModelSet& m = *DataPool::instance->models;
    for (int32_t index = 1; index <= 4; ++index) {
      auto h = std::make_shared<HeroVo>();
      h->templateId = 80300001;
      h->index = index;
      h->level = 10;
      h->atts = {{10, 1000}, {12, 100}};
      m.heroModel->heros.push_back(h);
    }
    m.buZhenModel->nowTempBuZhenVo->poses = {{3, 4, 1}, {1, 0, 0}, {2, 2, 0}, {4, 1, 3}};
    control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
    control->Init(1, false, false, nullptr, 0, nullptr);
    sideA = Side(1, 4);
    sideB = Side(2, 1);
    BattleCeShiModel& bench = *m.battleCeShiModel;
    auto row = std::make_shared<const StaticHeroVo>(*hero);
    for (int32_t k = 0; k < 3; ++k) {
      bench.heroesCamp1.push_back(std::make_shared<CeShiHeroVo>(k, 1, row, false));
      bench.heroesCamp2.push_back(std::make_shared<CeShiHeroVo>(30 + k, 2, row, false));
    }
    bench.ceShiIfBOSS = true;
    bench.camp1MainSkiIds = bench.camp2MainSkiIds = {60001, 0, 0};
  }
  // Three wolves of camp `camp` numbered from `first`, start anger 5000, main skill 60001.
  std::shared_ptr<BatVideoRoleVo> Side(int32_t camp, int32_t first) {
    auto side = std::make_shared<BatVideoRoleVo>();
    side->chuShiNuQi = 5000;
    side->zhanli = 1000 * camp;
    SkillMainLevelVo main;
    main.templateId = 60001;
    main.level = 1;
    side->skills = {main};
    const StaticBattleEnemyVo t = Template({2002, 2002, 2002}, 5, camp == 1 ? 1 : 6);
    for (int32_t k = 0; k < 3; ++k) {
      auto vo = std::make_shared<BattleRoleVo>();
      vo->InitEnemy(camp, first + k, t, t.buZhenVos[static_cast<size_t>(k)], *control);
      side->heros.push_back(std::make_shared<ReplayFighter>(vo));
    }
    return side;
  }

  InstallScope modelLayer;
  std::unique_ptr<DataPool> pool;
  BattleControl* control = nullptr;
  std::shared_ptr<BatVideoRoleVo> sideA, sideB;
};

SetUpWorld& World() {
  static SetUpWorld world;
  return world;
}

struct SetUpBattle {
  int32_t type;
  std::function<void(SetUpWorld&)> setUp;
};

const std::map<std::string, SetUpBattle>& SetUpBattles() {
  static const std::map<std::string, SetUpBattle> battles = {
      {"fuben_first",
       {1,
        [](SetUpWorld& w) {
          w.control->InitPVE(1, Template({2002, 2002, 2002}, 1), nullptr, nullptr, PveFirstMainNuQi(1, 1));
        }}},
      {"arena_record",
       {5,
        [](SetUpWorld& w) {
          DataPool::instance->models->battleVideoModel->seed = 9;
          w.control->InitJJCVideoWithPfb(9, *w.sideA, *w.sideB, nullptr, nullptr);
        }}},
      {"multi_bar_boss",
       {22,
        [](SetUpWorld& w) {
          const auto boss = ReplayFighter::RecordOf(w.sideB->heros.front());
          boss->shenHuaBossType = 1;
          w.control->InitShenHuaBossVideo(13, *w.sideA, *w.sideB, nullptr, nullptr);
          boss->shenHuaBossType = 0;
        }}},
      {"test_bench", {20, [](SetUpWorld& w) { w.control->InitCeShi(CeShiSeed(0)); }}},
  };
  return battles;
}

// One battle from its set-up to its end; the heap allocations of its logic frames are added.
Bench::DevOutcome RunSetUpBattle(const std::string& name, BattleTraceMode mode, Bench::FrameAllocations* allocations) {
  SetUpWorld& w = World();
  const SetUpBattle& b = SetUpBattles().at(name);
  const BattleSetUpRow* row = BattleSetUpOf(b.type);
  // Each battle on a controller as fresh as the battle screens make one.
  w.control->WhenBattleEnd();
  w.control->thisPvpModelOK = true;
  w.control->hadAddAllWait = false;
  w.control->Init(b.type, row->ifPVP && !row->pvpUnlessBenchPve, row->ifVideo, nullptr, 0, nullptr);
  SkillServicesSeam::Set(&DevBattle::SkillServices());
  w.control->trace().SetMode(mode);
  Engine::Random::InitState(7);
  b.setUp(w);
  BattleCenter& centre = *w.control->battleCenter;
  Bench::RunFrames(centre, allocations);
  Bench::DevOutcome o{!centre.IFWorking(), centre.nowShengFuState, centre.nowFrame, centre.seed.front(),
                      w.control->trace().hash()};
  return o;
}

bool MatchesSetUpGolden(const std::string& name) {
  std::ifstream in(Bench::BattleFixture("setup_battles.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string battle;
    int32_t seed = 0;
    Bench::DevOutcome golden;
    row >> battle >> seed >> golden.result >> golden.frame >> golden.state >> std::hex >> golden.hash;
    if (!row || battle != name) continue;
    const Bench::DevOutcome o = RunSetUpBattle(name, BattleTraceMode::Hash, nullptr);
    return o.ended && o.result == golden.result && o.frame == golden.frame && o.state == golden.state &&
           o.hash == golden.hash;
  }
  return false;
}

void BM_SetUpBattle(benchmark::State& state, const std::string& name) {
  if (!MatchesSetUpGolden(name)) {
    state.SkipWithError("the battle differs from the tests' golden outcome (or the golden file is missing)");
    return;
  }
  int64_t frames = 0;
  Bench::FrameAllocations allocations;
  for (auto _ : state) {
    const Bench::DevOutcome o = RunSetUpBattle(name, BattleTraceMode::Off, &allocations);
    frames += o.frame;
    benchmark::DoNotOptimize(o);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SetAllocationCounters(state, allocations, frames);
}

BENCHMARK_CAPTURE(BM_SetUpBattle, fuben_first, std::string("fuben_first"));
BENCHMARK_CAPTURE(BM_SetUpBattle, arena_record, std::string("arena_record"));
BENCHMARK_CAPTURE(BM_SetUpBattle, multi_bar_boss, std::string("multi_bar_boss"));
BENCHMARK_CAPTURE(BM_SetUpBattle, test_bench, std::string("test_bench"));

}  // namespace
}  // namespace Veyrun
