// The battle screen's cost over a seeded 7 against 7 flight battle with models on, the screen
// built from its description and installed for the shown fighters (their head bars and
// numbers are live):
// (a) one floating number from ShowTxtHpChangeValue through the per-frame step that spawns it
//     from the pool's parked copy; counter "allocs" is the heap allocations per number after
//     warm-up (the numbers' return to the pool, a batch at a time, is outside the measure).
// (b) one control-bar and skill-cell refresh on 100062 (BattleUpdateBattleUI).
// (c) the screen's own work per rendered frame (its step and its top bars'; two per logic frame,
//     as at 60 frames a second)
//     against a headless logic frame of the same battle measured in the same run: counter
//     "screen/headless logic".
// (d) one head bar's own per-frame work: a redraw whose ratio did not change plus the
//     kill-streak step (its wait running), against a headless logic frame measured in the same
//     run ("bar/headless logic"); "allocs" per redraw after warm-up.
// (e) a head-bar redraw whose ratio changed, so it starts its three tweens; the same peer and
//     counters.
// (f) the same seeded shown battle played unguided and guided by a battle guide script whose five
//     trigger lists stay live (two rows of each kind; only the main-skill rows may fire), the script's
//     fixed step run once per logic frame: counters "unguided fps" and "guided fps" (logic frames
//     a second of the whole step: logic, view, screen and script, over the fastest of the runs),
//     "guided/unguided" (target at least 0.95), and the run fails when the two battles end
//     differently.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/effects/ConfigActive.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "support/BattleFixtures.h"
#include "support/CountingNew.h"
#include "support/ShownModels.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/controls/BattleNorComponent.h"

namespace Veyrun {
namespace {

// The screen, the view centre and a pool whose number copies are parked up front.
struct Stage {
  Stage() {
    Engine::Journal::SetEnabled(false);
    if (!ActivePool::instance) pool = std::make_unique<ActivePool>();
    Ui::Atlases::Declare(BattlePanel::kAtlas);
    Engine::GameObject* sceneObj = Engine::GameObject::Create("BattleFxCenter");
    view = sceneObj->AddComponent<BattleFxCenter>();
    view->mainFxTrs = Engine::GameObject::Create("MainFx", sceneObj->transform())->transform();
    view->tsShipParent = Engine::GameObject::Create("ShipParent", sceneObj->transform())->transform();
    view->ifUseModel = true;
    Engine::GameObject* built = Prefab::Build::Tree(BattlePanel::kPrefabPath, BattlePanel::Describe(), nullptr);
    screen = built->GetComponent<BattlePanel>();
  }
  // Parks `n` number copies, as a pool warmed by earlier numbers holds them.
  void ParkNumbers(int n) {
    for (int i = 0; i < n; ++i) {
      Engine::GameObject* obj = Engine::GameObject::Create("NumberEftFxTxt");
      obj->AddComponent<NumberEffect>();
      ActivePool::instance->PutRes(BattlePanel::kNumberPath, obj, false);
    }
  }
  // Every number shown so far goes back to the pool; how many there were.
  size_t ReparkNumbers() {
    Engine::Transform* layer = screen->tsDamage.Get();
    shown.clear();
    for (int i = 0; i < layer->childCount(); ++i) {
      Engine::GameObject* child = layer->GetChild(i)->gameObject();
      if (child->GetComponent<NumberEffect>() && child->activeSelf()) shown.push_back(child);
    }
    for (Engine::GameObject* obj : shown) ActivePool::instance->PutRes(BattlePanel::kNumberPath, obj, false);
    return shown.size();
  }
  std::unique_ptr<ActivePool> pool;
  std::vector<Engine::GameObject*> shown;  // kept, so re-parking allocates nothing
  BattleFxCenter* view = nullptr;
  BattlePanel* screen = nullptr;
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

// A flight battle of 7 against 7 bound to the screen; the control bar built for it.
struct ShownBattle {
  explicit ShownBattle(Stage& stage, bool shown) : stage_(stage) {
    host = Engine::GameObject::Create("BattleMap");
    control = host->AddComponent<BattleControl>();
    control->trace().SetMode(BattleTraceMode::Off);
    DevBattle::Spec spec;
    spec.realSkills = true;
    spec.flights = true;
    if (shown) {
      stage.view->InitBattleFxCenter(&handles, control, Engine::GameObject::Create("Map"));
      spec.fxCenter = stage.view->Handle();
      stage.screen->battleControl = control;
      stage.screen->battleFxCenter = stage.view;
      // Shown as a test battle, whose plain hits (type 0) show numbers too, so numbers stay live.
      stage.screen->nowBattleType = BattleTypeDefine::CESHI_ZHANDOU;
    }
    DevBattle::Build(*control, spec);
    control->StartZhanDou(1);
    if (shown) {
      stage.screen->ShowZuJianUIView();
      // The battle raised 100061 before the bar listened: its skill buttons are built now.
      if (BattleNorComponent* bar = stage.screen->tongyongZuJian.Get()) bar->CreateBattleUI({});
    }
  }
  ~ShownBattle() {
    BattleFxCenter& view = *stage_.view;
    for (Engine::Transform* root : {view.mainFxTrs.Get(), view.tsShipParent.Get()})
      while (root && root->childCount() > 0) Engine::Object::DestroyImmediate(root->GetChild(0)->gameObject());
    view.allSkillFx.clear();
    view.waitAddFx.clear();
    view.allNormalActive.clear();
    Engine::Transform* layer = stage_.screen->tsDamage.Get();
    for (int i = layer->childCount(); i-- > 0;) {
      Engine::GameObject* child = layer->GetChild(i)->gameObject();
      if (child->GetComponent<HeadStateBarBase>() && child->activeSelf()) Engine::Object::DestroyImmediate(child);
    }
    stage_.screen->numberFxList.clear();
    stage_.screen->numberFxHead = 0;
    Engine::Object::DestroyImmediate(host);
  }
  BattleCenter& centre() { return *control->battleCenter; }

  Stage& stage_;
  Engine::GameObject* host = nullptr;
  BattleControl* control = nullptr;
  std::vector<Assets::AssetHandlePtr> handles;
};

void BM_FloatingNumber(benchmark::State& state) {
  Bench::UseFlightBattle();
  Bench::LoadModelsAtOnce();
  Stage& stage = TheStage();
  ShownBattle battle(stage, true);
  // A number lives 1.1 s, so at one a frame about 66 copies are out or parked at once; the pool's
  // own lists and the layer's children are linear in that count.
  constexpr int kBatch = 64;
  stage.ParkNumbers(kBatch);
  BattlePanel& screen = *stage.screen;
  // Warm-up: the queue's storage and the pool's lists reach their size.
  for (int i = 0; i < kBatch; ++i) {
    screen.ShowTxtHpChangeValue({1, 2, 0}, 3000000000LL, 0, 1, 0);
    screen.AddNumberFxByList();
  }
  stage.ReparkNumbers();
  uint64_t allocations = 0;
  int inBatch = 0;
  for (auto _ : state) {
    const uint64_t before = Bench::AllocationCount();
    screen.ShowTxtHpChangeValue({1, 2, 0}, 123456, 0, 1, 0);
    screen.AddNumberFxByList();
    allocations += Bench::AllocationCount() - before;
    // The shown numbers go back to the pool a batch at a time, outside the measure.
    if (++inBatch == kBatch) {
      state.PauseTiming();
      stage.ReparkNumbers();
      inBatch = 0;
      state.ResumeTiming();
    }
  }
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloatingNumber);

void BM_ControlBarRefresh(benchmark::State& state) {
  Bench::UseFlightBattle();
  Bench::LoadModelsAtOnce();
  Stage& stage = TheStage();
  ShownBattle battle(stage, true);
  // Fighting a while gives anger and use counts to show.
  for (int i = 0; i < 200 && battle.centre().IFWorking(); ++i) battle.centre().UpdateOnFrame();
  BattleNorComponent* bar = stage.screen->tongyongZuJian.Get();
  if (!bar || bar->maxNq1 < 1) {
    state.SkipWithError("the control bar has no main character's anger to show");
    return;
  }
  EventCenter& bus = EventCenter::instance();
  for (auto _ : state) bus.CallEvent(GameEventTypeDefine::BattleUpdateBattleUI);
}
BENCHMARK(BM_ControlBarRefresh);

void BM_ScreenFrameAgainstHeadlessLogicFrame(benchmark::State& state) {
  Bench::UseFlightBattle();
  Bench::LoadModelsAtOnce();
  Stage& stage = TheStage();
  constexpr int64_t kNumbersOut = 66;
  double screenSeconds = 0, headlessSeconds = 0;
  int64_t renderedFrames = 0, logicFrames = 0, numbers = 0, headBars = 0;
  for (auto _ : state) {
    {
      ShownBattle headless(stage, false);
      const auto start = std::chrono::steady_clock::now();
      int64_t frames = 0;
      for (; frames < 100000 && headless.centre().IFWorking(); ++frames) headless.centre().UpdateOnFrame();
      headlessSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      logicFrames += frames;
    }
    ShownBattle shown(stage, true);
    // A battle's start empties the pools; a warm pool holds what the last battle gave back.
    stage.ParkNumbers(kNumbersOut);
    for (int guard = 0; guard < 100000 && shown.centre().IFWorking(); ++guard) {
      shown.centre().UpdateOnFrame();
      stage.view->UpdateTheLogFrame(shown.centre().nowFrame);
      for (int frame = 0; frame < 2; ++frame) {
        stage.view->Update();
        const auto start = std::chrono::steady_clock::now();
        // The screen's own step and its top bars' (the shown one counts down; the others are idle).
        stage.screen->Update();
        stage.screen->pveZuJian->Update();
        stage.screen->pvpZuJian->Update();
        stage.screen->bossZuJian->Update();
        screenSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A number goes back to the pool after 1.1 s (66 frames); here all together, outside the measure.
        if (++renderedFrames % kNumbersOut == 0) numbers += stage.ReparkNumbers();
      }
    }
    state.PauseTiming();
    numbers += stage.ReparkNumbers();
    for (int i = 0; i < stage.screen->tsDamage->childCount(); ++i) {
      Engine::GameObject* child = stage.screen->tsDamage->GetChild(i)->gameObject();
      if (child->activeSelf() && child->GetComponent<HeadStateBarBase>()) ++headBars;
    }
    state.ResumeTiming();
  }
  state.counters["numbers/battle"] = static_cast<double>(numbers) / static_cast<double>(state.iterations());
  state.counters["head bars/battle"] = static_cast<double>(headBars) / static_cast<double>(state.iterations());
  const double perScreenFrame = renderedFrames > 0 ? screenSeconds / static_cast<double>(renderedFrames) : 0;
  const double perLogicFrame = logicFrames > 0 ? headlessSeconds / static_cast<double>(logicFrames) : 0;
  state.counters["screen us/frame"] = perScreenFrame * 1e6;
  state.counters["headless logic us/frame"] = perLogicFrame * 1e6;
  state.counters["screen/headless logic"] = perLogicFrame > 0 ? perScreenFrame / perLogicFrame : 0;
}
BENCHMARK(BM_ScreenFrameAgainstHeadlessLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds per logic frame of a headless battle of the same set-up, the peer of the bar figures.
double HeadlessLogicFrameSeconds(Stage& stage) {
  ShownBattle headless(stage, false);
  const auto start = std::chrono::steady_clock::now();
  int64_t frames = 0;
  for (; frames < 100000 && headless.centre().IFWorking(); ++frames) headless.centre().UpdateOnFrame();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return frames > 0 ? seconds / static_cast<double>(frames) : 0;
}

// A fighter with hp, a purple shield, a shield and anger, and its bar on the screen's layer.
struct BoundHeadBar {
  explicit BoundHeadBar(Stage& stage) {
    actor.battleRoleVo = std::make_shared<BattleRoleVo>();
    actor.stateVo = std::make_shared<StateVo>();
    BattleRoleVo& role = *actor.battleRoleVo;
    role.heroName = "Dravik";
    role.initHp = role.hp = 100000;
    role.nuqi = 40;
    role.nuqiMax = 100;
    role.now_camp = role.initCamp = 1;
    actor.activeBuff->maxPurpleShield = actor.activeBuff->nowPurpleShield = 20000;
    actor.activeBuff->nowShield = 500;
    obj = stage.screen->GetOneHeadStateBar({0, 0, 0});
    bar = obj ? obj->GetComponent<HeadStateBar>() : nullptr;
    if (bar) bar->CreateInit(&actor);
  }
  ~BoundHeadBar() {
    if (obj) Engine::Object::DestroyImmediate(obj);
  }
  BaseActive actor;
  Engine::GameObject* obj = nullptr;
  HeadStateBar* bar = nullptr;
};

// Times `step` on a bound bar after `prepare`: its time per call against the peer, and its
// allocations.
template <class Prepare, class Step>
void MeasureHeadBar(benchmark::State& state, Prepare prepare, Step step) {
  Bench::UseFlightBattle();
  Stage& stage = TheStage();
  const double peer = HeadlessLogicFrameSeconds(stage);
  BoundHeadBar bound(stage);
  if (!bound.bar) {
    state.SkipWithError("the screen gave no head bar");
    return;
  }
  prepare(bound);
  uint64_t allocations = 0;
  double seconds = 0;
  for (auto _ : state) {
    const uint64_t before = Bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    step(bound);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += Bench::AllocationCount() - before;
  }
  const double perBar = seconds / static_cast<double>(state.iterations());
  state.counters["bar us"] = perBar * 1e6;
  state.counters["headless logic us/frame"] = peer * 1e6;
  state.counters["bar/headless logic"] = peer > 0 ? perBar / peer : 0;
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_HeadBarFrame(benchmark::State& state) {
  MeasureHeadBar(
      state,
      [](BoundHeadBar& b) {
        // A streak effect played, the next one waiting: the step counts the wait down.
        b.bar->hadLianSha = b.bar->nowLianSha = 1;
        b.bar->lianShaFxWork = true;
        b.bar->lianShaWaitTime = 1e30f;
        b.bar->UpdateShowView();
      },
      [](BoundHeadBar& b) {
        b.bar->UpdateShowView();
        b.bar->Update();
      });
}
BENCHMARK(BM_HeadBarFrame);

// Between two hp values, so every redraw changes the ratio.
void ToggleHp(BoundHeadBar& b) {
  int64_t& hp = b.actor.battleRoleVo->hp;
  hp = hp == 50000 ? 60000 : 50000;
  b.bar->UpdateShowView();
}

void BM_HeadBarRedrawWithTweens(benchmark::State& state) {
  MeasureHeadBar(
      state,
      [](BoundHeadBar& b) {
        // Warm-up: the tweens are added on the first change.
        for (int i = 0; i < 4; ++i) ToggleHp(b);
      },
      ToggleHp);
}
BENCHMARK(BM_HeadBarRedrawWithTweens);

// A script of two rows of every trigger kind, none of which fires in the flight battle.
std::vector<StaticBattleGuideVo> IdleScript() {
  std::vector<StaticBattleGuideVo> rows;
  auto add = [&rows](int32_t trigger, std::vector<int32_t> params) {
    StaticBattleGuideVo row;
    row.id = 1;
    row.triggerType = trigger;
    row.triggerParam = std::move(params);
    row.eventType = BattleGuidePanel::kEventNext;
    rows.push_back(std::move(row));
  };
  for (int k = 0; k < 2; ++k) {
    add(2, {-1, 0});          // rage of a template no fighter has
    add(3, {-1, 1});          // a death of that template
    add(5, {});               // the main actor's full rage: the one kind that may fire
    add(6, {-1});             // a cast by that template
    add(7, {1000000});        // a frame past the battle's limit
  }
  return rows;
}

void BM_GuidedAgainstUnguidedBattle(benchmark::State& state) {
  Bench::UseFlightBattle();
  Bench::LoadModelsAtOnce();
  Stage& stage = TheStage();
  // The fastest run of each kind: the machine's other load only ever slows a run down.
  double best[2] = {0, 0};
  int64_t frames[2] = {0, 0};
  int64_t iteration = 0;
  for (auto _ : state) {
    std::string outcome[2];
    // The two runs take turns going first, so neither gains from the other's warm caches.
    for (int k = 0; k < 2; ++k) {
      const int guided = static_cast<int>((iteration + k) % 2);
      ShownBattle battle(stage, true);
      stage.ParkNumbers(66);
      BattleGuidePanel* script = nullptr;
      if (guided) {
        script = Engine::GameObject::Create("BattleGuidePanel")->AddComponent<BattleGuidePanel>();
        script->voList = IdleScript();
        script->battleControl = battle.control;
      }
      const auto start = std::chrono::steady_clock::now();
      int64_t n = 0;
      for (; n < 100000 && battle.centre().IFWorking(); ++n) {
        battle.centre().UpdateOnFrame();
        if (script) script->OnFixUpdate();
        stage.view->UpdateTheLogFrame(battle.centre().nowFrame);
        stage.view->Update();
        stage.screen->Update();
        if (n % 33 == 32) {
          state.PauseTiming();
          stage.ReparkNumbers();
          state.ResumeTiming();
        }
      }
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (best[guided] == 0 || took < best[guided]) best[guided] = took;
      frames[guided] = n;
      outcome[guided] = std::to_string(battle.centre().nowShengFuState) + " at " +
                        std::to_string(battle.centre().nowFrame) + " seed values " +
                        std::to_string(battle.centre().seed.size());
      for (double v : battle.centre().seed) outcome[guided] += " " + std::to_string(v);
      if (script) {
        const size_t live = script->battleGuideNuQiTriggers.size() + script->battleGuideDeadTriggers.size() +
                            script->battleGuideMainSkillTriggers.size() + script->battleGuideSkillTriggers.size() +
                            script->battleGuideTimeTriggers.size();
        // The main actor's full rage may come; the other eight rows never fire.
        if (live < 8) state.SkipWithError("a trigger of the idle script fired");
        Engine::Object::DestroyImmediate(script->gameObject());
      }
      state.PauseTiming();
      stage.ReparkNumbers();
      state.ResumeTiming();
    }
    ++iteration;
    if (outcome[0] != outcome[1]) {
      state.SkipWithError(("the guided battle ended otherwise: " + outcome[1] + " against " + outcome[0]).c_str());
      return;
    }
  }
  const double unguided = best[0] > 0 ? static_cast<double>(frames[0]) / best[0] : 0;
  const double guided = best[1] > 0 ? static_cast<double>(frames[1]) / best[1] : 0;
  state.counters["unguided fps"] = unguided;
  state.counters["guided fps"] = guided;
  state.counters["guided/unguided"] = unguided > 0 ? guided / unguided : 0;
}
BENCHMARK(BM_GuidedAgainstUnguidedBattle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace Veyrun
