// The damage settlement and the buff component, over and over, with the trace off and hashed:
// - one settlement of a plain normal attack of physical skill damage between two fighters with
//   20 passives each, under 5 halos; and the same hit on a loaded target that also carries 10
//   working buffs the settlement reads and 2 shields (refilled after every hit, inside the loop);
// - one battle attack of the attacker;
// - one stacking add on a holder at its layer limit (the oldest layer goes, a new one lands);
// - one buff update of a fighter with 10 periodic buffs, frame after frame.
// Counters: calls per second and heap allocations per call (counted by support/CountingNew.cpp).
//
// Before timing, the development battle of 7 a side is checked against the golden outcome the
// tests pin (tests/fixtures/battle/dev_battles.txt), and the first hit of this scene against
// its pinned amount.

#include <benchmark/benchmark.h>

#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "battle/services/EmptySkiUnitCenter.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "platform/engine/objects/GameObject.h"
#include "support/BattleFixtures.h"
#include "support/CountingNew.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using P = PasSkiEftDefine;
using B = BuffTypeDefine;

// The scene's first hit: attack 270 (tA 180, tB 130, tP 36) at coefficient 110 is 297, defence
// 21 with 5 % ignored is 99; 297² / 396 = 222, critical 150 % = 333, common bracket 102 (the
// reduction draw fails), race bracket 115: 389.
constexpr int64_t kFirstHit = 389;
// Both fighters get this as current and full hp in MakeScene, and Hit puts the target back to it
// before each blow, so a long run neither wears the target down nor changes its health ratio from
// hit to hit.
constexpr int64_t kTargetHp = 1'000'000'000'000;

// A skill centre that only holds halos by code.
class HaloOnlyCentre final : public EmptySkiUnitCenter {
 public:
  // Linear search by code; the first entry that matches wins, and a code without an entry gets the
  // base class's noHalos_ list. The result is a reference into byType, so adding entries while a
  // caller still holds one could leave it dangling.
  const Halos& GetHalosByType(int32_t type) override {
    for (auto& [code, halos] : byType) {
      if (code == type) return halos;
    }
    return noHalos_;
  }

  // One entry per code, with all halos of that code in its list: a second entry for the same code
  // would never be reached by the lookup.
  std::vector<std::pair<int32_t, Halos>> byType;
};

// Appends to the fighter's passives without clearing what is there, so MakeScene empties
// beiDongEfts first. Each parameter list is copied into its own shared vector, which lets callers
// pass a temporary braced list.
void Passives(BattleRoleVo& vo, std::initializer_list<std::pair<int32_t, std::vector<double>>> list) {
  for (const auto& [code, parms] : list)
    vo.beiDongEfts.push_back(std::make_shared<BeiDongVo>(code, std::make_shared<const std::vector<double>>(parms)));
}

// What MakeScene hands to the benchmarks. The three raw pointers are borrowed, and the fighters
// are looked up again on each MakeScene call because the battle is started anew; keep none of them
// across calls.
struct Scene {
  BattleControl* control = nullptr;
  BaseActive* attacker = nullptr;
  BaseActive* target = nullptr;
  // Owned here because Hit passes only the raw pointer to the settlement.
  std::shared_ptr<BattleSkillVo> skill;
};

// The 1 against 1 development battle, started, with passives and halos given to its fighters.
Scene& MakeScene(BattleTraceMode mode) {
  // The scene and its control are created once and shared by all the benchmarks. Every call
  // restarts the battle on that control and sets the fighters up again, so a run does not build on
  // the buffs, health or passives of the run before, and the trace mode is the one asked for this
  // time.
  static Scene scene;
  static BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  // The started 1 against 1 battle, not run: its two fighters are the scene.
  Bench::StartDevBattle(*control, 1, mode);
  BattleCenter& centre = *control->battleCenter;
  scene.control = control;
  // Player entries are passed over; of the rest, camp 1 gives the attacker and the other camp the
  // target. The code below dereferences both, so the battle must supply one of each.
  for (const auto& actor : centre.GetAllActiveList()) {
    if (actor->battleRoleVo->ifPlayer) continue;
    (actor->battleRoleVo->initCamp == 1 ? scene.attacker : scene.target) = actor.get();
  }
  BaseActive& attacker = *scene.attacker;
  BaseActive& target = *scene.target;
  // Clears away what the battle's start gave the fighters: with their own passives gone, only the
  // two lists below count towards the pinned hit.
  for (BaseActive* f : {scene.attacker, scene.target}) {
    f->stateVo->state = StateDefine::NONE;
    f->battleRoleVo->initHp = f->battleRoleVo->hp = kTargetHp;
    f->battleRoleVo->beiDongEfts.clear();
  }
  // The pinned 389 was worked out with these passives, the target's below and the five halos.
  // Changing a code or a parameter can move that amount, and CheckedFirst then skips the
  // benchmarks until kFirstHit is worked out again.
  Passives(*attacker.battleRoleVo, {{P::UpAtk_BySiLingFirNum, {30}},
                                    {P::UpAtk_ByRenZuFirNum, {20}},
                                    {P::UpAtk_ByShouRenFirNum, {10}},
                                    {P::UpAttackPerByLoseHpPer, {0.2}},
                                    {P::JiaoRouShengGongJi, {1, 5}},
                                    {P::AddPuGongXiShu, {10}},
                                    {P::LongWangWuShiFangYu, {5}},
                                    {P::ExcDmgToRenZuTagert, {10}},
                                    {P::DuiYiWangZuEWaiQuanZengShang, {5}},
                                    {P::MaiGeNiDuiFeiSILingZengShang, {5}},
                                    {P::AnyDmgWhileExcWhenHaveBuffID, {901, 5}},
                                    {P::TheDmgUpWhenHaveBuffId, {902, 5}},
                                    {P::XueShiDmgUpWhenTagHaveBuffId, {903, 2, 10}},
                                    {P::JiaoRouQuanZengShang, {0.1, 5}},
                                    {P::AddBuffToOwnWhenHitCir, {904, 30, 100, 100}},
                                    {P::GetNuQiPointWhenBaoJi, {10}},
                                    {P::HaDiSiTiShengCir, {5}},
                                    {P::TheAtkUpWhenHaveBuffId, {905, 10}},
                                    {P::TheAtkSpeedUpWhenHaveBuffId, {906, 5}},
                                    {P::XueShiJianSheZhuanYongBeiDong, {5}}});
  Passives(*target.battleRoleVo, {{P::WhenBeDmgTheDmgWhileUp, {5}},         {P::ATB_HaveQuanJianShang, {3}},
                                  {P::ShengXingZheEMoJianShang, {5}},       {P::PhyDmgReduceInSkillState, {10}},
                                  {P::MagDmgReduceInSkillState, {10}},      {P::YinDaoShiQuanJianShang, {5}},
                                  {P::GetJKAllDmgPfbPdfWhenHaveJKBF, {10}}, {P::UpPhyDefByRenZuYouJun, {5}},
                                  {P::GaiLvJianShangWhenBeHit, {30, 10}},   {P::MakeBdGLJSWhenBeHitExcRebDmg, {1}},
                                  {P::ChengeDmgWhenAtkInADis, {100, 5}},    {P::BeiMeiHuoMuBiaoWuLiFangYu, {5}},
                                  {P::BeiMeiHuoMuBiaoFaShuFangYu, {5}},     {P::BeiMeiHuoMuBiaoGongJiLi, {5}},
                                  {P::UpAtk_BySiLingFirNum, {5}},           {P::UpAtk_ByRenZuFirNum, {5}},
                                  {P::UpAtk_ByShouRenFirNum, {5}},          {P::UpAttackPerByLoseHpPer, {0.5}},
                                  {P::JieKeXiShangFanWeiWithBuffA, {300}},  {P::JieKeXiShangAPfbDmgWithBuffA, {20}}});
  auto halos = std::make_shared<HaloOnlyCentre>();
  halos->Init(control);
  // Adds one entry holding a single halo built from the attacker's role. The codes passed below
  // must differ from one another, since GetHalosByType stops at the first match.
  auto halo = [&](int32_t code, std::vector<double> parms) {
    BeiDongVo passive(code, std::make_shared<const std::vector<double>>(std::move(parms)));
    halos->byType.push_back({code, {std::make_shared<HaloVo>(attacker.battleRoleVo, passive, control)}});
  };
  halo(P::UpAtkPerByZhongZu, {10});
  halo(P::TiShengGongJiRenZuFanBei, {5});
  halo(P::TiShengGongJiDianShuRenZuFanBei, {10});
  halo(P::UpDmgPerForFirToRenZu, {5});
  halo(P::GH_LS_AddExcAtkPfbWhenHaveB, {5});
  // Installed only after the list is complete, so no lookup through the control can hold a
  // reference that a later push_back would move.
  control->battleSkiUnitCenter = halos;
  // Only the id is filled in; the row's other fields keep their defaults.
  auto row = std::make_shared<StaticSkillVo>();
  row->id = 10001;
  scene.skill = std::make_shared<BattleSkillVo>(row);
  return scene;
}

// One settlement, measured as the growth of allloseHp over the call. Taking the difference makes
// the result independent of earlier hits: with 1,000 lost before and 1,389 after, it returns 389.
int64_t Hit(Scene& s) {
  s.target->battleRoleVo->hp = kTargetHp;
  const int64_t before = s.target->battleRoleVo->allloseHp;
  SkillTool::HurtSettlement(s.attacker, s.target, DmgTypeDefine::NewWuShang, 100, 0, s.skill.get(), false, *s.control);
  return s.target->battleRoleVo->allloseHp - before;
}

// Guards each benchmark before its timing starts. Call it straight after MakeScene: the pinned
// amount counts on the outcome of random draws and on a target without extra buffs, so an earlier
// hit or LoadTarget could change it. SkipWithError only marks the run as failed, so the caller has
// to return on false.
bool CheckedFirst(benchmark::State& state, Scene& scene) {
  // The golden battle runs on a control of its own, so checking it leaves the scene's fighters and
  // battle untouched.
  static BattleControl* golden = Engine::GameObject::Create("GoldenMap")->AddComponent<BattleControl>();
  if (!Bench::MatchesDevGolden(*golden, 7)) {
    state.SkipWithError("the development battle differs from the tests' golden outcome (or the file is missing)");
    return false;
  }
  if (Hit(scene) != kFirstHit) {
    state.SkipWithError("the first hit of the scene differs from its pinned amount");
    return false;
  }
  return true;
}

void BM_HurtSettlement(benchmark::State& state, BattleTraceMode mode) {
  Scene& scene = MakeScene(mode);
  if (!CheckedFirst(state, scene)) return;
  int64_t dealt = 0;
  // The allocation counter is read once before and once after the loop, so the reads add nothing
  // to the timed part. The figure is a mean: 500 allocations over 1,000 hits show as 0.5.
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) dealt += Hit(scene);
  const uint64_t allocations = Bench::AllocationCount() - before;
  // Uses the sum, so the compiler cannot drop it as a dead result.
  benchmark::DoNotOptimize(dealt);
  // kIsRate has the library divide by the measured time: 2,000,000 iterations in 0.5 s show as
  // 4,000,000 a second.
  state.counters["settlements/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/hit"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_GetShowAtk(benchmark::State& state, BattleTraceMode mode) {
  Scene& scene = MakeScene(mode);
  if (!CheckedFirst(state, scene)) return;
  int64_t sum = 0;
  const uint64_t before = Bench::AllocationCount();
  // No hit runs inside this loop; the attack is computed on the state that CheckedFirst's single
  // hit left behind.
  for (auto _ : state) sum += scene.attacker->actorLogAsb->GetShowAtk();
  const uint64_t allocations = Bench::AllocationCount() - before;
  benchmark::DoNotOptimize(sum);
  state.counters["attacks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Rows differ only in id, type and layer limit. Give separate buffs separate ids: layers are
// counted by buffId, so adding a row with the same id again stacks on the first one.
StaticBuffVo Row(int32_t id, int32_t type, int32_t maxAttch = 5) {
  StaticBuffVo row;
  row.buffId = id;
  row.buffType = type;
  row.buffAddType = 1;
  row.maxAttch = maxAttch;
  row.ifOk = true;
  row.ifCanQuSan = true;
  row.effectiveForBoss = true;
  row.ifSurprise = false;
  return row;
}

// One layer of row on `on`, given by `from`, for the whole battle.
std::shared_ptr<BuffVo> Give(BaseActive& on, BaseActive& from, const StaticBuffVo& row, double parm) {
  // Returns the layer just added, or null when the holder refuses it. Reading buffList.back()
  // relies on a new layer being appended at the end of the list.
  SupBuffVo request;
  request.buffId = row.buffId;
  request.from_actor = &from;
  request.startlifeFrme = 1;
  // A benchmark that advances one frame per iteration does not reach this end, so buffs do not
  // expire while being timed.
  request.endlifeFrme = 1'000'000'000'000;
  request.eftGreen = 100;
  request.parm = parm;
  if (!on.activeBuff->AddBuffUnitToActor(row, request)) return nullptr;
  return on.activeBuff->buffList.back();
}

// The scene's target loaded with 10 buffs the settlement reads and 2 fixed shields of 50 points.
std::vector<std::shared_ptr<BuffVo>> LoadTarget(Scene& s) {
  // Old buffs are cleared first so that the caller can expect exactly 12 entries. Ids run from
  // 3000 to 3009 for the ten buffs and are 3010 and 3011 for the shields, so nothing stacks. The
  // shields come back in the order given, with null for one that was refused.
  BaseActive& target = *s.target;
  target.activeBuff->ClearAllBuff();
  const int32_t read[] = {B::PhyDef_Percent,          B::ExcKangBao,
                          B::WuLiJianShang,           B::MoFaJianShang,
                          B::ShengXingWuLiMianShang,  B::BuffChangeJianShang,
                          B::ELongZhiMuJianShangBuff, B::FenSuiDebuffBeDmgUp,
                          B::MoreDmgFromWangLing,     B::QuanJianShangRenZuFanBeiBuff};
  int32_t id = 3000;
  for (int32_t type : read) Give(target, *s.attacker, Row(id++, type), 2);
  std::vector<std::shared_ptr<BuffVo>> shields;
  for (int k = 0; k < 2; ++k) shields.push_back(Give(target, *s.target, Row(id++, 60), 50));  // fixed shields
  return shields;
}

void BM_LoadedHurtSettlement(benchmark::State& state, BattleTraceMode mode) {
  Scene& scene = MakeScene(mode);
  if (!CheckedFirst(state, scene)) return;
  const std::vector<std::shared_ptr<BuffVo>> shields = LoadTarget(scene);
  // 10 buffs plus 2 shields make 12. The null tests must come before refill, which dereferences
  // both shields.
  if (scene.target->activeBuff->buffList.size() != 12 || !shields[0] || !shields[1]) {
    state.SkipWithError("the loaded target did not take its buffs");
    return;
  }
  ActiveBuffComponent& buffs = *scene.target->activeBuff;
  // Puts both shields back to their full amount and marks them working again, so each hit meets
  // the same 100 points of shield. The component's update comes last because it has to see the
  // refilled values, not the spent ones.
  const auto refill = [&] {
    for (const auto& b : shields) {
      b->ifWorking = true;
      b->remberNowShield = b->remberMaxShield;
    }
    buffs.UpdateALlShieldWhenBuffNumChange();
  };
  // One uncounted hit on the loaded target keeps first-use allocations out of the figures; the
  // second refill then gives the first counted hit full shields.
  refill();
  Hit(scene);
  refill();
  int64_t dealt = 0;
  const uint64_t before = Bench::AllocationCount();
  // Both counters below cover a hit together with its refill, not the settlement alone.
  for (auto _ : state) {
    dealt += Hit(scene);
    refill();
  }
  const uint64_t allocations = Bench::AllocationCount() - before;
  benchmark::DoNotOptimize(dealt);
  state.counters["hits/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/hit"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_StackingAdd(benchmark::State& state, BattleTraceMode mode) {
  Scene& scene = MakeScene(mode);
  if (!CheckedFirst(state, scene)) return;
  BaseActive& holder = *scene.target;
  holder.activeBuff->ClearAllBuff();
  const StaticBuffVo row = Row(4000, 7, 5);
  // With a limit of 5, the first five adds fill the layers and the sixth already replaces the
  // oldest, so the loop starts in the steady state where each add pushes one out.
  for (int k = 0; k < 6; ++k) Give(holder, *scene.attacker, row, 1);  // at the limit, spares made
  // Six adds must leave 5 layers; a count of 6 would mean the limit is not applied and the loop
  // would time an ever longer list.
  if (holder.activeBuff->GetBuffNumByBuffId(4000) != 5) {
    state.SkipWithError("the stacking row did not keep its layer limit");
    return;
  }
  int64_t landed = 0;
  const uint64_t before = Bench::AllocationCount();
  // The timed call is the whole of Give, so building the request and copying the returned pointer
  // are part of the cost.
  for (auto _ : state) landed += Give(holder, *scene.attacker, row, 1) ? 1 : 0;
  const uint64_t allocations = Bench::AllocationCount() - before;
  benchmark::DoNotOptimize(landed);
  state.counters["adds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/add"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_UpdateBuffsLogic(benchmark::State& state, BattleTraceMode mode) {
  Scene& scene = MakeScene(mode);
  if (!CheckedFirst(state, scene)) return;
  BaseActive& holder = *scene.target;
  holder.activeBuff->ClearAllBuff();
  // Five heals of 1 % of the bar and five physical damages over time, each ticking once a second.
  for (int32_t k = 0; k < 10; ++k) Give(holder, *scene.attacker, Row(5000 + k, k < 5 ? 5 : 7), k < 5 ? 1 : 10);
  // The ids 5000 to 5009 are all different, so ten separate entries are expected; fewer means a
  // buff was refused or merged.
  if (holder.activeBuff->buffList.size() != 10) {
    state.SkipWithError("the holder did not take its buffs");
    return;
  }
  // Starts at 1, the start frame Give sets. That first update is left out of the count, so timing
  // begins at frame 2. The number must keep rising by one, as the buffs tick by frame; the result
  // is then an average over updates that tick and updates that do not.
  int64_t frame = 1;
  holder.activeBuff->UpdateBuffsLogic(frame++);
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) holder.activeBuff->UpdateBuffsLogic(frame++);
  const uint64_t allocations = Bench::AllocationCount() - before;
  // The holder's hp stands in for a result here, as the updates return nothing that is summed.
  benchmark::DoNotOptimize(holder.battleRoleVo->hp);
  state.counters["updates/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/update"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Each benchmark is registered twice, with the mode passed as its second argument; the gap between
// trace_off and trace_hash is what hashing the trace costs. The order of these lines does not
// matter, because each run sets up the shared scene again through MakeScene.
BENCHMARK_CAPTURE(BM_HurtSettlement, trace_off, BattleTraceMode::Off);
BENCHMARK_CAPTURE(BM_HurtSettlement, trace_hash, BattleTraceMode::Hash);
BENCHMARK_CAPTURE(BM_GetShowAtk, trace_off, BattleTraceMode::Off);
BENCHMARK_CAPTURE(BM_GetShowAtk, trace_hash, BattleTraceMode::Hash);
BENCHMARK_CAPTURE(BM_LoadedHurtSettlement, trace_off, BattleTraceMode::Off);
BENCHMARK_CAPTURE(BM_LoadedHurtSettlement, trace_hash, BattleTraceMode::Hash);
BENCHMARK_CAPTURE(BM_StackingAdd, trace_off, BattleTraceMode::Off);
BENCHMARK_CAPTURE(BM_StackingAdd, trace_hash, BattleTraceMode::Hash);
BENCHMARK_CAPTURE(BM_UpdateBuffsLogic, trace_off, BattleTraceMode::Off);
BENCHMARK_CAPTURE(BM_UpdateBuffsLogic, trace_hash, BattleTraceMode::Hash);

}  // namespace
}  // namespace Veyrun
